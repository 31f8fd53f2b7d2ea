#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "blockchain.h"
#include "files/atomic_file.h"
#include "files/folder_lock.h"

std::string lancuchNaTekst(const Blockchain& lancuch);

// Appends the block's record as lancuchNaTekst writes it. False when a text
// field holds a line feed: then the record does not read back as this block.
bool dopiszTekstBloku(std::string& tekst, const Blok& blok);

// True when at least one block was read; then the chain's blocks are replaced.
// On false the chain is unchanged.
bool wczytajLancuchZTekstu(Blockchain& lancuch, const std::string& tekst);

// The blocks of a chain text, read as wczytajLancuchZTekstu reads them, none
// when it holds no record; false on a bad number. `konce` (optional) gets
// where each record ends in the text.
bool wczytajBlokiZTekstu(std::string_view tekst, std::vector<Blok>& bloki, std::vector<std::uint64_t>* konce = nullptr);

// Hands each block of a chain text, read as wczytajLancuchZTekstu reads
// them, to `naBlok` with where its record begins and ends, without keeping
// them; false on a bad number (the blocks before it have been handed over).
bool przejdzBlokiTekstu(std::string_view tekst,
                        const std::function<void(const Blok& blok, std::uint64_t poczatek, std::uint64_t koniec)>& naBlok);

// Where the records of a chain text lie: record i begins at poczatki[i] (its
// marker line); the last one ends at `koniec`.
struct PolozenieRekordow {
    std::vector<std::uint64_t> poczatki;
    std::uint64_t koniec = 0;
};

// wczytajLancuchZTekstu that also tells where the records lie. A last line
// without its line feed does not count: it is a write that did not finish.
bool wczytajLancuchZPolozeniem(Blockchain& lancuch, std::string_view tekst, PolozenieRekordow& polozenie);

// Under mutexPlikuLancucha. True when the file opened and parsed to a block.
bool wczytajLancuchZPliku(Blockchain& lancuch, const std::string& sciezka);

// What a load of the chain file met; the chain changes only when Wczytany.
enum class OdczytLancucha { Wczytany, Brak, BrakDostepu, NieZwyklyPlik, BladOdczytu, Uszkodzony };
OdczytLancucha odczytajLancuchZPliku(Blockchain& lancuch, const std::string& sciezka);

// What the chain file holds after a known chain text (one that reads back as
// the chain, written by lancuchNaTekst or dopiszTekstBloku) that began it.
enum class ZmianaLancucha {
    BezZmian,  // nothing complete or no good number follows it: a whole load would give the same chain
    Dopisane,  // only records were added after it; `nowe` holds their blocks
    Inny,      // an earlier byte differs, the file is shorter or cannot be read: load it whole
};
struct OdczytZaZnanym {
    ZmianaLancucha zmiana = ZmianaLancucha::Inny;
    std::vector<Blok> nowe;
};

// Reads the file under mutexPlikuLancucha from the known text's last record
// on, compared with it (a chain file changes only at its end, and the last
// record names the hash of the chain before it); only the text after it is
// parsed.
OdczytZaZnanym wczytajZaZnanym(const std::string& sciezka, std::string_view znany);

// The same for a known text of `dlugosc` bytes that the caller compares
// itself, for one that another thread may change meanwhile: `zgodne(pozycja,
// kawalek)` says whether the known text holds `kawalek` at `pozycja`; false
// ends the read as Inny. Bytes before `od` are not compared.
OdczytZaZnanym wczytajZaZnanym(const std::string& sciezka, std::size_t dlugosc,
                               const std::function<bool(std::size_t pozycja, std::string_view kawalek)>& zgodne,
                               std::size_t od = 0);

// Where the last record of a chain text begins (0 when none is found).
std::size_t poczatekOstatniegoRekordu(std::string_view tekst);

// Under mutexPlikuLancucha; atomic replace (through a symbolic link to its
// target). True when the file holds the chain; a failure writes a console
// line, and so does a folder that could not be synced after the replace (the
// chain is in the file, so the caller keeps it).
bool zapiszLancuchDoPliku(const Blockchain& lancuch, const std::string& sciezka);

// True when `wynik` says the file was replaced; a replace whose folder could
// not be synced gets a console line.
bool zastapionyZLinia(WynikZastapienia wynik, const std::string& sciezka);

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
