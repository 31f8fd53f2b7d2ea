#include "siege.h"

#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "test_support/ports.h"

Oblezenie::Oblezenie(int port, std::vector<std::string> adresy, int naAdres) {
    for (const std::string& adres : adresy)
        for (int i = 0; i < naAdres; ++i) gniazda.push_back({adres, -1});
    watek = std::thread([this, port] {
        while (!stop) {
            int ile = 0;
            for (auto& [adres, gniazdo] : gniazda) {
                if (gniazdo >= 0) {
                    pollfd pfd{gniazdo, POLLIN, 0};
                    char bajt;
                    if (poll(&pfd, 1, 0) == 1 && recv(gniazdo, &bajt, 1, MSG_DONTWAIT) <= 0) {
                        close(gniazdo);
                        gniazdo = -1;
                        ++zamkniete;
                    }
                }
                if (gniazdo < 0) {
                    gniazdo = polaczZAdresu(adres, port);
                    if (gniazdo >= 0) send(gniazdo, "0", 1, MSG_NOSIGNAL);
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
    stop = true;
    watek.join();
}
