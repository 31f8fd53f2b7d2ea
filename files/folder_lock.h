#pragma once
#include <mutex>
#include <string>

#include "files/data_files.h"

// Exclusive lock (flock) on plikBlokadyFolderu in a data folder, held for the
// lifetime of the object; another process (or object) cannot take it. Only
// the long-running programs (the window, serve) hold it: one of them per
// folder.
class BlokadaFolderu {
public:
    explicit BlokadaFolderu(const std::string& folder);
    ~BlokadaFolderu();
    BlokadaFolderu(const BlokadaFolderu&) = delete;
    BlokadaFolderu& operator=(const BlokadaFolderu&) = delete;

    bool czyZablokowany() const { return deskryptor >= 0; }
    // The lock file could not be created or opened (a read-only folder, a
    // folder in its place): nothing says the folder is in use.
    bool czyBrakPlikuBlokady() const { return brakPliku; }

private:
    int deskryptor = -1;
    bool brakPliku = false;
};

// Exclusive lock (flock) on a lock file beside a data file, waited for and
// held for one load-change-save of that file, so that the command-line tool
// and a running program in the same folder take turns. Each object opens the
// file anew, so threads of one process exclude each other as well. When the
// lock file cannot be opened the change goes on unlocked; its save then
// fails or succeeds on its own. plikBlokadyDanych guards the chain file (and
// the wallet's creation), plikBlokadyList the node and seed lists: apart from
// the chain's, so that a list merge never waits for a block being mined.
class BlokadaMiedzyProcesami {
public:
    // The lock file `nazwaBlokady` in the folder of `sciezkaPliku`.
    BlokadaMiedzyProcesami(const std::string& sciezkaPliku, const std::string& nazwaBlokady);
    ~BlokadaMiedzyProcesami();
    BlokadaMiedzyProcesami(const BlokadaMiedzyProcesami&) = delete;
    BlokadaMiedzyProcesami& operator=(const BlokadaMiedzyProcesami&) = delete;

    bool czyZablokowany() const { return deskryptor >= 0; }

private:
    int deskryptor = -1;
};

// Held around every load-change-save of one kind of data file: the mutex
// `mutexWProcesie()` of this process, then the cross-process lock
// `nazwaBlokady` in the file's folder, always in this order.
template <std::mutex& (*mutexWProcesie)(), const std::string& nazwaBlokady>
class BlokadaZmianyPliku {
public:
    explicit BlokadaZmianyPliku(const std::string& sciezkaPliku)
        : wProcesie(mutexWProcesie()), miedzyProcesami(sciezkaPliku, nazwaBlokady) {}

private:
    std::lock_guard<std::mutex> wProcesie;
    BlokadaMiedzyProcesami miedzyProcesami;
};
