/*
 * Converts between bytes and hexadecimal text. zapiszHex and bajtyNaHex emit lowercase digits
 * through a nibble lookup. hexNaBajty decodes two characters per byte through a compile-time digit
 * table, and falls back to std::stoi for any slice the table cannot read, which gives it strtol's
 * handling of white space, signs and short slices.
 */
#include "crypto/hex.h"

#include <string>

void zapiszHex(const unsigned char* bajty, std::size_t ile, char* wyjscie) {
    static const char cyfry[] = "0123456789abcdef";
    for (std::size_t i = 0; i < ile; ++i) {
        wyjscie[2 * i] = cyfry[bajty[i] >> 4];
        wyjscie[2 * i + 1] = cyfry[bajty[i] & 0x0f];
    }
}

std::string bajtyNaHex(const unsigned char* bajty, std::size_t ile) {
    // Sized to the final length first so zapiszHex can write in place through data(); zapiszHex
    // overwrites every character of the '0' fill.
    std::string tekst(2 * ile, '0');
    zapiszHex(bajty, ile, tekst.data());
    return tekst;
}

namespace {

// A table: loading a chain decodes every signature in it.
struct TablicaCyfr {
    signed char wartosc[256];
    // Evaluated at compile time: each of the 256 char values maps to its digit value 0–15, or to
    // -1 for anything else, so one lookup both validates and decodes.
    constexpr TablicaCyfr() : wartosc() {
        for (int c = 0; c < 256; ++c) {
            wartosc[c] = c >= '0' && c <= '9'   ? static_cast<signed char>(c - '0')
                         : c >= 'a' && c <= 'f' ? static_cast<signed char>(c - 'a' + 10)
                         : c >= 'A' && c <= 'F' ? static_cast<signed char>(c - 'A' + 10)
                                                : static_cast<signed char>(-1);
        }
    }
};
constexpr TablicaCyfr tablicaCyfr;

int cyfraHex(char c) {
    // Casting to unsigned char keeps negative char values in 128–255 instead of indexing before
    // the table.
    return tablicaCyfr.wartosc[static_cast<unsigned char>(c)];
}

}  // namespace

void hexNaBajty(const std::string& hex, unsigned char* wyjscie, std::size_t ile) {
    for (std::size_t i = 0; i < ile; ++i) {
        // Two digits, the usual case, read directly: validation decodes every
        // signature of a chain.
        if (2 * i + 1 < hex.size()) {
            const int g = cyfraHex(hex[2 * i]);
            const int d = cyfraHex(hex[2 * i + 1]);
            // -1 is the only failure value and has the sign bit set, so the OR is negative exactly
            // when either digit failed; e.g. 'a','g' gives 10 | -1 = -1 and takes the slow path.
            if ((g | d) >= 0) {
                wyjscie[i] = static_cast<unsigned char>(g << 4 | d);
                continue;
            }
        }
        // substr throws out_of_range past the end; stoi throws invalid_argument("stoi").
        const int wartosc = std::stoi(hex.substr(2 * i, 2), nullptr, 16);
        // A signed slice such as "-1" yields -1, whose low 8 bits give 0xFF.
        wyjscie[i] = static_cast<unsigned char>(wartosc & 0xff);
    }
}
