/*
 * Provides x86 SHA-extension kernels and the runtime choice between them and the portable code.
 * The state is held in two SSE registers in the layout the round instruction uses, converted on
 * load and store around each call. Each block runs as sixteen groups of four rounds while the
 * message schedule rotates through four registers. The paired kernel interleaves two independent
 * blocks, and on other architectures the hardware names forward to the portable code.
 */
#include "crypto/sha256_kernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <cpuid.h>
#include <immintrin.h>

#include "crypto/sha256_constants.h"

// Enables the SHA and SSE4.1 intrinsics per function rather than for the whole file, so functions
// marked with it must only run after czyProcesorMaSha() returns true.
#define KB_SHA_NI __attribute__((target("sha,sse4.1")))

namespace {

struct Stan {
    __m128i abef;
    __m128i cdgh;
};

KB_SHA_NI inline Stan wczytajStan(const std::uint32_t s[8]) {
    const __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4));
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
    return {_mm_alignr_epi8(cdab, efgh, 8), _mm_blend_epi16(efgh, cdab, 0xF0)};
}

KB_SHA_NI inline void zapiszStan(const Stan& st, std::uint32_t s[8]) {
    const __m128i feba = _mm_shuffle_epi32(st.abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(st.cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s + 4), _mm_alignr_epi8(dchg, feba, 8));
}

// Loads one 16-byte group of the block as four schedule words; the unaligned load accepts any
// block address.
KB_SHA_NI inline __m128i slowa(const unsigned char* p) {
    const __m128i odwroc = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), odwroc);
}

KB_SHA_NI inline __m128i stale(int grupa) {
    // _mm_load_si128 is an aligned load, so staleSha256 must be 16-byte aligned; grupa 0–15
    // selects the constants for rounds 4·grupa to 4·grupa+3.
    return _mm_load_si128(reinterpret_cast<const __m128i*>(staleSha256 + 4 * grupa));
}

// Words 4g..4g+3 of the message schedule from the four groups before them.
KB_SHA_NI inline __m128i nastepneSlowa(__m128i w4, __m128i w3, __m128i w2, __m128i w1) {
    // msg1 mixes the two oldest groups, the alignr supplies the words lying seven back (the last
    // three of w2 and the first of w1), and msg2 finishes with the newest group.
    const __m128i x = _mm_add_epi32(_mm_sha256msg1_epu32(w4, w3), _mm_alignr_epi8(w1, w2, 4));
    return _mm_sha256msg2_epu32(x, w1);
}

KB_SHA_NI inline void czteryRundy(Stan& st, __m128i w, int grupa) {
    __m128i m = _mm_add_epi32(w, stale(grupa));
    // Each rnds2 performs two rounds from the low two words of m; the shuffle hands the remaining
    // two words to the second call.
    st.cdgh = _mm_sha256rnds2_epu32(st.cdgh, st.abef, m);
    m = _mm_shuffle_epi32(m, 0x0E);
    st.abef = _mm_sha256rnds2_epu32(st.abef, st.cdgh, m);
}

KB_SHA_NI inline void kompresujBlok(Stan& st, const unsigned char* blok) {
    const Stan zapamietany = st;
    __m128i w[4];
#pragma GCC unroll 16
    for (int g = 0; g < 16; ++g) {
        if (g < 4) {
            w[g] = slowa(blok + 16 * g);
        } else {
            // w is a ring of four groups: before slot g & 3 is overwritten it holds group g − 4,
            // and the following slots hold g − 3, g − 2 and g − 1. Example: at g = 5, w[1] holds
            // group 1 and w[2], w[3], w[0] hold groups 2, 3, 4.
            w[g & 3] = nastepneSlowa(w[g & 3], w[(g + 1) & 3], w[(g + 2) & 3], w[(g + 3) & 3]);
        }
        czteryRundy(st, w[g & 3], g);
    }
    st.abef = _mm_add_epi32(st.abef, zapamietany.abef);
    st.cdgh = _mm_add_epi32(st.cdgh, zapamietany.cdgh);
}

}  // namespace

