/*
 * Manages the fork file, a stored chain kept beside the chain file, and moves the node onto it.
 * Every read-check-write of that file runs under one process-wide mutex. Removals first check that
 * the file is still the one that was read, so a fork stored by another thread in between survives.
 * opiszRozwidlenie turns heights and own balances into figures for the user. The two
 * przelaczNaRozwidlenie overloads adopt the stored fork, either straight through the chain file or
 * through a running node's chain.
 */
#include "network/fork.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <mutex>
#include <utility>

#include "files/atomic_file.h"
#include "ledger/chain_file.h"
#include "files/file_read.h"

namespace {

// Guards the check and the replace of the fork file. Taken after the chain
// lock when both are held, and never around another lock.
std::mutex& mutexRozwidlenia() {
    // A function-local static gives one mutex for every fork path in the process, built on first
    // use.
    static std::mutex mutex;
    return mutex;
}

// False when there is no file or it cannot be read.
bool wczytajTekstRozwidlenia(const std::string& sciezka, std::string& tekst) {
    ZawartoscPliku plik;
    if (!plik.wczytaj(sciezka)) return false;
    // The text is copied out of the file view so it outlives plik.
    tekst.assign(plik.widok());
    return true;
}

// A longer fork stored meanwhile by another thread stays.
void usunJesliNiezmienione(const std::string& sciezka, const std::string& tekst) {
    std::lock_guard<std::mutex> blokada(mutexRozwidlenia());
    std::string teraz;
    // The whole text is compared under the lock: a fork replaced in the meantime differs and
    // stays, and a failed read leaves the file as it is.
    if (wczytajTekstRozwidlenia(sciezka, teraz) && teraz == tekst) std::remove(sciezka.c_str());
}

}  // namespace

bool zachowajRozwidlenie(const Blockchain& kandydat, const std::string& sciezkaRozwidlenia) {
    return zachowajRozwidlenie(lancuchNaTekst(kandydat), kandydat.wysokosc(), sciezkaRozwidlenia);
}

bool zachowajRozwidlenie(const std::string& tekst, std::int32_t wysokosc, const std::string& sciezkaRozwidlenia) {
    std::lock_guard<std::mutex> blokada(mutexRozwidlenia());
    std::string zapisany;
    Blockchain zachowane;
    // A stored fork that cannot be read or parsed does not block the write; only a parseable one
    // at least as tall refuses, so a stored 30 against a candidate of 30 returns false.
    if (wczytajTekstRozwidlenia(sciezkaRozwidlenia, zapisany) && wczytajLancuchZTekstu(zachowane, zapisany) &&
        zachowane.wysokosc() >= wysokosc)
        return false;
    return zapiszPlikAtomowo(sciezkaRozwidlenia, tekst);
}

bool zapiszRozwidlenie(const std::string& tekst, const std::string& sciezkaRozwidlenia) {
    std::lock_guard<std::mutex> blokada(mutexRozwidlenia());
    return zapiszPlikAtomowo(sciezkaRozwidlenia, tekst);
}

void usunRozwidlenieJesliNiezmienione(const std::string& sciezkaRozwidlenia, std::int64_t rozmiar,
                                      std::int64_t inode) {
    std::lock_guard<std::mutex> blokada(mutexRozwidlenia());
    struct stat opis {};
    // Size and inode together stand for the file that was measured; a fork written since with
    // another size or inode is kept.
    if (::stat(sciezkaRozwidlenia.c_str(), &opis) == 0 && opis.st_size == rozmiar &&
        static_cast<std::int64_t>(opis.st_ino) == inode)
        std::remove(sciezkaRozwidlenia.c_str());
}

InformacjaORozwidleniu opiszRozwidlenie(std::int32_t wysokoscRozwidlenia, std::int32_t wysokoscWlasna,
                                        std::int64_t saldoWlasne, std::int64_t saldoWRozwidleniu) {
    InformacjaORozwidleniu informacja;
    informacja.wysokoscRozwidlenia = wysokoscRozwidlenia;
    informacja.wysokoscWlasna = wysokoscWlasna;
    // The figures are filled even when the fork is not longer. A fork of 15 against an own 12,
    // with own balances 100 and 40, gives oIleDluzszy 3 and brakujaceSaldo 60; a higher fork
    // balance clamps to 0.
    informacja.istnieje = wysokoscRozwidlenia > wysokoscWlasna;
    informacja.oIleDluzszy = std::max(0, wysokoscRozwidlenia - wysokoscWlasna);
    informacja.brakujaceSaldo = std::max<std::int64_t>(0, saldoWlasne - saldoWRozwidleniu);
    return informacja;
}

