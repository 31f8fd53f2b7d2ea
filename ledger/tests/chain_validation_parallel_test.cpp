/*
 * Checks that parallel validation of a chain gives exactly the verdict and line of the sequential
 * walk, with the signature memory both empty and filled. A 700-block chain is mined once per
 * suite. Each case changes a copy of it, and zmien mines again where only one rule should break,
 * so faults can sit in different slices or several can share one chain. A second test reads the
 * size of the signature memory to see how far verification went before the fault was reported. A
 * third shows that a remembered signature does not pass a transfer whose note has changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "chain_fixtures.h"
#include "ledger/blockchain.h"
#include "ledger/chain_validation.h"
#include "ledger/signature_cache.h"

namespace {

const Portfel& portfel(int i) {
    static const Portfel p[3] = {portfelZBajtu(11), portfelZBajtu(12), portfelZBajtu(13)};
    return p[i];
}
std::string adres(int i) {
    return portfel(i).kluczPublicznyHex();
}

// Several slices of blocks at difficulty 1: every block a reward and a transfer
// from its miner, which the reward in front of it pays for.
class WalidacjaRownolegla : public ::testing::Test {
protected:
    static constexpr int liczbaBlokow = 700;

    static void SetUpTestSuite() {
        std::vector<Blok> bloki = Blockchain().pobierzBloki();
        // Output printed while mining is captured and discarded.
        wyjscieZ([&] {
            for (int i = 1; i <= liczbaBlokow; ++i) {
                // Mining rotates over wallets 0, 1 and 2. Each amount 1000 + i differs, so no two
                // template transfers share a signature.
                const int g = i % 3;
                bloki.push_back(wykopany(i,
                                         {utworzNagrode(adres(g), nagrodaZaBlok),
                                          utworzIPodpiszTransakcje(portfel(g), adres((g + 1) % 3), 1000 + i, "")},
                                         bloki.back().hash, 1));
            }
        });
        // Kept on the heap for the whole suite and freed in TearDownTestSuite; each test works on
        // a copy.
        wzor = new std::vector<Blok>(std::move(bloki));
    }
    static void TearDownTestSuite() {
        delete wzor;
        wzor = nullptr;
    }

    // Changes block p, then mines it again so that only the intended rule breaks.
    static void zmien(std::vector<Blok>& bloki, std::size_t p, const std::function<void(Blok&)>& zmiana,
                      bool wykopPonownie = true) {
        zmiana(bloki[p]);
        // Without mining again the stored hash keeps its old value, so the hash rule breaks as
        // well.
        if (wykopPonownie) {
            bloki[p].nonce = 0;
            bloki[p].hash = bloki[p].obliczHash();
            wyjscieZ([&] { bloki[p].wykop(1); });
        }
    }

    // A new hash for block p that fails the work rule at difficulty 1.
    static void bezPracy(std::vector<Blok>& bloki, std::size_t p) {
        Blok& x = bloki[p];
        do {
            ++x.nonce;
            x.hash = x.obliczHash();
        } while (x.hash[0] == '0');
    }

    static std::vector<Blok>* wzor;
};
std::vector<Blok>* WalidacjaRownolegla::wzor = nullptr;

struct Wynik {
    bool poprawny;
    std::string wyjscie;
};

// Runs the chain check at difficulty 1, keeping both the verdict and everything it printed.
Wynik sprawdz(const std::vector<Blok>& bloki, bool rownolegle) {
    Wynik w{false, {}};
    w.wyjscie = wyjscieZ([&] { w.poprawny = sprawdzLancuch(bloki, 1, rownolegle); });
    return w;
}

TEST_F(WalidacjaRownolegla, SameVerdictAndLineAsTheSequentialWalk) {
    using Zmiana = std::function<void(std::vector<Blok>&)>;
    auto przelewZ = [](int g, std::int64_t kwota) {
        return utworzIPodpiszTransakcje(portfel(g), adres((g + 1) % 3), kwota, "");
    };
    const std::pair<const char*, Zmiana> przypadki[] = {
        {"poprawny", [](std::vector<Blok>&) {}},
        {"hash, pozniejszy plaster",
         [](auto& b) {
             // The amount changes without mining again: a hash fault in a late slice.
             zmien(
                 b, 600, [](Blok& x) { x.transakcje[1].kwota += 1; }, false);
         }},
        {"dowod pracy",
         [](auto& b) {
             zmien(
                 b, 300,
                 [](Blok& x) {
                     // Bumping the nonce keeps the hash consistent with the contents but makes it
                     // miss the leading '0'.
                     do {
                         ++x.nonce;
                         x.hash = x.obliczHash();
                     } while (x.hash[0] == '0');
                 },
                 false);
         }},
        {"lacze", [](auto& b) { zmien(b, 257, [](Blok& x) { x.poprzedniHash = std::string(64, '0'); }); }},
        {"podpis", [](auto& b) { zmien(b, 5, [](Blok& x) { x.transakcje[1].kwota += 1; }); }},
        {"podpis w genezie",
         [&](auto& b) {
             zmien(
                 b, 0,
                 [&](Blok& x) {
                     // A signed transfer goes into genesis, and its note then changes; the block
                     // is not mined again.
                     x.transakcje.push_back(przelewZ(0, 1));
                     x.transakcje.back().opis = "zmieniony";
                 },
                 false);
         }},
        {"druga nagroda",
         [](auto& b) {
             zmien(b, 400, [](Blok& x) { x.transakcje.push_back(utworzNagrode(adres(0), nagrodaZaBlok)); });
         }},
        {"ujemna kwota", [&](auto& b) { zmien(b, 450, [&](Blok& x) { x.transakcje[1] = przelewZ(450 % 3, -1); }); }},
        {"saldo",
         [&](auto& b) { zmien(b, 699, [&](Blok& x) { x.transakcje[1] = przelewZ(699 % 3, 1000 * nagrodaZaBlok); }); }},
        // A later block with a bad signature must not hide an earlier balance fault,
        // nor an earlier bad signature a still earlier broken link.
        {"saldo przed podpisem",
         [&](auto& b) {
             zmien(b, 100, [&](Blok& x) { x.transakcje[1] = przelewZ(100 % 3, 1000 * nagrodaZaBlok); });
             zmien(b, 500, [](Blok& x) { x.transakcje[1].kwota += 1; });
         }},
        {"lacze przed podpisem",
         [](auto& b) {
             zmien(b, 520, [](Blok& x) { x.transakcje[1].kwota += 1; });
             zmien(b, 519, [](Blok& x) { x.poprzedniHash = "x"; });
         }},
        {"podpis przed hashem w tym samym plastrze",
         [](auto& b) {
             // Block 11 keeps a stale hash, while block 10 gets a bad signature and is mined
             // again.
             zmien(
                 b, 11, [](Blok& x) { x.transakcje[1].kwota += 1; }, false);
             zmien(b, 10, [](Blok& x) { x.transakcje[1].opis = "inny"; });
         }},
        {"powtorka w pozniejszym plastrze",
         [](auto& b) {
             // Block 10's transfer is replayed in block 600, in another slice.
             const Transakcja kopia = b[10].transakcje[1];
             zmien(b, 600, [&](Blok& x) { x.transakcje.push_back(kopia); });
         }},
        {"powtorka w tym samym bloku",
         [](auto& b) { zmien(b, 333, [](Blok& x) { x.transakcje.push_back(x.transakcje[1]); }); }},
        {"powtorka przed zlym podpisem",
         [](auto& b) {
             zmien(b, 201, [](Blok& x) { x.transakcje[1].kwota += 1; });
             const Transakcja kopia = b[3].transakcje[1];
             zmien(b, 200, [&](Blok& x) { x.transakcje.push_back(kopia); });
         }},
        {"zly podpis przed powtorka w tym samym bloku",
         [](auto& b) {
             zmien(b, 50, [](Blok& x) {
                 // The copy at the end stays as signed, while the original at index 1 gets a new
                 // note, so a bad signature precedes the replay of its own signature.
                 x.transakcje.push_back(x.transakcje[1]);
                 x.transakcje[1].opis = "inny";
             });
         }},
        {"podpis w 3, brak pracy w 5",
         [](auto& b) {
             zmien(b, 3, [](Blok& x) { x.transakcje[1].kwota += 1; });
             bezPracy(b, 5);
         }},
        {"brak pracy w 3, podpis w 5",
         [](auto& b) {
             zmien(b, 5, [](Blok& x) { x.transakcje[1].kwota += 1; });
             bezPracy(b, 3);
         }},
        {"saldo w 3, powtorka w 4",
         [&](auto& b) {
             zmien(b, 3, [&](Blok& x) { x.transakcje[1] = przelewZ(0, 1000 * nagrodaZaBlok); });
             const Transakcja kopia = b[1].transakcje[1];
             zmien(b, 4, [&](Blok& x) { x.transakcje.push_back(kopia); });
         }},
    };
    // Each case runs sequentially, then in parallel with the memory cleared, then in parallel
    // again reusing what the cold run stored.
    for (const auto& [nazwa, zmiana] : przypadki) {
        std::vector<Blok> bloki = *wzor;
        zmiana(bloki);
        const Wynik sekwencyjnie = sprawdz(bloki, false);
        wyczyscPamiecPodpisow();
        const Wynik zimna = sprawdz(bloki, true);
        const Wynik ciepla = sprawdz(bloki, true);
        EXPECT_EQ(zimna.poprawny, sekwencyjnie.poprawny) << nazwa;
        EXPECT_EQ(zimna.wyjscie, sekwencyjnie.wyjscie) << nazwa;
        EXPECT_EQ(ciepla.poprawny, sekwencyjnie.poprawny) << nazwa;
        EXPECT_EQ(ciepla.wyjscie, sekwencyjnie.wyjscie) << nazwa;
        // Only the untouched chain may pass.
        EXPECT_EQ(sekwencyjnie.poprawny, std::string(nazwa) == "poprawny") << nazwa << sekwencyjnie.wyjscie;
    }
}

// Hashes, work and links of all blocks, and the balance, reward and replay
// rules, come before any signature. Verified signatures end up remembered, so
// the memory tells how many were verified.
TEST_F(WalidacjaRownolegla, CheapRulesFirstAndSignaturesOnlyBeforeTheFault) {
    std::vector<Blok> podpisWTrzecim = *wzor;
    zmien(podpisWTrzecim, 3, [](Blok& x) { x.transakcje[1].kwota += 1; });
    bezPracy(podpisWTrzecim, 5);

    // Block 5 holds many good signatures but no work.
    std::vector<Blok> wielePodpisow = *wzor;
    zmien(
        wielePodpisow, 5,
        [](Blok& x) {
            // 2000 zero-amount transfers, each signed with its own note, so every signature is
            // valid and distinct.
            for (int i = 0; i < 2000; ++i)
                x.transakcje.push_back(utworzIPodpiszTransakcje(portfel(2), adres(0), 0, std::to_string(i)));
        },
        false);
    bezPracy(wielePodpisow, 5);

    // The same with work, but every copy after the first is a replay.
    std::vector<Blok> kopie = *wzor;
    // 2000 identical copies of transfer 1, mined again, so only the replay rule fails.
    zmien(kopie, 5, [](Blok& x) { x.transakcje.insert(x.transakcje.end(), 2000, x.transakcje[1]); });

    // Each case gives the expected line and the memory size expected after one parallel run from
    // an empty memory.
    const std::tuple<const char*, const std::vector<Blok>&, std::string, std::size_t> przypadki[] = {
        {"podpis w 3, brak pracy w 5", podpisWTrzecim,
         "  [BLAD] Blok #3 ma transakcje z NIEPRAWIDLOWYM podpisem (ktos podszywa sie pod nadawce)!\n", 2},
        {"brak pracy, wiele podpisow", wielePodpisow,
         "  [BLAD] Blok #5 nie spelnia wymaganej trudnosci (brak dowodu pracy)!\n", 4},
        {"wiele powtorek", kopie,
         "  [BLAD] Blok #5 zawiera powtorzona transakcje (ten sam podpis byl juz wczesniej w lancuchu)!\n", 5},
    };
    for (const auto& [nazwa, bloki, linia, zweryfikowanych] : przypadki) {
        wyczyscPamiecPodpisow();
        const Wynik w = sprawdz(bloki, true);
        EXPECT_FALSE(w.poprawny) << nazwa;
        EXPECT_EQ(w.wyjscie, linia) << nazwa;
        EXPECT_EQ(rozmiarPamieciPodpisow(), zweryfikowanych) << nazwa;
        // The sequential walk must print the same line.
        EXPECT_EQ(sprawdz(bloki, false).wyjscie, linia) << nazwa;
    }
}

TEST_F(WalidacjaRownolegla, RememberedSignaturesDoNotCoverChangedTransfers) {
    std::vector<Blok> bloki = *wzor;
    ASSERT_TRUE(sprawdz(bloki, true).poprawny);  // every signature is now remembered
    // Same signature over another note: the text it is stored under differs.
    zmien(bloki, 42, [](Blok& x) { x.transakcje[1].opis = "dopisek"; });
    const Wynik w = sprawdz(bloki, true);
    EXPECT_FALSE(w.poprawny);
    // The warm parallel run must report the changed note exactly as the sequential walk does.
    EXPECT_EQ(w.wyjscie, sprawdz(bloki, false).wyjscie);
    EXPECT_NE(w.wyjscie.find("#42 ma transakcje z NIEPRAWIDLOWYM podpisem"), std::string::npos) << w.wyjscie;
}

}  // namespace
