#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "blockchain.h"
#include "files/folder_lock.h"

std::string lancuchNaTekst(const Blockchain& lancuch);

// True when at least one block was read; then the chain's blocks are replaced.
// On false the chain is unchanged.
bool wczytajLancuchZTekstu(Blockchain& lancuch, const std::string& tekst);

// Under mutexPlikuLancucha. True when the file opened and parsed to a block.
bool wczytajLancuchZPliku(Blockchain& lancuch, const std::string& sciezka);

// What a load of the chain file met; the chain changes only when Wczytany.
enum class OdczytLancucha { Wczytany, Brak, BrakDostepu, NieZwyklyPlik, BladOdczytu, Uszkodzony };
OdczytLancucha odczytajLancuchZPliku(Blockchain& lancuch, const std::string& sciezka);

// Under mutexPlikuLancucha; atomic replace (through a symbolic link to its
// target). True only when all of it succeeded; a failure writes a console line.
bool zapiszLancuchDoPliku(const Blockchain& lancuch, const std::string& sciezka);

// Guards every single read or write of the chain file.
extern std::mutex mutexPlikuLancucha;

// The in-process half of the chain lock; BlokadaLancucha takes it.
std::mutex& mutexLancucha();

// Held around every load-change-save of the chain file: the chain lock of
// this process, then the folder's cross-process lock, so that the
// command-line tool and a running node in one folder take turns. Lock order,
// everywhere: mutexLancucha, then the cross-process lock, then
// mutexPlikuLancucha (taken by each load and save inside).
using BlokadaLancucha = BlokadaZmianyPliku<mutexLancucha, plikBlokadyDanych>;

// Lock, load, mine one block (reward + transakcje), save, unlock. True when
// the block was saved. On false the chain holds what was loaded, without the
// block; a file that exists but cannot be read (permission, not a regular
// file) is neither mined on nor replaced.
bool wykopBlokIZapisz(Blockchain& lancuch, const std::string& adresGornika, const std::string& sciezka,
                      const std::vector<Transakcja>& transakcje);
