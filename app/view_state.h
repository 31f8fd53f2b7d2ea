#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/node_chain.h"
#include "ledger/own_history.h"

// What the views know of the node's chain: its blocks up to `wersja`, as the
// own history and the number of entries of each block. The chain list shows
// the first blocks of its own model, which a refresh brings up to these.
struct StanWidokow {
    explicit StanWidokow(std::string wlasny) : historia(std::move(wlasny)) {}
    WersjaLancucha wersja;
    HistoriaWlasna historia;
    std::vector<std::uint32_t> wpisyPrzed{0};  // entries of the blocks before block i
    std::size_t ciecieListy = SIZE_MAX;        // the chain list drops its blocks from here on
    std::size_t bloki() const { return historia.bloki(); }
    std::int64_t saldo() const { return historia.saldo(); }
};

// One change of the views, taken in over one or more pieces, and what the
// activity list says of it once it is whole.
struct ZmianaWidokow {
    bool rozpoczeta = false;
    bool bezAktywnosci = false;  // the first load: what was there before the window
    bool zastapiono = false;     // blocks the views held were replaced
    std::size_t wysokoscPrzed = 0;
    std::int64_t saldoPrzed = 0;
    std::vector<WpisHistorii> zastapione;   // own entries of the replaced blocks
    std::size_t pierwszyNowy = SIZE_MAX;    // the history's entries from here on came with the change
};
