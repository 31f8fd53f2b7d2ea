#include "test_support/ports.h"

#include <arpa/inet.h>
#include <netinet/in.h>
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

ZajetyPort::ZajetyPort() : port(wolnyPort()), gniazdo(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_port = htons(static_cast<uint16_t>(port));
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    zajety = ::bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0 && ::listen(gniazdo, 1) == 0;
}

ZajetyPort::~ZajetyPort() {
    if (gniazdo >= 0) ::close(gniazdo);
}
