/*
 * Tests for the chain's text format and the chain file functions, in two suites. The text suite
 * checks that lancuchNaTekst and wczytajLancuchZTekstu round-trip every field. It also checks
 * which malformed texts fail without touching the chain, and that numbers parse exactly as
 * std::stoi and std::stoll parse them. The file suite covers wczytajZaZnanym reading only what
 * follows an already known text, save and load, how odczytajLancuchZPliku classifies paths, and
 * wykopBlokIZapisz building on the file. It also covers a full disk, two threads mining into one
 * file, and a child killed in the middle of a save.
 */
#include "ledger/chain_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "chain_fixtures.h"
#include "test_support/small_disk.h"
#include "test_support/temp_folder.h"

namespace {

const std::string A(64, 'a');
const std::string B(64, 'b');

// Splits on LF and drops the LF, so "a\nb\n" gives {"a","b"} and start ends at 4, the text's size;
// a final line without LF is left out and the expectation fails.
std::vector<std::string> linie(const std::string& tekst) {
    std::vector<std::string> wynik;
    std::size_t start = 0;
    for (std::size_t k; (k = tekst.find('\n', start)) != std::string::npos; start = k + 1)
        wynik.push_back(tekst.substr(start, k - start));
    EXPECT_EQ(start, tekst.size()) << "last line without line feed";
    return wynik;
}

// Binary mode writes the bytes without newline translation, and the temporary stream is closed at
// the end of the statement, so the file is complete before the caller reads it.
void zapiszTekst(const std::string& sciezka, const std::string& tekst) {
    std::ofstream(sciezka, std::ios::binary) << tekst;
}

// Blocks built directly (no mining), with awkward but legal field values.
Blockchain roznorodnyLancuch() {
    // Starts from a fresh chain's genesis; block 3 names "x" as its previous hash, not b2's, so
    // the format is exercised on blocks that do not link.
    Blockchain c;
    std::vector<Blok> bloki = c.pobierzBloki();
    Blok b1(1, {utworzNagrode(A, nagrodaZaBlok), Transakcja{A, B, -12, "z | kreska", std::string(128, 'f')}},
            bloki[0].hash);
    b1.nonce = -9;
    b1.znacznikCzasu = -1;
    bloki.push_back(b1);
    Blok b2(2, {}, b1.hash);
    b2.nonce = std::numeric_limits<std::int64_t>::max();
    b2.znacznikCzasu = std::numeric_limits<std::int64_t>::min();
    bloki.push_back(b2);
    bloki.push_back(Blok(3, {Transakcja{"", "", 0, "", ""}}, "x"));
    c.zastapBloki(bloki);
    return c;
}

// Seven header lines (marker, index, previous hash, hash, nonce, timestamp, transaction count)
// plus five per transaction (sender, recipient, amount, note, last field): the genesis's one
// transaction makes 12.
TEST(TekstLancucha, FreshChainIsTwelveLines) {
    const Blockchain c;
    const Blok& g = c.pobierzBloki()[0];
    EXPECT_EQ(linie(lancuchNaTekst(c)),
              (std::vector<std::string>{"=== BLOK ===", "0", "0", g.hash, "0", std::to_string(g.znacznikCzasu), "1", "",
                                        "", "0", "Blok Genezy - Start sieci Kettlebright (KTB)", ""}));
}

// Comparing both the blocks and the re-serialized text shows that no field is dropped or
// normalised on the way through.
TEST(TekstLancucha, RoundTripKeepsEveryField) {
    const Blockchain zrodlo = roznorodnyLancuch();
    Blockchain cel;
    ASSERT_TRUE(wczytajLancuchZTekstu(cel, lancuchNaTekst(zrodlo)));
    EXPECT_EQ(cel.pobierzBloki(), zrodlo.pobierzBloki());
    EXPECT_EQ(lancuchNaTekst(cel), lancuchNaTekst(zrodlo));
}

TEST(TekstLancucha, ParserRules) {
    const std::string r = "=== BLOK ===\n";
    const std::string transakcja = "\n" + A + "\n5000000000\nNagroda za kopanie bloku\n\n";
    // "12 i reszta" must read as 12 and "  -77" as -77, so leading spaces and trailing text after
    // a number are accepted on a complete record.
    const std::string blok1 = r + "1\nprev\nh1\n12 i reszta\n  -77\n1\n" + transakcja;

    struct Przypadek {
        const char* nazwa;
        std::string tekst;
        int bloki;  // -1: false, chain unchanged
    };
    // A truncated last record is dropped while earlier whole blocks are kept, but a text holding
    // only a truncated record fails. A bad number in any complete record, CR LF line ends, or no
    // marker at all fail the whole load. Junk between records is skipped.
    const Przypadek przypadki[] = {
        {"pusty", "", -1},
        {"bez znacznika", "cos\ninnego\n", -1},
        {"CR LF", "=== BLOK ===\r\n1\r\np\r\nh\r\n0\r\n0\r\n0\r\n", -1},
        {"smieci przed i miedzy", "naglowek\n" + blok1 + "smieci\n" + blok1, 2},
        {"bez ostatniej linii konca", blok1 + r + "2\np\nh\n0\n0\n0", 2},
        {"ujemna liczba transakcji", r + "1\np\nh\n0\n0\n-3\n", 1},
        {"litery zamiast nonce", blok1 + r + "2\np\nh\nabc\n0\n0\n", -1},
        {"indeks poza int32", r + "3000000000\np\nh\n0\n0\n0\n", -1},
        {"kwota poza int64", r + "1\np\nh\n0\n0\n1\n\nx\n9223372036854775808\n\n\n", -1},
        {"obciety w transakcji", blok1 + r + "2\np\nh\n0\n0\n1\n\n" + A + "\n5\nopis\n", 1},
        {"obciety w naglowku", blok1 + r + "2\np\n", 1},
        {"tylko obciety", r + "2\np\nh\n0\n0\n2\n" + transakcja, -1},
    };
    for (const auto& p : przypadki) {
        Blockchain c;
        const auto przed = c.pobierzBloki();
        const bool ok = wczytajLancuchZTekstu(c, p.tekst);
        if (p.bloki < 0) {
            EXPECT_FALSE(ok) << p.nazwa;
            EXPECT_EQ(c.pobierzBloki(), przed) << p.nazwa;
        } else {
            EXPECT_TRUE(ok) << p.nazwa;
            EXPECT_EQ(c.wysokosc(), p.bloki) << p.nazwa;
        }
    }

    // The loaded chain holds only the text's blocks: no genesis is kept in front, so element 0 has
    // index 1.
    Blockchain c;
    ASSERT_TRUE(wczytajLancuchZTekstu(c, blok1));
    const Blok& b = c.pobierzBloki()[0];
    EXPECT_EQ(b.indeks, 1);
    EXPECT_EQ(b.poprzedniHash, "prev");
    EXPECT_EQ(b.hash, "h1");  // stored, not recomputed
    EXPECT_EQ(b.nonce, 12);
    EXPECT_EQ(b.znacznikCzasu, -77);
    EXPECT_EQ(b.transakcje, std::vector<Transakcja>{utworzNagrode(A, nagrodaZaBlok)});
}

// Whether a line is valid, and its value, come from std::stoi for the index and std::stoll for the
// nonce. So "12abc" and "1 2" give 12 and 1, "2147483648" fails only as an index, and "-" and ""
// fail as both.
TEST(TekstLancucha, NumbersReadExactlyAsStoiAndStoll) {
    const std::string linie[] = {"0",
                                 "-0",
                                 "7",
                                 "+7",
                                 " 7",
                                 "\t-7",
                                 "007",
                                 "-",
                                 "",
                                 "x1",
                                 "12abc",
                                 "1 2",
                                 "2147483647",
                                 "2147483648",
                                 "-2147483648",
                                 "-2147483649",
                                 "999999999",
                                 "1000000000",
                                 "9223372036854775807",
                                 "9223372036854775808",
                                 "-9223372036854775808",
                                 "-9223372036854775809",
                                 "999999999999999999",
                                 "0000000000000000000000001",
                                 "--1",
                                 "1-"};
    for (const std::string& linia : linie) {
        // The line as a nonce (64-bit) and as an index (32-bit).
        for (const bool jakoIndeks : {false, true}) {
            // The line under test fills one slot while the other slot gets a fixed valid value, so
            // a failure points at that one field.
            const std::string tekst = "=== BLOK ===\n" + (jakoIndeks ? linia : std::string("1")) + "\np\nh\n" +
                                      (jakoIndeks ? std::string("0") : linia) + "\n0\n0\n";
            long long oczekiwana = 0;
            bool poprawna = true;
            try {
                oczekiwana = jakoIndeks ? std::stoi(linia) : std::stoll(linia);
            } catch (const std::exception&) {
                poprawna = false;
            }
            Blockchain c;
            ASSERT_EQ(wczytajLancuchZTekstu(c, tekst), poprawna) << "'" << linia << "' " << jakoIndeks;
            if (!poprawna) continue;
            const Blok& b = c.pobierzBloki()[0];
            EXPECT_EQ(jakoIndeks ? b.indeks : b.nonce, oczekiwana) << "'" << linia << "'";
        }
    }
}

TEST(TekstLancucha, ReloadIntoALoadedChainEqualsAFreshParse) {
    // Shapes that differ in block count, transaction count and field lengths.
    Blockchain duzy = roznorodnyLancuch();
    std::vector<Blok> bloki = duzy.pobierzBloki();
    // Four blocks plus three copies of blocks 1 and 2 make ten blocks, so the chain is longer than
    // the next ones loaded over it.
    for (int i = 0; i < 3; ++i) bloki.insert(bloki.end(), bloki.begin() + 1, bloki.begin() + 3);
    duzy.zastapBloki(bloki);
    Blockchain maly;
    Blockchain inny = roznorodnyLancuch();
    bloki = inny.pobierzBloki();
    // Block 1 keeps only its reward with a one-character note, and block 2 gains a 300-character
    // note, so lengths differ from the earlier shapes at the same positions.
    bloki[1].transakcje.resize(1);
    bloki[1].transakcje[0].opis = "x";
    bloki[2].transakcje.push_back(Transakcja{B, A, 3, std::string(300, 'o'), "p"});
    inny.zastapBloki(bloki);

    Blockchain c;
    // Loading big, genesis-only, other, big and other again into the same object must match a
    // fresh parse each time; leftover blocks or fields from a larger earlier load would show up
    // here.
    for (const Blockchain* zrodlo : {&duzy, &maly, &inny, &duzy, &inny}) {
        const std::string tekst = lancuchNaTekst(*zrodlo);
        Blockchain swiezy;
        ASSERT_TRUE(wczytajLancuchZTekstu(swiezy, tekst));
        ASSERT_TRUE(wczytajLancuchZTekstu(c, tekst));
        EXPECT_EQ(c.pobierzBloki(), swiezy.pobierzBloki());
        EXPECT_EQ(c.pobierzBloki(), zrodlo->pobierzBloki());
    }
    // A bad text after a good one leaves the loaded chain as it was.
    const auto przed = c.pobierzBloki();
    // A complete record with a non-numeric nonce after a valid chain fails the whole text, not
    // just that record.
    EXPECT_FALSE(wczytajLancuchZTekstu(c, lancuchNaTekst(duzy) + "=== BLOK ===\n1\np\nh\nzle\n0\n0\n"));
    EXPECT_EQ(c.pobierzBloki(), przed);
}

TEST(PlikLancucha, ReadAfterAKnownTextGivesOnlyTheAddedBlocks) {
    // Notes long enough that the text spans several of the reader's pieces.
    Blockchain c;
    std::vector<Blok> bloki = c.pobierzBloki();
    for (int i = 1; i < 6; ++i)
        bloki.push_back(Blok(i, {utworzNagrode(A, nagrodaZaBlok), Transakcja{A, B, i, std::string(120000, 'o'), "p"}},
                             bloki.back().hash));
    c.zastapBloki(bloki);
    auto tekstBlokow = [&](std::size_t od, std::size_t doBloku) {
        std::string tekst;
        // dopiszTekstBloku appends one block's record and reports whether the block could be
        // written at all.
        for (std::size_t i = od; i < doBloku; ++i) EXPECT_TRUE(dopiszTekstBloku(tekst, bloki[i]));
        return tekst;
    };
    ASSERT_EQ(tekstBlokow(0, bloki.size()), lancuchNaTekst(c));
    std::string zLf;
    // A note containing LF cannot be written, since it would split the record's fixed line layout.
    EXPECT_FALSE(dopiszTekstBloku(zLf, Blok(1, {Transakcja{A, B, 1, "dwie\nlinie", ""}}, "0")));

    // Genesis plus three blocks, each with a 120000-character note, comes to well over 300000
    // bytes.
    const std::string znany = tekstBlokow(0, 4);
    std::string zmieniony = lancuchNaTekst(c);
    ASSERT_GT(znany.size(), 300000u);
    // Byte 300000 lies inside the known prefix, so the file no longer starts with the known text.
    zmieniony[300000] = 'x';  // in the second piece

    struct Przypadek {
        const char* nazwa;
        std::string tekst;
        ZmianaLancucha zmiana;
        std::size_t pierwszyNowy, nowych;  // Dopisane: bloki[pierwszyNowy, +nowych)
    };
    // Junk or a broken record after the known text gives BezZmian with no blocks rather than Inny,
    // and junk before a whole record is skipped. Only a change inside the known prefix, a shorter
    // file or an empty one give Inny.
    const Przypadek przypadki[] = {
        {"bez zmian", znany, ZmianaLancucha::BezZmian, 0, 0},
        {"dwa bloki dopisane", lancuchNaTekst(c), ZmianaLancucha::Dopisane, 4, 2},
        {"smieci przed dopisanym", znany + "smieci\n" + tekstBlokow(5, 6), ZmianaLancucha::Dopisane, 5, 1},
        {"urwany rekord", znany + tekstBlokow(4, 5).substr(0, 200), ZmianaLancucha::BezZmian, 0, 0},
        {"zla liczba", znany + tekstBlokow(4, 5) + "=== BLOK ===\n5\np\nh\nzle\n0\n0\n", ZmianaLancucha::BezZmian, 0,
         0},
        {"zmieniony wczesniejszy bajt", zmieniony, ZmianaLancucha::Inny, 0, 0},
        {"krotszy", tekstBlokow(0, 3), ZmianaLancucha::Inny, 0, 0},
        {"pusty", "", ZmianaLancucha::Inny, 0, 0},
    };
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        zapiszTekst(plik, p.tekst);
        const OdczytZaZnanym odczyt = wczytajZaZnanym(plik, znany);
        EXPECT_EQ(odczyt.zmiana, p.zmiana);
        // Expected new blocks are bloki[pierwszyNowy, pierwszyNowy + nowych); for "dwa bloki
        // dopisane" that is blocks 4 and 5.
        const auto od = bloki.begin() + static_cast<std::ptrdiff_t>(p.pierwszyNowy);
        EXPECT_EQ(odczyt.nowe, std::vector<Blok>(od, od + static_cast<std::ptrdiff_t>(p.nowych)));
    }

