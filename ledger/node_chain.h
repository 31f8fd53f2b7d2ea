#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

#include "adoption.h"
#include "blockchain.h"
#include "chain_file.h"
#include "chain_state.h"
#include "files/data_files.h"

struct Portfel;

// What a push sends: the height of the chain and its text, read when needed.
struct LancuchDoWyslania {
    std::int32_t wysokosc = 0;
    std::function<std::string()> tekst;
};

enum class WynikWyslania { Wyslano, ZaMaloSrodkow, BladZapisu };

struct Wysylka {
    WynikWyslania wynik = WynikWyslania::BladZapisu;
    std::int64_t saldo = 0;  // the sender's balance the check saw
    Transakcja przelew;      // Wyslano: the transfer as mined
};

// The chain of a running node: loaded once, then kept in memory together with
// what the rules need (balances, transfer signatures, where each record lies
// in the file) and changed only here, under the chain lock (BlokadaLancucha).
// A block is appended to the file; a replaced part is cut off and the new
// records appended (chain_journal.h); a received chain is checked from the
// first block it does not share with this one. Changes that another process
// made to the file under the same lock are taken in before each change: only
// the added records when the file grew on the same text, the whole file
// otherwise. Readers never wait for a block being mined.
class LancuchWezla {
public:
    explicit LancuchWezla(std::string sciezka = plikLancucha);
    LancuchWezla(const LancuchWezla&) = delete;
    LancuchWezla& operator=(const LancuchWezla&) = delete;

    // Finishes a change a crash interrupted, loads the file and drops a torn
    // last record (with a console line). Brak leaves the genesis-only chain of
    // a new Blockchain, written with the first change; a file that cannot be
    // read or parsed leaves that chain too, and then no change is written.
    OdczytLancucha otworz();

    const std::string& sciezka() const { return sciezkaPliku; }
    std::int32_t wysokosc() const;
    std::int64_t saldo(const std::string& adres) const;
    Blockchain kopia() const;
    // `czytaj(lancuch)` under the read lock; keep it short.
    void czytaj(const std::function<void(const Blockchain&)>& czytaj) const;

    // The current chain for the pusher: its text is the file's at the time of
    // the push (the newest chain, which is what a push wants).
    std::shared_ptr<const LancuchDoWyslania> doWyslania() const;

    // Mines one block (the reward for adresGornika, then `transakcje`) on the
    // current chain and appends it. False, with a console line, when it could
    // not be written; the chain then stays as it was.
    bool wykop(const std::string& adresGornika, const std::vector<Transakcja>& transakcje = {});

    // A send as one step on the current chain: balance check, note
    // (opisNowegoPrzelewu), signing, mining and appending.
    Wysylka wyslij(const Portfel& portfel, const std::string& odbiorca, std::int64_t kwota);

    // The adoption rule on a received chain text (przyjmijLancuch's results
    // and console lines), checked from the first block it does not share with
    // this chain. An empty wlasnyAdres switches the balance test off.
    PrzyjecieLancucha przyjmij(const std::string& tekst, const std::string& wlasnyAdres,
                               const OpcjePrzyjecia& opcje = {});

private:
    struct Tozsamosc {
        std::uint64_t urzadzenie = 0, wezel = 0, rozmiar = 0;
        std::int64_t sekundy = 0, nanosekundy = 0;
        bool istnieje = false;
        bool operator==(const Tozsamosc& o) const;
    };
    Tozsamosc tozsamoscPliku() const;
    OdczytLancucha wczytajCaly();
    void uzgodnijZPlikiem();
    bool wykopIDopisz(const std::string& adresGornika, std::vector<Transakcja> transakcje);
    bool zapiszOgon(std::size_t wspolne, std::vector<Blok>& nowe);
    std::size_t wspolneBloki(const std::string& tekst) const;

    const std::string sciezkaPliku;
    mutable std::shared_mutex mutexStanu;  // after the chain lock; readers take it alone
    Blockchain lancuch;
    StanRegul stan;
    std::vector<std::uint64_t> poczatki;  // record i begins at poczatki[i]; poczatki.back() is the file's end
    Tozsamosc znany;                      // the file as this object last wrote or read it
    bool zapisywalny = true;              // false after a load that failed: nothing is written over it
};
