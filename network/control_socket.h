#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The local control socket: a Unix stream socket in the data folder on which
// a running node takes requests of the command-line tool run by the same
// user. One request per connection: a 4-byte big-endian length and the
// request. The reply comes as frames of a type byte and a 4-byte big-endian
// length: 'C' frames (empty) say the request is still being worked on, one
// 'O' frame carries the answer.
constexpr std::size_t maksDlugoscZadaniaSterowania = 4 * 1024;
constexpr std::size_t maksDlugoscOdpowiedziSterowania = 64 * 1024;
constexpr int maksPolaczenSterowania = 4;
// How often a request being worked on says so.
constexpr std::chrono::milliseconds okresPracySterowania{500};
// How long a connection may take to deliver its request.
constexpr std::chrono::seconds limitZadaniaSterowania{5};

class SerwerSterowania {
public:
    // The answer to one request; at most maksDlugoscOdpowiedziSterowania bytes.
    using Obsluga = std::function<std::string(const std::string& zadanie)>;

    // `okresPracy`: how often a request still being worked on says so.
    explicit SerwerSterowania(std::chrono::milliseconds okresPracy = okresPracySterowania) : okresPracy(okresPracy) {}
    ~SerwerSterowania();
    SerwerSterowania(const SerwerSterowania&) = delete;
    SerwerSterowania& operator=(const SerwerSterowania&) = delete;

    // Binds `sciezka` with mode 0600, removing what is there first (the caller
    // holds the folder), and serves on threads of its own: a connection from
    // another user is closed at once, at most maksPolaczenSterowania are
    // served at a time, each on its own thread. False, with a console line,
    // when the socket could not be made.
    bool uruchom(const std::string& sciezka, Obsluga obsluga);
    // Connections that wait for or send a request are closed; requests being
    // worked on are finished. The socket file goes unless another took its place.
    void zatrzymaj();
    bool czyDziala() const { return watekPrzyjmowania.joinable(); }
    // "Still working" frames sent so far, over all connections.
    std::uint64_t ileRamekPracy() const { return ramekPracy.load(); }

private:
    struct Polaczenie {
        std::thread watek;
        std::atomic<bool> zakonczone{false};
    };
    void przyjmujWPetli();
    void obsluz(int gniazdo);
    void sprzatnijZakonczone(bool wszystkie);

    const std::chrono::milliseconds okresPracy;
    std::string sciezkaGniazda;
    unsigned long long urzadzenie = 0, wezel = 0;
    int nasluch = -1;
    Obsluga obsluga;
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> ramekPracy{0};
    std::thread watekPrzyjmowania;
    std::mutex mutexPolaczen;
    std::condition_variable zwolniono;
    std::list<std::unique_ptr<Polaczenie>> polaczenia;
};

enum class WynikSterowania {
    BrakWezla,       // no socket file, or nothing listens on it
    Odpowiedz,       // `odpowiedz` holds the answer
    BrakOdpowiedzi,  // a node is there but did not answer in time, or broke off
};

struct CzasySterowania {
    std::chrono::milliseconds polaczenie{2000};  // connect and send the request
    std::chrono::milliseconds cisza{5000};       // between two frames of the reply
    std::chrono::milliseconds calosc{std::chrono::minutes(10)};
};

// One request to the node whose socket is at `sciezka`. A request longer than
// maksDlugoscZadaniaSterowania, or a socket of another user, is BrakOdpowiedzi.
WynikSterowania wywolajSterowanie(const std::string& sciezka, const std::string& zadanie, std::string& odpowiedz,
                                  const CzasySterowania& czasy = {});
