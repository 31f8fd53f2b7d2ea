#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "network/node_engine.h"
#include "test_support/ports.h"
#include "test_support/temp_folder.h"

// Both ends of one loopback TCP connection; closed by the destructor.
struct ParaTcp {
    ParaTcp();
    ~ParaTcp();
    ParaTcp(const ParaTcp&) = delete;
    ParaTcp& operator=(const ParaTcp&) = delete;
    void zamknijNadawce();

    int nadawca = -1;
    int odbiorca = -1;
};

void wyslijSurowo(int gniazdo, const std::string& dane);

// Raw bytes until the peer closes (or 15 s pass).
std::string czytajDoKonca(int gniazdo);

// Polls `warunek` every 20 ms for at most `limit`.
template <typename F>
bool czekajAz(F&& warunek, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto koniec = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < koniec) {
        if (warunek()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return warunek();
}

// Runs `f` and returns what it wrote to standard output.
template <typename F>
std::string wyjscieZ(F&& f) {
    ::testing::internal::CaptureStdout();
    f();
    return ::testing::internal::GetCapturedStdout();
}

// An answer that names no node: a node that took a request says at least this.
inline const std::string odpowiedzBezWpisow = "\n";

// A loopback peer that takes framed requests and answers each with a fixed
// reply (none when empty: a peer that reads and closes), recording what it
// received. On an ephemeral port unless `port` is given (a node that comes
// back where it was).
class SztucznyWezel {
public:
    explicit SztucznyWezel(std::string odpowiedz = odpowiedzBezWpisow, int port = 0);
    ~SztucznyWezel();
    SztucznyWezel(const SztucznyWezel&) = delete;
    SztucznyWezel& operator=(const SztucznyWezel&) = delete;

    int port() const { return port_; }
    bool czyNasluchuje() const { return nasluch_ >= 0; }
    std::vector<std::string> odebrane();
    // From the next connection on.
    void ustawOdpowiedz(std::string odpowiedz);

private:
    std::string odpowiedz_;
    int nasluch_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> odebrane_;
    std::thread watek_;
};

#include "ledger/blockchain.h"

// Two reward addresses for test chains.
inline const std::string adresJa(64, 'a');
inline const std::string adresObcy(64, 'b');

// `baza` extended by one mined block per address (rewards only).
Blockchain dokopane(Blockchain baza, const std::vector<std::string>& gornicy);

// Chains sharing one genesis, mined once per process. A node's own file holds
// `wlasny` (one block paying adresJa).
struct LancuchyTestowe {
    Blockchain wlasny;     // genesis, adresJa
    Blockchain rowny;      // genesis, adresObcy: as long as wlasny
    Blockchain obcy;       // genesis, adresObcy, adresObcy: longer, takes adresJa's coins
    Blockchain dluzszy;    // wlasny, adresObcy: longer, adresJa keeps its balance
    Blockchain zmieniony;  // dluzszy with a block altered after mining: invalid
};
const LancuchyTestowe& lancuchyTestowe();

// The engine's files in folder `f`, discovery off.
UstawieniaWezla ustawieniaWFolderze(const FolderTymczasowy& f);

// An engine listening on a free port (written to `port`), started and ready.
std::unique_ptr<SilnikWezla> uruchomSilnik(UstawieniaWezla ustawienia, ZdarzeniaWezla zdarzenia, int& port);
