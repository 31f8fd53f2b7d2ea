#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/chain_locator.h"

// The exchange by difference rides in the chain exchange's own frames. Its
// lines begin with this word; the list parser of a node that speaks only
// the chain exchange skips them (their second word is not a number), and a
// chain part that begins with one is ignored up to the first block record.
constexpr std::string_view slowoRoznicy = "~kb1";

// Pieces of a download: at most this much chain text and this many blocks
// in one frame.
constexpr std::size_t maksBajtowKawalka = 4u << 20;
constexpr std::size_t maksBlokowKawalka = 10000;
// A receiver takes a difference of up to this much (a piece holds one block
// at least, however large).
constexpr std::size_t maksBajtowRoznicy = 16 * maksBajtowKawalka;

// What a node that speaks the difference says of its chain: in the list part
// of its requests (height and tip), and in its replies (with what became of
// the request, a locator unless it took the blocks, and the end of the
// sender's branch it keeps aside).
struct StanWezla {
    std::int32_t wysokosc = 0;
    std::string tip;
    int port = -1;  // requests of a listening node: its port (the address is the connection's)
    std::vector<PunktLancucha> lokator;
    std::optional<PunktLancucha> galaz;
    std::string wynik;
};

// Replies' `wynik`.
namespace wynikRoznicy {
constexpr std::string_view przyjety = "przyjety";          // the blocks were taken
constexpr std::string_view odlozony = "odlozony";          // kept aside until the branch is longer
constexpr std::string_view nieDluzszy = "nie-dluzszy";
constexpr std::string_view odrzucony = "odrzucony";        // not valid, lowers the balance, not saved
constexpr std::string_view brakPodstawy = "brak-podstawy"; // the block they build on is not held here
constexpr std::string_view stan = "stan";                  // nothing was sent to decide on
}  // namespace wynikRoznicy

// One line, ended by "\n".
std::string formatujStanWezla(const StanWezla& stan);
// The first such line of a list text; false when there is none or it is
// malformed (hashes are hex of at most 64 digits, a locator at most 64 points).
bool znajdzStanWezla(std::string_view tekstListy, StanWezla& stan);

// The first line of a chain part that carries the blocks after `wspolne`
// blocks (the last of them with `hashPodstawy`) of a chain of `wysokosc`.
struct NaglowekRoznicy {
    std::int32_t wspolne = 0;
    std::string hashPodstawy;
    std::int32_t wysokosc = 0;
};
std::string formatujNaglowekRoznicy(const NaglowekRoznicy& naglowek);
// True when the chain part begins with such a line; `bloki` gets the rest.
bool czytajNaglowekRoznicy(std::string_view czescLancucha, NaglowekRoznicy& naglowek, std::string_view& bloki);
