/*
 * Lower-cases UTF-8 text one character at a time. nastepnyZnak decodes one code point, turning
 * each malformed lead byte into U+FFFD. malaLitera maps it through a table of ranges sorted by
 * start, found by binary search. dopiszUtf8 writes the result back. U+0130 is handled before the
 * table, since its lower case is two characters.
 */
#include "node/lower_case.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// One run of capitals sharing an offset: od and doZnaku are inclusive bounds, przesuniecie is
// added to reach the small letter, and krok picks every character or every other one from od.
struct Zakres {
    std::uint32_t od;
    std::uint32_t doZnaku;
    std::int32_t przesuniecie;
    std::uint32_t krok;  // 2 where capitals and small letters alternate
};

// Unicode 13 lower-case mappings of single characters, as the dialog's Qt 5.15
// has them; U+0130 alone maps to two characters and is handled apart.
constexpr Zakres zakresy[] = {
    {0x41, 0x5A, 32, 1}, {0xC0, 0xD6, 32, 1}, {0xD8, 0xDE, 32, 1}, {0x100, 0x12E, 1, 2}, {0x132, 0x136, 1, 2},
    {0x139, 0x147, 1, 2}, {0x14A, 0x176, 1, 2}, {0x178, 0x178, -121, 1}, {0x179, 0x17D, 1, 2},
    {0x181, 0x181, 210, 1}, {0x182, 0x184, 1, 2}, {0x186, 0x186, 206, 1}, {0x187, 0x187, 1, 1},
    {0x189, 0x18A, 205, 1}, {0x18B, 0x18B, 1, 1}, {0x18E, 0x18E, 79, 1}, {0x18F, 0x18F, 202, 1},
    {0x190, 0x190, 203, 1}, {0x191, 0x191, 1, 1}, {0x193, 0x193, 205, 1}, {0x194, 0x194, 207, 1},
    {0x196, 0x196, 211, 1}, {0x197, 0x197, 209, 1}, {0x198, 0x198, 1, 1}, {0x19C, 0x19C, 211, 1},
    {0x19D, 0x19D, 213, 1}, {0x19F, 0x19F, 214, 1}, {0x1A0, 0x1A4, 1, 2}, {0x1A6, 0x1A6, 218, 1},
    {0x1A7, 0x1A7, 1, 1}, {0x1A9, 0x1A9, 218, 1}, {0x1AC, 0x1AC, 1, 1}, {0x1AE, 0x1AE, 218, 1},
    {0x1AF, 0x1AF, 1, 1}, {0x1B1, 0x1B2, 217, 1}, {0x1B3, 0x1B5, 1, 2}, {0x1B7, 0x1B7, 219, 1},
    {0x1B8, 0x1B8, 1, 1}, {0x1BC, 0x1BC, 1, 1}, {0x1C4, 0x1C4, 2, 1}, {0x1C5, 0x1C5, 1, 1},
    {0x1C7, 0x1C7, 2, 1}, {0x1C8, 0x1C8, 1, 1}, {0x1CA, 0x1CA, 2, 1}, {0x1CB, 0x1DB, 1, 2},
    {0x1DE, 0x1EE, 1, 2}, {0x1F1, 0x1F1, 2, 1}, {0x1F2, 0x1F4, 1, 2}, {0x1F6, 0x1F6, -97, 1},
    {0x1F7, 0x1F7, -56, 1}, {0x1F8, 0x21E, 1, 2}, {0x220, 0x220, -130, 1}, {0x222, 0x232, 1, 2},
    {0x23A, 0x23A, 10795, 1}, {0x23B, 0x23B, 1, 1}, {0x23D, 0x23D, -163, 1}, {0x23E, 0x23E, 10792, 1},
    {0x241, 0x241, 1, 1}, {0x243, 0x243, -195, 1}, {0x244, 0x244, 69, 1}, {0x245, 0x245, 71, 1},
    {0x246, 0x24E, 1, 2}, {0x370, 0x372, 1, 2}, {0x376, 0x376, 1, 1}, {0x37F, 0x37F, 116, 1},
    {0x386, 0x386, 38, 1}, {0x388, 0x38A, 37, 1}, {0x38C, 0x38C, 64, 1}, {0x38E, 0x38F, 63, 1},
    {0x391, 0x3A1, 32, 1}, {0x3A3, 0x3AB, 32, 1}, {0x3CF, 0x3CF, 8, 1}, {0x3D8, 0x3EE, 1, 2},
    {0x3F4, 0x3F4, -60, 1}, {0x3F7, 0x3F7, 1, 1}, {0x3F9, 0x3F9, -7, 1}, {0x3FA, 0x3FA, 1, 1},
    {0x3FD, 0x3FF, -130, 1}, {0x400, 0x40F, 80, 1}, {0x410, 0x42F, 32, 1}, {0x460, 0x480, 1, 2},
    {0x48A, 0x4BE, 1, 2}, {0x4C0, 0x4C0, 15, 1}, {0x4C1, 0x4CD, 1, 2}, {0x4D0, 0x52E, 1, 2},
    {0x531, 0x556, 48, 1}, {0x10A0, 0x10C5, 7264, 1}, {0x10C7, 0x10C7, 7264, 1}, {0x10CD, 0x10CD, 7264, 1},
    {0x13A0, 0x13EF, 38864, 1}, {0x13F0, 0x13F5, 8, 1}, {0x1C90, 0x1CBA, -3008, 1}, {0x1CBD, 0x1CBF, -3008, 1},
    {0x1E00, 0x1E94, 1, 2}, {0x1E9E, 0x1E9E, -7615, 1}, {0x1EA0, 0x1EFE, 1, 2}, {0x1F08, 0x1F0F, -8, 1},
    {0x1F18, 0x1F1D, -8, 1}, {0x1F28, 0x1F2F, -8, 1}, {0x1F38, 0x1F3F, -8, 1}, {0x1F48, 0x1F4D, -8, 1},
    {0x1F59, 0x1F5F, -8, 2}, {0x1F68, 0x1F6F, -8, 1}, {0x1F88, 0x1F8F, -8, 1}, {0x1F98, 0x1F9F, -8, 1},
    {0x1FA8, 0x1FAF, -8, 1}, {0x1FB8, 0x1FB9, -8, 1}, {0x1FBA, 0x1FBB, -74, 1}, {0x1FBC, 0x1FBC, -9, 1},
    {0x1FC8, 0x1FCB, -86, 1}, {0x1FCC, 0x1FCC, -9, 1}, {0x1FD8, 0x1FD9, -8, 1}, {0x1FDA, 0x1FDB, -100, 1},
    {0x1FE8, 0x1FE9, -8, 1}, {0x1FEA, 0x1FEB, -112, 1}, {0x1FEC, 0x1FEC, -7, 1}, {0x1FF8, 0x1FF9, -128, 1},
    {0x1FFA, 0x1FFB, -126, 1}, {0x1FFC, 0x1FFC, -9, 1}, {0x2126, 0x2126, -7517, 1}, {0x212A, 0x212A, -8383, 1},
    {0x212B, 0x212B, -8262, 1}, {0x2132, 0x2132, 28, 1}, {0x2160, 0x216F, 16, 1}, {0x2183, 0x2183, 1, 1},
    {0x24B6, 0x24CF, 26, 1}, {0x2C00, 0x2C2E, 48, 1}, {0x2C60, 0x2C60, 1, 1}, {0x2C62, 0x2C62, -10743, 1},
    {0x2C63, 0x2C63, -3814, 1}, {0x2C64, 0x2C64, -10727, 1}, {0x2C67, 0x2C6B, 1, 2},
    {0x2C6D, 0x2C6D, -10780, 1}, {0x2C6E, 0x2C6E, -10749, 1}, {0x2C6F, 0x2C6F, -10783, 1},
    {0x2C70, 0x2C70, -10782, 1}, {0x2C72, 0x2C72, 1, 1}, {0x2C75, 0x2C75, 1, 1}, {0x2C7E, 0x2C7F, -10815, 1},
    {0x2C80, 0x2CE2, 1, 2}, {0x2CEB, 0x2CED, 1, 2}, {0x2CF2, 0x2CF2, 1, 1}, {0xA640, 0xA66C, 1, 2},
    {0xA680, 0xA69A, 1, 2}, {0xA722, 0xA72E, 1, 2}, {0xA732, 0xA76E, 1, 2}, {0xA779, 0xA77B, 1, 2},
    {0xA77D, 0xA77D, -35332, 1}, {0xA77E, 0xA786, 1, 2}, {0xA78B, 0xA78B, 1, 1}, {0xA78D, 0xA78D, -42280, 1},
    {0xA790, 0xA792, 1, 2}, {0xA796, 0xA7A8, 1, 2}, {0xA7AA, 0xA7AA, -42308, 1}, {0xA7AB, 0xA7AB, -42319, 1},
    {0xA7AC, 0xA7AC, -42315, 1}, {0xA7AD, 0xA7AD, -42305, 1}, {0xA7AE, 0xA7AE, -42308, 1},
    {0xA7B0, 0xA7B0, -42258, 1}, {0xA7B1, 0xA7B1, -42282, 1}, {0xA7B2, 0xA7B2, -42261, 1},
    {0xA7B3, 0xA7B3, 928, 1}, {0xA7B4, 0xA7BE, 1, 2}, {0xA7C2, 0xA7C2, 1, 1}, {0xA7C4, 0xA7C4, -48, 1},
    {0xA7C5, 0xA7C5, -42307, 1}, {0xA7C6, 0xA7C6, -35384, 1}, {0xA7C7, 0xA7C9, 1, 2}, {0xA7F5, 0xA7F5, 1, 1},
    {0xFF21, 0xFF3A, 32, 1}, {0x10400, 0x10427, 40, 1}, {0x104B0, 0x104D3, 40, 1}, {0x10C80, 0x10CB2, 64, 1},
    {0x118A0, 0x118BF, 32, 1}, {0x16E40, 0x16E5F, 32, 1}, {0x1E900, 0x1E921, 34, 1}
};

