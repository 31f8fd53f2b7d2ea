#include "block.h"

#include <chrono>
#include <utility>

#include "console.h"
#include "sha256.h"

Blok::Blok(std::int32_t indeks_, std::vector<Transakcja> transakcje_, std::string poprzedniHash_)
    : indeks(indeks_), poprzedniHash(std::move(poprzedniHash_)), transakcje(std::move(transakcje_)) {
    znacznikCzasu = std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    hash = obliczHash();
}

std::string Blok::obliczHash() const {
    std::string wejscie = std::to_string(indeks) + poprzedniHash;
    for (const auto& t : transakcje) wejscie += tekstDoHasha(t);
    wejscie += std::to_string(nonce);
    wejscie += std::to_string(znacznikCzasu);
    return sha256Hex(wejscie);
}

void Blok::wykop(int trudnosc) {
    const std::string cel(trudnosc > 0 ? static_cast<std::size_t>(trudnosc) : 0, '0');
    wypiszNaKonsole("Kopanie bloku " + std::to_string(indeks) + "... ");
    while (hash.compare(0, cel.size(), cel) != 0) {
        // Wraps instead of overflowing.
        nonce = static_cast<std::int64_t>(static_cast<std::uint64_t>(nonce) + 1);
        hash = obliczHash();
    }
    wypiszNaKonsole("SUKCES! Znaleziono Hash: " + hash + " (Nonce: " + std::to_string(nonce) + ")\n");
}

bool operator==(const Blok& a, const Blok& b) {
    return a.indeks == b.indeks && a.poprzedniHash == b.poprzedniHash && a.transakcje == b.transakcje &&
           a.nonce == b.nonce && a.hash == b.hash && a.znacznikCzasu == b.znacznikCzasu;
}
