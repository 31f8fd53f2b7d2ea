/*
 * Starts the node's "serve" mode as a child process and checks it only through exit codes, logs,
 * its chain and node-list files, and the answers other runs of the tool get. The tests cover
 * refused options and a port that is already taken, a prompt stop on SIGTERM or SIGINT, chains
 * pushed by the tool and adopted, a node that comes back after missing a broadcast, a node never
 * adding itself to its own list, a mining loop pushing blocks, and bootstrapping through seeds.
 * Each node gets its own temporary folder and free ports. Tests wait for listening before acting
 * and for exit before comparing files, so every file read happens after the node's writes have
 * finished.
 */
#include "fixtures.h"
#include "test_support/node_process.h"

#include <csignal>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Returns the raw output including its newline. Callers compare it with text such as "2\n", or
// prefix "0" before std::stoi so that empty output reads as 0 instead of throwing.
std::string wysokosc(const std::string& folder) {
    return uruchomWezel(folder, {"height"}).wyjscie;
}

TEST(Serwer, APortThatCannotBeOpenedEndsWithOne) {
    const ZajetyPort zajety;
    // The port must really be held first, so a failure to bind here is not blamed on the node.
    ASSERT_TRUE(zajety.zajety);
    const std::string port = std::to_string(zajety.port);

    FolderTymczasowy folder;
    const WynikProcesu wynik = uruchomWezel(folder.sciezka, {"serve", "--port", port, "--no-discovery"});
    EXPECT_EQ(wynik.kod, 1);
    // The exact error names the port that could not be opened.
    EXPECT_EQ(wynik.bledy, "BLAD: nie udalo sie nasluchiwac na porcie " + port + " (port juz zajety?).\n");
}

TEST(Serwer, BadOptionValuesAreRefused) {
    FolderTymczasowy folder;
    // Ports 0 and 65536 lie outside 1 to 65535, "abc" is not a number, discovery port 0 is refused
    // the same way, and a host name is refused for --announce-to. Only a nonzero exit and some
    // error text are required, not the wording.
    for (const auto& [opcja, wartosc] :
         std::vector<std::pair<std::string, std::string>>{{"--port", "0"},
                                                          {"--port", "65536"},
                                                          {"--port", "abc"},
                                                          {"--discovery-port", "0"},
                                                          {"--announce-to", "localhost"}}) {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, {"serve", opcja, wartosc});
        EXPECT_EQ(wynik.kod, 1) << opcja << " " << wartosc;
        EXPECT_FALSE(wynik.bledy.empty());
    }
}

// Discovery runs too, announcing only to loopback on a port of its own.
TEST(Serwer, StopsWithinASecondOfASignalWhileIdle) {
    // Each signal gets a fresh folder and fresh ports.
    for (const int sygnal : {SIGTERM, SIGINT}) {
        FolderTymczasowy folder;
        const std::string port = std::to_string(wolnyPort());
        ProcesWezla wezel(folder.sciezka, {"serve", "--port", port, "--announce-to", "127.0.0.1", "--discovery-port",
                                           std::to_string(wolnyPort(SOCK_DGRAM))});
        // The signal is sent only after the node listens, so the idle shutdown path is what gets
        // timed.
        ASSERT_TRUE(wezel.czekajNaNasluch(port, 20s)) << wezel.log();
        wezel.sygnal(sygnal);
        // One second is the whole allowance for stopping; the log is attached on failure.
        EXPECT_EQ(wezel.czekajNaKoniec(1s), 0) << "signal " << sygnal << "\n" << wezel.log();
        EXPECT_NE(wezel.log().find("Nieaktywny."), std::string::npos);
    }
}

