#include "files/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "test_support/temp_folder.h"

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
    int potok[2];
    ASSERT_EQ(::pipe(potok), 0);
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        BlokadaMiedzyProcesami blokada(dane, plikBlokadyDanych);
        const char z = blokada.czyZablokowany() ? '1' : '0';
        if (::write(potok[1], &z, 1) != 1) ::_exit(1);
        ::usleep(300 * 1000);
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
    BlokadaMiedzyProcesami blokada(dane, plikBlokadyDanych);
    EXPECT_TRUE(blokada.czyZablokowany());
    EXPECT_EQ(czytajPlik(slad), "dziecko");
    int status = 0;
    ::waitpid(dziecko, &status, 0);
    ::close(potok[0]);
    ::close(potok[1]);
    EXPECT_TRUE(std::filesystem::exists(folder.plik(plikBlokadyDanych)));
}

}  // namespace
