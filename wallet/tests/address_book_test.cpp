/*
 * Tests the address book against real files, in a fresh temporary folder for each case. The tests
 * cover kept and repeated lines surviving saves byte for byte and in place, and good lines with
 * CRLF, a missing final newline and UTF-8 names. They also cover changes surviving a reload, name
 * and key checks, rollback when a save fails, and owner-only permissions. Table-driven tests use
 * SCOPED_TRACE so that a failure names its case.
 */
#include "wallet/address_book.h"

#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

// Distinct valid keys: the same hex digit 64 times.
std::string kluczKsiazki(char cyfra) {
    return std::string(64, cyfra);
}

std::string powtorz(const std::string& tekst, int ile) {
    std::string wynik;
    for (int i = 0; i < ile; ++i) wynik += tekst;
    return wynik;
}

mode_t trybPlikuKsiazki(const std::string& sciezka) {
    struct stat st {};
    // A failed stat gives all bits set, which never equals 0600, so a missing file fails the mode
    // check; the mask keeps the permission bits and drops the file type.
    if (stat(sciezka.c_str(), &st) != 0) return static_cast<mode_t>(-1);
    return st.st_mode & 07777;
}

}  // namespace

// Each kind of line the book cannot take, between two good entries: it stays
// out of the book and is written back in its place, byte for byte.
TEST(KsiazkaAdresowa, UszkodzonaLiniaZostajeWPliku) {
    const std::string a = kluczKsiazki('a');
    const std::string b = kluczKsiazki('b');
    const std::string c = kluczKsiazki('c');
    struct Przypadek {
        const char* opis;
        std::string linia;
    };
    // Most cases use key d; the last one repeats key a, which stays out of the book because the
    // first a wins.
    const Przypadek przypadki[] = {
        {"klucz za krotki", std::string(63, 'd') + " Ola"},
        {"klucz za dlugi", std::string(65, 'd') + " Ola"},
        {"wielkie litery w kluczu", std::string(64, 'D') + " Ola"},
        {"nie-hex w kluczu", std::string(63, 'd') + "g Ola"},
        {"sam klucz", kluczKsiazki('d')},
        {"tabulator zamiast spacji", kluczKsiazki('d') + "\tOla"},
        {"pusta nazwa", kluczKsiazki('d') + " "},
        {"same biale znaki z CR", kluczKsiazki('d') + "   \r"},
        {"nazwa za dluga", kluczKsiazki('d') + " " + powtorz("z", 65)},
        {"znak sterujacy", kluczKsiazki('d') + " O\x01la"},
        {"DEL", kluczKsiazki('d') + " Ola\x7f"},
        {"zle UTF-8", kluczKsiazki('d') + " Ol\xff"},
        {"pusta linia", ""},
        {"komentarz z CR", "# znajomi\r"},
        {"powtorzony klucz", a + " Inna"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FolderTymczasowy folder;
        const std::string sciezka = folder.plik(plikKsiazkiAdresowej);
        // Each bad line sits after entry a, so its kept position of 1 is what puts it back between
        // Anna and Bartek.
        zapiszPlik(sciezka, a + " Anna\n" + p.linia + "\n" + b + " Bartek\n");

        KsiazkaAdresowa ksiazka(sciezka);
        ksiazka.wczytaj();
        EXPECT_EQ(ksiazka.wpisy(), (std::vector<WpisKsiazki>{{a, "Anna"}, {b, "Bartek"}}));

        // Adding c forces a save; c is appended after Bartek, and the bad line, even an empty one
        // or one ending in '\r', is written back unchanged.
        ASSERT_EQ(ksiazka.ustaw(c, "Celina"), WynikUstawienia::Dodano);
        EXPECT_EQ(czytajPlik(sciezka), a + " Anna\n" + p.linia + "\n" + b + " Bartek\n" + c + " Celina\n");
    }
}

TEST(KsiazkaAdresowa, OdczytDobrychLinii) {
    const std::string a = kluczKsiazki('a');
    const std::string b = kluczKsiazki('b');
    struct Przypadek {
        const char* opis;
        std::string tresc;
        std::vector<WpisKsiazki> wpisy;
    };
    // CRLF works because the trailing '\r' is trimmed off the name, as is the tab after Kowalski.
    const Przypadek przypadki[] = {
        {"CRLF", a + " Anna\r\n" + b + " Bartek\r\n", {{a, "Anna"}, {b, "Bartek"}}},
        {"bez konca ostatniej linii", a + " Anna\n" + b + " Bartek", {{a, "Anna"}, {b, "Bartek"}}},
        {"spacje w nazwie i wokol", a + "   Jan  Maria Kowalski \t\n", {{a, "Jan  Maria Kowalski"}}},
        {"UTF-8", a + " Zażółć gęślą jaźń\n" + b + " Ґалина Їжак 😀\n",
         {{a, "Zażółć gęślą jaźń"}, {b, "Ґалина Їжак 😀"}}},
        {"pusty plik", "", {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FolderTymczasowy folder;
        const std::string sciezka = folder.plik(plikKsiazkiAdresowej);
        zapiszPlik(sciezka, p.tresc);
        KsiazkaAdresowa ksiazka(sciezka);
        ksiazka.wczytaj();
        EXPECT_EQ(ksiazka.wpisy(), p.wpisy);
        // nazwa also checks indeks, not only the order of the vector.
        for (const WpisKsiazki& w : p.wpisy) EXPECT_EQ(ksiazka.nazwa(w.klucz), w.nazwa);
    }
}

TEST(KsiazkaAdresowa, ZmianyPrzetrwajaPonownyOdczyt) {
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik(plikKsiazkiAdresowej);
    const std::string a = kluczKsiazki('a');
    const std::string b = kluczKsiazki('b');
    const std::string c = kluczKsiazki('c');

    KsiazkaAdresowa ksiazka(sciezka);
    ksiazka.wczytaj();  // no file yet
    EXPECT_TRUE(ksiazka.wpisy().empty());
    EXPECT_EQ(ksiazka.ustaw(a, "Anna"), WynikUstawienia::Dodano);
    EXPECT_EQ(ksiazka.ustaw(b, "Bartek"), WynikUstawienia::Dodano);
    EXPECT_EQ(ksiazka.ustaw(c, "Celina"), WynikUstawienia::Dodano);
    // The padded name is stored trimmed and keeps Anna's first position.
    EXPECT_EQ(ksiazka.ustaw(a, "  Anna Nowak "), WynikUstawienia::Zmieniono);
    EXPECT_EQ(ksiazka.usun(b), WynikUsuniecia::Usunieto);
    EXPECT_EQ(ksiazka.usun(b), WynikUsuniecia::Brak);
    // The index still points right after a removal before the entry.
    EXPECT_EQ(ksiazka.nazwa(c), "Celina");
    EXPECT_EQ(ksiazka.ustaw(c, "Cela"), WynikUstawienia::Zmieniono);

    const std::vector<WpisKsiazki> oczekiwane = {{a, "Anna Nowak"}, {c, "Cela"}};
    EXPECT_EQ(ksiazka.wpisy(), oczekiwane);
    // The saved file is expected to be owner-only, with mode 0600.
    EXPECT_EQ(trybPlikuKsiazki(sciezka), 0600);

    KsiazkaAdresowa ponownie(sciezka);
    ponownie.wczytaj();
    EXPECT_EQ(ponownie.wpisy(), oczekiwane);
    EXPECT_EQ(ponownie.nazwa(b), "");
    // Only the two live entries remain in the file, in their original order.
    EXPECT_EQ(czytajPlik(sciezka), a + " Anna Nowak\n" + c + " Cela\n");
}

// A removed key must not come back from a repeated line at the next load;
// other kept lines stay in their place.
TEST(KsiazkaAdresowa, UsuniecieZabieraPowtorzeniaKlucza) {
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik(plikKsiazkiAdresowej);
    const std::string a = kluczKsiazki('a');
    const std::string b = kluczKsiazki('b');
    // Read as: '# poczatek' before any entry, Anna as entry 0, '# a' and the repeat 'Stara Anna'
    // after one entry, Bartek as entry 1, and '# koniec' after two.
    zapiszPlik(sciezka, "# poczatek\n" + a + " Anna\n# a\n" + a + " Stara Anna\n" + b + " Bartek\n# koniec");

    KsiazkaAdresowa ksiazka(sciezka);
    ksiazka.wczytaj();
    EXPECT_EQ(ksiazka.nazwa(a), "Anna");
    ASSERT_EQ(ksiazka.usun(a), WynikUsuniecia::Usunieto);
    // The repeat is gone, '# a' and '# koniec' have each moved down one position, and the last
    // line has gained a newline.
    EXPECT_EQ(czytajPlik(sciezka), "# poczatek\n# a\n" + b + " Bartek\n# koniec\n");

    KsiazkaAdresowa ponownie(sciezka);
    ponownie.wczytaj();
    EXPECT_EQ(ponownie.nazwa(a), "");
    EXPECT_EQ(ponownie.wpisy(), (std::vector<WpisKsiazki>{{b, "Bartek"}}));
}

TEST(KsiazkaAdresowa, WalidacjaNazwyIKlucza) {
    struct Przypadek {
        std::string nazwa;
        std::optional<std::string> wynik;
    };
    // ż and ї are two bytes and 😀 is four, so these cases show the limit counts code points; tabs
    // and CR/LF are trimmed at the ends but refused inside.
    const Przypadek przypadki[] = {
        {"Jan Kowalski", "Jan Kowalski"},
        {" \t Jan  Kowalski \r\n", "Jan  Kowalski"},
        {powtorz("ż", 64), powtorz("ż", 64)},
        {powtorz("ż", 65), std::nullopt},
        {powtorz("ї", 63) + "a", powtorz("ї", 63) + "a"},
        {powtorz("Ґ", 65), std::nullopt},
        {"  " + powtorz("a", 64) + "  ", powtorz("a", 64)},
        {powtorz("😀", 64), powtorz("😀", 64)},
        {"", std::nullopt},
        {" \t ", std::nullopt},
        {"Jan\nKowalski", std::nullopt},
        {"Jan\tKowalski", std::nullopt},
        {"Jan\rKowalski", std::nullopt},
        {std::string("Jan\0K", 5), std::nullopt},
        {"Jan\x1b[31m", std::nullopt},
        {"Jan\x7f", std::nullopt},
        {"Jan \xc5", std::nullopt},          // cut short
        {"\xc0\xaf", std::nullopt},          // overlong
        {"\xed\xa0\x80", std::nullopt},      // surrogate
        {"\xf4\x90\x80\x80", std::nullopt},  // past U+10FFFF
    };
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik(plikKsiazkiAdresowej);
    KsiazkaAdresowa ksiazka(sciezka);
    ksiazka.wczytaj();
    // All cases share one key, so the first accepted name adds it and later ones change it; that
    // is why success is checked as "not ZlaNazwa" rather than as one exact result.
    const std::string klucz = kluczKsiazki('e');
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(poprawnaNazwaAdresu(p.nazwa), p.wynik);
        const WynikUstawienia wynik = ksiazka.ustaw(klucz, p.nazwa);
        if (p.wynik) {
            EXPECT_NE(wynik, WynikUstawienia::ZlaNazwa);
            EXPECT_EQ(ksiazka.nazwa(klucz), *p.wynik);
        } else {
            EXPECT_EQ(wynik, WynikUstawienia::ZlaNazwa);
        }
    }

    // Uppercase, 63 or 65 characters, a non-hex g and the empty string all fail the key check;
    // usun reports Brak because none of them is in the index.
    for (const std::string& zly : {std::string(64, 'A'), std::string(63, 'a'), std::string(65, 'a'),
                                    std::string(63, 'a') + "g", std::string()}) {
        SCOPED_TRACE(zly);
        EXPECT_EQ(ksiazka.ustaw(zly, "Ola"), WynikUstawienia::ZlyKlucz);
        EXPECT_EQ(ksiazka.usun(zly), WynikUsuniecia::Brak);
    }
    // Only the one good key ever reached the file.
    KsiazkaAdresowa ponownie(sciezka);
    ponownie.wczytaj();
    // The reload matches memory, so every accepted change was saved.
    EXPECT_EQ(ponownie.wpisy(), ksiazka.wpisy());
    EXPECT_EQ(ponownie.wpisy().size(), 1u);
}

TEST(KsiazkaAdresowa, NieudanyZapisNieZmieniaKsiazki) {
    FolderTymczasowy folder;
    const std::string podfolder = folder.plik("dane");
    // The book lives in its own subfolder so that this folder can be replaced later.
    std::filesystem::create_directory(podfolder);
    const std::string sciezka = podfolder + "/" + plikKsiazkiAdresowej;
    const std::string a = kluczKsiazki('a');
    const std::string b = kluczKsiazki('b');
    const std::string c = kluczKsiazki('c');
    zapiszPlik(sciezka, a + " Anna\n" + b + " Bartek\n");
    KsiazkaAdresowa ksiazka(sciezka);
    ksiazka.wczytaj();
    const std::vector<WpisKsiazki> przed = ksiazka.wpisy();

    // The folder gives way to a file: no save can succeed now.
    std::filesystem::remove_all(podfolder);
    // With a plain file where the folder was, the book's path now has a file as its parent.
    zapiszPlik(podfolder, "plik");

    EXPECT_EQ(ksiazka.ustaw(c, "Celina"), WynikUstawienia::BladZapisu);
    EXPECT_EQ(ksiazka.ustaw(a, "Nowa"), WynikUstawienia::BladZapisu);
    EXPECT_EQ(ksiazka.usun(a), WynikUsuniecia::BladZapisu);
    // All three failed changes leave the entries and names as they were loaded.
    EXPECT_EQ(ksiazka.wpisy(), przed);
    EXPECT_EQ(ksiazka.nazwa(a), "Anna");
    EXPECT_EQ(ksiazka.nazwa(b), "Bartek");
    EXPECT_EQ(ksiazka.nazwa(c), "");

    // A folder where the file should be is never replaced.
    KsiazkaAdresowa wFolderze(folder.sciezka);
    // The book's path is the temporary folder itself; it loads empty, the save is refused, and the
    // folder is left standing.
    wFolderze.wczytaj();
    EXPECT_TRUE(wFolderze.wpisy().empty());
    EXPECT_EQ(wFolderze.ustaw(c, "Celina"), WynikUstawienia::BladZapisu);
    EXPECT_TRUE(wFolderze.wpisy().empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder.sciezka));
}

TEST(KsiazkaAdresowa, PlikTylkoDlaWlasciciela) {
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik(plikKsiazkiAdresowej);
    zapiszPlik(sciezka, "");
    // The file starts group- and world-readable, so the test shows that a save narrows an existing
    // mode and does not only create new files as 0600.
    ASSERT_EQ(chmod(sciezka.c_str(), 0644), 0);
    KsiazkaAdresowa ksiazka(sciezka);
    ksiazka.wczytaj();
    ASSERT_EQ(ksiazka.ustaw(kluczKsiazki('a'), "Anna"), WynikUstawienia::Dodano);
    EXPECT_EQ(trybPlikuKsiazki(sciezka), 0600);
}
