/*
 * Runs one background thread that keeps naAdres sockets per listed address connected to a port,
 * sending poczatek on each new connection. Every 20 ms it checks each socket, closes and counts
 * any the peer ended or that refuses a keep-alive byte, then reconnects it. The counters are
 * atomics that the test thread reads. The destructor sets stop and joins the thread, which then
 * closes the sockets still open.
 */
#include "siege.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "test_support/ports.h"

Oblezenie::Oblezenie(int port, std::vector<std::string> adresy, int naAdres, std::string poczatek,
                     std::chrono::milliseconds bajtCo) {
    for (const std::string& adres : adresy)
        for (int i = 0; i < naAdres; ++i) gniazda.push_back({adres, -1});
    watek = std::thread([this, port, poczatek = std::move(poczatek), bajtCo] {
        auto ostatniBajt = std::chrono::steady_clock::now();
        while (!stop) {
            // A bajtCo of zero turns the keep-alive byte off.
            const bool bajt = bajtCo.count() > 0 && std::chrono::steady_clock::now() - ostatniBajt > bajtCo;
            if (bajt) ostatniBajt = std::chrono::steady_clock::now();
            int ile = 0;
            for (auto& [adres, gniazdo] : gniazda) {
                if (gniazdo >= 0) {
                    pollfd pfd{gniazdo, POLLIN, 0};
                    char c;
                    // A readable socket whose recv returns 0 or less has been ended by the peer.
                    // Any data byte is read and dropped.
                    if ((poll(&pfd, 1, 0) == 1 && recv(gniazdo, &c, 1, MSG_DONTWAIT) <= 0) ||
                        (bajt && send(gniazdo, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1)) {
                        close(gniazdo);
                        gniazdo = -1;
                        ++zamkniete;
                    }
                }
                if (gniazdo < 0) {
                    gniazdo = polaczZAdresu(adres, port);
                    if (gniazdo >= 0) send(gniazdo, poczatek.data(), poczatek.size(), MSG_NOSIGNAL);
                }
                if (gniazdo >= 0) ++ile;
            }
            otwarte = ile;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (auto& para : gniazda)
            if (para.second >= 0) close(para.second);
    });
}

Oblezenie::~Oblezenie() {
    // The loop sees stop within one 20 ms sleep, so join waits at most about that long plus one
    // pass.
    stop = true;
    watek.join();
}
