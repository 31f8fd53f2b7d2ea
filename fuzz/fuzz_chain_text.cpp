// Chain text from a peer or a hand-edited file: parsed as the plain std::stoi /
// std::stoll reading of the format would parse it, also into a chain that held
// other blocks before; written back and parsed again to the same blocks; and
// validated alike on one thread, ahead on all cores, and with the signatures
// remembered from the walk before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <sodium.h>

#include "fuzz/check.h"
#include "ledger/blockchain.h"
#include "ledger/chain_file.h"
#include "ledger/chain_validation.h"
#include "ledger/signature_cache.h"
#include "ledger/transaction.h"
#include "wallet/wallet.h"

namespace {

const Blockchain* uzywany = nullptr;

class Linie {
public:
    explicit Linie(const std::string& tekst) : tekst(tekst) {}
    bool nastepna(std::string& linia) {
        if (pozycja >= tekst.size()) return false;
        std::size_t koniec = tekst.find('\n', pozycja);
        if (koniec == std::string::npos) koniec = tekst.size();
        linia = tekst.substr(pozycja, koniec - pozycja);
        pozycja = koniec + 1;
        return true;
    }

private:
    const std::string& tekst;
    std::size_t pozycja = 0;
};

// Records up to the end of the text, a record cut short dropped; false on any
// bad number or when no record was read.
bool wczytajWzorcowo(const std::string& tekst, std::vector<Blok>& bloki) {
    Linie linie(tekst);
    std::string linia;
    try {
        for (;;) {
            bool znacznik = false;
            while (!znacznik && linie.nastepna(linia)) znacznik = linia == "=== BLOK ===";
            if (!znacznik) break;
            std::string pola[6];
            bool calyNaglowek = true;
            for (std::string& pole : pola) calyNaglowek = calyNaglowek && linie.nastepna(pole);
            if (!calyNaglowek) break;
            const int liczba = std::stoi(pola[5]);
            std::vector<Transakcja> transakcje;
            bool calyRekord = true;
            for (int i = 0; i < liczba && calyRekord; ++i) {
                Transakcja t;
                std::string kwota;
                calyRekord = linie.nastepna(t.nadawca) && linie.nastepna(t.odbiorca) && linie.nastepna(kwota);
                if (!calyRekord) break;
                t.kwota = std::stoll(kwota);
                calyRekord = linie.nastepna(t.opis) && linie.nastepna(t.podpis);
                transakcje.push_back(t);
            }
            if (!calyRekord) break;
            Blok blok(std::stoi(pola[0]), transakcje, pola[1]);
            blok.hash = pola[2];
            blok.nonce = std::stoll(pola[3]);
            blok.znacznikCzasu = std::stoll(pola[4]);
            bloki.push_back(blok);
        }
    } catch (const std::exception&) {
        bloki.clear();
        return false;
    }
    return !bloki.empty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (sodium_init() < 0) std::abort();
    // A chain with long fields, so a parse into it reuses storage.
    Blockchain* lancuch = new Blockchain();
    const Portfel portfel;
    const std::int32_t trudnosc = lancuch->trudnosc;
    lancuch->trudnosc = 0;
    for (int i = 0; i < 3; ++i)
        lancuch->wykopBlok(portfel.kluczPublicznyHex(),
                           {utworzIPodpiszTransakcje(portfel, std::string(64, 'a'), 1, std::string(300, 'x'))});
    lancuch->trudnosc = trudnosc;
    uzywany = lancuch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile) {
    const std::string tekst(reinterpret_cast<const char*>(dane), ile);
    wyczyscPamiecPodpisow();

    std::vector<Blok> wzorcowe;
    const bool wzorcowo = wczytajWzorcowo(tekst, wzorcowe);

    Blockchain lancuch;
    const std::vector<Blok> przed = lancuch.pobierzBloki();
    const bool ok = wczytajLancuchZTekstu(lancuch, tekst);
    KB_SPRAWDZ(ok == wzorcowo);
    KB_SPRAWDZ(lancuch.pobierzBloki() == (ok ? wzorcowe : przed));

    Blockchain ponowny = *uzywany;
    KB_SPRAWDZ(wczytajLancuchZTekstu(ponowny, tekst) == ok);
    KB_SPRAWDZ(ponowny.pobierzBloki() == (ok ? wzorcowe : uzywany->pobierzBloki()));
    if (!ok) return 0;

    const bool poprawny = lancuch.czyPoprawny();
    KB_SPRAWDZ(sprawdzLancuch(lancuch.pobierzBloki(), lancuch.trudnosc, false) == poprawny);
    KB_SPRAWDZ(lancuch.czyPoprawny() == poprawny);

    // The adoption path goes on to the balances of an accepted chain.
    if (poprawny) {
        std::set<std::string> adresy;
        for (const Blok& blok : lancuch.pobierzBloki())
            for (const Transakcja& t : blok.transakcje) {
                adresy.insert(t.nadawca);
                adresy.insert(t.odbiorca);
            }
        for (const std::string& adres : adresy) lancuch.obliczSaldo(adres);
    }

    const std::string zapisany = lancuchNaTekst(lancuch);
    Blockchain ponownie;
    KB_SPRAWDZ(wczytajLancuchZTekstu(ponownie, zapisany));
    KB_SPRAWDZ(ponownie.pobierzBloki() == lancuch.pobierzBloki());
    KB_SPRAWDZ(lancuchNaTekst(ponownie) == zapisany);
    return 0;
}
