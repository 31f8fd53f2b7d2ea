/*
 * Classifies an entry by whether its sender and recipient are empty or equal to the given address;
 * an empty sender marks a reward or note.
 */
#include "history.h"

RodzajWpisu rodzajWpisu(const Transakcja& t, const std::string& wlasnyAdres) {
    const bool odMnie = t.nadawca == wlasnyAdres;
    const bool doMnie = t.odbiorca == wlasnyAdres;
    if (t.nadawca.empty()) {
        if (t.odbiorca.empty()) return RodzajWpisu::Notatka;
        return doMnie ? RodzajWpisu::MojaNagroda : RodzajWpisu::CudzaNagroda;
    }
    if (odMnie) return doMnie ? RodzajWpisu::DoSiebie : RodzajWpisu::Wyslano;
    return doMnie ? RodzajWpisu::Otrzymano : RodzajWpisu::MiedzyInnymi;
}
