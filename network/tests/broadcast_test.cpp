/*
 * Tests broadcasting a chain to the nodes of a list file against fake nodes. It checks that
 * console lines follow the file's order, that an unreachable node counts against the total, and
 * that a node which holds its connection does not delay the next one. It also checks that an empty
 * or entry-less file does nothing, and that a reply's node list is merged into the file while
 * entries for one's own port are skipped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "helpers.h"
#include "ledger/chain_file.h"
#include "network/broadcast.h"
#include "network/exchange.h"
#include "network/node_list.h"
#include "network/socket.h"

namespace {

class Rozglaszanie : public ::testing::Test {
protected:
    const LancuchyTestowe& l = lancuchyTestowe();
    FolderTymczasowy folder;
    std::string sciezkaWezlow = folder.plik("wezly.dat");
};

// One loopback line of the node file; the rest defaults to "- -".
std::string wpis(int port, const std::string& reszta = "- -") {
    return "127.0.0.1 " + std::to_string(port) + " " + reszta + "\n";
}

TEST_F(Rozglaszanie, TrzyWezlyJedenOfflineWKolejnosciPliku) {
    SztucznyWezel a, c;
    // A free port with nothing listening, so connecting to it fails.
    const int b = wolnyPort(SOCK_STREAM);
    const std::string lista = wpis(a.port()) + wpis(b) + wpis(c.port());
    zapiszPlik(sciezkaWezlow, lista);

    std::pair<int, int> wynik;
    const std::string wyjscie = wyjscieZ([&] { wynik = rozglosDoWszystkichWezlow(l.dluzszy, sciezkaWezlow, -1); });
    // Two of the three entries were delivered.
    EXPECT_EQ(wynik, std::make_pair(2, 3));
    EXPECT_EQ(wyjscie, "Rozgloszono do 127.0.0.1:" + std::to_string(a.port()) + "\n" +
                           "BLAD: nie udalo sie polaczyc z 127.0.0.1:" + std::to_string(b) + "\n" +
                           "Nie udalo sie rozglosic do 127.0.0.1:" + std::to_string(b) + " (offline?)\n" +
                           "Rozgloszono do 127.0.0.1:" + std::to_string(c.port()) + "\n");
    for (SztucznyWezel* w : {&a, &c}) {
        const auto odebrane = w->odebrane();
        ASSERT_EQ(odebrane.size(), 1u);
        // Each reached node gets one exchange request built from the chain text and the whole list
        // file.
        EXPECT_EQ(odebrane[0], zbudujZadanieWymiany(lancuchNaTekst(l.dluzszy), lista));
    }
}

// A node that holds its connection delays no other: the one after it in the
// list gets the chain while the first is still waiting for it.
TEST_F(Rozglaszanie, WezlyProbowaneObokSiebie) {
    SztucznyWezel drugi;
    int port = 0;
    const int nasluch = nasluchNaPetli(1, port);
    ASSERT_GE(nasluch, 0);
    std::atomic<bool> drugiPodczasTrzymania{false};
    std::thread trzymajacy([&] {
        const int polaczenie = accept(nasluch, nullptr, nullptr);
        if (polaczenie < 0) return;
        // Reads the request but never replies, holding the connection until the second node has
        // its frame or five seconds pass.
        odbierzWiadomosc(polaczenie);
        drugiPodczasTrzymania = czekajAz([&] { return !drugi.odebrane().empty(); }, std::chrono::seconds(5));
        close(polaczenie);
    });
    zapiszPlik(sciezkaWezlow, wpis(port) + wpis(drugi.port()));

    std::pair<int, int> wynik;
    const std::string wyjscie = wyjscieZ([&] { wynik = rozglosDoWszystkichWezlow(l.wlasny, sciezkaWezlow, -1); });
    trzymajacy.join();
    close(nasluch);
    // The held node still counts as delivered because it received the whole frame.
    EXPECT_EQ(wynik, std::make_pair(2, 2));
    EXPECT_TRUE(drugiPodczasTrzymania.load()) << "the second node waited for the first";
    EXPECT_EQ(wyjscie, "Rozgloszono do 127.0.0.1:" + std::to_string(port) + "\n" +
                           "Rozgloszono do 127.0.0.1:" + std::to_string(drugi.port()) + "\n");
}

TEST_F(Rozglaszanie, PustaLubBrakujacaListaNicNieRobi) {
    std::pair<int, int> wynik{-1, -1};
    EXPECT_EQ(wyjscieZ([&] { wynik = rozglosDoWszystkichWezlow(l.wlasny, sciezkaWezlow, -1); }), "");
    EXPECT_EQ(wynik, std::make_pair(0, 0));
    zapiszPlik(sciezkaWezlow, "tylko komentarz\n");
    EXPECT_EQ(wyjscieZ([&] { wynik = rozglosDoWszystkichWezlow(l.wlasny, sciezkaWezlow, -1); }), "");
    EXPECT_EQ(wynik, std::make_pair(0, 0));
}

TEST_F(Rozglaszanie, OdpowiedzScalanaZPominieciemSiebie) {
    const int wlasnyPort = wolnyPort(SOCK_STREAM);
    const int nowy = wolnyPort(SOCK_STREAM);
    // `wezel` replies with a list naming the own port and a new one; `drugi` names only the own
    // port.
    SztucznyWezel wezel(wpis(wlasnyPort, "- Ja") + wpis(nowy, "- Nowy"));
    SztucznyWezel drugi(wpis(wlasnyPort, "- Ja"));
    const std::string wlasnaLista = wpis(wezel.port()) + wpis(drugi.port(), "cd Stary");
    zapiszPlik(sciezkaWezlow, wlasnaLista);

    // The reply also names the node itself and refills a known entry.
    SztucznyWezel trzeci(wpis(wezel.port(), adresObcy + " Znany"));
    // The reply refills the "- -" fields of a known entry in place, keeping the file's order.
    EXPECT_TRUE(rozglosDoWezla(l.wlasny, "127.0.0.1", trzeci.port(), sciezkaWezlow, wlasnyPort));
    EXPECT_EQ(czytajPlik(sciezkaWezlow), wpis(wezel.port(), adresObcy + " Znany") + wpis(drugi.port(), "cd Stary"));

    // The new node is appended, and the own-port entry is skipped.
    EXPECT_TRUE(rozglosDoWezla(l.wlasny, "127.0.0.1", wezel.port(), sciezkaWezlow, wlasnyPort));
    EXPECT_EQ(czytajPlik(sciezkaWezlow),
              wpis(wezel.port(), adresObcy + " Znany") + wpis(drugi.port(), "cd Stary") + wpis(nowy, "- Nowy"));

    EXPECT_TRUE(rozglosDoWezla(l.wlasny, "127.0.0.1", drugi.port(), sciezkaWezlow, -1));
    EXPECT_EQ(czytajPlik(sciezkaWezlow), wpis(wezel.port(), adresObcy + " Znany") + wpis(drugi.port(), "cd Stary") +
                                             wpis(nowy, "- Nowy") + wpis(wlasnyPort, "- Ja"))
        << "without an own port every entry is merged";
}

// An undelivered request leaves the node file uncreated.
TEST_F(Rozglaszanie, NiedostarczoneZadanieNieScalaNiczego) {
    bool wynik = true;
    wyjscieZ([&] { wynik = rozglosDoWezla(l.wlasny, "127.0.0.1", wolnyPort(SOCK_STREAM), sciezkaWezlow, -1); });
    EXPECT_FALSE(wynik);
    EXPECT_FALSE(std::ifstream(sciezkaWezlow).good());
}

}  // namespace
