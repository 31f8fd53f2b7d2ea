/*
 * Cuts a chain text into records and measures a node. It finds where each record begins, reads a
 * file together with those offsets, writes text and forces it to disk, and reads one numeric field
 * from a process's /proc file.
 */
#include "chain_prefixes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "files/file_read.h"

std::vector<std::size_t> poczatkiRekordow(std::string_view tekst) {
    std::vector<std::size_t> poczatki;
    const std::string_view znacznik = "=== BLOK ===\n";
    // A marker counts only at the start of a line, because p jumps from line to line. For "===
    // BLOK ===\nx\n=== BLOK ===\n" the result is {0, 15, 28}, and the last entry is the text's
    // end, so record i is [poczatki[i], poczatki[i+1]).
    for (std::size_t p = 0; p < tekst.size();) {
        if (tekst.compare(p, znacznik.size(), znacznik) == 0) poczatki.push_back(p);
        const std::size_t lf = tekst.find('\n', p);
        if (lf == std::string_view::npos) break;
        p = lf + 1;
    }
    poczatki.push_back(tekst.size());
    return poczatki;
}

void zapiszZSynchronizacja(const std::string& sciezka, std::string_view tresc) {
    std::ofstream(sciezka, std::ios::binary | std::ios::trunc).write(tresc.data(), static_cast<long>(tresc.size()));
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

long long poleProc(int pid, const char* plik, const char* pole) {
    std::ifstream wejscie("/proc/" + std::to_string(pid) + "/" + plik);
    std::string linia;
    while (std::getline(wejscie, linia))
        if (linia.rfind(pole, 0) == 0) return std::stoll(linia.substr(std::strlen(pole)));
    return -1;
}

bool wczytajRekordy(const char* sciezka, ZawartoscPliku& plik, std::vector<std::size_t>& poczatki) {
    if (!plik.wczytaj(sciezka)) {
        std::fprintf(stderr, "cannot read %s\n", sciezka);
        return false;
    }
    poczatki = poczatkiRekordow(plik.widok());
    return true;
}
