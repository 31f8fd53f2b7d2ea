// Chains made to take a running node's coins or its kept fork, pushed by the
// tool to a real serve on loopback; the honest outcome is asserted.
#include "fixtures.h"
#include "test_support/node_process.h"

#include "ledger/blockchain.h"
#include "ledger/chain_file.h"
#include "ledger/coin.h"
#include "ledger/proof_of_work.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const std::string adresObcego = adresFrazy("zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong");

Blok wykopanyNa(const Blok& poprzedni, std::vector<Transakcja> transakcje) {
    Blok b(poprzedni.indeks + 1, std::move(transakcje), poprzedni.hash);
    szukajDowoduPracy(b, Blockchain().trudnosc);
    return b;
}

// `ile` blocks on `bloki`, each rewarding `gornik`.
std::vector<Blok> zNagrodamiDla(std::vector<Blok> bloki, int ile, const std::string& gornik) {
    for (int i = 0; i < ile; ++i) bloki.push_back(wykopanyNa(bloki.back(), {utworzNagrode(gornik, nagrodaZaBlok)}));
    return bloki;
}

std::string jakoTekst(const std::vector<Blok>& bloki) {
    Blockchain lancuch;
    lancuch.zastapBloki(bloki);
    return lancuchNaTekst(lancuch);
}

std::vector<Blok> blokiPliku(const std::string& sciezka) {
    Blockchain lancuch;
    EXPECT_TRUE(wczytajLancuchZPliku(lancuch, sciezka));
    return lancuch.pobierzBloki();
}

std::size_t ileWystapien(const std::string& tekst, const std::string& wzor) {
    std::size_t ile = 0;
    for (std::size_t p = tekst.find(wzor); p != std::string::npos; p = tekst.find(wzor, p + 1)) ++ile;
    return ile;
}

// A folder that holds a chain and knows one node, for the tool to push from.
struct Nadawca {
    FolderTymczasowy folder;

    Nadawca(const std::vector<Blok>& bloki, const std::string& portCelu) {
        zapiszPlik(folder.plik("blockchain.dat"), jakoTekst(bloki));
        zapiszPlik(folder.plik("wezly.dat"), "127.0.0.1 " + portCelu + " - -\n");
    }
    // The tool's last line: its counts.
    std::string rozglos() const {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, {"broadcast", "--port", "1"});
        EXPECT_EQ(wynik.kod, 0) << wynik.bledy;
        const std::vector<std::string> wyjscie = linie(wynik.wyjscie);
        return wyjscie.empty() ? std::string() : wyjscie.back();
    }
};

// A node with 150 KTB of its own keeps as its fork an honest rival that
// lacks 50 of them; an attacker's longer chain from another genesis, which
// lacks all 150, pushed again and again, does not take its place. A rival
// that lacks as little and is longer still does.
TEST(AtakNaLancuch, AChainOfAnotherGenesisDoesNotReplaceTheKeptFork) {
    FolderZWezlem a;
    ASSERT_EQ(uruchomWezel(a.folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(a.folder.sciezka, {"mine", "3", "--port", a.port}).kod, 0);
    const std::vector<Blok> wlasne = blokiPliku(a.plikLancucha());
    ASSERT_EQ(wlasne.size(), 4u);
    const std::vector<Blok> rywal = zNagrodamiDla({wlasne.begin(), wlasne.begin() + 3}, 2, adresObcego);
    Blok geneza = wlasne.front();
    --geneza.znacznikCzasu;
    geneza.hash = geneza.obliczHash();
    const std::vector<Blok> napastnik = zNagrodamiDla({geneza}, 5, adresObcego);
    const std::string plikRozwidlenia = a.folder.plik("rozwidlenie.dat");
    ASSERT_TRUE(a.uruchom()) << a.log();

    const std::string odrzucony = "ZMNIEJSZYLBY Twoje saldo";
    Nadawca uczciwy(rywal, a.port);
    EXPECT_EQ(uczciwy.rozglos(), "Rozgloszono: 1/1");
    ASSERT_TRUE(czekajAz([&] { return czytajPlik(plikRozwidlenia) == jakoTekst(rywal); }, 10s)) << a.log();
    EXPECT_NE(uruchomWezel(a.folder.sciezka, {"fork"}).wyjscie.find("Brakuje w nim 50 KTB Twojego salda."),
              std::string::npos);

    Nadawca atak(napastnik, a.port);
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(atak.rozglos(), "Rozgloszono: 1/1");
        EXPECT_TRUE(czekajAz([&] { return ileWystapien(a.log(), odrzucony) >= 1 + i; }, 10s)) << a.log();
        EXPECT_TRUE(czytajPlik(plikRozwidlenia) == jakoTekst(rywal))
            << "push " << i << ": the fork file holds " << wysokoscPliku(plikRozwidlenia) << " blocks";
    }
    EXPECT_NE(a.log().find("ZMNIEJSZYLBY Twoje saldo (15000000000 -> 0)"), std::string::npos) << a.log();

    const std::vector<Blok> dluzszyRywal = zNagrodamiDla(rywal, 1, adresObcego);
    Nadawca drugi(dluzszyRywal, a.port);
    EXPECT_EQ(drugi.rozglos(), "Rozgloszono: 1/1");
    EXPECT_TRUE(czekajAz([&] { return czytajPlik(plikRozwidlenia) == jakoTekst(dluzszyRywal); }, 10s)) << a.log();
    EXPECT_TRUE(blokiPliku(a.plikLancucha()) == wlasne);
    EXPECT_EQ(a.zatrzymaj(), 0) << a.log();
}

