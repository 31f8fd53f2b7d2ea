#pragma once
// Connections that hold a node's handlers, for the attack tests.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Holds `naAdres` connections from each of the given loopback addresses to a
// port, each with a frame begun (`poczatek`) and never ended, and opens again
// every one the node closes, until it is destroyed. With `bajtCo`, each sends
// one more byte that often, so that a silence bound never ends it.
class Oblezenie {
public:
    Oblezenie(int port, std::vector<std::string> adresy, int naAdres, std::string poczatek = "0",
              std::chrono::milliseconds bajtCo = std::chrono::milliseconds(0));
    ~Oblezenie();
    Oblezenie(const Oblezenie&) = delete;
    Oblezenie& operator=(const Oblezenie&) = delete;

    int ileOtwartych() const { return otwarte.load(); }
    int ileZamknietych() const { return zamkniete.load(); }

private:
    std::vector<std::pair<std::string, int>> gniazda;
    std::atomic<bool> stop{false};
    std::atomic<int> otwarte{0};
    std::atomic<int> zamkniete{0};
    std::thread watek;
};
