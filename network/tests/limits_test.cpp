#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <future>
#include <iostream>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "helpers.h"
#include "ledger/chain_file.h"
#include "network/broadcast.h"
#include "network/discovery.h"
#include "network/exchange.h"
#include "network/node_engine.h"
#include "network/node_list.h"
#include "network/pusher.h"
#include "network/sync_wire.h"
#include "network/service.h"
#include "network/socket.h"

namespace {

using namespace std::chrono_literals;

std::string wpis(int port, const std::string& reszta = "- -") {
    return "127.0.0.1 " + std::to_string(port) + " " + reszta + "\n";
}

std::size_t ileRazy(const std::string& tekst, const std::string& fragment) {
    std::size_t ile = 0;
    for (std::size_t p = tekst.find(fragment); p != std::string::npos; p = tekst.find(fragment, p + 1)) ++ile;
    return ile;
}

TEST(WpisOsiagalny, TylkoFormaDoKtorejMoznaSiePolaczyc) {
    const std::string hex(64, 'a');
    const std::vector<std::pair<WpisWezla, bool>> przypadki = {
        {{"10.0.0.5", 7000, "", ""}, true},
        {{"10.0.0.5", 1, hex, "Stary laptop"}, true},
        {{"10.0.0.5", 65535, std::string(32, 'A') + std::string(32, '9'), "Zażółć"}, true},
        {{"10.0.0.5", 7000, "", std::string(maksDlugoscNazwyWezla, 'n')}, true},
        {{"10.0.0.5", 0, "", ""}, false},
        {{"10.0.0.5", -5, "", ""}, false},
        {{"10.0.0.5", 70000, "", ""}, false},
        {{"wezel.lan", 7000, "", ""}, false},
        {{"10.0.0.5", 7000, "ab", ""}, false},
        {{"10.0.0.5", 7000, std::string(63, 'a') + "g", ""}, false},
        {{"10.0.0.5", 7000, hex + "a", ""}, false},
        {{"10.0.0.5", 7000, std::string("\x01\x02", 2) + std::string(62, 'a'), ""}, false},
        {{"10.0.0.5", 7000, "", std::string(maksDlugoscNazwyWezla + 1, 'n')}, false},
        {{"10.0.0.5", 7000, "", "Dom\x01"}, false},
        {{"10.0.0.5", 7000, "", "Dom\x7f"}, false},
        {{"10.0.0.5", 7000, "", "Dom\tBiuro"}, false},
    };
    for (const auto& [w, osiagalny] : przypadki) {
        SCOPED_TRACE(formatujLinieWezla(w));
        EXPECT_EQ(czyWpisOsiagalny(w), osiagalny);
    }
}

TEST(WpisOsiagalny, NazwaWlasnaPrzycietaNaGranicyZnaku) {
    EXPECT_EQ(nazwaWezlaDoListy("Ala\tma\x01 kota"), "Alama kota");
    const std::string dluga = std::string(maksDlugoscNazwyWezla - 1, 'x') + "ż" + "koniec";
    EXPECT_EQ(nazwaWezlaDoListy(dluga), std::string(maksDlugoscNazwyWezla - 1, 'x')) << "half a character is dropped";
    EXPECT_TRUE(czyWpisOsiagalny({"10.0.0.5", 7000, "", nazwaWezlaDoListy(std::string(500, 'y'))}));
}

TEST(WpisOsiagalny, OtrzymanaListaTylkoWFormieINieWiecejNizGranica) {
    std::string tekst = "10.0.0.1 0 - -\nsmieci\n10.0.0.2 7000 " + std::string(64, 'z') + " -\n";
    for (int i = 0; i < 3000; ++i)
        tekst += "10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250) + " 7000\n";
    const std::vector<WpisWezla> lista = parsujOsiagalneWezly(tekst);
    ASSERT_EQ(lista.size(), maksWezlow);
    EXPECT_EQ(lista.front(), (WpisWezla{"10.0.0.0", 7000, "", ""}));
    EXPECT_EQ(parsujOsiagalneWezly(tekst, 2).size(), 2u);
}

class ListaWezlow : public ::testing::Test {
protected:
    static std::string pelnaLista() {
        std::string tekst;
        for (std::size_t i = 0; i < maksWezlow; ++i)
            tekst += "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250) + " 7000 - -\n";
        return tekst;
    }

    ino_t inode() const {
        struct stat info {};
        stat(sciezka.c_str(), &info);
        return info.st_ino;
    }

