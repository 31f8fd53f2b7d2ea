#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "blockchain.h"

// NieZapisany: the chain would have been adopted, but the chain file could
// not be saved; the node keeps its own chain and pushes nothing on.
enum class WynikPrzyjecia { BrakDanych, NieLancuch, NiePoprawny, NieDluzszy, ZmniejszaSaldo, Przyjety, NieZapisany };

struct OpcjePrzyjecia {
    // Adopt a longer valid chain even when it lowers the own balance, provided all it lacks
    // are the own mining rewards in the blocks it replaces.
    bool podazajZaNajdluzszym = false;
};

struct PrzyjecieLancucha {
    WynikPrzyjecia wynik = WynikPrzyjecia::BrakDanych;
    std::int32_t wysokoscOtrzymanego = 0;         // blocks of the received chain (0 when it did not parse)
    std::int32_t wysokoscWlasnego = 0;            // blocks of the own chain at the decision (0 when not reached)
    std::int64_t saldoWlasne = 0;                 // own address's balance on the own chain, when computed
    std::int64_t saldoOtrzymane = 0;              // ... on the received chain, when computed
    std::shared_ptr<const Blockchain> otrzymany;  // the received chain, set for ZmniejszaSaldo (a fork)
};

// The console lines of the adoption rule, for both its paths (the file's and
// the node's chain).
std::string liniaNieDluzszy(std::int32_t otrzymany, std::int32_t wlasny);
std::string liniaZmniejszaSaldo(std::int64_t stare, std::int64_t nowe);
std::string liniaPorzuconeNagrody(std::int32_t bloki, std::int64_t stare, std::int64_t nowe);
std::string liniaNieZapisany(std::int32_t otrzymany);
std::string liniaPrzyjety(std::int32_t otrzymany);

// What `otrzymany` lacks of the coins `adres` holds on `wlasny`. The own blocks
// from the first position whose hashes differ are the ones it would replace.
struct BrakWlasnychMonet {
    std::int32_t pierwszyRoznyBlok = 0;
    std::int32_t blokiZNagroda = 0;  // replaced blocks paying `adres` a mining reward
    std::int64_t nagrody = 0;        // those rewards, in units
    // Transfers to `adres` in the replaced blocks that the received chain does not hold.
    std::vector<Transakcja> brakujacePrzelewy;
};
BrakWlasnychMonet znajdzBrakWlasnychMonet(const Blockchain& wlasny, const Blockchain& otrzymany,
                                          const std::string& adres);

// The same over the own blocks [naszeOd, naszeDo) and the received ones
// [ichOd, ichDo) after a common part of `wspolne` blocks.
BrakWlasnychMonet znajdzBrakWlasnychMonet(const Blok* naszeOd, const Blok* naszeDo, const Blok* ichOd,
                                          const Blok* ichDo, std::int32_t wspolne, const std::string& adres);
