#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "block.h"
#include "signature_bytes.h"

// The walk behind Blockchain::czyPoprawny. Without `rownolegle` the rules are
// walked in order on the calling thread. With it the cheap rules come first:
// hashes, work and links of every block and the search for replayed
// signatures on all cores, then the walk with every signature taken as good;
// only then the signatures before the first fault it found, on all cores,
// remembering verified ones process-wide. The result and the console line are
// the same either way.
bool sprawdzLancuch(const std::vector<Blok>& bloki, std::int32_t trudnosc, bool rownolegle);

// `proby` blocks of a chain text drawn at random (block 0 aside; all of them
// when there are no more), checked for their hash and work; false, with the
// console line of sprawdzLancuch for the first that fails, when one has none.
// A long chain made without work is refused so before its blocks are all
// built: they take about twice its text in memory.
bool probkiBlokowMajaPrace(std::string_view tekst, std::int32_t trudnosc, int proby);

// The chain before the blocks of a walk that starts after a common part: the
// hash the first block must link to, the running balances and the transfer
// signatures it left. Both functions are called from several threads.
struct StanPrzed {
    std::string hashOstatniego;
    std::function<std::int64_t(const std::string& adres)> saldo;
    std::function<bool(const BajtyPodpisu& podpis)> bylPodpis;
};

// The walk of sprawdzLancuch over blocks that follow `przed`, every one with
// all rules (none of them is block 0). When the part before was valid, the
// result and the console line are those of the walk over the whole chain.
bool sprawdzDalszeBloki(const std::vector<Blok>& bloki, std::int32_t trudnosc, bool rownolegle,
                        const StanPrzed& przed);
