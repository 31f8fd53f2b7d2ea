/*
 * Tests the phrase helpers: the embedded 2048-word list against a fixed SHA-256 digest, random
 * 12-word phrases, joining and splitting on white space, exact word lookup, validation of typed
 * text with its error order, and seed derivation. Table cases print their input in quotes on
 * failure so stray white space shows.
 */
#include "wallet/phrase.h"

#include "crypto/hex.h"
#include "crypto/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <unordered_map>

namespace {

// Derives the 32-byte seed into a stack buffer and returns it as 64 hex digits, so seeds compare
// against fixed strings.
std::string ziarnoHex(const std::vector<std::string>& fraza) {
    unsigned char ziarno[32];
    ziarnoZFrazy(fraza, ziarno);
    return bajtyNaHex(ziarno, sizeof ziarno);
}

}  // namespace

TEST(ListaSlow, ToOpublikowanaListaWKolejnosci) {
    EXPECT_STREQ(listaSlowBip39[0], "abandon");
    EXPECT_STREQ(listaSlowBip39[2047], "zoo");
    std::string plik;
    std::set<std::string> rozne;
    for (const char* slowo : listaSlowBip39) {
        const std::size_t dlugosc = std::strlen(slowo);
        EXPECT_TRUE(dlugosc >= 3 && dlugosc <= 8) << slowo;
        EXPECT_TRUE(std::all_of(slowo, slowo + dlugosc, [](char c) { return c >= 'a' && c <= 'z'; })) << slowo;
        rozne.insert(slowo);
        // Every word, the last included, ends with LF, and the digest below is taken over exactly
        // these bytes.
        plik += slowo;
        plik += '\n';
    }
    EXPECT_EQ(rozne.size(), 2048u);
    // Digest of the published list file.
    EXPECT_EQ(sha256Hex(plik), "2f5eed53a4727b4bf8880d8f3f199efc90e58503646d9ff8eff3a2ed3b24dbda");
}

TEST(Fraza, GenerujDajeDwanascieSlowZCalejListy) {
    std::unordered_map<std::string, int> indeksy;
    // Maps each word to its index, so every drawn word can be marked seen and a word off the list
    // fails the find.
    for (int i = 0; i < 2048; ++i) indeksy[listaSlowBip39[i]] = i;

    // 5120 phrases are 61440 draws: the chance that some index never occurs is below 1e-9.
    std::vector<bool> wystapil(2048, false);
    int frazZPowtorzeniem = 0;
    for (int n = 0; n < 5120; ++n) {
        const std::vector<std::string> fraza = generujFraze();
        ASSERT_EQ(fraza.size(), 12u);
        for (const std::string& slowo : fraza) {
            const auto it = indeksy.find(slowo);
            ASSERT_NE(it, indeksy.end()) << slowo;
            wystapil[it->second] = true;
        }
        // A set smaller than 12 means some word occurs twice. Twelve independent draws from 2048
        // words repeat with chance about 66/2048, roughly 3%, so about 165 of 5120 phrases should,
        // and the check below expects at least one.
        if (std::set<std::string>(fraza.begin(), fraza.end()).size() < 12) ++frazZPowtorzeniem;
    }
    EXPECT_EQ(std::count(wystapil.begin(), wystapil.end(), false), 0);
    EXPECT_GT(frazZPowtorzeniem, 0);
}

TEST(Fraza, PolaczSlowa) {
    EXPECT_EQ(polaczSlowa({}), "");
    EXPECT_EQ(polaczSlowa({"zoo"}), "zoo");
    const std::string tekst = polaczSlowa(std::vector<std::string>(12, "abandon"));
    // Twelve words joined by single spaces give exactly 11 spaces, and neither end may carry one.
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), ' '), 11);
    EXPECT_NE(tekst.front(), ' ');
    EXPECT_NE(tekst.back(), ' ');
}

