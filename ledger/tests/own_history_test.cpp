/*
 * Checks that HistoriaWlasna, fed blocks one at a time through dodaj, keeps only the entries that
 * touch its own key and reports each entry's kind, signed amount, block, position and time, and
 * the partner key. It also checks the balance after each entry. obetnij(n) keeps blocks 0 to n-1
 * and takes back the entries and balance of the rest.
 */
#include <gtest/gtest.h>

#include "ledger/own_history.h"

namespace {
// Three distinct 64-character keys; ja is the owner whose history is tracked.
const std::string ja(64, 'a'), ona(64, 'b'), on(64, 'c');

Transakcja przelew(const std::string& od, const std::string& doKogo, std::int64_t kwota) {
    return {od, doKogo, kwota, "opis", "podpis"};
}

Blok blok(std::int32_t nr, std::vector<Transakcja> transakcje) {
    // The time stamp 1000 + nr lets the test derive each entry's expected time from its block
    // number alone.
    Blok b(nr, std::move(transakcje), "0");
    b.znacznikCzasu = 1000 + nr;
    return b;
}

// strona is empty where an entry has no other party, as for rewards and transfers to oneself.
struct Oczekiwany {
    RodzajHistorii rodzaj;
    std::int64_t kwota, saldoPo;
    std::int32_t blok;
    std::uint16_t pozycja;
    std::string strona;
};
}  // namespace

// Every kind of own entry, in chain order with the balance after each; others'
// entries and the genesis note left out; a cut takes back what it removed.
TEST(HistoriaWlasna, TakesOwnEntriesAndForgetsCutBlocks) {
    const std::vector<Blok> bloki = {
        blok(0, {Transakcja{"", "", 0, "geneza", ""}}),
        blok(1, {utworzNagrode(ja, 50), przelew(ona, on, 7)}),
        blok(2, {utworzNagrode(on, 50), przelew(ona, ja, 20), przelew(ja, ona, 30)}),
        blok(3, {utworzNagrode(ja, 50), przelew(ja, ja, 10)}),
        blok(4, {utworzNagrode(ona, 50), przelew(on, ja, 5)}),
    };
    HistoriaWlasna historia(ja);
    for (const Blok& b : bloki) historia.dodaj(b);

    // Worked balances: reward 50, +20 → 70, −30 → 40, reward → 90, the self-transfer of 10 counts
    // 0 → 90, +5 → 95. The ona→on transfer in block 1 does not appear.
    const std::vector<Oczekiwany> oczekiwane = {
        {RodzajHistorii::Wykopano, 50, 50, 1, 0, ""},   {RodzajHistorii::Otrzymano, 20, 70, 2, 1, ona},
        {RodzajHistorii::Wyslano, -30, 40, 2, 2, ona},  {RodzajHistorii::Wykopano, 50, 90, 3, 0, ""},
        {RodzajHistorii::DoSiebie, 0, 90, 3, 1, ""},    {RodzajHistorii::Otrzymano, 5, 95, 4, 1, on},
    };
    ASSERT_EQ(historia.wpisy().size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        const WpisHistorii& w = historia.wpisy()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(w.rodzaj, oczekiwane[i].rodzaj);
        EXPECT_EQ(w.kwota, oczekiwane[i].kwota);
        EXPECT_EQ(historia.saldoPo(i), oczekiwane[i].saldoPo);
        EXPECT_EQ(w.blok, oczekiwane[i].blok);
        EXPECT_EQ(w.pozycja, oczekiwane[i].pozycja);
        EXPECT_EQ(static_cast<std::int64_t>(w.czas), 1000 + oczekiwane[i].blok);
        EXPECT_EQ(historia.klucz(w), oczekiwane[i].strona);
    }
    EXPECT_EQ(historia.klucze().size(), 2u) << "each partner's key once";
    EXPECT_EQ(historia.saldo(), 95);
    EXPECT_EQ(historia.bloki(), 5u);

    // Keeps blocks 0–2, so only the entries from blocks 1 and 2 remain, and the balance is 40.
    historia.obetnij(3);
    EXPECT_EQ(historia.wpisy().size(), 3u);
    EXPECT_EQ(historia.saldo(), 40);
    EXPECT_EQ(historia.bloki(), 3u);
    historia.obetnij(7);  // past its end: nothing to forget
    EXPECT_EQ(historia.bloki(), 3u);
    historia.obetnij(0);
    EXPECT_TRUE(historia.wpisy().empty());
    EXPECT_EQ(historia.saldo(), 0);
}

// The balance after each entry of a long history, and after cuts on either
// side of the balances it keeps.
TEST(HistoriaWlasna, BalancesAfterEntriesOfALongHistory) {
    HistoriaWlasna historia(ja);
    historia.dodaj(blok(0, {Transakcja{"", "", 0, "geneza", ""}}));
    for (std::int32_t nr = 1; nr <= 600; ++nr)
        historia.dodaj(blok(nr, {utworzNagrode(ja, 50), przelew(ja, ona, nr % 7)}));
    std::int64_t saldo = 0;
    for (std::size_t i = 0; i < historia.wpisy().size(); ++i) {
        saldo += historia.wpisy()[i].kwota;
        ASSERT_EQ(historia.saldoPo(i), saldo) << i;
    }
    // Each cut keeps blocks 0 to wspolne−1, two own entries per block. For example, 129 leaves 256
    // entries.
    for (const std::size_t wspolne : {513u, 257u, 129u, 1u}) {
        historia.obetnij(wspolne);
        ASSERT_EQ(historia.wpisy().size(), 2 * (wspolne - 1));
        std::int64_t oczekiwane = 0;
        for (std::int32_t nr = 1; nr < static_cast<std::int32_t>(wspolne); ++nr) oczekiwane += 50 - nr % 7;
        EXPECT_EQ(historia.saldo(), oczekiwane) << wspolne;
    }
    // After the cut to 1 only genesis remains, so a new block 1 starts the balance again from 0.
    historia.dodaj(blok(1, {utworzNagrode(ja, 50)}));
    EXPECT_EQ(historia.saldoPo(0), 50);
}