    // Not readable as a regular file: the caller loads it whole (and fails as that load does).
    ASSERT_EQ(::mkfifo(folder.plik("fifo.dat").c_str(), 0644), 0);
    std::filesystem::create_directory(folder.plik("folder.dat"));
    for (const char* nazwa : {"brak.dat", "fifo.dat", "folder.dat"}) {
        SCOPED_TRACE(nazwa);
        const OdczytZaZnanym odczyt = wczytajZaZnanym(folder.plik(nazwa), znany);
        EXPECT_EQ(odczyt.zmiana, ZmianaLancucha::Inny);
        EXPECT_TRUE(odczyt.nowe.empty());
    }
}

TEST(PlikLancucha, SaveLoadAndFailures) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
    Blockchain c;
    const auto przed = c.pobierzBloki();
    // A missing file is a failed load and the chain keeps its genesis.
    EXPECT_FALSE(wczytajLancuchZPliku(c, plik));  // missing
    EXPECT_EQ(c.pobierzBloki(), przed);

    const Blockchain zrodlo = roznorodnyLancuch();
    ASSERT_TRUE(zapiszLancuchDoPliku(zrodlo, plik));
    // The saved file holds exactly the bytes of lancuchNaTekst.
    EXPECT_EQ(czytajPlik(plik), lancuchNaTekst(zrodlo));
    ASSERT_TRUE(wczytajLancuchZPliku(c, plik));
    EXPECT_EQ(c.pobierzBloki(), zrodlo.pobierzBloki());

    // An empty file is a failed load that leaves the previously loaded chain in place.
    zapiszTekst(plik, "");
    EXPECT_FALSE(wczytajLancuchZPliku(c, plik));
    EXPECT_EQ(c.pobierzBloki(), zrodlo.pobierzBloki());

    EXPECT_FALSE(zapiszLancuchDoPliku(zrodlo, folder.plik("brak/blockchain.dat")));
}

