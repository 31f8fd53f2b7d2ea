#pragma once
#include <string>

#include "transaction.h"

// How one chain entry looks from the point of view of `wlasnyAdres`
// (exact, case-sensitive comparison of address texts).
enum class RodzajWpisu {
    Notatka,       // neither sender nor recipient: the genesis note
    MojaNagroda,   // reward to me
    CudzaNagroda,  // reward to someone else
    DoSiebie,      // from me to me
    Wyslano,       // from me to someone else
    Otrzymano,     // from someone else to me
    MiedzyInnymi,  // between two others
};

RodzajWpisu rodzajWpisu(const Transakcja& t, const std::string& wlasnyAdres);

// Listed among the coins received: a transfer to me from someone else.
inline bool czyOdebrany(const Transakcja& t, const std::string& wlasnyAdres) {
    return rodzajWpisu(t, wlasnyAdres) == RodzajWpisu::Otrzymano;
}

// The chain list's line formats, one per kind of entry. Each has the block
// number as %1, then the fields that liniaLancucha gives for its kind.
template <typename Wzor>
struct WzoryLinii {
    Wzor notatka;       // the note
    Wzor mojaNagroda;   // the amount
    Wzor cudzaNagroda;  // the recipient's key prefix, the amount
    Wzor doSiebie;      // the amount
    Wzor wyslano;       // the recipient's key prefix, the amount
    Wzor otrzymano;     // the sender's key prefix, the amount
    Wzor miedzyInnymi;  // the sender's and the recipient's key prefixes, the amount
};

// The chain list's line of entry `t` of block `nr`, worded from the point of
// view of `wlasnyAdres`. The window brings its translated formats and the
// command-line tool the Polish ones: `wzor.wypelnij(nr, fields...)` fills a
// format, and `teksty` makes the fields, `opis(note)`, `prefiks(key)` and
// `kwota(units)`, as each front end shows them.
template <typename Wzor, typename Numer, typename Teksty>
auto liniaLancucha(const WzoryLinii<Wzor>& wzory, const Transakcja& t, const std::string& wlasnyAdres, const Numer& nr,
                   Teksty& teksty) {
    switch (rodzajWpisu(t, wlasnyAdres)) {
        case RodzajWpisu::Notatka:
            return wzory.notatka.wypelnij(nr, teksty.opis(t.opis));
        case RodzajWpisu::MojaNagroda:
            return wzory.mojaNagroda.wypelnij(nr, teksty.kwota(t.kwota));
        case RodzajWpisu::CudzaNagroda:
            return wzory.cudzaNagroda.wypelnij(nr, teksty.prefiks(t.odbiorca), teksty.kwota(t.kwota));
        case RodzajWpisu::DoSiebie:
            return wzory.doSiebie.wypelnij(nr, teksty.kwota(t.kwota));
        case RodzajWpisu::Wyslano:
            return wzory.wyslano.wypelnij(nr, teksty.prefiks(t.odbiorca), teksty.kwota(t.kwota));
        case RodzajWpisu::Otrzymano:
            return wzory.otrzymano.wypelnij(nr, teksty.prefiks(t.nadawca), teksty.kwota(t.kwota));
        case RodzajWpisu::MiedzyInnymi:
            break;
    }
    // A copy: making the recipient's prefix may reuse the sender's storage.
    const auto nadawca = teksty.prefiks(t.nadawca);
    return wzory.miedzyInnymi.wypelnij(nr, nadawca, teksty.prefiks(t.odbiorca), teksty.kwota(t.kwota));
}
