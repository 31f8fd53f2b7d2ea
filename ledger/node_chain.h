#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "adoption.h"
#include "blockchain.h"
#include "chain_file.h"
#include "chain_locator.h"
#include "chain_state.h"
#include "side_branches.h"
#include "files/data_files.h"

struct Portfel;

// What a push sends: the height of the chain and its text, read when needed.
struct LancuchDoWyslania {
    std::int32_t wysokosc = 0;
    std::function<std::string()> tekst;
    // Optional, for peers that take differences: the chain's locator (tip
    // first), and the blocks after the highest of a peer's points it holds.
    std::function<std::vector<PunktLancucha>()> lokator;
    std::function<WycinekLancucha(const std::vector<PunktLancucha>& punkty, std::size_t maksBajtow,
                                  std::size_t maksBlokow)>
        wycinek;
};

// A chain in memory as a push sends it.
std::shared_ptr<const LancuchDoWyslania> doWyslania(std::shared_ptr<const Blockchain> lancuch);

// What became of the blocks a peer sent after a common part.
struct PrzyjecieRoznicy {
    enum class Rodzaj {
        Rozstrzygnieta,  // the adoption rule decided (przyjecie)
        Odlozona,        // a piece of a branch not yet longer, kept aside (galaz: where it ends)
        BrakPodstawy,    // this chain does not hold the block they build on
    };
    Rodzaj rodzaj = Rodzaj::Rozstrzygnieta;
    PrzyjecieLancucha przyjecie;
    PunktLancucha galaz;
    std::string tekstRozwidlenia;  // ZmniejszaSaldo: the received chain's whole text, for the fork
};

// What a reader of the chain last saw: its height then, and how many changes
// other than appends the chain had had. The default has seen nothing.
struct WersjaLancucha {
    std::size_t bloki = 0;
    std::uint64_t przepisania = 0;
    bool operator==(const WersjaLancucha& o) const { return bloki == o.bloki && przepisania == o.przepisania; }
    bool operator!=(const WersjaLancucha& o) const { return !(*this == o); }
};

// The blocks a reader lacks since a WersjaLancucha.
struct ZmianyLancucha {
    bool odczytane = true;  // false: the file could not be read; the reader keeps what it has
    bool dopisane = false;  // `bloki` follow the blocks the reader saw, none of which changed
    std::size_t od = 0;     // `bloki` follow the chain's first `od` blocks, which the reader holds unchanged
    std::vector<Blok> bloki;
    WersjaLancucha wersja;  // what the reader has seen with them (up to block od + bloki.size())
};

enum class WynikWyslania { Wyslano, ZaMaloSrodkow, BladZapisu };

struct Wysylka {
    WynikWyslania wynik = WynikWyslania::BladZapisu;
    std::int64_t saldo = 0;  // the sender's balance the check saw
    Transakcja przelew;      // Wyslano: the transfer as mined
};

// The chain of a running node: loaded once, then kept as what the rules need
// (balances and transfer signatures), where each record lies in the file, and
// the last block; other blocks are read from the file when wanted. It is
// changed only here, under the chain lock (BlokadaLancucha): a block is
// appended to the file, a replaced part is cut off and the new records
// appended (chain_journal.h), and a received chain is checked from the first
// block it does not share with this one. Changes that another process made to
// the file under the same lock are taken in before each change: only the
// added records when the file grew behind the last known block, the whole
// file otherwise. Readers never wait for a block being mined.
class LancuchWezla {
public:
    explicit LancuchWezla(std::string sciezka = plikLancucha);
    LancuchWezla(const LancuchWezla&) = delete;
    LancuchWezla& operator=(const LancuchWezla&) = delete;

    // Finishes a change a crash interrupted, loads the file and drops a torn
    // last record (with a console line). Brak leaves the genesis-only chain of
    // a new Blockchain, written with the first change; so does a damaged file,
    // which the first change replaces; an unreadable one leaves it too, and
    // then no change is written.
    OdczytLancucha otworz();

    const std::string& sciezka() const { return sciezkaPliku; }
    std::int32_t wysokosc() const;
    std::int64_t saldo(const std::string& adres) const;
    Blok ostatniBlok() const;
    // The whole chain as the file holds it now (read under the chain lock).
    Blockchain kopia();

    // For readers that show the chain (the window's views): what it gained
    // since `znana` (only the added blocks when nothing else changed, the
    // blocks after those it still shares when a part was replaced), after
    // taking in what other processes wrote. At most `maksBlokow` blocks: the
    // returned version then asks for the next ones.
    ZmianyLancucha zmianyOd(const WersjaLancucha& znana, std::size_t maksBlokow = SIZE_MAX);
    // Blocks [od, doBloku) of the chain as a reader at `wersja` knows it;
    // false when a change since replaced any of them or they cannot be read.
    bool czytaj(const WersjaLancucha& wersja, std::size_t od, std::size_t doBloku, std::vector<Blok>& wynik) const;

