/*
 * Tests how exchange requests are built and split, and how a received chain is adopted in place of
 * the chain kept in a file. The adoption tests write the own chain to a file first, feed text to
 * the adoption call and check three things: the printed output, the caller's Blockchain object and
 * the file's contents. Other tests hold the chain lock, either in this process or in a forked
 * child, and check that adoption waits until it is released. A last test fills a small disk and
 * checks that a chain that cannot be saved is not adopted.
 */
#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include <sys/wait.h>
#include <unistd.h>

#include "files/folder_lock.h"
#include "helpers.h"
#include "test_support/small_disk.h"
#include "test_support/waiting_thread.h"
#include "ledger/chain_file.h"
#include "network/exchange.h"

namespace {

TEST(ZadanieWymiany, BudowaIPodzial) {
    // The 10-digit prefix is the chain's length, here 3 for "abc", and the list follows the chain
    // unchanged.
    EXPECT_EQ(zbudujZadanieWymiany("abc", "LISTA\n"), "0000000003abcLISTA\n");

    struct Przypadek {
        std::string zadanie, lancuch, lista;
    };
    // Text that cannot be split by its prefix is taken whole as the chain with an empty list. This
    // covers "123456789" (shorter than the 10-digit prefix), "0000000099abc" (declares 99
    // characters where only 3 follow) and "-000000001abc" (a negative length).
    const std::vector<Przypadek> przypadki = {
        {"0000000003abcLISTA\n", "abc", "LISTA\n"},
        {"0000000003abc", "abc", ""},
        {"0000000000"
         "1.2.3.4 80 - -\n",
         "", "1.2.3.4 80 - -\n"},
        {"123456789", "123456789", ""},
        {"0000000099abc", "0000000099abc", ""},
        {"-000000001abc", "-000000001abc", ""},
        {"=== BLOK ===\n0\n0\n", "=== BLOK ===\n0\n0\n", ""},
        {"", "", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zadanie);
        const CzesciZadania czesci = podzielZadanie(p.zadanie);
        EXPECT_EQ(czesci.lancuch, p.lancuch);
        EXPECT_EQ(czesci.lista, p.lista);
    }
}

class Adopcja : public ::testing::Test {
protected:
    // Every adoption in this fixture runs against this saved own chain, and starts with a fresh
    // empty Blockchain object.
    void SetUp() override { ASSERT_TRUE(zapiszLancuchDoPliku(l.wlasny, sciezka)); }

    std::string przyjmij(const std::string& tekst, const std::string& adres, bool oczekiwany) {
        // Starts as the opposite of the expected result, so the check fails if the adoption call
        // never assigns it.
        bool wynik = !oczekiwany;
        std::string wyjscie = wyjscieZ([&] { wynik = przyjmijLancuchJesliLepszy(lancuch, tekst, sciezka, adres); });
        EXPECT_EQ(wynik, oczekiwany);
        return wyjscie;
    }

    const LancuchyTestowe& l = lancuchyTestowe();
    FolderTymczasowy folder;
    std::string sciezka = folder.plik("blockchain.dat");
    Blockchain lancuch;
};

TEST_F(Adopcja, OdrzuceniaZostawiajaPlik) {
    struct Przypadek {
        const char* nazwa;
        std::string tekst;
        std::string linia;
    };
    // The cases share one Blockchain object and run in order, so each later rejection starts from
    // the state left by the earlier ones.
    const std::vector<Przypadek> przypadki = {
        {"pusty", "", "Nie udalo sie odebrac lancucha.\n"},
        {"nie lancuch", "123456789", "Otrzymane dane nie sa poprawnym lancuchem.\n"},
        {"niepoprawny", lancuchNaTekst(l.zmieniony), "Otrzymany lancuch NIE jest poprawny - odrzucam.\n"},
        {"rowna dlugosc", lancuchNaTekst(l.rowny),
         "Otrzymany lancuch (2 blokow) nie jest dluzszy niz moj (2 blokow) - zostaje przy swoim.\n"},
        {"mniejsze saldo", lancuchNaTekst(l.obcy),
         "Otrzymany lancuch jest dluzszy, ale ZMNIEJSZYLBY Twoje saldo (5000000000 -> 0) - odrzucam.\n"},
    };
    const std::string plikPrzed = czytajPlik(sciezka);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const std::string wyjscie = przyjmij(p.tekst, adresJa, false);
        EXPECT_NE(wyjscie.find(p.linia), std::string::npos) << wyjscie;
        EXPECT_EQ(czytajPlik(sciezka), plikPrzed);
    }
    // The caller's chain ends up holding the file's chain even though every case was rejected.
    EXPECT_EQ(lancuch.pobierzBloki(), l.wlasny.pobierzBloki()) << "the caller's chain holds the file's";
}

TEST_F(Adopcja, DluzszyBezUtratySaldaZapisanyWCalosci) {
    const std::string wyjscie = przyjmij(lancuchNaTekst(l.dluzszy), adresJa, true);
    EXPECT_EQ(wyjscie, "Przyjeto nowy, dluzszy lancuch (3 blokow).\n");
    EXPECT_EQ(lancuch.pobierzBloki(), l.dluzszy.pobierzBloki());
    Blockchain zPliku;
    ASSERT_TRUE(wczytajLancuchZPliku(zPliku, sciezka));
    EXPECT_EQ(zPliku.pobierzBloki(), l.dluzszy.pobierzBloki());
}

TEST_F(Adopcja, BezWlasnegoAdresuSaldoNieJestSprawdzane) {
    // With an empty own address, the foreign chain is accepted even though it would drop the own
    // balance, which the "mniejsze saldo" case shows is rejected otherwise.
    przyjmij(lancuchNaTekst(l.obcy), "", true);
    Blockchain zPliku;
    ASSERT_TRUE(wczytajLancuchZPliku(zPliku, sciezka));
    EXPECT_EQ(zPliku.pobierzBloki(), l.obcy.pobierzBloki());
}

