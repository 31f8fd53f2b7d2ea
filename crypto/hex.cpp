#include "crypto/hex.h"

#include <string>

std::string bajtyNaHex(const unsigned char* bajty, std::size_t ile) {
    static const char cyfry[] = "0123456789abcdef";
    std::string tekst(2 * ile, '0');
    for (std::size_t i = 0; i < ile; ++i) {
        tekst[2 * i] = cyfry[bajty[i] >> 4];
        tekst[2 * i + 1] = cyfry[bajty[i] & 0x0f];
    }
    return tekst;
}

void hexNaBajty(const std::string& hex, unsigned char* wyjscie, std::size_t ile) {
    for (std::size_t i = 0; i < ile; ++i) {
        // substr throws out_of_range past the end; stoi throws invalid_argument("stoi").
        const int wartosc = std::stoi(hex.substr(2 * i, 2), nullptr, 16);
        wyjscie[i] = static_cast<unsigned char>(wartosc & 0xff);
    }
}
