#pragma once
#include <atomic>

// Set once by whoever stops a piece of network work; the waits of the socket
// layer look at it at least every `krokPrzerwaniaMs`, so a stalled peer
// cannot hold a stop back.
class Przerwanie {
public:
    void przerwij() { ustawione.store(true); }
    bool czyPrzerwane() const { return ustawione.load(); }

private:
    std::atomic<bool> ustawione{false};
};

constexpr int krokPrzerwaniaMs = 100;