InformacjaORozwidleniu opiszRozwidlenie(const Blockchain& rozwidlenie, const Blockchain& wlasny,
                                        const std::string& adres) {
    return opiszRozwidlenie(rozwidlenie.wysokosc(), wlasny.wysokosc(), adres.empty() ? 0 : wlasny.obliczSaldo(adres),
                            adres.empty() ? 0 : rozwidlenie.obliczSaldo(adres));
}

InformacjaORozwidleniu opiszRozwidlenie(const std::string& sciezkaRozwidlenia, const std::string& sciezkaLancucha,
                                        const std::string& adres) {
    std::string tekst;
    Blockchain rozwidlenie;
    if (!wczytajTekstRozwidlenia(sciezkaRozwidlenia, tekst) || !wczytajLancuchZTekstu(rozwidlenie, tekst)) return {};
    Blockchain wlasny;
    wczytajLancuchZPliku(wlasny, sciezkaLancucha);
    const InformacjaORozwidleniu informacja = opiszRozwidlenie(rozwidlenie, wlasny, adres);
    // A fork no taller than the own chain comes back as default figures, the same as no file.
    return informacja.istnieje ? informacja : InformacjaORozwidleniu{};
}

WynikPrzelaczenia przelaczNaRozwidlenie(Blockchain& lancuch, const std::string& sciezkaLancucha,
                                        const std::string& sciezkaRozwidlenia) {
    std::string tekst;
    bool jest = false;
    {
        // Only the read is under the fork mutex, and the mutex is released before the chain lock,
        // so the two are never nested here.
        std::lock_guard<std::mutex> blokada(mutexRozwidlenia());
        jest = wczytajTekstRozwidlenia(sciezkaRozwidlenia, tekst);
    }
    if (!jest) {
        // Every return path leaves lancuch reloaded from the chain file, so the caller always sees
        // the file's chain.
        wczytajLancuchZPliku(lancuch, sciezkaLancucha);
        return WynikPrzelaczenia::BrakRozwidlenia;
    }
    // Validated outside the chain lock: it may take long and decides nothing
    // about the own chain.
    Blockchain rozwidlenie;
    if (!wczytajLancuchZTekstu(rozwidlenie, tekst) || !rozwidlenie.czyPoprawny()) {
        usunJesliNiezmienione(sciezkaRozwidlenia, tekst);
        wczytajLancuchZPliku(lancuch, sciezkaLancucha);
        return WynikPrzelaczenia::NiePoprawne;
    }

    BlokadaLancucha blokada(sciezkaLancucha);
    wczytajLancuchZPliku(lancuch, sciezkaLancucha);
    if (rozwidlenie.wysokosc() <= lancuch.wysokosc()) {
        usunJesliNiezmienione(sciezkaRozwidlenia, tekst);
        return WynikPrzelaczenia::NieDluzsze;
    }
    // After a failed write the fork file is kept, so the switch can be tried again.
    if (!zapiszLancuchDoPliku(rozwidlenie, sciezkaLancucha)) return WynikPrzelaczenia::BladZapisu;
    lancuch = std::move(rozwidlenie);
    usunJesliNiezmienione(sciezkaRozwidlenia, tekst);
    return WynikPrzelaczenia::Przelaczono;
}

WynikPrzelaczenia przelaczNaRozwidlenie(LancuchWezla& lancuch, const std::string& sciezkaRozwidlenia) {
    std::string tekst;
    {
        std::lock_guard<std::mutex> blokada(mutexRozwidlenia());
        if (!wczytajTekstRozwidlenia(sciezkaRozwidlenia, tekst)) return WynikPrzelaczenia::BrakRozwidlenia;
    }
    // A switch is the user's choice: no balance test.
    switch (lancuch.przyjmij(tekst, "").wynik) {
        case WynikPrzyjecia::Przyjety:
            usunJesliNiezmienione(sciezkaRozwidlenia, tekst);
            return WynikPrzelaczenia::Przelaczono;
        case WynikPrzyjecia::NieZapisany:
            return WynikPrzelaczenia::BladZapisu;
        case WynikPrzyjecia::NieDluzszy:
            usunJesliNiezmienione(sciezkaRozwidlenia, tekst);
            return WynikPrzelaczenia::NieDluzsze;
        case WynikPrzyjecia::BrakDanych:
        case WynikPrzyjecia::NieLancuch:
        case WynikPrzyjecia::NiePoprawny:
        case WynikPrzyjecia::ZmniejszaSaldo:
            break;
    }
    // Every other outcome, ZmniejszaSaldo included, counts as an invalid fork and drops the file.
    usunJesliNiezmienione(sciezkaRozwidlenia, tekst);
    return WynikPrzelaczenia::NiePoprawne;
}
