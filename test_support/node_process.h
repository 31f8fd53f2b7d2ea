#pragma once
#include <atomic>
#include <chrono>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

#include "test_support/temp_folder.h"

bool czyIstnieje(const std::string& sciezka);

struct WynikProcesu {
    int kod = -1;
    std::string wyjscie;  // standard output
    std::string bledy;    // standard error
};

// Runs kettlebright-node --datadir folder args..., feeding `wejscie` on its
// standard input; killed after a generous bound.
WynikProcesu uruchomWezel(const std::string& folder, const std::vector<std::string>& argumenty,
                          const std::string& wejscie = "");

// Same, without --datadir.
WynikProcesu uruchomWezelBezFolderu(const std::vector<std::string>& argumenty);

// The lines of a text, without their line ends.
std::vector<std::string> linie(const std::string& tekst);

// A TCP port that nothing on loopback listens on right now.
int wolnyPortTcp();
int wolnyPortUdp();

// kettlebright-node running in the background, its output in a log file.
class ProcesWezla {
public:
    ProcesWezla(const std::string& folder, const std::vector<std::string>& argumenty);
    ~ProcesWezla();  // kills a process still running
    ProcesWezla(const ProcesWezla&) = delete;
    ProcesWezla& operator=(const ProcesWezla&) = delete;

    std::string log() const;
    bool czekajNaLog(const std::string& tekst, std::chrono::milliseconds limit) const;
    void sygnal(int numer) const;
    // The exit code, or -1 when it has not ended within the limit.
    int czekajNaKoniec(std::chrono::milliseconds limit);

private:
    pid_t pid = -1;
    std::string sciezkaLogu;
};

// Polls a condition until it holds or the limit passes.
template <typename Warunek>
bool czekajAz(Warunek warunek, std::chrono::milliseconds limit) {
    const auto koniec = std::chrono::steady_clock::now() + limit;
    while (!warunek()) {
        if (std::chrono::steady_clock::now() >= koniec) return false;
        struct timespec t {
            0, 50 * 1000 * 1000
        };
        nanosleep(&t, nullptr);
    }
    return true;
}

// The height of the chain in a chain file, read from the index of its last
// record; 0 when the file is missing or holds no record.
int wysokoscPliku(const std::string& sciezka);

// A peer on loopback that accepts every connection and then never reads,
// answers or closes it (until it is destroyed).
class MilczacyWezel {
public:
    MilczacyWezel();
    ~MilczacyWezel();
    MilczacyWezel(const MilczacyWezel&) = delete;
    MilczacyWezel& operator=(const MilczacyWezel&) = delete;

    int port() const { return numerPortu; }
    int ilePolaczen() const { return polaczenia.load(); }

private:
    int gniazdo = -1;
    int numerPortu = -1;
    std::atomic<bool> koniec{false};
    std::atomic<int> polaczenia{0};
    std::vector<int> przyjete;
    std::thread watek;
};
