/*
 * Tests the text forms that nodes exchange when syncing. A node state line written by
 * formatujStanWezla must be found again by znajdzStanWezla inside a node list, while
 * parsujListeWezlow and parsujLinieWezla treat it as no entry at all. A diff header written by
 * formatujNaglowekRoznicy must read back with the text after it left untouched. Each test also
 * feeds broken lines and expects them to be refused.
 */
#include "network/sync_wire.h"

#include <gtest/gtest.h>

#include "network/node_list.h"

// The state line reads back as written, and a node list parser takes it for
// no entry; broken lines are refused.
TEST(LiniaStanu, ZapisOdczytINieJestWpisemListy) {
    StanWezla stan;
    stan.wysokosc = 1000001;
    stan.tip = std::string(64, 'a');
    stan.port = 1700;
    stan.lokator = {{1000000, "0123456789abcdef"}, {1, "00ff"}};
    stan.galaz = PunktLancucha{500, std::string(64, 'b')};
    stan.wynik = "odlozony";
    const std::string linia = formatujStanWezla(stan);
    // The list mixes one ordinary node entry with the state line, so both readers are checked on
    // the same text.
    const std::string lista = "10.0.0.5 7000 ab12 Stary laptop\n" + linia;

    StanWezla odczytany;
    ASSERT_TRUE(znajdzStanWezla(lista, odczytany));
    EXPECT_EQ(odczytany.wysokosc, stan.wysokosc);
    EXPECT_EQ(odczytany.tip, stan.tip);
    EXPECT_EQ(odczytany.port, 1700);
    ASSERT_EQ(odczytany.lokator.size(), 2u);
    EXPECT_EQ(odczytany.lokator[1].wysokosc, 1);
    EXPECT_EQ(odczytany.lokator[1].hash, "00ff");
    ASSERT_TRUE(odczytany.galaz);
    EXPECT_EQ(odczytany.galaz->wysokosc, 500);
    EXPECT_EQ(odczytany.wynik, "odlozony");

    // Only the ordinary entry may come back; the state line in the same text must not appear as a
    // second entry.
    const std::vector<WpisWezla> wpisy = parsujListeWezlow(lista);
    ASSERT_EQ(wpisy.size(), 1u);
    EXPECT_EQ(wpisy[0].ip, "10.0.0.5");
    WpisWezla wpis;
    EXPECT_FALSE(parsujLinieWezla(linia, wpis));

    // Builds a locator of 65 height:hash pairs (heights 1 to 65) joined by commas, then drops the
    // trailing comma; the reader is expected to refuse it.
    std::string dlugiLokator = "~kb1 h=5 t=aa l=";
    for (int i = 0; i < 65; ++i) dlugiLokator += std::to_string(i + 1) + ":aa,";
    dlugiLokator.pop_back();
    // The refused cases are: a missing height, a negative height, a non-hex tip, a missing tip, a
    // locator pair without a hash, a 65-character branch hash, a word without '=', the over-long
    // locator, a wrong tag and a port above 65535.
    for (const std::string& zla : std::vector<std::string>{"~kb1 t=aa\n", "~kb1 h=-1 t=aa\n", "~kb1 h=5 t=xyz\n", "~kb1 h=5\n",
                                  "~kb1 h=5 t=aa l=3\n", "~kb1 h=5 t=aa g=4:" + std::string(65, 'a') + "\n",
                                  "~kb1 h=5 t=aa zle\n", dlugiLokator + "\n", "~kb12 h=5 t=aa\n",
                                  "~kb1 h=5 t=aa p=70000\n"}) {
        StanWezla s;
        EXPECT_FALSE(znajdzStanWezla(zla, s)) << zla;
    }
    StanWezla s;
    EXPECT_TRUE(znajdzStanWezla("~kb1 h=5 t=aa x=nowe-slowo\n", s)) << "words of later forms are skipped";
}

TEST(NaglowekRoznicy, ZapisOdczytIOdmowy) {
    const std::string bloki = "=== BLOK ===\n7\n";
    // The second header has zero common blocks and an empty base hash; it must still read back,
    // while the bad cases below refuse a base hash given with a zero count.
    for (const NaglowekRoznicy& n : {NaglowekRoznicy{7, std::string(64, 'c'), 12}, NaglowekRoznicy{0, "", 3}}) {
        NaglowekRoznicy odczytany;
        std::string_view reszta;
        const std::string czesc = formatujNaglowekRoznicy(n) + bloki;
        ASSERT_TRUE(czytajNaglowekRoznicy(czesc, odczytany, reszta));
        EXPECT_EQ(odczytany.wspolne, n.wspolne);
        EXPECT_EQ(odczytany.hashPodstawy, n.hashPodstawy);
        EXPECT_EQ(odczytany.wysokosc, n.wysokosc);
        // The remainder must be exactly the text after the header, so the block data that follows
        // stays for the caller.
        EXPECT_EQ(reszta, bloki);
    }
    // The refused cases are: text with no header, '-' as the base with a nonzero count, a real
    // base with a zero count, a missing base, a header with no line end and a count that is not a
    // number.
    for (const char* zla : {"=== BLOK ===\n0\n", "~kb1 d=3 b=- h=5\n", "~kb1 d=0 b=aa h=5\n", "~kb1 d=3 h=5\n",
                            "~kb1 d=3 b=aa h=5", "~kb1 d=x b=aa h=5\n"}) {
        NaglowekRoznicy n;
        std::string_view reszta;
        EXPECT_FALSE(czytajNaglowekRoznicy(zla, n, reszta)) << zla;
    }
}
