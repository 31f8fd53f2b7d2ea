#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "blockchain.h"

std::string lancuchNaTekst(const Blockchain& lancuch);

// True when at least one block was read; then the chain's blocks are replaced.
// On false the chain is unchanged.
bool wczytajLancuchZTekstu(Blockchain& lancuch, const std::string& tekst);

// Under mutexPlikuLancucha. True when the file opened and parsed to a block.
bool wczytajLancuchZPliku(Blockchain& lancuch, const std::string& sciezka);

// Under mutexPlikuLancucha; atomic replace. True only when all of it succeeded.
bool zapiszLancuchDoPliku(const Blockchain& lancuch, const std::string& sciezka);

// Guards every single read or write of the chain file.
extern std::mutex mutexPlikuLancucha;

// Held around every load-change-save of the chain file. Lock order: this
// first, then mutexPlikuLancucha.
std::mutex& mutexLancucha();

// Lock, load, mine one block (reward + transakcje), save, unlock.
void wykopBlokIZapisz(Blockchain& lancuch, const std::string& adresGornika,
                      const std::string& sciezka, const std::vector<Transakcja>& transakcje);
