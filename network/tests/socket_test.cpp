/*
 * Tests message framing and connection helpers. A message goes out as a ten-digit, zero-padded
 * decimal length followed by the bytes, and odbierzWiadomosc returns the body, or an empty string
 * for any broken frame. ParaTcp gives a connected pair, and wyslijSurowo writes bytes without a
 * header so tests can build partial or malformed frames. The connection tests check that only IPv4
 * literals are dialled, that refusal and time-out each print their own line, that a busy port
 * fails to bind, that a port binds again right after closing, and that wyslijIOdbierz tells a
 * reply, silence and absence apart.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "helpers.h"
#include "network/socket.h"

namespace {

TEST(Ramka, PustaTrescToDziesiecZerIOdbiorcaDostajePustyTekst) {
    ParaTcp para;
    ASSERT_TRUE(wyslijWiadomosc(para.nadawca, ""));
    para.zamknijNadawce();
    // An empty body still sends a full header; the receiver side gets "" exactly as it does for a
    // broken frame.
    EXPECT_EQ(czytajDoKonca(para.odbiorca), "0000000000");

    ParaTcp druga;
    ASSERT_TRUE(wyslijWiadomosc(druga.nadawca, ""));
    EXPECT_EQ(odbierzWiadomosc(druga.odbiorca), "");
}

TEST(Ramka, NaglowekDopelnionyZeramiITrescBezZmian) {
    const std::string tresc(57, 'x');
    ParaTcp para;
    ASSERT_TRUE(wyslijWiadomosc(para.nadawca, tresc));
    para.zamknijNadawce();
    // 57 is written as "0000000057", ten digits padded with zeros.
    EXPECT_EQ(czytajDoKonca(para.odbiorca), "0000000057" + tresc);
}

TEST(Ramka, OdbiorPoJednymBajcie) {
    std::string tresc;
    for (int i = 0; i < 57; ++i) tresc += static_cast<char>('a' + i % 26);
    ParaTcp para;
    std::thread nadawca([&] {
        // Each byte goes out separately with a 1 ms pause, so the reader must assemble the header
        // and the body across many short reads.
        for (char znak : "0000000057" + tresc) {
            wyslijSurowo(para.nadawca, std::string(1, znak));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    EXPECT_EQ(odbierzWiadomosc(para.odbiorca), tresc);
    nadawca.join();
}

struct PrzypadekRamki {
    const char* nazwa;
    std::string bajty;
    bool zamknij;  // the peer closes after the bytes; otherwise it stays silent
    std::string oczekiwane;
};

// Broken frames must give the empty text; those that can be judged from the
// header alone must not wait for more bytes (the bounded wait below is far
// shorter than the silence bound).
TEST(Ramka, NaglowkiIUrwaneRamki) {
    // "+000000003" and "  3xxxxxxx" both read as length 3, because a sign or leading spaces are
    // accepted and bytes after the number inside the ten are ignored, so "abc" follows.
    // "0000000010abc" promises 10 bytes but brings 3 before the close, so it gives "".
    const std::vector<PrzypadekRamki> przypadki = {
        {"polowa naglowka i zamkniecie", "00000", true, ""},
        {"urwana tresc", "0000000010abc", true, ""},
        {"litery zamiast dlugosci", "abcdefghijklm", false, ""},
        {"ujemna dlugosc", "-000000005abcde", false, ""},
        {"zero", "0000000000", false, ""},
        {"ponad limit", "0268435457abc", false, ""},
        {"poza zakresem int", "9999999999abc", false, ""},
        {"znak plus", "+000000003abc", false, "abc"},
        {"spacje i smieci po liczbie", "  3xxxxxxxabc", false, "abc"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ParaTcp para;
        wyslijSurowo(para.nadawca, p.bajty);
        if (p.zamknij) para.zamknijNadawce();
        // Reading in a separate task turns a hang into a 5 s failure instead of stalling the whole
        // suite.
        auto wynik = std::async(std::launch::async, [&] { return odbierzWiadomosc(para.odbiorca); });
        ASSERT_EQ(wynik.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        EXPECT_EQ(wynik.get(), p.oczekiwane);
    }
}

TEST(Ramka, WyslanieDoZamknietegoPolaczeniaNieKonczyProcesu) {
    ParaTcp para;
    close(para.odbiorca);
    para.odbiorca = -1;
    // 1 MiB per send, repeated, so the buffers fill and the closed peer resets the connection; the
    // write error must come back as false rather than ending the process by SIGPIPE.
    const std::string duzo(1 << 20, 'z');
    bool wynik = true;
    for (int i = 0; i < 20 && wynik; ++i) {
        wynik = wyslijWiadomosc(para.nadawca, duzo);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(wynik);
}

TEST(Polaczenie, NazwaHostaOdrzuconaBezRuchuSieciowego) {
    int port = 0;
    int nasluch = nasluchNaPetli(4, port);
    ASSERT_GE(nasluch, 0);
    int gniazdo = 0;
    // "localhost" is refused before any connect, with its own error line.
    std::string wyjscie = wyjscieZ([&] { gniazdo = polaczZWezlem("localhost", port); });
    EXPECT_EQ(gniazdo, -1);
    EXPECT_EQ(wyjscie, "BLAD: niepoprawny adres IP.\n");
    pollfd pfd{nasluch, POLLIN, 0};
    // 200 ms with no pending connection on the listener shows nothing was dialled.
    EXPECT_EQ(poll(&pfd, 1, 200), 0) << "a connection reached the listener";
    close(nasluch);
}

TEST(Polaczenie, OdmowaPolaczeniaPiszeLinie) {
    const int port = wolnyPort(SOCK_STREAM);
    int gniazdo = 0;
    std::string wyjscie = wyjscieZ([&] { gniazdo = polaczZWezlem("127.0.0.1", port); });
    EXPECT_EQ(gniazdo, -1);
    EXPECT_EQ(wyjscie, "BLAD: nie udalo sie polaczyc z 127.0.0.1:" + std::to_string(port) + "\n");
}

// A listener with a full backlog drops further SYNs, so the connect never
// completes and only the time-out ends it.
TEST(Polaczenie, PrzekroczenieCzasuPrzyPelnejKolejce) {
    int port = 0;
    // The backlog argument 0 lets the queue fill after very few connections.
    int nasluch = nasluchNaPetli(0, port);
    ASSERT_GE(nasluch, 0);
    std::vector<int> wypelniacze;
    bool pelna = false;
    // Non-blocking connects continue until one is not writable within 300 ms, at most 8 attempts;
    // that connect is taken as stuck in a full queue.
    for (int i = 0; i < 8 && !pelna; ++i) {
        int g = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_port = htons(static_cast<uint16_t>(port));
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(g, reinterpret_cast<sockaddr*>(&adres), sizeof adres);
        wypelniacze.push_back(g);
        pollfd pfd{g, POLLOUT, 0};
        pelna = poll(&pfd, 1, 300) == 0;
    }
    ASSERT_TRUE(pelna) << "could not fill the backlog";

    int gniazdo = 0;
    std::string wyjscie = wyjscieZ([&] { gniazdo = polaczZWezlem("127.0.0.1", port); });
    EXPECT_EQ(gniazdo, -1);
    EXPECT_EQ(wyjscie, "BLAD: przekroczono czas oczekiwania na polaczenie z 127.0.0.1:" + std::to_string(port) +
                           " (wezel offline?)\n");
    for (int g : wypelniacze) close(g);
    close(nasluch);
}

TEST(Nasluch, ZajetyPortPiszeLinieBindowania) {
    const int port = wolnyPort(SOCK_STREAM);
    int pierwszy = utworzGniazdoNasluchujace(port);
    ASSERT_GE(pierwszy, 0);
    int drugi = 0;
    std::string wyjscie = wyjscieZ([&] { drugi = utworzGniazdoNasluchujace(port); });
    EXPECT_EQ(drugi, -1);
    EXPECT_EQ(wyjscie, "BLAD: nie udalo sie zbindowac portu " + std::to_string(port) + " (moze jest juz zajety?).\n");
    zamknijGniazdo(pierwszy);
}

// The server closing first leaves its side in TIME_WAIT; a restart must still bind.
TEST(Nasluch, PonownyNasluchZarazPoZamknieciu) {
    const int port = wolnyPort(SOCK_STREAM);
    int nasluch = utworzGniazdoNasluchujace(port);
    ASSERT_GE(nasluch, 0);
    int klient = polaczZWezlem("127.0.0.1", port);
    ASSERT_GE(klient, 0);
    int polaczenie = accept(nasluch, nullptr, nullptr);
    ASSERT_GE(polaczenie, 0);
    // The accepted side closes first so the server end is the one left in TIME_WAIT.
    close(polaczenie);
    close(nasluch);
    czytajDoKonca(klient);
    close(klient);

    int ponownie = utworzGniazdoNasluchujace(port);
    EXPECT_GE(ponownie, 0);
    zamknijGniazdo(ponownie);
}

TEST(WyslijIOdbierz, OdpowiedzBrakOdpowiedziIBrakWezla) {
    {
        // The fake node answers with a fixed text and records each request it received.
        SztucznyWezel wezel("odpowiedz");
        std::string odpowiedz;
        EXPECT_TRUE(wyslijIOdbierz("127.0.0.1", wezel.port(), "zadanie", odpowiedz));
        EXPECT_EQ(odpowiedz, "odpowiedz");
        EXPECT_EQ(wezel.odebrane(), std::vector<std::string>{"zadanie"});
    }
    {
        SztucznyWezel milczacy("");
        std::string odpowiedz = "stara";
        // A silent node still counts as success, and the old value of odpowiedz is cleared to "".
        EXPECT_TRUE(wyslijIOdbierz("127.0.0.1", milczacy.port(), "zadanie", odpowiedz));
        EXPECT_EQ(odpowiedz, "");
    }
    std::string odpowiedz = "nietknieta";
    // With nothing listening the call fails and leaves odpowiedz untouched.
    wyjscieZ([&] { EXPECT_FALSE(wyslijIOdbierz("127.0.0.1", wolnyPort(SOCK_STREAM), "zadanie", odpowiedz)); });
    EXPECT_EQ(odpowiedz, "nietknieta");
}

}  // namespace
