// Chain text from a peer or a hand-edited file: parse, validate, and when it
// parses, write it back and parse again to the same blocks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include <sodium.h>

#include "fuzz/check.h"
#include "ledger/blockchain.h"
#include "ledger/chain_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (sodium_init() < 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile)
{
    const std::string tekst(reinterpret_cast<const char*>(dane), ile);

    Blockchain lancuch;
    const std::vector<Blok> przed = lancuch.pobierzBloki();
    if (!wczytajLancuchZTekstu(lancuch, tekst)) {
        KB_SPRAWDZ(lancuch.pobierzBloki() == przed);
        return 0;
    }
    KB_SPRAWDZ(lancuch.wysokosc() >= 1);

    // The adoption path: validation, then balances of the accepted chain.
    if (lancuch.czyPoprawny()) {
        std::set<std::string> adresy;
        for (const Blok& blok : lancuch.pobierzBloki())
            for (const Transakcja& t : blok.transakcje) {
                adresy.insert(t.nadawca);
                adresy.insert(t.odbiorca);
            }
        for (const std::string& adres : adresy)
            lancuch.obliczSaldo(adres);
    }

    const std::string zapisany = lancuchNaTekst(lancuch);
    Blockchain ponownie;
    KB_SPRAWDZ(wczytajLancuchZTekstu(ponownie, zapisany));
    KB_SPRAWDZ(ponownie.pobierzBloki() == lancuch.pobierzBloki());
    KB_SPRAWDZ(lancuchNaTekst(ponownie) == zapisany);
    return 0;
}
