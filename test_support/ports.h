#pragma once
#include <atomic>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>

// A port that was free on every address a moment ago (bound to port 0, then
// released): the nodes listen on all addresses. -1 when none could be had.
// `typ` is SOCK_STREAM or SOCK_DGRAM.
int wolnyPort(int typ = SOCK_STREAM);

// A TCP socket listening on 127.0.0.1 on a port the system picked, which goes
// to `port`; -1 (and `port` untouched) when it could not be had.
int nasluchNaPetli(int kolejka, int& port);
// The same on the given port, or -1.
int nasluchNaPetliNaPorcie(int kolejka, int port);

// A TCP socket bound to the loopback address `zrodlo` (127.0.0.x) and
// connected to 127.0.0.1:port, as a peer of another host would be; -1.
int polaczZAdresu(const std::string& zrodlo, int port);

// Holds a TCP port on 127.0.0.1, listening, for as long as it lives.
class ZajetyPort {
public:
    ZajetyPort();
    ~ZajetyPort();
    ZajetyPort(const ZajetyPort&) = delete;
    ZajetyPort& operator=(const ZajetyPort&) = delete;

    int port = -1;
    bool zajety = false;

private:
    int gniazdo = -1;
};

// A peer on a loopback address that accepts every connection and then never
// reads, answers or closes it (until it is destroyed).
class MilczacyWezel {
public:
    explicit MilczacyWezel(const std::string& adres = "127.0.0.1");
    ~MilczacyWezel();
    MilczacyWezel(const MilczacyWezel&) = delete;
    MilczacyWezel& operator=(const MilczacyWezel&) = delete;

    int port() const { return numerPortu; }
    int ilePolaczen() const { return polaczenia.load(); }
    // Of those, the ones the other side has closed.
    int ileZamknietych() const { return zamkniete.load(); }

private:
    int numerPortu = -1;
    int gniazdo = -1;
    std::atomic<bool> koniec{false};
    std::atomic<int> polaczenia{0};
    std::atomic<int> zamkniete{0};
    std::vector<int> przyjete;
    std::thread watek;
};