bool czyProcesorMaSha() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    // _mm_shuffle_epi8 and _mm_alignr_epi8 need SSSE3 and the blends need SSE4.1, both reported in
    // leaf 1 ECX; the SHA bit is in leaf 7, subleaf 0, EBX. A CPU lacking either leaf reports
    // false.
    const bool sse41 = (c & bit_SSE4_1) != 0 && (c & bit_SSSE3) != 0;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return sse41 && (b & bit_SHA) != 0;
}

KB_SHA_NI void kompresujSha256Sprzetowo(std::uint32_t stan[8], const unsigned char* bloki, std::size_t ile) {
    Stan st = wczytajStan(stan);
    for (std::size_t i = 0; i < ile; ++i) kompresujBlok(st, bloki + 64 * i);
    zapiszStan(st, stan);
}

KB_SHA_NI void kompresujSha256SprzetowoPodwojnie(std::uint32_t stanA[8], const unsigned char blokA[64],
                                                 std::uint32_t stanB[8], const unsigned char blokB[64]) {
    Stan a = wczytajStan(stanA);
    Stan b = wczytajStan(stanB);
    // Each state needs its own saved copy for the feed-forward.
    const Stan zapamietanyA = a;
    const Stan zapamietanyB = b;
    __m128i wa[4];
    __m128i wb[4];
#pragma GCC unroll 16
    for (int g = 0; g < 16; ++g) {
        if (g < 4) {
            wa[g] = slowa(blokA + 16 * g);
            wb[g] = slowa(blokB + 16 * g);
        } else {
            wa[g & 3] = nastepneSlowa(wa[g & 3], wa[(g + 1) & 3], wa[(g + 2) & 3], wa[(g + 3) & 3]);
            wb[g & 3] = nastepneSlowa(wb[g & 3], wb[(g + 1) & 3], wb[(g + 2) & 3], wb[(g + 3) & 3]);
        }
        // The two chains share no data, so alternating their rounds lets one chain's instructions
        // fill the latency of the other's.
        czteryRundy(a, wa[g & 3], g);
        czteryRundy(b, wb[g & 3], g);
    }
    a.abef = _mm_add_epi32(a.abef, zapamietanyA.abef);
    a.cdgh = _mm_add_epi32(a.cdgh, zapamietanyA.cdgh);
    b.abef = _mm_add_epi32(b.abef, zapamietanyB.abef);
    b.cdgh = _mm_add_epi32(b.cdgh, zapamietanyB.cdgh);
    zapiszStan(a, stanA);
    zapiszStan(b, stanB);
}

#else

// Without x86 there are no SHA instructions, but the hardware names still exist and compute the
// portable result, so callers and tests link on every target.
bool czyProcesorMaSha() {
    return false;
}

void kompresujSha256Sprzetowo(std::uint32_t stan[8], const unsigned char* bloki, std::size_t ile) {
    kompresujSha256Przenosnie(stan, bloki, ile);
}

void kompresujSha256SprzetowoPodwojnie(std::uint32_t stanA[8], const unsigned char blokA[64], std::uint32_t stanB[8],
                                       const unsigned char blokB[64]) {
    kompresujSha256Przenosnie(stanA, blokA, 1);
    kompresujSha256Przenosnie(stanB, blokB, 1);
}

#endif

namespace {

bool sprzetowo() {
    // The function-local static runs the CPU check once, on first use, with thread-safe
    // initialization.
    static const bool jest = czyProcesorMaSha();
    return jest;
}

}  // namespace

void kompresujSha256(std::uint32_t stan[8], const unsigned char* bloki, std::size_t ile) {
    if (sprzetowo())
        kompresujSha256Sprzetowo(stan, bloki, ile);
    else
        kompresujSha256Przenosnie(stan, bloki, ile);
}

void kompresujSha256Podwojnie(std::uint32_t stanA[8], const unsigned char blokA[64], std::uint32_t stanB[8],
                              const unsigned char blokB[64]) {
    if (sprzetowo()) {
        kompresujSha256SprzetowoPodwojnie(stanA, blokA, stanB, blokB);
    } else {
        kompresujSha256Przenosnie(stanA, blokA, 1);
        kompresujSha256Przenosnie(stanB, blokB, 1);
    }
}
