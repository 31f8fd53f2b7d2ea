/*
 * Checks Portfel against a fixed seed with its expected address and empty-text signature, then
 * determinism from a seed, randomness and consistency of new pairs, wiping of the secret key on
 * destruction, and the accept and reject rules of weryfikuj and czyPoprawnyKlucz. Table cases
 * print their name or input on failure.
 */
#include "wallet/wallet.h"

#include "crypto/hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <new>

namespace {

const std::string ziarnoRfc = "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60";
const std::string adresRfc = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
const std::string podpisPustegoRfc =
    "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe2465"
    "5141438e7a100b";

// Decodes 64 hex digits into the 32-byte seed; the constructor's random pair is then overwritten
// by the one rebuilt from the seed.
Portfel portfelZZiarna(const std::string& ziarnoHex) {
    unsigned char ziarno[32];
    hexNaBajty(ziarnoHex, ziarno, sizeof ziarno);
    Portfel portfel;
    portfel.odtworzZZiarna(ziarno);
    return portfel;
}

std::string naWielkie(std::string tekst) {
    std::transform(tekst.begin(), tekst.end(), tekst.begin(), [](unsigned char c) { return std::toupper(c); });
    return tekst;
}

}  // namespace

TEST(Portfel, ZnanyWektorZZiarna) {
    const Portfel portfel = portfelZZiarna(ziarnoRfc);
    EXPECT_EQ(portfel.kluczPublicznyHex(), adresRfc);
    EXPECT_EQ(portfel.podpisz(""), podpisPustegoRfc);
    EXPECT_TRUE(Portfel::weryfikuj("", podpisPustegoRfc, adresRfc));
    // libsodium layout: seed, then the public key.
    EXPECT_EQ(bajtyNaHex(portfel.kluczPrywatny.data(), 64), ziarnoRfc + adresRfc);
}

TEST(Portfel, ToSamoZiarnoToSamaParaIPodpis) {
    const std::string ziarno = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    const Portfel a = portfelZZiarna(ziarno);
    const Portfel b = portfelZZiarna(ziarno);
    EXPECT_EQ(a.kluczPubliczny, b.kluczPubliczny);
    EXPECT_EQ(a.kluczPrywatny, b.kluczPrywatny);
    const std::string podpis = a.podpisz("przelew 1");
    EXPECT_EQ(podpis.size(), 128u);
    // Ed25519 signing is deterministic, so equal keys and text give the same signature.
    EXPECT_EQ(podpis, b.podpisz("przelew 1"));
}

TEST(Portfel, NowyPortfelMaLosowaSpojnaPare) {
    const Portfel a;
    const Portfel b;
    EXPECT_NE(a.kluczPubliczny, b.kluczPubliczny);
    // The second half of the secret key equals the public key.
    EXPECT_TRUE(std::equal(a.kluczPubliczny.begin(), a.kluczPubliczny.end(), a.kluczPrywatny.begin() + 32));
    const std::string adres = a.kluczPublicznyHex();
    EXPECT_EQ(adres.size(), 64u);
    EXPECT_TRUE(std::all_of(adres.begin(), adres.end(),
                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }));
    EXPECT_TRUE(Portfel::weryfikuj("abc", a.podpisz("abc"), adres));
}

TEST(Portfel, DestruktorZerujeKluczPrywatny) {
    // Builds the object in a local buffer so its bytes stay readable after the explicit destructor
    // call; the offset locates kluczPrywatny inside the buffer.
    alignas(Portfel) unsigned char miejsce[sizeof(Portfel)];
    Portfel* portfel = new (miejsce) Portfel();
    const auto przesuniecie = reinterpret_cast<unsigned char*>(portfel->kluczPrywatny.data()) - miejsce;
    portfel->~Portfel();
    EXPECT_TRUE(
        std::all_of(miejsce + przesuniecie, miejsce + przesuniecie + 64, [](unsigned char b) { return b == 0; }));
}

TEST(Portfel, Weryfikuj) {
    const Portfel nadawca;
    const Portfel inny;
    const std::string tekst = "nadawca|odbiorca|100|opis";
    const std::string podpis = nadawca.podpisz(tekst);
    const std::string adres = nadawca.kluczPublicznyHex();
    std::string zmienionyTekst = tekst;
    // Flips the lowest bit of one byte of the text.
    zmienionyTekst[3] ^= 1;
    std::string podpisNieHex = podpis;
    podpisNieHex.replace(10, 2, "zz");
    std::string adresNieHex = adres;
    adresNieHex.replace(0, 2, "g0");

    struct Przypadek {
        const char* nazwa;
        std::string tekst, podpis, adres;
        bool oczekiwany;
    };
    // Upper-case hex decodes to the same bytes. An appended NUL lengthens the signed bytes, since
    // std::string counts it. Wrong lengths, non-hex digits and empty input must give false without
    // throwing.
    const Przypadek przypadki[] = {
        {"poprawny", tekst, podpis, adres, true},
        {"podpis wielkimi literami", tekst, naWielkie(podpis), naWielkie(adres), true},
        {"zmieniony bajt tekstu", zmienionyTekst, podpis, adres, false},
        {"tekst z dodanym bajtem", tekst + '\0', podpis, adres, false},
        {"podpis 127 znakow", tekst, podpis.substr(0, 127), adres, false},
        {"podpis 129 znakow", tekst, podpis + "0", adres, false},
        {"adres 63 znaki", tekst, podpis, adres.substr(0, 63), false},
        {"adres 65 znakow", tekst, podpis, adres + "0", false},
        {"podpis innej pary", tekst, inny.podpisz(tekst), adres, false},
        {"adres innej pary", tekst, podpis, inny.kluczPublicznyHex(), false},
        {"podpis nie hex", tekst, podpisNieHex, adres, false},
        {"adres nie hex", tekst, podpis, adresNieHex, false},
        {"puste", "", "", "", false},
    };
    for (const Przypadek& p : przypadki) {
        // Starts at the opposite of the expected value, so if the call throws, EXPECT_EQ fails
        // too.
        bool wynik = !p.oczekiwany;
        EXPECT_NO_THROW(wynik = Portfel::weryfikuj(p.tekst, p.podpis, p.adres)) << p.nazwa;
        EXPECT_EQ(wynik, p.oczekiwany) << p.nazwa;
    }
}

TEST(Portfel, CzyPoprawnyKlucz) {
    const std::string cyfry = "0123456789abcdefABCDEF0123456789abcdefABCDEF0123456789abcdef0123";
    ASSERT_EQ(cyfry.size(), 64u);
    struct Przypadek {
        std::string tekst;
        bool oczekiwany;
    };
    // Only length and digit set count: either case passes, 'g' fails, and a space, LF or NUL fails
    // even beside 63 real digits.
    const Przypadek przypadki[] = {
        {cyfry, true},
        {adresRfc, true},
        {naWielkie(adresRfc), true},
        {std::string(63, 'g') + "0", false},
        {adresRfc.substr(0, 63), false},
        {adresRfc + "a", false},
        {"", false},
        {" " + adresRfc, false},
        {" " + adresRfc.substr(1), false},
        {adresRfc.substr(1) + "\n", false},
        {adresRfc.substr(1) + '\0', false},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(czyPoprawnyKlucz(p.tekst), p.oczekiwany) << '"' << p.tekst << '"';
}
