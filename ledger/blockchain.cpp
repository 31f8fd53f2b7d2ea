/*
 * A Blockchain owns its list of blocks, which starts with a genesis block linked to "0". A balance
 * sums, over every transaction, the amounts received by the address minus those it sent. wykopBlok
 * puts a reward first, mines onto the last hash and only then appends the block. The maintenance
 * methods change one stored block in place (amount, re-mine, relink) and leave the later blocks as
 * they are. The print methods write to the console.
 */
#include "blockchain.h"

#include <utility>

#include "coin.h"
#include "console/console.h"

Blockchain::Blockchain() {
    Transakcja geneza;
    geneza.opis = "Blok Genezy - Start sieci " + nazwaMonety + " (" + symbolMonety + ")";
    bloki.push_back(Blok(0, {geneza}, "0"));
}

std::int32_t Blockchain::wysokosc() const {
    return static_cast<std::int32_t>(bloki.size());
}

const std::vector<Blok>& Blockchain::pobierzBloki() const {
    return bloki;
}

std::int64_t Blockchain::obliczSaldo(const std::string& adres) const {
    return obliczSaldoOd(bloki, 0, adres);
}

std::int64_t obliczSaldoOd(const std::vector<Blok>& bloki, std::size_t od, const std::string& adres,
                           std::int64_t saldo) {
    // Plain 64-bit sum; done unsigned so that a wrap-around is defined.
    std::uint64_t suma = static_cast<std::uint64_t>(saldo);
    for (std::size_t i = od; i < bloki.size(); ++i) {
        for (const auto& t : bloki[i].transakcje) {
            if (t.odbiorca == adres) suma += static_cast<std::uint64_t>(t.kwota);
            if (t.nadawca == adres) suma -= static_cast<std::uint64_t>(t.kwota);
        }
    }
    return static_cast<std::int64_t>(suma);
}

void Blockchain::wykopBlok(const std::string& adresGornika, const std::vector<Transakcja>& transakcje) {
    std::vector<Transakcja> lista;
    lista.reserve(transakcje.size() + 1);
    // The reward always takes position 0 of the new block.
    lista.push_back(utworzNagrode(adresGornika, nagrodaZaBlok));
    lista.insert(lista.end(), transakcje.begin(), transakcje.end());

    // An emptied list (zastapBloki({})) must not crash the next block.
    const std::string poprzedni = bloki.empty() ? std::string("0") : bloki.back().hash;
    // The index is the current height, which equals the new block's position.
    Blok blok(wysokosc(), std::move(lista), poprzedni);
    // Mined before it is appended, so the list never holds the new block unmined.
    blok.wykop(trudnosc);
    bloki.push_back(std::move(blok));
}

void Blockchain::zastapBloki(std::vector<Blok> noweBloki) {
    bloki = std::move(noweBloki);
}

void Blockchain::zamienBloki(std::vector<Blok>& inne) {
    bloki.swap(inne);
}

namespace {

std::string poczatek(const std::string& tekst) {
    // At most the first 16 characters; shorter text comes back whole.
    return tekst.substr(0, 16);
}

void wypiszTransakcje(const Blok& blok) {
    for (const auto& t : blok.transakcje) {
        std::string linia;
        // A sender makes a transfer line, no sender with a receiver makes a reward line, and
        // neither prints only the description.
        if (!t.nadawca.empty()) {
            linia = "    " + poczatek(t.nadawca) + "... -> " + poczatek(t.odbiorca) +
                    "... : " + std::to_string(t.kwota) + " " + symbolMonety;
            if (!t.opis.empty()) linia += " (" + t.opis + ")";
            linia += "\n";
        } else if (!t.odbiorca.empty()) {
            linia = "    [Nagroda za kopanie] -> " + poczatek(t.odbiorca) + "... : " + std::to_string(t.kwota) + " " +
                    symbolMonety + "\n";
        } else {
            linia = "    " + t.opis + "\n";
        }
        wypiszNaKonsole(linia);
    }
}

}  // namespace

void Blockchain::wypiszLancuch() const {
    wypiszNaKonsole("\n=== AKTUALNY STAN BLOCKCHAINA (" + nazwaMonety + " / " + symbolMonety + ") ===\n");
    for (const auto& blok : bloki) {
        wypiszNaKonsole("Blok #" + std::to_string(blok.indeks) + "\n");
        wypiszTransakcje(blok);
        wypiszNaKonsole("  Poprzedni Hash: " + blok.poprzedniHash + "\n");
        wypiszNaKonsole("  Aktualny Hash:   " + blok.hash + "\n");
        wypiszNaKonsole("---------------------------------\n");
    }
}

void Blockchain::wypiszBlok(int pozycja) const {
    // Out-of-range positions print nothing.
    if (pozycja < 0 || pozycja >= wysokosc()) return;
    const Blok& blok = bloki[static_cast<std::size_t>(pozycja)];
    wypiszNaKonsole("  Blok #" + std::to_string(blok.indeks) + "\n");
    wypiszTransakcje(blok);
    wypiszNaKonsole("    Poprzedni Hash: " + blok.poprzedniHash + "\n");
    wypiszNaKonsole("    Aktualny Hash:   " + blok.hash + "\n");
}

void Blockchain::ustawKwote(int pozycjaBloku, int pozycjaTransakcji, std::int64_t kwota) {
    if (pozycjaBloku < 0 || pozycjaBloku >= wysokosc()) return;
    auto& transakcje = bloki[static_cast<std::size_t>(pozycjaBloku)].transakcje;
    if (pozycjaTransakcji < 0 || static_cast<std::size_t>(pozycjaTransakcji) >= transakcje.size()) return;
    transakcje[static_cast<std::size_t>(pozycjaTransakcji)].kwota = kwota;
}

void Blockchain::przekopBlok(int pozycja) {
    if (pozycja < 0 || pozycja >= wysokosc()) return;
    Blok& blok = bloki[static_cast<std::size_t>(pozycja)];
    // Resets the nonce and recomputes the hash first, so the search starts from the block's
    // current contents, such as an amount changed by ustawKwote.
    blok.nonce = 0;
    blok.hash = blok.obliczHash();
    blok.wykop(trudnosc);
}

void Blockchain::polaczIPrzekopBlok(int pozycja) {
    // Starts at 1, as block 0 has no predecessor. Only this block is relinked; the next block
    // keeps the previous hash it already held.
    if (pozycja < 1 || pozycja >= wysokosc()) return;
    bloki[static_cast<std::size_t>(pozycja)].poprzedniHash = bloki[static_cast<std::size_t>(pozycja) - 1].hash;
    przekopBlok(pozycja);
}
