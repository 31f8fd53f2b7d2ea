#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/blockchain.h"

// Ten zero-padded digits of the chain text's length, the chain text, the list text.
std::string zbudujZadanieWymiany(const std::string& tekstLancucha, const std::string& tekstListy);

// The length of the chain part, from the request's first ten digits; false
// when they hold none that fits in the request (then it is all chain).
bool dlugoscLancuchaWZadaniu(std::string_view zadanie, std::size_t& dlugosc);

struct CzesciZadania {
    std::string lancuch;
    std::string lista;
};
CzesciZadania podzielZadanie(const std::string& zadanie);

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

// The adoption rule: valid, strictly longer than the file's chain and not
// lowering the balance of `wlasnyAdres` (empty switches that test off).
// `lancuch` holds the file's chain on return once the received one was valid.
PrzyjecieLancucha przyjmijLancuch(Blockchain& lancuch, const std::string& tekst, const std::string& sciezkaLancucha,
                                  const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje = {});

// przyjmijLancuch with the default options; true when adopted.
bool przyjmijLancuchJesliLepszy(Blockchain& lancuch, const std::string& tekst, const std::string& sciezkaLancucha,
                                const std::string& wlasnyAdres);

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
