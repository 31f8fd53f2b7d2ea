/*
 * Checks the compression kernels and both hashing front ends against each other. A hand-padded
 * digest through the portable kernel is the reference for sha256Hex and the hardware kernel, and
 * the paired kernels must equal two single compressions from arbitrary states. sha256Dwoch must
 * match sha256Hex for each of its two inputs. Inputs come from fixed-seed mt19937 generators, so
 * failures repeat, and hardware checks run only when czyProcesorMaSha() is true.
 */
#include "crypto/sha256_kernels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "crypto/hex.h"
#include "crypto/sha256.h"

namespace {

using Kernel = void (*)(std::uint32_t*, const unsigned char*, std::size_t);

// Pads the message by hand, so the kernels are checked apart from Sha256Kontekst.
std::string skrot(Kernel kernel, const std::string& tekst) {
    // Padding example: an empty text becomes 0x80, 55 zeros and 8 length bytes, one block; a
    // 56-byte text reaches 57 bytes, pads to 120 and ends at 128, two blocks.
    std::vector<unsigned char> dane(tekst.begin(), tekst.end());
    dane.push_back(0x80);
    while (dane.size() % 64 != 56) dane.push_back(0);
    const std::uint64_t bity = 8 * std::uint64_t(tekst.size());
    for (int i = 7; i >= 0; --i) dane.push_back(static_cast<unsigned char>(bity >> (8 * i)));
    // SHA-256's standard initial hash values, written out here rather than taken from the code
    // under test.
    std::uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    kernel(h, dane.data(), dane.size() / 64);
    unsigned char bajty[32];
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) bajty[4 * i + j] = static_cast<unsigned char>(h[i] >> (24 - 8 * j));
    return bajtyNaHex(bajty, 32);
}

std::string losowy(std::mt19937& los, std::size_t dlugosc) {
    std::string s(dlugosc, '\0');
    // Only the low byte of each draw is used, so every byte value can occur.
    for (auto& c : s) c = static_cast<char>(los() & 0xff);
    return s;
}

TEST(Sha256Kernele, PortableAndHardwareAgreeOnEveryLength) {
    std::mt19937 los(8);
    const bool sprzet = czyProcesorMaSha();
    // Lengths 0–300 cover up to five padded blocks and every remainder modulo 64, including 55 and
    // 56, where the padding starts to need a second tail block.
    for (std::size_t dlugosc = 0; dlugosc <= 300; ++dlugosc) {
        for (int proba = 0; proba < 3; ++proba) {
            const std::string tekst = losowy(los, dlugosc);
            const std::string wzor = skrot(kompresujSha256Przenosnie, tekst);
            // sha256Hex goes through Sha256Kontekst and the dispatching kernel, so it is checked
            // with whichever kernel this CPU selects.
            EXPECT_EQ(sha256Hex(tekst), wzor) << "length " << dlugosc;
            if (sprzet) {
                EXPECT_EQ(skrot(kompresujSha256Sprzetowo, tekst), wzor) << "length " << dlugosc;
            }
        }
    }
    // Skips only after all portable checks have run, marking the result so the missing hardware
    // check is visible.
    if (!sprzet) GTEST_SKIP() << "no SHA instructions: only the portable path was checked";
}

TEST(Sha256Kernele, PairedCompressionEqualsTwoSingleOnes) {
    std::mt19937 los(9);
    for (int proba = 0; proba < 200; ++proba) {
        std::uint32_t a[8], b[8];
        // Random states rather than the initial one test the compression function alone, apart
        // from padding.
        for (auto& w : a) w = los();
        for (auto& w : b) w = los();
        const std::string blokA = losowy(los, 64), blokB = losowy(los, 64);
        const auto* pa = reinterpret_cast<const unsigned char*>(blokA.data());
        const auto* pb = reinterpret_cast<const unsigned char*>(blokB.data());
        std::uint32_t wzorA[8], wzorB[8];
        std::memcpy(wzorA, a, sizeof a);
        std::memcpy(wzorB, b, sizeof b);
        kompresujSha256Przenosnie(wzorA, pa, 1);
        kompresujSha256Przenosnie(wzorB, pb, 1);

        std::uint32_t x[8], y[8];
        std::memcpy(x, a, sizeof a);
        std::memcpy(y, b, sizeof b);
        // Goes through the dispatcher; the direct call below checks the SHA kernel by name
        // whenever the CPU has it.
        kompresujSha256Podwojnie(x, pa, y, pb);
        EXPECT_EQ(0, std::memcmp(x, wzorA, sizeof x));
        EXPECT_EQ(0, std::memcmp(y, wzorB, sizeof y));
        if (czyProcesorMaSha()) {
            std::memcpy(x, a, sizeof a);
            std::memcpy(y, b, sizeof b);
            kompresujSha256SprzetowoPodwojnie(x, pa, y, pb);
            EXPECT_EQ(0, std::memcmp(x, wzorA, sizeof x));
            EXPECT_EQ(0, std::memcmp(y, wzorB, sizeof y));
        }
    }
}

TEST(Sha256Kernele, TwoAtOnceEqualsOneByOne) {
    std::mt19937 los(10);
    for (int proba = 0; proba < 400; ++proba) {
        // Equal lengths, lengths a block apart, and one of them empty.
        const std::size_t la = los() % 301;
        // With lb = la + 64 the second message has the same remainder and exactly one more block,
        // so one single compression follows the paired ones.
        const std::size_t lb = proba % 4 == 0 ? la : proba % 4 == 1 ? 0 : proba % 4 == 2 ? la + 64 : los() % 301;
        const std::string a = losowy(los, la), b = losowy(los, lb);
        unsigned char sa[32], sb[32];
        sha256Dwoch(a.data(), a.size(), b.data(), b.size(), sa, sb);
        EXPECT_EQ(bajtyNaHex(sa, 32), sha256Hex(a)) << la << " " << lb;
        EXPECT_EQ(bajtyNaHex(sb, 32), sha256Hex(b)) << la << " " << lb;
    }
}

}  // namespace
