// Attacks on a running node, each run by the test against real processes on
// loopback from several source addresses; the honest outcome is asserted.
#include "fixtures.h"
#include "siege.h"
#include "test_support/node_process.h"
#include "test_support/ports.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "ledger/blockchain.h"
#include "ledger/chain_file.h"
#include "network/exchange.h"
#include "network/socket.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Four addresses hold every handler of a node whose list an attacker has
// filled, and open again each connection the node closes: an honest node's
// blocks still reach it, and the honest node gets onto its full list.
TEST(WrogieWezly, AnHonestNodeGetsThroughHeldHandlersAndOntoAFullList) {
    FolderTymczasowy a, b;
    std::string smieci;
    for (int i = 0; i < 1000; ++i)
        smieci += "127.3." + std::to_string(i / 250) + "." + std::to_string(2 + i % 250) + " 9 - -\n";
    zapiszPlik(a.plik("wezly.dat"), smieci);
    const std::string portA = std::to_string(wolnyPort());
    ProcesWezla wezelA(a.sciezka, {"serve", "--port", portA, "--no-discovery"});
    ASSERT_TRUE(wezelA.czekajNaNasluch(portA, 20s)) << wezelA.log();
    Oblezenie oblezenie(std::stoi(portA), {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}, 2);
    ASSERT_TRUE(czekajAz([&] { return oblezenie.ileOtwartych() == 8; }, 5s));

    ASSERT_EQ(uruchomWezel(b.sciezka, {"restore"}, frazaTestowa).kod, 0);
    zapiszPlik(b.plik("wezly.dat"), "127.0.0.1 " + portA + " - -\n");
    const std::string portB = std::to_string(wolnyPort());
    ProcesWezla wezelB(b.sciezka, {"serve", "--port", portB, "--no-discovery"});
    ASSERT_TRUE(wezelB.czekajNaNasluch(portB, 20s)) << wezelB.log();
    ASSERT_EQ(uruchomWezel(b.sciezka, {"mine", "2", "--port", portB}).kod, 0);

    EXPECT_TRUE(czekajAz([&] { return wysokoscPliku(a.plik("blockchain.dat")) == 3; }, 20s))
        << wezelA.log() << wezelB.log();
    const std::vector<std::string> lista = linie(czytajPlik(a.plik("wezly.dat")));
    EXPECT_EQ(lista.size(), 1000u);
    const std::string wpisB = "127.0.0.1 " + portB + " ";
    EXPECT_TRUE(std::any_of(lista.begin(), lista.end(),
                            [&](const std::string& linia) { return linia.compare(0, wpisB.size(), wpisB) == 0; }));
    // The push got a handler that a held connection gave up.
    EXPECT_TRUE(czekajAz([&] { return oblezenie.ileZamknietych() > 0; }, 5s));

    for (ProcesWezla* wezel : {&wezelA, &wezelB}) {
        wezel->sygnal(SIGTERM);
        EXPECT_EQ(wezel->czekajNaKoniec(10s), 0) << wezel->log();
    }
}

}  // namespace

namespace {

// Ports of a host that runs no node: each reads what comes, says nothing and
// closes; counts the bytes.
class MilczacyHost {
public:
    explicit MilczacyHost(int portow) {
        for (int i = 0; i < portow; ++i) {
            int port = 0;
            nasluchy.push_back(nasluchNaPetli(8, port));
            porty.push_back(port);
        }
        watek = std::thread([this] {
            std::vector<pollfd> pfd;
            for (int n : nasluchy) pfd.push_back({n, POLLIN, 0});
            while (!stop) {
                if (poll(pfd.data(), pfd.size(), 50) <= 0) continue;
                for (const pollfd& p : pfd) {
                    if (!(p.revents & POLLIN)) continue;
                    const int polaczenie = accept(p.fd, nullptr, nullptr);
                    if (polaczenie < 0) continue;
                    char bufor[65536];
                    for (;;) {
                        pollfd c{polaczenie, POLLIN, 0};
                        if (poll(&c, 1, 200) != 1) break;
                        const ssize_t n = recv(polaczenie, bufor, sizeof bufor, 0);
                        if (n <= 0) break;
                        bajty += n;
                    }
                    close(polaczenie);
                    ++polaczenia;
                }
            }
        });
    }
    ~MilczacyHost() {
        stop = true;
        watek.join();
        for (int n : nasluchy) close(n);
    }
    std::vector<int> porty;
    std::atomic<long long> bajty{0};
    std::atomic<int> polaczenia{0};

private:
    std::vector<int> nasluchy;
    std::atomic<bool> stop{false};
    std::thread watek;
};

}  // namespace