// The decision and the save wait for the chain lock, as a local block being
// mined and saved holds it.
TEST_F(Adopcja, CzekaNaBlokadeLancucha) {
    std::unique_lock<std::mutex> blokada(mutexLancucha());
    std::atomic<pid_t> watek{0};
    auto przyjecie = std::async(std::launch::async, [&] {
        watek = idWatku();
        return przyjmijLancuchJesliLepszy(lancuch, lancuchNaTekst(l.dluzszy), sciezka, adresJa);
    });
    // The check waits until the thread is actually blocked. Without that, the not-ready check
    // could pass only because the thread had not started yet.
    EXPECT_TRUE(czekajAz([&] { return watek.load() != 0; }) && czekajAzWatekCzeka(watek));
    EXPECT_NE(przyjecie.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
    // While the lock is held, the file must still hold the own chain.
    EXPECT_EQ(czytajPlik(sciezka), lancuchNaTekst(l.wlasny));
    blokada.unlock();
    EXPECT_TRUE(przyjecie.get());
    EXPECT_EQ(czytajPlik(sciezka), lancuchNaTekst(l.dluzszy));
}

// Another process (the command-line tool) holding the folder's chain lock
// makes the adoption wait as well.
TEST_F(Adopcja, CzekaNaBlokadeInnegoProcesu) {
    // One pipe signals that the child holds the lock. The other lets the parent tell the child to
    // release it.
    int potok[2];
    ASSERT_EQ(::pipe(potok), 0);
    int zwolnienie[2];
    ASSERT_EQ(::pipe(zwolnienie), 0);
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        ::close(zwolnienie[1]);
        BlokadaMiedzyProcesami blokada(sciezka, plikBlokadyDanych);
        char z = 'x';
        // The child uses _exit so the forked copy exits at once, without running the test
        // framework's exit-time handlers.
        if (::write(potok[1], &z, 1) != 1) ::_exit(1);
        // Holds the lock until the parent has seen the adoption wait for it.
        if (::read(zwolnienie[0], &z, 1) != 1) ::_exit(1);
        ::_exit(0);
    }
    char z = 0;
    // Adoption starts only after the child reports that it holds the lock.
    ASSERT_EQ(::read(potok[0], &z, 1), 1);
    std::atomic<pid_t> watek{0};
    auto przyjecie = std::async(std::launch::async, [&] {
        watek = idWatku();
        return przyjmijLancuchJesliLepszy(lancuch, lancuchNaTekst(l.dluzszy), sciezka, adresJa);
    });
    EXPECT_TRUE(czekajAz([&] { return watek.load() != 0; }) && czekajAzWatekCzeka(watek));
    EXPECT_NE(przyjecie.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
    EXPECT_EQ(czytajPlik(sciezka), lancuchNaTekst(l.wlasny));
    // This byte lets the child exit, which lets the waiting adoption go on.
    EXPECT_EQ(::write(zwolnienie[1], &z, 1), 1);
    EXPECT_TRUE(przyjecie.get());
    EXPECT_EQ(czytajPlik(sciezka), lancuchNaTekst(l.dluzszy));
    int status = 0;
    ::waitpid(dziecko, &status, 0);
    ::close(potok[0]);
    ::close(potok[1]);
    ::close(zwolnienie[0]);
    ::close(zwolnienie[1]);
}

// A chain that could not be saved is not adopted: the caller keeps the own
// chain and the engine pushes nothing on.
TEST(AdopcjaNaPelnymDysku, NieZapisanyToNieprzyjety) {
    const LancuchyTestowe& l = lancuchyTestowe();
    MalyDysk dysk(64 * 1024);
    // The test is skipped, not failed, where no small disk can be mounted.
    if (!dysk.czyZamontowany()) GTEST_SKIP() << "no small disk for this test: " << dysk.powod();
    const std::string sciezka = dysk.plik("blockchain.dat");
    ASSERT_TRUE(zapiszLancuchDoPliku(l.wlasny, sciezka));
    dysk.zapelnij();

    Blockchain lancuch;
    PrzyjecieLancucha wynik;
    const std::string wyjscie =
        wyjscieZ([&] { wynik = przyjmijLancuch(lancuch, lancuchNaTekst(l.dluzszy), sciezka, adresJa); });
    EXPECT_EQ(wynik.wynik, WynikPrzyjecia::NieZapisany);
    // The save failure is printed first, then the decision to keep the own chain.
    EXPECT_EQ(wyjscie, "Nie udalo sie zapisac lancucha do pliku " + sciezka +
                           ".\nNie udalo sie zapisac otrzymanego lancucha (3 blokow) - zostaje przy swoim.\n");
    EXPECT_EQ(lancuch.pobierzBloki(), l.wlasny.pobierzBloki());
    EXPECT_EQ(czytajPlik(sciezka), lancuchNaTekst(l.wlasny));
    // The boolean wrapper also reports the unsaved chain as not adopted.
    wyjscieZ([&] { EXPECT_FALSE(przyjmijLancuchJesliLepszy(lancuch, lancuchNaTekst(l.dluzszy), sciezka, adresJa)); });

    dysk.zwolnij();
    // After space is freed the same adoption succeeds, so the earlier failure left nothing behind
    // that blocks a retry.
    wyjscieZ([&] { EXPECT_TRUE(przyjmijLancuchJesliLepszy(lancuch, lancuchNaTekst(l.dluzszy), sciezka, adresJa)); });
}

}  // namespace