    FolderTymczasowy folder;
    std::string sciezka = folder.plik("wezly.dat");
};

// A full list takes no entry learned second-hand or by presence, but known
// entries are still filled.
TEST_F(ListaWezlow, PelnaListaNieRosnie) {
    const std::string pelna = pelnaLista();
    zapiszPlik(sciezka, pelna);
    EXPECT_EQ(dodajWezly(sciezka, {{"10.9.9.9", 7000, "", ""}, {"10.9.9.8", 7000, "", ""}}, -1), 0);
    LimitObecnosci limit;
    obsluzDatagramObecnosci("KTB1 1a2b3c4d 7000 - Nowy", "10.9.9.6", "ffffffff", sciezka, {}, limit);
    EXPECT_EQ(czytajPlik(sciezka), pelna);

    dodajWezly(sciezka, {{"10.1.0.0", 7000, "", "Pierwszy"}}, -1);
    EXPECT_EQ(wczytajWezly(sciezka).front(), (WpisWezla{"10.1.0.0", 7000, "", "Pierwszy"}));
    EXPECT_EQ(wczytajWezly(sciezka).size(), maksWezlow);

    // One short of full: exactly one more.
    zapiszPlik(sciezka, pelna.substr(pelna.find('\n') + 1));
    EXPECT_EQ(dodajWezly(sciezka, {{"10.9.9.9", 7000, "", ""}, {"10.9.9.8", 7000, "", ""}}, -1), 1);
    EXPECT_EQ(wczytajWezly(sciezka).size(), maksWezlow);
}

// A node that contacts this one directly gets into a full list, in the place
// of the oldest entry of the most crowded address in the back half; those in
// front (the nodes that answered) stay, and so does the newcomer when the next
// one comes.
TEST_F(ListaWezlow, BezposredniWchodziNaPelnaListe) {
    std::string tekst;
    for (int i = 0; i < 10; ++i) tekst += "10.2.0." + std::to_string(i + 1) + " 7000 - -\n";
    for (int i = 10; i < static_cast<int>(maksWezlow); ++i)
        tekst += (i % 2 ? "10.66.0.1 " : "10.67.0." + std::to_string(i % 250) + " ") + std::to_string(i) + " - -\n";
    zapiszPlik(sciezka, tekst);
    const std::vector<WpisWezla> przed = wczytajWezly(sciezka);
    EXPECT_EQ(przed[miejsceNaPelnejLiscie(przed)].ip, "10.66.0.1");
    EXPECT_EQ(przed[miejsceNaPelnejLiscie(przed)].port, 501);

    const WpisWezla pierwszy{"10.5.5.5", 7000, "", ""}, drugi{"10.5.5.6", 7000, "", ""};
    EXPECT_EQ(dodajWezly(sciezka, {{"10.9.9.9", 7000, "", ""}}, -1, pierwszy), 1);
    EXPECT_EQ(dodajWezly(sciezka, {}, -1, drugi), 1);
    WpisWezla zastapiony;
    EXPECT_EQ(dodajWezel(sciezka, "10.5.5.7", 7000, "", "", &zastapiony), WynikZmianyListy::Zastapiono);
    EXPECT_EQ(zastapiony.port, 505);
    const std::vector<WpisWezla> po = wczytajWezly(sciezka);
    ASSERT_EQ(po.size(), maksWezlow);
    EXPECT_TRUE(std::equal(przed.begin(), przed.begin() + 500, po.begin()));
    EXPECT_EQ(po[po.size() - 3], pierwszy);
    EXPECT_EQ(po[po.size() - 2], drugi);
    EXPECT_EQ(po.back().ip, "10.5.5.7");
    EXPECT_EQ(std::count_if(po.begin(), po.end(), [](const WpisWezla& w) { return w.ip == "10.9.9.9"; }), 0);

    // Known already, or this node itself: nothing leaves.
    EXPECT_EQ(dodajWezly(sciezka, {}, -1, drugi), 0);
    EXPECT_EQ(dodajWezly(sciezka, {}, 7000, {"127.0.0.1", 7000, "", ""}), 0);
    EXPECT_EQ(wczytajWezly(sciezka), po);
}

// The nodes that answered go first, in their order in the file; a list whose
// order does not change is not rewritten.
TEST_F(ListaWezlow, OdpowiadajacePrzesunieteNaPoczatek) {
    zapiszPlik(sciezka, wpis(1) + wpis(2) + wpis(3) + wpis(4));
    dodajWezlyIUporzadkuj(sciezka, {{"127.0.0.1", 5, "", ""}}, -1, {{"127.0.0.1", 3}, {"127.0.0.1", 1}});
    EXPECT_EQ(czytajPlik(sciezka), wpis(1) + wpis(3) + wpis(2) + wpis(4) + wpis(5));

    dodajWezlyIUporzadkuj(sciezka, {}, -1, {{"127.0.0.1", 5}, {"127.0.0.1", 9}});
    EXPECT_EQ(czytajPlik(sciezka), wpis(5) + wpis(1) + wpis(3) + wpis(2) + wpis(4));

    const ino_t przed = inode();
    dodajWezlyIUporzadkuj(sciezka, {{"127.0.0.1", 6, "", ""}}, -1, {{"127.0.0.1", 5}});
    EXPECT_EQ(czytajPlik(sciezka), wpis(5) + wpis(1) + wpis(3) + wpis(2) + wpis(4) + wpis(6));
    EXPECT_EQ(inode(), przed) << "appended, not rewritten";

    // A full list keeps its size; the nodes that answered move forward.
    zapiszPlik(sciezka, pelnaLista());
    dodajWezlyIUporzadkuj(sciezka, {{"127.0.0.1", 7, "", ""}}, -1, {{"10.1.3.231", 7000}});
    const auto lista = wczytajWezly(sciezka);
    ASSERT_EQ(lista.size(), maksWezlow);
    EXPECT_EQ(lista.front(), (WpisWezla{"10.1.3.231", 7000, "", ""}));
}

TEST(LimitObecnosci, KilkaNowychWpisowNaMinuteZJednegoAdresu) {
    const auto t = LimitObecnosci::Zegar::now();
    LimitObecnosci limit;
    for (int i = 0; i < maksNowychZAdresuNaMinute; ++i) {
        EXPECT_TRUE(limit.czyMozeDodac("10.0.0.7", t + std::chrono::seconds(i)));
        limit.policzDodany("10.0.0.7", t + std::chrono::seconds(i));
    }
    EXPECT_FALSE(limit.czyMozeDodac("10.0.0.7", t + 30s));
    EXPECT_TRUE(limit.czyMozeDodac("10.0.0.8", t + 30s));
    EXPECT_TRUE(limit.czyMozeDodac("10.0.0.7", t + 61s)) << "the first addition is a minute old";

    // Every slot taken by sources within their minute: a new one waits.
    LimitObecnosci pelny;
    for (std::size_t i = 0; i < LimitObecnosci::maksAdresow; ++i) pelny.policzDodany(std::to_string(i), t);
    EXPECT_FALSE(pelny.czyMozeDodac("nowy", t + 1s));
    EXPECT_TRUE(pelny.czyMozeDodac("nowy", t + 61s));
}

TEST(LimitObecnosci, OgloszeniaJednegoAdresuDodajaNajwyzejKilkaWpisow) {
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik("wezly.dat");
    LimitObecnosci limit;
    int zgloszone = 0;
    for (int port = 7000; port < 7020; ++port) {
        obsluzDatagramObecnosci(
            "KTB1 1a2b3c4d " + std::to_string(port) + " - -", "10.0.0.7", "ffffffff", sciezka,
            [&](const std::string&, int) { ++zgloszone; }, limit);
    }
    EXPECT_EQ(zgloszone, maksNowychZAdresuNaMinute);
    obsluzDatagramObecnosci(
        "KTB1 1a2b3c4d 7000 - -", "10.0.0.8", "ffffffff", sciezka, [&](const std::string&, int) { ++zgloszone; },
        limit);
    EXPECT_EQ(zgloszone, maksNowychZAdresuNaMinute + 1);
    // Bad forms are not stored, whoever sends them.
    for (const char* d : {"KTB1 1a2b3c4d -5 - -", "KTB1 1a2b3c4d 0 - -", "KTB1 1a2b3c4d 70000 - -",
                          "KTB1 1a2b3c4d 7001 \x01\x02\x03 -"}) {
        obsluzDatagramObecnosci(d, "10.0.0.9", "ffffffff", sciezka, {}, limit);
    }
    EXPECT_EQ(wczytajWezly(sciezka).size(), static_cast<std::size_t>(maksNowychZAdresuNaMinute + 1));
}

// A pusher over a list file; collects what its rounds report.
class Rundy : public ::testing::Test {
protected:
    // Nodes reached, tried, and left out in their pause; -1s for a round that never ended.
    using Wynik = std::tuple<int, int, int>;

