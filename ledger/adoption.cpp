/*
 * Builds the console lines of the adoption rule and works out what a received chain lacks of one
 * address's coins. The Blockchain overload counts the leading blocks whose hashes match, then
 * hands both tails to the pointer overload. That overload adds up the rewards paid to the address
 * in its own replaced blocks. It also lists the transfers to the address that the received tail
 * does not hold.
 */
#include "adoption.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

std::string liniaNieDluzszy(std::int32_t otrzymany, std::int32_t wlasny) {
    return "Otrzymany lancuch (" + std::to_string(otrzymany) + " blokow) nie jest dluzszy niz moj (" +
           std::to_string(wlasny) + " blokow) - zostaje przy swoim.\n";
}

std::string liniaZmniejszaSaldo(std::int64_t stare, std::int64_t nowe) {
    return "Otrzymany lancuch jest dluzszy, ale ZMNIEJSZYLBY Twoje saldo (" + std::to_string(stare) + " -> " +
           std::to_string(nowe) + ") - odrzucam.\n";
}

std::string liniaPorzuconeNagrody(std::int32_t bloki, std::int64_t stare, std::int64_t nowe) {
    return "Porzucono wlasne nagrody z " + std::to_string(bloki) + " zastapionych blokow (saldo " +
           std::to_string(stare) + " -> " + std::to_string(nowe) + ").\n";
}

std::string liniaNieZapisany(std::int32_t otrzymany) {
    return "Nie udalo sie zapisac otrzymanego lancucha (" + std::to_string(otrzymany) +
           " blokow) - zostaje przy swoim.\n";
}

std::string liniaPrzyjety(std::int32_t otrzymany) {
    return "Przyjeto nowy, dluzszy lancuch (" + std::to_string(otrzymany) + " blokow).\n";
}

BrakWlasnychMonet znajdzBrakWlasnychMonet(const Blok* naszeOd, const Blok* naszeDo, const Blok* ichOd,
                                          const Blok* ichDo, std::int32_t wspolne, const std::string& adres) {
    BrakWlasnychMonet brak;
    // Equal to the count of matching leading blocks, so it is also the position of the first own
    // block that would be replaced.
    brak.pierwszyRoznyBlok = wspolne;

    // Matched against the received blocks after the common part only, one
    // for one: a signed transfer can stand in a chain more than once. Found
    // by signature, as the search runs under the chain lock.
    std::unordered_multimap<std::string_view, const Transakcja*> ichPrzelewy;
    // Keys are string_views into the received blocks' signatures, valid only while those blocks
    // live and are not changed.
    for (const Blok* b = ichOd; b != ichDo; ++b)
        for (const Transakcja& t : b->transakcje)
            if (!t.nadawca.empty() && t.odbiorca == adres) ichPrzelewy.emplace(t.podpis, &t);

    for (const Blok* b = naszeOd; b != naszeDo; ++b) {
        bool zNagroda = false;
        for (const Transakcja& t : b->transakcje) {
            if (t.odbiorca != adres) continue;
            // An empty sender marks a mining reward; it is counted even when the received chain
            // pays the same reward.
            if (t.nadawca.empty()) {
                zNagroda = true;
                brak.nagrody += t.kwota;
                continue;
            }
            // A transfer to oneself leaves the balance as it is.
            if (t.nadawca == adres) continue;
            // Each match is erased once used, so own transfers are paired one for one. If the own
            // tail holds transfer T twice and the received tail once, one T is reported missing.
            const auto [od, koniec] = ichPrzelewy.equal_range(t.podpis);
            const auto znaleziony = std::find_if(od, koniec, [&](const auto& u) { return *u.second == t; });
            if (znaleziony == koniec)
                brak.brakujacePrzelewy.push_back(t);
            else
                ichPrzelewy.erase(znaleziony);
        }
        // Counts blocks, not rewards: a block paying `adres` two rewards adds 1 here and both
        // amounts to nagrody.
        if (zNagroda) ++brak.blokiZNagroda;
    }
    return brak;
}

BrakWlasnychMonet znajdzBrakWlasnychMonet(const Blockchain& wlasny, const Blockchain& otrzymany,
                                          const std::string& adres) {
    const std::vector<Blok>& nasze = wlasny.pobierzBloki();
    const std::vector<Blok>& ich = otrzymany.pobierzBloki();
    std::size_t rozwidlenie = 0;
    // Own hashes A,B,C against received A,B,D,E give 2: own C is compared with received D,E.
    while (rozwidlenie < nasze.size() && rozwidlenie < ich.size() && nasze[rozwidlenie].hash == ich[rozwidlenie].hash)
        ++rozwidlenie;
    return znajdzBrakWlasnychMonet(nasze.data() + rozwidlenie, nasze.data() + nasze.size(), ich.data() + rozwidlenie,
                                   ich.data() + ich.size(), static_cast<std::int32_t>(rozwidlenie), adres);
}
