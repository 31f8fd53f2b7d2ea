// Attacks on a running node, each run by the test against real processes on
// loopback from several source addresses; the honest outcome is asserted.
#include "fixtures.h"
#include "siege.h"
#include "test_support/node_process.h"
#include "test_support/ports.h"

#include <algorithm>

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
