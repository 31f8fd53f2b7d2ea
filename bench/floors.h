#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ledger/blockchain.h"

// Floors that goals are measured against, shared by the benchmarks here and
// by a later benchmark of the window (which adds Qt's part).

// Load floor: the file into memory and split at line feeds; the number of lines.
std::size_t wczytajIPodzielNaLinie(const std::string& sciezka);

// Save floor: `tresc` into a new file next to `sciezka`, flushed to disk and
// renamed over it.
bool zapiszZapisaneBajty(const std::string& sciezka, const std::string& tresc);

// The window's chain list without the window: one prepared line per entry,
// newest block first, shaped like the list's lines ("Blok #N: ..."). For the
// floor "fill a QListWidget with 200,000 prepared strings in one batch".
std::vector<std::string> przygotowaneLinieLancucha(const Blockchain& lancuch);
