/*
 * Chooses the note of a new transfer so that its deterministic signature does not repeat one
 * already in the chain. opisNowegoPrzelewu scans the chain for transfers with the same sender,
 * recipient and amount. podpiszNowyPrzelew instead asks the caller whether each signature it
 * produces was seen. Both fall back to a random time tag from znacznik.
 */
#include "transfer_note.h"

#include <sodium.h>

#include <chrono>
#include <cstdio>
#include <unordered_set>

#include "transaction.h"

namespace {
std::string znacznik() {
    const long long sekundy =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    char tekst[48];
    // Example: "#<seconds>-000042"; randombytes_uniform(1000000) gives 0 to 999999, padded to six
    // digits.
    std::snprintf(tekst, sizeof tekst, "#%lld-%06u", sekundy, static_cast<unsigned>(randombytes_uniform(1000000)));
    return tekst;
}
}  // namespace

std::string opisNowegoPrzelewu(const Blockchain& lancuch, const std::string& nadawca, const std::string& odbiorca,
                               std::int64_t kwota) {
    std::unordered_set<std::string> zajete;
    for (const Blok& blok : lancuch.pobierzBloki()) {
        for (const Transakcja& t : blok.transakcje) {
            if (t.kwota == kwota && t.nadawca == nadawca && t.odbiorca == odbiorca) zajete.insert(t.opis);
        }
    }
    std::string opis;
    while (zajete.count(opis) != 0) opis = znacznik();
    return opis;
}

Transakcja podpiszNowyPrzelew(const Portfel& portfel, const std::string& odbiorca, std::int64_t kwota,
                              const std::function<bool(const BajtyPodpisu& podpis)>& bylPodpis) {
    Transakcja przelew = utworzIPodpiszTransakcje(portfel, odbiorca, kwota, "");
    BajtyPodpisu bajty;
    // If the signature does not convert to bytes, the loop ends and the transfer is returned as it
    // is; each retry signs with a new tag.
    while (bajtyPodpisu(przelew.podpis, bajty) && bylPodpis(bajty))
        przelew = utworzIPodpiszTransakcje(portfel, odbiorca, kwota, znacznik());
    return przelew;
}
