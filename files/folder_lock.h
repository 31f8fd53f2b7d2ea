#pragma once
#include <string>

// Exclusive lock (flock) on a lock file in a data folder, held for the
// lifetime of the object; another process (or object) cannot take it.
class BlokadaFolderu {
public:
    static inline const std::string nazwaPliku = ".kettlebright.lock";

    explicit BlokadaFolderu(const std::string& folder);
    ~BlokadaFolderu();
    BlokadaFolderu(const BlokadaFolderu&) = delete;
    BlokadaFolderu& operator=(const BlokadaFolderu&) = delete;

    bool czyZablokowany() const { return deskryptor >= 0; }

private:
    int deskryptor = -1;
};
