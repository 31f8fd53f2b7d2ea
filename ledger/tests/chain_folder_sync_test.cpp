#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "chain_fixtures.h"
#include "files/atomic_file.h"
#include "ledger/chain_file.h"
#include "ledger/chain_journal.h"
#include "test_support/temp_folder.h"

namespace {

const std::string adresA(64, 'a');

// Every sync of a folder after a rename fails while the fixture lives.
class FolderBezSynchronizacji : public ::testing::Test {
protected:
    FolderBezSynchronizacji() {
        ustawSynchronizacjeFolderu([](const std::string&) { return false; });
    }
    ~FolderBezSynchronizacji() override { ustawSynchronizacjeFolderu(nullptr); }

    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
};

// The block is in the file: it stays in memory too.
TEST_F(FolderBezSynchronizacji, WykopanyBlokZostajeWPamieci) {
    Blockchain lancuch;
    bool wynik = false;
    const std::string konsola = wyjscieZ([&] { wynik = wykopBlokIZapisz(lancuch, adresA, plik, {}); });
    EXPECT_TRUE(wynik) << konsola;
    EXPECT_EQ(lancuch.wysokosc(), 2);
    Blockchain zPliku;
    wyjscieZ([&] { odczytajLancuchZPliku(zPliku, plik); });
    EXPECT_EQ(zPliku.wysokosc(), lancuch.wysokosc());
    EXPECT_NE(konsola.find("nie udalo sie zsynchronizowac folderu"), std::string::npos) << konsola;
}

TEST_F(FolderBezSynchronizacji, PrzepisanyPlikJestZapisem) {
    zapiszPlik(plik, "0123456789");
    bool wynik = false;
    const std::string konsola = wyjscieZ([&] { wynik = przepiszOdPozycji(plik, 3, "XY\n"); });
    EXPECT_TRUE(wynik);
    EXPECT_EQ(czytajPlik(plik), "012XY\n");
    EXPECT_NE(konsola.find("nie udalo sie zsynchronizowac folderu"), std::string::npos) << konsola;
}

// A redo record that may not last must not lead a change, nor stay to finish
// it at the next start.
TEST_F(FolderBezSynchronizacji, ZmianaOgonaBezTrwalegoRedoNieZachodzi) {
    zapiszPlik(plik, "0123456789");
    bool wynik = true;
    wyjscieZ([&] { wynik = zastapOgonPlikuLancucha(plik, 3, "XY\n"); });
    EXPECT_FALSE(wynik);
    EXPECT_EQ(czytajPlik(plik), "0123456789");
    EXPECT_FALSE(czyPrzerwanaZmiana(plik));
    ustawSynchronizacjeFolderu(nullptr);
    wyjscieZ([&] { EXPECT_EQ(dokonczPrzerwanaZmiane(plik), Dokonczenie::Nic); });
    EXPECT_EQ(czytajPlik(plik), "0123456789");
}

// A comparison that throws leaves the chain file closed.
TEST(PlikLancuchaDeskryptor, WyjatekPorownaniaNieZostawiaOtwartegoPliku) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
    zapiszPlik(plik, std::string(1000, 'x'));
    auto otwarte = [] {
        int n = 0;
        for ([[maybe_unused]] const auto& w : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
        return n;
    };
    const int przed = otwarte();
    EXPECT_THROW(wczytajZaZnanym(plik, 100,
                                 [](std::size_t, std::string_view) -> bool { throw std::runtime_error("porownanie"); }),
                 std::runtime_error);
    EXPECT_EQ(otwarte(), przed);
}

}  // namespace