TEST(PlikLancucha, WykopBlokIZapiszBuildsOnTheFile) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");

    // Missing file: the object's own chain plus the new block is saved.
    Blockchain pierwszy;
    // Difficulty 1 keeps mining in these tests short.
    pierwszy.trudnosc = 1;
    wyjscieZ([&] { wykopBlokIZapisz(pierwszy, A, plik, {}); });
    Blockchain zPliku;
    ASSERT_TRUE(wczytajLancuchZPliku(zPliku, plik));
    EXPECT_EQ(zPliku.pobierzBloki(), pierwszy.pobierzBloki());

    // Another object continues from the file, not from its own genesis.
    Blockchain drugi;
    drugi.trudnosc = 1;
    wyjscieZ([&] { wykopBlokIZapisz(drugi, B, plik, {Transakcja{B, A, 3, "", ""}}); });
    // Two blocks from the file plus the new one give height 3. The new block holds the reward and
    // the given transfer, hence two transactions.
    ASSERT_EQ(drugi.wysokosc(), 3);
    EXPECT_EQ(drugi.pobierzBloki()[0], pierwszy.pobierzBloki()[0]);
    EXPECT_EQ(drugi.pobierzBloki()[2].transakcje.size(), 2u);
    ASSERT_TRUE(wczytajLancuchZPliku(zPliku, plik));
    EXPECT_EQ(zPliku.wysokosc(), 3);

    // A corrupt file is replaced by the object's chain plus the new block.
    zapiszTekst(plik, "=== BLOK ===\nzepsute\n");
    wyjscieZ([&] { wykopBlokIZapisz(drugi, A, plik, {}); });
    ASSERT_TRUE(wczytajLancuchZPliku(zPliku, plik));
    // The corrupt file is ignored; drugi's own three blocks plus the new one are saved, giving 4.
    EXPECT_EQ(zPliku.wysokosc(), 4);
}

