#pragma once
#include <cstdint>
#include <string>

#include "ledger/blockchain.h"

// "%1 %2": the formatted amount and the ticker.
std::string tekstKwoty(std::int64_t kwota);

// The chain list: a line per entry, worded from the point of view of
// wlasnyAdres, newest block first, entries of a block in order; no line end
// after the last.
std::string tekstLancucha(const Blockchain& lancuch, const std::string& wlasnyAdres);
