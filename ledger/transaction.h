#pragma once
#include <cstdint>
#include <string>

#include "coin.h"

struct Portfel;

// A transfer (nadawca set), a mining reward (only odbiorca set) or the
// genesis note (neither set).
struct Transakcja {
    std::string nadawca;
    std::string odbiorca;
    std::int64_t kwota = 0;
    std::string opis;
    std::string podpis;
};

bool operator==(const Transakcja& a, const Transakcja& b);

Transakcja utworzNagrode(const std::string& odbiorca, std::int64_t kwota);

// nadawca|odbiorca|kwota|opis: the message that is signed.
std::string tekstDoPodpisu(const Transakcja& t);

// tekstDoPodpisu|podpis: what enters the block hash.
std::string tekstDoHasha(const Transakcja& t);

Transakcja utworzIPodpiszTransakcje(const Portfel& portfel, const std::string& odbiorca, std::int64_t kwota,
                                    const std::string& opis);

// True for entries without a sender; otherwise the Ed25519 check of podpis.
bool sprawdzPodpis(const Transakcja& t);
