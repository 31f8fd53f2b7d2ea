/*
 * Decodes a hex signature into 64 raw bytes, and digests such bytes with a keyed short hash whose
 * key is drawn at random once per process.
 */
#include "signature_bytes.h"

#include <sodium.h>

#include <cstring>

#include "crypto/hex.h"

bool bajtyPodpisu(const std::string& podpis, BajtyPodpisu& bajty) {
    // Exactly 128 characters are required before decoding, and any exception thrown by hexNaBajty
    // becomes false.
    if (podpis.size() != 2 * bajty.size()) return false;
    try {
        hexNaBajty(podpis, bajty.data(), bajty.size());
        return true;
    } catch (...) {
        return false;
    }
}

std::uint64_t skrotPodpisu(const BajtyPodpisu& bajty) {
    // The key is created on the first call; initialization of a function-local static is
    // thread-safe.
    static const auto klucz = [] {
        std::array<unsigned char, crypto_shorthash_KEYBYTES> k;
        randombytes_buf(k.data(), k.size());
        return k;
    }();
    unsigned char wynik[crypto_shorthash_BYTES];
    crypto_shorthash(wynik, bajty.data(), bajty.size(), klucz.data());
    std::uint64_t h;
    std::memcpy(&h, wynik, sizeof h);
    return h;
}
