/*
 * Tests the texts a transaction is signed and hashed from, the shape of a mining reward, and the
 * round trip of signing and verifying. They also check that every change to a signed transfer
 * fails verification, that entries without a sender always pass, and that an upper-case sender key
 * still verifies.
 */
#include "ledger/transaction.h"

#include <gtest/gtest.h>

#include <functional>

#include "chain_fixtures.h"

namespace {

TEST(Transakcja, RewardTexts) {
    const std::string r(64, 'e');
    const Transakcja t = utworzNagrode(r, nagrodaZaBlok);
    EXPECT_EQ(t.nadawca, "");
    EXPECT_EQ(t.podpis, "");
    // With an empty sender both texts start with "|", and the hash text ends with "|" because the
    // reward has no signature; 5000000000 is the nagrodaZaBlok this test pins.
    EXPECT_EQ(tekstDoPodpisu(t), "|" + r + "|5000000000|Nagroda za kopanie bloku");
    EXPECT_EQ(tekstDoHasha(t), "|" + r + "|5000000000|Nagroda za kopanie bloku|");
}

TEST(Transakcja, SignedTransferTexts) {
    const Portfel a = portfelZBajtu(1);
    const std::string b(64, 'b');
    // A negative amount and an empty note still sign; std::to_string writes the amount as "-42".
    const Transakcja t = utworzIPodpiszTransakcje(a, b, -42, "");
    EXPECT_EQ(t.nadawca, a.kluczPublicznyHex());
    EXPECT_EQ(tekstDoPodpisu(t), a.kluczPublicznyHex() + "|" + b + "|-42|");
    EXPECT_EQ(t.podpis, a.podpisz(tekstDoPodpisu(t)));
    // 128 hex characters, i.e. a 64-byte Ed25519 signature.
    EXPECT_EQ(t.podpis.size(), 128u);
    EXPECT_EQ(tekstDoHasha(t), tekstDoPodpisu(t) + "|" + t.podpis);
    EXPECT_TRUE(sprawdzPodpis(t));

    Transakcja innyPodpis = t;
    innyPodpis.podpis = std::string(128, '0');
    // The signature is not part of the signed text, so replacing it leaves that text unchanged.
    EXPECT_EQ(tekstDoPodpisu(innyPodpis), tekstDoPodpisu(t));
}

TEST(Transakcja, AnyChangeBreaksTheSignature) {
    const Portfel a = portfelZBajtu(1);
    const Portfel inny = portfelZBajtu(2);
    const Transakcja t = utworzIPodpiszTransakcje(a, std::string(64, 'b'), 1000, "czynsz");
    // Each change is applied to a fresh copy of t. "podpis innego" is a valid signature by another
    // key over the same text, which fails only because it does not match nadawca.
    const std::pair<const char*, std::function<void(Transakcja&)>> zmiany[] = {
        {"odbiorca", [](Transakcja& x) { x.odbiorca[0] = 'c'; }},
        {"kwota", [](Transakcja& x) { x.kwota = 1001; }},
        {"opis", [](Transakcja& x) { x.opis = "czynsz!"; }},
        {"nadawca", [&](Transakcja& x) { x.nadawca = inny.kluczPublicznyHex(); }},
        {"podpis innego", [&](Transakcja& x) { x.podpis = inny.podpisz(tekstDoPodpisu(x)); }},
        {"podpis obciety", [](Transakcja& x) { x.podpis.pop_back(); }},
        {"podpis nie-hex", [](Transakcja& x) { x.podpis.replace(0, 2, "zz"); }},
        {"nadawca za krotki", [](Transakcja& x) { x.nadawca.pop_back(); }},
    };
    for (const auto& [nazwa, zmien] : zmiany) {
        Transakcja x = t;
        zmien(x);
        EXPECT_FALSE(sprawdzPodpis(x)) << nazwa;
    }
}

TEST(Transakcja, NoSenderMeansNoSignatureCheck) {
    // A negative amount and a garbage signature still pass because an empty nadawca skips the
    // check; a default Transakcja passes too.
    Transakcja t = utworzNagrode(std::string(64, 'a'), -7);
    t.podpis = "smieci";
    EXPECT_TRUE(sprawdzPodpis(t));
    EXPECT_TRUE(sprawdzPodpis(Transakcja{}));
}

TEST(Transakcja, UppercaseSenderStillVerifies) {
    const Portfel a = portfelZBajtu(1);
    std::string duze = a.kluczPublicznyHex();
    for (auto& c : duze) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_NE(duze, a.kluczPublicznyHex());
    Transakcja t;
    t.nadawca = duze;
    t.odbiorca = std::string(64, 'b');
    t.kwota = 5;
    // The signed text carries the upper-case key as written, so it is the key's hex parsing that
    // must accept upper case.
    t.podpis = a.podpisz(tekstDoPodpisu(t));
    EXPECT_TRUE(sprawdzPodpis(t));
}

}  // namespace
