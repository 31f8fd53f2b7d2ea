#include "ledger/block.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>

#include "chain_fixtures.h"
#include "crypto/sha256.h"

namespace {

// A fixed block with a reward and one transfer; nonce and time stamp are set so its hash is
// reproducible.
Blok przykladowy() {
    Transakcja przelew{std::string(64, 'a'), std::string(64, 'b'), 250, "opis", std::string(128, 'c')};
    Blok b(12, {utworzNagrode(std::string(64, 'a'), nagrodaZaBlok), przelew}, "00ff");
    b.nonce = 77;
    b.znacznikCzasu = 1700000000;
    b.hash = b.obliczHash();
    return b;
}

TEST(Blok, ConstructionSetsFieldsAndHash) {
    const auto przed =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const Blok b(3, {utworzNagrode("r", 1)}, "prev");
    EXPECT_EQ(b.indeks, 3);
    EXPECT_EQ(b.poprzedniHash, "prev");
    EXPECT_EQ(b.nonce, 0);
    EXPECT_GE(b.znacznikCzasu, przed);
    EXPECT_LE(b.znacznikCzasu, przed + 5);
    EXPECT_EQ(b.hash, b.obliczHash());
}

TEST(Blok, HashInputIsTheConcatenationWithoutSeparators) {
    const Blok b = przykladowy();
    // The reward contributes "|A|5000000000|Nagroda za kopanie bloku|" with an empty sender and
    // signature. Each transaction's five fields are joined by '|', and transactions, nonce and
    // time stamp follow one another with nothing between them.
    EXPECT_EQ(b.obliczHash(),
              sha256Hex("12"
                        "00ff"
                        "|" +
                        std::string(64, 'a') + "|5000000000|Nagroda za kopanie bloku|" + std::string(64, 'a') + "|" +
                        std::string(64, 'b') + "|250|opis|" + std::string(128, 'c') +
                        "77"
                        "1700000000"));

    // Index 1 + "2..." and index 12 + "..." render the same input.
    Blok x(1, {}, "2ab");
    Blok y(12, {}, "ab");
    // Construction stamps the current time, so both blocks are pinned to the same value to make
    // their inputs identical.
    x.znacznikCzasu = y.znacznikCzasu = -5;
    EXPECT_EQ(x.obliczHash(), y.obliczHash());
}

TEST(Blok, ChangingAnyFieldChangesTheHash) {
    const Blok wzor = przykladowy();
    // Each lambda alters one field; the swap shows that transaction order is part of the hash.
    const std::pair<const char*, std::function<void(Blok&)>> zmiany[] = {
        {"indeks", [](Blok& b) { b.indeks = 13; }},
        {"poprzedniHash", [](Blok& b) { b.poprzedniHash = "00fe"; }},
        {"nonce", [](Blok& b) { b.nonce = 78; }},
        {"znacznikCzasu", [](Blok& b) { b.znacznikCzasu = 1700000001; }},
        {"nadawca", [](Blok& b) { b.transakcje[1].nadawca[5] = 'd'; }},
        {"odbiorca", [](Blok& b) { b.transakcje[1].odbiorca[5] = 'd'; }},
        {"kwota", [](Blok& b) { b.transakcje[0].kwota += 1; }},
        {"opis", [](Blok& b) { b.transakcje[1].opis = ""; }},
        {"podpis", [](Blok& b) { b.transakcje[1].podpis[127] = 'd'; }},
        {"kolejnosc", [](Blok& b) { std::swap(b.transakcje[0], b.transakcje[1]); }},
    };
    for (const auto& [nazwa, zmien] : zmiany) {
        Blok b = wzor;
        zmien(b);
        EXPECT_NE(b.obliczHash(), wzor.hash) << nazwa;
    }
}

TEST(Blok, WykopAtDifficultyZeroChangesNothingAndPrintsBothLines) {
    Blok b = przykladowy();
    const Blok przed = b;
    // Difficulty 0 accepts any hash, so the block stays as it was and both messages appear on one
    // line.
    const std::string wyjscie = wyjscieZ([&] { b.wykop(0); });
    EXPECT_EQ(b, przed);
    EXPECT_EQ(wyjscie, "Kopanie bloku 12... SUKCES! Znaleziono Hash: " + b.hash + " (Nonce: 77)\n");
}

TEST(Blok, QualifyingHashIsTestedBeforeTheFirstIncrement) {
    // Find a time stamp whose nonce-0 hash already starts with "0".
    Blok b(5, {}, "x");
    // Tries time stamps until the nonce-0 hash begins with '0'; the loop body is empty.
    for (b.znacznikCzasu = 0; b.obliczHash()[0] != '0'; ++b.znacznikCzasu) {
    }
    b.hash = b.obliczHash();
    const std::string wyjscie = wyjscieZ([&] { b.wykop(1); });
    EXPECT_EQ(b.nonce, 0);
    EXPECT_EQ(wyjscie, "Kopanie bloku 5... SUKCES! Znaleziono Hash: " + b.hash + " (Nonce: 0)\n");
}

TEST(Blok, NonceWrapsAroundAtTheTop) {
    Blok b(1, {}, "x");
    // A nonce at int64 max with a stored hash that fails forces the first increment to wrap to a
    // negative nonce, where the qualifying one is then found.
    b.nonce = std::numeric_limits<std::int64_t>::max();
    b.hash = "nie spelnia";
    wyjscieZ([&] { b.wykop(1); });
    EXPECT_LT(b.nonce, 0);
    EXPECT_EQ(b.hash[0], '0');
    EXPECT_EQ(b.hash, b.obliczHash());
}

}  // namespace