// A node that follows the longest chain gets a longer one that replaces none
// of its blocks but holds a transfer of 20 KTB that its wallet signed on a
// branch it has left: the node keeps its chain and its coins, and says the
// chain would lower its balance, not that it gave up own rewards.
TEST(AtakNaLancuch, FollowingTheLongestChainGivesUpNoTransferSignedElsewhere) {
    FolderZWezlem a;
    ASSERT_EQ(uruchomWezel(a.folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(a.folder.sciezka, {"mine", "2", "--port", a.port}).kod, 0);
    const std::string wlasnyTekst = czytajPlik(a.plikLancucha());
    const std::vector<Blok> wlasne = blokiPliku(a.plikLancucha());
    ASSERT_EQ(wlasne.size(), 3u);
    const WynikProcesu saldo = uruchomWezel(a.folder.sciezka, {"balance"});
    ASSERT_EQ(saldo.wyjscie, "100 KTB\n");

    const Transakcja podpisanaGdzieIndziej =
        utworzIPodpiszTransakcje(portfelZFrazy(frazaTestowa), adresObcego, 20 * jednostekNaMonete, "");
    std::vector<Blok> napastnik = wlasne;
    napastnik.push_back(
        wykopanyNa(napastnik.back(), {utworzNagrode(adresObcego, nagrodaZaBlok), podpisanaGdzieIndziej}));
    napastnik = zNagrodamiDla(napastnik, 1, adresObcego);
    ASSERT_TRUE(a.uruchom({"--follow-longest"})) << a.log();

    Nadawca atak(napastnik, a.port);
    EXPECT_EQ(atak.rozglos(), "Rozgloszono: 1/1");
    ASSERT_TRUE(czekajAz(
        [&] {
            const std::string log = a.log();
            return log.find("ZMNIEJSZYLBY") != std::string::npos || log.find("Przyjeto") != std::string::npos;
        },
        10s))
        << a.log();
    const std::string log = a.log();
    EXPECT_NE(log.find("ZMNIEJSZYLBY Twoje saldo (10000000000 -> 8000000000) - odrzucam."), std::string::npos) << log;
    EXPECT_EQ(log.find("Porzucono wlasne nagrody"), std::string::npos) << log;
    EXPECT_EQ(log.find("Przyjeto"), std::string::npos) << log;
    EXPECT_TRUE(czytajPlik(a.plikLancucha()) == wlasnyTekst) << wysokoscPliku(a.plikLancucha()) << " blocks";
    EXPECT_EQ(uruchomWezel(a.folder.sciezka, {"balance"}).wyjscie, saldo.wyjscie);
    EXPECT_EQ(a.zatrzymaj(), 0) << a.log();
}

}  // namespace
