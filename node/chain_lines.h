#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/blockchain.h"

// The first 12 characters of a key, then "...".
std::string prefiksKlucza(const std::string& klucz);

// "%1 %2": the formatted amount and the ticker.
std::string tekstKwoty(std::int64_t kwota);

// One line of the chain list, worded from the point of view of wlasnyAdres.
std::string liniaWpisu(const Transakcja& t, std::int32_t indeksBloku, const std::string& wlasnyAdres);

// Every entry of the chain, newest block first, entries of a block in order.
std::vector<std::string> linieLancucha(const Blockchain& lancuch, const std::string& wlasnyAdres);
