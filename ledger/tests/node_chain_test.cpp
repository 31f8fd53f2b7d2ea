#include "ledger/node_chain.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "chain_fixtures.h"
#include "ledger/blockchain.h"
#include "ledger/chain_file.h"
#include "ledger/chain_journal.h"
#include "ledger/coin.h"
#include "ledger/proof_of_work.h"
#include "test_support/temp_folder.h"
#include "wallet/wallet.h"

namespace {

constexpr std::int64_t R = nagrodaZaBlok;
constexpr std::int64_t wplata = 1000000000;  // B pays A in block 2

const Portfel& pa() {
    static const Portfel p = portfelZBajtu(61);
    return p;
}
const Portfel& pb() {
    static const Portfel p = portfelZBajtu(62);
    return p;
}
const Portfel& pc() {
    static const Portfel p = portfelZBajtu(63);
    return p;
}
const std::string& A() {
    static const std::string a = pa().kluczPublicznyHex();
    return a;
}
const std::string& B() {
    static const std::string a = pb().kluczPublicznyHex();
    return a;
}
const std::string& C() {
    static const std::string a = pc().kluczPublicznyHex();
    return a;
}

std::string rekord(const Blok& b) {
    std::string tekst;
    dopiszTekstBloku(tekst, b);
    return tekst;
}

std::string tekst(const std::vector<Blok>& bloki) {
    std::string t;
    for (const Blok& b : bloki) t += rekord(b);
    return t;
}

Blockchain lancuch(const std::vector<Blok>& bloki) {
    Blockchain c;
    c.zastapBloki(bloki);
    return c;
}

std::uint64_t wezelPliku(const std::string& sciezka) {
    struct stat info {};
    return ::stat(sciezka.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_ino) : 0;
}

// The chain as the file-based readers see it.
std::vector<Blok> zPliku(const std::string& sciezka) {
    Blockchain c;
    EXPECT_TRUE(wczytajLancuchZPliku(c, sciezka));
    return c.pobierzBloki();
}

// Blocks mined at the node's difficulty (4), once for the suite. A is the own address.
struct Bloki {
    Blok G, w1, w2, w3;       // W3 = G w1 w2 w3: A has two rewards and B's payment
    Blok g4;                  // valid on w3: reward for C, B pays C
    Blok x4;                  // on w3: A spends one unit more than it has
    Blok r4;                  // on w3: w2's payment again
    Blok s4;                  // on w3: A pays C, replacing nothing
    Blok e3, e4;              // on w2, replacing w3: only A's reward is lost
    Blok f2, f3;              // on w1, replacing w2: B's payment to A is lost
    Blok G2, k1, k2, k3, k4;  // another genesis and four blocks on it

    std::vector<Blok> W2() const { return {G, w1, w2}; }
    std::vector<Blok> W3() const { return {G, w1, w2, w3}; }
    std::vector<Blok> E() const { return {G, w1, w2, e3, e4}; }
    std::vector<Blok> F() const { return {G, w1, f2, f3}; }
    std::vector<Blok> K() const { return {G2, k1, k2, k3, k4}; }
};

Blok wykopany4(std::int32_t indeks, std::vector<Transakcja> transakcje, const Blok& poprzedni) {
    Blok b(indeks, std::move(transakcje), poprzedni.hash);
    szukajDowoduPracy(b, 4);
    return b;
}

Bloki* wykopBloki() {
    const Blok G = Blockchain().pobierzBloki()[0];
    const Blok w1 = wykopany4(1, {utworzNagrode(A(), R)}, G);
    const Transakcja bDoA = utworzIPodpiszTransakcje(pb(), A(), wplata, "");
    const Blok w2 = wykopany4(2, {utworzNagrode(B(), R), bDoA}, w1);
    const Blok w3 = wykopany4(3, {utworzNagrode(A(), R)}, w2);
    const Blok g4 = wykopany4(4, {utworzNagrode(C(), R), utworzIPodpiszTransakcje(pb(), C(), 1, "")}, w3);
    const Blok x4 =
        wykopany4(4, {utworzNagrode(C(), R), utworzIPodpiszTransakcje(pa(), C(), 2 * R + wplata + 1, "")}, w3);
    const Blok r4 = wykopany4(4, {utworzNagrode(C(), R), bDoA}, w3);
    const Blok s4 = wykopany4(4, {utworzNagrode(C(), R), utworzIPodpiszTransakcje(pa(), C(), wplata, "")}, w3);
    const Blok e3 = wykopany4(3, {utworzNagrode(C(), R)}, w2);
    const Blok e4 = wykopany4(4, {utworzNagrode(C(), R)}, e3);
    const Blok f2 = wykopany4(2, {utworzNagrode(C(), R)}, w1);
    const Blok f3 = wykopany4(3, {utworzNagrode(C(), R)}, f2);
    Blok G2 = G;
    --G2.znacznikCzasu;
    G2.hash = G2.obliczHash();
    const Blok k1 = wykopany4(1, {utworzNagrode(C(), R)}, G2);
    const Blok k2 = wykopany4(2, {utworzNagrode(C(), R)}, k1);
    const Blok k3 = wykopany4(3, {utworzNagrode(C(), R)}, k2);
    const Blok k4 = wykopany4(4, {utworzNagrode(C(), R)}, k3);
    return new Bloki{G, w1, w2, w3, g4, x4, r4, s4, e3, e4, f2, f3, G2, k1, k2, k3, k4};
}

class WezelLancucha : public ::testing::Test {
protected:
    static void SetUpTestSuite() { b = wykopBloki(); }
    static void TearDownTestSuite() {
        delete b;
        b = nullptr;
    }

