/*
 * Gives each fuzzing process one temporary folder: a function-local static Folder makes it on the
 * first call of folderTymczasowy, and its destructor removes it with all its content at exit. The
 * two file helpers write and read whole files in binary.
 */
#include "fuzz/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct Folder {
    std::string sciezka;
    Folder() {
        // Memory-backed when there is one: a target writes a file per input.
        char wPamieci[] = "/dev/shm/kb_fuzz_XXXXXX";
        char naDysku[] = "/tmp/kb_fuzz_XXXXXX";
        // mkdtemp replaces the XXXXXX in the array itself, so the templates are writable arrays;
        // with neither folder made, the process aborts.
        if (mkdtemp(wPamieci))
            sciezka = wPamieci;
        else if (mkdtemp(naDysku))
            sciezka = naDysku;
        else
            std::abort();
    }
    ~Folder() {
        // The error_code overload of remove_all reports failure without throwing from a
        // destructor.
        std::error_code blad;
        std::filesystem::remove_all(sciezka, blad);
    }
};

}  // namespace

const std::string& folderTymczasowy() {
    static const Folder folder;
    return folder.sciezka;
}

void zapiszCalyPlik(const std::string& sciezka, const std::string& tresc) {
    std::ofstream plik(sciezka, std::ios::binary | std::ios::trunc);
    plik.write(tresc.data(), static_cast<std::streamsize>(tresc.size()));
    // Aborting on a failed write means a target never goes on to check a file it did not write.
    if (!plik) std::abort();
}

std::string wczytajCalyPlik(const std::string& sciezka) {
    std::ifstream plik(sciezka, std::ios::binary);
    std::ostringstream tresc;
    tresc << plik.rdbuf();
    return tresc.str();
}
