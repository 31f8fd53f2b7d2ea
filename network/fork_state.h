#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>

#include "ledger/node_chain.h"
#include "network/fork.h"

// The kept fork against the node's chain: one computation that the notice,
// the status bar and the switch all show. A kept chain that is no longer
// longer than the own one, or lacks none of the own balance, is dropped.
class StanRozwidlenia {
public:
    StanRozwidlenia(std::string sciezkaRozwidlenia, std::string adres);

    // Keeps `tekst`, a chain of `wysokosc` blocks in which the own address
    // holds `saldo`, as the fork when none is kept or it lacks less of the own
    // balance than the kept one (the longer on a tie). The kept one's figures
    // stay in memory, so a refusal never reads the file, and a chain over
    // `maksRozmiar` bytes is not kept. True when kept.
    bool zachowaj(const std::string& tekst, std::int32_t wysokosc, std::int64_t saldo);

    static constexpr std::size_t maksRozmiar = 64u << 20;

    // Recomputes against `wlasny`. True when the figures differ from the last
    // ones computed; `wynik` holds the new figures either way.
    bool przelicz(const LancuchWezla& wlasny, InformacjaORozwidleniu& wynik);

private:
    struct Tozsamosc {
        bool jest = false;
        std::int64_t rozmiar = 0;
        std::int64_t inode = 0;
        std::timespec zmiana{};
        bool operator==(const Tozsamosc& inna) const;
    };
    Tozsamosc tozsamoscPliku() const;
    // Reads the fork file again when it is not the one last read or written.
    void odswiezZPliku();

    const std::string sciezka;
    const std::string adres;
    std::mutex mutex;
    // What the fork file held when last read: its height and the own balance
    // in it, so that own blocks cost a stat, not a read of the fork.
    Tozsamosc wczytany;
    bool poprawny = false;
    std::int32_t wysokosc = 0;
    std::int64_t saldo = 0;
    InformacjaORozwidleniu ostatnie;
};
