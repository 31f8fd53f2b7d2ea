/*
 * Builds and trims the history of one address. dodaj classifies each transaction of a block
 * against the address, appends entries and keeps one balance checkpoint every coIleSald entries.
 * obetnij drops whole blocks from a point on and restores the balance from those checkpoints.
 * saldoPo sums from the nearest checkpoint, so the entries must stay ordered by block, which
 * appending block after block keeps.
 */
#include "own_history.h"

#include <algorithm>

#include "history.h"

namespace {
// Balances are summed modulo 2^64, as the chain's balance is.
std::int64_t dodajKwote(std::int64_t saldo, std::int64_t kwota) {
    // Adding through uint64_t makes overflow wrap instead of being undefined: INT64_MAX plus 1
    // gives INT64_MIN.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(saldo) + static_cast<std::uint64_t>(kwota));
}
}  // namespace

const std::string& HistoriaWlasna::klucz(const WpisHistorii& wpis) const {
    static const std::string brak;
    // Mined and to-itself entries keep strona at -1 and get one static empty string, so the
    // returned reference stays valid.
    return wpis.strona < 0 ? brak : tabelaKluczy[static_cast<std::size_t>(wpis.strona)];
}

std::int64_t HistoriaWlasna::saldoPo(std::size_t i) const {
    // Starts from the checkpoint of i's 256-entry group: for i = 300, od = 256, salda[1] is the
    // balance before entry 256, and entries 256..300 are added to it.
    const std::size_t od = i / coIleSald * coIleSald;
    std::int64_t saldo = salda[i / coIleSald];
    for (std::size_t j = od; j <= i; ++j) saldo = dodajKwote(saldo, lista[j].kwota);
    return saldo;
}

std::int32_t HistoriaWlasna::indeksKlucza(const std::string& klucz) {
    // emplace inserts only an absent key, under the next table index; an existing key keeps its
    // index, so each key is stored once.
    auto [miejsce, nowy] = indeksy.emplace(klucz, static_cast<std::int32_t>(tabelaKluczy.size()));
    if (nowy) tabelaKluczy.push_back(klucz);
    return miejsce->second;
}

void HistoriaWlasna::dodaj(const Blok& blok) {
    std::uint16_t pozycja = 0;
    for (const Transakcja& t : blok.transakcje) {
        WpisHistorii wpis;
        bool dotyczy = true;
        switch (rodzajWpisu(t, adres)) {
            case RodzajWpisu::MojaNagroda:
                wpis.rodzaj = RodzajHistorii::Wykopano;
                wpis.kwota = t.kwota;
                break;
            case RodzajWpisu::DoSiebie:
                wpis.rodzaj = RodzajHistorii::DoSiebie;
                break;
            case RodzajWpisu::Wyslano:
                wpis.rodzaj = RodzajHistorii::Wyslano;
                wpis.kwota = static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(t.kwota));
                wpis.strona = indeksKlucza(t.odbiorca);
                break;
            case RodzajWpisu::Otrzymano:
                wpis.rodzaj = RodzajHistorii::Otrzymano;
                wpis.kwota = t.kwota;
                wpis.strona = indeksKlucza(t.nadawca);
                break;
            default:
                dotyczy = false;
        }
        // With an empty address nothing is recorded, but the block is still counted below.
        if (dotyczy && !adres.empty()) {
            wpis.czas = static_cast<std::uint32_t>(std::clamp<std::int64_t>(blok.znacznikCzasu, 0, UINT32_MAX));
            wpis.blok = static_cast<std::int32_t>(ileBlokow);  // its place, which a valid chain numbers it by
            wpis.pozycja = pozycja;
            // The checkpoint is taken before the entry is added, so salda[k] is the balance before
            // entry k * coIleSald.
            if (lista.size() % coIleSald == 0) salda.push_back(saldoTeraz);
            saldoTeraz = dodajKwote(saldoTeraz, wpis.kwota);
            lista.push_back(wpis);
        }
        if (pozycja < UINT16_MAX) ++pozycja;
    }
    ++ileBlokow;
}

void HistoriaWlasna::obetnij(std::size_t wspolne) {
    if (wspolne >= ileBlokow) return;
    ileBlokow = wspolne;
    // dodaj appends block after block, so entries are sorted by block and binary search finds the
    // first entry of block wspolne.
    const auto pierwszy = std::lower_bound(lista.begin(), lista.end(), wspolne, [](const WpisHistorii& w, std::size_t b) {
        return static_cast<std::size_t>(w.blok) < b;
    });
    lista.erase(pierwszy, lista.end());
    // Keeps one checkpoint per group that still has entries: 300 left keeps 2, 256 keeps 1, and
    // the next dodaj pushes the second.
    salda.resize((lista.size() + coIleSald - 1) / coIleSald);
    saldoTeraz = lista.empty() ? 0 : saldoPo(lista.size() - 1);
}
