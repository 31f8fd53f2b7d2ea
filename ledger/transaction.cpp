/*
 * Builds the two texts of a transaction: fields joined by "|" for signing, and the same text plus
 * the signature for hashing. It also creates rewards and signed transfers and verifies signatures
 * against the sender's key.
 */
#include "transaction.h"

#include "wallet/wallet.h"

// All five fields, the signature included.
bool operator==(const Transakcja& a, const Transakcja& b) {
    return a.nadawca == b.nadawca && a.odbiorca == b.odbiorca && a.kwota == b.kwota && a.opis == b.opis &&
           a.podpis == b.podpis;
}

Transakcja utworzNagrode(const std::string& odbiorca, std::int64_t kwota) {
    Transakcja t;
    t.odbiorca = odbiorca;
    t.kwota = kwota;
    t.opis = "Nagroda za kopanie bloku";
    return t;
}

std::string tekstDoPodpisu(const Transakcja& t) {
    // kwota is in decimal, with a leading '-' when negative.
    return t.nadawca + "|" + t.odbiorca + "|" + std::to_string(t.kwota) + "|" + t.opis;
}

std::string tekstDoHasha(const Transakcja& t) {
    return tekstDoPodpisu(t) + "|" + t.podpis;
}

Transakcja utworzIPodpiszTransakcje(const Portfel& portfel, const std::string& odbiorca, std::int64_t kwota,
                                    const std::string& opis) {
    Transakcja t;
    t.nadawca = portfel.kluczPublicznyHex();
    t.odbiorca = odbiorca;
    t.kwota = kwota;
    t.opis = opis;
    // Signed last, over the other four fields, which is why podpis is not part of tekstDoPodpisu.
    t.podpis = portfel.podpisz(tekstDoPodpisu(t));
    return t;
}

bool sprawdzPodpis(const Transakcja& t) {
    // Rewards and the genesis note have no sender and pass whatever podpis holds.
    if (t.nadawca.empty()) return true;
    return Portfel::weryfikuj(tekstDoPodpisu(t), t.podpis, t.nadawca);
}
