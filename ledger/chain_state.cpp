/*
 * Keeps a chain's balances and transfer-signature counts up to date block by block. dodaj and
 * cofnij both read a block's effects through skutkiBloku, so taking a block off undoes exactly
 * what adding it did. przed gives the state before the last blocks without copying it: it replays
 * them in reverse into a small overlay and answers everything else from the live maps.
 */
#include "chain_state.h"

#include <memory>

namespace {

// Adds in unsigned arithmetic, so sums wrap modulo 2^64 instead of overflowing a signed type.
std::int64_t suma(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// Negates the same way; the lowest int64 value negates to itself.
std::int64_t przeciwna(std::int64_t a) {
    return static_cast<std::int64_t>(std::uint64_t{0} - static_cast<std::uint64_t>(a));
}

// Calls zmiana(adres, roznica) for every balance the block changes, and
// podpis(bajty) for every transfer signature it holds.
template <typename Zmiana, typename Podpis>
void skutkiBloku(const Blok& blok, Zmiana&& zmiana, Podpis&& podpis) {
    BajtyPodpisu bajty;
    for (const Transakcja& t : blok.transakcje) {
        if (!t.odbiorca.empty()) zmiana(t.odbiorca, t.kwota);
        // Rewards and notes have no sender, so nothing is debited and no signature is counted.
        if (t.nadawca.empty()) continue;
        zmiana(t.nadawca, przeciwna(t.kwota));
        if (bajtyPodpisu(t.podpis, bajty)) podpis(bajty);
    }
}

}  // namespace

void StanRegul::dodaj(const Blok& blok) {
    skutkiBloku(
        blok, [&](const std::string& adres, std::int64_t roznica) { salda[adres] = suma(salda[adres], roznica); },
        [&](const BajtyPodpisu& bajty) { ++podpisy[bajty]; });
}

void StanRegul::cofnij(const Blok& blok) {
    skutkiBloku(
        blok,
        [&](const std::string& adres, std::int64_t roznica) {
            auto it = salda.find(adres);
            // A missing address starts at 0 before the change is undone, and a balance back at 0
            // is dropped, so the map keeps no zero entries.
            if (it == salda.end()) it = salda.emplace(adres, 0).first;
            it->second = suma(it->second, przeciwna(roznica));
            if (it->second == 0) salda.erase(it);
        },
        [&](const BajtyPodpisu& bajty) {
            auto it = podpisy.find(bajty);
            if (it != podpisy.end() && --it->second == 0) podpisy.erase(it);
        });
}

std::int64_t StanRegul::saldo(const std::string& adres) const {
    const auto it = salda.find(adres);
    return it == salda.end() ? 0 : it->second;
}

bool StanRegul::czyPodpis(const BajtyPodpisu& podpis) const {
    return podpisy.count(podpis) != 0;
}

StanPrzed StanRegul::przed(const std::vector<Blok>& bloki, std::size_t od, const std::string& hashOstatniego) const {
    // Only what the blocks from `od` on changed is kept apart.
    auto zmienione = std::make_shared<std::unordered_map<std::string, std::int64_t>>();
    auto usuniete = std::make_shared<std::unordered_map<BajtyPodpisu, std::uint32_t, SkrotPodpisu>>();
    for (std::size_t i = od; i < bloki.size(); ++i) {
        skutkiBloku(
            bloki[i],
            [&](const std::string& adres, std::int64_t roznica) {
                auto it = zmienione->find(adres);
                // The first change to an address seeds it with the current balance, then each
                // change is taken back: a balance of 50 with 20 received in those blocks gives 30.
                if (it == zmienione->end()) it = zmienione->emplace(adres, saldo(adres)).first;
                it->second = suma(it->second, przeciwna(roznica));
            },
            [&](const BajtyPodpisu& bajty) { ++(*usuniete)[bajty]; });
    }
    StanPrzed stan;
    stan.hashOstatniego = hashOstatniego;
    stan.saldo = [this, zmienione](const std::string& adres) {
        const auto it = zmienione->find(adres);
        return it != zmienione->end() ? it->second : saldo(adres);
    };
    stan.bylPodpis = [this, usuniete](const BajtyPodpisu& bajty) {
        const auto teraz = podpisy.find(bajty);
        if (teraz == podpisy.end()) return false;
        const auto bez = usuniete->find(bajty);
        // The signature stood before unless every copy held now came from the later blocks: held
        // twice with one later gives true, held once with one later gives false.
        return bez == usuniete->end() || bez->second < teraz->second;
    };
    return stan;
}

void StanRegul::wyczysc() {
    salda.clear();
    podpisy.clear();
}

void StanRegul::zarezerwuj(std::size_t podpisow) {
    podpisy.reserve(podpisow);
}
