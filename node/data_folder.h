#pragma once
#include <string>

#include "ledger/blockchain.h"
#include "files/folder_lock.h"
#include "wallet/wallet.h"

// The files of a data folder; the tool runs inside the folder.
inline const std::string plikLancucha = "blockchain.dat";
inline const std::string plikWezlow = "wezly.dat";
inline const std::string plikSeedow = "seedy.dat";
inline const std::string plikNazwyUzytkownika = "nazwa_uzytkownika.txt";

inline const std::string komunikatZajetegoFolderu =
    "Ten folder jest juz uzywany przez inny program Kettlebright - zakoncz go najpierw.";
inline const std::string komunikatUszkodzonegoLancucha =
    "Nie udalo sie odczytac pliku blockchain.dat - jest uszkodzony. Zostawiono go bez zmian.";
inline const std::string komunikatNieudanegoZapisuLancucha = "Nie udalo sie zapisac pliku blockchain.dat.";

// True when the lock is held; otherwise says the folder is in use.
bool sprawdzBlokade(const BlokadaFolderu& blokada);

bool czyPlikIstnieje(const std::string& sciezka);

enum class StanPortfela { Wczytany, Brak, Uszkodzony };

// Reads moj_portfel.dat. A file that does not read, or whose public key does
// not belong to its secret key, is Uszkodzony; it is never rewritten here.
StanPortfela wczytajPortfelFolderu(Portfel& portfel);

// The failure message for Brak and Uszkodzony.
std::string komunikatPortfela(StanPortfela stan);

// wczytajPortfelFolderu; anything but Wczytany is reported on standard error.
bool wczytajPortfelLubZglos(Portfel& portfel);

// A missing blockchain.dat leaves the chain as it is (a new chain: genesis
// only); false when the file exists but does not load.
bool wczytajLancuchFolderu(Blockchain& lancuch);

// wczytajLancuchFolderu; a damaged file is reported on standard error.
bool wczytajLancuchLubZglos(Blockchain& lancuch);

// Whether blockchain.dat now holds exactly the chain's blocks.
bool czyLancuchZapisany(const Blockchain& lancuch);

// nazwa_uzytkownika.txt up to its first NUL byte, white space trimmed at both
// ends; empty when the file is missing.
std::string wczytajNazweUzytkownika();
