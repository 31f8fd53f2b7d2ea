#include "transfer_note.h"

#include <sodium.h>

#include <chrono>
#include <cstdio>
#include <unordered_set>

std::string opisNowegoPrzelewu(const Blockchain& lancuch, const std::string& nadawca, const std::string& odbiorca,
                               std::int64_t kwota) {
    std::unordered_set<std::string> zajete;
    for (const Blok& blok : lancuch.pobierzBloki()) {
        for (const Transakcja& t : blok.transakcje) {
            if (t.kwota == kwota && t.nadawca == nadawca && t.odbiorca == odbiorca) zajete.insert(t.opis);
        }
    }
    std::string opis;
    while (zajete.count(opis) != 0) {
        const long long sekundy =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        char znacznik[48];
        std::snprintf(znacznik, sizeof znacznik, "#%lld-%06u", sekundy,
                      static_cast<unsigned>(randombytes_uniform(1000000)));
        opis = znacznik;
    }
    return opis;
}
