#pragma once
#include <charconv>
#include <cstdint>
#include <string>

#include "block.h"

// Hands `doklej(dane, ile)` the hash input of `blok` up to the nonce, piece by
// piece: indeks, poprzedniHash, then tekstDoHasha of every transaction.
template <typename Doklej>
void podajPoczatekWejscia(const Blok& blok, Doklej&& doklej) {
    char liczba[24];
    auto dziesietnie = [&](std::int64_t wartosc) {
        const auto wynik = std::to_chars(liczba, liczba + sizeof liczba, wartosc);
        doklej(liczba, static_cast<std::size_t>(wynik.ptr - liczba));
    };
    auto tekst = [&](const std::string& s) { doklej(s.data(), s.size()); };
    dziesietnie(blok.indeks);
    tekst(blok.poprzedniHash);
    for (const auto& t : blok.transakcje) {
        tekst(t.nadawca);
        doklej("|", 1);
        tekst(t.odbiorca);
        doklej("|", 1);
        dziesietnie(t.kwota);
        doklej("|", 1);
        tekst(t.opis);
        doklej("|", 1);
        tekst(t.podpis);
    }
}

// The whole hash input of `blok` into `wejscie` (replacing what it held).
inline void wejscieHasha(const Blok& blok, std::string& wejscie) {
    wejscie.clear();
    podajPoczatekWejscia(blok, [&](const char* dane, std::size_t ile) { wejscie.append(dane, ile); });
    char liczba[24];
    for (const std::int64_t wartosc : {blok.nonce, blok.znacznikCzasu}) {
        const auto wynik = std::to_chars(liczba, liczba + sizeof liczba, wartosc);
        wejscie.append(liczba, static_cast<std::size_t>(wynik.ptr - liczba));
    }
}