    void SetUp() override { plik = folder.plik(plikLancucha); }

    // Writes the chain as the file and opens it.
    void otworzZ(LancuchWezla& wezel, const std::vector<Blok>& bloki) {
        ASSERT_TRUE(zapiszLancuchDoPliku(lancuch(bloki), plik));
        ASSERT_EQ(wezel.otworz(), OdczytLancucha::Wczytany);
        ASSERT_EQ(wezel.kopia().pobierzBloki(), bloki);
    }

    // The node, the file and the file's readers agree, balances included.
    void zgodnyZPlikiem(LancuchWezla& wezel) {
        const Blockchain c = wezel.kopia();
        EXPECT_EQ(wezel.wysokosc(), c.wysokosc());
        EXPECT_EQ(czytajPlik(plik), lancuchNaTekst(c));
        EXPECT_EQ(zPliku(plik), c.pobierzBloki());
        for (const std::string& a : {A(), B(), C()}) EXPECT_EQ(wezel.saldo(a), c.obliczSaldo(a));
        EXPECT_FALSE(std::filesystem::exists(sciezkaRedo(plik)));
    }

    static Bloki* b;
    FolderTymczasowy folder;
    std::string plik;
};
Bloki* WezelLancucha::b = nullptr;

TEST_F(WezelLancucha, MinedBlocksAreAppendedInPlace) {
    {
        // No file yet: the first block is written with the genesis of a new chain.
        LancuchWezla wezel(plik);
        EXPECT_EQ(wezel.otworz(), OdczytLancucha::Brak);
        EXPECT_EQ(wezel.wysokosc(), 1);
        wyjscieZ([&] { EXPECT_TRUE(wezel.wykop(A())); });
        EXPECT_EQ(wezel.wysokosc(), 2);
        zgodnyZPlikiem(wezel);
    }

    LancuchWezla wezel(plik);
    otworzZ(wezel, b->W3());
    const std::uint64_t inode = wezelPliku(plik);
    for (int i = 0; i < 2; ++i) {
        const std::string przed = czytajPlik(plik);
        const std::string wyjscie = wyjscieZ([&] { EXPECT_TRUE(wezel.wykop(C())); });
        EXPECT_EQ(wyjscie.rfind("Kopanie bloku " + std::to_string(4 + i) + "... SUKCES!", 0), 0u) << wyjscie;
        const Blockchain c = wezel.kopia();
        ASSERT_EQ(c.wysokosc(), 5 + i);
        EXPECT_EQ(czytajPlik(plik), przed + rekord(c.pobierzBloki().back()));
        EXPECT_EQ(wezelPliku(plik), inode);
        EXPECT_EQ(c.pobierzBloki().back().transakcje, std::vector<Transakcja>{utworzNagrode(C(), R)});
        zgodnyZPlikiem(wezel);
    }
    const Blockchain c = wezel.kopia();
    EXPECT_EQ(wyjscieZ([&] { EXPECT_TRUE(c.czyPoprawny()); }), "");
}

TEST_F(WezelLancucha, OpenDropsOnlyATornLastRecord) {
    const std::string stary = tekst(b->W3());
    const std::string r = rekord(b->g4);
    const std::size_t poSiedmiuLiniach = [&] {
        std::size_t k = 0;
        for (int i = 0; i < 7; ++i) k = r.find('\n', k) + 1;
        return k;
    }();
    struct Przypadek {
        const char* nazwa;
        std::string ogon;
    };
    const Przypadek przypadki[] = {
        {"w polowie rekordu", r.substr(0, poSiedmiuLiniach)},
        {"w polowie ostatniej linii", r.substr(0, r.size() - 40)},
        {"bez ostatniego konca linii", r.substr(0, r.size() - 1)},
        {"sam znacznik", "=== BLOK ===\n"},
        {"pol znacznika", "=== BL"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        zapiszPlik(plik, stary + p.ogon);
        const std::uint64_t inode = wezelPliku(plik);
        LancuchWezla wezel(plik);
        OdczytLancucha odczyt = OdczytLancucha::BladOdczytu;
        EXPECT_EQ(wyjscieZ([&] { odczyt = wezel.otworz(); }), "Usunieto niepelny ostatni rekord z pliku " + plik +
                                                                  " (" + std::to_string(p.ogon.size()) + " bajtow).\n");
        EXPECT_EQ(odczyt, OdczytLancucha::Wczytany);
        EXPECT_EQ(wezel.kopia().pobierzBloki(), b->W3());
        EXPECT_EQ(czytajPlik(plik), stary);

        wyjscieZ([&] { EXPECT_TRUE(wezel.wykop(C())); });
        EXPECT_EQ(czytajPlik(plik), stary + rekord(wezel.kopia().pobierzBloki().back()));
        EXPECT_EQ(wezelPliku(plik), inode);
        zgodnyZPlikiem(wezel);
    }
}

// Results, heights, balances and console lines that the file-based adoption
// rule gives for the same own chain and received text.
TEST_F(WezelLancucha, AdoptionGivesTheResultsOfTheFileBasedRule) {
    const std::string blad = "  [BLAD] Blok #4";
    const std::string nieDluzszy = " - zostaje przy swoim.\n";
    const std::string niePoprawny = "Otrzymany lancuch NIE jest poprawny - odrzucam.\n";
    const std::string nieLancuch = "Otrzymane dane nie sa poprawnym lancuchem.\n";
    auto zmniejsza = [](std::int64_t stare, std::int64_t nowe) {
        return "Otrzymany lancuch jest dluzszy, ale ZMNIEJSZYLBY Twoje saldo (" + std::to_string(stare) + " -> " +
               std::to_string(nowe) + ") - odrzucam.\n";
    };
    const std::string przyjety5 = "Przyjeto nowy, dluzszy lancuch (5 blokow).\n";
    std::vector<Blok> W3g4 = b->W3();
    W3g4.push_back(b->g4);
    std::vector<Blok> W3x4 = b->W3();
    W3x4.push_back(b->x4);
    std::vector<Blok> W3r4 = b->W3();
    W3r4.push_back(b->r4);
    std::vector<Blok> W3s4 = b->W3();
    W3s4.push_back(b->s4);
    const std::int64_t saldoW3 = 2 * R + wplata;

    const std::vector<Blok> nic;

    struct Przypadek {
        const char* nazwa;
        std::vector<Blok> wlasny;
        std::string otrzymany;
        std::string adres;
        bool zaNajdluzszym;
        WynikPrzyjecia wynik;
        std::int32_t wysokoscOtrzymanego, wysokoscWlasnego;
        std::int64_t saldoWlasne, saldoOtrzymane;
        std::string wyjscie;
        std::vector<Blok> po;                // the node's chain afterwards
        std::vector<Blok> otrzymanyLancuch;  // ZmniejszaSaldo: the received chain, if handed back
        int wspolne;                         // blocks it shares with the own chain (-1: none, or not a chain)
    };
    const Przypadek przypadki[] = {
        {"dluzszy", b->W3(), tekst(W3g4), A(), false, WynikPrzyjecia::Przyjety, 5, 4, saldoW3, saldoW3, przyjety5, W3g4,
         nic, 4},
        {"ten sam", b->W3(), tekst(b->W3()), A(), false, WynikPrzyjecia::NieDluzszy, 4, 4, 0, 0,
         "Otrzymany lancuch (4 blokow) nie jest dluzszy niz moj (4 blokow)" + nieDluzszy, b->W3(), nic, 4},
        {"krotszy", b->W3(), tekst(b->W2()), A(), false, WynikPrzyjecia::NieDluzszy, 3, 4, 0, 0,
         "Otrzymany lancuch (3 blokow) nie jest dluzszy niz moj (4 blokow)" + nieDluzszy, b->W3(), nic, 3},
        {"wydaje wiecej niz ma", b->W3(), tekst(W3x4), A(), false, WynikPrzyjecia::NiePoprawny, 5, 4, 0, 0,
         blad +
             " zawiera transakcje wydajaca wiecej niz nadawca faktycznie mial (falszywe saldo / podwojne wydanie)!\n" +
             niePoprawny,
         b->W3(), nic, 4},
        {"powtarza przelew wspolnej czesci", b->W3(), tekst(W3r4), A(), false, WynikPrzyjecia::NiePoprawny, 5, 4, 0, 0,
         blad + " zawiera powtorzona transakcje (ten sam podpis byl juz wczesniej w lancuchu)!\n" + niePoprawny,
         b->W3(), nic, 4},
        {"rozwidlenie zabiera nagrode", b->W3(), tekst(b->E()), A(), false, WynikPrzyjecia::ZmniejszaSaldo, 5, 4,
         saldoW3, R + wplata, zmniejsza(saldoW3, R + wplata), b->W3(), b->E(), 3},
        {"rozwidlenie zabiera nagrode, za najdluzszym", b->W3(), tekst(b->E()), A(), true, WynikPrzyjecia::Przyjety, 5,
         4, saldoW3, R + wplata,
         "Porzucono wlasne nagrody z 1 zastapionych blokow (saldo " + std::to_string(saldoW3) + " -> " +
             std::to_string(R + wplata) + ").\n" + przyjety5,
         b->E(), nic, 3},
        // Only own rewards of replaced blocks may go: not an own payment added after them.
        {"dopisuje wlasny wydatek, za najdluzszym", b->W3(), tekst(W3s4), A(), true, WynikPrzyjecia::ZmniejszaSaldo, 5,
         4, saldoW3, saldoW3 - wplata, zmniejsza(saldoW3, saldoW3 - wplata), b->W3(), W3s4, 4},
        {"rozwidlenie zabiera przelew, za najdluzszym", b->W2(), tekst(b->F()), A(), true,
         WynikPrzyjecia::ZmniejszaSaldo, 4, 3, R + wplata, R, zmniejsza(R + wplata, R), b->W2(), b->F(), 2},
        {"rozwidlenie bez wlasnego adresu", b->W3(), tekst(b->E()), "", false, WynikPrzyjecia::Przyjety, 5, 4, 0, 0,
         przyjety5, b->E(), nic, 3},
        {"inna geneza", b->W3(), tekst(b->K()), A(), false, WynikPrzyjecia::ZmniejszaSaldo, 5, 4, saldoW3, 0,
         zmniejsza(saldoW3, 0), b->W3(), b->K(), -1},
        {"inna geneza bez wlasnego adresu", b->W3(), tekst(b->K()), "", false, WynikPrzyjecia::Przyjety, 5, 4, 0, 0,
         przyjety5, b->K(), nic, -1},
        {"smieci", b->W3(), "to nie jest lancuch\n", A(), false, WynikPrzyjecia::NieLancuch, 0, 0, 0, 0, nieLancuch,
         b->W3(), nic, -1},
        {"zla liczba za wspolna czescia", b->W3(), tekst(b->W3()) + "=== BLOK ===\n4\np\nh\nzle\n0\n0\n", A(), false,
         WynikPrzyjecia::NieLancuch, 0, 0, 0, 0, nieLancuch, b->W3(), nic, 4},
        {"pusty", b->W3(), "", A(), false, WynikPrzyjecia::BrakDanych, 0, 0, 0, 0, "Nie udalo sie odebrac lancucha.\n",
         b->W3(), nic, -1},
    };
    // The whole text, and (from a peer that knows where the chains split) only the blocks after the common part.
    for (const bool dalsze : {false, true}) {
        for (const auto& p : przypadki) {
            if (dalsze && p.wspolne < 0) continue;
            SCOPED_TRACE(std::string(p.nazwa) + (dalsze ? ", przyjmijDalsze" : ""));
            LancuchWezla wezel(plik);
            otworzZ(wezel, p.wlasny);
            const std::string przed = czytajPlik(plik);
            const std::uint64_t inode = wezelPliku(plik);
            OpcjePrzyjecia opcje;
            opcje.podazajZaNajdluzszym = p.zaNajdluzszym;
            PrzyjecieLancucha w;
            EXPECT_EQ(wyjscieZ([&] {
                          if (!dalsze) {
                              w = wezel.przyjmij(p.otrzymany, p.adres, opcje);
                              return;
                          }
                          const auto wspolne = static_cast<std::size_t>(p.wspolne);
                          const std::size_t od = tekst({p.wlasny.begin(), p.wlasny.begin() + p.wspolne}).size();
                          w = wezel.przyjmijDalsze(wspolne, std::string_view(p.otrzymany).substr(od), p.adres, opcje);
                      }),
                      p.wyjscie);
            EXPECT_EQ(w.wynik, p.wynik);
            EXPECT_EQ(w.wysokoscOtrzymanego, p.wysokoscOtrzymanego);
            EXPECT_EQ(w.wysokoscWlasnego, p.wysokoscWlasnego);
            EXPECT_EQ(w.saldoWlasne, p.saldoWlasne);
            EXPECT_EQ(w.saldoOtrzymane, p.saldoOtrzymane);
            // A received chain handed back (only with ZmniejszaSaldo) is the whole of it.
            if (p.otrzymanyLancuch.empty()) {
                EXPECT_EQ(w.otrzymany, nullptr);
            } else if (w.otrzymany) {
                EXPECT_EQ(w.otrzymany->pobierzBloki(), p.otrzymanyLancuch);
            }

            EXPECT_EQ(wezel.kopia().pobierzBloki(), p.po);
            zgodnyZPlikiem(wezel);
            if (p.po == p.wlasny) {
                EXPECT_EQ(czytajPlik(plik), przed);
            } else if (p.po[0] == p.wlasny[0]) {
                // Only what follows the common part was written, in the same file.
                EXPECT_EQ(wezelPliku(plik), inode);
            }
        }
    }
}

// A peer's word on where the chains split is checked like the rest.
TEST_F(WezelLancucha, FollowingBlocksFromAWrongForkPointAreRefused) {
    const std::string nieLancuch = "Otrzymane dane nie sa poprawnym lancuchem.\n";
    struct Przypadek {
        std::size_t wspolne;
        WynikPrzyjecia wynik;
        std::int32_t wysokoscOtrzymanego;
        std::int32_t wysokoscWlasnego;
        std::string wyjscie;
    };
    const Przypadek przypadki[] = {
        {0, WynikPrzyjecia::NieLancuch, 0, 0, nieLancuch},
        {5, WynikPrzyjecia::NieLancuch, 0, 0, nieLancuch},
        // Not longer: refused by its height before any check.
        {2, WynikPrzyjecia::NieDluzszy, 3, 4,
         "Otrzymany lancuch (3 blokow) nie jest dluzszy niz moj (4 blokow) - zostaje przy swoim.\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wspolne);
        LancuchWezla wezel(plik);
        otworzZ(wezel, b->W3());
        const std::string przed = czytajPlik(plik);
        PrzyjecieLancucha w;
        EXPECT_EQ(wyjscieZ([&] { w = wezel.przyjmijDalsze(p.wspolne, rekord(b->g4), A()); }), p.wyjscie);
        EXPECT_EQ(w.wynik, p.wynik);
        EXPECT_EQ(w.wysokoscOtrzymanego, p.wysokoscOtrzymanego);
        EXPECT_EQ(w.wysokoscWlasnego, p.wysokoscWlasnego);
        EXPECT_EQ(czytajPlik(plik), przed);
        EXPECT_EQ(wezel.kopia().pobierzBloki(), b->W3());
    }
}

// Blocks sent after a common part, some in pieces of a branch that is not
// longer yet: only a branch that has become longer reaches the rule, as one.
TEST_F(WezelLancucha, PiecesOfADifferenceJoinTheChainOrWaitAside) {
    using R = PrzyjecieRoznicy::Rodzaj;
    LancuchWezla wezel(plik);
    otworzZ(wezel, b->W3());
    const std::string przed = czytajPlik(plik);
    PrzyjecieRoznicy w;

    // Not held here: nothing printed, nothing changed, for this source nor another.
    EXPECT_EQ(wyjscieZ([&] { w = wezel.przyjmijRoznice("p", 4, b->e3.hash, rekord(b->g4), 5, ""); }), "");
    EXPECT_EQ(w.rodzaj, R::BrakPodstawy);

    // The first piece of a fork (E replaces w3) is no longer than W3: kept aside.
    EXPECT_EQ(wyjscieZ([&] { w = wezel.przyjmijRoznice("p", 3, b->w2.hash, rekord(b->e3), 5, ""); }), "");
    EXPECT_EQ(w.rodzaj, R::Odlozona);
    EXPECT_EQ(w.galaz.wysokosc, 4);
    EXPECT_EQ(w.galaz.hash, b->e3.hash);
    EXPECT_EQ(czytajPlik(plik), przed);
    // Its next piece from another source has no branch to join.
    EXPECT_EQ(wezel.przyjmijRoznice("q", 4, b->e3.hash, rekord(b->e4), 5, "").rodzaj, R::BrakPodstawy);
    // From its source it makes the branch longer: adopted as one.
    EXPECT_EQ(wyjscieZ([&] { w = wezel.przyjmijRoznice("p", 4, b->e3.hash, rekord(b->e4), 5, ""); }),
              "Przyjeto nowy, dluzszy lancuch (5 blokow).\n");
    EXPECT_EQ(w.rodzaj, R::Rozstrzygnieta);
    EXPECT_EQ(w.przyjecie.wynik, WynikPrzyjecia::Przyjety);
    EXPECT_EQ(zPliku(plik), b->E());
    zgodnyZPlikiem(wezel);

    // A chain with another genesis, sent from the start.
    EXPECT_EQ(wezel.przyjmijRoznice("p", 0, "", tekst(b->K()) + rekord(b->k4), 6, "").przyjecie.wynik,
              WynikPrzyjecia::NiePoprawny) << "k4 twice does not link";
    EXPECT_EQ(wezel.przyjmijRoznice("p", 0, "", tekst(b->K()), 5, "").przyjecie.wynik, WynikPrzyjecia::NieDluzszy);
    otworzZ(wezel, b->W3());
    EXPECT_EQ(wezel.przyjmijRoznice("p", 0, "", tekst(b->K()), 5, "").przyjecie.wynik, WynikPrzyjecia::Przyjety);
    EXPECT_EQ(zPliku(plik), b->K());
}

// A difference that lacks own coins hands back the whole received chain's
// text, for the fork.
TEST_F(WezelLancucha, ADifferenceThatLowersTheBalanceGivesTheWholeChainForTheFork) {
    LancuchWezla wezel(plik);
    otworzZ(wezel, b->W3());
    PrzyjecieRoznicy w;
    wyjscieZ([&] { w = wezel.przyjmijRoznice("p", 3, b->w2.hash, tekst({b->e3, b->e4}), 5, A()); });
    EXPECT_EQ(w.przyjecie.wynik, WynikPrzyjecia::ZmniejszaSaldo);
    EXPECT_EQ(w.tekstRozwidlenia, tekst(b->E()));
    EXPECT_EQ(zPliku(plik), b->W3());
}

// One node object through appends, a fork switch and mining: each change
// builds on where the one before left the file.
TEST_F(WezelLancucha, AppendForkAndMineKeepTheFileInStep) {
    LancuchWezla wezel(plik);
    otworzZ(wezel, b->W2());
    const std::uint64_t inode = wezelPliku(plik);

    wyjscieZ([&] { EXPECT_EQ(wezel.przyjmij(tekst(b->W3()), A()).wynik, WynikPrzyjecia::Przyjety); });
    EXPECT_EQ(wezel.kopia().pobierzBloki(), b->W3());
    zgodnyZPlikiem(wezel);

    wyjscieZ([&] { EXPECT_EQ(wezel.przyjmij(tekst(b->E()), "").wynik, WynikPrzyjecia::Przyjety); });
    EXPECT_EQ(wezel.kopia().pobierzBloki(), b->E());
    zgodnyZPlikiem(wezel);

    wyjscieZ([&] { EXPECT_TRUE(wezel.wykop(A())); });
    std::vector<Blok> oczekiwane = b->E();
    oczekiwane.push_back(wezel.kopia().pobierzBloki().back());
    EXPECT_EQ(wezel.kopia().pobierzBloki(), oczekiwane);
    EXPECT_EQ(wezel.saldo(A()), 2 * R + wplata);
    zgodnyZPlikiem(wezel);
    EXPECT_EQ(wezelPliku(plik), inode);
}

// A fork whose records reach the file only in part is refused with the own
// chain left in the file, and the next block is built on that chain.
TEST_F(WezelLancucha, AForkWrittenInPartLeavesTheOwnChainForTheNextBlock) {
    ASSERT_TRUE(zapiszLancuchDoPliku(lancuch(b->W3()), plik));
    const std::string wlasny = czytajPlik(plik);
    const std::uint64_t ciecie = tekst(b->W2()).size();
    const std::uint64_t nowyOgon = tekst({b->e3, b->e4}).size();
    // Room for the redo record (header, anchor and the new records) and for
    // the old records put back, not for all of the new ones.
    const std::uint64_t limit = std::max<std::uint64_t>(nowyOgon + 512 + 200, wlasny.size());
    ASSERT_LT(limit, ciecie + nowyOgon);
    const std::string wynikDziecka = folder.plik("wynik");
    const std::string wykopanyHash = folder.plik("wykopany");

    std::fflush(stdout);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The file size limit stays in this process only.
        LancuchWezla wezel(plik);
        wezel.otworz();
        rlimit stary{};
        ::getrlimit(RLIMIT_FSIZE, &stary);
        rlimit maly = stary;
        maly.rlim_cur = static_cast<rlim_t>(limit);
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &maly);
        PrzyjecieLancucha w;
        const std::string wyjscie = wyjscieZ([&] { w = wezel.przyjmij(tekst(b->E()), ""); });
        ::setrlimit(RLIMIT_FSIZE, &stary);
        zapiszPlik(wynikDziecka,
                   std::to_string(static_cast<int>(w.wynik)) + "\n" + (czytajPlik(plik) == wlasny ? "wlasny" : "inny") +
                       "\n" + (std::filesystem::exists(sciezkaRedo(plik)) ? "redo" : "bez redo") + "\n" + wyjscie);
        wyjscieZ([&] { wezel.wykop(A()); });
        zapiszPlik(wykopanyHash, wezel.ostatniBlok().hash);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string odmowa = "Nie udalo sie zapisac lancucha do pliku " + plik +
                               ".\nNie udalo sie zapisac otrzymanego lancucha (5 blokow) - zostaje przy swoim.\n";
    EXPECT_EQ(czytajPlik(wynikDziecka),
              std::to_string(static_cast<int>(WynikPrzyjecia::NieZapisany)) + "\nwlasny\nbez redo\n" + odmowa);

    LancuchWezla restart(plik);
    OdczytLancucha odczyt = OdczytLancucha::BladOdczytu;
    EXPECT_EQ(wyjscieZ([&] { odczyt = restart.otworz(); }), "");
    ASSERT_EQ(odczyt, OdczytLancucha::Wczytany);
    const Blockchain c = restart.kopia();
    ASSERT_EQ(c.wysokosc(), 5);
    EXPECT_EQ(std::vector<Blok>(c.pobierzBloki().begin(), c.pobierzBloki().begin() + 4), b->W3());
    EXPECT_EQ(c.pobierzBloki().back().hash, czytajPlik(wykopanyHash));
    EXPECT_EQ(restart.saldo(A()), 3 * R + wplata);
    zgodnyZPlikiem(restart);
}

// The copy takes in a fork that another object switched the file to: the
// whole of it, in step with the height.
TEST_F(WezelLancucha, CopyTakesInAForkAnotherWriterSwitchedTo) {
    LancuchWezla wezel(plik);
    otworzZ(wezel, b->W3());
    {
        LancuchWezla drugi(plik);
        ASSERT_EQ(drugi.otworz(), OdczytLancucha::Wczytany);
        wyjscieZ([&] { ASSERT_EQ(drugi.przyjmij(tekst(b->E()), "").wynik, WynikPrzyjecia::Przyjety); });
    }
    const Blockchain c = wezel.kopia();
    EXPECT_EQ(c.pobierzBloki(), b->E());
    EXPECT_EQ(wezel.wysokosc(), c.wysokosc());
    zgodnyZPlikiem(wezel);
}

// Own blocks received in other bytes (a number with a leading zero) are
// common blocks: only the blocks after them count as replaced.
TEST_F(WezelLancucha, OwnBlocksInOtherBytesAreCommon) {
    std::string otrzymany = tekst(b->E());
    const std::size_t w1 = rekord(b->G).size();
    std::size_t nonce = w1;
    for (int i = 0; i < 4; ++i) nonce = otrzymany.find('\n', nonce) + 1;
    otrzymany.insert(nonce, "0");
    std::vector<Blok> odczytane;
    ASSERT_TRUE(wczytajBlokiZTekstu(otrzymany, odczytane));
    ASSERT_EQ(odczytane, b->E());

    const std::int64_t saldoW3 = 2 * R + wplata;
    OpcjePrzyjecia opcje;
    opcje.podazajZaNajdluzszym = true;
    // The whole text, and the blocks after the genesis from a peer.
    for (const bool dalsze : {false, true}) {
        SCOPED_TRACE(dalsze);
        LancuchWezla wezel(plik);
        otworzZ(wezel, b->W3());
        const std::uint64_t inode = wezelPliku(plik);
        PrzyjecieLancucha w;
        EXPECT_EQ(wyjscieZ([&] {
                      w = dalsze ? wezel.przyjmijDalsze(1, std::string_view(otrzymany).substr(w1), A(), opcje)
                                 : wezel.przyjmij(otrzymany, A(), opcje);
                  }),
                  "Porzucono wlasne nagrody z 1 zastapionych blokow (saldo " + std::to_string(saldoW3) + " -> " +
                      std::to_string(R + wplata) + ").\nPrzyjeto nowy, dluzszy lancuch (5 blokow).\n");
        EXPECT_EQ(w.wynik, WynikPrzyjecia::Przyjety);
        EXPECT_EQ(wezel.kopia().pobierzBloki(), b->E());
        EXPECT_EQ(wezelPliku(plik), inode);
        zgodnyZPlikiem(wezel);
    }
}

TEST_F(WezelLancucha, ChangesByAnotherWriterAreBuiltOn) {
    LancuchWezla wezel(plik);
    otworzZ(wezel, b->W2());

    // The command-line tool mines a block (a new file replaces the old).
    Blockchain narzedzie;
    wyjscieZ([&] { ASSERT_TRUE(wykopBlokIZapisz(narzedzie, C(), plik, {})); });
    ASSERT_EQ(narzedzie.wysokosc(), 4);
    wyjscieZ([&] { EXPECT_TRUE(wezel.wykop(A())); });
    std::vector<Blok> oczekiwane = narzedzie.pobierzBloki();
    oczekiwane.push_back(wezel.kopia().pobierzBloki().back());
    EXPECT_EQ(wezel.kopia().pobierzBloki(), oczekiwane);
    EXPECT_EQ(wezel.saldo(C()), R);
    zgodnyZPlikiem(wezel);

    // Another node object appends to the same file in place.
    {
        LancuchWezla drugi(plik);
        ASSERT_EQ(drugi.otworz(), OdczytLancucha::Wczytany);
        wyjscieZ([&] { EXPECT_TRUE(drugi.wykop(B())); });
        oczekiwane.push_back(drugi.kopia().pobierzBloki().back());
    }
    wyjscieZ([&] { EXPECT_TRUE(wezel.wykop(A())); });
    oczekiwane.push_back(wezel.kopia().pobierzBloki().back());
    EXPECT_EQ(wezel.kopia().pobierzBloki(), oczekiwane);
    zgodnyZPlikiem(wezel);

    // A whole other chain saved over the file.
    ASSERT_TRUE(zapiszLancuchDoPliku(lancuch(b->K()), plik));
    wyjscieZ([&] { EXPECT_TRUE(wezel.wykop(B())); });
    oczekiwane = b->K();
    oczekiwane.push_back(wezel.kopia().pobierzBloki().back());
    EXPECT_EQ(wezel.kopia().pobierzBloki(), oczekiwane);
    EXPECT_EQ(wezel.saldo(A()), 0);
    EXPECT_EQ(wezel.saldo(C()), 4 * R);
    zgodnyZPlikiem(wezel);

    // Coins that exist only in the file written by the tool can be sent.
    wyjscieZ([&] { ASSERT_TRUE(wykopBlokIZapisz(narzedzie, A(), plik, {})); });
    Wysylka wysylka;
    wyjscieZ([&] { wysylka = wezel.wyslij(pa(), B(), R); });
    EXPECT_EQ(wysylka.wynik, WynikWyslania::Wyslano);
    EXPECT_EQ(wysylka.saldo, R);
    EXPECT_EQ(wezel.wysokosc(), 8);
    zgodnyZPlikiem(wezel);

    // A received chain is compared with the file as the tool left it.
    wyjscieZ([&] { ASSERT_TRUE(wykopBlokIZapisz(narzedzie, C(), plik, {})); });
    std::vector<Blok> otrzymany = narzedzie.pobierzBloki();
    otrzymany.push_back(wykopany4(9, {utworzNagrode(B(), R)}, otrzymany.back()));
    const std::string przed = czytajPlik(plik);
    wyjscieZ([&] { EXPECT_EQ(wezel.przyjmij(tekst(otrzymany), A()).wynik, WynikPrzyjecia::Przyjety); });
    EXPECT_EQ(wezel.kopia().pobierzBloki(), otrzymany);
    EXPECT_EQ(czytajPlik(plik), przed + rekord(otrzymany.back()));
    zgodnyZPlikiem(wezel);
    const Blockchain c = wezel.kopia();
    EXPECT_EQ(wyjscieZ([&] { EXPECT_TRUE(c.czyPoprawny()); }), "");
}

TEST_F(WezelLancucha, SendChecksTheBalanceAndSignsARepeatedTransferAnew) {
    LancuchWezla wezel(plik);
    otworzZ(wezel, b->W3());
    const std::string przed = czytajPlik(plik);
    const std::int64_t saldoA = 2 * R + wplata;

    struct Odmowa {
        const Portfel& portfel;
        std::int64_t kwota, saldo;
    };
    for (const Odmowa& o : {Odmowa{pc(), 1, 0}, Odmowa{pa(), saldoA + 1, saldoA}}) {
        Wysylka w;
        EXPECT_EQ(wyjscieZ([&] { w = wezel.wyslij(o.portfel, B(), o.kwota); }), "");
        EXPECT_EQ(w.wynik, WynikWyslania::ZaMaloSrodkow);
        EXPECT_EQ(w.saldo, o.saldo);
    }
    EXPECT_EQ(czytajPlik(plik), przed);

    // The same transfer twice, then the whole balance.
    std::vector<Transakcja> wyslane;
    for (const std::int64_t kwota : {3 * wplata, 3 * wplata, saldoA + 2 * R - 6 * wplata}) {
        const std::string plikPrzed = czytajPlik(plik);
        const std::int64_t saldoPrzed = wezel.saldo(A());
        Wysylka w;
        wyjscieZ([&] { w = wezel.wyslij(pa(), B(), kwota); });
        ASSERT_EQ(w.wynik, WynikWyslania::Wyslano);
        EXPECT_EQ(w.saldo, saldoPrzed);
        EXPECT_EQ(w.przelew.nadawca, A());
        EXPECT_EQ(w.przelew.odbiorca, B());
        EXPECT_EQ(w.przelew.kwota, kwota);
        const Blockchain c = wezel.kopia();
        const Blok& ostatni = c.pobierzBloki().back();
        EXPECT_EQ(ostatni.transakcje, (std::vector<Transakcja>{utworzNagrode(A(), R), w.przelew}));
        EXPECT_EQ(czytajPlik(plik), plikPrzed + rekord(ostatni));
        EXPECT_EQ(wezel.saldo(A()), saldoPrzed + R - kwota);
        wyslane.push_back(w.przelew);
    }
    EXPECT_EQ(wyslane[0].opis, "");
    EXPECT_EQ(wyslane[1].opis.rfind("#", 0), 0u) << wyslane[1].opis;
    EXPECT_NE(wyslane[1].podpis, wyslane[0].podpis);
    EXPECT_EQ(wezel.saldo(A()), R);
    zgodnyZPlikiem(wezel);
    const Blockchain c = wezel.kopia();
    EXPECT_EQ(wyjscieZ([&] { EXPECT_TRUE(c.czyPoprawny()); }), "");
}

}  // namespace

// A reader gets only what it lacks: the added blocks while nothing else
// changed, the whole chain after a replacement, here or by another writer.
TEST_F(WezelLancucha, ReadersGetTheBlocksTheyLack) {
    LancuchWezla wezel(plik);
    otworzZ(wezel, b->W2());

    ZmianyLancucha z = wezel.zmianyOd({});
    ASSERT_TRUE(z.odczytane);
    EXPECT_FALSE(z.dopisane);
    EXPECT_EQ(z.bloki, b->W2());

    ZmianyLancucha bez = wezel.zmianyOd(z.wersja);
    EXPECT_TRUE(bez.dopisane);
    EXPECT_TRUE(bez.bloki.empty());
    EXPECT_EQ(bez.wersja, z.wersja);

    // Appended here, then by another writer of the file.
    wyjscieZ([&] { ASSERT_EQ(wezel.przyjmij(tekst(b->W3()), A()).wynik, WynikPrzyjecia::Przyjety); });
    {
        LancuchWezla drugi(plik);
        ASSERT_EQ(drugi.otworz(), OdczytLancucha::Wczytany);
        wyjscieZ([&] { ASSERT_EQ(drugi.przyjmij(tekst(b->E()), "").wynik, WynikPrzyjecia::Przyjety); });
    }
    ZmianyLancucha po = wezel.zmianyOd(z.wersja);
    EXPECT_FALSE(po.dopisane) << "another writer replaced w3";
    EXPECT_EQ(po.bloki, b->E());

    const WersjaLancucha e = po.wersja;
    wyjscieZ([&] { ASSERT_TRUE(wezel.wykop(A())); });
    ZmianyLancucha dalej = wezel.zmianyOd(e);
    EXPECT_TRUE(dalej.dopisane);
    ASSERT_EQ(dalej.bloki.size(), 1u);
    EXPECT_EQ(dalej.bloki[0], wezel.ostatniBlok());

    // A whole other chain saved over the file.
    ASSERT_TRUE(zapiszLancuchDoPliku(lancuch(b->K()), plik));
    ZmianyLancucha inny = wezel.zmianyOd(dalej.wersja);
    EXPECT_FALSE(inny.dopisane);
    EXPECT_EQ(inny.od, 0u);
    EXPECT_EQ(inny.bloki, b->K());
}

// A replacement made here keeps the blocks both chains share for the reader;
// a long load comes in pieces of the size asked for.
TEST_F(WezelLancucha, ReadersKeepTheSharedBlocksAndReadInPieces) {
    LancuchWezla wezel(plik);
    otworzZ(wezel, b->W3());
    ZmianyLancucha pierwszy = wezel.zmianyOd({}, 3);
    ASSERT_TRUE(pierwszy.odczytane);
    EXPECT_EQ(pierwszy.od, 0u);
    ASSERT_EQ(pierwszy.bloki.size(), 3u);
    ZmianyLancucha reszta = wezel.zmianyOd(pierwszy.wersja, 3);
    EXPECT_TRUE(reszta.dopisane);
    EXPECT_EQ(reszta.od, 3u);
    ASSERT_EQ(reszta.bloki.size(), 1u);
    EXPECT_EQ(reszta.bloki[0], b->W3()[3]);

    wyjscieZ([&] { ASSERT_EQ(wezel.przyjmij(tekst(b->E()), "").wynik, WynikPrzyjecia::Przyjety); });
    ZmianyLancucha po = wezel.zmianyOd(reszta.wersja);
    EXPECT_FALSE(po.dopisane);
    EXPECT_EQ(po.od, 3u) << "G, w1 and w2 stay";
    const std::vector<Blok> e = b->E();
    EXPECT_EQ(po.bloki, std::vector<Blok>(e.begin() + 3, e.end()));
    // A reader that had only the first two blocks before the cut keeps them.
    ZmianyLancucha krotszy = wezel.zmianyOd({2, pierwszy.wersja.przepisania}, 1);
    EXPECT_EQ(krotszy.od, 2u);
    ASSERT_EQ(krotszy.bloki.size(), 1u);
    EXPECT_EQ(krotszy.bloki[0], b->E()[2]);
}