// Written for every input byte that starts no valid sequence.
constexpr char32_t zamiennik = 0xFFFD;

// Continuation bytes have the form 10xxxxxx.
bool czyKontynuacja(unsigned char b) { return (b & 0xC0) == 0x80; }

// The character at `i`, moving `i` past it; a lead byte whose sequence is
// broken, too short, overlong or a surrogate gives U+FFFD and is passed alone.
char32_t nastepnyZnak(const std::string& tekst, std::size_t& i) {
    // The lead byte is always consumed, even when the sequence turns out broken.
    const unsigned char b = static_cast<unsigned char>(tekst[i++]);
    if (b < 0x80) return b;
    std::size_t dalszych;
    char32_t znak;
    char32_t najmniejszy;
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms; 0xF5 to
    // 0xFF and stray continuation bytes go to the else branch.
    if (b >= 0xC2 && b <= 0xDF) {
        dalszych = 1, znak = b & 0x1F, najmniejszy = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        dalszych = 2, znak = b & 0x0F, najmniejszy = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        dalszych = 3, znak = b & 0x07, najmniejszy = 0x10000;
    } else {
        return zamiennik;
    }
    // Too few bytes left for the sequence the lead byte announces.
    if (tekst.size() - i < dalszych) return zamiennik;
    for (std::size_t k = 0; k < dalszych; ++k) {
        const unsigned char c = static_cast<unsigned char>(tekst[i + k]);
        // On failure `i` has moved past the lead byte only, so the following bytes are decoded
        // again on the next call: C3 followed by an opening parenthesis gives U+FFFD and then the
        // parenthesis.
        if (!czyKontynuacja(c)) return zamiennik;
        znak = (znak << 6) | (c & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, so it is overlong; ED A0 80 gives 0xD800, a surrogate;
    // F4 90 80 80 gives 0x110000, past the last code point.
    if (znak < najmniejszy || (znak >= 0xD800 && znak <= 0xDFFF) || znak > 0x10FFFF) return zamiennik;
    // Continuation bytes are consumed only once the whole sequence is accepted.
    i += dalszych;
    return znak;
}

void dopiszUtf8(std::string& tekst, char32_t znak) {
    // The encoded length follows the code point: one byte below 0x80, two below 0x800, three below
    // 0x10000, four otherwise.
    if (znak < 0x80) {
        tekst += static_cast<char>(znak);
    } else if (znak < 0x800) {
        tekst += static_cast<char>(0xC0 | (znak >> 6));
        tekst += static_cast<char>(0x80 | (znak & 0x3F));
    } else if (znak < 0x10000) {
        tekst += static_cast<char>(0xE0 | (znak >> 12));
        tekst += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        tekst += static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        tekst += static_cast<char>(0xF0 | (znak >> 18));
        tekst += static_cast<char>(0x80 | ((znak >> 12) & 0x3F));
        tekst += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        tekst += static_cast<char>(0x80 | (znak & 0x3F));
    }
}

char32_t malaLitera(char32_t znak) {
    // The last range that begins at or before the character.
    const Zakres* z = std::upper_bound(std::begin(zakresy), std::end(zakresy), znak,
                                       [](char32_t c, const Zakres& r) { return c < r.od; });
    // A character below 0x41, where the first range starts, has no range and stays as it is.
    if (z == std::begin(zakresy)) return znak;
    --z;
    // Past the range's end, or on the skipped side of an alternating range, it stays: in the range
    // 0x100 to 0x12E with step 2, 0x102 becomes 0x103 while 0x103 stays.
    if (znak > z->doZnaku || (znak - z->od) % z->krok != 0) return znak;
    // Widened to a signed 64-bit value so negative offsets subtract: 0x178 with -121 gives 0xFF.
    return static_cast<char32_t>(static_cast<std::int64_t>(znak) + z->przesuniecie);
}

}  // namespace

std::string malymiLiterami(const std::string& tekst) {
    std::string wynik;
    // Only a starting estimate: one bad byte becomes three bytes of U+FFFD, and U+0130 grows from
    // two bytes to three.
    wynik.reserve(tekst.size());
    // A byte order mark at the very start is dropped, as Qt's decoding does.
    const std::size_t poczatek = tekst.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (std::size_t i = poczatek; i < tekst.size();) {
        const char32_t znak = nastepnyZnak(tekst, i);
        // U+0130 lies just past the range 0x100 to 0x12E, so the table alone would leave it
        // unchanged.
        if (znak == 0x130) {
            // Capital I with dot above: small i and the combining dot.
            dopiszUtf8(wynik, 0x69);
            dopiszUtf8(wynik, 0x307);
        } else {
            dopiszUtf8(wynik, malaLitera(znak));
        }
    }
    return wynik;
}
