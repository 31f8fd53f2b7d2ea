/*
 * Checks Blockchain::czyPoprawny and the sampled work check probkiBlokowMajaPrace against
 * hand-built chains. Valid chains must print nothing and return true. A broken chain must print
 * exactly one error line, naming the block's indeks field, and return false. A suite-wide chain is
 * mined once at difficulty 4 and copied for each change, while lekkiLancuch mines lighter chains
 * at difficulty 1. Output is captured with wyjscieZ and compared with the fragments below, so the
 * expected lines also pin which rule is reported when one block breaks several.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "chain_fixtures.h"
#include "ledger/blockchain.h"
#include "ledger/chain_file.h"
#include "ledger/chain_validation.h"

namespace {

// Built on first use by the function-local static, so every test signs with the same wallet.
const Portfel& pa() {
    static const Portfel p = portfelZBajtu(1);
    return p;
}
const Portfel& pb() {
    static const Portfel p = portfelZBajtu(2);
    return p;
}
std::string A() {
    return pa().kluczPublicznyHex();
}
std::string B() {
    return pb().kluczPublicznyHex();
}

// An expected error line is kBlad, then the block's indeks field (not its position), then one of
// the fragments below.
const std::string kBlad = "  [BLAD] Blok #";
const std::string kHash = " ma dane niezgodne z jego hashem (ktos je zmienil po fakcie)!\n";
const std::string kPraca = " nie spelnia wymaganej trudnosci (brak dowodu pracy)!\n";
const std::string kLacze = " nie jest poprawnie polaczony z poprzednim blokiem!\n";
const std::string kPodpis = " ma transakcje z NIEPRAWIDLOWYM podpisem (ktos podszywa sie pod nadawce)!\n";
const std::string kNagroda = " zawiera niepoprawna nagrode za kopanie (falszywe 'drukowanie' monet znikad)!\n";
const std::string kUjemna = " zawiera transakcje z ujemna kwota!\n";
const std::string kPowtorka = " zawiera powtorzona transakcje (ten sam podpis byl juz wczesniej w lancuchu)!\n";
const std::string kSaldo =
    " zawiera transakcje wydajaca wiecej niz nadawca faktycznie mial (falszywe saldo / podwojne wydanie)!\n";

// Genesis plus blocks mined at difficulty 1; block p gets indeks indeksy[p-1]
// when given, else p.
Blockchain lekkiLancuch(const std::vector<std::vector<Transakcja>>& bloki, std::vector<int> indeksy = {}) {
    // Difficulty 1 keeps mining cheap; the work rule reads the chain's own trudnosc, as
    // RehashedNonceFailsTheWorkRule shows.
    Blockchain c;
    c.trudnosc = 1;
    // Starts from the new chain's genesis, so block 1 links to the genesis hash.
    std::vector<Blok> lista = c.pobierzBloki();
    // Keeps the mining lines out of the test's output.
    wyjscieZ([&] {
        for (std::size_t i = 0; i < bloki.size(); ++i) {
            // E.g. indeksy {1, 2, 9} give the third block indeks 9; the case "indeksy dowolne"
            // puts 42 on block 1 and still passes.
            const int indeks = i < indeksy.size() ? indeksy[i] : static_cast<int>(i + 1);
            // Each block takes the hash of the block before it, so blocks link in the order given.
            lista.push_back(wykopany(indeks, bloki[i], lista.back().hash, 1));
        }
    });
    c.zastapBloki(lista);
    return c;
}

// Returns what czyPoprawny printed and stores its result in poprawny.
std::string wynikWalidacji(const Blockchain& c, bool& poprawny) {
    return wyjscieZ([&] { poprawny = c.czyPoprawny(); });
}

class WalidacjaLancucha : public ::testing::Test {
protected:
    // Mined by wykopBlok at difficulty 4; block 2 spends its own reward.
    static void SetUpTestSuite() {
        // Shared by every test of the suite; each test copies *wzor before changing it, so the
        // blocks are mined only once.
        wzor = new Blockchain;
        wyjscieZ([] {
            wzor->wykopBlok(A(), {});
            // B pays A out of the reward that this same block gives B.
            wzor->wykopBlok(B(), {utworzIPodpiszTransakcje(pb(), A(), 3000000000, "")});
            wzor->wykopBlok(A(), {utworzIPodpiszTransakcje(pa(), B(), 1, "reszta")});
        });
    }
    static void TearDownTestSuite() {
        delete wzor;
        wzor = nullptr;
    }
    static Blockchain* wzor;
};
Blockchain* WalidacjaLancucha::wzor = nullptr;

TEST_F(WalidacjaLancucha, ChainsThatMustPass) {
    Blockchain pusty;
    // A chain with no blocks at all is accepted.
    pusty.zastapBloki({});

    Blockchain zmienionaGeneza = *wzor;
    auto bloki = zmienionaGeneza.pobierzBloki();
    // Genesis data no longer match its stored hash, yet the chain passes; block 1 still links to
    // the unchanged hash.
    bloki[0].transakcje[0].opis = "inna geneza";
    zmienionaGeneza.zastapBloki(bloki);

    // Edge cases that must pass: a zero amount, a block with no reward, a reward after a payment,
    // an arbitrary indeks, and one payment repeated under another note, which gives it another
    // signature.
    const std::pair<const char*, Blockchain> przypadki[] = {
        {"nowy", Blockchain()},
        {"z wykopBlok", *wzor},
        {"pusty", pusty},
        {"geneza zmieniona bez hasha", zmienionaGeneza},
        {"kwota zero", lekkiLancuch({{utworzNagrode(A(), nagrodaZaBlok), utworzIPodpiszTransakcje(pa(), B(), 0, "")}})},
        {"bez nagrody", lekkiLancuch({{utworzNagrode(A(), nagrodaZaBlok)}, {}})},
        {"nagroda na koncu",
         lekkiLancuch({{utworzNagrode(A(), nagrodaZaBlok)},
                       {utworzIPodpiszTransakcje(pa(), B(), 7, ""), utworzNagrode(B(), nagrodaZaBlok)}})},
        {"indeksy dowolne", lekkiLancuch({{utworzNagrode(A(), nagrodaZaBlok)}}, {42})},
        // The same payment made twice, told apart by the note.
        {"ten sam przelew z innym opisem",
         lekkiLancuch({{utworzNagrode(A(), nagrodaZaBlok), utworzIPodpiszTransakcje(pa(), B(), 7, "")},
                       {utworzNagrode(A(), nagrodaZaBlok), utworzIPodpiszTransakcje(pa(), B(), 7, "#1-000001")}})},
    };
    for (const auto& [nazwa, lancuch] : przypadki) {
        // Starts false, so the check proves that czyPoprawny set it to true.
        bool poprawny = false;
        EXPECT_EQ(wynikWalidacji(lancuch, poprawny), "") << nazwa;
        EXPECT_TRUE(poprawny) << nazwa;
    }
    // Confirms block 2 holds B's reward and payment, so "z wykopBlok" really spends a reward
    // inside its own block.
    EXPECT_EQ(wzor->pobierzBloki()[2].transakcje.size(), 2u);
}

TEST_F(WalidacjaLancucha, EachBrokenRuleReportsItsMessageWithTheIndeks) {
    const Transakcja nagrodaA = utworzNagrode(A(), nagrodaZaBlok);

    // Signed for 100 and then raised to 200, so the signature no longer covers the data.
    Transakcja podpisanaZaInnaKwote = utworzIPodpiszTransakcje(pa(), B(), 100, "");
    podpisanaZaInnaKwote.kwota = 200;

    // Block 2 relinked and rehashed without any work.
    Blockchain bezPracy = *wzor;
    // The new poprzedniHash breaks the link. The hash is recomputed until it loses its four
    // leading zeros, so hash and data agree but there is no work. The expected message is the work
    // one.
    auto bloki = bezPracy.pobierzBloki();
    bloki[2].poprzedniHash = "inny";
    do {
        ++bloki[2].nonce;
        bloki[2].hash = bloki[2].obliczHash();
    } while (bloki[2].hash.compare(0, 4, "0000") == 0);
    bezPracy.zastapBloki(bloki);

    Blockchain zmienionaKwota = *wzor;
    // Changes the amount of transaction 1 in block 2 without rehashing; the signature no longer
    // matches either, but the hash message is the one expected.
    zmienionaKwota.ustawKwote(2, 1, 2999999999);

    Blockchain zerwaneLacze = *wzor;
    bloki = zerwaneLacze.pobierzBloki();
    // Block 1 still names the old genesis hash, so the link fails at block 1.
    bloki[0].hash = std::string(64, '0');
    zerwaneLacze.zastapBloki(bloki);

    // At position 4 with indeks 7, mined at full difficulty: B holds 2000000001.
    Blockchain zaDuzo = *wzor;
    bloki = zaDuzo.pobierzBloki();
    wyjscieZ([&] {
        // The copied chain keeps difficulty 4, so the block is mined at 4. The reward goes to A,
        // which leaves B's payment one unit over its balance.
        bloki.push_back(
            wykopany(7, {nagrodaA, utworzIPodpiszTransakcje(pb(), A(), 2000000002, "")}, bloki.back().hash, 4));
    });
    zaDuzo.zastapBloki(bloki);

    Blockchain zlyPodpisWGenezie;
    bloki = zlyPodpisWGenezie.pobierzBloki();
    // The tampered transaction sits in a fresh chain's genesis, and the message names block 0.
    bloki[0].transakcje.push_back(podpisanaZaInnaKwote);
    zlyPodpisWGenezie.zastapBloki(bloki);

    Transakcja ujemnaZlyPodpis = utworzIPodpiszTransakcje(pa(), B(), -5, "");
    // The note is changed after signing; the case expects the signature message, not the
    // negative-amount one.
    ujemnaZlyPodpis.opis = "zmieniony";

    // Replays of one payment: the copy as it was, its signature spelt in
    // capitals (the same bytes), and a copy with another amount.
    const Transakcja przelew = utworzIPodpiszTransakcje(pa(), B(), 1, "");
    Transakcja wielkimi = przelew;
    for (char& c : wielkimi.podpis) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Transakcja innaKwota = przelew;
    // An amount changed on the copy makes the signature fail; that is reported rather than the
    // replay.
    innaKwota.kwota = 2;
    // Pays A's whole reward; twice in one block, the replay is reported before the overdraw.
    const Transakcja calaNagroda = utworzIPodpiszTransakcje(pa(), B(), nagrodaZaBlok, "");

    const std::tuple<const char*, Blockchain, std::string> przypadki[] = {
        {"dane po fakcie", zmienionaKwota, kBlad + "2" + kHash},
        {"brak pracy przed laczem", bezPracy, kBlad + "2" + kPraca},
        {"lacze", zerwaneLacze, kBlad + "1" + kLacze},
        {"podpis", lekkiLancuch({{nagrodaA, podpisanaZaInnaKwote}}, {5}), kBlad + "5" + kPodpis},
        {"podpis w genezie", zlyPodpisWGenezie, kBlad + "0" + kPodpis},
        {"dwie nagrody", lekkiLancuch({{nagrodaA, nagrodaA}}), kBlad + "1" + kNagroda},
        {"nagroda o jednostke za duza", lekkiLancuch({{utworzNagrode(A(), nagrodaZaBlok + 1)}}),
         kBlad + "1" + kNagroda},
        {"ujemna kwota", lekkiLancuch({{nagrodaA}, {utworzIPodpiszTransakcje(pa(), B(), -5, "")}}),
         kBlad + "2" + kUjemna},
        // Costs the sender nothing, so only the sign gives it away.
        {"ujemna kwota bez salda",
         lekkiLancuch({{utworzNagrode(B(), nagrodaZaBlok), utworzIPodpiszTransakcje(pa(), B(), -nagrodaZaBlok, "")}}),
         kBlad + "1" + kUjemna},
        {"ujemna ze zlym podpisem", lekkiLancuch({{nagrodaA, ujemnaZlyPodpis}}), kBlad + "1" + kPodpis},
        {"saldo, z indeksem 7 na pozycji 4", zaDuzo, kBlad + "7" + kSaldo},
        {"powtorka w pozniejszym bloku",
         lekkiLancuch({{nagrodaA, przelew}, {nagrodaA}, {nagrodaA, przelew}}, {1, 2, 9}), kBlad + "9" + kPowtorka},
        {"powtorka w tym samym bloku", lekkiLancuch({{nagrodaA, przelew, przelew}}), kBlad + "1" + kPowtorka},
        {"powtorka z podpisem wielkimi literami", lekkiLancuch({{nagrodaA, przelew}, {nagrodaA, wielkimi}}),
         kBlad + "2" + kPowtorka},
        {"zmieniona kopia: najpierw podpis", lekkiLancuch({{nagrodaA, przelew, innaKwota}}), kBlad + "1" + kPodpis},
        // Checked before the balance, which the copy overdraws.
        {"powtorka przed saldem", lekkiLancuch({{nagrodaA, calaNagroda, calaNagroda}}), kBlad + "1" + kPowtorka},
        {"saldo pokryte dopiero pozniej",
         lekkiLancuch({{utworzNagrode(B(), nagrodaZaBlok), utworzIPodpiszTransakcje(pa(), B(), 1, "")}, {nagrodaA}}),
         kBlad + "1" + kSaldo},
    };
    for (const auto& [nazwa, lancuch, oczekiwane] : przypadki) {
        // Starts true, so the check proves that czyPoprawny returned false.
        bool poprawny = true;
        EXPECT_EQ(wynikWalidacji(lancuch, poprawny), oczekiwane) << nazwa;
        EXPECT_FALSE(poprawny) << nazwa;
    }
}

TEST_F(WalidacjaLancucha, RehashedNonceFailsTheWorkRule) {
    Blockchain c = *wzor;
    auto bloki = c.pobierzBloki();
    do {
        ++bloki[1].nonce;
        bloki[1].hash = bloki[1].obliczHash();
    } while (bloki[1].hash.compare(0, 4, "0000") == 0);
    c.zastapBloki(bloki);
    bool poprawny = true;
    EXPECT_EQ(wynikWalidacji(c, poprawny), kBlad + "1" + kPraca);
    EXPECT_FALSE(poprawny);

    // At the chain's own difficulty 0 the same block passes and the next link breaks.
    c.trudnosc = 0;
    // Block 1 now passes, but block 2 still stores block 1's old hash, so the link error moves to
    // block 2.
    EXPECT_EQ(wynikWalidacji(c, poprawny), kBlad + "2" + kLacze);
}

}  // namespace

// The sample of a long chain's blocks: a chain with work passes whatever is
// drawn; one whose blocks after genesis have none, or were changed after
// mining, fails with the line of the full check for the block drawn.
TEST(ProbkiBlokow, TellAChainWithWorkFromOneWithout) {
    // Genesis plus five empty blocks mined at difficulty 1.
    const Blockchain zPraca = lekkiLancuch({{}, {}, {}, {}, {}});
    EXPECT_TRUE(probkiBlokowMajaPrace(lancuchNaTekst(zPraca), 1, 32));

    std::vector<Blok> bezPracy = zPraca.pobierzBloki();
    std::vector<Blok> zmienione = bezPracy;
    for (std::size_t i = 1; i < bezPracy.size(); ++i) {
        // Rehashes, then bumps the nonce while the hash starts with '0', so not even one leading
        // zero remains.
        bezPracy[i].hash = bezPracy[i].obliczHash();
        while (bezPracy[i].hash[0] == '0') {
            ++bezPracy[i].nonce;
            bezPracy[i].hash = bezPracy[i].obliczHash();
        }
        // Only the timestamp changes and the stored hash stays, so the data no longer match it.
        zmienione[i].znacznikCzasu += 1;
    }
    Blockchain c;
    for (const auto& [bloki, blad] : {std::pair{bezPracy, kPraca}, std::pair{zmienione, kHash}}) {
        c.zastapBloki(bloki);
        bool wynik = true;
        const std::string wyjscie = wyjscieZ([&] { wynik = probkiBlokowMajaPrace(lancuchNaTekst(c), 1, 1); });
        EXPECT_FALSE(wynik);
        // Only the prefix is compared, because the block number depends on which block is drawn.
        EXPECT_EQ(wyjscie.substr(0, kBlad.size()), kBlad);
        EXPECT_NE(wyjscie.find(blad), std::string::npos) << wyjscie;
    }
    // Genesis is left out of the draw.
    EXPECT_TRUE(probkiBlokowMajaPrace(lancuchNaTekst(Blockchain()), 64, 32));
}
