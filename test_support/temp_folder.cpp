/*
 * Creates and removes a uniquely named temporary folder, and reads or writes whole files as raw
 * bytes through stdio.
 */
#include "test_support/temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

FolderTymczasowy::FolderTymczasowy() {
    std::string wzor = (std::filesystem::temp_directory_path() / "kb-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so wzor holds the created path afterwards.
    if (::mkdtemp(wzor.data()) == nullptr) throw std::runtime_error("mkdtemp");
    sciezka = wzor;
}

FolderTymczasowy::~FolderTymczasowy() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when the removal fails.
    std::filesystem::remove_all(sciezka, ec);
}

std::string czytajPlik(const std::string& sciezka) {
    std::string tresc;
    if (FILE* f = std::fopen(sciezka.c_str(), "rb")) {
        char bufor[4096];
        std::size_t n;
        while ((n = std::fread(bufor, 1, sizeof bufor, f)) > 0) tresc.append(bufor, n);
        std::fclose(f);
    }
    return tresc;
}

void zapiszPlik(const std::string& sciezka, const std::string& tresc) {
    FILE* f = std::fopen(sciezka.c_str(), "wb");
    if (f == nullptr) throw std::runtime_error("cannot write " + sciezka);
    std::fwrite(tresc.data(), 1, tresc.size(), f);
    std::fclose(f);
}
