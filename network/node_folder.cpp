/*
 * Removes the temporary files that interrupted atomic saves left in the data folder, and reads and
 * writes the small one-value settings files. Reading takes only a regular file, cuts the text at
 * its first NUL byte and trims white space; writing replaces the file through an atomic save.
 */
#include "network/node_folder.h"

#include <vector>

#include "files/atomic_file.h"
#include "ledger/chain_journal.h"

int usunPorzuconeZapisyFolderu(const std::string& folder) {
    // The chain file's redo journal is listed too, so temporaries of its interrupted saves are
    // removed with the rest.
    return usunPorzuconePlikiTymczasowe(
        folder, {plikLancucha, sciezkaRedo(plikLancucha), plikWezlow, plikSeedow, plikPortfela, plikRozwidlenia,
                 plikJezyka, plikNazwyUzytkownika, plikPodazania, plikNasluchu, plikPortfelaBezFrazy,
                 plikAktywnosci});
}

std::string wczytajUstawienie(const std::string& sciezka) {
    // A FIFO in its place would block the start for ever.
    if (zbadajPlik(sciezka) != StanPliku::Zwykly) return std::string();
    ZawartoscPliku plik;
    if (!plik.wczytaj(sciezka)) return std::string();
    std::string tekst(plik.widok());
    const std::size_t nul = tekst.find('\0');
    if (nul != std::string::npos) tekst.resize(nul);
    const char* bialy = " \t\r\n\v\f";
    const std::size_t poczatek = tekst.find_first_not_of(bialy);
    if (poczatek == std::string::npos) return std::string();
    // find_last_not_of cannot return npos here, because the search from the front already found a
    // byte that is not blank.
    return tekst.substr(poczatek, tekst.find_last_not_of(bialy) - poczatek + 1);
}

bool zapiszUstawienie(const std::string& sciezka, const std::string& tekst) {
    return zapiszPlikAtomowo(sciezka, tekst);
}
