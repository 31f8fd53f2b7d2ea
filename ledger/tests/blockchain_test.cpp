/*
 * Tests Blockchain: genesis contents, mining, balances including wrapping sums, balances continued
 * from a block, printouts, ustawKwote bounds, and repair of a tampered chain with przekopBlok and
 * polaczIPrzekopBlok. wyjscieZ captures what a call prints.
 */
#include "ledger/blockchain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "chain_fixtures.h"

namespace {

const std::string A(64, 'a');
const std::string B(64, 'b');

TEST(Blockchain, FreshChainHoldsOnlyGenesis) {
    const Blockchain c;
    EXPECT_EQ(c.trudnosc, 4);
    ASSERT_EQ(c.wysokosc(), 1);
    const Blok& g = c.pobierzBloki()[0];
    EXPECT_EQ(g.indeks, 0);
    EXPECT_EQ(g.poprzedniHash, "0");
    EXPECT_EQ(g.nonce, 0);
    EXPECT_EQ(g.hash, g.obliczHash());
    ASSERT_EQ(g.transakcje.size(), 1u);
    // Genesis holds one transaction with empty addresses and signature and amount 0.
    EXPECT_EQ(g.transakcje[0], (Transakcja{"", "", 0, "Blok Genezy - Start sieci Kettlebright (KTB)", ""}));
    EXPECT_EQ(c.obliczSaldo(A), 0);
}

TEST(Blockchain, WykopBlokMinesAtDifficulty4AndPrintsTwoLines) {
    Blockchain c;
    const std::string wyjscie = wyjscieZ([&] { c.wykopBlok(A, {}); });
    ASSERT_EQ(c.wysokosc(), 2);
    const Blok& b = c.pobierzBloki()[1];
    EXPECT_EQ(b.indeks, 1);
    EXPECT_EQ(b.poprzedniHash, c.pobierzBloki()[0].hash);
    EXPECT_EQ(b.hash.substr(0, 4), "0000");
    EXPECT_EQ(b.hash, b.obliczHash());
    EXPECT_EQ(b.transakcje, std::vector<Transakcja>{utworzNagrode(A, nagrodaZaBlok)});
    EXPECT_EQ(wyjscie,
              "Kopanie bloku 1... SUKCES! Znaleziono Hash: " + b.hash + " (Nonce: " + std::to_string(b.nonce) + ")\n");
    EXPECT_EQ(c.obliczSaldo(A), nagrodaZaBlok);
}

TEST(Blockchain, BalancesFollowRewardsAndTransfers) {
    Blockchain c;
    // Difficulty 1 keeps mining fast in this test.
    c.trudnosc = 1;
    wyjscieZ([&] {
        c.wykopBlok(A, {Transakcja{A, B, 1000, "", ""}});
        c.wykopBlok(B, {Transakcja{B, B, 700, "", ""}});  // to oneself
    });
    const Blok& b1 = c.pobierzBloki()[1];
    ASSERT_EQ(b1.transakcje.size(), 2u);
    EXPECT_EQ(b1.transakcje[0], utworzNagrode(A, nagrodaZaBlok));
    EXPECT_EQ(b1.transakcje[1].kwota, 1000);
    EXPECT_EQ(c.pobierzBloki()[2].indeks, 2);
    // A has the reward minus 1000. B has its own reward plus 1000, and its 700 to itself goes out
    // and comes back in.
    EXPECT_EQ(c.obliczSaldo(A), nagrodaZaBlok - 1000);
    EXPECT_EQ(c.obliczSaldo(B), nagrodaZaBlok + 1000);
    // Exact, case-sensitive text comparison.
    EXPECT_EQ(c.obliczSaldo(std::string(64, 'A')), 0);
}

TEST(Blockchain, BalanceSumWrapsWithoutOverflowFault) {
    Blockchain c;
    const auto max = std::numeric_limits<std::int64_t>::max();
    c.zastapBloki({Blok(0, {utworzNagrode(A, max), utworzNagrode(A, max), Transakcja{A, B, -3, "", ""}}, "0")});
    // Sums wrap in int64: 2*max is -2 modulo 2^64, and A sending -3 gives -2 - (-3) = 1, while B
    // receives -3.
    EXPECT_EQ(c.obliczSaldo(A), 1);  // 2*max wraps to -2, minus -3
    EXPECT_EQ(c.obliczSaldo(B), -3);
}

TEST(Blockchain, BalanceFromABlockCarriesTheBalanceBeforeIt) {
    const auto max = std::numeric_limits<std::int64_t>::max();
    const std::vector<Blok> bloki = {
        Blok(0, {utworzNagrode(A, max)}, "0"),
        Blok(1, {utworzNagrode(A, max), Transakcja{B, A, 5, "", ""}}, "x"),
        Blok(2, {Transakcja{A, B, -3, "", ""}, Transakcja{A, A, 9, "", ""}}, "y"),
    };
    Blockchain cala;
    cala.zastapBloki(bloki);
    for (const std::string& adres : {A, B}) {
        SCOPED_TRACE(adres.substr(0, 1));
        // od runs past the end. obliczSaldoOd starting from the balance of the first od blocks
        // (capped at all of them) must equal the balance of the whole chain.
        for (std::size_t od = 0; od <= bloki.size() + 1; ++od) {
            Blockchain poczatek;
            poczatek.zastapBloki(std::vector<Blok>(bloki.begin(), bloki.begin() + std::min(od, bloki.size())));
            EXPECT_EQ(obliczSaldoOd(bloki, od, adres, poczatek.obliczSaldo(adres)), cala.obliczSaldo(adres)) << od;
        }
    }
    // From block 1 with the default start balance: A gets max and 5 from B, sending -3 adds 3, and
    // the self-transfer nets 0, so the result is max + 8, wrapped.
    EXPECT_EQ(obliczSaldoOd(bloki, 1, A), static_cast<std::int64_t>(static_cast<std::uint64_t>(max) + 8));
}

TEST(Blockchain, WykopBlokOnAnEmptiedChainStartsAtIndexZero) {
    Blockchain c;
    c.trudnosc = 0;
    // On an empty chain, mining starts at index 0 with previous hash "0".
    c.zastapBloki({});
    wyjscieZ([&] { c.wykopBlok(A, {}); });
    ASSERT_EQ(c.wysokosc(), 1);
    EXPECT_EQ(c.pobierzBloki()[0].indeks, 0);
    EXPECT_EQ(c.pobierzBloki()[0].poprzedniHash, "0");
}

// Genesis, then a block with a reward, a transfer with a note and one without.
Blockchain lancuchDoWydruku() {
    Blockchain c;
    const std::string n = "0123456789abcdefXYZ";
    const std::string o = "fedcba9876543210QRS";
    // Index 7 shows that the printout uses the stored indeks, not the position. Addresses are cut
    // to 16 characters plus "...", and the short "krotki" still gets "...".
    Blok b(7,
           {utworzNagrode(o, nagrodaZaBlok), Transakcja{n, o, 25, "czynsz", "p"}, Transakcja{n, "krotki", -1, "", "p"}},
           c.pobierzBloki()[0].hash);
    std::vector<Blok> bloki = c.pobierzBloki();
    bloki.push_back(b);
    c.zastapBloki(bloki);
    return c;
}

TEST(Blockchain, PrintOuts) {
    const Blockchain c = lancuchDoWydruku();
    const Blok& g = c.pobierzBloki()[0];
    const Blok& b = c.pobierzBloki()[1];
    const std::string transakcje =
        "    [Nagroda za kopanie] -> fedcba9876543210... : 5000000000 KTB\n"
        "    0123456789abcdef... -> fedcba9876543210... : 25 KTB (czynsz)\n"
        "    0123456789abcdef... -> krotki... : -1 KTB\n";

    EXPECT_EQ(wyjscieZ([&] { c.wypiszLancuch(); }),
              "\n=== AKTUALNY STAN BLOCKCHAINA (Kettlebright / KTB) ===\n"
              "Blok #0\n"
              "    Blok Genezy - Start sieci Kettlebright (KTB)\n"
              "  Poprzedni Hash: 0\n"
              "  Aktualny Hash:   " +
                  g.hash +
                  "\n"
                  "---------------------------------\n"
                  "Blok #7\n" +
                  transakcje + "  Poprzedni Hash: " + g.hash +
                  "\n"
                  "  Aktualny Hash:   " +
                  b.hash +
                  "\n"
                  "---------------------------------\n");

    EXPECT_EQ(wyjscieZ([&] { c.wypiszBlok(1); }), "  Blok #7\n" + transakcje + "    Poprzedni Hash: " + g.hash +
                                                      "\n"
                                                      "    Aktualny Hash:   " +
                                                      b.hash + "\n");
    // wypiszBlok takes a position; positions out of range print nothing.
    EXPECT_EQ(wyjscieZ([&] { c.wypiszBlok(2); }), "");
    EXPECT_EQ(wyjscieZ([&] { c.wypiszBlok(-1); }), "");
}

TEST(Blockchain, UstawKwoteOnlyInRange) {
    Blockchain c = lancuchDoWydruku();
    const auto przed = c.pobierzBloki();
    // Block 0 has only one transaction, so (0,1) is out of range like the other pairs.
    for (const auto& [blok, tr] : std::vector<std::pair<int, int>>{{-1, 0}, {2, 0}, {1, -1}, {1, 3}, {0, 1}}) {
        c.ustawKwote(blok, tr, 99);
        EXPECT_EQ(c.pobierzBloki(), przed) << blok << "," << tr;
    }
    c.ustawKwote(1, 2, 99);
    EXPECT_EQ(c.pobierzBloki()[1].transakcje[2].kwota, 99);
    // ustawKwote changes the amount without recomputing the block's hash.
    EXPECT_EQ(c.pobierzBloki()[1].hash, przed[1].hash);  // stored hash left stale
}

TEST(Blockchain, MaintenanceRepairsATamperedChain) {
    Blockchain c;
    c.trudnosc = 1;
    wyjscieZ([&] {
        c.wykopBlok(A, {});
        c.wykopBlok(A, {});
    });
    std::vector<Blok> bloki = c.pobierzBloki();
    // Moving the time stamp makes block 1's stored hash wrong.
    bloki[1].znacznikCzasu += 1;  // break block 1, then repair it
    c.zastapBloki(bloki);
    // czyPoprawny both returns false and prints an explanation.
    EXPECT_FALSE(wyjscieZ([&] { EXPECT_FALSE(c.czyPoprawny()); }).empty());

    const std::string wyjscie = wyjscieZ([&] {
        c.przekopBlok(1);
        // Re-mining block 1 changes its hash, which breaks block 2's previous-hash link.
        EXPECT_FALSE(c.czyPoprawny());  // block 2 still points at the old hash
        c.polaczIPrzekopBlok(2);
        EXPECT_TRUE(c.czyPoprawny());
    });
    EXPECT_NE(wyjscie.find("Blok #2 nie jest poprawnie polaczony"), std::string::npos);
    EXPECT_EQ(c.pobierzBloki()[1].hash, c.pobierzBloki()[1].obliczHash());

    const auto przed = c.pobierzBloki();
    // Positions out of range, and 0 for polaczIPrzekopBlok, change nothing and print nothing.
    EXPECT_EQ(wyjscieZ([&] {
                  c.przekopBlok(3);
                  c.przekopBlok(-1);
                  c.polaczIPrzekopBlok(0);
                  c.polaczIPrzekopBlok(3);
              }),
              "");
    EXPECT_EQ(c.pobierzBloki(), przed);
}

}  // namespace
