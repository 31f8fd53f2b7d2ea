#include "files/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "test_support/temp_folder.h"
#include "test_support/waiting_thread.h"

namespace {

TEST(BlokadaFolderu, OneHolderAndALockFileThatCannotBeCreatedIsToldApart) {
    FolderTymczasowy folder;
    {
        BlokadaFolderu pierwsza(folder.sciezka);
        EXPECT_TRUE(pierwsza.czyZablokowany());
        BlokadaFolderu druga(folder.sciezka);
        EXPECT_FALSE(druga.czyZablokowany());
        EXPECT_FALSE(druga.czyBrakPlikuBlokady());
    }
    BlokadaFolderu znowu(folder.sciezka);
    EXPECT_TRUE(znowu.czyZablokowany());

    // Something the lock file cannot be made in: not "in use".
    FolderTymczasowy inny;
    std::filesystem::create_directory(inny.plik(plikBlokadyFolderu));
    BlokadaFolderu bezPliku(inny.sciezka);
    EXPECT_FALSE(bezPliku.czyZablokowany());
    EXPECT_TRUE(bezPliku.czyBrakPlikuBlokady());
    BlokadaFolderu bezFolderu(inny.plik("nie-ma"));
    EXPECT_TRUE(bezFolderu.czyBrakPlikuBlokady());
}

// A child holds the lock, then writes; the parent's lock must wait for it.
TEST(BlokadaMiedzyProcesami, AnotherProcessWaitsForTheHolder) {
    FolderTymczasowy folder;
    const std::string dane = folder.plik("blockchain.dat");
    const std::string slad = folder.plik("slad");
    int potok[2], czeka[2];
    ASSERT_EQ(::pipe(potok), 0);
    ASSERT_EQ(::pipe(czeka), 0);
    const pid_t rodzic = idWatku();
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        ::close(czeka[1]);
        BlokadaMiedzyProcesami blokada(dane, plikBlokadyDanych);
        char z = blokada.czyZablokowany() ? '1' : '0';
        if (::write(potok[1], &z, 1) != 1) ::_exit(1);
        // Writes once the parent is blocked on the lock.
        if (::read(czeka[0], &z, 1) != 0 || !czekajAzWatekCzeka(rodzic)) ::_exit(1);
        zapiszPlik(slad, "dziecko");
        ::_exit(0);
    }
    char z = 0;
    ASSERT_EQ(::read(potok[0], &z, 1), 1);
    EXPECT_EQ(z, '1');
    {
        // The lists' lock is another one: free while the child holds the chain's.
        BlokadaMiedzyProcesami listy(folder.plik("wezly.dat"), plikBlokadyList);
        EXPECT_TRUE(listy.czyZablokowany());
        EXPECT_FALSE(std::filesystem::exists(slad));
    }
    ::close(czeka[1]);  // the end of the pipe tells the child the lock is being taken
    BlokadaMiedzyProcesami blokada(dane, plikBlokadyDanych);
    EXPECT_TRUE(blokada.czyZablokowany());
    EXPECT_EQ(czytajPlik(slad), "dziecko");
    int status = 0;
    ::waitpid(dziecko, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (const int koniec : {potok[0], potok[1], czeka[0]}) ::close(koniec);
    EXPECT_TRUE(std::filesystem::exists(folder.plik(plikBlokadyDanych)));
}

}  // namespace
