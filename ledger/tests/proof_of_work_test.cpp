#include "ledger/proof_of_work.h"

#include <gtest/gtest.h>

#include <limits>

#include "chain_fixtures.h"

namespace {

// The plain search, the reference: one full digest per nonce.
void wykopZwykle(Blok& b, int trudnosc) {
    const std::string cel(static_cast<std::size_t>(trudnosc), '0');
    while (b.hash.compare(0, cel.size(), cel) != 0) {
        b.nonce = static_cast<std::int64_t>(static_cast<std::uint64_t>(b.nonce) + 1);
        b.hash = b.obliczHash();
    }
}

Blok blok(std::size_t dlugoscPoprzedniego, std::int64_t nonce, std::int64_t czas) {
    Transakcja przelew{std::string(64, 'a'), std::string(64, 'b'), 123456789, "", std::string(128, 'c')};
    Blok b(1 + static_cast<std::int32_t>(dlugoscPoprzedniego),
           {utworzNagrode(std::string(64, 'a'), nagrodaZaBlok), przelew}, std::string(dlugoscPoprzedniego, 'f'));
    b.nonce = nonce;
    b.znacznikCzasu = czas;
    b.hash = b.obliczHash();
    return b;
}

TEST(DowodPracy, SameNonceAndHashAsThePlainLoop) {
    struct Przypadek {
        std::int64_t nonce;
        std::int64_t czas;
        int trudnosc;
    };
    const Przypadek przypadki[] = {
        {0, 1700000000, 2},
        {0, -1, 3},                                                       // negative time stamp
        {99990, 1700000000, 2},                                           // nonce gains a digit
        {-300, 5, 2},                                                     // negative nonces, through zero
        {std::numeric_limits<std::int64_t>::max() - 300, 1700000000, 2},  // wraps to the minimum
    };
    // Previous-hash lengths 0..70 move the nonce across the whole 64-byte
    // block, so both one- and two-block tails are met.
    for (const auto& p : przypadki) {
        for (std::size_t dlugosc = 0; dlugosc <= 70; dlugosc += (p.nonce == 0 ? 1 : 7)) {
            Blok szybki = blok(dlugosc, p.nonce, p.czas);
            Blok zwykly = szybki;
            wyjscieZ([&] { szybki.wykop(p.trudnosc); });
            wykopZwykle(zwykly, p.trudnosc);
            EXPECT_EQ(szybki.nonce, zwykly.nonce) << "length " << dlugosc << " from " << p.nonce;
            EXPECT_EQ(szybki.hash, zwykly.hash) << "length " << dlugosc << " from " << p.nonce;
            EXPECT_EQ(szybki.hash, szybki.obliczHash());
        }
    }
}

TEST(DowodPracy, RangeStopsAtItsEnd) {
    Blok b = blok(10, 0, 1700000000);
    Blok wzor = b;
    wykopZwykle(wzor, 3);
    ASSERT_GT(wzor.nonce, 2);

    std::int64_t nonce = -1;
    std::string hash;
    // Both an even and an odd count that end one short of the answer.
    for (std::int64_t od : {std::int64_t(1), std::int64_t(2)}) {
        const auto ile = static_cast<std::uint64_t>(wzor.nonce - od);
        EXPECT_FALSE(szukajNonceWZakresie(b, 3, od, ile, nonce, hash)) << od;
        ASSERT_TRUE(szukajNonceWZakresie(b, 3, od, ile + 1, nonce, hash)) << od;
        EXPECT_EQ(nonce, wzor.nonce);
        EXPECT_EQ(hash, wzor.hash);
    }
    EXPECT_EQ(b.nonce, 0) << "the block itself is left alone";
}

}  // namespace
