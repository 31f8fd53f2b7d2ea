#include <gtest/gtest.h>

#include <functional>

#include "chain_fixtures.h"
#include "ledger/blockchain.h"
#include "ledger/chain_validation.h"
#include "ledger/signature_cache.h"

namespace {

const Portfel& portfel(int i) {
    static const Portfel p[3] = {portfelZBajtu(11), portfelZBajtu(12), portfelZBajtu(13)};
    return p[i];
}
std::string adres(int i) { return portfel(i).kluczPublicznyHex(); }

// Several slices of blocks at difficulty 1: every block a reward and a transfer
// from its miner, which the reward in front of it pays for.
class WalidacjaRownolegla : public ::testing::Test {
protected:
    static constexpr int liczbaBlokow = 700;

    static void SetUpTestSuite() {
        std::vector<Blok> bloki = Blockchain().pobierzBloki();
        wyjscieZ([&] {
            for (int i = 1; i <= liczbaBlokow; ++i) {
                const int g = i % 3;
                bloki.push_back(wykopany(i,
                                         {utworzNagrode(adres(g), nagrodaZaBlok),
                                          utworzIPodpiszTransakcje(portfel(g), adres((g + 1) % 3), 1000 + i, "")},
                                         bloki.back().hash, 1));
            }
        });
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
        if (wykopPonownie) {
            bloki[p].nonce = 0;
            bloki[p].hash = bloki[p].obliczHash();
            wyjscieZ([&] { bloki[p].wykop(1); });
        }
    }

    static std::vector<Blok>* wzor;
};
std::vector<Blok>* WalidacjaRownolegla::wzor = nullptr;

struct Wynik {
    bool poprawny;
    std::string wyjscie;
};

Wynik sprawdz(const std::vector<Blok>& bloki, bool rownolegle) {
    Wynik w{false, {}};
    w.wyjscie = wyjscieZ([&] { w.poprawny = sprawdzLancuch(bloki, 1, rownolegle); });
    return w;
}

TEST_F(WalidacjaRownolegla, SameVerdictAndLineAsTheSequentialWalk) {
    using Zmiana = std::function<void(std::vector<Blok>&)>;
    auto przelewZ = [](int g, std::int64_t kwota) { return utworzIPodpiszTransakcje(portfel(g), adres((g + 1) % 3), kwota, ""); };
    const std::pair<const char*, Zmiana> przypadki[] = {
        {"poprawny", [](std::vector<Blok>&) {}},
        {"hash, pozniejszy plaster", [](auto& b) { zmien(b, 600, [](Blok& x) { x.transakcje[1].kwota += 1; }, false); }},
        {"dowod pracy", [](auto& b) {
             zmien(b, 300, [](Blok& x) {
                 do {
                     ++x.nonce;
                     x.hash = x.obliczHash();
                 } while (x.hash[0] == '0');
             }, false);
         }},
        {"lacze", [](auto& b) { zmien(b, 257, [](Blok& x) { x.poprzedniHash = std::string(64, '0'); }); }},
        {"podpis", [](auto& b) { zmien(b, 5, [](Blok& x) { x.transakcje[1].kwota += 1; }); }},
        {"podpis w genezie", [&](auto& b) {
             zmien(b, 0, [&](Blok& x) {
                 x.transakcje.push_back(przelewZ(0, 1));
                 x.transakcje.back().opis = "zmieniony";
             }, false);
         }},
        {"druga nagroda", [](auto& b) { zmien(b, 400, [](Blok& x) { x.transakcje.push_back(utworzNagrode(adres(0), nagrodaZaBlok)); }); }},
        {"ujemna kwota", [&](auto& b) { zmien(b, 450, [&](Blok& x) { x.transakcje[1] = przelewZ(450 % 3, -1); }); }},
        {"saldo", [&](auto& b) { zmien(b, 699, [&](Blok& x) { x.transakcje[1] = przelewZ(699 % 3, 1000 * nagrodaZaBlok); }); }},
        // A later block with a bad signature must not hide an earlier balance fault,
        // nor an earlier bad signature a still earlier broken link.
        {"saldo przed podpisem", [&](auto& b) {
             zmien(b, 100, [&](Blok& x) { x.transakcje[1] = przelewZ(100 % 3, 1000 * nagrodaZaBlok); });
             zmien(b, 500, [](Blok& x) { x.transakcje[1].kwota += 1; });
         }},
        {"lacze przed podpisem", [](auto& b) {
             zmien(b, 520, [](Blok& x) { x.transakcje[1].kwota += 1; });
             zmien(b, 519, [](Blok& x) { x.poprzedniHash = "x"; });
         }},
        {"podpis przed hashem w tym samym plastrze", [](auto& b) {
             zmien(b, 11, [](Blok& x) { x.transakcje[1].kwota += 1; }, false);
             zmien(b, 10, [](Blok& x) { x.transakcje[1].opis = "inny"; });
         }},
    };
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
        EXPECT_EQ(sekwencyjnie.poprawny, std::string(nazwa) == "poprawny") << nazwa << sekwencyjnie.wyjscie;
    }
}

TEST_F(WalidacjaRownolegla, RememberedSignaturesDoNotCoverChangedTransfers) {
    std::vector<Blok> bloki = *wzor;
    ASSERT_TRUE(sprawdz(bloki, true).poprawny);  // every signature is now remembered
    // Same signature over another note: the text it is stored under differs.
    zmien(bloki, 42, [](Blok& x) { x.transakcje[1].opis = "dopisek"; });
    const Wynik w = sprawdz(bloki, true);
    EXPECT_FALSE(w.poprawny);
    EXPECT_EQ(w.wyjscie, sprawdz(bloki, false).wyjscie);
    EXPECT_NE(w.wyjscie.find("#42 ma transakcje z NIEPRAWIDLOWYM podpisem"), std::string::npos) << w.wyjscie;
}

}  // namespace
