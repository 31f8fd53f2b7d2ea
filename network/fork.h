#pragma once
#include <cstdint>
#include <string>

#include "ledger/blockchain.h"
#include "ledger/node_chain.h"
#include "files/data_files.h"

struct InformacjaORozwidleniu {
    bool istnieje = false;  // a stored fork longer than the own chain
    std::int32_t wysokoscRozwidlenia = 0;
    std::int32_t wysokoscWlasna = 0;
    std::int32_t oIleDluzszy = 0;     // blocks
    std::int64_t brakujaceSaldo = 0;  // how much of the own balance it lacks, in units (>= 0)
};

// Stores `kandydat` when no fork is stored or it is longer than the stored one
// (atomic write like the chain file). True when stored.
bool zachowajRozwidlenie(const Blockchain& kandydat, const std::string& sciezkaRozwidlenia);

// The same for a received chain text of `wysokosc` blocks, stored as it came.
bool zachowajRozwidlenie(const std::string& tekst, std::int32_t wysokosc, const std::string& sciezkaRozwidlenia);

// The figures of a fork from the heights and the own address's balances on
// both chains (0 and 0 without an address).
InformacjaORozwidleniu opiszRozwidlenie(std::int32_t wysokoscRozwidlenia, std::int32_t wysokoscWlasna,
                                        std::int64_t saldoWlasne, std::int64_t saldoWRozwidleniu);

InformacjaORozwidleniu opiszRozwidlenie(const Blockchain& rozwidlenie, const Blockchain& wlasny,
                                        const std::string& adres);

// Loads the fork file and the chain file; istnieje false when there is no fork
// file or it is not longer than the own chain.
InformacjaORozwidleniu opiszRozwidlenie(const std::string& sciezkaRozwidlenia, const std::string& sciezkaLancucha,
                                        const std::string& adres);

// Replaces the fork file with `tekst` (atomic write like the chain file).
bool zapiszRozwidlenie(const std::string& tekst, const std::string& sciezkaRozwidlenia);

// Removes the fork file when it is still the file `rozmiar` bytes long with
// inode `inode`: a fork stored meanwhile stays.
void usunRozwidlenieJesliNiezmienione(const std::string& sciezkaRozwidlenia, std::int64_t rozmiar,
                                      std::int64_t inode);

enum class WynikPrzelaczenia { Przelaczono, BrakRozwidlenia, NiePoprawne, NieDluzsze, BladZapisu };

// Validates the stored fork again and, under the chain lock, adopts it when it
// is still longer than the file's chain. The fork file is removed after a
// switch, and when it is invalid or no longer longer. `lancuch` holds the
// file's chain on return.
WynikPrzelaczenia przelaczNaRozwidlenie(Blockchain& lancuch, const std::string& sciezkaLancucha,
                                        const std::string& sciezkaRozwidlenia);


// przelaczNaRozwidlenie on the chain of a running node: the stored fork is
// checked from where it leaves that chain and adopted through it.
WynikPrzelaczenia przelaczNaRozwidlenie(LancuchWezla& lancuch, const std::string& sciezkaRozwidlenia);
