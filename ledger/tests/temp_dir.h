/*
 * Test helpers: a folder with a unique name made by mkdtemp in the system temp directory and
 * removed with its contents when the object is destroyed, and a reader that returns a file's whole
 * content.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder under /tmp, removed with everything in it.
class FolderTymczasowy {
public:
    FolderTymczasowy() {
        std::string wzor = (std::filesystem::temp_directory_path() / "kb-ledger-XXXXXX").string();
        // mkdtemp fills in the XXXXXX of the string in place; on failure sciezka stays empty, and
        // plik then gives "/" followed by the name.
        if (::mkdtemp(wzor.data()) != nullptr) sciezka = wzor;
    }
    ~FolderTymczasowy() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing; an empty path means nothing
        // was created.
        if (!sciezka.empty()) std::filesystem::remove_all(sciezka, ec);
    }
    FolderTymczasowy(const FolderTymczasowy&) = delete;
    FolderTymczasowy& operator=(const FolderTymczasowy&) = delete;

    std::string plik(const std::string& nazwa) const { return sciezka + "/" + nazwa; }

    std::string sciezka;
};

inline std::string czytajPlik(const std::string& sciezka) {
    std::string tresc;
    // A missing or unreadable file gives an empty string, just as an empty file does.
    if (FILE* f = std::fopen(sciezka.c_str(), "rb")) {
        char bufor[4096];
        std::size_t n;
        while ((n = std::fread(bufor, 1, sizeof bufor, f)) > 0) tresc.append(bufor, n);
        std::fclose(f);
    }
    return tresc;
}
