/*
 * Exercises node discovery over loopback UDP and the node list file it feeds. Announcements are
 * checked byte for byte on a bound receiver. The receive loop is checked for which datagrams it
 * passes on and with what sender address. The presence handler is checked for how it parses
 * fields, skips its own id and malformed text, and appends or fills in list entries. Loops run on
 * a std::async thread and end through an atomic flag that their stop predicate reads, with results
 * guarded by a mutex.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fstream>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "helpers.h"
#include "network/discovery.h"
#include "network/node_list.h"

namespace {

using namespace std::chrono_literals;

// UDP socket on 127.0.0.1 with an ephemeral port.
int gniazdoUdpNaPetli(int& port) {
    int g = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still zero from the value-initialised struct, so bind takes an ephemeral port;
    // getsockname then reads the chosen port back into the caller's reference.
    bind(g, reinterpret_cast<sockaddr*>(&adres), sizeof adres);
    socklen_t dlugosc = sizeof adres;
    getsockname(g, reinterpret_cast<sockaddr*>(&adres), &dlugosc);
    port = ntohs(adres.sin_port);
    return g;
}

TEST(Ogloszenie, DokladnaTrescDatagramu) {
    int port = 0;
    int odbiorca = gniazdoUdpNaPetli(port);
    ASSERT_TRUE(ogloszObecnosc(7000, "1a2b3c4d", "", "Biuro", "127.0.0.1", port));
    ASSERT_TRUE(ogloszObecnosc(1, "00ff00ff", "ab12", "", "127.0.0.1", port));
    char bufor[600];
    // An empty text argument shows as "-" in its field, as both expected strings show. The order
    // assumes loopback delivers the two datagrams as sent.
    for (const char* oczekiwany : {"KTB1 1a2b3c4d 7000 - Biuro", "KTB1 00ff00ff 1 ab12 -"}) {
        pollfd pfd{odbiorca, POLLIN, 0};
        ASSERT_EQ(poll(&pfd, 1, 2000), 1);
        ssize_t n = recv(odbiorca, bufor, sizeof bufor, 0);
        ASSERT_GT(n, 0);
        EXPECT_EQ(std::string(bufor, static_cast<std::size_t>(n)), oczekiwany);
    }
    close(odbiorca);
}

TEST(Datagramy, ZaDlugiPominietyTekstDoZeraIAdresNadawcy) {
    const int port = wolnyPort(SOCK_DGRAM);
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> odebrane;
    // The loop blocks this worker thread. The first lambda is its stop predicate, and the second
    // receives each passed datagram with the sender's IP; both run on the worker.
    auto petla = std::async(std::launch::async, [&] {
        odbierajDatagramyWPetli(
            port, [&] { return stop.load(); },
            [&](const std::string& w, const std::string& ip) {
                std::lock_guard<std::mutex> blokada(mutex);
                odebrane.emplace_back(w, ip);
            });
    });
    auto ile = [&] {
        std::lock_guard<std::mutex> blokada(mutex);
        return odebrane.size();
    };
    // Until the loop has bound its port, probes are lost; wait for one to arrive.
    ASSERT_TRUE(czekajAz([&] {
        wyslijDatagramRozgloszeniowy(port, "proba", "127.0.0.1");
        return ile() > 0;
    }));
    // 512 bytes is expected to vanish while 511 'k's arrive whole, and the 7-byte string with an
    // embedded NUL arrives as "abc". "koniec" goes last as an end marker.
    for (const std::string& d :
         {std::string(512, 'x'), std::string("abc\0def", 7), std::string(511, 'k'), std::string("koniec")}) {
        ASSERT_TRUE(wyslijDatagramRozgloszeniowy(port, d, "127.0.0.1"));
    }
    // Waiting for "koniec" as the latest entry relies on loopback keeping send order, so every
    // earlier datagram has arrived or been dropped by then.
    ASSERT_TRUE(czekajAz([&] {
        std::lock_guard<std::mutex> blokada(mutex);
        return !odebrane.empty() && odebrane.back().first == "koniec";
    }));
    stop = true;
    ASSERT_EQ(petla.wait_for(3s), std::future_status::ready);

    const std::vector<std::pair<std::string, std::string>> oczekiwane = {
        {"abc", "127.0.0.1"}, {std::string(511, 'k'), "127.0.0.1"}, {"koniec", "127.0.0.1"}};
    // The probe may have been sent any number of times before one arrived, so probes are filtered
    // out before comparing.
    std::vector<std::pair<std::string, std::string>> bezProb;
    for (const auto& o : odebrane) {
        if (o.first != "proba") bezProb.push_back(o);
    }
    EXPECT_EQ(bezProb, oczekiwane);
}

TEST(Datagramy, ZajetyPortWykrywania) {
    int port = 0;
    int zajety = gniazdoUdpNaPetli(port);
    auto petla = std::async(std::launch::async, [&] {
        return wyjscieZ([&] {
            odbierajDatagramyWPetli(
                port, [] { return false; }, [](const std::string&, const std::string&) {});
        });
    });
    // The stop predicate always returns false, so the future is ready only because the loop gave
    // up after the port held above refused its bind. wyjscieZ hands back what the loop printed.
    ASSERT_EQ(petla.wait_for(3s), std::future_status::ready);
    EXPECT_EQ(petla.get(), "BLAD: nie udalo sie zbindowac portu wykrywania " + std::to_string(port) + ".\n");
    close(zajety);
}

class Obecnosc : public ::testing::Test {
protected:
    // Runs the presence handler with own id "ffffffff" and the fixture's list file, and returns
    // whether it reported a node; any report must carry the sender's IP.
    bool obsluz(const std::string& wiadomosc, const std::string& ip = "10.0.0.7") {
        bool znaleziony = false;
        obsluzDatagramObecnosci(wiadomosc, ip, "ffffffff", sciezka, [&](const std::string& i, int p) {
            EXPECT_EQ(i, ip);
            (void)p;
            znaleziony = true;
        });
        return znaleziony;
    }

    FolderTymczasowy folder;
    std::string sciezka = folder.plik("wezly.dat");
};

TEST_F(Obecnosc, NiepoprawneIWlasneDatagramySaIgnorowane) {
    // Rejected: empty text, bare tag, wrong tag version, a tag not followed by a space, a leading
    // space, no port, a non-numeric or oversized port, and a well-formed datagram carrying the
    // handler's own id. None may create the list file.
    for (const std::string& d :
         {std::string(), std::string("KTB1"), std::string("KTB1 "), std::string("KTB2 1a2b3c4d 7000 - -"),
          std::string("KTB1x1a2b3c4d 7000 - -"), std::string(" KTB1 1a2b3c4d 7000"), std::string("KTB1 1a2b3c4d"),
          std::string("KTB1 1a2b3c4d abc - -"), std::string("KTB1 1a2b3c4d 99999999999 - -"),
          std::string("KTB1 ffffffff 7000 - Ja")}) {
        SCOPED_TRACE(d);
        EXPECT_FALSE(obsluz(d));
    }
    EXPECT_FALSE(std::ifstream(sciezka).good());
}

TEST_F(Obecnosc, PolaOgloszenia) {
    struct Przypadek {
        std::string datagram;
        WpisWezla wpis;
    };
    const std::string ab(64, 'a');
    // Each case uses a new port from one IP, so each appends one entry. Blanks and tabs around the
    // name are trimmed while inner spaces stay, and a missing field and "-" both give "". Text
    // after a newline is ignored. Doubled spaces, a leading '+' and an address running on straight
    // after the port digits are accepted.
    const std::vector<Przypadek> przypadki = {
        {"KTB1 1a2b3c4d 7000 " + ab + "  \t Stary laptop  ", {"10.0.0.7", 7000, ab, "Stary laptop"}},
        {"KTB1 1a2b3c4d 7001", {"10.0.0.7", 7001, "", ""}},
        {"KTB1 1a2b3c4d 7002 - -", {"10.0.0.7", 7002, "", ""}},
        {"KTB1 1a2b3c4d 7003 " + ab + " Imie\nreszta", {"10.0.0.7", 7003, ab, "Imie"}},
        {"KTB1  1a2b3c4d  +7004" + ab, {"10.0.0.7", 7004, ab, ""}},
    };
    std::vector<WpisWezla> oczekiwane;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.datagram);
        EXPECT_TRUE(obsluz(p.datagram));
        oczekiwane.push_back(p.wpis);
        EXPECT_EQ(wczytajWezly(sciezka), oczekiwane);
    }
}

TEST_F(Obecnosc, ZnanyWezelUzupelnionyBezZgloszenia) {
    zapiszPlik(sciezka, "10.0.0.7 7000 - -\n");
    // A known IP and port is not reported again, yet its blank name is filled in from the
    // datagram.
    EXPECT_FALSE(obsluz("KTB1 1a2b3c4d 7000 - Biuro"));
    EXPECT_EQ(czytajPlik(sciezka), "10.0.0.7 7000 - Biuro\n");
    // The same announcement from another IP is a new node, so it is reported.
    EXPECT_TRUE(obsluz("KTB1 1a2b3c4d 7000 - Biuro", "10.0.0.8"));
}

// Over a real socket: own announcements are dropped, a new sender is
// appended once and reported once however often it announces.
TEST_F(Obecnosc, NasluchNaPetliZwrotnej) {
    const int portUdp = wolnyPort(SOCK_DGRAM);
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::vector<std::pair<std::string, int>> znalezione;
    auto petla = std::async(std::launch::async, [&] {
        nasluchujObecnosciWPetli(
            7999, "ffffffff", sciezka, [&] { return stop.load(); },
            [&](const std::string& ip, int port) {
                std::lock_guard<std::mutex> blokada(mutex);
                znalezione.emplace_back(ip, port);
            },
            portUdp);
    });
    auto liczba = [&] {
        std::lock_guard<std::mutex> blokada(mutex);
        return znalezione.size();
    };
    // Sends repeat until a first report because datagrams sent before the loop binds are lost. The
    // own announcement rides along each time without ever being reported.
    ASSERT_TRUE(czekajAz([&] {
        ogloszObecnosc(7999, "ffffffff", "", "Ja", "127.0.0.1", portUdp);
        ogloszObecnosc(7000, "1a2b3c4d", "", "Biuro", "127.0.0.1", portUdp);
        return liczba() > 0;
    }));
    for (int i = 0; i < 3; ++i) {
        ogloszObecnosc(7000, "1a2b3c4d", "", "Biuro", "127.0.0.1", portUdp);
        ogloszObecnosc(7999, "ffffffff", "", "Ja", "127.0.0.1", portUdp);
    }
    ogloszObecnosc(7002, "cafe0003", "", "", "127.0.0.1", portUdp);
    ASSERT_TRUE(czekajAz([&] { return liczba() >= 2; }));
    stop = true;
    ASSERT_EQ(petla.wait_for(3s), std::future_status::ready);

    // The node on 7000 announces at least four times yet is reported once.
    EXPECT_EQ(znalezione, (std::vector<std::pair<std::string, int>>{{"127.0.0.1", 7000}, {"127.0.0.1", 7002}}));
    EXPECT_EQ(czytajPlik(sciezka), "127.0.0.1 7000 - Biuro\n127.0.0.1 7002 - -\n");
}

TEST(WlasnyWezel, RozpoznanieSiebie) {
    EXPECT_TRUE(czyToMojWezel("localhost", 7000, 7000));
    EXPECT_TRUE(czyToMojWezel("127.0.0.1", 7000, 7000));
    EXPECT_FALSE(czyToMojWezel("localhost", 7000, 7001));
    EXPECT_FALSE(czyToMojWezel("localhost", 7000, -1));
    EXPECT_FALSE(czyToMojWezel("127.0.0.2", 7000, 7000));
    const std::string lan = lokalnyAdresIP();
    if (!lan.empty()) {
        EXPECT_TRUE(czyToMojWezel(lan, 7000, 7000));
        EXPECT_FALSE(czyToMojWezel(lan, 7000, 7001));
    }
}

TEST(WlasnyWezel, UsuniecieSiebieZListy) {
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik("wezly.dat");
    zapiszPlik(sciezka, "# komentarz\n127.0.0.1 7001 - B\n");
    // With no entry on port 7000 the count is 0 and the file, comment line included, is left
    // exactly as it was.
    EXPECT_EQ(usunSiebieZListyWezlow(sciezka, 7000), 0);
    EXPECT_EQ(czytajPlik(sciezka), "# komentarz\n127.0.0.1 7001 - B\n");

    zapiszPlik(sciezka, "127.0.0.1 7000 - -\n127.0.0.1 7001 - B\nlocalhost 7000 - -\n");
    EXPECT_EQ(usunSiebieZListyWezlow(sciezka, 7000), 2);
    EXPECT_EQ(czytajPlik(sciezka), "127.0.0.1 7001 - B\n");
}

}  // namespace
