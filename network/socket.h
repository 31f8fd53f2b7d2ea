#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>

#include "network/interruption.h"

// A peer that sends nothing for this long fails the receive.
constexpr int limitCiszySekundy = 10;
// A whole frame must arrive within this time.
constexpr int limitRamkiSekundy = 60;
// A frame whose header claims more is refused at once.
constexpr std::int64_t maksymalnaDlugoscRamki = 256LL * 1024 * 1024;
constexpr int limitPolaczeniaSekundy = 5;
// All frames being received at once hold at most this much memory together.
constexpr std::int64_t budzetRamekBajty = 512LL * 1024 * 1024;
// How long a frame waits for its share of that budget before it is refused.
constexpr int limitCzekaniaNaPamiecSekundy = 5;

// Owns one socket and closes it on every path.
class Gniazdo {
public:
    Gniazdo() = default;
    explicit Gniazdo(int uchwyt) : uchwyt_(uchwyt) {}
    ~Gniazdo() { zamknij(); }
    Gniazdo(Gniazdo&& inne) noexcept : uchwyt_(inne.oddaj()) {}
    Gniazdo& operator=(Gniazdo&& inne) noexcept;
    Gniazdo(const Gniazdo&) = delete;
    Gniazdo& operator=(const Gniazdo&) = delete;

    int uchwyt() const { return uchwyt_; }
    bool czyOtwarte() const { return uchwyt_ >= 0; }
    // Gives the socket up without closing it.
    int oddaj() {
        const int u = uchwyt_;
        uchwyt_ = -1;
        return u;
    }
    void zamknij();

private:
    int uchwyt_ = -1;
};

// Bytes shared by everything that reserves from it; a reservation that does
// not fit waits until others are released.
class BudzetPamieci {
public:
    explicit BudzetPamieci(std::int64_t bajty) : calosc(bajty) {}

    class Rezerwacja {
    public:
        Rezerwacja() = default;
        ~Rezerwacja() { zwolnij(); }
        Rezerwacja(Rezerwacja&& inna) noexcept : budzet(inna.budzet), ile(inna.ile) { inna.budzet = nullptr; }
        Rezerwacja& operator=(Rezerwacja&& inna) noexcept;
        Rezerwacja(const Rezerwacja&) = delete;
        Rezerwacja& operator=(const Rezerwacja&) = delete;

        bool czyPrzyznana() const { return budzet != nullptr; }
        void zwolnij();

    private:
        friend class BudzetPamieci;
        BudzetPamieci* budzet = nullptr;
        std::int64_t ile = 0;
    };

    // Not granted when `ile` does not fit within `czekanie`, or once
    // `przerwanie` is set.
    Rezerwacja zarezerwuj(std::int64_t ile, std::chrono::milliseconds czekanie, const Przerwanie* przerwanie = nullptr);
    // Grows `rezerwacja` to `doIlu` on the same terms; false (the reservation
    // as it was) when that does not fit in time.
    bool powieksz(Rezerwacja& rezerwacja, std::int64_t doIlu, std::chrono::milliseconds czekanie,
                  const Przerwanie* przerwanie = nullptr);
    std::int64_t zajete() const;

private:
    void oddaj(std::int64_t ile);

    const std::int64_t calosc;
    std::int64_t uzyte = 0;
    mutable std::mutex mutex;
    std::condition_variable zwolniono;
};

// The budget of the frames received by this process.
BudzetPamieci& budzetRamek();

// A frame header read the way std::stoi reads it (signed 32-bit); false when
// it holds no number or one out of range.
bool parsujNaglowekDlugosci(std::string_view naglowek, int& dlugosc);

bool inicjalizujSiec();
void zamknijSiec();

void zamknijGniazdo(int gniazdo);

// Listening TCP socket on 0.0.0.0:port (SO_REUSEADDR, the system's largest
// backlog), or -1.
int utworzGniazdoNasluchujace(int port);

// Connected blocking socket (5-second connect time-out), or -1. Here and
// below, a set `przerwanie` ends the work early as a failure; nullptr never
// interrupts.
int polaczZWezlem(const std::string& ip, int port, const Przerwanie* przerwanie = nullptr);

// One frame: ten zero-padded digits of length, then the payload.
bool wyslijWiadomosc(int gniazdo, const std::string& tresc, const Przerwanie* przerwanie = nullptr);

bool odbierzDokladnie(int gniazdo, std::string& wyjscie, int n);

// The payload of one frame, or the empty text.
std::string odbierzWiadomosc(int gniazdo);

// One frame whose payload is the given pieces one after another, sent
// without joining them.
bool wyslijWiadomoscWCzesciach(int gniazdo, std::initializer_list<std::string_view> czesci,
                               const Przerwanie* przerwanie);

struct OpcjeOdbioru {
    const Przerwanie* przerwanie = nullptr;
    // A longer frame is refused as soon as its header is read.
    std::int64_t maksDlugosc = maksymalnaDlugoscRamki;
    // Receives the frame's share of budzetRamek(), so that the caller can
    // keep it while it works on the frame; without it the share ends with
    // the receive.
    BudzetPamieci::Rezerwacja* rezerwacja = nullptr;
    // Counts the frame's bytes as they come (header included), for a
    // watcher of the connection's rate.
    std::atomic<std::int64_t>* odebrano = nullptr;
    // Set when the peer reset the connection: it closed with bytes of ours
    // unread, so it did not take what was sent.
    bool* zerwane = nullptr;
};
// Every frame takes its length from budzetRamek() before its bytes are
// stored; one that finds no room within limitCzekaniaNaPamiecSekundy is
// refused with a console line, as is one whose memory cannot be had.
std::string odbierzWiadomosc(int gniazdo, const OpcjeOdbioru& opcje);

// The local IPv4 address of a connected socket as dotted text, or empty.
std::string lokalnyAdresGniazda(int gniazdo);

// Connect, send one frame, receive one reply frame. True when the request was
// delivered whole.
bool wyslijIOdbierz(const std::string& ip, int port, const std::string& zadanie, std::string& odpowiedz);
