/*
 * Checks that Deskryptor owns exactly one open descriptor: moving hands it over, oddaj gives it up
 * without closing, and zamknij closes it once. It also checks that a chunked read whose callback
 * throws still closes its file. Both tests count this process's open descriptors before and after.
 */
#include <gtest/gtest.h>

#include <fcntl.h>

#include <filesystem>
#include <stdexcept>

#include "files/descriptor.h"
#include "files/file_read.h"
#include "test_support/temp_folder.h"

namespace {

// Counts the entries of /proc/self/fd. The tests compare only differences between two counts, so
// any descriptor the listing itself holds cancels out.
int otwarteDeskryptory() {
    int n = 0;
    for ([[maybe_unused]] const auto& w : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST(Deskryptor, ZamykaPrzenosiIOddaje) {
    FolderTymczasowy folder;
    zapiszPlik(folder.plik("a"), "x");
    const int przed = otwarteDeskryptory();
    {
        Deskryptor a(::open(folder.plik("a").c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(a.czyOtwarty());
        // Only b owns the descriptor after the move. The count rising by one, not two, shows that
        // nothing was duplicated.
        Deskryptor b = std::move(a);
        EXPECT_FALSE(a.czyOtwarty());
        EXPECT_EQ(otwarteDeskryptory(), przed + 1);
        // Ownership leaves b without a close, so the count stays raised until a takes the number
        // back and closes it.
        const int oddany = b.oddaj();
        EXPECT_EQ(otwarteDeskryptory(), przed + 1);
        a = Deskryptor(oddany);
        EXPECT_TRUE(a.zamknij());
        EXPECT_TRUE(a.zamknij()) << "a second close does nothing";
    }
    EXPECT_EQ(otwarteDeskryptory(), przed);
}

// A reader whose callback throws leaves no descriptor open.
TEST(Deskryptor, WyjatekZCzytaniaKawalkamiNieZostawiaOtwartegoPliku) {
    FolderTymczasowy folder;
    zapiszPlik(folder.plik("dane"), std::string(100, 'x'));
    const int przed = otwarteDeskryptory();
    EXPECT_THROW(czytajKawalkami(folder.plik("dane"), 10,
                                 [](std::size_t, std::string_view) -> bool { throw std::runtime_error("przerwane"); }),
                 std::runtime_error);
    EXPECT_EQ(otwarteDeskryptory(), przed);
}

}  // namespace