// One small request names eight ports of a host that runs no node; the node
// then mines, pushing every block to its list. The host gets no more than one
// small first contact and short probes, not the chain once per port and block.
TEST(WrogieWezly, ANamedHostThatNeverAnswersGetsOneSmallContact) {
    MilczacyHost ofiara(8);
    FolderZWezlem a;
    ASSERT_EQ(uruchomWezel(a.folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
    // A chain near a first contact's size, so that each chain sent shows.
    ASSERT_EQ(uruchomWezel(a.folder.sciezka, {"mine", "150"}).kod, 0);
    const std::size_t rozmiarLancucha = czytajPlik(a.plikLancucha()).size();
    ASSERT_GT(rozmiarLancucha, 30000u);
    ASSERT_TRUE(a.uruchom({"--mine"})) << a.log();

    std::string lista;
    for (int port : ofiara.porty) lista += "127.0.0.1 " + std::to_string(port) + " - -\n";
    Gniazdo atak(polaczZAdresu("127.0.0.2", std::stoi(a.port)));
    ASSERT_TRUE(atak.czyOtwarte());
    const std::string zadanie = zbudujZadanieWymiany("", lista);
    ASSERT_TRUE(wyslijWiadomosc(atak.uchwyt(), zadanie));
    odbierzWiadomosc(atak.uchwyt());
    atak.zamknij();

    // Every port has been tried and tried again after its pause.
    ASSERT_TRUE(czekajAz([&] { return ofiara.polaczenia.load() >= 16; }, 30s)) << a.log();
    const long long bajty = ofiara.bajty.load();
    EXPECT_LT(bajty, static_cast<long long>(rozmiarLancucha + 16 * 1024))
        << ofiara.polaczenia.load() << " connections, " << bajty << " bytes out for " << zadanie.size() << " in";
    std::cout << ofiara.polaczenia.load() << " connections, " << bajty << " bytes to the named host for "
              << zadanie.size() << " bytes in\n";
    EXPECT_EQ(a.zatrzymaj(), 0) << a.log();
}

// Ten senders (more than the pusher's connections) ask a mining node for its
// chain, naming ports where they take the answer and never read it: the
// node's blocks go on reaching the node that answers while those answers are
// still held.
TEST(WrogieWezly, SendersThatNeverReadTheirAnswersDoNotHoldUpPushes) {
    FolderZWezlem a, b;
    ASSERT_TRUE(b.uruchom()) << b.log();
    ASSERT_EQ(uruchomWezel(a.folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
    zapiszPlik(a.folder.plik("wezly.dat"), "127.0.0.1 " + b.port + " - -\n");
    ASSERT_TRUE(a.uruchom({"--mine"})) << a.log();
    ASSERT_TRUE(czekajAz([&] { return wysokoscPliku(b.plikLancucha()) >= 3; }, 30s)) << a.log() << b.log();

    std::vector<std::unique_ptr<MilczacyWezel>> gluche;
    const std::string genesis = lancuchNaTekst(Blockchain());
    for (int i = 2; i <= 11; ++i) {
        const std::string adres = "127.0.0." + std::to_string(i);
        gluche.push_back(std::make_unique<MilczacyWezel>(adres));
        ASSERT_GT(gluche.back()->port(), 0);
        Gniazdo g(polaczZAdresu(adres, std::stoi(a.port)));
        ASSERT_TRUE(g.czyOtwarte());
        ASSERT_TRUE(wyslijWiadomosc(
            g.uchwyt(), zbudujZadanieWymiany(genesis, adres + " " + std::to_string(gluche.back()->port()) + " - -\n")));
        odbierzWiadomosc(g.uchwyt());
    }
    auto ile = [&](int (MilczacyWezel::*liczba)() const) {
        int razem = 0;
        for (const auto& g : gluche) razem += ((*g).*liczba)();
        return razem;
    };
    ASSERT_TRUE(czekajAz([&] { return ile(&MilczacyWezel::ilePolaczen) >= 7; }, 10s)) << a.log();

    const int wysokosc = wysokoscPliku(b.plikLancucha());
    ASSERT_TRUE(czekajAz([&] { return wysokoscPliku(b.plikLancucha()) >= wysokosc + 3; }, 30s)) << a.log();
    EXPECT_EQ(ile(&MilczacyWezel::ileZamknietych), 0) << "the blocks waited for the answers' time to run out";
    for (FolderZWezlem* w : {&a, &b}) EXPECT_EQ(w->zatrzymaj(), 0) << w->log();
}
