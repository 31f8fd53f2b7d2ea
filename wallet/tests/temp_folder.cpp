/*
 * Gives a test its own folder made by mkdtemp and removed recursively on destruction, errors
 * ignored, plus helpers that read or write a whole file in binary mode.
 */
#include "temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

FolderTymczasowy::FolderTymczasowy()
{
    // mkdtemp rewrites the X's in place, so this must be a writable array.
    char wzor[] = "/tmp/kb_wallet_XXXXXX";
    if (!mkdtemp(wzor))
        throw std::runtime_error("mkdtemp");
    folder = wzor;
}

FolderTymczasowy::~FolderTymczasowy()
{
    std::error_code blad;
    std::filesystem::remove_all(folder, blad);
}

std::string wczytajCalyPlik(const std::string& sciezka)
{
    std::ifstream plik(sciezka, std::ios::binary);
    std::ostringstream tresc;
    tresc << plik.rdbuf();
    return tresc.str();
}

void zapiszCalyPlik(const std::string& sciezka, const std::string& tresc)
{
    std::ofstream(sciezka, std::ios::binary) << tresc;
}