TEST(Serwer, AdoptsChainsThatTheToolPushes) {
    FolderTymczasowy a, b;
    ASSERT_EQ(uruchomWezel(a.sciezka, {"init"}).kod, 0);
    // The first output line of "address" is A's key, used later as the payment target.
    const std::string adresA = linie(uruchomWezel(a.sciezka, {"address"}).wyjscie).at(0);
    const std::string portA = std::to_string(wolnyPort());
    ProcesWezla wezelA(a.sciezka, {"serve", "--port", portA, "--no-discovery"});
    ASSERT_TRUE(wezelA.czekajNaNasluch(portA, 20s)) << wezelA.log();

    ASSERT_EQ(uruchomWezel(b.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(b.sciezka, {"nodes", "add", "127.0.0.1", portA}).kod, 0);
    // Mining two blocks pushes the chain to A, and the run reports 1 of 1 nodes reached.
    EXPECT_EQ(linie(uruchomWezel(b.sciezka, {"mine", "2"}).wyjscie).back(), "Rozgloszono: 1/1");
    EXPECT_EQ(linie(uruchomWezel(b.sciezka, {"send", adresA, "10"}).wyjscie).back(),
              "Transakcja wyslana i zapisana. Rozgloszono do 1/1 wezlow.");

    wezelA.sygnal(SIGTERM);
    // A must exit before the files are compared, so all its writes are finished.
    ASSERT_EQ(wezelA.czekajNaKoniec(10s), 0) << wezelA.log();
    EXPECT_EQ(czytajPlik(a.plik("blockchain.dat")), czytajPlik(b.plik("blockchain.dat")));
    // A never mined, so its 10 KTB can only come from the chain B pushed.
    EXPECT_EQ(uruchomWezel(a.sciezka, {"balance"}).wyjscie, "10 KTB\n");
}

// The tool keeps no pause across runs: a node that was down when it mined is
// reached by the next broadcast as soon as it is back.
TEST(Serwer, TheToolReachesANodeAsSoonAsItIsBack) {
    FolderTymczasowy a, b;
    const std::string portA = std::to_string(wolnyPort());
    ASSERT_EQ(uruchomWezel(b.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(b.sciezka, {"nodes", "add", "127.0.0.1", portA}).kod, 0);
    // A is not running yet, so this broadcast reaches nobody.
    EXPECT_EQ(linie(uruchomWezel(b.sciezka, {"mine"}).wyjscie).back(), "Rozgloszono: 0/1");

    ProcesWezla wezelA(a.sciezka, {"serve", "--port", portA, "--no-discovery"});
    ASSERT_TRUE(wezelA.czekajNaNasluch(portA, 20s)) << wezelA.log();
    // The next broadcast reaches A at once; no back-off is carried over from the failed run.
    EXPECT_EQ(linie(uruchomWezel(b.sciezka, {"broadcast"}).wyjscie).back(), "Rozgloszono: 1/1");
    wezelA.sygnal(SIGTERM);
    ASSERT_EQ(wezelA.czekajNaKoniec(10s), 0) << wezelA.log();
    EXPECT_EQ(czytajPlik(a.plik("blockchain.dat")), czytajPlik(b.plik("blockchain.dat")));
}

// A peer's reply may name the folder's own node; --port tells which one it is.
TEST(Serwer, RepliesNeverAddTheFoldersOwnNode) {
    FolderTymczasowy a, b;
    const std::string portA = std::to_string(wolnyPort());
    const std::string portB = std::to_string(wolnyPort());
    // A's list holds an entry for B's port, which A can pass back in its replies.
    zapiszPlik(a.plik("wezly.dat"), "127.0.0.1 " + portB + " - B\n");
    ProcesWezla wezelA(a.sciezka, {"serve", "--port", portA, "--no-discovery"});
    ASSERT_TRUE(wezelA.czekajNaNasluch(portA, 20s)) << wezelA.log();

    ASSERT_EQ(uruchomWezel(b.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(b.sciezka, {"nodes", "add", "127.0.0.1", portA}).kod, 0);
    const WynikProcesu kopanie = uruchomWezel(b.sciezka, {"mine", "--port", portB});
    EXPECT_EQ(linie(kopanie.wyjscie).back(), "Rozgloszono: 1/1");
    // After mining, B's list holds only A.
    EXPECT_EQ(czytajPlik(b.plik("wezly.dat")), "127.0.0.1 " + portA + " - -\n");
    EXPECT_EQ(linie(uruchomWezel(b.sciezka, {"broadcast", "--port", portB}).wyjscie).back(), "Rozgloszono: 1/1");
    // The same holds after a broadcast with the same --port.
    EXPECT_EQ(czytajPlik(b.plik("wezly.dat")), "127.0.0.1 " + portA + " - -\n");
    // Port 0 is refused with exit code 1.
    EXPECT_EQ(uruchomWezel(b.sciezka, {"broadcast", "--port", "0"}).kod, 1);
}

TEST(Serwer, TheMiningLoopPushesEachBlockToTheOtherNode) {
    FolderTymczasowy a, b;
    const std::string portA = std::to_string(wolnyPort());
    const std::string portB = std::to_string(wolnyPort());
    ProcesWezla wezelB(b.sciezka, {"serve", "--port", portB, "--no-discovery"});
    ASSERT_TRUE(wezelB.czekajNaNasluch(portB, 20s)) << wezelB.log();

    ASSERT_EQ(uruchomWezel(a.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(a.sciezka, {"nodes", "add", "127.0.0.1", portB}).kod, 0);
    // A mines continuously and knows B only through its node list.
    ProcesWezla wezelA(a.sciezka, {"serve", "--port", portA, "--mine", "--no-discovery"});
    // Waits until B reaches height 3; 120 seconds leaves room for proof of work.
    EXPECT_TRUE(czekajAz([&] { return std::stoi("0" + wysokosc(b.sciezka)) >= 3; }, 120s)) << wezelA.log();

    // The block in progress is finished, saved and pushed before the exit.
    wezelA.sygnal(SIGTERM);
    // Sixty seconds leaves room to finish the block in progress before exit.
    ASSERT_EQ(wezelA.czekajNaKoniec(60s), 0) << wezelA.log();
    // Identical files show that the last block also reached B.
    EXPECT_EQ(czytajPlik(b.plik("blockchain.dat")), czytajPlik(a.plik("blockchain.dat")));
    EXPECT_EQ(uruchomWezel(b.sciezka, {"validate"}).kod, 0);
    wezelB.sygnal(SIGTERM);
    // B is stopped as well, so no process outlives its folder.
    EXPECT_EQ(wezelB.czekajNaKoniec(10s), 0) << wezelB.log();
}

TEST(Serwer, ANodeWithoutNodesBootstrapsFromItsSeeds) {
    FolderTymczasowy seed, znany, nowy;
    const std::string portSeeda = std::to_string(wolnyPort());
    ProcesWezla wezelSeeda(seed.sciezka, {"serve", "--port", portSeeda, "--no-discovery"});
    ASSERT_TRUE(wezelSeeda.czekajNaNasluch(portSeeda, 20s)) << wezelSeeda.log();

    // A node that has shown the seed it listens: the seed passes it on.
    ASSERT_EQ(uruchomWezel(znany.sciezka, {"restore"}, frazaTestowa).kod, 0);
    // Mining one block gives this node height 2.
    ASSERT_EQ(uruchomWezel(znany.sciezka, {"mine"}).kod, 0);
    // Its list names the seed, so once it serves it pushes its chain there.
    zapiszPlik(znany.plik("wezly.dat"), "127.0.0.1 " + portSeeda + " - -\n");
    const std::string portZnanego = std::to_string(wolnyPort());
    ProcesWezla wezelZnany(znany.sciezka, {"serve", "--port", portZnanego, "--no-discovery"});
    // Seed height 2 shows it took this node's chain and so has now seen it.
    ASSERT_TRUE(czekajAz([&] { return wysokosc(seed.sciezka) == "2\n"; }, 20s)) << wezelZnany.log();

    ASSERT_EQ(uruchomWezel(nowy.sciezka, {"restore"}, frazaTestowa).kod, 0);
    // Two mined blocks give height 3, longer than the seed's 2.
    ASSERT_EQ(uruchomWezel(nowy.sciezka, {"mine", "2"}).kod, 0);
    // This node has no nodes, only a seed to start from.
    ASSERT_EQ(uruchomWezel(nowy.sciezka, {"seeds", "add", "127.0.0.1", portSeeda}).kod, 0);
    const std::string portNowego = std::to_string(wolnyPort());
    ProcesWezla wezelNowy(nowy.sciezka, {"serve", "--port", portNowego, "--no-discovery"});

    // The seed adopts the longer chain and answers with the nodes it knows; its
    // onward push names the seed itself first, so the newcomer may list it too.
    const std::string wpisZnanego = "127.0.0.1 " + portZnanego + " ";
    // The newcomer learns the known node's port only from the seed's answer.
    EXPECT_TRUE(czekajAz([&] { return czytajPlik(nowy.plik("wezly.dat")).find(wpisZnanego) != std::string::npos; }, 30s))
        << wezelNowy.log();
    // The seed now holds the newcomer's three-block chain.
    EXPECT_EQ(wysokosc(seed.sciezka), "3\n");
    for (ProcesWezla* w : {&wezelNowy, &wezelZnany, &wezelSeeda}) {
        w->sygnal(SIGTERM);
        // Every node must stop cleanly, with exit code 0.
        EXPECT_EQ(w->czekajNaKoniec(10s), 0) << w->log();
    }
}

// A miner that knows only its seed still reaches the network: its blocks go
// to the seed, which passes them on, so a node that joins the same seed
// later gets them without mining (it has no wallet to mine with).
TEST(Serwer, AMinerBehindASeedReachesALaterJoiner) {
    FolderTymczasowy seed, gornik, nowy;
    const std::string portSeeda = std::to_string(wolnyPort());
    ProcesWezla wezelSeeda(seed.sciezka, {"serve", "--port", portSeeda, "--no-discovery"});
    ASSERT_TRUE(wezelSeeda.czekajNaNasluch(portSeeda, 20s)) << wezelSeeda.log();

    ASSERT_EQ(uruchomWezel(gornik.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(gornik.sciezka, {"seeds", "add", "127.0.0.1", portSeeda}).kod, 0);
    const std::string portGornika = std::to_string(wolnyPort());
    // The miner's only contact is the seed, through which all its blocks travel.
    ProcesWezla wezelGornika(gornik.sciezka, {"serve", "--port", portGornika, "--mine", "--no-discovery"});
    ASSERT_TRUE(czekajAz([&] { return std::stoi("0" + wysokosc(gornik.sciezka)) >= 3; }, 120s))
        << wezelGornika.log();

    ASSERT_EQ(uruchomWezel(nowy.sciezka, {"seeds", "add", "127.0.0.1", portSeeda}).kod, 0);
    const std::string portNowego = std::to_string(wolnyPort());
    // The newcomer has a seed but no wallet, so it cannot mine.
    ProcesWezla wezelNowego(nowy.sciezka, {"serve", "--port", portNowego, "--no-discovery"});
    // The miner's height is read after the newcomer starts; exceeding it shows blocks reached the
    // newcomer through the seed.
    const int naStarcie = std::stoi("0" + wysokosc(gornik.sciezka));
    EXPECT_TRUE(czekajAz([&] { return std::stoi("0" + wysokosc(nowy.sciezka)) > naStarcie; }, 120s))
        << wezelNowego.log() << wezelSeeda.log() << wezelGornika.log();
    EXPECT_EQ(uruchomWezel(nowy.sciezka, {"validate"}).kod, 0);
    for (ProcesWezla* w : {&wezelNowego, &wezelGornika, &wezelSeeda}) {
        w->sygnal(SIGTERM);
        // Sixty seconds lets the miner finish a block in progress.
        EXPECT_EQ(w->czekajNaKoniec(60s), 0) << w->log();
    }
}

}  // namespace