    // The current chain for the pusher: its text is the file's at the time of
    // the push (the newest chain, which is what a push wants).
    std::shared_ptr<const LancuchDoWyslania> doWyslania() const;

    // Mines one block (the reward for adresGornika, then `transakcje`) on the
    // current chain and appends it. False, with a console line, when it could
    // not be written; the chain then stays as it was.
    bool wykop(const std::string& adresGornika, const std::vector<Transakcja>& transakcje = {});

    // A send as one step on the current chain: balance check, note (a tag
    // when this very transfer is in the chain, as opisNowegoPrzelewu),
    // signing, mining and appending.
    Wysylka wyslij(const Portfel& portfel, const std::string& odbiorca, std::int64_t kwota);

    // The adoption rule on a received chain text (przyjmijLancuch's results
    // and console lines, without `otrzymany`), checked from the first block it
    // does not share with this chain. An empty wlasnyAdres switches the
    // balance test off.
    PrzyjecieLancucha przyjmij(const std::string& tekst, const std::string& wlasnyAdres,
                               const OpcjePrzyjecia& opcje = {});

    // The same for the blocks that follow this chain's first `wspolne` blocks
    // (given as chain text): what a peer sends that knows where the two part.
    PrzyjecieLancucha przyjmijDalsze(std::size_t wspolne, std::string_view tekstDalszych,
                                     const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje = {});

    // The locator of the chain now, and the blocks a peer with these points
    // lacks (chain_locator.h); both read a consistent chain.
    std::vector<PunktLancucha> lokator() const;
    WycinekLancucha wycinek(const std::vector<PunktLancucha>& punkty, std::size_t maksBajtow,
                            std::size_t maksBlokow) const;

    // Blocks a peer sent after what it takes to be the first `wspolne` blocks
    // of this chain, block wspolne-1 having `hashPodstawy`, from a chain of
    // `wysokoscNadawcy` blocks. On this chain they go to the adoption rule,
    // checked from there on; when they make no longer chain yet and more are
    // coming, they are kept aside per `zrodlo` and the next piece joins them;
    // the branch goes to the adoption rule as one once it is longer.
    PrzyjecieRoznicy przyjmijRoznice(const std::string& zrodlo, std::int32_t wspolne, const std::string& hashPodstawy,
                                     std::string_view tekst, std::int32_t wysokoscNadawcy,
                                     const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje = {});

    // Where kept branches are written: the chain file's name and a number.
    std::string prefiksGalezi() const { return sciezkaPliku + ".galaz."; }

private:
    LancuchWezla(std::string sciezka, Blockchain nowy);
    std::string hashBloku(std::size_t i) const;
    std::string tekstPoczatku(std::size_t wspolne) const;
    struct Tozsamosc {
        std::uint64_t urzadzenie = 0, wezel = 0, rozmiar = 0;
        std::int64_t sekundy = 0, nanosekundy = 0;
        bool istnieje = false;
        bool operator==(const Tozsamosc& o) const;
    };
    Tozsamosc tozsamoscPliku() const;
    OdczytLancucha wczytajCaly();
    void uzgodnijZPlikiem();
    bool czytajBloki(std::size_t od, std::size_t doBloku, std::vector<Blok>& bloki) const;
    bool wykopIDopisz(const std::string& adresGornika, std::vector<Transakcja> transakcje);
    bool zapiszOgon(std::size_t wspolne, std::vector<Blok>& nowe);
    std::size_t wspolneBloki(const std::string& tekst) const;
    PrzyjecieLancucha rozstrzygnij(std::size_t wspolne, std::vector<Blok> nowe, const std::string& wlasnyAdres,
                                   const OpcjePrzyjecia& opcje);

    const std::string sciezkaPliku;
    std::int32_t trudnosc;
    mutable std::shared_mutex mutexStanu;  // after the chain lock; readers take it alone
    StanRegul stan;
    std::size_t bloki = 0;
    Blok ostatni;
    // Record i begins at poczatki[i]; poczatki.back() is the file's end. Empty
    // while there is no file to build on: then `bezPliku` holds the chain.
    std::vector<std::uint64_t> poczatki;
    std::vector<Blok> bezPliku;
    Tozsamosc znany;          // the file as this object last wrote or read it
    bool zapisywalny = true;  // false after a load that could not read the file: nothing is written over it
    OdczytLancucha ostatniOdczyt = OdczytLancucha::Brak;  // of the last whole load
    std::unique_ptr<GaleziePoboczne> galezie;  // made on first use, under the chain lock
    std::uint64_t przepisania = 0;             // changes other than appends, so far (under the state lock)
    // The last changes other than appends: their number and the blocks they kept.
    std::deque<std::pair<std::uint64_t, std::size_t>> przepisaniaOstatnie;
    void odnotujPrzepisanie(std::size_t zachowane);
    std::size_t zachowaneOd(const WersjaLancucha& znana) const;
};
