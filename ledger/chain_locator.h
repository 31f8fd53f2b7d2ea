#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "block.h"

// "This chain holds block wysokosc-1, and its hash begins with `hash`."
// Wysokosc 0 with an empty hash stands for the start of any chain.
struct PunktLancucha {
    std::int32_t wysokosc = 0;
    std::string hash;
};

// Hashes in a locator are cut to this many hex digits, the tip's excepted:
// a wrong match only costs a refused difference and a fallback.
constexpr std::size_t dlugoscSkrotuLokatora = 16;

// The heights of a locator for a chain of `wysokosc` blocks: the tip, the
// nine before it, then steps doubling back to genesis (always the last).
std::vector<std::int32_t> wysokosciLokatora(std::int32_t wysokosc);

// The blocks a peer lacks: those after the highest point of its that this
// chain holds, as chain text, at most maksBajtow of it (one block at least)
// and at most maksBlokow blocks.
struct WycinekLancucha {
    bool znaleziony = false;       // a point matched
    std::int32_t wspolne = 0;      // blocks both hold
    std::string hashPodstawy;      // hash of block wspolne-1 (empty when wspolne is 0)
    std::int32_t wysokosc = 0;     // this chain's height
    std::int32_t blokow = 0;       // blocks in `tekst`
    std::uint64_t rozmiar = 0;     // bytes of this whole chain's text
    std::string tekst;
};

// The same over blocks held in memory.
std::vector<PunktLancucha> lokatorBlokow(const std::vector<Blok>& bloki);
WycinekLancucha wytnijPoPunktach(const std::vector<Blok>& bloki, const std::vector<PunktLancucha>& punkty,
                                 std::size_t maksBajtow, std::size_t maksBlokow);

// True when `hash` begins with the point's (non-empty) hash.
bool pasujeDoPunktu(const std::string& hash, const PunktLancucha& punkt);

// The highest of the points a chain of `wysokosc` blocks holds, with the whole
// hash of its block (`hashBloku(i)` gives block i's); none when no point matches.
std::optional<PunktLancucha> najwyzszyWspolny(const std::vector<PunktLancucha>& punkty, std::int32_t wysokosc,
                                              const std::function<std::string(std::size_t)>& hashBloku);
