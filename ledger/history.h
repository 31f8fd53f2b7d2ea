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
