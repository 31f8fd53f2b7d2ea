#pragma once
#include <string>

// A fresh folder under the system's temporary folder, removed with everything
// in it; the tests of every library work in one.
class FolderTymczasowy {
public:
    FolderTymczasowy();
    ~FolderTymczasowy();
    FolderTymczasowy(const FolderTymczasowy&) = delete;
    FolderTymczasowy& operator=(const FolderTymczasowy&) = delete;

    std::string plik(const std::string& nazwa) const { return sciezka + "/" + nazwa; }

    std::string sciezka;
};

// The whole file as bytes; empty when it cannot be read.
std::string czytajPlik(const std::string& sciezka);

// Writes the bytes as the whole file; throws when it cannot be opened.
void zapiszPlik(const std::string& sciezka, const std::string& tresc);
