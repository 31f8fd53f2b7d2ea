// A wallet file of any content: reading it either replaces the pair with the
// decoded lines or leaves it untouched.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sodium.h>

#include "fuzz/check.h"
#include "fuzz/temp_folder.h"
#include "crypto/hex.h"
#include "wallet/wallet.h"

namespace {

// Built once in LLVMFuzzerInitialize; each run copies it, so a failed read can be checked against
// keys that no input has touched.
const Portfel* wzorzec = nullptr;

// Line `numer` (from 0) without its LF and one CR before it; false when absent.
bool linia(const std::string& tekst, int numer, std::string& wynik) {
    std::size_t poczatek = 0;
    for (int i = 0; i < numer; ++i) {
        const std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string::npos) return false;
        poczatek = koniec + 1;
    }
    if (poczatek >= tekst.size()) return false;
    const std::size_t koniec = tekst.find('\n', poczatek);
    wynik = tekst.substr(poczatek, koniec == std::string::npos ? std::string::npos : koniec - poczatek);
    if (!wynik.empty() && wynik.back() == '\r') wynik.pop_back();
    return true;
}

bool czyHex(const std::string& tekst) {
    for (char znak : tekst)
        if (!std::isxdigit(static_cast<unsigned char>(znak))) return false;
    return true;
}

std::string malymi(std::string tekst) {
    for (char& znak : tekst) znak = static_cast<char>(std::tolower(static_cast<unsigned char>(znak)));
    return tekst;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (sodium_init() < 0) std::abort();
    wzorzec = new Portfel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile) {
    const std::string tresc(reinterpret_cast<const char*>(dane), ile);
    const std::string sciezka = folderTymczasowy() + "/moj_portfel.dat";
    zapiszCalyPlik(sciezka, tresc);

    // A fresh copy per input, so the keys compared after a failed read are those of the pattern
    // wallet.
    Portfel portfel = *wzorzec;
    const bool ok = portfel.wczytaj(sciezka);
    if (!ok) {
        KB_SPRAWDZ(portfel.kluczPubliczny == wzorzec->kluczPubliczny);
        KB_SPRAWDZ(portfel.kluczPrywatny == wzorzec->kluczPrywatny);
    }

    std::string publiczny, prywatny;
    const bool saLinie = linia(tresc, 0, publiczny) && linia(tresc, 1, prywatny);
    // A well-formed file (64 hex digits, then 128, in either case) must load, and the keys must
    // read back as the same digits in lower case.
    if (saLinie && publiczny.size() == 64 && prywatny.size() == 128 && czyHex(publiczny) && czyHex(prywatny)) {
        KB_SPRAWDZ(ok);
        KB_SPRAWDZ(portfel.kluczPublicznyHex() == malymi(publiczny));
        KB_SPRAWDZ(bajtyNaHex(portfel.kluczPrywatny.data(), portfel.kluczPrywatny.size()) == malymi(prywatny));
    }
    // A line that still holds a CR after linia strips its last one is left out of this claim. For
    // the other lines, a wrong length alone must make the read fail.
    const bool zleDlugosci = !saLinie || (publiczny.find('\r') == std::string::npos && publiczny.size() != 64) ||
                             (prywatny.find('\r') == std::string::npos && prywatny.size() != 128);
    if (zleDlugosci) KB_SPRAWDZ(!ok);
    return 0;
}
