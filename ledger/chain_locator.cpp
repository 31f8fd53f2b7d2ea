/*
 * Builds and matches chain locators, which are heights running dense near the tip and sparse
 * below, each with its block's hash (full at the tip, a prefix elsewhere). A peer can use them to
 * find the highest block two chains share. najwyzszyWspolny does the matching, and
 * wytnijPoPunktach uses it to cut the records after that block, bounded in bytes and in blocks.
 */
#include "chain_locator.h"

#include <algorithm>

#include "chain_file.h"

// Steps down by one for the first ten heights, then the step doubles each time; 1 is appended for
// any positive height. For 20 this gives 20…11, 9, 5, 1; zero or less gives none.
std::vector<std::int32_t> wysokosciLokatora(std::int32_t wysokosc) {
    std::vector<std::int32_t> wynik;
    std::int32_t h = wysokosc;
    std::int32_t krok = 1;
    while (h > 1) {
        wynik.push_back(h);
        if (wynik.size() >= 10) krok *= 2;
        h -= krok;
    }
    if (wysokosc >= 1) wynik.push_back(1);
    return wynik;
}

bool pasujeDoPunktu(const std::string& hash, const PunktLancucha& punkt) {
    // An empty point hash never matches; a shortened one matches any hash it prefixes.
    return !punkt.hash.empty() && punkt.hash.size() <= hash.size() && hash.compare(0, punkt.hash.size(), punkt.hash) == 0;
}

std::vector<PunktLancucha> lokatorBlokow(const std::vector<Blok>& bloki) {
    std::vector<PunktLancucha> wynik;
    for (const std::int32_t h : wysokosciLokatora(static_cast<std::int32_t>(bloki.size()))) {
        // Each height lies in 1..bloki.size(), so h - 1 indexes a block.
        const std::string& hash = bloki[static_cast<std::size_t>(h - 1)].hash;
        wynik.push_back({h, wynik.empty() ? hash : hash.substr(0, dlugoscSkrotuLokatora)});
    }
    return wynik;
}

WycinekLancucha wytnijPoPunktach(const std::vector<Blok>& bloki, const std::vector<PunktLancucha>& punkty,
                                 std::size_t maksBajtow, std::size_t maksBlokow) {
    WycinekLancucha wynik;
    wynik.wysokosc = static_cast<std::int32_t>(bloki.size());
    std::string rekord;
    // rozmiar counts every block's record, even when no common point is found.
    for (const Blok& blok : bloki) {
        rekord.clear();
        dopiszTekstBloku(rekord, blok);
        wynik.rozmiar += rekord.size();
    }
    const std::optional<PunktLancucha> wspolny =
        najwyzszyWspolny(punkty, wynik.wysokosc, [&](std::size_t i) { return bloki[i].hash; });
    if (wspolny) {
        wynik.znaleziony = true;
        wynik.wspolne = wspolny->wysokosc;
        wynik.hashPodstawy = wspolny->hash;
    }
    if (!wynik.znaleziony) return wynik;
    // Records start just after the shared block; the first is kept even past maksBajtow, so a
    // non-empty remainder always yields a block.
    for (std::size_t i = static_cast<std::size_t>(wynik.wspolne); i < bloki.size(); ++i) {
        const std::size_t przed = wynik.tekst.size();
        dopiszTekstBloku(wynik.tekst, bloki[i]);
        if (wynik.blokow > 0 && wynik.tekst.size() > maksBajtow) {
            wynik.tekst.resize(przed);
            break;
        }
        ++wynik.blokow;
        if (static_cast<std::size_t>(wynik.blokow) >= maksBlokow) break;
    }
    return wynik;
}

std::optional<PunktLancucha> najwyzszyWspolny(const std::vector<PunktLancucha>& punkty, std::int32_t wysokosc,
                                              const std::function<std::string(std::size_t)>& hashBloku) {
    std::vector<PunktLancucha> wgWysokosci = punkty;
    std::sort(wgWysokosci.begin(), wgWysokosci.end(),
              [](const PunktLancucha& a, const PunktLancucha& b) { return a.wysokosc > b.wysokosc; });
    // Highest first; heights outside 0..wysokosc are skipped, and height 0 matches only with an
    // empty hash, yielding a default point.
    for (const PunktLancucha& punkt : wgWysokosci) {
        if (punkt.wysokosc < 0 || punkt.wysokosc > wysokosc) continue;
        if (punkt.wysokosc == 0) {
            if (punkt.hash.empty()) return PunktLancucha{};
            continue;
        }
        std::string hash = hashBloku(static_cast<std::size_t>(punkt.wysokosc - 1));
        if (pasujeDoPunktu(hash, punkt)) return PunktLancucha{punkt.wysokosc, std::move(hash)};
    }
    return std::nullopt;
}
