#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/node_chain.h"
#include "ledger/own_history.h"

// What the views know of the node's chain: its blocks up to `wersja`, as the
// own history, and the number of entries of the blocks the chain list does not
// show yet (the list keeps the others; its refresh takes these).
struct StanWidokow {
    explicit StanWidokow(std::string wlasny) : historia(std::move(wlasny)) {}
    WersjaLancucha wersja;
    HistoriaWlasna historia;
    std::size_t odOczekujacych = 0;          // the chain list keeps its blocks before this one
    std::vector<std::uint32_t> oczekujace;  // entries of each block from odOczekujacych on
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
