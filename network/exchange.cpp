#include "network/exchange.h"

#include <cstdio>
#include <mutex>

#include "ledger/chain_file.h"
#include "ledger/console.h"
#include "network/socket.h"

std::string zbudujZadanieWymiany(const std::string& tekstLancucha, const std::string& tekstListy) {
    char prefiks[32];
    std::snprintf(prefiks, sizeof prefiks, "%010zu", tekstLancucha.size());
    std::string zadanie(prefiks);
    zadanie.reserve(zadanie.size() + tekstLancucha.size() + tekstListy.size());
    zadanie += tekstLancucha;
    zadanie += tekstListy;
    return zadanie;
}

CzesciZadania podzielZadanie(const std::string& zadanie) {
    CzesciZadania czesci;
    int dlugosc = 0;
    if (zadanie.size() < 10 || !parsujNaglowekDlugosci(zadanie.substr(0, 10), dlugosc) || dlugosc < 0 ||
        static_cast<std::size_t>(dlugosc) + 10 > zadanie.size()) {
        czesci.lancuch = zadanie;
        return czesci;
    }
    czesci.lancuch = zadanie.substr(10, static_cast<std::size_t>(dlugosc));
    czesci.lista = zadanie.substr(10 + static_cast<std::size_t>(dlugosc));
    return czesci;
}

bool przyjmijLancuchJesliLepszy(Blockchain& lancuch, const std::string& tekst, const std::string& sciezkaLancucha,
                                const std::string& wlasnyAdres) {
    if (tekst.empty()) {
        wypiszNaKonsole("Nie udalo sie odebrac lancucha.\n");
        return false;
    }
    Blockchain otrzymany;
    if (!wczytajLancuchZTekstu(otrzymany, tekst)) {
        wypiszNaKonsole("Otrzymane dane nie sa poprawnym lancuchem.\n");
        return false;
    }
    if (!otrzymany.czyPoprawny()) {
        wypiszNaKonsole("Otrzymany lancuch NIE jest poprawny - odrzucam.\n");
        return false;
    }

    std::lock_guard<std::mutex> blokada(mutexLancucha());
    wczytajLancuchZPliku(lancuch, sciezkaLancucha);
    if (otrzymany.wysokosc() <= lancuch.wysokosc()) {
        wypiszNaKonsole("Otrzymany lancuch (" + std::to_string(otrzymany.wysokosc()) +
                        " blokow) nie jest dluzszy niz moj (" + std::to_string(lancuch.wysokosc()) +
                        " blokow) - zostaje przy swoim.\n");
        return false;
    }
    if (!wlasnyAdres.empty()) {
        const std::int64_t stare = lancuch.obliczSaldo(wlasnyAdres);
        const std::int64_t nowe = otrzymany.obliczSaldo(wlasnyAdres);
        if (nowe < stare) {
            wypiszNaKonsole("Otrzymany lancuch jest dluzszy, ale ZMNIEJSZYLBY Twoje saldo (" +
                            std::to_string(stare) + " -> " + std::to_string(nowe) + ") - odrzucam.\n");
            return false;
        }
    }
    lancuch.trudnosc = otrzymany.trudnosc;
    lancuch.zastapBloki(otrzymany.pobierzBloki());
    zapiszLancuchDoPliku(lancuch, sciezkaLancucha);
    wypiszNaKonsole("Przyjeto nowy, dluzszy lancuch (" + std::to_string(lancuch.wysokosc()) + " blokow).\n");
    return true;
}
