/*
 * Generates, joins, splits and checks twelve-word recovery phrases drawn from the BIP39 English
 * list, and turns a phrase into a 32-byte seed. Splitting with podzielNaSlowa and rejoining with
 * polaczSlowa gives the same single-spaced text whatever white space was typed, and that text is
 * what ziarnoZFrazy hashes.
 */
#include "wallet/phrase.h"

#include "crypto/hex.h"
#include "crypto/sha256.h"

#include <sodium.h>

namespace {

constexpr std::size_t slowWeFrazie = 12;

// The white space of the classic locale, fixed here so the split does not
// depend on a global locale set elsewhere.
bool czyBialyZnak(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::vector<std::string> generujFraze() {
    std::vector<std::string> fraza;
    fraza.reserve(slowWeFrazie);
    for (std::size_t i = 0; i < slowWeFrazie; ++i)
        fraza.emplace_back(listaSlowBip39[randombytes_uniform(static_cast<uint32_t>(listaSlowBip39.size()))]);
    return fraza;
}

std::string polaczSlowa(const std::vector<std::string>& fraza) {
    std::string tekst;
    for (std::size_t i = 0; i < fraza.size(); ++i) {
        if (i > 0) tekst += ' ';
        tekst += fraza[i];
    }
    return tekst;
}

std::vector<std::string> podzielNaSlowa(const std::string& tekst) {
    std::vector<std::string> slowa;
    std::size_t i = 0;
    while (i < tekst.size()) {
        while (i < tekst.size() && czyBialyZnak(tekst[i])) ++i;
        const std::size_t poczatek = i;
        while (i < tekst.size() && !czyBialyZnak(tekst[i])) ++i;
        // Runs of white space at either end or between words produce no empty words: "  a  b "
        // gives two words.
        if (i > poczatek) slowa.emplace_back(tekst, poczatek, i - poczatek);
    }
    return slowa;
}

bool czySlowoBip39(const std::string& slowo) {
    for (const char* wzor : listaSlowBip39)
        if (slowo == wzor) return true;
    return false;
}

void ziarnoZFrazy(const std::vector<std::string>& fraza, unsigned char ziarno[32]) {
    std::string tekst = polaczSlowa(fraza);
    std::string skrot = sha256Hex(tekst);
    hexNaBajty(skrot, ziarno, 32);
    // The joined phrase and its hex digest are wiped before the strings release their memory.
    sodium_memzero(tekst.data(), tekst.size());
    sodium_memzero(skrot.data(), skrot.size());
}

SprawdzenieFrazy sprawdzWpisanaFraze(const std::string& tekstMalymiLiterami) {
    SprawdzenieFrazy wynik;
    std::vector<std::string> slowa = podzielNaSlowa(tekstMalymiLiterami);
    // The count is checked before any word, so a wrong count is reported even when some words are
    // also wrong.
    if (slowa.size() != slowWeFrazie) {
        wynik.blad = SprawdzenieFrazy::Blad::ZlaLiczbaSlow;
        wynik.argument = std::to_string(slowa.size());
        return wynik;
    }
    for (const std::string& slowo : slowa) {
        if (!czySlowoBip39(slowo)) {
            wynik.blad = SprawdzenieFrazy::Blad::SlowoSpozaListy;
            wynik.argument = slowo;
            return wynik;
        }
    }
    wynik.slowa = std::move(slowa);
    return wynik;
}