TEST(Fraza, PodzielNaSlowa) {
    using Slowa = std::vector<std::string>;
    const Slowa trzy = {"zoo", "abandon", "zoo"};
    // The six ASCII white-space characters separate words and empty runs vanish; punctuation stays
    // in its word, and empty or all-white-space text gives no words.
    const struct {
        std::string tekst;
        Slowa slowa;
    } przypadki[] = {
        {"zoo abandon zoo", trzy},
        {"  zoo   abandon zoo  ", trzy},
        {"\tzoo\nabandon\r\nzoo\v\f", trzy},
        {"", {}},
        {" \t\r\n\v\f ", {}},
        {"zoo, abandon.", {"zoo,", "abandon."}},
        // Bytes outside ASCII are part of a word.
        {"\xc5\xbc\xc3\xb3\xc5\x82w \xc2\xa0x", {"\xc5\xbc\xc3\xb3\xc5\x82w", "\xc2\xa0x"}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(podzielNaSlowa(p.tekst), p.slowa) << '"' << p.tekst << '"';
}

TEST(Fraza, CzySlowoBip39) {
    const struct {
        std::string slowo;
        bool oczekiwany;
    } przypadki[] = {
        {"abandon", true},  {"zoo", true},     {"legal", true},
        {"Abandon", false}, {"abando", false}, {"abandons", false},
        {"", false},        {"zoo ", false},   {std::string("zoo\0", 4), false},
    };
    for (const auto& p : przypadki) EXPECT_EQ(czySlowoBip39(p.slowo), p.oczekiwany) << '"' << p.slowo << '"';
}

TEST(Fraza, SprawdzWpisanaFraze) {
    using Blad = SprawdzenieFrazy::Blad;
    std::string dwanascie;
    // Takes the words at indices 0, 100, ..., 1100, each followed by a space, so the text ends in
    // a space.
    for (int i = 0; i < 12; ++i) dwanascie += std::string(listaSlowBip39[i * 100]) + " ";
    // The argument is the word count as text for ZlaLiczbaSlow and the first off-list word for
    // SlowoSpozaListy. The 11-word text is cut where rfind, searching from size-2, skips the
    // trailing space and finds the one before the last word.
    const struct {
        std::string tekst;
        Blad blad;
        std::string argument;
    } przypadki[] = {
        {"", Blad::ZlaLiczbaSlow, "0"},
        {"   \n ", Blad::ZlaLiczbaSlow, "0"},
        {dwanascie.substr(0, dwanascie.rfind(' ', dwanascie.size() - 2)), Blad::ZlaLiczbaSlow, "11"},
        {dwanascie + "zoo", Blad::ZlaLiczbaSlow, "13"},
        // The count comes first, even when the words are not on the list.
        {"xx yy", Blad::ZlaLiczbaSlow, "2"},
        {"zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo,", Blad::SlowoSpozaListy, "zoo,"},
        {"zoo zoo. zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo", Blad::SlowoSpozaListy, "zoo."},
        {"zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo abc xyz", Blad::SlowoSpozaListy, "abc"},
        {"  zoo zoo zoo zoo zoo zoo\tzoo zoo zoo zoo zoo zoo\n", Blad::Brak, ""},
    };
    for (const auto& p : przypadki) {
        const SprawdzenieFrazy wynik = sprawdzWpisanaFraze(p.tekst);
        EXPECT_EQ(wynik.blad, p.blad) << '"' << p.tekst << '"';
        EXPECT_EQ(wynik.argument, p.argument) << '"' << p.tekst << '"';
        // slowa is filled only on success: 12 words for Brak, none for either error.
        EXPECT_EQ(wynik.slowa.size(), p.blad == Blad::Brak ? 12u : 0u) << '"' << p.tekst << '"';
    }

    const SprawdzenieFrazy poprawna = sprawdzWpisanaFraze(dwanascie);
    ASSERT_EQ(poprawna.blad, Blad::Brak);
    EXPECT_EQ(poprawna.slowa, podzielNaSlowa(dwanascie));
}

TEST(Fraza, ZiarnoToSkrotTekstuKanonicznego) {
    EXPECT_EQ(ziarnoHex({"zoo", "abandon", "zoo"}), "54963683b96cceb12a9cb5fc9bd03927f34de154c582816a4d3dc74c71b8aeae");

    const std::string wpisana = "legal winner thank year wave sausage worth useful legal winner thank yellow";
    const std::string ziarno = ziarnoHex(podzielNaSlowa(wpisana));
    EXPECT_EQ(ziarno, "ecb0e7ba498c5920991f0b3483e91f7abafa9ecc6bd82a9a51494589592b1a8f");
    EXPECT_EQ(
        ziarnoHex(podzielNaSlowa("  legal  winner\tthank year wave sausage worth useful legal winner thank\nyellow ")),
        ziarno);

    std::vector<std::string> zamienione = podzielNaSlowa(wpisana);
    std::swap(zamienione[0], zamienione[1]);
    // Swapping the first two words changes the seed, so word order matters.
    EXPECT_NE(ziarnoHex(zamienione), ziarno);
}
