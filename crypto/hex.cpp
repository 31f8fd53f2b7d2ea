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
    std::string tekst(2 * ile, '0');
    zapiszHex(bajty, ile, tekst.data());
    return tekst;
}

void hexNaBajty(const std::string& hex, unsigned char* wyjscie, std::size_t ile) {
    for (std::size_t i = 0; i < ile; ++i) {
        // substr throws out_of_range past the end; stoi throws invalid_argument("stoi").
        const int wartosc = std::stoi(hex.substr(2 * i, 2), nullptr, 16);
        wyjscie[i] = static_cast<unsigned char>(wartosc & 0xff);
    }
}
