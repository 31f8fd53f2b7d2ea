#pragma once
#include <string>

#include "ledger/blockchain.h"
#include "ledger/chain_file.h"
#include "ledger/node_chain.h"
#include "files/data_files.h"
#include "files/file_read.h"
#include "files/folder_lock.h"
#include "network/fork.h"
#include "wallet/wallet.h"

// The tool runs inside the data folder (files/data_files.h names its files).
inline const std::string komunikatZajetegoFolderu =
    "Ten folder jest juz uzywany przez inny program Kettlebright - zakoncz go najpierw.";
inline const std::string komunikatUszkodzonegoLancucha =
    "Nie udalo sie odczytac pliku " + plikLancucha + " - jest uszkodzony. Zostawiono go bez zmian.";
inline const std::string komunikatNieudanegoZapisuLancucha = "Nie udalo sie zapisac pliku " + plikLancucha + ".";
inline const std::string komunikatBrakuPlikuBlokady = "Nie mozna utworzyc pliku blokady " + plikBlokadyFolderu +
                                                      " w tym folderze (folder tylko do odczytu albo brak uprawnien).";

// True when the lock is held; otherwise says the folder is in use, or that
// its lock file cannot be created.
bool sprawdzBlokade(const BlokadaFolderu& blokada);

bool czyPlikIstnieje(const std::string& sciezka);

// The message for a data file that exists but cannot be read (no permission,
// not a regular file, a read error); empty for a regular or missing file.
std::string komunikatPlikuDanych(const std::string& sciezka, StanPliku stan);

// False, with the message on standard error, for a data file that exists but
// cannot be read.
bool sprawdzPlikDanychLubZglos(const std::string& sciezka);

enum class StanPortfela { Wczytany, Brak, Uszkodzony, Nieczytelny };

// Reads moj_portfel.dat. A file that does not read, or whose public key does
// not belong to its secret key, is Uszkodzony; one that cannot be opened for
// reading (no permission, not a regular file) is Nieczytelny. It is never
// rewritten here.
StanPortfela wczytajPortfelFolderu(Portfel& portfel);

// The failure message for anything but Wczytany.
std::string komunikatPortfela(StanPortfela stan);

// wczytajPortfelFolderu; anything but Wczytany is reported on standard error.
bool wczytajPortfelLubZglos(Portfel& portfel);

// A missing blockchain.dat leaves the chain as it is (a new chain: genesis
// only) and counts as Wczytany; anything else but Wczytany is a failure.
OdczytLancucha wczytajLancuchFolderu(Blockchain& lancuch);

// wczytajLancuchFolderu; a damaged or unreadable file is reported on standard
// error.
bool wczytajLancuchLubZglos(Blockchain& lancuch);

// The folder's chain as the one object that changes it (loaded once, blocks
// appended); reported like wczytajLancuchLubZglos.
bool otworzLancuchLubZglos(LancuchWezla& lancuch);

// What a load of the chain met, reported on standard error unless it is
// Wczytany or Brak (then true).
bool zglosOdczytLancucha(OdczytLancucha odczyt);

// The wallet, then the chain, for the commands that need both; the first
// failure is reported on standard error.
bool wczytajPortfelILancuchLubZglos(Portfel& portfel, Blockchain& lancuch);

// The fork stored in rozwidlenie.dat measured against `wlasny`; a fork file
// that does not read is no fork either.
InformacjaORozwidleniu opiszZachowaneRozwidlenie(const Blockchain& wlasny, const std::string& adres);


// nazwa_uzytkownika.txt up to its first NUL byte, white space trimmed at both
// ends; empty when the file is missing.
std::string wczytajNazweUzytkownika();
