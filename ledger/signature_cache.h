#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "transaction.h"

// Process-wide memory of signatures that verified, so that a chain repeating
// blocks seen before costs no second verification. Thread-safe; it holds at
// most pojemnoscPamieciPodpisow keys and forgets the least recently used.

using KluczPodpisu = std::array<unsigned char, 32>;

inline constexpr std::size_t pojemnoscPamieciPodpisow = 400000;

// The key is the SHA-256 digest of the address, the signed text and the
// signature, each preceded by its length, so that no two different triples
// share a key. wejscieKlucza writes those bytes into `wejscie`.
void wejscieKlucza(const Transakcja& t, std::string& wejscie);
KluczPodpisu kluczPodpisu(const Transakcja& t);

// znane[i] = 1 when klucze[i] is remembered, else 0; one lock for all of them.
void sprawdzWPamieciPodpisow(const KluczPodpisu* klucze, std::size_t ile, unsigned char* znane);

void zapamietajPodpisy(const KluczPodpisu* klucze, std::size_t ile);

std::size_t rozmiarPamieciPodpisow();
void wyczyscPamiecPodpisow();