    // A background round.
    Wynik runda(Rozglaszacz& r, const Blockchain& lancuch, std::string* wyjscie = nullptr) {
        return zlec(r, lancuch, false, wyjscie);
    }
    // A round the user asked for.
    Wynik rundaTeraz(Rozglaszacz& r, const Blockchain& lancuch, std::string* wyjscie = nullptr) {
        return zlec(r, lancuch, true, wyjscie);
    }

    Wynik zlec(Rozglaszacz& r, const Blockchain& lancuch, bool teraz, std::string* wyjscie) {
        Wynik wynik;
        const std::string w = wyjscieZ([&] { wynik = zlecBezWyjscia(r, lancuch, teraz); });
        if (wyjscie) *wyjscie = w;
        return wynik;
    }

    // The same where the caller captures the console itself.
    Wynik zlecBezWyjscia(Rozglaszacz& r, const Blockchain& lancuch, bool teraz) {
        auto wynik = std::make_shared<std::promise<Wynik>>();
        auto przyszly = wynik->get_future();
        auto doWyslania = std::make_shared<const Blockchain>(lancuch);
        auto poRundzie = [wynik](int s, int n, int p) { wynik->set_value({s, n, p}); };
        if (teraz) {
            r.rozglosTeraz(doWyslania, poRundzie);
        } else {
            r.rozglos(doWyslania, poRundzie);
        }
        return przyszly.wait_for(15s) == std::future_status::ready ? przyszly.get() : Wynik{-1, -1, -1};
    }

