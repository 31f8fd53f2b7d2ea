/*
 * Tests the node list: the one-line text form of a WpisWezla, the IPv4 check, and the file
 * operations that read, append, fill, remove, merge and overwrite entries. Pure functions are
 * checked against case tables. The file operations run on a fresh temporary file from the
 * PlikWezlow fixture and are read back byte for byte with czytajPlik, which pins down when a
 * change only appends and when it rewrites the whole file. Further tests cover concurrent changes,
 * a batch merge that must match one-at-a-time adds, the result code of each change, and a full
 * disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <thread>

#include "helpers.h"
#include "network/node_list.h"
#include "test_support/small_disk.h"

namespace {

// One parsing case: the input line, whether it must parse as an entry, and the expected fields
// when it does.
struct PrzypadekLinii {
    std::string linia;
    bool wpis;
    WpisWezla oczekiwany;
};

TEST(LiniaWezla, Parsowanie) {
    // Fields are split on spaces or tabs, trailing whitespace and \r are dropped, and "-" reads as
    // an empty owner or name. The name is the rest of the line, so "Stary laptop" stays whole. The
    // port takes a signed leading number: "80x" gives port 80 and owner "x", and "-12" is
    // accepted. No digits, a missing port, or a value too large for the port each reject the line,
    // as do empty, blank and free-text lines.
    const std::vector<PrzypadekLinii> przypadki = {
        {"10.0.0.5 7000 ab12 Stary laptop", true, {"10.0.0.5", 7000, "ab12", "Stary laptop"}},
        {"10.0.0.5 7000", true, {"10.0.0.5", 7000, "", ""}},
        {"10.0.0.5 7000 - -", true, {"10.0.0.5", 7000, "", ""}},
        {"10.0.0.5 7000 ab -", true, {"10.0.0.5", 7000, "ab", ""}},
        {"10.0.0.5 7000 ab Biuro   \r", true, {"10.0.0.5", 7000, "ab", "Biuro"}},
        {"10.0.0.5 7000\r", true, {"10.0.0.5", 7000, "", ""}},
        {"  10.0.0.5\t-12   ab\t Dom \t", true, {"10.0.0.5", -12, "ab", "Dom"}},
        {"1.2.3.4 80x", true, {"1.2.3.4", 80, "x", ""}},
        {"1.2.3.4 abc", false, {}},
        {"1.2.3.4", false, {}},
        {"1.2.3.4 99999999999", false, {}},
        {"", false, {}},
        {"   ", false, {}},
        {"# wolny tekst", false, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.linia);
        WpisWezla wpis;
        ASSERT_EQ(parsujLinieWezla(p.linia, wpis), p.wpis);
        // Fields are compared only for accepted lines; what a rejected line leaves in wpis is not
        // checked.
        if (p.wpis) {
            EXPECT_EQ(wpis, p.oczekiwany);
        }
    }
}

TEST(LiniaWezla, FormatPustePolaJakoMyslnikIListaWKolejnosci) {
    // An empty owner or name is written as "-", so every formatted line keeps four fields and
    // parses back to the same entry.
    EXPECT_EQ(formatujLinieWezla({"10.0.0.5", 7000, "", ""}), "10.0.0.5 7000 - -");
    EXPECT_EQ(formatujLinieWezla({"10.0.0.5", -1, "ab", "Stary laptop"}), "10.0.0.5 -1 ab Stary laptop");
    EXPECT_EQ(formatujListeWezlow({}), "");
    const std::vector<WpisWezla> lista = {{"1.1.1.1", 1, "", "Ala"}, {"2.2.2.2", 2, "cd", ""}};
    EXPECT_EQ(formatujListeWezlow(lista), "1.1.1.1 1 - Ala\n2.2.2.2 2 cd -\n");
    // List parsing skips the "smieci" line and the trailing blank line, so the formatted list
    // round-trips.
    EXPECT_EQ(parsujListeWezlow("smieci\n" + formatujListeWezlow(lista) + "\n"), lista);
}

TEST(AdresIPv4, TylkoCzteryLiczbyZKropkami) {
    // Only four dot-separated decimal numbers from 0 to 255 pass, with no leading zero, no
    // surrounding whitespace or \r, no port suffix and no IPv6 form. The last case is built with
    // an explicit length so that the NUL and the "x" after it are part of the string.
    const std::vector<std::pair<std::string, bool>> przypadki = {
        {"192.168.1.20", true},
        {"127.0.0.1", true},
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"", false},
        {"localhost", false},
        {"1.2.3", false},
        {"1.2.3.4.5", false},
        {"256.1.1.1", false},
        {"1.2.3.-4", false},
        {"01.2.3.4", false},
        {" 1.2.3.4", false},
        {"1.2.3.4 ", false},
        {"1.2.3.4\r", false},
        {"1.2.3.4:7000", false},
        {"::1", false},
        {"::ffff:1.2.3.4", false},
        {std::string("1.2.3.4\0x", 9), false},
    };
    for (const auto& [ip, poprawny] : przypadki) {
        EXPECT_EQ(czyAdresIPv4(ip), poprawny) << '"' << ip << '"';
    }
}

class PlikWezlow : public ::testing::Test {
protected:
    FolderTymczasowy folder;
    // This initializer uses folder, which is declared first and so is constructed first.
    std::string sciezka = folder.plik("wezly.dat");
};

TEST_F(PlikWezlow, BrakujacyPlikJestPustaListaADodanieGoTworzy) {
    // A missing file reads as an empty list, and the first add creates it.
    EXPECT_TRUE(wczytajWezly(sciezka).empty());
    dodajWezel(sciezka, "10.0.0.5", 7000, "", "");
    EXPECT_EQ(czytajPlik(sciezka), "10.0.0.5 7000 - -\n");
}

TEST_F(PlikWezlow, CrLfIWolnyTekstPrzyOdczycie) {
    // CRLF endings are stripped on reading, and the "# moje" line is skipped rather than failing
    // the read.
    zapiszPlik(sciezka, "# moje\r\n10.0.0.5 7000 ab Dom\r\n10.0.0.6 7001\r\n");
    EXPECT_EQ(wczytajWezly(sciezka),
              (std::vector<WpisWezla>{{"10.0.0.5", 7000, "ab", "Dom"}, {"10.0.0.6", 7001, "", ""}}));
}

// Appends keep the file as it is; only a filled field or a removal rewrites it,
// and a rewrite drops lines that are not entries.
TEST_F(PlikWezlow, DopisanieWypelnienieIUsuwanie) {
    const std::string ab(64, 'a'), cd(64, 'c'), ef(64, 'e');
    zapiszPlik(sciezka, "# moje wezly\n10.0.0.5 7000\n");

    // A new pair is appended, and the comment line and the short entry are left byte for byte.
    dodajWezel(sciezka, "10.0.0.6", 7001, cd, "Nowy");
    EXPECT_EQ(czytajPlik(sciezka), "# moje wezly\n10.0.0.5 7000\n10.0.0.6 7001 " + cd + " Nowy\n");

    // Filling the empty name of a known pair rewrites the file, and the rewrite drops "# moje
    // wezly".
    dodajWezel(sciezka, "10.0.0.5", 7000, "", "Biuro");
    EXPECT_EQ(czytajPlik(sciezka), "10.0.0.5 7000 - Biuro\n10.0.0.6 7001 " + cd + " Nowy\n");

    zapiszPlik(sciezka, czytajPlik(sciezka) + "dopisane recznie\n");
    dodajWezel(sciezka, "10.0.0.5", 7000, "", "Inna nazwa");
    dodajWezel(sciezka, "10.0.0.6", 7001, ef, "Inny");
    EXPECT_EQ(czytajPlik(sciezka), "10.0.0.5 7000 - Biuro\n10.0.0.6 7001 " + cd + " Nowy\ndopisane recznie\n")
        << "known fields are never replaced and the file is not rewritten";

    // Filling the empty owner rewrites again and drops the hand-added line. The empty name passed
    // here does not clear "Biuro".
    dodajWezel(sciezka, "10.0.0.5", 7000, ab, "");
    EXPECT_EQ(czytajPlik(sciezka), "10.0.0.5 7000 " + ab + " Biuro\n10.0.0.6 7001 " + cd + " Nowy\n");
}

TEST_F(PlikWezlow, UsuniecieWszystkichDuplikatowPary) {
    zapiszPlik(sciezka, "10.0.0.5 7000 - A\n10.0.0.5 7001 - B\n10.0.0.5 7000 - C\n");
    // No line has port 7002, so the file stays as it was.
    usunWezel(sciezka, "10.0.0.5", 7002);
    EXPECT_EQ(czytajPlik(sciezka), "10.0.0.5 7000 - A\n10.0.0.5 7001 - B\n10.0.0.5 7000 - C\n");
    // Removal matches ip and port together, so both A and C go while B on port 7001 stays.
    usunWezel(sciezka, "10.0.0.5", 7000);
    EXPECT_EQ(czytajPlik(sciezka), "10.0.0.5 7001 - B\n");
}

TEST_F(PlikWezlow, DopisanieDoPlikuBezKoncaLiniiNieSklejaWpisow) {
    zapiszPlik(sciezka, "10.0.0.5 7000 - Dom");
    dodajWezel(sciezka, "10.0.0.6", 7001, "", "");
    EXPECT_EQ(wczytajWezly(sciezka),
              (std::vector<WpisWezla>{{"10.0.0.5", 7000, "", "Dom"}, {"10.0.0.6", 7001, "", ""}}));
}

TEST_F(PlikWezlow, ZapisNadpisujeCalosc) {
    zapiszPlik(sciezka, "stare\n");
    // zapiszWezly replaces the whole file, including lines that are not entries.
    zapiszWezly(sciezka, {{"1.1.1.1", 1, "", ""}});
    EXPECT_EQ(czytajPlik(sciezka), "1.1.1.1 1 - -\n");
}

// Appends of new nodes race with rewrites that fill names of known ones.
TEST_F(PlikWezlow, RownolegleZmianyNieGubiaSie) {
    std::string poczatek;
    // Fifty named-less entries that the second group of threads fills, each fill forcing a
    // rewrite.
    for (int i = 0; i < 50; ++i) poczatek += "10.0.2." + std::to_string(i) + " 7000 - -\n";
    zapiszPlik(sciezka, poczatek);

    std::vector<std::thread> watki;
    for (int i = 0; i < 50; ++i) {
        // If a rewrite read the file before an append and wrote it back after, the appended line
        // would be lost; the test expects all 100 entries, so each read-modify-write has to be
        // serialized across threads.
        watki.emplace_back([this, i] { dodajWezel(sciezka, "10.0.1." + std::to_string(i), 7000 + i, "", ""); });
        watki.emplace_back([this, i] { dodajWezel(sciezka, "10.0.2." + std::to_string(i), 7000, "", "N"); });
    }
    for (auto& w : watki) w.join();

    const auto lista = wczytajWezly(sciezka);
    EXPECT_EQ(lista.size(), 100u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(std::find(lista.begin(), lista.end(), WpisWezla{"10.0.1." + std::to_string(i), 7000 + i, "", ""}),
                  lista.end());
        EXPECT_NE(std::find(lista.begin(), lista.end(), WpisWezla{"10.0.2." + std::to_string(i), 7000, "", "N"}),
                  lista.end());
    }
}

// The batch merge must leave exactly what one dodajWezel per entry leaves.
TEST_F(PlikWezlow, ScalenieListyJakDodawaniePoJednym) {
    const int wlasnyPort = 7700;
    const std::string poczatek =
        "# wolny tekst\n"
        "10.0.0.1 7000 - -\n"
        "10.0.0.2 7000 ab -\n"
        "10.0.0.3 7000 cd Znany\n";
    const std::vector<WpisWezla> otrzymane = {
        {"10.0.0.9", 7000, "", ""},                        // new
        {"10.0.0.3", 7000, std::string(64, 'e'), "Obcy"},  // known with owner: nothing changes
        {"127.0.0.1", wlasnyPort, "", "Ja"},               // this node
        {"10.0.0.8", 7000, "", ""},                        // new, without owner ...
        {"10.0.0.8", 7000, std::string(64, 'f'), "Nowy"},  // ... filled by its duplicate
        {"localhost", wlasnyPort, "", ""},                 // this node
        {"10.0.0.1", 7000, "", "Pierwszy"},                // known without owner: filled
        {"10.0.0.7", 7000, "", ""},                        // new after the last fill
        {"10.0.0.9", 7000, "", ""},                        // duplicate of a new one
        {"127.0.0.1", wlasnyPort + 1, "", ""},             // another port on this machine is another node
    };

    const std::string poJednym = folder.plik("po_jednym.dat");
    zapiszPlik(poJednym, poczatek);
    for (const auto& w : otrzymane) {
        if ((w.ip == "127.0.0.1" || w.ip == "localhost") && w.port == wlasnyPort) continue;
        dodajWezel(poJednym, w.ip, w.port, w.adres, w.nazwa);
    }

    zapiszPlik(sciezka, poczatek);
    EXPECT_EQ(dodajWezly(sciezka, otrzymane, wlasnyPort), 4);
    EXPECT_EQ(czytajPlik(sciezka), czytajPlik(poJednym));
    EXPECT_EQ(czytajPlik(sciezka),
              "10.0.0.1 7000 - Pierwszy\n"
              "10.0.0.2 7000 ab -\n"
              "10.0.0.3 7000 cd Znany\n"
              "10.0.0.9 7000 - -\n"
              "10.0.0.8 7000 " +
                  std::string(64, 'f') +
                  " Nowy\n"
                  "10.0.0.7 7000 - -\n"
                  "127.0.0.1 7701 - -\n");
}

// Forms no socket can connect to never enter the list, not even to fill a
// known entry; neither does a single dodajWezel take them.
TEST_F(PlikWezlow, ScalenieMijaAdresyInneNizIPv4) {
    // "wezel.lan" already in the file parses as an entry, so the rewrite keeps it; only received
    // entries that are not IPv4 are refused.
    zapiszPlik(sciezka, "wezel.lan 7000 - -\n10.0.0.1 7000 - -\n");
    const std::vector<WpisWezla> otrzymane = {
        {"10.0.0.2", 7000, "", ""},   {"wezel.lan", 7000, "ab", "Nazwa"},
        {"localhost", 7001, "", ""},  {"::1", 7000, "", ""},
        {"10.0.0.300", 7000, "", ""}, {"10.0.0.1", 7000, std::string(64, 'c'), "Pierwszy"},
        {"10.0.0.3", 7000, "", ""},
    };
    EXPECT_EQ(dodajWezly(sciezka, otrzymane, -1), 2);
    const std::string oczekiwany =
        "wezel.lan 7000 - -\n"
        "10.0.0.1 7000 " +
        std::string(64, 'c') +
        " Pierwszy\n"
        "10.0.0.2 7000 - -\n"
        "10.0.0.3 7000 - -\n";
    EXPECT_EQ(czytajPlik(sciezka), oczekiwany);

    dodajWezel(sciezka, "wezel.lan", 7002, "", "");
    EXPECT_EQ(czytajPlik(sciezka), oczekiwany);
}

TEST_F(PlikWezlow, ScalenieBezWypelnieniaTylkoDopisuje) {
    zapiszPlik(sciezka, "# wolny tekst\n10.0.0.1 7000 ab Dom\n");
    // The owner "cd" does not replace the known "ab", so nothing is filled and the comment line
    // survives the plain append.
    EXPECT_EQ(dodajWezly(sciezka, {{"10.0.0.1", 7000, "cd", "Inny"}, {"10.0.0.2", 7000, "", "Nowy"}}, -1), 1);
    EXPECT_EQ(czytajPlik(sciezka), "# wolny tekst\n10.0.0.1 7000 ab Dom\n10.0.0.2 7000 - Nowy\n");
    EXPECT_EQ(dodajWezly(sciezka, {}, -1), 0);
    // An empty merge on a missing path returns 0 and must not create the file.
    EXPECT_EQ(dodajWezly(folder.plik("brak.dat"), {}, -1), 0);
    EXPECT_FALSE(std::ifstream(folder.plik("brak.dat")).good());
}

// Each change says what it did, and a failed write is never reported as done.
TEST_F(PlikWezlow, WynikZmianyMowiCoSieStalo) {
    std::string pelna;
    // pelna holds maksWezlow entries, so the list at pelnaSciezka is full.
    for (std::size_t i = 0; i < maksWezlow; ++i) pelna += "10.1.0." + std::to_string(i) + " 7000 - -\n";
    const std::string pelnaSciezka = folder.plik("pelna.dat");
    zapiszPlik(pelnaSciezka, pelna);
    const std::string bezFolderu = folder.plik("brak/wezly.dat");

    struct Przypadek {
        const char* opis;
        std::function<WynikZmianyListy()> zmiana;
        WynikZmianyListy oczekiwany;
    };
    using W = WynikZmianyListy;
    // The cases run in table order on the same sciezka: "drugi raz" depends on "nowy", and the two
    // removals depend on the adds before them. The text checked after the loop is what "zapis"
    // left. Filling a name reports JuzJest, port 0 is refused, and removal from a missing file
    // reports NieMa rather than a write error. bezFolderu fails because its parent directory does
    // not exist.
    const std::vector<Przypadek> przypadki = {
        {"nowy", [&] { return dodajWezel(sciezka, "10.0.0.5", 7000, "", ""); }, W::Dodano},
        {"drugi raz", [&] { return dodajWezel(sciezka, "10.0.0.5", 7000, "", ""); }, W::JuzJest},
        {"wypelnia nazwe", [&] { return dodajWezel(sciezka, "10.0.0.5", 7000, "", "Dom"); }, W::JuzJest},
        {"nie IPv4", [&] { return dodajWezel(sciezka, "wezel.lan", 7000, "", ""); }, W::Niepoprawny},
        {"port 0", [&] { return dodajWezel(sciezka, "10.0.0.6", 0, "", ""); }, W::Niepoprawny},
        {"pelna lista", [&] { return dodajWezel(pelnaSciezka, "10.9.9.9", 7000, "", ""); }, W::Zastapiono},
        {"znany na pelnej", [&] { return dodajWezel(pelnaSciezka, "10.1.0.7", 7000, "", ""); }, W::JuzJest},
        {"brak folderu", [&] { return dodajWezel(bezFolderu, "10.0.0.5", 7000, "", ""); }, W::BladZapisu},
        {"usuniecie", [&] { return usunWezel(sciezka, "10.0.0.5", 7000); }, W::Usunieto},
        {"usuniecie brakujacego", [&] { return usunWezel(sciezka, "10.0.0.5", 7000); }, W::NieMa},
        {"usuniecie z brakujacego pliku", [&] { return usunWezel(bezFolderu, "10.0.0.5", 7000); }, W::NieMa},
        {"zapis",
         [&] {
             return zapiszWezly(sciezka, {{"1.1.1.1", 1, "", ""}});
         },
         W::Zapisano},
        {"zapis bez folderu",
         [&] {
             return zapiszWezly(bezFolderu, {{"1.1.1.1", 1, "", ""}});
         },
         W::BladZapisu},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(p.zmiana(), p.oczekiwany) << p.opis;
    }
    EXPECT_EQ(czytajPlik(sciezka), "1.1.1.1 1 - -\n");
    std::string poZastapieniu = pelna;
    poZastapieniu.erase(poZastapieniu.find("10.1.0.500 "), std::string("10.1.0.500 7000 - -\n").size());
    EXPECT_EQ(czytajPlik(pelnaSciezka), poZastapieniu + "10.9.9.9 7000 - -\n");

    // A merge that could not write appended nothing.
    EXPECT_EQ(dodajWezly(bezFolderu, {{"10.0.0.5", 7000, "", ""}}, -1), 0);
    EXPECT_EQ(dodajWezlyIUporzadkuj(bezFolderu, {{"10.0.0.5", 7000, "", ""}}, -1, {{"10.0.0.5", 7000}}), 0);
}

TEST(PlikWezlowNaPelnymDysku, UsuniecieBezZapisuToBlad) {
    // A 64 KiB disk that fills up quickly; the test is skipped when it cannot be mounted.
    MalyDysk dysk(64 * 1024);
    if (!dysk.czyZamontowany()) GTEST_SKIP() << dysk.powod();
    const std::string sciezka = dysk.plik("wezly.dat");
    const std::string tekst = "10.0.0.5 7000 - -\n10.0.0.6 7000 - -\n";
    ASSERT_EQ(zapiszWezly(sciezka, parsujListeWezlow(tekst)), WynikZmianyListy::Zapisano);
    dysk.zapelnij();
    // Removal needs a rewrite, which fails on the full disk. The original text must still be there
    // afterwards, so a failed rewrite may not leave a truncated or partial file.
    EXPECT_EQ(usunWezel(sciezka, "10.0.0.5", 7000), WynikZmianyListy::BladZapisu);
    EXPECT_EQ(czytajPlik(sciezka), tekst);
    dysk.zwolnij();
}

}  // namespace
