/*
 * Tests parsujKwote and formatujKwote, with amounts as int64 counts of 10^-8 units, using fixed
 * tables and a format-then-parse round trip over edge values and random values.
 */
#include "ledger/amount.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(ParsujKwote, Table) {
    struct Przypadek {
        std::string tekst;
        std::int64_t kwota;
        bool ok;
    };
    // Accepted input is digits with an optional dot or comma and up to 8 fraction digits; "12.5"
    // gives 12*10^8 + 5*10^7 = 1250000000. Signs, spaces, exponents, a leading separator, 9
    // fraction digits, values above int64 max and non-ASCII digits are rejected, and a rejection
    // must return 0.
    const Przypadek przypadki[] = {
        {"12.5", 1250000000, true},
        {"12,5", 1250000000, true},
        {"12", 1200000000, true},
        {"0.00000001", 1, true},
        {"5.", 500000000, true},
        {"007", 700000000, true},
        {"0", 0, true},
        {"0.0", 0, true},
        {"92233720368.54775807", kMax, true},
        {"92233720368", 9223372036800000000, true},
        {"92233720368.54775808", 0, false},
        {"92233720369", 0, false},
        {std::string(20, '9'), 0, false},
        {"", 0, false},
        {".5", 0, false},
        {",", 0, false},
        {"-1", 0, false},
        {"+1", 0, false},
        {" 1", 0, false},
        {"1 ", 0, false},
        {"1.123456789", 0, false},
        {"1.2.3", 0, false},
        {"1,2.3", 0, false},
        {"1e5", 0, false},
        {"1.-5", 0, false},
        {"\xd9\xa1", 0, false},  // ARABIC-INDIC DIGIT ONE
        {"1\xd9\xa1", 0, false},
    };
    for (const auto& p : przypadki) {
        // ok starts as the opposite of the expected result, so the check proves that parsujKwote
        // sets it.
        bool ok = !p.ok;
        EXPECT_EQ(parsujKwote(p.tekst, ok), p.kwota) << "'" << p.tekst << "'";
        EXPECT_EQ(ok, p.ok) << "'" << p.tekst << "'";
    }
}

TEST(FormatujKwote, Table) {
    const std::pair<std::int64_t, const char*> przypadki[] = {
        {0, "0"},
        {5000000000, "50"},
        {150000000, "1.5"},
        {1, "0.00000001"},
        {100000000, "1"},
        {-150000000, "-1.5"},
        {-1, "-0.00000001"},
        {kMax, "92233720368.54775807"},
        {std::numeric_limits<std::int64_t>::min(), "-92233720368.54775808"},
    };
    for (const auto& [kwota, tekst] : przypadki) EXPECT_EQ(formatujKwote(kwota), tekst) << kwota;
}

TEST(Kwoty, FormatThenParseRoundTrips) {
    std::vector<std::int64_t> wartosci;
    for (std::int64_t i = 0; i < 2000; ++i) wartosci.push_back(i);
    // Adds each power of ten and its neighbours. The bound p <= kMax/10 keeps p *= 10 from
    // overflowing.
    for (std::int64_t p = 1; p > 0 && p <= kMax / 10; p *= 10) {
        wartosci.insert(wartosci.end(), {p - 1, p, p + 1, 5 * p});
    }
    for (std::int64_t i = 0; i < 1000; ++i) wartosci.push_back(kMax - i);
    // A fixed seed makes the random values the same on every run.
    std::mt19937_64 los(20240611);
    std::uniform_int_distribution<std::int64_t> rozklad(0, kMax);
    for (int i = 0; i < 20000; ++i) wartosci.push_back(rozklad(los));

    // Only non-negative values are round-tripped, because parsing rejects a minus sign.
    for (const std::int64_t x : wartosci) {
        bool ok = false;
        const std::string tekst = formatujKwote(x);
        ASSERT_EQ(parsujKwote(tekst, ok), x) << tekst;
        ASSERT_TRUE(ok) << tekst;
    }
}

}  // namespace
