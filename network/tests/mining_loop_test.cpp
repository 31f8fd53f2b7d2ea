/*
 * Checks that the mining loop, once its chain file's disk is full, stops with a write-error
 * reason, reports no mined block and leaves the file unchanged. The chain is saved first, then the
 * disk is filled, and the test waits up to 60 seconds for the stop event.
 */
#include <gtest/gtest.h>

#include <future>

#include "helpers.h"
#include "ledger/chain_file.h"
#include "network/node_engine.h"
#include "test_support/small_disk.h"

namespace {

// A block that cannot be saved ends the loop with its reason; nothing is
// mined on and nothing reported as mined.
TEST(PetlaKopania, ZatrzymujeSieGdyBlokuNieDaSieZapisac) {
    MalyDysk dysk(64 * 1024);
    if (!dysk.czyZamontowany()) GTEST_SKIP() << "no small disk for this test: " << dysk.powod();
    FolderTymczasowy folder;
    UstawieniaWezla ustawienia = ustawieniaWFolderze(folder);
    ustawienia.sciezkaLancucha = dysk.plik("blockchain.dat");
    ustawienia.adres = adresJa;
    ASSERT_TRUE(zapiszLancuchDoPliku(lancuchyTestowe().wlasny, ustawienia.sciezkaLancucha));
    MalyDysk::dopelnijDoStrony(ustawienia.sciezkaLancucha);
    // Snapshot taken before filling, so any partial append of a new block would show as a
    // difference at the end.
    const std::string przed = czytajPlik(ustawienia.sciezkaLancucha);
    // Filled only after the chain is saved, so that only the next block's write can fail.
    dysk.zapelnij();

    std::promise<std::string> powod;
    std::atomic<int> wykopane{0};
    ZdarzeniaWezla zdarzenia;
    zdarzenia.kopanieZatrzymane = [&](KoniecKopania koniec, const std::string& tekst) {
        // Any other stop reason yields an empty string, which fails the text comparison below.
        powod.set_value(koniec == KoniecKopania::BladZapisu ? tekst : "");
    };
    zdarzenia.blokWykopany = [&](int) { ++wykopane; };
    SilnikWezla silnik(ustawienia, zdarzenia);
    std::future<std::string> zatrzymanie = powod.get_future();
    wyjscieZ([&] {
        silnik.uruchomKopanie();
        ASSERT_EQ(zatrzymanie.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    });
    EXPECT_EQ(zatrzymanie.get(),
              "Kopanie zatrzymane: nie udalo sie zapisac bloku do pliku " + ustawienia.sciezkaLancucha + ".");
    EXPECT_FALSE(silnik.czyKopie());
    silnik.zatrzymajKopanie();
    EXPECT_EQ(wykopane.load(), 0);
    EXPECT_EQ(czytajPlik(ustawienia.sciezkaLancucha), przed);
}

}  // namespace
