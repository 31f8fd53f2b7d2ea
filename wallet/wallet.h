#pragma once
#include <array>
#include <string>

// The user's Ed25519 key pair. kluczPrywatny is libsodium's layout: the
// 32-byte seed followed by the public key.
struct Portfel {
    std::array<unsigned char, 32> kluczPubliczny{};
    std::array<unsigned char, 64> kluczPrywatny{};

    // A fresh random pair; sodium_init must have run.
    Portfel();
    Portfel(const Portfel&) = default;
    Portfel& operator=(const Portfel&) = default;
    ~Portfel();

    void odtworzZZiarna(const unsigned char ziarno[32]);

    // The address: 64 lowercase hexadecimal digits.
    std::string kluczPublicznyHex() const;

    // Detached signature of the bytes of `tekst`, 128 lowercase hex digits.
    std::string podpisz(const std::string& tekst) const;

    static bool weryfikuj(const std::string& tekst, const std::string& podpis, const std::string& adres);

    // "moj_portfel.dat" format: address line, secret key line. Written
    // atomically with mode 0600; false when the write failed.
    bool zapisz(const std::string& sciezka) const;

    // Replaces the pair only when both lines were read and decoded.
    bool wczytaj(const std::string& sciezka);
};

// Exactly 64 hexadecimal digits of either case.
bool czyPoprawnyKlucz(const std::string& tekst);

// The address form of a typed key: letters in lower case. Addresses are
// compared as exact text, so a key kept in capitals would reach nobody.
std::string normalizujKlucz(const std::string& tekst);
