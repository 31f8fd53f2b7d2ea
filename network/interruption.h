#pragma once
#include <atomic>
#include <chrono>

// Set once by whoever stops a piece of network work; the waits of the socket
// layer look at it at least every `krokPrzerwaniaMs`, so a stalled peer
// cannot hold a stop back. One made with a parent is set also when the parent
// is, and one with a deadline once the deadline has passed: a conversation's
// own end that the owner's stop still ends at once.
class Przerwanie {
public:
    Przerwanie() = default;
    explicit Przerwanie(const Przerwanie* nadrzedne) : nadrzedne(nadrzedne) {}
    Przerwanie(const Przerwanie* nadrzedne, std::chrono::steady_clock::time_point termin)
        : nadrzedne(nadrzedne), termin(termin), zTerminem(true) {}
    Przerwanie(const Przerwanie&) = delete;
    Przerwanie& operator=(const Przerwanie&) = delete;

    void przerwij() { ustawione.store(true); }
    bool czyPrzerwane() const {
        if (ustawione.load()) return true;
        if (nadrzedne && nadrzedne->czyPrzerwane()) return true;
        return zTerminem && std::chrono::steady_clock::now() >= termin;
    }

private:
    std::atomic<bool> ustawione{false};
    const Przerwanie* nadrzedne = nullptr;
    std::chrono::steady_clock::time_point termin{};
    bool zTerminem = false;
};

constexpr int krokPrzerwaniaMs = 100;
