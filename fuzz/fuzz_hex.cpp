// Hexadecimal text to bytes (keys and signatures from files and peers),
// checked slice by slice against strtol, which the decoder is defined by.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "crypto/hex.h"

namespace {

enum class Wynik { Sukces, ZlyArgument, PozaZakresem };

Wynik dekodujWzorcowo(const std::string& hex, std::size_t ile, std::vector<unsigned char>& bajty) {
    for (std::size_t i = 0; i < ile; ++i) {
        if (2 * i > hex.size()) return Wynik::PozaZakresem;
        const std::string kawalek = hex.substr(2 * i, 2);
        char* koniec = nullptr;
        errno = 0;
        const long wartosc = std::strtol(kawalek.c_str(), &koniec, 16);
        if (koniec == kawalek.c_str()) return Wynik::ZlyArgument;
        bajty.push_back(static_cast<unsigned char>(wartosc & 0xff));
    }
    return Wynik::Sukces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile) {
    if (ile == 0) return 0;
    const std::size_t liczbaBajtow = dane[0] % 72;
    const std::string hex(reinterpret_cast<const char*>(dane) + 1, ile - 1);

    // Exactly the asked size, so a write past it is caught.
    std::unique_ptr<unsigned char[]> bufor(new unsigned char[liczbaBajtow]());
    Wynik wynik = Wynik::Sukces;
    try {
        hexNaBajty(hex, bufor.get(), liczbaBajtow);
    } catch (const std::invalid_argument&) {
        wynik = Wynik::ZlyArgument;
    } catch (const std::out_of_range&) {
        wynik = Wynik::PozaZakresem;
    }

    std::vector<unsigned char> wzorzec;
    KB_SPRAWDZ(dekodujWzorcowo(hex, liczbaBajtow, wzorzec) == wynik);
    for (std::size_t i = 0; i < wzorzec.size(); ++i) KB_SPRAWDZ(bufor[i] == wzorzec[i]);

    // Bytes written as hex come back unchanged.
    const std::string zapis = bajtyNaHex(dane, ile);
    KB_SPRAWDZ(zapis.size() == 2 * ile);
    std::unique_ptr<unsigned char[]> odczyt(new unsigned char[ile]);
    hexNaBajty(zapis, odczyt.get(), ile);
    for (std::size_t i = 0; i < ile; ++i) KB_SPRAWDZ(odczyt[i] == dane[i]);
    return 0;
}
