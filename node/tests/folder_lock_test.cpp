#include "fixtures.h"
#include "test_support/node_process.h"

#include "files/folder_lock.h"

#include <gtest/gtest.h>

namespace {

const std::string zajety = "Ten folder jest juz uzywany przez inny program Kettlebright - zakoncz go najpierw.\n";

TEST(Blokada, WritersAreRefusedWhileAnotherProgramHoldsTheFolder)
{
    FolderTymczasowy folder;
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"mine"}).kod, 0);
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"nodes", "add", "10.0.0.1", "7000"}).kod, 0);
    const std::string lancuch = czytajPlik(folder.plik("blockchain.dat"));
    const std::string wezly = czytajPlik(folder.plik("wezly.dat"));

    BlokadaFolderu blokada(folder.sciezka);
    ASSERT_TRUE(blokada.czyZablokowany());

    const std::vector<std::vector<std::string>> piszace = {
        {"init"}, {"restore"}, {"mine"}, {"send", std::string(64, 'a'), "1"}, {"broadcast"},
        {"nodes", "add", "10.0.0.2", "7000"}, {"nodes", "remove", "10.0.0.1", "7000"},
        {"seeds", "add", "10.0.0.2", "7000"}, {"serve", "--port", std::to_string(wolnyPortTcp())}};
    for (const auto& argumenty : piszace) {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, argumenty, frazaTestowa);
        EXPECT_EQ(wynik.kod, 1) << argumenty[0];
        EXPECT_EQ(wynik.bledy, zajety) << argumenty[0];
    }
    EXPECT_EQ(czytajPlik(folder.plik("blockchain.dat")), lancuch);
    EXPECT_EQ(czytajPlik(folder.plik("wezly.dat")), wezly);
    EXPECT_FALSE(czyIstnieje(folder.plik("seedy.dat")));

    // Readers do not need the lock.
    for (const auto& argumenty : std::vector<std::vector<std::string>>{
             {"address"}, {"balance"}, {"height"}, {"chain"}, {"validate"}, {"nodes"}, {"seeds"}})
        EXPECT_EQ(uruchomWezel(folder.sciezka, argumenty).kod, 0) << argumenty[0];
}

} // namespace
