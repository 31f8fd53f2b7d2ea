/*
 * Tests the pusher that sends chains to listed nodes, the pooled connection service, and the node
 * engine built on both. Loopback peers stand in for nodes: SztucznyWezel from the helpers, and
 * TrzymajacyWezel here, which can hold connections to stall a push. Requests a peer received are
 * decoded back into a chain height and list lines. Background work runs on threads or std::async
 * and is observed by polling with czekajAz, with shared results behind a mutex.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdio>
#include <future>
#include <filesystem>
#include <iostream>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "helpers.h"
#include "ledger/chain_file.h"
#include "network/exchange.h"
#include "network/node_engine.h"
#include "network/node_list.h"
#include "network/pusher.h"
#include "network/service.h"
#include "network/socket.h"

namespace {

using namespace std::chrono_literals;

// A loopback peer that reads each request whole and then holds the connection
// without answering until released; once released it answers (naming no
// node) and closes, and answers each later request as soon as it is read.
class TrzymajacyWezel {
public:
    TrzymajacyWezel() {
        nasluch = nasluchNaPetli(8, port_);
        // The 50 ms poll timeout lets the loop recheck stop at least that often between
        // connections. Each accepted connection is read whole before it is recorded.
        watek = std::thread([this] {
            while (!stop) {
                pollfd pfd{nasluch, POLLIN, 0};
                if (poll(&pfd, 1, 50) <= 0) continue;
                const int polaczenie = accept(nasluch, nullptr, nullptr);
                if (polaczenie < 0) continue;
                std::string wiadomosc = odbierzWiadomosc(polaczenie);
                std::lock_guard<std::mutex> blokada(mutex);
                odebrane_.push_back(std::move(wiadomosc));
                // This choice and zwolnij take the same mutex, so every connection is either
                // answered here or held and answered by zwolnij, never both.
                if (zwolniony) {
                    wyslijWiadomosc(polaczenie, odpowiedzBezWpisow);
                    close(polaczenie);
                } else {
                    trzymane.push_back(polaczenie);
                }
            }
        });
    }
    ~TrzymajacyWezel() {
        // Stopping and joining the thread before the final release means no connection can be held
        // after zwolnij has answered the held ones.
        stop = true;
        watek.join();
        zwolnij();
        close(nasluch);
    }
    TrzymajacyWezel(const TrzymajacyWezel&) = delete;
    TrzymajacyWezel& operator=(const TrzymajacyWezel&) = delete;

    // Setting the flag also makes the thread answer every later connection at once.
    void zwolnij() {
        std::lock_guard<std::mutex> blokada(mutex);
        zwolniony = true;
        // Held, then answered: a busy node that took the chain after all.
        for (int polaczenie : trzymane) {
            wyslijWiadomosc(polaczenie, odpowiedzBezWpisow);
            close(polaczenie);
        }
        trzymane.clear();
    }
    int port() const { return port_; }
    // Returns a copy under the lock, so callers can inspect it while the thread keeps appending.
    std::vector<std::string> odebrane() {
        std::lock_guard<std::mutex> blokada(mutex);
        return odebrane_;
    }

private:
    int nasluch = -1;
    int port_ = 0;
    std::atomic<bool> stop{false};
    std::mutex mutex;
    bool zwolniony = false;
    std::vector<int> trzymane;
    std::vector<std::string> odebrane_;
    std::thread watek;
};

std::string wpis(int port, const std::string& reszta = "- -") {
    return "127.0.0.1 " + std::to_string(port) + " " + reszta + "\n";
}

// Chains of heights 1..n sharing one genesis; unmined, which a pusher never checks.
std::vector<std::shared_ptr<const Blockchain>> rosnaceLancuchy(int n) {
    std::vector<std::shared_ptr<const Blockchain>> lancuchy;
    Blockchain lancuch;
    std::vector<Blok> bloki = lancuch.pobierzBloki();
    for (int wysokosc = 1; wysokosc <= n; ++wysokosc) {
        if (wysokosc > 1) {
            // Each block's index is the current block count, so genesis alone gives index 1 for
            // height 2. It pays one reward to adresJa and links to the previous hash, and
            // zastapBloki then swaps in the whole list.
            bloki.emplace_back(static_cast<std::int32_t>(bloki.size()),
                               std::vector<Transakcja>{utworzNagrode(adresJa, nagrodaZaBlok)}, bloki.back().hash);
            lancuch.zastapBloki(bloki);
        }
        // A snapshot per height, so lancuchy[k] has height k+1; lancuchy[0] is genesis alone.
        lancuchy.push_back(std::make_shared<const Blockchain>(lancuch));
    }
    return lancuchy;
}

int wysokoscWZadaniu(const std::string& zadanie) {
    Blockchain lancuch;
    // -1 when the chain part of the request fails to load.
    return wczytajLancuchZTekstu(lancuch, podzielZadanie(zadanie).lancuch) ? lancuch.wysokosc() : -1;
}

std::vector<std::string> linieListy(const std::string& zadanie) {
    std::vector<std::string> linie;
    const std::string lista = podzielZadanie(zadanie).lista;
    std::size_t poczatek = 0;
    while (poczatek < lista.size()) {
        const std::size_t koniec = lista.find('\n', poczatek);
        // The state line of the exchange by difference is not an entry.
        if (lista.compare(poczatek, 5, "~kb1 ") != 0) linie.push_back(lista.substr(poczatek, koniec - poczatek));
        // A last line without a newline is still taken, since substr with npos runs to the end.
        if (koniec == std::string::npos) break;
        poczatek = koniec + 1;
    }
    return linie;
}

class Wypychanie : public ::testing::Test {
protected:
    FolderTymczasowy folder;
    std::string sciezkaWezlow = folder.plik("wezly.dat");
};

// A second, live node shows when the pusher has dealt with the newer chains.
TEST_F(Wypychanie, ZajetyWezelDostajeJedenRazNajnowszyLancuch) {
    TrzymajacyWezel wezel;
    SztucznyWezel zywy;
    zapiszPlik(sciezkaWezlow, wpis(wezel.port()) + wpis(zywy.port()));
    const auto lancuchy = rosnaceLancuchy(52);
    Rozglaszacz rozglaszacz(sciezkaWezlow);
    auto zywyMa = [&](int wysokosc) {
        const auto odebrane = zywy.odebrane();
        return !odebrane.empty() && wysokoscWZadaniu(odebrane.back()) == wysokosc;
    };

    wyjscieZ([&] {
        rozglaszacz.rozglos(lancuchy[1]);
        // The held node has its single request, and the live node's latest push carries height 2.
        ASSERT_TRUE(czekajAz([&] { return wezel.odebrane().size() == 1 && zywyMa(2); }));
        // Pushes heights 3 through 52 while the held node still holds height 2's connection.
        for (std::size_t i = 2; i < lancuchy.size(); ++i) rozglaszacz.rozglos(lancuchy[i]);
        ASSERT_TRUE(czekajAz([&] { return zywyMa(52); }));
        EXPECT_EQ(wezel.odebrane().size(), 1u) << "a second connection while the first is held";

        // Once answered, the pusher owes the held node only the newest chain; the intermediate
        // heights were overtaken while it waited.
        wezel.zwolnij();
        // Waits until every push has ended, then stops.
        rozglaszacz.zatrzymaj(15s);
    });
    const auto odebrane = wezel.odebrane();
    // Exactly two requests arrive, at heights 2 and 52, so nothing between them was queued.
    ASSERT_EQ(odebrane.size(), 2u) << "stale chains were queued";
    EXPECT_EQ(wysokoscWZadaniu(odebrane[0]), 2);
    EXPECT_EQ(wysokoscWZadaniu(odebrane[1]), 52);
}

// The stalled node holds its connection for the whole silence bound.
TEST_F(Wypychanie, ZawieszonyWezelNieOpozniaInnych) {
    TrzymajacyWezel zawieszony;
    SztucznyWezel zywy;
    zapiszPlik(sciezkaWezlow, wpis(zawieszony.port()) + wpis(zywy.port()));
    const auto lancuchy = rosnaceLancuchy(4);
    Rozglaszacz rozglaszacz(sciezkaWezlow);

    wyjscieZ([&] {
        for (std::size_t i = 1; i < lancuchy.size(); ++i) {
            SCOPED_TRACE(i);
            rozglaszacz.rozglos(lancuchy[i]);
            ASSERT_TRUE(czekajAz(
                [&] {
                    const auto odebrane = zywy.odebrane();
                    // Round i pushes height i+1. The live node must get it within 3 s although the
                    // stalled node still holds its first connection.
                    return odebrane.size() == i && wysokoscWZadaniu(odebrane.back()) == lancuchy[i]->wysokosc();
                },
                3s));
            // Its one request may be read a moment after the other node's.
            EXPECT_TRUE(czekajAz([&] { return zawieszony.odebrane().size() == 1u; }, 3s))
                << zawieszony.odebrane().size();
        }
    });
}

TEST_F(Wypychanie, RundaZglaszaOsiagnieteIWszystkie) {
    SztucznyWezel zywy;
    const int odmawiajacy = wolnyPort(SOCK_STREAM);
    const auto lancuch = rosnaceLancuchy(2).back();
    Rozglaszacz rozglaszacz(sciezkaWezlow);

    auto runda = [&](auto&& zlec) {
        bool gotowy = false;
        // The callback holds its own copy of the shared_ptr, so the promise stays alive even if a
        // round reports after runda has returned.
        auto wynik = std::make_shared<std::promise<std::pair<int, int>>>();
        auto przyszly = wynik->get_future();
        wyjscieZ([&] {
            zlec([wynik](int sukcesy, int wszystkie, int) { wynik->set_value({sukcesy, wszystkie}); });
            gotowy = przyszly.wait_for(15s) == std::future_status::ready;
        });
        // A timeout yields (-1, -1) so the mismatch shows in the expectation.
        return gotowy ? przyszly.get() : std::make_pair(-1, -1);
    };

    // No list file exists yet, so the round has no targets and reports (0, 0).
    EXPECT_EQ(runda([&](Rozglaszacz::WynikRundy cb) { rozglaszacz.rozglos(lancuch, cb); }), std::make_pair(0, 0));

    zapiszPlik(sciezkaWezlow, wpis(zywy.port()) + wpis(odmawiajacy));
    // One node answers and the other port has no listener: one success out of two.
    EXPECT_EQ(runda([&](Rozglaszacz::WynikRundy cb) { rozglaszacz.rozglos(lancuch, cb); }), std::make_pair(1, 2));

    const std::vector<WpisWezla> cele = {{"127.0.0.1", odmawiajacy, "", ""}, {"127.0.0.1", zywy.port(), "", ""}};
    // rozglosDo takes the targets given instead of the file. The live node has now received one
    // request per round that listed it.
    EXPECT_EQ(runda([&](Rozglaszacz::WynikRundy cb) { rozglaszacz.rozglosDo(lancuch, cele, cb); }),
              std::make_pair(1, 2));
    EXPECT_EQ(zywy.odebrane().size(), 2u);
}

TEST_F(Wypychanie, ZatrzymaniePorzucaZawieszoneWysylanie) {
    TrzymajacyWezel wezel;
    zapiszPlik(sciezkaWezlow, wpis(wezel.port()));
    const auto lancuch = rosnaceLancuchy(2).back();
    std::atomic<int> wyniki{0};
    long long ms = -1;
    int poZatrzymaniu = -1;
    Rozglaszacz rozglaszacz(sciezkaWezlow);

    const std::string wyjscie = wyjscieZ([&] {
        rozglaszacz.rozglos(lancuch, [&](int, int, int) { ++wyniki; });
        // The held node has read the request, so the push is stalled waiting for an answer.
        ASSERT_TRUE(czekajAz([&] { return wezel.odebrane().size() == 1; }));

        const auto start = std::chrono::steady_clock::now();
        // Stopping runs on its own thread so that a stop waiting for the stalled node fails the 3
        // s bound instead of hanging here.
        auto zatrzymanie = std::async(std::launch::async, [&] { rozglaszacz.zatrzymaj(); });
        ASSERT_EQ(zatrzymanie.wait_for(3s), std::future_status::ready) << "the stop waited for the stalled node";
        ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();

        poZatrzymaniu = wyniki.load();
        wezel.zwolnij();
        // The stop joined the workers: a later round has nobody to run it.
        rozglaszacz.rozglos(lancuch, [&](int, int, int) { ++wyniki; });
    });
    std::cout << "zatrzymaj() with a stalled push: " << ms << " ms\n";
    // No result is reported after the stop: neither for the abandoned round nor for the later one.
    // The node saw just one request, and no "Rozgloszono do" line was printed.
    EXPECT_EQ(wyniki.load(), poZatrzymaniu) << "a round reported after the stop";
    EXPECT_EQ(wezel.odebrane().size(), 1u);
    EXPECT_EQ(wyjscie.find("Rozgloszono do"), std::string::npos) << wyjscie;
}

// The pooled service; its handler answers "odp:" and the message, and holds
// messages starting with "czekaj" until they are released.
class UslugaRownolegla : public ::testing::Test {
protected:
    void TearDown() override {
        // Releasing held handlers before setting stop lets handler threads finish, so the loop can
        // end within the 5 s wait. The client sockets close afterwards.
        zwolnione = true;
        stop = true;
        if (przebieg.valid()) {
            EXPECT_EQ(przebieg.wait_for(5s), std::future_status::ready);
        }
        for (int g : gniazda) close(g);
    }

    void uruchom(int maksObslug) {
        port = wolnyPort(SOCK_STREAM);
        std::promise<bool> gotowy;
        auto czyGotowy = gotowy.get_future();
        // The promise moves into the mutable closure. The readiness callback refers to that
        // member, which lives as long as the task runs, and a false readiness fails the setup.
        przebieg = std::async(std::launch::async, [this, maksObslug, g = std::move(gotowy)]() mutable {
            obslugujPolaczeniaRownolegleWPetli(
                port, [this] { return stop.load(); },
                [this](std::string&& wiadomosc, const std::string&) {
                    // Counts every message that reached the handler, including ones still waiting
                    // for release.
                    ++wObsludze;
                    while (wiadomosc.rfind("czekaj", 0) == 0 && !zwolnione) std::this_thread::sleep_for(10ms);
                    return "odp:" + wiadomosc;
                },
                [&g](bool ok) { g.set_value(ok); }, maksObslug);
        });
        ASSERT_EQ(czyGotowy.wait_for(5s), std::future_status::ready);
        ASSERT_TRUE(czyGotowy.get());
    }

    // Connects to the service from `zrodlo`, a loopback address, and sends `poczatek`.
    int polacz(const char* zrodlo, const std::string& poczatek) {
        const int gniazdo = socket(AF_INET, SOCK_STREAM, 0);
        gniazda.push_back(gniazdo);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        inet_pton(AF_INET, zrodlo, &adres.sin_addr);
        // Binding a chosen 127.0.0.x source makes the service see that address as the sender. The
        // port is still zero here, so the source port is ephemeral; the same struct is then reused
        // for the destination.
        EXPECT_EQ(bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0) << zrodlo;
        inet_pton(AF_INET, "127.0.0.1", &adres.sin_addr);
        adres.sin_port = htons(static_cast<std::uint16_t>(port));
        EXPECT_EQ(connect(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
        // Raw bytes, so callers can send partial or malformed frames.
        wyslijSurowo(gniazdo, poczatek);
        return gniazdo;
    }

    static std::string ramka(const std::string& wiadomosc) {
        char naglowek[16];
        // The length is zero-padded to ten decimal digits: "ping" becomes "0000000004ping".
        std::snprintf(naglowek, sizeof naglowek, "%010zu", wiadomosc.size());
        return naglowek + wiadomosc;
    }

    // True when the peer closed the connection (no data) within the limit.
    static bool czyZamknieteW(int gniazdo, int limitMs) {
        pollfd pfd{gniazdo, POLLIN, 0};
        if (poll(&pfd, 1, limitMs) != 1) return false;
        char bajt;
        return recv(gniazdo, &bajt, 1, 0) <= 0;
    }

    static bool czyOtwarteIBezDanych(int gniazdo) {
        pollfd pfd{gniazdo, POLLIN, 0};
        // A zero timeout returning 0 means nothing is readable: no answer and no close yet.
        return poll(&pfd, 1, 0) == 0;
    }

    int port = 0;
    std::atomic<bool> stop{false};
    std::atomic<bool> zwolnione{false};
    std::atomic<int> wObsludze{0};
    std::vector<int> gniazda;
    std::future<void> przebieg;
};

TEST_F(UslugaRownolegla, ZawieszonePolaczenieNieWstrzymujeInnegoNadawcy) {
    uruchom(4);
    // "00000" is half a length header, so this connection never completes a message.
    const int zawieszone = polacz("127.0.0.1", "00000");
    const int nadawca = polacz("127.0.0.2", ramka("ping"));
    pollfd pfd{nadawca, POLLIN, 0};
    ASSERT_EQ(poll(&pfd, 1, 5000), 1) << "the second sender waits for the stalled one";
    EXPECT_EQ(odbierzWiadomosc(nadawca), "odp:ping");
    // The stalled connection is still open and unanswered.
    EXPECT_TRUE(czyOtwarteIBezDanych(zawieszone));
}

// Handlers busy with requests that came whole are not given up: a newcomer
// waits a few seconds for one, is closed when none frees, and is served when
// one does.
TEST_F(UslugaRownolegla, PonadLimitObslugNowePolaczenieCzekaNaObsluge) {
    uruchom(2);
    const int pierwsze = polacz("127.0.0.2", ramka("czekaj a"));
    const int drugie = polacz("127.0.0.3", ramka("czekaj b"));
    // Both handlers are now held by "czekaj" messages, filling the limit of 2.
    ASSERT_TRUE(czekajAz([&] { return wObsludze.load() == 2; }, 5s));

    // The newcomer is closed within 10 s, and the unchanged count of 2 shows it never reached the
    // handler.
    EXPECT_TRUE(czyZamknieteW(polacz("127.0.0.4", ramka("c")), 10000));
    EXPECT_EQ(wObsludze.load(), 2);

    // Connected while both handlers are busy; it is served once the release below frees one.
    const int czeka = polacz("127.0.0.5", ramka("e"));
    zwolnione = true;
    EXPECT_EQ(odbierzWiadomosc(pierwsze), "odp:czekaj a");
    EXPECT_EQ(odbierzWiadomosc(drugie), "odp:czekaj b");
    EXPECT_EQ(odbierzWiadomosc(czeka), "odp:e");
    // Finished handlers free their places.
    std::string odpowiedz;
    // An empty result counts as not yet served, so new connections are tried until one is
    // answered.
    ASSERT_TRUE(czekajAz([&] { return !(odpowiedz = odbierzWiadomosc(polacz("127.0.0.4", ramka("d")))).empty(); }, 5s));
    EXPECT_EQ(odpowiedz, "odp:d");
}

TEST_F(UslugaRownolegla, PonadLimitZJednegoAdresuInniObsluzeni) {
    uruchom(8);
    for (int i = 0; i < maksPolaczenZAdresu; ++i) polacz("127.0.0.2", ramka("czekaj"));
    ASSERT_TRUE(czekajAz([&] { return wObsludze.load() == maksPolaczenZAdresu; }, 5s));

    EXPECT_TRUE(czyZamknieteW(polacz("127.0.0.2", ramka("c")), 3000));
    EXPECT_EQ(odbierzWiadomosc(polacz("127.0.0.3", ramka("d"))), "odp:d");
}

TEST_F(UslugaRownolegla, ZatrzymanieNieCzekaNaZawieszonePolaczenia) {
    uruchom(8);
    std::vector<int> zawieszone;
    zawieszone.push_back(polacz("127.0.0.2", ""));
    zawieszone.push_back(polacz("127.0.0.3", "00000"));
    // The header announces 10 bytes but only 3 follow. With the empty start and the half header,
    // none of the three completes a message.
    zawieszone.push_back(polacz("127.0.0.4", "0000000010abc"));
    // Connections are accepted in order: once a later one is answered, the stalled ones are being served.
    EXPECT_EQ(odbierzWiadomosc(polacz("127.0.0.5", ramka("ping"))), "odp:ping");
    for (int g : zawieszone) ASSERT_TRUE(czyOtwarteIBezDanych(g));

    stop = true;
    ASSERT_EQ(przebieg.wait_for(3s), std::future_status::ready) << "the stop waited for stalled peers";
    // With a zero wait, poll must already see each stalled connection closed.
    for (int g : zawieszone) EXPECT_TRUE(czyZamknieteW(g, 0));
    // Only the ping reached the handler; the incomplete messages never did.
    EXPECT_EQ(wObsludze.load(), 1);
}

class Silnik : public ::testing::Test {
protected:
    // A listening engine in `f` whose chain file holds `wlasny`.
    std::unique_ptr<SilnikWezla> uruchom(const FolderTymczasowy& f, const Blockchain& wlasny,
                                         const std::string& wezly = "") {
        EXPECT_TRUE(zapiszLancuchDoPliku(wlasny, f.plik("blockchain.dat")));
        if (!wezly.empty()) zapiszPlik(f.plik("wezly.dat"), wezly);
        UstawieniaWezla ustawienia = ustawieniaWFolderze(f);
        ustawienia.adres = adresJa;
        ustawienia.nazwa = "Ala";
        ZdarzeniaWezla zdarzenia;
        // Reports arrive from engine threads and are stored under the fixture mutex as successes,
        // targets and kontekst.
        zdarzenia.rozgloszono = [this](int sukcesy, int wszystkie, int kontekst) {
            std::lock_guard<std::mutex> blokada(mutex);
            rundy.push_back({sukcesy, wszystkie, kontekst});
        };
        return uruchomSilnik(std::move(ustawienia), std::move(zdarzenia), port);
    }

    // The line expected first in the engine's lists: loopback, its listening port, adresJa and the
    // name Ala, with no newline.
    std::string wlasnyWpis() const { return "127.0.0.1 " + std::to_string(port) + " " + adresJa + " Ala"; }

    const LancuchyTestowe& l = lancuchyTestowe();
    int port = 0;
    std::mutex mutex;
    std::vector<std::vector<int>> rundy;
};

// A sender names itself first in its list; the answer goes to that entry.
TEST_F(Silnik, OdpowiadaDluzszymLancuchemNadawcyKtoryJestWTyle) {
    struct Przypadek {
        const char* nazwa;
        const Blockchain& wlasny;
        const Blockchain& wyslany;
        bool odpowiedz;
    };
    const std::vector<Przypadek> przypadki = {
        {"nadawca w tyle", l.dluzszy, l.wlasny, true},
        {"rowna dlugosc", l.wlasny, l.rowny, false},
        {"ten sam lancuch", l.wlasny, l.wlasny, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        FolderTymczasowy folder;
        SztucznyWezel nadawca;
        wyjscieZ([&] {
            auto silnik = uruchom(folder, p.wlasny);
            // The sender names its own entry first, with adresObcy and Bob. A second entry points
            // at a port with no listener.
            const std::string lista = wpis(nadawca.port(), adresObcy + " Bob") + wpis(wolnyPort(SOCK_STREAM));
            std::string odpowiedz;
            EXPECT_TRUE(
                wyslijIOdbierz("127.0.0.1", port, zbudujZadanieWymiany(lancuchNaTekst(p.wyslany), lista), odpowiedz));
            // An answer is handed to the pusher before the reply; a stopping
            // engine lets the pushes in hand end first.
            silnik.reset();
        });
        const auto odebrane = nadawca.odebrane();
        // Only when the engine's chain is longer than the one received does a push go out. Equal
        // length or the same chain gets none.
        ASSERT_EQ(odebrane.size(), p.odpowiedz ? 1u : 0u);
        if (p.odpowiedz) {
            EXPECT_EQ(podzielZadanie(odebrane[0]).lancuch, lancuchNaTekst(p.wlasny));
            // The push carries the engine's chain with its own entry leading the list.
            EXPECT_EQ(linieListy(odebrane[0]).front(), wlasnyWpis());
        }
    }
}

TEST_F(Silnik, WlasnyWpisPierwszyWZadaniachTylkoPodczasNasluchu) {
    FolderTymczasowy folder;
    SztucznyWezel znany;
    const std::string wpisZnanego = wpis(znany.port());
    wyjscieZ([&] {
        auto silnik = uruchom(folder, l.wlasny, wpisZnanego);
        // Once listening, the chain goes to every known node.
        ASSERT_TRUE(czekajAz([&] { return znany.odebrane().size() == 1; }, 5s));
        // The 2 passed here comes back as the third figure of the rozgloszono report.
        silnik->rozglos(l.dluzszy, 2, -1);
        ASSERT_TRUE(czekajAz([&] { return znany.odebrane().size() == 2; }, 5s));

        silnik->zatrzymajNasluch();
        silnik->rozglos(l.dluzszy, 2, -1);
        ASSERT_TRUE(czekajAz([&] { return znany.odebrane().size() == 3; }, 5s));
        ASSERT_TRUE(czekajAz(
            [&] {
                std::lock_guard<std::mutex> blokada(mutex);
                return rundy.size() == 2;
            },
            5s));
    });
    const auto odebrane = znany.odebrane();
    ASSERT_EQ(odebrane.size(), 3u);
    const std::string linia = wpisZnanego.substr(0, wpisZnanego.size() - 1);
    EXPECT_EQ(podzielZadanie(odebrane[0]).lancuch, lancuchNaTekst(l.wlasny));
    // Nodes are passed on once they have shown they listen: not before its first answer.
    EXPECT_EQ(linieListy(odebrane[0]), std::vector<std::string>{wlasnyWpis()});
    EXPECT_EQ(podzielZadanie(odebrane[1]).lancuch, lancuchNaTekst(l.dluzszy));
    // The known node answered the first push, so its entry now follows the own entry.
    EXPECT_EQ(linieListy(odebrane[1]), (std::vector<std::string>{wlasnyWpis(), linia}));
    EXPECT_EQ(linieListy(odebrane[2]), std::vector<std::string>{linia}) << "no own entry once stopped";
    std::lock_guard<std::mutex> blokada(mutex);
    // Both explicit pushes report one success of one target with kontekst 2. The push on listening
    // is not reported through rozgloszono, hence two reports for three requests.
    EXPECT_EQ(rundy, (std::vector<std::vector<int>>{{1, 1, 2}, {1, 1, 2}}));
}

// The engine's own rounds leave a node in its pause out and count it apart;
// the user's push tries it at once and reports it.
TEST_F(Silnik, PchniecieUzytkownikaDocieraDoWezlaKtoryWrocil) {
    FolderTymczasowy folder;
    const int wracajacy = wolnyPort(SOCK_STREAM);
    ASSERT_TRUE(zapiszLancuchDoPliku(l.wlasny, folder.plik("blockchain.dat")));
    zapiszPlik(folder.plik("wezly.dat"), wpis(wracajacy));
    UstawieniaWezla ustawienia = ustawieniaWFolderze(folder);
    ustawienia.adres = adresJa;
    // Far longer than the test: the skip below is the pause's doing.
    ustawienia.pierwszaPrzerwaRozglaszania = 10min;
    std::vector<std::vector<int>> wszystkieRundy;
    ZdarzeniaWezla zdarzenia;
    // Every round is reported here, the engine's own included, as successes, targets and nodes
    // left out for their pause.
    zdarzenia.rundaZakonczona = [this, &wszystkieRundy](int sukcesy, int wszystkie, int wstrzymane) {
        std::lock_guard<std::mutex> blokada(mutex);
        wszystkieRundy.push_back({sukcesy, wszystkie, wstrzymane});
    };
    zdarzenia.rozgloszono = [this](int sukcesy, int wszystkie, int kontekst) {
        std::lock_guard<std::mutex> blokada(mutex);
        rundy.push_back({sukcesy, wszystkie, kontekst});
    };
    auto ileRund = [&] {
        std::lock_guard<std::mutex> blokada(mutex);
        return wszystkieRundy.size();
    };
    std::unique_ptr<SztucznyWezel> wezel;
    const std::string wyjscie = wyjscieZ([&] {
        // Listening ready: the chain goes to the known node, which is down.
        auto silnik = uruchomSilnik(std::move(ustawienia), std::move(zdarzenia), port);
        // The first round has one target, down: (0, 1, 0).
        ASSERT_TRUE(czekajAz([&] { return ileRund() == 1; }, 5s));
        // An adopted chain: the engine's own round, within the pause.
        std::string odpowiedz;
        // Sending a longer chain with an empty list makes the engine adopt it. Its own round then
        // leaves the downed node out for its pause: (0, 0, 1).
        ASSERT_TRUE(wyslijIOdbierz("127.0.0.1", port, zbudujZadanieWymiany(lancuchNaTekst(l.dluzszy), ""), odpowiedz));
        ASSERT_TRUE(czekajAz([&] { return ileRund() == 2; }, 5s));

        // A node now listens on the port that was down.
        wezel = std::make_unique<SztucznyWezel>(odpowiedzBezWpisow, wracajacy);
        ASSERT_TRUE(wezel->czyNasluchuje());
        // The user's push tries the paused node at once and reaches it: (1, 1, 0). This is the
        // only round reported through rozgloszono, with kontekst 2.
        silnik->rozglos(2, -1);
        ASSERT_TRUE(czekajAz([&] { return ileRund() == 3; }, 5s));
    });
    std::lock_guard<std::mutex> blokada(mutex);
    EXPECT_EQ(wszystkieRundy, (std::vector<std::vector<int>>{{0, 1, 0}, {0, 0, 1}, {1, 1, 0}})) << wyjscie;
    EXPECT_EQ(rundy, (std::vector<std::vector<int>>{{1, 1, 2}}));
    // One request, carrying the adopted chain.
    ASSERT_EQ(wezel->odebrane().size(), 1u);
    EXPECT_EQ(podzielZadanie(wezel->odebrane()[0]).lancuch, lancuchNaTekst(l.dluzszy));
}

}  // namespace

// The kept fork's figures follow both chains: a longer chain kept for lacking
// own coins, an adoption that overtakes it, a new fork, own mining past it.
// Each change is reported once, and a fork no longer longer is dropped.
TEST_F(Silnik, StanRozwidleniaNadazaZaObydwomaLancuchami) {
    FolderTymczasowy folder;
    ASSERT_TRUE(zapiszLancuchDoPliku(l.wlasny, folder.plik("blockchain.dat")));
    UstawieniaWezla ustawienia = ustawieniaWFolderze(folder);
    ustawienia.adres = adresJa;
    std::vector<std::vector<std::int64_t>> stany;
    int znalezione = 0;
    ZdarzeniaWezla zdarzenia;
    zdarzenia.stanRozwidlenia = [&](const InformacjaORozwidleniu& info) {
        std::lock_guard<std::mutex> blokada(mutex);
        stany.push_back({info.istnieje, info.oIleDluzszy, info.brakujaceSaldo});
    };
    zdarzenia.rozwidlenie = [&](const InformacjaORozwidleniu&) {
        std::lock_guard<std::mutex> blokada(mutex);
        ++znalezione;
    };
    auto liczbaStanow = [&] {
        std::lock_guard<std::mutex> blokada(mutex);
        return stany.size();
    };
    auto wyslij = [&](const Blockchain& lancuch) {
        std::string odpowiedz;
        EXPECT_TRUE(wyslijIOdbierz("127.0.0.1", port, zbudujZadanieWymiany(lancuchNaTekst(lancuch), ""), odpowiedz));
    };
    const Blockchain wyprzedzajacy = dokopane(l.wlasny, {adresObcy, adresObcy});  // 4 blocks, keeps adresJa's 50
    const Blockchain nowyObcy = dokopane(l.obcy, {adresObcy, adresObcy});          // 5 blocks, lacks them
    wyjscieZ([&] {
        auto silnik = uruchomSilnik(ustawienia, zdarzenia, port);
        // l.obcy has 3 blocks against the engine's 2 and lacks adresJa's reward. It is kept as a
        // fork one block longer, missing n.
        wyslij(l.obcy);
        ASSERT_TRUE(czekajAz([&] { return liczbaStanow() == 1; }));
        EXPECT_EQ(silnik->rozwidlenie().oIleDluzszy, 1);

        // The 4-block chain overtakes the 3-block fork, so it is adopted, the fork is dropped and
        // its file removed: (0, 0, 0).
        wyslij(wyprzedzajacy);
        ASSERT_TRUE(czekajAz([&] { return liczbaStanow() == 2; }));
        EXPECT_FALSE(std::filesystem::exists(folder.plik("rozwidlenie.dat")));

        // 5 blocks against the own 4: a new fork, one longer, again missing n.
        wyslij(nowyObcy);
        ASSERT_TRUE(czekajAz([&] { return liczbaStanow() == 3; }));
        // One mined block brings the own chain to 5, so the fork is no longer longer and is
        // dropped.
        silnik->uruchomKopanie();
        ASSERT_TRUE(czekajAz([&] { return liczbaStanow() == 4; }, 60s));
        silnik->zatrzymajKopanie();
        EXPECT_FALSE(silnik->rozwidlenie().istnieje);
    });
    std::lock_guard<std::mutex> blokada(mutex);
    const std::int64_t n = nagrodaZaBlok;
    EXPECT_EQ(stany, (std::vector<std::vector<std::int64_t>>{{1, 1, n}, {0, 0, 0}, {1, 1, n}, {0, 0, 0}}));
    // rozwidlenie fires for each fork found, not when one is dropped.
    EXPECT_EQ(znalezione, 2);
    EXPECT_FALSE(std::filesystem::exists(folder.plik("rozwidlenie.dat")));
}

// A chain opened ahead (the window opens it during its dialogs) is the one
// the engine runs on; one of another file is left and the engine's own opened.
TEST_F(Silnik, TakesTheChainOpenedAheadOfItsOwnFileOnly) {
    FolderTymczasowy folder;
    ASSERT_TRUE(zapiszLancuchDoPliku(l.wlasny, folder.plik("blockchain.dat")));
    ASSERT_TRUE(zapiszLancuchDoPliku(l.obcy, folder.plik("inny.dat")));
    for (const char* plik : {"blockchain.dat", "inny.dat"}) {
        OtwartyLancuch otwarty = otworzLancuch(folder.plik(plik));
        ASSERT_EQ(otwarty.wynik, OdczytLancucha::Wczytany);
        // Taken before the move, to compare with the chain the engine ends up with.
        const LancuchWezla* wczesniej = otwarty.lancuch.get();
        SilnikWezla silnik(ustawieniaWFolderze(folder), {}, std::move(otwarty));
        // The engine keeps the opened object only when it comes from its own blockchain.dat.
        // Otherwise it opens its own file, as the path and height checks show.
        EXPECT_EQ(&silnik.lancuch() == wczesniej, std::string(plik) == "blockchain.dat") << plik;
        EXPECT_EQ(silnik.wynikOtwarcia(), OdczytLancucha::Wczytany);
        EXPECT_EQ(silnik.lancuch().sciezka(), folder.plik("blockchain.dat"));
        EXPECT_EQ(silnik.lancuch().wysokosc(), l.wlasny.wysokosc());
    }
}
