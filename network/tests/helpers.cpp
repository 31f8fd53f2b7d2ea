/*
 * Test helpers for network code: a connected loopback TCP pair, raw send and read-until-close on
 * sockets, a fake peer served by a background thread, prebuilt test chains, and a way to start an
 * engine and wait for its listener. The fake peer's thread and its public methods share the reply
 * and the received messages under one mutex.
 */
#include "helpers.h"

#include <future>
#include <memory>

#include <arpa/inet.h>
#include <cstdint>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "network/socket.h"

ParaTcp::ParaTcp() {
    int port = 0;
    // The listener is made first so the connect below lands in its backlog of one and the accept
    // that follows returns at once.
    int nasluch = nasluchNaPetli(1, port);
    nadawca = polaczZWezlem("127.0.0.1", port);
    odbiorca = accept(nasluch, nullptr, nullptr);
    close(nasluch);
}

ParaTcp::~ParaTcp() {
    zamknijNadawce();
    if (odbiorca >= 0) close(odbiorca);
}

// Resetting to -1 keeps the destructor from closing the descriptor a second time.
void ParaTcp::zamknijNadawce() {
    if (nadawca >= 0) close(nadawca);
    nadawca = -1;
}

void wyslijSurowo(int gniazdo, const std::string& dane) {
    std::size_t wyslano = 0;
    while (wyslano < dane.size()) {
        // send may write only part of the data, so the loop resumes at the offset. MSG_NOSIGNAL
        // turns a closed peer into an error return instead of SIGPIPE.
        ssize_t n = send(gniazdo, dane.data() + wyslano, dane.size() - wyslano, MSG_NOSIGNAL);
        if (n <= 0) return;
        wyslano += static_cast<std::size_t>(n);
    }
}

std::string czytajDoKonca(int gniazdo) {
    std::string dane;
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    char bufor[4096];
    while (std::chrono::steady_clock::now() < koniec) {
        pollfd pfd{gniazdo, POLLIN, 0};
        // The 100 ms poll lets the 15 s deadline be checked while the peer is silent.
        if (poll(&pfd, 1, 100) <= 0) continue;
        ssize_t n = recv(gniazdo, bufor, sizeof bufor, 0);
        // A return of 0 means the peer closed; an error also ends the read with what arrived so
        // far.
        if (n <= 0) break;
        dane.append(bufor, static_cast<std::size_t>(n));
    }
    return dane;
}

SztucznyWezel::SztucznyWezel(std::string odpowiedz, int port) : odpowiedz_(std::move(odpowiedz)) {
    // A given port is reused as is. Otherwise port_ is filled from the ephemeral port the listener
    // got.
    if (port != 0) {
        port_ = port;
        nasluch_ = nasluchNaPetliNaPorcie(8, port);
    } else {
        nasluch_ = nasluchNaPetli(8, port_);
    }
    watek_ = std::thread([this] {
        // Connections are served one at a time, and the 50 ms poll lets the destructor's stop_ be
        // seen promptly.
        while (!stop_) {
            pollfd pfd{nasluch_, POLLIN, 0};
            if (poll(&pfd, 1, 50) <= 0) continue;
            int polaczenie = accept(nasluch_, nullptr, nullptr);
            if (polaczenie < 0) continue;
            std::string wiadomosc = odbierzWiadomosc(polaczenie);
            std::string odpowiedz;
            {
                std::lock_guard<std::mutex> blokada(mutex_);
                odebrane_.push_back(wiadomosc);
                // The reply is copied under the lock, so ustawOdpowiedz takes effect from the next
                // connection.
                odpowiedz = odpowiedz_;
            }
            if (!odpowiedz.empty()) wyslijWiadomosc(polaczenie, odpowiedz);
            close(polaczenie);
        }
    });
}

SztucznyWezel::~SztucznyWezel() {
    // stop_ is set before join so the loop exits. The listener is closed only after the thread no
    // longer polls it.
    stop_ = true;
    watek_.join();
    close(nasluch_);
}

void SztucznyWezel::ustawOdpowiedz(std::string odpowiedz) {
    std::lock_guard<std::mutex> blokada(mutex_);
    odpowiedz_ = std::move(odpowiedz);
}

std::vector<std::string> SztucznyWezel::odebrane() {
    std::lock_guard<std::mutex> blokada(mutex_);
    return odebrane_;
}

Blockchain dokopane(Blockchain baza, const std::vector<std::string>& gornicy) {
    for (const auto& g : gornicy) baza.wykopBlok(g, {});
    return baza;
}

const LancuchyTestowe& lancuchyTestowe() {
    // The chains are built on first call only, and C++ makes that static initialisation
    // thread-safe.
    static const LancuchyTestowe lancuchy = [] {
        LancuchyTestowe l;
        Blockchain baza;
        l.wlasny = dokopane(baza, {adresJa});
        l.rowny = dokopane(baza, {adresObcy});
        l.obcy = dokopane(baza, {adresObcy, adresObcy});
        l.dluzszy = dokopane(l.wlasny, {adresObcy});
        // The copy is altered, so dluzszy itself stays unchanged.
        l.zmieniony = l.dluzszy;
        l.zmieniony.ustawKwote(2, 0, nagrodaZaBlok + 1);
        return l;
    }();
    return lancuchy;
}

UstawieniaWezla ustawieniaWFolderze(const FolderTymczasowy& f) {
    UstawieniaWezla ustawienia;
    ustawienia.sciezkaLancucha = f.plik("blockchain.dat");
    ustawienia.sciezkaWezlow = f.plik("wezly.dat");
    ustawienia.sciezkaSeedow = f.plik("seedy.dat");
    ustawienia.sciezkaRozwidlenia = f.plik("rozwidlenie.dat");
    ustawienia.wykrywanie = false;
    return ustawienia;
}

std::unique_ptr<SilnikWezla> uruchomSilnik(UstawieniaWezla ustawienia, ZdarzeniaWezla zdarzenia, int& port) {
    // The promise sits in a shared_ptr because the callback is copied into the engine's events.
    // EXPECT rather than ASSERT lets the engine still be returned if startup fails.
    auto gotowy = std::make_shared<std::promise<bool>>();
    auto czyGotowy = gotowy->get_future();
    zdarzenia.nasluchGotowy = [gotowy](bool sukces, int) { gotowy->set_value(sukces); };
    auto silnik = std::make_unique<SilnikWezla>(std::move(ustawienia), std::move(zdarzenia));
    port = wolnyPort(SOCK_STREAM);
    silnik->uruchomNasluch(port);
    EXPECT_EQ(czyGotowy.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(czyGotowy.get());
    return silnik;
}
