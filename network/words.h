#pragma once
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

// Reading words and numbers from a text the way a C++ input stream does with
// operator>> in the "C" locale. `pozycja` advances past what was read.

// The white space of the "C" locale, whatever locale the process runs in.
inline bool czyBialy(char znak) {
    return znak == ' ' || (znak >= '\t' && znak <= '\r');
}

inline void pominBiale(std::string_view tekst, std::size_t& pozycja) {
    while (pozycja < tekst.size() && czyBialy(tekst[pozycja])) ++pozycja;
}

// False when only white space is left.
inline bool czytajSlowo(std::string_view tekst, std::size_t& pozycja, std::string& slowo) {
    pominBiale(tekst, pozycja);
    std::size_t poczatek = pozycja;
    while (pozycja < tekst.size() && !czyBialy(tekst[pozycja])) ++pozycja;
    slowo.assign(tekst.substr(poczatek, pozycja - poczatek));
    return pozycja > poczatek;
}

// Optional sign and decimal digits up to the first other character; false
// without a digit or outside the int range.
inline bool czytajLiczbe(std::string_view tekst, std::size_t& pozycja, int& liczba) {
    pominBiale(tekst, pozycja);
    std::size_t p = pozycja;
    bool ujemna = false;
    if (p < tekst.size() && (tekst[p] == '+' || tekst[p] == '-')) {
        ujemna = tekst[p] == '-';
        ++p;
    }
    std::size_t poczatekCyfr = p;
    long long wartosc = 0;
    bool zaDuza = false;
    while (p < tekst.size() && (tekst[p] >= '0' && tekst[p] <= '9')) {
        if (!zaDuza) {
            wartosc = wartosc * 10 + (tekst[p] - '0');
            if (wartosc > static_cast<long long>(INT_MAX) + 1) zaDuza = true;
        }
        ++p;
    }
    if (p == poczatekCyfr) return false;
    if (ujemna) wartosc = -wartosc;
    if (zaDuza || wartosc > INT_MAX || wartosc < INT_MIN) return false;
    liczba = static_cast<int>(wartosc);
    pozycja = p;
    return true;
}
