#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// SHA-256 digest of the bytes of `tekst`, as 64 lowercase hexadecimal digits.
std::string sha256Hex(const std::string& tekst);

// The digests of two texts at once: on the CPU's SHA instructions the two
// run interleaved, nearly twice the throughput of two separate calls.
void sha256Dwoch(const void* a, std::size_t dlugoscA, const void* b, std::size_t dlugoscB, unsigned char skrotA[32],
                 unsigned char skrotB[32]);

// Incremental SHA-256. wynik()/wynikHex() leave the context as it is, so a
// context that has taken a fixed prefix can be copied and reused per tail.
class Sha256Kontekst {
public:
    Sha256Kontekst();

    void dopisz(const void* dane, std::size_t ile);
    void dopisz(const std::string& tekst) { dopisz(tekst.data(), tekst.size()); }

    std::array<unsigned char, 32> wynik() const;
    std::string wynikHex() const;

private:
    std::uint32_t stan[8];
    unsigned char bufor[64];
    std::size_t wBuforze = 0;
    std::uint64_t liczbaBitow = 0;
};
