/*
 * Implements the SHA-256 compression function in plain integer code. Each 64-byte block is read as
 * sixteen big-endian words, expanded to the 64-word schedule, run through 64 rounds with
 * staleSha256 and added back into the state. kompresujSha256Przenosnie applies it to consecutive
 * blocks, and the tests use it as the reference for the hardware kernel.
 */
#include "crypto/sha256_kernels.h"

#include "crypto/sha256_constants.h"

namespace {

// Rotate right. n must be 1–31, since n = 0 would shift by 32; every call here uses 2–25.
inline std::uint32_t obrot(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

void kompresujJeden(std::uint32_t h[8], const unsigned char* blok) {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        w[i] = (std::uint32_t(blok[4 * i]) << 24) | (std::uint32_t(blok[4 * i + 1]) << 16) |
               (std::uint32_t(blok[4 * i + 2]) << 8) | std::uint32_t(blok[4 * i + 3]);
    }
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = obrot(w[i - 15], 7) ^ obrot(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = obrot(w[i - 2], 17) ^ obrot(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t S1 = obrot(e, 6) ^ obrot(e, 11) ^ obrot(e, 25);
        const std::uint32_t ch = (e & f) ^ (~e & g);
        const std::uint32_t t1 = hh + S1 + ch + staleSha256[i] + w[i];
        const std::uint32_t S0 = obrot(a, 2) ^ obrot(a, 13) ^ obrot(a, 22);
        const std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = S0 + maj;
        hh = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Feed-forward: each working variable is added to the state word it started from, with
    // unsigned wraparound modulo 2^32.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += hh;
}

}  // namespace

void kompresujSha256Przenosnie(std::uint32_t stan[8], const unsigned char* bloki, std::size_t ile) {
    for (std::size_t i = 0; i < ile; ++i) kompresujJeden(stan, bloki + 64 * i);
}
