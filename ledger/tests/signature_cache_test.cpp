/*
 * Checks the signature cache. The key built from a transaction must differ whenever any field
 * differs, even where the fields would join into the same text. The bounded store must stay within
 * its capacity, drop the keys stored first, and keep a key that is looked up between batches.
 */
#include "ledger/signature_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The first eight bytes hold n as it lies in memory, the last byte is set and the rest stay zero,
// so distinct n give distinct keys.
KluczPodpisu klucz(std::uint64_t n) {
    KluczPodpisu k{};
    std::memcpy(k.data(), &n, sizeof n);
    k[31] = 0x5a;
    return k;
}

// Queries a single key; a nonzero flag byte means it is stored.
bool znany(const KluczPodpisu& k) {
    unsigned char z = 0;
    sprawdzWPamieciPodpisow(&k, 1, &z);
    return z != 0;
}

TEST(PamiecPodpisow, KeySeparatesEveryField) {
    const Transakcja wzor{"nad", "odb", 5, "a|b", "pod"};
    const Transakcja inne[] = {
        {"nad", "odb", 5, "a", "b|pod"},  // same text once joined by "|"
        {"nad", "odb", 6, "a|b", "pod"},  {"nadx", "odb", 5, "a|b", "pod"},
        {"nad", "odb", 5, "a|b", "podx"}, {"nad", "odb|5", 5, "b", "pod"},
    };
    // The first entry joins with "|" into the same text as wzor ("nad|odb|5|a|b|pod"), so the key
    // cannot be taken from the plain joined text.
    for (const auto& t : inne) EXPECT_NE(kluczPodpisu(t), kluczPodpisu(wzor)) << t.odbiorca << " " << t.opis;
    EXPECT_EQ(kluczPodpisu(wzor), kluczPodpisu(Transakcja(wzor)));
}

TEST(PamiecPodpisow, StaysWithinItsBoundAndKeepsWhatIsUsed) {
    wyczyscPamiecPodpisow();
    const KluczPodpisu uzywany = klucz(~std::uint64_t(0));
    zapamietajPodpisy(&uzywany, 1);

    // One and a half times the capacity, stored 1000 at a time, so at least a third of these keys
    // must be dropped.
    const std::size_t ile = pojemnoscPamieciPodpisow + pojemnoscPamieciPodpisow / 2;
    std::vector<KluczPodpisu> partia;
    for (std::size_t n = 0; n < ile; n += partia.size()) {
        partia.clear();
        for (std::size_t i = n; i < n + 1000 && i < ile; ++i) partia.push_back(klucz(i));
        zapamietajPodpisy(partia.data(), partia.size());
        EXPECT_TRUE(znany(uzywany));
        EXPECT_LE(rozmiarPamieciPodpisow(), pojemnoscPamieciPodpisow);
    }
    EXPECT_TRUE(znany(klucz(ile - 1)));
    // Key 0 was the first batch key stored, so it is expected to have been dropped, while the
    // newest key is still there.
    EXPECT_FALSE(znany(klucz(0)));
    wyczyscPamiecPodpisow();
    EXPECT_EQ(rozmiarPamieciPodpisow(), 0u);
    EXPECT_FALSE(znany(uzywany));
}

}  // namespace
