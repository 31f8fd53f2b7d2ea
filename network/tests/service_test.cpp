/*
 * Runs the exchange service on a free local port in a background task and talks to it as a peer
 * over TCP. SetUp writes the own chain to a temporary file, uruchom starts
 * obslugujPolaczeniaRownolegleWPetli and waits until it reports readiness, and TearDown stops it
 * by setting stop. Each request goes to obsluzZadanieWymiany under mutexUslugi, because handlers
 * may run in parallel and share lancuchUslugi and both files. Tests check the reply frame, the
 * files, console output captured by wyjscieZ, forwarding to a fake node, stalled peers and port
 * release.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "helpers.h"
#include "ledger/chain_file.h"
#include "network/exchange.h"
#include "network/node_list.h"
#include "network/service.h"
#include "network/socket.h"

namespace {

using namespace std::chrono_literals;

class Usluga : public ::testing::Test {
protected:
    // Every test starts with l.wlasny on disk as the service's own chain.
    void SetUp() override { ASSERT_TRUE(zapiszLancuchDoPliku(l.wlasny, sciezkaLancucha)); }

    void TearDown() override {
        stop = true;
        // przebieg is invalid when uruchom never ran, and then there is nothing to wait for;
        // otherwise the loop has 3 s to notice stop.
        if (przebieg.valid()) {
            EXPECT_EQ(przebieg.wait_for(3s), std::future_status::ready) << "the service did not stop";
        }
    }

    void uruchom() {
        port = wolnyPort(SOCK_STREAM);
        std::promise<bool> gotowy;
        auto czyGotowy = gotowy.get_future();
        // The promise is moved into the task so it lives as long as the loop. The ready callback
        // reports whether listening started, and uruchom blocks on it, so no test connects before
        // the port is bound.
        przebieg = std::async(std::launch::async, [this, g = std::move(gotowy)]() mutable {
            obslugujPolaczeniaRownolegleWPetli(
                port, [this] { return stop.load(); },
                [this](std::string&& wiadomosc, const std::string&) {
                    std::lock_guard<std::mutex> blokada(mutexUslugi);
                    return obsluzZadanieWymiany(lancuchUslugi, std::move(wiadomosc), port, sciezkaLancucha,
                                                sciezkaWezlow, adresJa);
                },
                [&g](bool ok) { g.set_value(ok); }, 8);
        });
        ASSERT_EQ(czyGotowy.wait_for(5s), std::future_status::ready);
        ASSERT_TRUE(czyGotowy.get());
    }

    std::string zadanie(const Blockchain& lancuch, const std::string& lista) {
        return zbudujZadanieWymiany(lancuchNaTekst(lancuch), lista);
    }

    // Sends one request and returns every byte the service sent back before closing.
    std::string wyslijSurowoIOdbierz(const std::string& tresc) {
        int gniazdo = polaczZWezlem("127.0.0.1", port);
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
        // void.
        EXPECT_GE(gniazdo, 0);
        EXPECT_TRUE(wyslijWiadomosc(gniazdo, tresc));
        std::string odpowiedz = czytajDoKonca(gniazdo);
        close(gniazdo);
        return odpowiedz;
    }

    Blockchain zPliku() {
        Blockchain b;
        EXPECT_TRUE(wczytajLancuchZPliku(b, sciezkaLancucha));
        return b;
    }

    const LancuchyTestowe& l = lancuchyTestowe();
    FolderTymczasowy folder;
    std::string sciezkaLancucha = folder.plik("blockchain.dat");
    std::string sciezkaWezlow = folder.plik("wezly.dat");
    std::mutex mutexUslugi;
    Blockchain lancuchUslugi;
    int port = 0;
    std::atomic<bool> stop{false};
    std::future<void> przebieg;
};

TEST_F(Usluga, PrzyjmujeDluzszyPrzekazujeGoDalejIOdpowiadaScalonaLista) {
    SztucznyWezel znany;
    // The known node is listed in the file, so the service pushes an accepted longer chain to it.
    const std::string wpisZnanego = "127.0.0.1 " + std::to_string(znany.port()) + " - -\n";
    zapiszPlik(sciezkaWezlow, wpisZnanego);
    uruchom();

    const std::string nowy = "127.0.0.1 " + std::to_string(wolnyPort(SOCK_STREAM)) + " " + adresObcy + " Kasia\n";
    const std::string lista =
        nowy + "127.0.0.1 " + std::to_string(port) + " - Ja\n" + "localhost " + std::to_string(port) + " - -\n";
    std::string odpowiedz;
    const std::string wyjscie =
        wyjscieZ([&] { EXPECT_TRUE(wyslijIOdbierz("127.0.0.1", port, zadanie(l.dluzszy, lista), odpowiedz)); });

    // The reply is the node file after the merge, known entry first, then the new one.
    EXPECT_EQ(odpowiedz, wpisZnanego + nowy) << "entries naming this node are not merged";
    EXPECT_EQ(czytajPlik(sciezkaWezlow), wpisZnanego + nowy);
    EXPECT_EQ(zPliku().pobierzBloki(), l.dluzszy.pobierzBloki());
    EXPECT_NE(wyjscie.find("Przyjeto nowy, dluzszy lancuch (3 blokow).\n"), std::string::npos) << wyjscie;
    EXPECT_NE(wyjscie.find("Rozgloszono do 127.0.0.1:" + std::to_string(znany.port()) + "\n"), std::string::npos);

    // Pushed on before the request's list was merged.
    const auto przekazane = znany.odebrane();
    ASSERT_EQ(przekazane.size(), 1u);
    // The forwarded request is split back into its chain and list parts to compare each one.
    const CzesciZadania czesci = podzielZadanie(przekazane[0]);
    EXPECT_EQ(czesci.lancuch, lancuchNaTekst(l.dluzszy));
    EXPECT_EQ(czesci.lista, wpisZnanego);
}

// With no known node and nothing to merge the service closes without a frame.
TEST_F(Usluga, OdrzucaBezZmianyPlikuIBezRamkiOdpowiedzi) {
    uruchom();
    struct Przypadek {
        const char* nazwa;
        std::string zadanie;
        std::string linia;
    };
    // Each case is rejected: a chain of equal length, a raw chain with no request prefix, a
    // tampered chain, and a chain that would lower the balance. Each prints its own line and
    // leaves the chain file unchanged.
    const std::vector<Przypadek> przypadki = {
        {"rowna dlugosc", zadanie(l.rowny, ""), "nie jest dluzszy niz moj (2 blokow)"},
        {"bez prefiksu", lancuchNaTekst(l.rowny), "nie jest dluzszy niz moj (2 blokow)"},
        {"niepoprawny", zadanie(l.zmieniony, ""), "Otrzymany lancuch NIE jest poprawny - odrzucam.\n"},
        {"mniejsze saldo", zadanie(l.obcy, ""), "ZMNIEJSZYLBY Twoje saldo (5000000000 -> 0)"},
    };
    const std::string plikPrzed = czytajPlik(sciezkaLancucha);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Starting from "x" proves the empty result came from reading the socket.
        std::string odpowiedz = "x";
        const std::string wyjscie = wyjscieZ([&] { odpowiedz = wyslijSurowoIOdbierz(p.zadanie); });
        EXPECT_EQ(odpowiedz, "");
        EXPECT_NE(wyjscie.find(p.linia), std::string::npos) << wyjscie;
        EXPECT_EQ(czytajPlik(sciezkaLancucha), plikPrzed);
    }
    // With nothing merged, no node file is ever created.
    EXPECT_FALSE(std::ifstream(sciezkaWezlow).good());
}

TEST_F(Usluga, NieDluzszyLancuchDostajeCalaListe) {
    const std::string lista = "127.0.0.1 1 " + adresObcy + " A\n127.0.0.1 2 - B\n";
    zapiszPlik(sciezkaWezlow, lista);
    uruchom();
    std::string odpowiedz;
    // A chain that is not longer still gets the full node list back, and the own chain on disk
    // stays.
    wyjscieZ([&] { EXPECT_TRUE(wyslijIOdbierz("127.0.0.1", port, zadanie(l.wlasny, ""), odpowiedz)); });
    EXPECT_EQ(odpowiedz, lista);
    EXPECT_EQ(zPliku().pobierzBloki(), l.wlasny.pobierzBloki());
}

// A peer that stalls inside a header holds only its own handler, up to the
// silence bound; a peer that sends nothing at all is simply closed.
TEST_F(Usluga, ZawieszonyKlientZostajeRozlaczonyINastepnyObsluzony) {
    const std::string lista = "127.0.0.1 1 - -\n";
    zapiszPlik(sciezkaWezlow, lista);
    uruchom();

    // Connects and closes at once without sending a byte.
    int pusty = polaczZWezlem("127.0.0.1", port);
    ASSERT_GE(pusty, 0);
    close(pusty);

    int zawieszony = polaczZWezlem("127.0.0.1", port);
    ASSERT_GE(zawieszony, 0);
    // Five bytes of a ten-byte header, then silence.
    wyslijSurowo(zawieszony, "00000");

    // From another address: the closed one may still count against 127.0.0.1.
    int nastepny = polaczZAdresu("127.0.0.2", port);
    ASSERT_GE(nastepny, 0);
    ASSERT_TRUE(wyslijWiadomosc(nastepny, zadanie(l.wlasny, "")));
    pollfd pfd{nastepny, POLLIN, 0};
    // The wait is the silence bound plus 20 s, so the test passes only if the stalled handler does
    // not keep the next peer waiting past that.
    ASSERT_EQ(poll(&pfd, 1, (limitCiszySekundy + 20) * 1000), 1) << "the next peer was not served";
    EXPECT_EQ(odbierzWiadomosc(nastepny), lista);
    // After it is dropped, the stalled peer reads end of stream with no bytes at all.
    EXPECT_EQ(czytajDoKonca(zawieszony), "") << "the stalled peer was closed without a reply";
    close(nastepny);
    close(zawieszony);
}

TEST_F(Usluga, ZatrzymanieZwalniaPort) {
    uruchom();
    stop = true;
    ASSERT_EQ(przebieg.wait_for(3s), std::future_status::ready);
    // The port can be bound again immediately after the loop stops.
    int ponownie = utworzGniazdoNasluchujace(port);
    EXPECT_GE(ponownie, 0);
    zamknijGniazdo(ponownie);
}

TEST(PetlaPolaczen, ZajetyPortZglaszaNiegotowosc) {
    const int port = wolnyPort(SOCK_STREAM);
    int zajety = utworzGniazdoNasluchujace(port);
    ASSERT_GE(zajety, 0);
    std::vector<bool> zgloszenia;
    std::string wyjscie = wyjscieZ([&] {
        // stop never turns true here, so the call returns only because bind failed; the callback
        // must fire exactly once with false and exactly one error line must be printed.
        obslugujPolaczeniaRownolegleWPetli(
            port, [] { return false; }, [](std::string&&, const std::string&) { return std::string(); },
            [&](bool ok) { zgloszenia.push_back(ok); }, 8);
    });
    EXPECT_EQ(zgloszenia, std::vector<bool>{false});
    EXPECT_EQ(wyjscie, "BLAD: nie udalo sie zbindowac portu " + std::to_string(port) + " (moze jest juz zajety?).\n");
    zamknijGniazdo(zajety);
}

}  // namespace