TEST(PlikLancucha, WhatALoadMetIsToldApartAndAFileThatCannotBeReadIsLeftAlone) {
    FolderTymczasowy folder;
    Blockchain zrodlo;
    zrodlo.trudnosc = 1;
    zrodlo.wykopBlok(A, {});
    ASSERT_TRUE(zapiszLancuchDoPliku(zrodlo, folder.plik("dobry.dat")));
    zapiszTekst(folder.plik("zepsuty.dat"), "=== BLOK ===\n0\n0\nh\nnonce\n0\n0\n");
    ASSERT_EQ(::mkfifo(folder.plik("fifo.dat").c_str(), 0644), 0);
    // Reading /dev/zero never reaches end of file, so like the FIFO and the folder it must be
    // reported as NieZwyklyPlik.
    std::filesystem::create_symlink("/dev/zero", folder.plik("zera.dat"));
    std::filesystem::create_directory(folder.plik("folder.dat"));

    struct Przypadek {
        const char* nazwa;
        OdczytLancucha odczyt;
        bool kopie;  // wykopBlokIZapisz mines on it (and saves)
    };
    const Przypadek przypadki[] = {
        {"dobry.dat", OdczytLancucha::Wczytany, true},      {"brak.dat", OdczytLancucha::Brak, true},
        {"zepsuty.dat", OdczytLancucha::Uszkodzony, true},  {"fifo.dat", OdczytLancucha::NieZwyklyPlik, false},
        {"zera.dat", OdczytLancucha::NieZwyklyPlik, false}, {"folder.dat", OdczytLancucha::NieZwyklyPlik, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const std::string plik = folder.plik(p.nazwa);
        Blockchain c;
        c.trudnosc = 1;
        EXPECT_EQ(odczytajLancuchZPliku(c, plik), p.odczyt);
        const int przed = c.wysokosc();
        // Starts opposite to the expected result, so the check below cannot pass unless the call
        // assigned it.
        bool wynik = !p.kopie;
        const std::string wyjscie = wyjscieZ([&] { wynik = wykopBlokIZapisz(c, A, plik, {}); });
        EXPECT_EQ(wynik, p.kopie);
        if (p.kopie) {
            EXPECT_EQ(c.wysokosc(), przed + 1);
            // For the missing and corrupt cases this shows the path now holds a whole chain that
            // loads.
            EXPECT_EQ(odczytajLancuchZPliku(c, plik), OdczytLancucha::Wczytany);
        } else {
            EXPECT_EQ(c.wysokosc(), przed);
            EXPECT_EQ(wyjscie, "Nie mozna odczytac pliku " + plik + " - blok nie zostal wykopany.\n");
        }
    }
    struct stat s {};
    // The FIFO and the folder are still what they were: a path that cannot be read is not replaced
    // by a regular file.
    EXPECT_TRUE(::stat(folder.plik("fifo.dat").c_str(), &s) == 0 && S_ISFIFO(s.st_mode));
    EXPECT_TRUE(std::filesystem::is_directory(folder.plik("folder.dat")));
}

TEST(PlikLancucha, AFullDiskIsAFailedSaveAndTheBlockIsNotKept) {
    // A 64 KiB disk that can be filled on demand; without one the test is skipped.
    MalyDysk dysk(64 * 1024);
    if (!dysk.czyZamontowany()) GTEST_SKIP() << "no small disk for this test: " << dysk.powod();
    const std::string plik = dysk.plik("blockchain.dat");
    Blockchain c;
    c.trudnosc = 1;
    wyjscieZ([&] { ASSERT_TRUE(wykopBlokIZapisz(c, A, plik, {})); });
    const std::string zapisany = czytajPlik(plik);
    // From here on every write to the disk fails for lack of space.
    dysk.zapelnij();

    const auto przed = c.pobierzBloki();
    bool wynik = true;
    const std::string wyjscie = wyjscieZ([&] { wynik = wykopBlokIZapisz(c, A, plik, {}); });
    EXPECT_FALSE(wynik);
    // Mining itself succeeds and prints SUKCES!; only the save fails. The block is then removed
    // from memory and the file keeps its earlier bytes.
    EXPECT_NE(wyjscie.find("SUKCES!"), std::string::npos);
    EXPECT_NE(wyjscie.find("\nNie udalo sie zapisac lancucha do pliku " + plik + ".\n"), std::string::npos);
    EXPECT_EQ(c.pobierzBloki(), przed) << "the block that was not saved is dropped";
    EXPECT_EQ(czytajPlik(plik), zapisany);
    wyjscieZ([&] { EXPECT_FALSE(zapiszLancuchDoPliku(c, plik)); });
    // No leftover file with ".tmp." in its name may stay on the full disk after the failed saves.
    for (const auto& w : std::filesystem::directory_iterator(dysk.sciezka))
        EXPECT_EQ(w.path().filename().string().find(".tmp."), std::string::npos) << w.path();

    dysk.zwolnij();
    wyjscieZ([&] { EXPECT_TRUE(wykopBlokIZapisz(c, A, plik, {})); });
    // Genesis, the first block and this one: the block whose save failed is not counted.
    EXPECT_EQ(c.wysokosc(), 3);
}

TEST(PlikLancucha, TwoMinersOnOneFileLoseNothing) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
    auto gornik = [&](const std::string& adres) {
        Blockchain wlasny;
        // Each thread's own object starts at its genesis, but every call builds on the file, so no
        // thread's blocks overwrite the other's.
        for (int i = 0; i < 20; ++i) wykopBlokIZapisz(wlasny, adres, plik, {});
    };
    wyjscieZ([&] {
        std::thread t1(gornik, A);
        std::thread t2(gornik, B);
        t1.join();
        t2.join();
    });
    Blockchain wynik;
    ASSERT_TRUE(wczytajLancuchZPliku(wynik, plik));
    // Genesis plus 40 blocks, 20 rewards to each address; czyPoprawny printing nothing is part of
    // the check.
    EXPECT_EQ(wynik.wysokosc(), 41);
    EXPECT_EQ(wynik.obliczSaldo(A), 20 * nagrodaZaBlok);
    EXPECT_EQ(wynik.obliczSaldo(B), 20 * nagrodaZaBlok);
    EXPECT_EQ(wyjscieZ([&] { EXPECT_TRUE(wynik.czyPoprawny()); }), "");
}

