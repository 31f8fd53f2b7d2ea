/*
 * Socket helpers for tests over IPv4: finding a free port, listening on a loopback address,
 * holding a port busy, connecting from a chosen loopback source, and a peer that stays silent.
 * Ports are chosen by binding to port 0 and reading back the port getsockname reports.
 * MilczacyWezel runs one background thread that accepts connections and counts those the other
 * side has closed. It publishes the counts through atomics that the test thread reads.
 */
#include "test_support/ports.h"

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace {
// ip is taken in host byte order and converted to network order; port is narrowed to 16 bits.
sockaddr_in adresIPv4(in_addr_t ip, int port) {
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(ip);
    adres.sin_port = htons(static_cast<std::uint16_t>(port));
    return adres;
}

int portGniazda(int gniazdo) {
    sockaddr_in adres{};
    socklen_t dlugosc = sizeof adres;
    if (::getsockname(gniazdo, reinterpret_cast<sockaddr*>(&adres), &dlugosc) != 0) return -1;
    return ntohs(adres.sin_port);
}

// Listening on the loopback address `ip` (127.0.0.x) on `port`; -1.
int nasluchNa(const std::string& ip, int kolejka, int port) {
    const int gniazdo = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (gniazdo < 0) return -1;
    sockaddr_in adres = adresIPv4(INADDR_LOOPBACK, port);
    if (inet_pton(AF_INET, ip.c_str(), &adres.sin_addr) != 1 ||
        ::bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 || ::listen(gniazdo, kolejka) != 0) {
        ::close(gniazdo);
        return -1;
    }
    return gniazdo;
}

// The same on a port the system picks, which goes to `port`.
int nasluchNaAdresie(const std::string& ip, int kolejka, int& port) {
    const int gniazdo = nasluchNa(ip, kolejka, 0);
    if (gniazdo < 0) return -1;
    const int wybrany = portGniazda(gniazdo);
    if (wybrany < 0) {
        ::close(gniazdo);
        return -1;
    }
    port = wybrany;
    return gniazdo;
}
}  // namespace

int wolnyPort(int typ) {
    // Binds to every address on port 0, reads the chosen port and releases it. The port stays free
    // only until another socket takes it.
    const int gniazdo = ::socket(AF_INET, typ | SOCK_CLOEXEC, 0);
    if (gniazdo < 0) return -1;
    sockaddr_in adres = adresIPv4(INADDR_ANY, 0);
    const int port =
        ::bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0 ? portGniazda(gniazdo) : -1;
    ::close(gniazdo);
    return port;
}

int nasluchNaPetliNaPorcie(int kolejka, int port) {
    return nasluchNa("127.0.0.1", kolejka, port);
}

int nasluchNaPetli(int kolejka, int& port) {
    return nasluchNaAdresie("127.0.0.1", kolejka, port);
}

ZajetyPort::ZajetyPort() : gniazdo(nasluchNaPetli(1, port)) {
    zajety = gniazdo >= 0;
}

ZajetyPort::~ZajetyPort() {
    if (gniazdo >= 0) ::close(gniazdo);
}

MilczacyWezel::MilczacyWezel(const std::string& adres) : gniazdo(nasluchNaAdresie(adres, 64, numerPortu)) {
    if (gniazdo < 0) return;
    watek = std::thread([this] {
        while (!koniec) {
            pollfd czekanie{gniazdo, POLLIN, 0};
            // The 50 ms poll lets the loop see koniec soon after it is set, so the destructor's
            // join returns promptly.
            if (::poll(&czekanie, 1, 50) == 1) {
                const int polaczenie = ::accept4(gniazdo, nullptr, nullptr, SOCK_CLOEXEC);
                if (polaczenie >= 0) {
                    przyjete.push_back(polaczenie);
                    ++polaczenia;
                }
            }
            // Recounted on every pass. POLLRDHUP reports that the peer shut down its writing side
            // without any data being read, and the zero timeout keeps each check from blocking.
            int ile = 0;
            for (const int polaczenie : przyjete) {
                pollfd koniecDrugiej{polaczenie, POLLRDHUP, 0};
                if (::poll(&koniecDrugiej, 1, 0) == 1 && (koniecDrugiej.revents & (POLLRDHUP | POLLHUP))) ++ile;
            }
            zamkniete = ile;
        }
    });
}

MilczacyWezel::~MilczacyWezel() {
    // The thread is stopped and joined before the descriptors are closed, because until then
    // przyjete is changed by that thread and its entries are still polled.
    koniec = true;
    if (watek.joinable()) watek.join();
    for (const int polaczenie : przyjete) ::close(polaczenie);
    if (gniazdo >= 0) ::close(gniazdo);
}

int polaczZAdresu(const std::string& zrodlo, int port) {
    const int gniazdo = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (gniazdo < 0) return -1;
    sockaddr_in adres = adresIPv4(INADDR_ANY, 0);
    const sockaddr_in cel = adresIPv4(INADDR_LOOPBACK, port);
    // Binding the source before connect makes the connection come from zrodlo, with a free source
    // port picked by the system.
    if (inet_pton(AF_INET, zrodlo.c_str(), &adres.sin_addr) != 1 ||
        ::bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 ||
        ::connect(gniazdo, reinterpret_cast<const sockaddr*>(&cel), sizeof cel) != 0) {
        ::close(gniazdo);
        return -1;
    }
    return gniazdo;
}
