/*
 * Represents one block. Its public constructor stamps the current time and computes the hash.
 * obliczHash streams the hash input prefix, then the decimal nonce and timestamp, into SHA-256.
 * wykop runs the proof-of-work search between two console lines, and == compares every field.
 */
#include "block.h"

#include <charconv>
#include <chrono>
#include <utility>

#include "console/console.h"
#include "hash_input.h"
#include "proof_of_work.h"
#include "crypto/sha256.h"

Blok::Blok(std::int32_t indeks_, std::vector<Transakcja> transakcje_, std::string poprzedniHash_)
    : indeks(indeks_), poprzedniHash(std::move(poprzedniHash_)), transakcje(std::move(transakcje_)) {
    // Whole seconds since the epoch, set before the hash so that the hash covers it.
    znacznikCzasu =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    hash = obliczHash();
}

std::string Blok::obliczHash() const {
    Sha256Kontekst kontekst;
    podajPoczatekWejscia(*this, [&](const char* dane, std::size_t ile) { kontekst.dopisz(dane, ile); });
    char liczba[24];
    // Nonce before timestamp, in decimal with no separators; 24 characters hold any int64.
    for (const std::int64_t wartosc : {nonce, znacznikCzasu}) {
        const auto wynik = std::to_chars(liczba, liczba + sizeof liczba, wartosc);
        kontekst.dopisz(liczba, static_cast<std::size_t>(wynik.ptr - liczba));
    }
    return kontekst.wynikHex();
}

void Blok::wykop(int trudnosc) {
    wypiszNaKonsole("Kopanie bloku " + std::to_string(indeks) + "... ");
    szukajDowoduPracy(*this, trudnosc);
    // Read after the search, so it shows the hash and nonce the search left in the block.
    wypiszNaKonsole("SUKCES! Znaleziono Hash: " + hash + " (Nonce: " + std::to_string(nonce) + ")\n");
}

bool operator==(const Blok& a, const Blok& b) {
    return a.indeks == b.indeks && a.poprzedniHash == b.poprzedniHash && a.transakcje == b.transakcje &&
           a.nonce == b.nonce && a.hash == b.hash && a.znacznikCzasu == b.znacznikCzasu;
}
