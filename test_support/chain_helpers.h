#pragma once
// Chain entries, blocks and addresses made for tests. Header only: it compiles
// where ledger (and so wallet) is a dependency.
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/block.h"
#include "ledger/transaction.h"
#include "wallet/phrase.h"
#include "wallet/wallet.h"

// A transfer entry without a note or a signature.
inline Transakcja przelew(const std::string& nadawca, const std::string& odbiorca, std::int64_t kwota) {
    Transakcja t;
    t.nadawca = nadawca;
    t.odbiorca = odbiorca;
    t.kwota = kwota;
    return t;
}

// Blocks built directly on the given ones, one per list of entries (no proof
// of work is needed to show them).
inline std::vector<Blok> dopisz(std::vector<Blok> bloki, const std::vector<std::vector<Transakcja>>& nowe) {
    for (const auto& transakcje : nowe)
        bloki.emplace_back(static_cast<std::int32_t>(bloki.size()), transakcje, bloki.back().hash);
    return bloki;
}

// The wallet restored from a recovery phrase, and its address.
inline Portfel portfelZFrazy(const std::vector<std::string>& fraza) {
    unsigned char ziarno[32];
    ziarnoZFrazy(fraza, ziarno);
    Portfel portfel;
    portfel.odtworzZZiarna(ziarno);
    return portfel;
}

inline std::string adresZFrazy(const std::vector<std::string>& fraza) {
    return portfelZFrazy(fraza).kluczPublicznyHex();
}
