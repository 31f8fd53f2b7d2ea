#pragma once
#include <cstddef>
#include <memory>
#include <string>

class FolderTymczasowy;

// A tmpfs of a few pages mounted on a fresh folder, for saves that meet a
// full disk. Needs root and a system that lets it mount; czyZamontowany()
// says whether it did (powod() why not). Unmounted and removed by the
// destructor.
class MalyDysk {
public:
    explicit MalyDysk(std::size_t bajtow);
    ~MalyDysk();
    MalyDysk(const MalyDysk&) = delete;
    MalyDysk& operator=(const MalyDysk&) = delete;

    bool czyZamontowany() const { return zamontowany; }
    const std::string& powod() const { return powodBraku; }
    std::string plik(const std::string& nazwa) const { return sciezka + "/" + nazwa; }

    // Fills what is left with a file of its own, so that any later write of
    // new data fails with "no space".
    void zapelnij();
    // Removes that file again.
    void zwolnij();

    // Puts empty lines (which readers of a chain text skip) before the first
    // record of the chain file `plik` until it fills whole pages: a file on
    // tmpfs has room to grow up to the end of its last page, and an append
    // must meet the full disk at once.
    static void dopelnijDoStrony(const std::string& plik);

    std::string sciezka;

private:
    std::unique_ptr<FolderTymczasowy> folder;  // the mount point, removed after the unmount
    bool zamontowany = false;
    std::string powodBraku;
};
