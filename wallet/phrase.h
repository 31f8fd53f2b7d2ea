#pragma once
#include <array>
#include <string>
#include <vector>

// The BIP39 English word list, in its published order.
extern const std::array<const char*, 2048> listaSlowBip39;

// 12 independent uniform draws from the word list.
std::vector<std::string> generujFraze();

// Words joined by single spaces.
std::string polaczSlowa(const std::vector<std::string>& fraza);

// Words separated by any run of white space.
std::vector<std::string> podzielNaSlowa(const std::string& tekst);

bool czySlowoBip39(const std::string& slowo);

// The seed is the SHA-256 digest of polaczSlowa(fraza).
void ziarnoZFrazy(const std::vector<std::string>& fraza, unsigned char ziarno[32]);

// The rule of a typed recovery phrase. The caller lower-cases the text first
// (Unicode) and shows the message that `blad` names, filled with `argument`.
struct SprawdzenieFrazy {
    enum class Blad { Brak, ZlaLiczbaSlow, SlowoSpozaListy };
    Blad blad = Blad::Brak;
    std::string argument;            // the word count, or the offending word
    std::vector<std::string> slowa;  // the 12 words when blad is Brak
};
SprawdzenieFrazy sprawdzWpisanaFraze(const std::string& tekstMalymiLiterami);
