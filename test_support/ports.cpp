#include "test_support/ports.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

int wolnyPort(int typ) {
    const int gniazdo = ::socket(AF_INET, typ, 0);
    if (gniazdo < 0) return -1;
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t dlugosc = sizeof adres;
    int port = -1;
    if (::bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0 &&
        ::getsockname(gniazdo, reinterpret_cast<sockaddr*>(&adres), &dlugosc) == 0)
        port = ntohs(adres.sin_port);
    ::close(gniazdo);
    return port;
}

int nasluchNaPetli(int kolejka, int& port) {
    const int gniazdo = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (gniazdo < 0) return -1;
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t dlugosc = sizeof adres;
    if (::bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 || ::listen(gniazdo, kolejka) != 0 ||
        ::getsockname(gniazdo, reinterpret_cast<sockaddr*>(&adres), &dlugosc) != 0) {
        ::close(gniazdo);
        return -1;
    }
    port = ntohs(adres.sin_port);
    return gniazdo;
}

ZajetyPort::ZajetyPort() : gniazdo(nasluchNaPetli(1, port)) {
    zajety = gniazdo >= 0;
}

ZajetyPort::~ZajetyPort() {
    if (gniazdo >= 0) ::close(gniazdo);
}

MilczacyWezel::MilczacyWezel() : gniazdo(nasluchNaPetli(64, numerPortu)) {
    if (gniazdo < 0) return;
    watek = std::thread([this] {
        while (!koniec) {
            pollfd czekanie{gniazdo, POLLIN, 0};
            if (::poll(&czekanie, 1, 50) <= 0) continue;
            const int polaczenie = ::accept4(gniazdo, nullptr, nullptr, SOCK_CLOEXEC);
            if (polaczenie < 0) continue;
            przyjete.push_back(polaczenie);
            ++polaczenia;
        }
    });
}

MilczacyWezel::~MilczacyWezel() {
    koniec = true;
    if (watek.joinable()) watek.join();
    for (const int polaczenie : przyjete) ::close(polaczenie);
    if (gniazdo >= 0) ::close(gniazdo);
}