    const LancuchyTestowe& l = lancuchyTestowe();
    FolderTymczasowy folder;
    std::string sciezkaWezlow = folder.plik("wezly.dat");
};

// A node that answered with a state line speaks the difference: it answers
// every request, so one that closes without an answer did not take the chain
// and is tried again; its knowledge decides what goes (the blocks after its tip).
TEST_F(Rundy, WezelRoznicyBezOdpowiedziNieDostalLancucha) {
    const std::string genezy = l.wlasny.pobierzBloki()[0].hash;
    SztucznyWezel wezel("~kb1 h=1 t=" + genezy + " w=stan\n");
    const int port = wezel.port();
    zapiszPlik(sciezkaWezlow, wpis(port));
    Rozglaszacz r(sciezkaWezlow, 1);
    r.ustawPrzerwyPoPorazce(1ms, 1ms);
    EXPECT_EQ(runda(r, l.wlasny), Wynik(1, 1, 0));
    ASSERT_TRUE(czekajAz([&] { return wezel.odebrane().size() >= 2; }, 5s));
    // After its state: the blocks after its genesis, as a difference.
    NaglowekRoznicy naglowek;
    std::string_view bloki;
    const std::string drugi = podzielZadanie(wezel.odebrane()[1]).lancuch;
    ASSERT_TRUE(czytajNaglowekRoznicy(drugi, naglowek, bloki)) << drugi;
    EXPECT_EQ(naglowek.wspolne, 1);
    EXPECT_EQ(naglowek.hashPodstawy, genezy);
    ASSERT_TRUE(czekajAz([&] { return wezel.odebrane().size() >= 3; }, 5s)) << "a third try with its state";
    std::this_thread::sleep_for(50ms);

    wezel.ustawOdpowiedz("");
    const std::size_t przed = wezel.odebrane().size();
    std::string wyjscie;
    EXPECT_EQ(runda(r, l.dluzszy, &wyjscie), Wynik(0, 1, 0));
    EXPECT_NE(wyjscie.find("Nie udalo sie rozglosic do 127.0.0.1:" + std::to_string(port)), std::string::npos)
        << wyjscie;
    EXPECT_TRUE(czekajAz([&] { return wezel.odebrane().size() >= przed + 2; }, 5s)) << "tried again after its pause";
}

// The bound on state-only answers holds per chain: a node that kept
// answering only its state for one chain is asked, and followed up, again for
// a newer one (it was left out for good, and two racing miners never agreed).
TEST_F(Rundy, OdpowiedziSamegoStanuLiczoneDlaKazdegoLancucha) {
    const std::string genezy = l.wlasny.pobierzBloki()[0].hash;
    SztucznyWezel wezel("~kb1 h=1 t=" + genezy + " w=stan\n");
    zapiszPlik(sciezkaWezlow, wpis(wezel.port()));
    Rozglaszacz r(sciezkaWezlow, 1);
    EXPECT_EQ(runda(r, l.wlasny), Wynik(1, 1, 0));
    ASSERT_TRUE(czekajAz([&] { return wezel.odebrane().size() >= 3; }, 5s));
    std::this_thread::sleep_for(50ms);
    const std::size_t przed = wezel.odebrane().size();
    EXPECT_EQ(runda(r, l.dluzszy), Wynik(1, 1, 0));
    EXPECT_TRUE(czekajAz([&] { return wezel.odebrane().size() >= przed + 3; }, 5s)) << wezel.odebrane().size() - przed;
}

// Taken means answered: a node that reads a request naming another node and
// closes without its list did not take the chain (a node under attack drops
// what it cannot serve); it is counted as failed and tried again after its
// pause. (A request naming only the receiver may rightly go unanswered.)
TEST_F(Rundy, PchniecieBezOdpowiedziNieJestDostarczone) {
    SztucznyWezel wezel("");
    SztucznyWezel inny;
    const int port = wezel.port();
    zapiszPlik(sciezkaWezlow, wpis(port) + wpis(inny.port()));
    Rozglaszacz r(sciezkaWezlow, 1);
    r.ustawPrzerwyPoPorazce(1ms, 1ms);
    std::string wyjscie;
    EXPECT_EQ(runda(r, l.wlasny, &wyjscie), Wynik(1, 2, 0));
    EXPECT_NE(wyjscie.find("Nie udalo sie rozglosic do 127.0.0.1:" + std::to_string(port)), std::string::npos)
        << wyjscie;
    EXPECT_TRUE(czekajAz([&] { return wezel.odebrane().size() >= 2; }, 5s)) << "tried again after its pause";
    wezel.ustawOdpowiedz(odpowiedzBezWpisow);
    // A retry still in flight may fail the first round after the change.
    EXPECT_TRUE(czekajAz([&] { return runda(r, l.dluzszy) == Wynik(2, 2, 0); }, 5s));
}

// Takes every connection, reads what comes and answers one byte every 50 ms
// of a reply frame that never ends: a target slow enough to hold a push for
// the whole frame bound, yet never silent long enough to fail it.
class SaczacyWezel {
public:
    SaczacyWezel() : nasluch(nasluchNaPetli(64, port_)) {
        watek = std::thread([this] {
            std::vector<Gniazdo> polaczenia;
            std::vector<std::size_t> wyslane;
            const std::string ramka = "0000100000";
            while (!stop) {
                pollfd pfd{nasluch.uchwyt(), POLLIN, 0};
                if (poll(&pfd, 1, 50) == 1) {
                    polaczenia.emplace_back(accept(nasluch.uchwyt(), nullptr, nullptr));
                    wyslane.push_back(0);
                    ++przyjete;
                }
                for (std::size_t i = 0; i < polaczenia.size(); ++i) {
                    char bufor[65536];
                    while (recv(polaczenia[i].uchwyt(), bufor, sizeof bufor, MSG_DONTWAIT) > 0) {
                    }
                    const char bajt = wyslane[i] < ramka.size() ? ramka[wyslane[i]] : 'x';
                    if (send(polaczenia[i].uchwyt(), &bajt, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) ++wyslane[i];
                }
            }
        });
    }
    ~SaczacyWezel() {
        stop = true;
        watek.join();
    }
    int port() const { return port_; }
    int przyjetych() const { return przyjete.load(); }

private:
    int port_ = 0;
    Gniazdo nasluch;
    std::atomic<bool> stop{false};
    std::atomic<int> przyjete{0};
    std::thread watek;
};

// A push ends within its conversation's bound: a target that reads and
// answers a byte at a time holds a connection of the pusher that long, not
// for the whole frame bound of a minute.
TEST_F(Rundy, RozmowaKonczySieWSwoimCzasie) {
    SaczacyWezel wolny;
    zapiszPlik(sciezkaWezlow, wpis(wolny.port()));
    Rozglaszacz r(sciezkaWezlow, 1);
    r.ustawCzasRozmowy(300ms, 1u << 30);
    std::string wyjscie;
    EXPECT_EQ(runda(r, l.wlasny, &wyjscie), Wynik(0, 1, 0));
    EXPECT_NE(wyjscie.find("Nie udalo sie rozglosic do 127.0.0.1:" + std::to_string(wolny.port())),
              std::string::npos)
        << wyjscie;
}

// Senders this node answers back that are on no list take at most a quarter
// of the connections: three slow ones leave the list's node its push at once.
TEST_F(Rundy, OdpowiedziDlaNadawcowNieZajmujaPolaczenListy) {
    SaczacyWezel wolne[3];
    SztucznyWezel uczciwy;
    zapiszPlik(sciezkaWezlow, wpis(uczciwy.port()));
    Rozglaszacz r(sciezkaWezlow, 4);
    r.ustawCzasRozmowy(60s, 1u << 30);
    auto przyjete = [&] { return wolne[0].przyjetych() + wolne[1].przyjetych() + wolne[2].przyjetych(); };
    wyjscieZ([&] {
        for (const SaczacyWezel& w : wolne)
            r.odpowiedzNadawcy(doWyslania(std::make_shared<const Blockchain>(l.wlasny)), {"127.0.0.1", w.port(), "", ""});
        ASSERT_TRUE(czekajAz([&] { return przyjete() >= 1; }, 5s));
        EXPECT_EQ(zlecBezWyjscia(r, l.dluzszy, false), Wynik(1, 1, 0));
        EXPECT_EQ(przyjete(), 1);
        r.zatrzymaj();
    });
}

// A node that refuses the connection closes it with the request unread: that
// resets it, and the push failed, also where the request names only the
// receiver (which a node that read it may rightly leave unanswered). Both the
// pusher and the tool's push to every node count it so.
TEST_F(Rundy, OdrzuconePolaczenieNieJestDostarczone) {
    // Closed once the request is there, or at once (the request then meets
    // a closed socket, and the reset follows the end of the stream).
    for (const bool czekaNaZadanie : {true, false}) {
        SCOPED_TRACE(czekaNaZadanie ? "closed over the request" : "closed at once");
        int port = 0;
        Gniazdo nasluch(nasluchNaPetli(8, port));
        ASSERT_TRUE(nasluch.czyOtwarte());
        std::atomic<bool> koniec{false};
        std::thread odmawiajacy([&] {
            while (!koniec) {
                pollfd pfd{nasluch.uchwyt(), POLLIN, 0};
                if (poll(&pfd, 1, 50) != 1) continue;
                Gniazdo polaczenie(accept(nasluch.uchwyt(), nullptr, nullptr));
                pollfd dane{polaczenie.uchwyt(), POLLIN, 0};
                if (czekaNaZadanie) poll(&dane, 1, 2000);  // the request is there, and stays unread
            }
        });
        zapiszPlik(sciezkaWezlow, wpis(port));
        Rozglaszacz r(sciezkaWezlow, 1);
        std::string wyjscie;
        EXPECT_EQ(runda(r, l.wlasny, &wyjscie), Wynik(0, 1, 0)) << wyjscie;
        r.zatrzymaj();
        wyjscieZ([&] { EXPECT_EQ(rozglosDoWszystkichWezlow(l.wlasny, sciezkaWezlow, -1), std::make_pair(0, 1)); });
        koniec = true;
        odmawiajacy.join();
    }
}

// A node never heard from (one a peer's list named: it may be a host that
// runs no node) gets a small first contact, not a chain larger than that:
// only an answer brings more, and silence after a request that names
// another node is a failure, tried again small after its pause.
// A chain of `bloki` blocks of 1,000 bytes, cut as a chain owner cuts it
// (after the highest point a node said it holds, whatever its hash).
std::shared_ptr<LancuchDoWyslania> lancuchZBlokow(std::int32_t bloki) {
    auto lancuch = std::make_shared<LancuchDoWyslania>();
    const std::size_t rozmiar = static_cast<std::size_t>(bloki) * 1000;
    lancuch->wysokosc = bloki;
    lancuch->tekst = [rozmiar] { return std::string(rozmiar, 'x'); };
    lancuch->lokator = [bloki] { return std::vector<PunktLancucha>{{bloki, std::string(64, 'c')}}; };
    lancuch->wycinek = [bloki, rozmiar](const std::vector<PunktLancucha>& punkty, std::size_t maksBajtow,
                                        std::size_t maksBlokow) {
        WycinekLancucha w;
        w.znaleziony = true;
        w.wysokosc = bloki;
        w.rozmiar = rozmiar;
        for (const PunktLancucha& p : punkty)
            if (p.wysokosc <= bloki) w.wspolne = std::max(w.wspolne, p.wysokosc);
        if (w.wspolne > 0) w.hashPodstawy = std::string(64, 'c');
        w.blokow = static_cast<std::int32_t>(std::min<std::size_t>(
            {static_cast<std::size_t>(bloki - w.wspolne), std::max<std::size_t>(maksBajtow / 1000, 1), maksBlokow}));
        w.tekst.assign(static_cast<std::size_t>(w.blokow) * 1000, 'x');
        return w;
    };
    return lancuch;
}

// Requests that carried chain text (more than a state line and a short list).
std::size_t zLancuchem(const std::vector<std::string>& zadania) {
    return static_cast<std::size_t>(
        std::count_if(zadania.begin(), zadania.end(), [](const std::string& z) { return z.size() > 1000; }));
}

TEST_F(Rundy, NieznanyWezelDostajeNajpierwMalyKontakt) {
    SztucznyWezel nieznany("");
    SztucznyWezel inny;
    zapiszPlik(sciezkaWezlow, wpis(nieznany.port()) + wpis(inny.port()));
    Rozglaszacz r(sciezkaWezlow, 1);
    r.ustawPrzerwyPoPorazce(1ms, 1ms);
    wyjscieZ([&] {
        r.rozglos(lancuchZBlokow(1000));
        ASSERT_TRUE(czekajAz([&] { return nieznany.odebrane().size() >= 3; }, 5s));
        r.zatrzymaj();
    });
    for (const std::string& zadanie : nieznany.odebrane()) EXPECT_LT(zadanie.size(), maksPierwszegoKontaktu);
}

// Many ports of one host count as one destination: silent ones a list named
// share one small first contact in a window (the rest get the state only),
// and nodes there that want the whole chain get it once in a window, not
// once per port; a node there that lacks only the newest blocks still gets
// them.
TEST_F(Rundy, PortyJednegoHostaToJedenCel) {
    {
        SCOPED_TRACE("silent ports, a chain that fits a first contact");
        SztucznyWezel milczace[6]{SztucznyWezel(""), SztucznyWezel(""), SztucznyWezel(""),
                                  SztucznyWezel(""), SztucznyWezel(""), SztucznyWezel("")};
        std::string lista;
        for (const SztucznyWezel& w : milczace) lista += wpis(w.port());
        zapiszPlik(sciezkaWezlow, lista);
        Rozglaszacz r(sciezkaWezlow, 2);
        r.ustawPrzerwyPoPorazce(1ms, 1ms);
        r.ustawOknoLimitu(1h, najmniejszyLimitOkna);
        std::vector<std::string> zadania;
        wyjscieZ([&] {
            r.rozglos(lancuchZBlokow(40));
            ASSERT_TRUE(czekajAz(
                [&] {
                    return std::all_of(std::begin(milczace), std::end(milczace),
                                       [](SztucznyWezel& w) { return w.odebrane().size() >= 2; });
                },
                10s));
            r.zatrzymaj();
        });
        for (SztucznyWezel& w : milczace)
            for (std::string& z : w.odebrane()) zadania.push_back(std::move(z));
        EXPECT_EQ(zLancuchem(zadania), 1u) << zadania.size() << " requests";
    }
    {
        SCOPED_TRACE("nodes of the whole-chain exchange wanting a chain larger than a piece");
        SztucznyWezel stare[3];
        zapiszPlik(sciezkaWezlow, wpis(stare[0].port()) + wpis(stare[1].port()) + wpis(stare[2].port()));
        Rozglaszacz r(sciezkaWezlow, 1);
        r.ustawOknoLimitu(1h, 0);
        // Two of them are more than one whole chain and a piece.
        const std::int32_t bloki = static_cast<std::int32_t>(maksBajtowKawalka / 1000 + 1000);
        const std::size_t calosc = static_cast<std::size_t>(bloki) * 1000;
        auto otrzymaly = [&] {
            int ile = 0;
            for (SztucznyWezel& w : stare)
                for (const std::string& z : w.odebrane()) ile += z.size() >= calosc;
            return ile;
        };
        wyjscieZ([&] {
            r.rozglos(lancuchZBlokow(bloki));
            // Each has had its state-only first contact and answered; the
            // first to ask gets the chain, the others wait for the next window.
            ASSERT_TRUE(czekajAz(
                [&] {
                    return otrzymaly() == 1 && std::all_of(std::begin(stare), std::end(stare), [](SztucznyWezel& w) {
                               return w.odebrane().size() >= 1;
                           });
                },
                10s));
            // Nodes there that lack fewer blocks than a piece get them, together
            // more than the host's share of whole chains.
            SztucznyWezel prawie[2];
            const std::int32_t brak = static_cast<std::int32_t>(maksBajtowKawalka / 1000 - 200);
            for (SztucznyWezel& w : prawie) {
                r.zglosStanWezla("127.0.0.1", w.port(), true, {{bloki - brak, std::string(64, 'c')}});
                r.rozglosDo(lancuchZBlokow(bloki), {{"127.0.0.1", w.port(), "", ""}});
            }
            for (SztucznyWezel& w : prawie) {
                EXPECT_TRUE(czekajAz(
                    [&] {
                        const auto z = w.odebrane();
                        return !z.empty() && z.front().size() >= static_cast<std::size_t>(brak) * 1000;
                    },
                    10s));
            }
            r.zatrzymaj();
        });
        EXPECT_EQ(otrzymaly(), 1);
    }
}

// The list is read once per round and the replies are merged when it ends:
// a reply does not reach the requests of the same round.
TEST_F(Rundy, ListaWczytanaRazOdpowiedziScaloneNaKoniec) {
    const int nowy = wolnyPort(SOCK_STREAM);
    SztucznyWezel pierwszy(wpis(nowy, "- Nowy"));
    SztucznyWezel drugi;
    const std::string lista = wpis(pierwszy.port()) + wpis(drugi.port());
    zapiszPlik(sciezkaWezlow, lista);
    Rozglaszacz r(sciezkaWezlow, 1);
    EXPECT_EQ(runda(r, l.wlasny), Wynik(2, 2, 0));
    ASSERT_EQ(drugi.odebrane().size(), 1u);
    // It names the node that answered before it (and no node that reply named).
    const std::string wyslana = podzielZadanie(drugi.odebrane()[0]).lista;
    const std::string sprawdzony = wpis(pierwszy.port());
    EXPECT_EQ(wyslana.substr(0, sprawdzony.size()), sprawdzony);
    StanWezla stanNadawcy;
    EXPECT_TRUE(znajdzStanWezla(wyslana.substr(sprawdzony.size()), stanNadawcy)) << "then only the sender's state line";
    EXPECT_EQ(czytajPlik(sciezkaWezlow), lista + wpis(nowy, "- Nowy"));
}

// A node that failed is left out of the next round, counted apart from the
// nodes tried, and tried again, with the newest chain, once its pause is over.
TEST_F(Rundy, NieudanyWezelPomijanyIPonowionyPoPrzerwie) {
    const int martwy = wolnyPort(SOCK_STREAM);
    SztucznyWezel zywy;
    zapiszPlik(sciezkaWezlow, wpis(martwy) + wpis(zywy.port()));
    Rozglaszacz r(sciezkaWezlow, 2);
    r.ustawPrzerwyPoPorazce(1500ms, 60s);
    const std::string proba = "BLAD: nie udalo sie polaczyc z 127.0.0.1:" + std::to_string(martwy);

    std::string wyjscie;
    EXPECT_EQ(runda(r, l.wlasny, &wyjscie), Wynik(1, 2, 0));
    EXPECT_EQ(ileRazy(wyjscie, proba), 1u) << wyjscie;
    EXPECT_EQ(runda(r, l.dluzszy, &wyjscie), Wynik(1, 1, 1));
    EXPECT_EQ(ileRazy(wyjscie, proba), 0u) << "no connection within the pause: " << wyjscie;

    // The node comes back; its retry brings the newest chain unasked.
    Gniazdo nasluch(utworzGniazdoNasluchujace(martwy));
    ASSERT_TRUE(nasluch.czyOtwarte());
    pollfd pfd{nasluch.uchwyt(), POLLIN, 0};
    ASSERT_EQ(poll(&pfd, 1, 10000), 1) << "no retry";
    Gniazdo polaczenie(accept(nasluch.uchwyt(), nullptr, nullptr));
    Blockchain otrzymany;
    ASSERT_TRUE(wczytajLancuchZTekstu(otrzymany, podzielZadanie(odbierzWiadomosc(polaczenie.uchwyt())).lancuch));
    EXPECT_EQ(otrzymany.pobierzBloki(), l.dluzszy.pobierzBloki());
}

// The user's round tries a node in its pause at once; only a success ends the
// pause, and background rounds in it neither try the node nor count it.
TEST_F(Rundy, RundaTerazProbujeWstrzymanyWezelOdRazu) {
    const int wracajacy = wolnyPort(SOCK_STREAM);
    zapiszPlik(sciezkaWezlow, wpis(wracajacy));
    Rozglaszacz r(sciezkaWezlow, 2);
    // Far longer than the test: every skip below is the pause's doing.
    r.ustawPrzerwyPoPorazce(10min, 30min);
    const std::string proba = "BLAD: nie udalo sie polaczyc z 127.0.0.1:" + std::to_string(wracajacy);

    struct Krok {
        const char* opis;
        bool teraz;
        Wynik wynik;
        std::size_t proby;
    };
    const Krok martwy[] = {
        {"first failure", false, {0, 1, 0}, 1},
        {"background round in the pause", false, {0, 0, 1}, 0},
        {"user's round in the pause", true, {0, 1, 0}, 1},
        {"background round after the user's failed", false, {0, 0, 1}, 0},
    };
    for (const Krok& k : martwy) {
        SCOPED_TRACE(k.opis);
        std::string wyjscie;
        EXPECT_EQ(zlec(r, l.wlasny, k.teraz, &wyjscie), k.wynik);
        EXPECT_EQ(ileRazy(wyjscie, proba), k.proby) << wyjscie;
    }

    SztucznyWezel wezel(odpowiedzBezWpisow, wracajacy);
    ASSERT_TRUE(wezel.czyNasluchuje());
    EXPECT_EQ(runda(r, l.wlasny), Wynik(0, 0, 1)) << "back, but still in its pause";
    EXPECT_TRUE(wezel.odebrane().empty());
    EXPECT_EQ(rundaTeraz(r, l.dluzszy), Wynik(1, 1, 0));
    ASSERT_EQ(wezel.odebrane().size(), 1u);
    Blockchain otrzymany;
    ASSERT_TRUE(wczytajLancuchZTekstu(otrzymany, podzielZadanie(wezel.odebrane()[0]).lancuch));
    EXPECT_EQ(otrzymany.pobierzBloki(), l.dluzszy.pobierzBloki());
    EXPECT_EQ(runda(r, l.dluzszy), Wynik(1, 1, 0)) << "the success ended the pause";
    EXPECT_EQ(wezel.odebrane().size(), 2u);
}

// Pauses double: from a first pause of 1 ms, twenty failures in a row leave a
// dead node out for minutes, where a fixed pause would let it be tried again.
TEST_F(Rundy, PrzerwyRosnaZKazdaPorazka) {
    const int martwy = wolnyPort(SOCK_STREAM);
    zapiszPlik(sciezkaWezlow, wpis(martwy));
    Rozglaszacz r(sciezkaWezlow, 1);
    r.ustawPrzerwyPoPorazce(1ms, 60min);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(rundaTeraz(r, l.wlasny), Wynik(0, 1, 0)) << "failure " << i + 1;
    EXPECT_EQ(runda(r, l.wlasny), Wynik(0, 0, 1));
}

TEST_F(Rundy, WyjatekWWynikuRundyNieZatrzymujeRozglaszania) {
    SztucznyWezel zywy;
    zapiszPlik(sciezkaWezlow, wpis(zywy.port()));
    Rozglaszacz r(sciezkaWezlow);
    std::atomic<bool> rzucono{false};
    const std::string wyjscie = wyjscieZ([&] {
        r.rozglos(std::make_shared<const Blockchain>(l.wlasny), [&](int, int, int) {
            rzucono = true;
            throw std::runtime_error("awaria");
        });
        ASSERT_TRUE(czekajAz([&] { return rzucono.load(); }, 5s));
        // The next round ends after the failed one was reported: its line is in.
        EXPECT_EQ(zlecBezWyjscia(r, l.dluzszy, false), Wynik(1, 1, 0));
    });
    EXPECT_NE(wyjscie.find("BLAD: wynik rundy rozglaszania (awaria).\n"), std::string::npos) << wyjscie;
}

TEST(ObslugaPolaczen, WyjatekKonczyTylkoSwojePolaczenie) {
    const int port = wolnyPort(SOCK_STREAM);
    std::atomic<bool> stop{false};
    std::promise<bool> gotowy;
    auto czyGotowy = gotowy.get_future();
    std::string wyjscie;
    auto usluga = std::async(std::launch::async, [&] {
        obslugujPolaczeniaRownolegleWPetli(
            port, [&] { return stop.load(); },
            [](std::string&& wiadomosc, const std::string&) -> std::string {
                if (wiadomosc == "zle") throw std::runtime_error("awaria");
                return "odp:" + wiadomosc;
            },
            [&](bool ok) { gotowy.set_value(ok); }, 4);
    });
    ASSERT_TRUE(czyGotowy.get());
    std::string odpowiedz = "x";
    wyjscie = wyjscieZ([&] {
        EXPECT_TRUE(wyslijIOdbierz("127.0.0.1", port, "zle", odpowiedz));
        EXPECT_EQ(odpowiedz, "");
        EXPECT_TRUE(wyslijIOdbierz("127.0.0.1", port, "dobre", odpowiedz));
    });
    EXPECT_EQ(odpowiedz, "odp:dobre");
    EXPECT_EQ(ileRazy(wyjscie, "BLAD: obsluga polaczenia z 127.0.0.1 przerwana (awaria).\n"), 1u) << wyjscie;
    stop = true;
    EXPECT_EQ(usluga.wait_for(5s), std::future_status::ready);
}

// A listening node in a temporary folder.
class WezelNasluchujacy : public ::testing::Test {
protected:
    std::unique_ptr<SilnikWezla> uruchom(const std::string& wezly) {
        EXPECT_TRUE(zapiszLancuchDoPliku(l.wlasny, folder.plik("blockchain.dat")));
        zapiszPlik(sciezkaWezlow, wezly);
        UstawieniaWezla ustawienia = ustawieniaWFolderze(folder);
        ustawienia.sciezkaWezlow = sciezkaWezlow;
        ustawienia.adres = adresJa;
        return uruchomSilnik(std::move(ustawienia), ZdarzeniaWezla{}, port);
    }

