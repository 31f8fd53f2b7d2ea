/*
 * Tests deciding which own coins a received longer chain would drop, and choosing whether to
 * follow it anyway. They also cover the heights reported with each adoption result and the
 * handling of a stored fork file. The fork tests store a fork only when it is preferred over the
 * stored one, describe it against the own chain, and switch to it or refuse to. Chains are built
 * either from unmined blocks, which is enough for the missing-coins check, or mined once into
 * static storage and shared by the tests. The fork fixture keeps the chain and fork files in one
 * temporary folder that lasts for the whole test, so files written by one case are seen by the
 * next.
 */
#include <gtest/gtest.h>

#include "helpers.h"
#include "ledger/chain_file.h"
#include "network/exchange.h"
#include "network/fork.h"
#include "network/fork_state.h"
#include "wallet/wallet.h"

namespace {

// `baza` extended by unmined blocks: the missing-coins decision reads only
// hashes and transactions.
Blockchain zBlokami(const Blockchain& baza, const std::vector<std::vector<Transakcja>>& nowe) {
    // A default Blockchain already holds one block (a fresh one has height 1 below), so back() has
    // a block to link to even when the base is empty.
    std::vector<Blok> bloki = baza.pobierzBloki();
    for (const auto& transakcje : nowe)
        bloki.emplace_back(static_cast<std::int32_t>(bloki.size()), transakcje, bloki.back().hash);
    Blockchain lancuch = baza;
    lancuch.zastapBloki(bloki);
    return lancuch;
}

Transakcja przelew(const std::string& nadawca, const std::string& odbiorca, const std::string& podpis) {
    // The amount is always 700. Only the signature tells otherwise equal transfers apart.
    return Transakcja{nadawca, odbiorca, 700, "", podpis};
}

TEST(BrakWlasnychMonet, TylkoZastapioneBlokiIPrzelewyJedenDoJednego) {
    const std::string adresTrzeci(64, 'c');
    const Transakcja nagrodaJa = utworzNagrode(adresJa, nagrodaZaBlok);
    const Transakcja nagrodaObcy = utworzNagrode(adresObcy, nagrodaZaBlok);
    const Transakcja p = przelew(adresObcy, adresJa, "p1");
    const Transakcja innyPodpis = przelew(adresObcy, adresJa, "p2");
    // The base has 2 blocks, so the first block that can differ has index 2.
    const Blockchain baza = zBlokami(Blockchain(), {{nagrodaObcy}});

    struct Przypadek {
        const char* nazwa;
        Blockchain wlasny, otrzymany;
        std::int32_t pierwszyRozny, blokiZNagroda;
        std::vector<Transakcja> brakujace;
    };
    const Blockchain wlasnyZNagroda = zBlokami(baza, {{nagrodaJa, p}});
    const Blockchain wspolnyZPrzelewem = zBlokami(baza, {{nagrodaObcy, p}});
    // Worked cases. When only an extra block is added, the first differing block is 3, the own
    // chain's length, so nothing is replaced. When p reappears in a later block of the received
    // chain, it is not missing. A transfer that differs only in its signature does not stand in
    // for p. Two copies of p against one leave one missing. A p inside the common part does not
    // offset the own p in a replaced block. Transfers sent by adresJa, even to itself, never count
    // as missing.
    const std::vector<Przypadek> przypadki = {
        {"nic nie zastapione", wlasnyZNagroda, zBlokami(wlasnyZNagroda, {{nagrodaObcy}}), 3, 0, {}},
        {"przelew w innym bloku",
         zBlokami(baza, {{nagrodaJa, p}, {nagrodaJa}}),
         zBlokami(baza, {{nagrodaObcy}, {nagrodaObcy, p}, {nagrodaObcy}}),
         2,
         2,
         {}},
        {"przelew z innym podpisem", wlasnyZNagroda, zBlokami(baza, {{nagrodaObcy, innyPodpis}}), 2, 1, {p}},
        {"przelew powtorzony raz za malo",
         zBlokami(baza, {{nagrodaJa, p, p}}),
         zBlokami(baza, {{nagrodaObcy, p}, {nagrodaObcy}}),
         2,
         1,
         {p}},
        {"przelew z czesci wspolnej nie liczy sie",
         zBlokami(wspolnyZPrzelewem, {{nagrodaJa, p}}),
         zBlokami(wspolnyZPrzelewem, {{nagrodaObcy}}),
         3,
         1,
         {p}},
        {"wlasne wydatki",
         zBlokami(baza, {{nagrodaJa, przelew(adresJa, adresJa, "s"), przelew(adresJa, adresTrzeci, "t")}}),
         zBlokami(baza, {{nagrodaObcy}, {nagrodaObcy}}),
         2,
         1,
         {}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const BrakWlasnychMonet brak = znajdzBrakWlasnychMonet(c.wlasny, c.otrzymany, adresJa);
        EXPECT_EQ(brak.pierwszyRoznyBlok, c.pierwszyRozny);
        EXPECT_EQ(brak.blokiZNagroda, c.blokiZNagroda);
        // The lost rewards are the number of replaced blocks with an own reward times the fixed
        // block reward.
        EXPECT_EQ(brak.nagrody, c.blokiZNagroda * nagrodaZaBlok);
        EXPECT_EQ(brak.brakujacePrzelewy, c.brakujace);
    }
}

// Mined once: a payer's block, then the own chain with a payment to adresJa
// and two longer forks, one holding that payment and one without it.
struct LancuchyZPrzelewem {
    Blockchain wlasny, zPrzelewem, bezPrzelewu;
};
const LancuchyZPrzelewem& lancuchyZPrzelewem() {
    // The lambda runs once per process, so the mining happens only once however many tests use
    // these chains.
    static const LancuchyZPrzelewem lancuchy = [] {
        const Portfel platnik;
        const Transakcja p = utworzIPodpiszTransakcje(platnik, adresJa, 10 * jednostekNaMonete, "za prace");
        Blockchain baza;
        baza.wykopBlok(platnik.kluczPublicznyHex(), {});
        LancuchyZPrzelewem l;
        l.wlasny = baza;
        l.wlasny.wykopBlok(adresJa, {p});
        l.zPrzelewem = baza;
        l.zPrzelewem.wykopBlok(adresObcy, {p});
        l.zPrzelewem.wykopBlok(adresObcy, {});
        // Both forks are 4 blocks against the own 3. Only zPrzelewem carries the payment p.
        l.bezPrzelewu = dokopane(baza, {adresObcy, adresObcy});
        return l;
    }();
    return lancuchy;
}

TEST(PodazanieZaNajdluzszym, PorzucaTylkoWlasneNagrody) {
    const LancuchyZPrzelewem& l = lancuchyZPrzelewem();
    const std::string odmowa =
        "Otrzymany lancuch jest dluzszy, ale ZMNIEJSZYLBY Twoje saldo (6000000000 -> 1000000000) - odrzucam.\n";
    struct Przypadek {
        const char* nazwa;
        bool podazaj;
        const Blockchain& otrzymany;
        WynikPrzyjecia wynik;
        std::int64_t saldoOtrzymane;
        std::string wyjscie;
    };
    // The own balance is 5000000000 from the reward plus 1000000000 from p, so 6000000000.
    // zPrzelewem keeps only p, giving 1000000000. bezPrzelewu keeps neither, giving 0. With the
    // option set, losing only the reward is accepted, but losing the payment is still refused.
    const std::vector<Przypadek> przypadki = {
        {"brakuje tylko nagrody", true, l.zPrzelewem, WynikPrzyjecia::Przyjety, 1000000000,
         "Porzucono wlasne nagrody z 1 zastapionych blokow (saldo 6000000000 -> 1000000000).\n"
         "Przyjeto nowy, dluzszy lancuch (4 blokow).\n"},
        {"brakuje przelewu", true, l.bezPrzelewu, WynikPrzyjecia::ZmniejszaSaldo, 0,
         "Otrzymany lancuch jest dluzszy, ale ZMNIEJSZYLBY Twoje saldo (6000000000 -> 0) - odrzucam.\n"},
        {"bez opcji", false, l.zPrzelewem, WynikPrzyjecia::ZmniejszaSaldo, 1000000000, odmowa},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        FolderTymczasowy folder;
        const std::string sciezka = folder.plik("blockchain.dat");
        ASSERT_TRUE(zapiszLancuchDoPliku(l.wlasny, sciezka));
        Blockchain lancuch;
        OpcjePrzyjecia opcje;
        opcje.podazajZaNajdluzszym = c.podazaj;
        PrzyjecieLancucha wynik;
        const std::string wyjscie =
            wyjscieZ([&] { wynik = przyjmijLancuch(lancuch, lancuchNaTekst(c.otrzymany), sciezka, adresJa, opcje); });

        EXPECT_EQ(wyjscie, c.wyjscie);
        EXPECT_EQ(wynik.wynik, c.wynik);
        EXPECT_EQ(wynik.wysokoscOtrzymanego, 4);
        EXPECT_EQ(wynik.wysokoscWlasnego, 3);
        EXPECT_EQ(wynik.saldoWlasne, 6000000000);
        EXPECT_EQ(wynik.saldoOtrzymane, c.saldoOtrzymane);
        const bool przyjety = c.wynik == WynikPrzyjecia::Przyjety;
        const Blockchain& wPliku = przyjety ? c.otrzymany : l.wlasny;
        EXPECT_EQ(czytajPlik(sciezka), lancuchNaTekst(wPliku));
        EXPECT_EQ(lancuch.pobierzBloki(), wPliku.pobierzBloki());
        // Once adopted, the result holds no received chain. When refused, it holds the parsed
        // received chain.
        if (przyjety) {
            EXPECT_EQ(wynik.otrzymany, nullptr);
        } else {
            ASSERT_NE(wynik.otrzymany, nullptr);
            EXPECT_EQ(wynik.otrzymany->pobierzBloki(), c.otrzymany.pobierzBloki());
        }
    }
}

TEST(PrzyjecieLancucha, WysokosciZnaneDoMiejscaDecyzji) {
    const LancuchyTestowe& l = lancuchyTestowe();
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik("blockchain.dat");
    ASSERT_TRUE(zapiszLancuchDoPliku(l.wlasny, sciezka));
    struct Przypadek {
        std::string tekst;
        WynikPrzyjecia wynik;
        std::int32_t otrzymanego, wlasnego;
    };
    // Heights are filled only as far as the decision got. Empty or unparsable text leaves both at
    // 0. An invalid 3-block chain is refused before the own height is known. A chain of equal
    // length reports 2 and 2.
    const std::vector<Przypadek> przypadki = {
        {"", WynikPrzyjecia::BrakDanych, 0, 0},
        {"123456789", WynikPrzyjecia::NieLancuch, 0, 0},
        {lancuchNaTekst(l.zmieniony), WynikPrzyjecia::NiePoprawny, 3, 0},
        {lancuchNaTekst(l.rowny), WynikPrzyjecia::NieDluzszy, 2, 2},
    };
    for (const auto& c : przypadki) {
        Blockchain lancuch;
        PrzyjecieLancucha wynik;
        wyjscieZ([&] { wynik = przyjmijLancuch(lancuch, c.tekst, sciezka, adresJa); });
        EXPECT_EQ(wynik.wynik, c.wynik) << c.otrzymanego;
        EXPECT_EQ(wynik.wysokoscOtrzymanego, c.otrzymanego);
        EXPECT_EQ(wynik.wysokoscWlasnego, c.wlasnego);
        EXPECT_EQ(wynik.otrzymany, nullptr);
    }
}

class Rozwidlenie : public ::testing::Test {
protected:
    const LancuchyTestowe& l = lancuchyTestowe();
    FolderTymczasowy folder;
    std::string sciezkaLancucha = folder.plik("blockchain.dat");
    std::string sciezkaRozwidlenia = folder.plik(plikRozwidlenia);
};

TEST_F(Rozwidlenie, ZachowujeNajdluzsze) {
    // A chain is stored only when it is strictly longer than the stored one, so the 2-block wlasny
    // loses to the 2-block rowny, and the 3-block obcy replaces rowny.
    EXPECT_TRUE(zachowajRozwidlenie(l.rowny, sciezkaRozwidlenia));
    EXPECT_FALSE(zachowajRozwidlenie(l.wlasny, sciezkaRozwidlenia)) << "as long as the stored one";
    EXPECT_EQ(czytajPlik(sciezkaRozwidlenia), lancuchNaTekst(l.rowny));
    EXPECT_TRUE(zachowajRozwidlenie(l.obcy, sciezkaRozwidlenia));
    EXPECT_FALSE(zachowajRozwidlenie(l.wlasny, sciezkaRozwidlenia));
    EXPECT_EQ(czytajPlik(sciezkaRozwidlenia), lancuchNaTekst(l.obcy));

    // Something that is no chain is no fork to keep.
    zapiszPlik(sciezkaRozwidlenia, "smieci\n");
    // A file that does not parse as a chain is overwritten by whatever chain comes next.
    EXPECT_TRUE(zachowajRozwidlenie(l.wlasny, sciezkaRozwidlenia));
    EXPECT_EQ(czytajPlik(sciezkaRozwidlenia), lancuchNaTekst(l.wlasny));
}

// A running node keeps the fork that lacks the least of the own balance (the
// longer on a tie) and judges from memory; a restart reads the file once.
TEST_F(Rozwidlenie, WezelZachowujeNajmniejBrakujace) {
    const Blockchain polowa = dokopane(Blockchain(), {adresJa, adresObcy});           // 3 blocks, 50 own
    const Blockchain nic = dokopane(Blockchain(), {adresObcy, adresObcy, adresObcy});  // 4 blocks, 0 own
    const Blockchain wiecej = dokopane(Blockchain(), {adresJa, adresJa, adresObcy});  // 4 blocks, 100 own
    const std::int64_t n = nagrodaZaBlok;
    {
        StanRozwidlenia stan(sciezkaRozwidlenia, adresJa);
        // The last argument is the own amount the fork carries. nic carries 0 against polowa's n,
        // so it is refused even though it is longer.
        EXPECT_TRUE(stan.zachowaj(lancuchNaTekst(polowa), 3, n));
        EXPECT_FALSE(stan.zachowaj(lancuchNaTekst(nic), 4, 0)) << "longer, but lacks more";
        EXPECT_FALSE(stan.zachowaj(lancuchNaTekst(polowa), 3, n)) << "the same again";
        EXPECT_EQ(czytajPlik(sciezkaRozwidlenia), lancuchNaTekst(polowa));
        // Text larger than maksRozmiar is refused whatever its height and amount.
        EXPECT_FALSE(stan.zachowaj(std::string(StanRozwidlenia::maksRozmiar + 1, 'x'), 9, 9 * n));
    }
    // The new state reads polowa back from the file, so nic is still refused. wiecej, with 2n at
    // the same height as nic, replaces it.
    StanRozwidlenia poRestarcie(sciezkaRozwidlenia, adresJa);
    EXPECT_FALSE(poRestarcie.zachowaj(lancuchNaTekst(nic), 4, 0));
    EXPECT_TRUE(poRestarcie.zachowaj(lancuchNaTekst(wiecej), 4, 2 * n));
    EXPECT_EQ(czytajPlik(sciezkaRozwidlenia), lancuchNaTekst(wiecej));
}

TEST_F(Rozwidlenie, OpisMowiOIleDluzszeIIleSaldaBrakuje) {
    ASSERT_TRUE(zapiszLancuchDoPliku(l.wlasny, sciezkaLancucha));
    EXPECT_FALSE(opiszRozwidlenie(sciezkaRozwidlenia, sciezkaLancucha, adresJa).istnieje);

    ASSERT_TRUE(zachowajRozwidlenie(l.obcy, sciezkaRozwidlenia));
    // The fork has 3 blocks against the own 2, and drops one own block reward for adresJa.
    const InformacjaORozwidleniu ja = opiszRozwidlenie(sciezkaRozwidlenia, sciezkaLancucha, adresJa);
    EXPECT_TRUE(ja.istnieje);
    EXPECT_EQ(ja.wysokoscRozwidlenia, 3);
    EXPECT_EQ(ja.wysokoscWlasna, 2);
    EXPECT_EQ(ja.oIleDluzszy, 1);
    EXPECT_EQ(ja.brakujaceSaldo, nagrodaZaBlok);
    EXPECT_EQ(opiszRozwidlenie(sciezkaRozwidlenia, sciezkaLancucha, adresObcy).brakujaceSaldo, 0)
        << "a fork that raises a balance lacks nothing of it";

    ASSERT_TRUE(zapiszLancuchDoPliku(l.dluzszy, sciezkaLancucha));
    // Once the own chain reaches the fork's height, the fork is no longer described as existing.
    EXPECT_FALSE(opiszRozwidlenie(sciezkaRozwidlenia, sciezkaLancucha, adresJa).istnieje);
}

TEST_F(Rozwidlenie, PrzelaczenieIOdmowy) {
    struct Przypadek {
        const char* nazwa;
        const Blockchain& wlasny;
        const Blockchain* rozwidlenie;
        WynikPrzelaczenia wynik;
        const Blockchain& poPrzelaczeniu;
    };
    // The "brak" case writes no fork file. It relies on each earlier case having removed the file,
    // as checked below.
    const std::vector<Przypadek> przypadki = {
        {"dluzsze", l.wlasny, &l.obcy, WynikPrzelaczenia::Przelaczono, l.obcy},
        {"wlasny dorosl do jego dlugosci", l.dluzszy, &l.obcy, WynikPrzelaczenia::NieDluzsze, l.dluzszy},
        {"niepoprawne", l.wlasny, &l.zmieniony, WynikPrzelaczenia::NiePoprawne, l.wlasny},
        {"brak", l.wlasny, nullptr, WynikPrzelaczenia::BrakRozwidlenia, l.wlasny},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        ASSERT_TRUE(zapiszLancuchDoPliku(c.wlasny, sciezkaLancucha));
        if (c.rozwidlenie) {
            ASSERT_TRUE(zapiszLancuchDoPliku(*c.rozwidlenie, sciezkaRozwidlenia));
        }
        Blockchain lancuch;
        // Starts from a value none of the cases expect, so a call that leaves it unset fails the
        // check.
        WynikPrzelaczenia wynik = WynikPrzelaczenia::BladZapisu;
        wyjscieZ([&] { wynik = przelaczNaRozwidlenie(lancuch, sciezkaLancucha, sciezkaRozwidlenia); });
        EXPECT_EQ(wynik, c.wynik);
        EXPECT_EQ(czytajPlik(sciezkaLancucha), lancuchNaTekst(c.poPrzelaczeniu));
        EXPECT_EQ(lancuch.pobierzBloki(), c.poPrzelaczeniu.pobierzBloki());
        // The fork file is gone after every outcome, including refusals.
        EXPECT_EQ(czytajPlik(sciezkaRozwidlenia), "") << "the fork file is gone";
    }
}

TEST_F(Rozwidlenie, NieudanyZapisZostawiaRozwidlenie) {
    ASSERT_TRUE(zachowajRozwidlenie(l.obcy, sciezkaRozwidlenia));
    Blockchain lancuch;
    // The chain path lies in a folder that does not exist, so the save fails.
    EXPECT_EQ(przelaczNaRozwidlenie(lancuch, folder.plik("brak/blockchain.dat"), sciezkaRozwidlenia),
              WynikPrzelaczenia::BladZapisu);
    // The caller's chain keeps its single default block, and the fork file survives for a later
    // switch.
    EXPECT_EQ(lancuch.wysokosc(), 1);
    EXPECT_EQ(czytajPlik(sciezkaRozwidlenia), lancuchNaTekst(l.obcy));
}

}  // namespace
