/*
 * Tests the hex helpers: lowercase encoding, the strtol-like decoding of each two-character slice,
 * which exception hexNaBajty throws and which bytes it has written by then, and a round trip over
 * all 256 byte values.
 */
#include "crypto/hex.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(BajtyNaHex, LowercaseTwoDigitsPerByte) {
    const unsigned char bajty[] = {0x00, 0xAB, 0x0A, 0xFF};
    EXPECT_EQ(bajtyNaHex(bajty, 2), "00ab");
    EXPECT_EQ(bajtyNaHex(bajty, 4), "00ab0aff");
    EXPECT_EQ(bajtyNaHex(bajty, 0), "");
}

TEST(HexNaBajty, StrtolLikeSlices) {
    struct Przypadek {
        std::string hex;
        std::size_t ile;
        std::vector<unsigned char> oczekiwane;
    };
    // With "abc" and 2 bytes the second slice is only "c", so the fast path is skipped and stoi
    // reads 0x0C; "1g" fails the table and stoi stops at 'g', giving 1.
    const Przypadek przypadki[] = {
        {"0A", 1, {0x0A}},        {"00abFF", 3, {0x00, 0xAB, 0xFF}},
        {"abc", 2, {0xAB, 0x0C}},                         // one-character last slice
        {"1g", 1, {0x01}},                                // stops at the first non-digit
        {" f", 1, {0x0F}},                                // leading white space skipped
        {"-1", 1, {0xFF}},                                // sign allowed, low 8 bits kept
        {"+a", 1, {0x0A}},        {"abcdef", 1, {0xAB}},  // beyond 2*count ignored
    };
    for (const auto& p : przypadki) {
        // Prefilled with 0x55 so any byte left unwritten shows up as a mismatch.
        std::vector<unsigned char> wynik(p.ile, 0x55);
        hexNaBajty(p.hex, wynik.data(), p.ile);
        EXPECT_EQ(wynik, p.oczekiwane) << p.hex;
    }
}

TEST(HexNaBajty, CountZeroNeverFails) {
    unsigned char b = 0x55;
    // With a count of zero no slice is read, so even empty or invalid text is accepted and b keeps
    // its value.
    EXPECT_NO_THROW(hexNaBajty("", &b, 0));
    EXPECT_NO_THROW(hexNaBajty("zz", &b, 0));
    EXPECT_EQ(b, 0x55);
}

TEST(HexNaBajty, InvalidSliceThrowsStoiAndKeepsEarlierBytes) {
    unsigned char b[3] = {0x55, 0x55, 0x55};
    try {
        hexNaBajty("abcd", b, 3);  // third slice starts exactly at the end: empty
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "stoi");
    }
    // Both full slices were written before the throw; b[2] keeps its fill.
    EXPECT_EQ(b[0], 0xAB);
    EXPECT_EQ(b[1], 0xCD);
    EXPECT_EQ(b[2], 0x55);

    // None of these has a hex digit where stoi needs one: no digit at all, a sign followed by
    // nothing, or a space after the sign.
    for (const std::string zly : {"zz", "g0", " -", "- "}) {
        unsigned char x;
        EXPECT_THROW(hexNaBajty(zly, &x, 1), std::invalid_argument) << zly;
    }
}

TEST(HexNaBajty, SliceStartingPastTheEndIsOutOfRange) {
    unsigned char b[3];
    // "abc" holds three characters, so slice 2 starts at offset 4, past the end, and substr throws
    // out_of_range; slice 1 is the lone "c".
    EXPECT_THROW(hexNaBajty("abc", b, 3), std::out_of_range);
    EXPECT_EQ(b[0], 0xAB);
    EXPECT_EQ(b[1], 0x0C);
}

TEST(Hex, RoundTripAllByteValues) {
    std::vector<unsigned char> wszystkie(256);
    for (int i = 0; i < 256; ++i) wszystkie[i] = static_cast<unsigned char>(i);
    const std::string tekst = bajtyNaHex(wszystkie.data(), wszystkie.size());
    std::vector<unsigned char> z(256);
    hexNaBajty(tekst, z.data(), z.size());
    EXPECT_EQ(z, wszystkie);
}

}  // namespace
