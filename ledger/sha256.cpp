/*
 * Computes SHA-256 incrementally. dopisz gathers input in a 64-byte buffer, runs kompresuj on each
 * full buffer and counts the bits already compressed. wynik pads copies of the buffer and state,
 * so a context can be read more than once and still extended afterwards. wynikHex renders the
 * digest as lowercase hex, and sha256Hex wraps one context around a single string.
 */
#include "sha256.h"

#include <cstring>

namespace {

constexpr std::uint32_t stale[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// Right rotation. n is between 1 and 31 at every call here, so neither shift reaches 32 bits,
// which would be undefined for a 32-bit value.
inline std::uint32_t obrot(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

Sha256Kontekst::Sha256Kontekst()
    : stan{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19},
      bufor{} {}

// Compresses one 64-byte block into the eight-word state h; all additions wrap modulo 2^32.
void Sha256Kontekst::kompresuj(std::uint32_t h[8], const unsigned char blok[64]) {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        // The first 16 schedule words are the block read big-endian, e.g. bytes 01 02 03 04 give
        // 0x01020304.
        w[i] = (std::uint32_t(blok[4 * i]) << 24) | (std::uint32_t(blok[4 * i + 1]) << 16) |
               (std::uint32_t(blok[4 * i + 2]) << 8) | std::uint32_t(blok[4 * i + 3]);
    }
    for (int i = 16; i < 64; ++i) {
        // Each later word mixes four earlier ones, so w must be filled in index order.
        const std::uint32_t s0 = obrot(w[i - 15], 7) ^ obrot(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = obrot(w[i - 2], 17) ^ obrot(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    // Each of the 64 rounds adds stale[i] and w[i], then shifts the working words down by one.
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t S1 = obrot(e, 6) ^ obrot(e, 11) ^ obrot(e, 25);
        const std::uint32_t ch = (e & f) ^ (~e & g);
        const std::uint32_t t1 = hh + S1 + ch + stale[i] + w[i];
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
    // Adding the working words back into h is what chains this block to the blocks before it.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += hh;
}

void Sha256Kontekst::dopisz(const void* dane, std::size_t ile) {
    const auto* p = static_cast<const unsigned char*>(dane);
    while (ile > 0) {
        // Copies only as much as fits in the buffer. With 60 bytes buffered and 10 given, 4 are
        // copied, the buffer is compressed, and the other 6 start the next buffer.
        const std::size_t kawalek = ile < 64 - wBuforze ? ile : 64 - wBuforze;
        std::memcpy(bufor + wBuforze, p, kawalek);
        wBuforze += kawalek;
        p += kawalek;
        ile -= kawalek;
        if (wBuforze == 64) {
            kompresuj(stan, bufor);
            // liczbaBitow counts only compressed bits; wynik adds the bytes still buffered.
            liczbaBitow += 512;
            wBuforze = 0;
        }
    }
}

std::array<unsigned char, 32> Sha256Kontekst::wynik() const {
    std::uint32_t h[8];
    // Works on copies of stan and bufor, so the const context is left unchanged and can keep
    // taking input.
    std::memcpy(h, stan, sizeof h);
    unsigned char blok[64];
    std::memcpy(blok, bufor, wBuforze);
    std::size_t n = wBuforze;
    // Total message length in bits, e.g. 3 bytes buffered after one full block give 512 + 24 =
    // 536.
    const std::uint64_t bity = liczbaBitow + 8 * std::uint64_t(wBuforze);

    // dopisz always leaves wBuforze below 64, so there is always room for the 0x80 marker.
    blok[n++] = 0x80;
    // The 8-byte length must fit in bytes 56..63. With 60 bytes buffered, the marker makes n = 61,
    // so this block is zero-filled and compressed, and the length goes into a second block that is
    // otherwise zeros.
    if (n > 56) {
        std::memset(blok + n, 0, 64 - n);
        kompresuj(h, blok);
        n = 0;
    }
    std::memset(blok + n, 0, 56 - n);
    // The bit count is stored big-endian in the last 8 bytes.
    for (int i = 0; i < 8; ++i) blok[56 + i] = static_cast<unsigned char>(bity >> (56 - 8 * i));
    kompresuj(h, blok);

    std::array<unsigned char, 32> wynik;
    for (int i = 0; i < 8; ++i) {
        wynik[4 * i] = static_cast<unsigned char>(h[i] >> 24);
        wynik[4 * i + 1] = static_cast<unsigned char>(h[i] >> 16);
        wynik[4 * i + 2] = static_cast<unsigned char>(h[i] >> 8);
        wynik[4 * i + 3] = static_cast<unsigned char>(h[i]);
    }
    return wynik;
}

std::string Sha256Kontekst::wynikHex() const {
    static const char cyfry[] = "0123456789abcdef";
    const auto bajty = wynik();
    std::string tekst(64, '0');
    for (int i = 0; i < 32; ++i) {
        // High nibble first, so byte 0xa5 becomes "a5".
        tekst[2 * i] = cyfry[bajty[i] >> 4];
        tekst[2 * i + 1] = cyfry[bajty[i] & 0x0f];
    }
    return tekst;
}

std::string sha256Hex(const std::string& tekst) {
    Sha256Kontekst kontekst;
    kontekst.dopisz(tekst);
    return kontekst.wynikHex();
}