    const LancuchyTestowe& l = lancuchyTestowe();
    FolderTymczasowy folder;
    std::string sciezkaWezlow = folder.plik("wezly.dat");
    int port = 0;
};

// After one request fills the list with entries it learned second-hand, a
// node that pushes from another address naming itself first is in the list
// at once, and the second-hand entries of its request are not.
TEST_F(WezelNasluchujacy, NowyWezelWchodziNaZalanaListe) {
    wyjscieZ([&] {
        auto silnik = uruchom("");
        // The reply's list (an empty list goes as no reply).
        auto zadanieZ = [&](const std::string& zrodlo, const std::string& lista) {
            Gniazdo gniazdo(polaczZAdresu(zrodlo, port));
            EXPECT_TRUE(gniazdo.czyOtwarte());
            EXPECT_TRUE(wyslijWiadomosc(gniazdo.uchwyt(), zbudujZadanieWymiany(lancuchNaTekst(l.wlasny), lista)));
            return odbierzWiadomosc(gniazdo.uchwyt());
        };
        std::string zalew;
        for (int i = 0; i < 2000; ++i)
            zalew += "127.3." + std::to_string(i / 250) + "." + std::to_string(2 + i % 250) + " 9 - -\n";
        EXPECT_EQ(zadanieZ("127.0.0.2", zalew), "") << "a flood is not passed on";
        ASSERT_EQ(wczytajWezly(sciezkaWezlow).size(), maksWezlow);

        EXPECT_EQ(zadanieZ("127.0.0.5", "127.0.0.5 4242 - Nowy\n127.4.0.1 9 - -\n"), "127.0.0.5 4242 - Nowy\n")
            << "only the node that showed it listens";
        const auto lista = wczytajWezly(sciezkaWezlow);
        EXPECT_EQ(lista.size(), maksWezlow);
        EXPECT_EQ(lista.back(), (WpisWezla{"127.0.0.5", 4242, "", "Nowy"}));
        EXPECT_TRUE(std::none_of(lista.begin(), lista.end(), [](const WpisWezla& w) { return w.ip == "127.4.0.1"; }));
    });
}

// Four addresses that hold every handler with two silent connections each
// (a header begun and never ended) cannot shut an honest push out: once they
// are past the header's bound, each newcomer takes a silent one's handler.
TEST_F(WezelNasluchujacy, CiszaNaWszystkichObslugachNieZamykaDrogi) {
    std::vector<Gniazdo> ciche;
    wyjscieZ([&] {
        auto silnik = uruchom("");
        for (int a = 2; a <= 5; ++a)
            for (int i = 0; i < 2; ++i) {
                ciche.emplace_back(polaczZAdresu("127.0.0." + std::to_string(a), port));
                ASSERT_TRUE(ciche.back().czyOtwarte());
                wyslijSurowo(ciche.back().uchwyt(), "0");
            }
        for (const char* zrodlo : {"127.0.0.9", "127.0.0.10"}) {
            Gniazdo uczciwe(polaczZAdresu(zrodlo, port));
            ASSERT_TRUE(uczciwe.czyOtwarte());
            // Naming itself, it is answered with the list that now holds it.
            ASSERT_TRUE(wyslijWiadomosc(uczciwe.uchwyt(), zbudujZadanieWymiany(lancuchNaTekst(l.wlasny),
                                                                               std::string(zrodlo) + " 4000 - -\n")));
            pollfd pfd{uczciwe.uchwyt(), POLLIN, 0};
            ASSERT_EQ(poll(&pfd, 1, 10000), 1) << zrodlo;
            EXPECT_FALSE(odbierzWiadomosc(uczciwe.uchwyt()).empty()) << zrodlo << " was refused";
        }
    });
}

// Fifty connections trickling from one address hold two handlers; a push
// from another address is answered at once.
TEST_F(WezelNasluchujacy, PowolniZJednegoAdresuNieWstrzymujaInnych) {
    const std::string lista = wpis(7000);
    std::vector<Gniazdo> powolne;
    std::string odpowiedz;
    long long ms = -1;
    wyjscieZ([&] {
        auto silnik = uruchom(lista);
        for (int i = 0; i < 50; ++i) {
            powolne.emplace_back(polaczZAdresu("127.0.0.2", port));
            ASSERT_TRUE(powolne.back().czyOtwarte());
            wyslijSurowo(powolne.back().uchwyt(), "0");
        }
        Gniazdo uczciwe(polaczZAdresu("127.0.0.3", port));
        ASSERT_TRUE(uczciwe.czyOtwarte());
        ASSERT_TRUE(wyslijWiadomosc(uczciwe.uchwyt(),
                                    zbudujZadanieWymiany(lancuchNaTekst(l.wlasny), "127.0.0.3 7001 - -\n")));
        const auto start = std::chrono::steady_clock::now();
        pollfd pfd{uczciwe.uchwyt(), POLLIN, 0};
        ASSERT_EQ(poll(&pfd, 1, 5000), 1) << "the honest push waited for the slow ones";
        odpowiedz = odbierzWiadomosc(uczciwe.uchwyt());
        ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();

        std::size_t zamkniete = 0;
        for (const Gniazdo& g : powolne) {
            pollfd p{g.uchwyt(), POLLIN, 0};
            if (poll(&p, 1, 2000) == 1) ++zamkniete;
        }
        EXPECT_EQ(zamkniete, powolne.size() - maksPolaczenZAdresu);
    });
    // The sender that named itself, not the entry that never answered.
    EXPECT_EQ(odpowiedz, "127.0.0.3 7001 - -\n");
    std::cout << "honest push answered after " << ms << " ms\n";
}

// After 100,000 received entries and 10,000 forged announcements naming
// nodes that never answer, changes still reach the real peers at once.
TEST_F(WezelNasluchujacy, ZmianaDocieraDoPrawdziwychWezlowPoZalewieListy) {
    SztucznyWezel pierwszy, drugi;
    Gniazdo pulapka(utworzGniazdoNasluchujace(wolnyPort(SOCK_STREAM)));
    ASSERT_TRUE(pulapka.czyOtwarte());
    sockaddr_in adres{};
    socklen_t dlugosc = sizeof adres;
    getsockname(pulapka.uchwyt(), reinterpret_cast<sockaddr*>(&adres), &dlugosc);
    const std::string portPulapki = std::to_string(ntohs(adres.sin_port));
    std::vector<long long> czasy;
    // Takes every connection and never answers: each push to it holds a
    // connection of the pusher for the whole silence bound.
    std::atomic<bool> koniec{false};
    std::atomic<int> wPulapce{0};
    std::thread pulapkaWatek([&] {
        std::vector<Gniazdo> trzymane;
        while (!koniec) {
            pollfd pfd{pulapka.uchwyt(), POLLIN, 0};
            if (poll(&pfd, 1, 50) != 1) continue;
            trzymane.emplace_back(accept(pulapka.uchwyt(), nullptr, nullptr));
            ++wPulapce;
        }
    });

    wyjscieZ([&] {
        auto silnik = uruchom(wpis(pierwszy.port()) + wpis(drugi.port()));
        ASSERT_TRUE(czekajAz([&] { return pierwszy.odebrane().size() == 1 && drugi.odebrane().size() == 1; }, 5s));

        std::string zalew;
        for (int i = 0; i < 100000; ++i) {
            zalew += "127." + std::to_string(2 + i / 62500) + "." + std::to_string(i / 250 % 250) + "." +
                     std::to_string(2 + i % 250) + " " + portPulapki + " - -\n";
        }
        std::string odpowiedz;
        ASSERT_TRUE(
            wyslijIOdbierz("127.0.0.1", port, zbudujZadanieWymiany(lancuchNaTekst(l.wlasny), zalew), odpowiedz));
        LimitObecnosci limit;
        for (int i = 0; i < 10000; ++i) {
            obsluzDatagramObecnosci("KTB1 1a2b3c4d " + portPulapki + " - -",
                                    "127.9." + std::to_string(i / 250) + "." + std::to_string(2 + i % 250), "ffffffff",
                                    sciezkaWezlow, {}, limit);
        }
        const auto lista = wczytajWezly(sciezkaWezlow);
        EXPECT_EQ(lista.size(), maksWezlow);
        EXPECT_EQ(lista[0].port, pierwszy.port());
        EXPECT_EQ(lista[1].port, drugi.port());

        // Every connection but one is soon held by the silent entries.
        for (const Blockchain* lancuch : {&l.dluzszy, &l.obcy}) {
            const std::size_t przed = pierwszy.odebrane().size();
            const auto start = std::chrono::steady_clock::now();
            silnik->rozglos(*lancuch, 0, -1);
            EXPECT_TRUE(
                czekajAz([&] { return pierwszy.odebrane().size() > przed && drugi.odebrane().size() > przed; }, 3s))
                << "a change did not reach the real peers";
            czasy.push_back(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                    .count());
            // The next change comes while the silent entries hold all connections but the one kept.
            EXPECT_TRUE(czekajAz([&] { return wPulapce.load() >= 7; }, 5s));
        }
    });
    koniec = true;
    pulapkaWatek.join();
    ASSERT_EQ(czasy.size(), 2u);
    std::cout << "changes reached both real peers after " << czasy[0] << " ms and " << czasy[1] << " ms\n";
    EXPECT_EQ(podzielZadanie(drugi.odebrane().back()).lancuch, lancuchNaTekst(l.obcy));
}

}  // namespace