TEST(PlikLancucha, KilledSaveLeavesOldOrNewChain) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");

    auto duzy = [](int ile) {
        Blockchain c;
        std::vector<Blok> bloki = c.pobierzBloki();
        for (int i = 1; i < ile; ++i)
            bloki.push_back(Blok(
                i, {utworzNagrode(A, nagrodaZaBlok), Transakcja{A, B, i, std::string(200, 'o'), std::string(128, 'p')}},
                bloki.back().hash));
        c.zastapBloki(bloki);
        return c;
    };
    // 3000 and 3500 blocks with long notes make each save big enough that a kill can land in the
    // middle of one.
    const Blockchain stary = duzy(3000);
    const Blockchain nowy = duzy(3500);
    const std::string tekstStary = lancuchNaTekst(stary);
    const std::string tekstNowy = lancuchNaTekst(nowy);

    for (int proba = 0; proba < 12; ++proba) {
        ASSERT_TRUE(zapiszLancuchDoPliku(stary, plik));
        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            // The child never returns into the test framework; it saves new and old in turn until
            // it is killed.
            for (;;) {
                zapiszLancuchDoPliku(nowy, plik);
                zapiszLancuchDoPliku(stary, plik);
            }
        }
        // Let the child get somewhere (bounded), then kill it at a varying moment.
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waits, for at most 10 s, until the child's save of the new chain is visible, so the kill
        // comes while it is saving.
        while (czytajPlik(plik) != tekstNowy && std::chrono::steady_clock::now() < koniec)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The extra delay grows by 700 µs per attempt, up to 7.7 ms on attempt 11, so kills fall
        // at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * proba));
        ::kill(dziecko, SIGKILL);
        int status = 0;
        ::waitpid(dziecko, &status, 0);

        const std::string naDysku = czytajPlik(plik);
        // The file must always hold one whole chain, old or new, never a mix or a partial text.
        EXPECT_TRUE(naDysku == tekstStary || naDysku == tekstNowy)
            << "attempt " << proba << ": " << naDysku.size() << " bytes";
    }
}

}  // namespace
