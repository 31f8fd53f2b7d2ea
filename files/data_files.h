#pragma once
#include <string>

// The files of a data folder. The programs run inside the folder and open
// each file by its fixed relative name.
inline const std::string plikLancucha = "blockchain.dat";
inline const std::string plikPortfela = "moj_portfel.dat";
inline const std::string plikWezlow = "wezly.dat";
inline const std::string plikSeedow = "seedy.dat";
inline const std::string plikJezyka = "jezyk.txt";
inline const std::string plikNazwyUzytkownika = "nazwa_uzytkownika.txt";
// A longer valid chain refused because it lowers the own balance, kept so that
// the user can switch to it later; chain text, as in blockchain.dat.
inline const std::string plikRozwidlenia = "rozwidlenie.dat";
// The window's own: whether to follow the longest chain ("1" or "0"), the
// last listening port and whether listening was on ("<port> <1|0>"), and the
// address of a wallet it made with a random key, without a recovery phrase.
inline const std::string plikPodazania = "podazaj_za_najdluzszym.txt";
inline const std::string plikNasluchu = "nasluch.txt";
inline const std::string plikPortfelaBezFrazy = "portfel_bez_frazy.txt";
// The window's place, size and current tab: "x y width height maximized tab".
inline const std::string plikUkladuOkna = "okno.txt";
// The window's activity list, one entry a line (network/activity_log.h).
inline const std::string plikAktywnosci = "aktywnosc.txt";

// Lock files: the folder's instance lock held by a long-running program, and
// the cross-process locks of one load-change-save of the chain file (and the
// wallet's creation) and of the node and seed lists.
inline const std::string plikBlokadyFolderu = ".kettlebright.lock";
inline const std::string plikBlokadyDanych = ".kettlebright-dane.lock";
inline const std::string plikBlokadyList = ".kettlebright-listy.lock";

// The Unix socket on which the window or serve takes the command-line tool's
// changes of the chain; only the holder of the instance lock binds it.
inline const std::string plikGniazdaSterowania = ".kettlebright.sock";
