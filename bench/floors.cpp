/*
 * Baselines for the benchmark goals. One reads a file and splits it into line views, one writes
 * bytes through a temporary file with fsync and rename, and one builds the chain list's text lines
 * from a Blockchain without any window.
 */
#include "floors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "files/file_read.h"

std::size_t wczytajIPodzielNaLinie(const std::string& sciezka) {
    // The loader's own way of reading: the fastest one here.
    ZawartoscPliku plik;
    if (!plik.wczytaj(sciezka)) return 0;
    const std::string_view tekst = plik.widok();
    std::vector<std::string_view> linie;
    linie.reserve(tekst.size() / 32);
    const char* p = tekst.data();
    const char* koniec = p + tekst.size();
    // A last line without a line feed still counts. A trailing line feed adds no empty line,
    // because p then equals koniec. Both "a\nb" and "a\nb\n" give 2.
    while (p < koniec) {
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(koniec - p)));
        const char* kres = lf ? lf : koniec;
        linie.emplace_back(p, static_cast<std::size_t>(kres - p));
        p = kres + 1;
    }
    return linie.size();
}

bool zapiszZapisaneBajty(const std::string& sciezka, const std::string& tresc) {
    const std::string tymczasowy = sciezka + ".tmp";
    const int fd = ::open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t zapisano = 0;
    while (zapisano < tresc.size()) {
        const ssize_t n = ::write(fd, tresc.data() + zapisano, tresc.size() - zapisano);
        // A failed or zero-byte write ends the loop. The size check below then returns false and
        // skips the rename, so the file at sciezka stays as it was.
        if (n <= 0) break;
        zapisano += static_cast<std::size_t>(n);
    }
    const bool ok = zapisano == tresc.size() && ::fsync(fd) == 0;
    ::close(fd);
    return ok && ::rename(tymczasowy.c_str(), sciezka.c_str()) == 0;
}

std::vector<std::string> przygotowaneLinieLancucha(const Blockchain& lancuch) {
    std::vector<std::string> linie;
    const auto& bloki = lancuch.pobierzBloki();
    // Blocks are walked from newest to oldest, and the transactions inside a block keep their
    // order. Each address is cut to its first 12 characters. A line with neither sender nor
    // recipient shows only its note.
    for (auto blok = bloki.rbegin(); blok != bloki.rend(); ++blok) {
        for (const auto& t : blok->transakcje) {
            std::string linia = "Blok #" + std::to_string(blok->indeks) + ": ";
            if (t.nadawca.empty() && t.odbiorca.empty()) {
                linia += t.opis;
            } else if (t.nadawca.empty()) {
                linia += "nagroda dla " + t.odbiorca.substr(0, 12) + "...  +" + std::to_string(t.kwota) + " KTB";
            } else {
                linia += t.nadawca.substr(0, 12) + "... -> " + t.odbiorca.substr(0, 12) + "...  " +
                         std::to_string(t.kwota) + " KTB";
            }
            linie.push_back(std::move(linia));
        }
    }
    return linie;
}
