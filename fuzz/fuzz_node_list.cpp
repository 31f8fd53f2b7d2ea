// Node list text from a peer's request or reply: one line, a whole list, the
// written form read back, the reachable entries of a received list, and the
// one-pass merge of a received list into a list file compared with adding its
// entries one by one (and with the nodes that answered moved first).
//
// Input: the list file's content, a zero byte, the received list text. Without
// a zero byte the file is missing and the whole input is the received list.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/temp_folder.h"
#include "network/discovery.h"
#include "network/node_list.h"

namespace {

constexpr int wlasnyPort = 1700;

// The file after dodajWezel of each entry in turn (rewrite after a fill,
// append of a new pair, a missing last line end supplied before an append),
// leaving out the entries a merge skips.
std::string jedenPoDrugim(std::string plik, const std::vector<WpisWezla>& nowe, int& dopisano) {
    dopisano = 0;
    for (const WpisWezla& wpis : nowe) {
        if (!czyWpisOsiagalny(wpis) || czyToMojWezel(wpis.ip, wpis.port, wlasnyPort)) continue;
        std::vector<WpisWezla> lista = parsujListeWezlow(plik);
        std::size_t i = 0;
        while (i < lista.size() && !(lista[i].ip == wpis.ip && lista[i].port == wpis.port)) ++i;
        if (i < lista.size()) {
            bool zmiana = false;
            if (lista[i].adres.empty() && !wpis.adres.empty()) {
                lista[i].adres = wpis.adres;
                zmiana = true;
            }
            if (lista[i].nazwa.empty() && !wpis.nazwa.empty()) {
                lista[i].nazwa = wpis.nazwa;
                zmiana = true;
            }
            if (zmiana) plik = formatujListeWezlow(lista);
            continue;
        }
        if (lista.size() >= maksWezlow) continue;
        if (!plik.empty() && plik.back() != '\n') plik += '\n';
        plik += formatujLinieWezla(wpis) + "\n";
        ++dopisano;
    }
    return plik;
}

void sprawdzScalanie(const std::string& wejscie) {
    const std::size_t zero = wejscie.find('\0');
    const bool jestPlik = zero != std::string::npos;
    const std::string poczatkowy = jestPlik ? wejscie.substr(0, zero) : std::string();
    const std::vector<WpisWezla> nowe = parsujListeWezlow(jestPlik ? wejscie.substr(zero + 1) : wejscie);

    const std::string sciezka = folderTymczasowy() + "/wezly.dat";
    if (jestPlik)
        zapiszCalyPlik(sciezka, poczatkowy);
    else
        unlink(sciezka.c_str());

    int oczekiwaneDopisane = 0;
    const std::string oczekiwany = jedenPoDrugim(poczatkowy, nowe, oczekiwaneDopisane);
    const int dopisane = dodajWezly(sciezka, nowe, wlasnyPort);

    struct stat info;
    const bool istnieje = stat(sciezka.c_str(), &info) == 0;
    KB_SPRAWDZ(dopisane == oczekiwaneDopisane);
    KB_SPRAWDZ(istnieje == (jestPlik || oczekiwaneDopisane > 0));
    KB_SPRAWDZ(wczytajCalyPlik(sciezka) == oczekiwany);

    // With the received nodes as the ones that answered: the same entries,
    // those nodes first in their order, the rest after them in theirs.
    if (jestPlik)
        zapiszCalyPlik(sciezka, poczatkowy);
    else
        unlink(sciezka.c_str());
    std::vector<AdresWezla> odpowiedzialy;
    for (const WpisWezla& w : nowe) odpowiedzialy.push_back({w.ip, w.port});
    dodajWezlyIUporzadkuj(sciezka, nowe, wlasnyPort, odpowiedzialy);
    const std::vector<WpisWezla> scalone = parsujListeWezlow(oczekiwany);
    const std::vector<WpisWezla> uporzadkowane = wczytajWezly(sciezka);
    KB_SPRAWDZ(uporzadkowane.size() == std::min(scalone.size(), maksWezlow) || wczytajCalyPlik(sciezka) == oczekiwany);
    std::vector<char> uzyty(scalone.size(), 0);
    for (const WpisWezla& w : uporzadkowane) {
        std::size_t i = 0;
        while (i < scalone.size() && (uzyty[i] || !(scalone[i] == w))) ++i;
        KB_SPRAWDZ(i < scalone.size());
        uzyty[i] = 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile) {
    const std::string tekst(reinterpret_cast<const char*>(dane), ile);

    WpisWezla wpis;
    if (parsujLinieWezla(tekst, wpis)) {
        WpisWezla ponownie;
        KB_SPRAWDZ(parsujLinieWezla(formatujLinieWezla(wpis), ponownie));
        KB_SPRAWDZ(ponownie == wpis);
    }

    const std::vector<WpisWezla> lista = parsujListeWezlow(tekst);
    std::vector<WpisWezla> osiagalne;
    for (const WpisWezla& w : lista)
        if (czyWpisOsiagalny(w) && osiagalne.size() < maksWezlow) osiagalne.push_back(w);
    KB_SPRAWDZ(parsujOsiagalneWezly(tekst) == osiagalne);
    const std::string zapisana = formatujListeWezlow(lista);
    KB_SPRAWDZ(parsujListeWezlow(zapisana) == lista);
    KB_SPRAWDZ(formatujListeWezlow(parsujListeWezlow(zapisana)) == zapisana);

    sprawdzScalanie(tekst);
    return 0;
}
