/*
 * Builds and splits the exchange request, and decides whether a received chain replaces the one in
 * the chain file. przyjmijLancuch parses and validates the received chain before it takes the file
 * lock. Under the lock it reloads the file's chain, compares heights and, when there is an own
 * address, balances. It writes the new chain to the file before moving it into the caller's
 * object, and reports each refusal on the console and as a WynikPrzyjecia value.
 */
#include "network/exchange.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "ledger/chain_file.h"
#include "console/console.h"
#include "network/socket.h"

std::string zbudujZadanieWymiany(const std::string& tekstLancucha, const std::string& tekstListy) {
    char prefiks[32];
    // %010zu pads any length below 10^10 to exactly ten digits, so the splitter can always read a
    // fixed ten-character header; a 42-byte chain gives 0000000042.
    std::snprintf(prefiks, sizeof prefiks, "%010zu", tekstLancucha.size());
    std::string zadanie(prefiks);
    zadanie.reserve(zadanie.size() + tekstLancucha.size() + tekstListy.size());
    zadanie += tekstLancucha;
    zadanie += tekstListy;
    return zadanie;
}

bool dlugoscLancuchaWZadaniu(std::string_view zadanie, std::size_t& dlugosc) {
    int naglowek = 0;
    // The size test comes first so substr(0, 10) never runs on a short request; the last test
    // rejects a header of 50 on a 40-byte request.
    if (zadanie.size() < 10 || !parsujNaglowekDlugosci(zadanie.substr(0, 10), naglowek) || naglowek < 0 ||
        static_cast<std::size_t>(naglowek) + 10 > zadanie.size()) {
        return false;
    }
    dlugosc = static_cast<std::size_t>(naglowek);
    return true;
}

CzesciZadania podzielZadanie(const std::string& zadanie) {
    CzesciZadania czesci;
    std::size_t dlugosc = 0;
    if (!dlugoscLancuchaWZadaniu(zadanie, dlugosc)) {
        czesci.lancuch = zadanie;
        return czesci;
    }
    czesci.lancuch = zadanie.substr(10, dlugosc);
    czesci.lista = zadanie.substr(10 + dlugosc);
    return czesci;
}

PrzyjecieLancucha przyjmijLancuch(Blockchain& lancuch, const std::string& tekst, const std::string& sciezkaLancucha,
                                  const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje) {
    PrzyjecieLancucha wynik;
    if (tekst.empty()) {
        wypiszNaKonsole("Nie udalo sie odebrac lancucha.\n");
        return wynik;
    }
    auto otrzymany = std::make_shared<Blockchain>();
    if (!wczytajLancuchZTekstu(*otrzymany, tekst)) {
        wypiszNaKonsole("Otrzymane dane nie sa poprawnym lancuchem.\n");
        wynik.wynik = WynikPrzyjecia::NieLancuch;
        return wynik;
    }
    wynik.wysokoscOtrzymanego = otrzymany->wysokosc();
    if (!otrzymany->czyPoprawny()) {
        wypiszNaKonsole("Otrzymany lancuch NIE jest poprawny - odrzucam.\n");
        wynik.wynik = WynikPrzyjecia::NiePoprawny;
        return wynik;
    }

    // The slow parsing and validation happen before this lock, so they hold no one back; the file
    // is read again under the lock because it may have changed in the meantime.
    BlokadaLancucha blokada(sciezkaLancucha);
    wczytajLancuchZPliku(lancuch, sciezkaLancucha);
    wynik.wysokoscWlasnego = lancuch.wysokosc();
    // Equal heights are refused: a height of 12 against 12 returns NieDluzszy.
    if (otrzymany->wysokosc() <= lancuch.wysokosc()) {
        wypiszNaKonsole(liniaNieDluzszy(otrzymany->wysokosc(), lancuch.wysokosc()));
        wynik.wynik = WynikPrzyjecia::NieDluzszy;
        return wynik;
    }
    if (!wlasnyAdres.empty()) {
        const std::int64_t stare = lancuch.obliczSaldo(wlasnyAdres);
        const std::int64_t nowe = otrzymany->obliczSaldo(wlasnyAdres);
        wynik.saldoWlasne = stare;
        wynik.saldoOtrzymane = nowe;
        // A lower balance passes only when following the longest chain is on and the whole
        // shortfall is own block rewards; otherwise the received chain goes back in
        // wynik.otrzymany for the caller to keep.
        if (nowe < stare) {
            bool tylkoNagrody = false;
            std::int32_t porzuconeBloki = 0;
            if (opcje.podazajZaNajdluzszym) {
                const BrakWlasnychMonet brak = znajdzBrakWlasnychMonet(lancuch, *otrzymany, wlasnyAdres);
                // What it lacks must be own rewards of the blocks it replaces, nothing more.
                tylkoNagrody = brak.brakujacePrzelewy.empty() && stare - nowe <= brak.nagrody;
                porzuconeBloki = brak.blokiZNagroda;
            }
            if (!tylkoNagrody) {
                wypiszNaKonsole(liniaZmniejszaSaldo(stare, nowe));
                wynik.wynik = WynikPrzyjecia::ZmniejszaSaldo;
                wynik.otrzymany = std::move(otrzymany);
                return wynik;
            }
            wypiszNaKonsole(liniaPorzuconeNagrody(porzuconeBloki, stare, nowe));
        }
    }
    // Saved before the own chain changes: a chain that did not reach the file
    // is not adopted.
    if (!zapiszLancuchDoPliku(*otrzymany, sciezkaLancucha)) {
        wypiszNaKonsole(liniaNieZapisany(otrzymany->wysokosc()));
        wynik.wynik = WynikPrzyjecia::NieZapisany;
        return wynik;
    }
    lancuch = std::move(*otrzymany);
    wypiszNaKonsole(liniaPrzyjety(lancuch.wysokosc()));
    wynik.wynik = WynikPrzyjecia::Przyjety;
    return wynik;
}

bool przyjmijLancuchJesliLepszy(Blockchain& lancuch, const std::string& tekst, const std::string& sciezkaLancucha,
                                const std::string& wlasnyAdres) {
    return przyjmijLancuch(lancuch, tekst, sciezkaLancucha, wlasnyAdres).wynik == WynikPrzyjecia::Przyjety;
}
