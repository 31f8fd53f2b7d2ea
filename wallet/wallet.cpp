/*
 * Wraps libsodium's Ed25519 calls for a pair in two fixed arrays: a new object draws a random
 * pair, odtworzZZiarna replaces it from a 32-byte seed, and the destructor wipes the secret key.
 * Keys and signatures leave as hex through bajtyNaHex and return through hexNaBajty. zapisz and
 * wczytaj keep the pair as two hex lines, wiping text copies of the secret key.
 */
#include "wallet/wallet.h"

#include "files/atomic_file.h"
#include "crypto/hex.h"

#include <sodium.h>

#include <fstream>

Portfel::Portfel() {
    crypto_sign_keypair(kluczPubliczny.data(), kluczPrywatny.data());
}

Portfel::~Portfel() {
    sodium_memzero(kluczPrywatny.data(), kluczPrywatny.size());
}

void Portfel::odtworzZZiarna(const unsigned char ziarno[32]) {
    crypto_sign_seed_keypair(kluczPubliczny.data(), kluczPrywatny.data(), ziarno);
}

std::string Portfel::kluczPublicznyHex() const {
    return bajtyNaHex(kluczPubliczny.data(), kluczPubliczny.size());
}

std::string Portfel::podpisz(const std::string& tekst) const {
    unsigned char podpis[crypto_sign_BYTES];
    crypto_sign_detached(podpis, nullptr, reinterpret_cast<const unsigned char*>(tekst.data()), tekst.size(),
                         kluczPrywatny.data());
    return bajtyNaHex(podpis, sizeof podpis);
}

bool Portfel::weryfikuj(const std::string& tekst, const std::string& podpis, const std::string& adres) {
    // Lengths are checked before decoding, so hexNaBajty gets exactly 128 and 64 digits; a
    // 127-digit signature returns false here.
    if (podpis.size() != 2 * crypto_sign_BYTES) return false;
    if (adres.size() != 2 * crypto_sign_PUBLICKEYBYTES) return false;
    // Any exception from decoding, such as on a non-hex digit, becomes false instead of escaping.
    try {
        unsigned char bajtyPodpisu[crypto_sign_BYTES];
        unsigned char klucz[crypto_sign_PUBLICKEYBYTES];
        hexNaBajty(podpis, bajtyPodpisu, sizeof bajtyPodpisu);
        hexNaBajty(adres, klucz, sizeof klucz);
        return crypto_sign_verify_detached(bajtyPodpisu, reinterpret_cast<const unsigned char*>(tekst.data()),
                                           tekst.size(), klucz) == 0;
    } catch (...) {
        return false;
    }
}

namespace {

void wyczysc(std::string& tekst) {
    sodium_memzero(tekst.data(), tekst.size());
}

// Reads one line; a CR before the LF is not part of it.
bool czytajLinie(std::istream& plik, std::string& linia) {
    if (!std::getline(plik, linia)) return false;
    // A lone CR is no line break, so getline keeps reading to the next LF and the line comes out
    // too long.
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    return true;
}

}  // namespace

bool Portfel::zapisz(const std::string& sciezka) const {
    // The secret key is stored in clear, so only the owner may read the file.
    std::string tresc = kluczPublicznyHex() + "\n" + bajtyNaHex(kluczPrywatny.data(), kluczPrywatny.size()) + "\n";
    const bool zapisano = zapiszPlikAtomowo(sciezka, tresc, 0600);
    // The hex copy of the secret key is wiped whether or not the write succeeded.
    wyczysc(tresc);
    return zapisano;
}

bool Portfel::wczytaj(const std::string& sciezka) {
    std::ifstream plik(sciezka);
    if (!plik) return false;
    std::string liniaPubliczna;
    std::string liniaPrywatna;
    bool wynik = false;
    // Exactly 64 and 128 characters are required; lines after the second are never read.
    if (czytajLinie(plik, liniaPubliczna) && czytajLinie(plik, liniaPrywatna) &&
        liniaPubliczna.size() == 2 * kluczPubliczny.size() && liniaPrywatna.size() == 2 * kluczPrywatny.size()) {
        // Decoding into locals means a throw on bad hex leaves the object's pair untouched.
        std::array<unsigned char, 32> publiczny{};
        std::array<unsigned char, 64> prywatny{};
        try {
            hexNaBajty(liniaPubliczna, publiczny.data(), publiczny.size());
            hexNaBajty(liniaPrywatna, prywatny.data(), prywatny.size());
            kluczPubliczny = publiczny;
            kluczPrywatny = prywatny;
            wynik = true;
        } catch (...) {
        }
        // The local secret copy is wiped on success and on failure.
        sodium_memzero(prywatny.data(), prywatny.size());
    }
    wyczysc(liniaPrywatna);
    return wynik;
}

bool czyPoprawnyKlucz(const std::string& tekst) {
    if (tekst.size() != 64) return false;
    for (char c : tekst) {
        const bool cyfra = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!cyfra) return false;
    }
    return true;
}

std::string normalizujKlucz(const std::string& tekst) {
    std::string wynik = tekst;
    for (char& c : wynik) {
        // Only ASCII A to Z change, so length stays the same; nothing is validated here.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return wynik;
}
