/*
 * Checks the folder lock that keeps two long-running programs out of one folder. The test takes a
 * BlokadaFolderu itself, in process, then runs the tool's commands on the folder, which must
 * succeed. It finally runs serve, which must be refused with the in-use message. A second test
 * puts a directory where the lock file goes, so the lock cannot be created, and expects a
 * different message from the in-use one.
 */
#include "fixtures.h"
#include "test_support/node_process.h"

#include "files/folder_lock.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

const std::string zajety = "Ten folder jest juz uzywany przez inny program Kettlebright - zakoncz go najpierw.\n";

// Only a second long-running program is refused; the tool's commands take
// their turn beside the program that holds the folder.
TEST(Blokada, OnlyASecondLongRunningProgramIsRefused) {
    FolderTymczasowy folder;
    // The lock is held until the test ends; czyZablokowany confirms it was taken before any
    // command runs.
    BlokadaFolderu blokada(folder.sciezka);
    ASSERT_TRUE(blokada.czyZablokowany());

    const std::vector<std::vector<std::string>> polecenia = {{"restore"},
                                                             {"mine"},
                                                             {"nodes", "add", "10.0.0.1", "7000"},
                                                             {"nodes", "remove", "10.0.0.1", "7000"},
                                                             {"seeds", "add", "10.0.0.2", "7000"},
                                                             {"seeds", "remove", "10.0.0.2", "7000"},
                                                             {"send", adresFrazy(frazaTestowa), "1"},
                                                             {"broadcast"},
                                                             {"init"},
                                                             {"height"},
                                                             {"nodes"}};
    for (const auto& argumenty : polecenia) {
        // The test phrase is passed as input to every run.
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, argumenty, frazaTestowa);
        // init finds the wallet that restore made.
        EXPECT_EQ(wynik.kod, argumenty[0] == "init" ? 1 : 0) << argumenty[0] << ": " << wynik.bledy;
    }
    // Genesis plus the block from mine and the one that send mined gives 3, so the writes went
    // through while the lock was held.
    EXPECT_EQ(linie(uruchomWezel(folder.sciezka, {"height"}).wyjscie), std::vector<std::string>{"3"});

    const WynikProcesu drugi =
        uruchomWezel(folder.sciezka, {"serve", "--port", std::to_string(wolnyPort()), "--no-discovery"});
    EXPECT_EQ(drugi.kod, 1);
    // stderr must be exactly the in-use message and nothing more.
    EXPECT_EQ(drugi.bledy, zajety);
}

TEST(Blokada, ALockFileThatCannotBeCreatedIsNotAFolderInUse) {
    FolderTymczasowy folder;
    // A directory at the lock file's name makes creating the lock file fail.
    std::filesystem::create_directory(folder.plik(plikBlokadyFolderu));
    const WynikProcesu wynik =
        uruchomWezel(folder.sciezka, {"serve", "--port", std::to_string(wolnyPort()), "--no-discovery"});
    EXPECT_EQ(wynik.kod, 1);
    // The message names a read-only folder or missing permissions rather than another program.
    EXPECT_EQ(wynik.bledy,
              "Nie mozna utworzyc pliku blokady .kettlebright.lock w tym folderze (folder tylko do "
              "odczytu albo brak uprawnien).\n");
}

}  // namespace
