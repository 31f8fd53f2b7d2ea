/*
 * Tests DziennikAktywnosci and its line form: entries of every kind come back unchanged after a
 * write and a read, malformed lines are refused on their own and skipped within a file, a file
 * keeps only its newest `limit` entries, and a missing file or a folder in the file's place reads
 * as empty. The helpers build entries with a fixed sender key and fixed figures, so that reloaded
 * entries can be compared whole.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "network/activity_log.h"
#include "test_support/temp_folder.h"

namespace {
const std::string klucz = std::string(32, 'a') + std::string(32, '1');
// The int64 extremes check that figures round-trip without being cut or overflowing.
constexpr std::int64_t najwiecej = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t najmniej = std::numeric_limits<std::int64_t>::min();

WpisAktywnosci otrzymano(std::int64_t czas, std::int64_t kwota = 250000000, std::int64_t blok = 7) {
    WpisAktywnosci w;
    w.czas = czas;
    w.rodzaj = RodzajAktywnosci::Otrzymano;
    w.kwota = kwota;
    w.blok = blok;
    w.nadawca = klucz;
    return w;
}

// Lost rewards are derived from lost blocks, e.g. 2 lost blocks give 10000000000.
WpisAktywnosci zmianaLancucha(RodzajAktywnosci rodzaj, std::int64_t saldo, std::int64_t utracone) {
    WpisAktywnosci w;
    w.czas = 1765640000;
    w.rodzaj = rodzaj;
    w.wysokoscPrzed = 12;
    w.wysokoscPo = 15;
    w.kwota = saldo;
    w.utraconeBloki = utracone;
    w.utraconeNagrody = utracone * 5000000000;
    return w;
}

// Covers each kind plus edge cases: extreme figures, an empty sender, and negative and minimum
// balances; the order matters because the read-back is compared index by index.
std::vector<WpisAktywnosci> wszystkieRodzaje() {
    WpisAktywnosci rozwidlenie;
    rozwidlenie.rodzaj = RodzajAktywnosci::Rozwidlenie;
    rozwidlenie.czas = 5;
    rozwidlenie.dluzszyO = 3;
    rozwidlenie.kwota = 10000000000;
    WpisAktywnosci kopanie;
    kopanie.rodzaj = RodzajAktywnosci::KopanieBezZapisu;
    kopanie.czas = 6;
    WpisAktywnosci bezNadawcy = otrzymano(7);
    bezNadawcy.nadawca.clear();
    return {otrzymano(1),
            otrzymano(najwiecej, najwiecej, najwiecej),
            bezNadawcy,
            zmianaLancucha(RodzajAktywnosci::PrzyjetoLancuch, -10000000000, 2),
            zmianaLancucha(RodzajAktywnosci::PrzelaczonoLancuch, najmniej, 0),
            zmianaLancucha(RodzajAktywnosci::PrzyjetoLancuch, 300, 0),
            rozwidlenie,
            kopanie};
}

TEST(DziennikAktywnosci, KazdyRodzajWracaZPlikuTakiSam) {
    FolderTymczasowy folder;
    const std::vector<WpisAktywnosci> wpisy = wszystkieRodzaje();
    DziennikAktywnosci dziennik(folder.plik("aktywnosc.txt"));
    ASSERT_TRUE(dziennik.dodaj(wpisy));

    DziennikAktywnosci wczytany(folder.plik("aktywnosc.txt"));
    wczytany.wczytaj();
    ASSERT_EQ(wczytany.wpisy().size(), wpisy.size());
    for (std::size_t i = 0; i < wpisy.size(); ++i) {
        SCOPED_TRACE(liniaAktywnosci(wpisy[i]));
        EXPECT_TRUE(wczytany.wpisy()[i] == wpisy[i]);
    }
    // Only the kind's own figures are written: no other field survives.
    WpisAktywnosci obcePola = otrzymano(1);
    obcePola.wysokoscPo = 9;
    WpisAktywnosci odczytany;
    ASSERT_TRUE(odczytajLinieAktywnosci(liniaAktywnosci(obcePola), odczytany));
    EXPECT_TRUE(odczytany == otrzymano(1));
}

TEST(DziennikAktywnosci, UszkodzoneLiniePominiete) {
    const std::string dobra1 = liniaAktywnosci(otrzymano(1)), dobra2 = liniaAktywnosci(otrzymano(2));
    // Each line is malformed in one way: an unknown kind, a missing or extra field, a non-digit, a
    // number beyond int64, a doubled or trailing space, an embedded NUL, or a non-ASCII sender.
    const std::vector<std::string> uszkodzone = {
        "",
        "smieci",
        "12 nieznany 1 2",
        "12 otrzymano 5 3",
        "12 otrzymano 5 3 " + klucz + " nadmiar",
        "x12 otrzymano 5 3 " + klucz,
        "12 otrzymano 5x 3 " + klucz,
        "12 otrzymano 5 99999999999999999999 " + klucz,
        "12  otrzymano 5 3 " + klucz,
        "12 otrzymano 5 3 " + klucz + " ",
        "12 przyjeto 1 2 3 4",
        "12 rozwidlenie 1",
        "12 kopanie-bez-zapisu 0",
        std::string("12 otrzymano 5 3 ab\0cd", 22),
        "12 otrzymano 5 3 \xc5\x82ukasz",
    };
    for (const std::string& linia : uszkodzone) {
        SCOPED_TRACE(linia);
        WpisAktywnosci wpis;
        EXPECT_FALSE(odczytajLinieAktywnosci(linia, wpis));

        FolderTymczasowy folder;
        // A torn last line (a crash while the file was written by hand) too.
        zapiszPlik(folder.plik("a.txt"), dobra1 + "\n" + linia + "\n" + dobra2 + "\r\n" + dobra1.substr(0, 8));
        DziennikAktywnosci dziennik(folder.plik("a.txt"));
        dziennik.wczytaj();
        ASSERT_EQ(dziennik.wpisy().size(), 2u);
        EXPECT_TRUE(dziennik.wpisy()[0] == otrzymano(1));
        EXPECT_TRUE(dziennik.wpisy()[1] == otrzymano(2));
    }
}

TEST(DziennikAktywnosci, NajnowszePiecset) {
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik("aktywnosc.txt");
    // A file grown past the bound by hand: its newest entries are kept.
    std::string tekst;
    // Writes 600 entries with times 0 to 599.
    for (int i = 0; i < 600; ++i) tekst += liniaAktywnosci(otrzymano(i)) + "\n";
    zapiszPlik(sciezka, tekst);
    DziennikAktywnosci dziennik(sciezka);
    dziennik.wczytaj();
    ASSERT_EQ(dziennik.wpisy().size(), DziennikAktywnosci::limit);
    // The oldest 100 are dropped, so times 100 to 599 remain.
    EXPECT_EQ(dziennik.wpisy().front().czas, 100);
    EXPECT_EQ(dziennik.wpisy().back().czas, 599);

    std::vector<WpisAktywnosci> nowe;
    // Thirty more push out the thirty oldest, and a fresh reader sees the same trimmed file, times
    // 130 to 629.
    for (int i = 600; i < 630; ++i) nowe.push_back(otrzymano(i));
    ASSERT_TRUE(dziennik.dodaj(nowe));
    DziennikAktywnosci wczytany(sciezka);
    wczytany.wczytaj();
    ASSERT_EQ(wczytany.wpisy().size(), DziennikAktywnosci::limit);
    EXPECT_EQ(wczytany.wpisy().front().czas, 130);
    EXPECT_EQ(wczytany.wpisy().back().czas, 629);
}

TEST(DziennikAktywnosci, BrakPlikuAlboNieplik) {
    FolderTymczasowy folder;
    DziennikAktywnosci brak(folder.plik("aktywnosc.txt"));
    brak.wczytaj();
    EXPECT_TRUE(brak.wpisy().empty());

    // A folder in the file's place is neither read nor replaced; memory keeps the entry.
    ASSERT_EQ(mkdir(folder.plik("katalog").c_str(), 0755), 0);
    DziennikAktywnosci katalog(folder.plik("katalog"));
    katalog.wczytaj();
    EXPECT_TRUE(katalog.wpisy().empty());
    // The write fails, but the entry is still added to memory.
    EXPECT_FALSE(katalog.dodaj({otrzymano(1)}));
    EXPECT_EQ(katalog.wpisy().size(), 1u);
}
}  // namespace
