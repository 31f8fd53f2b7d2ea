#include "ledger/side_branches.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "test_support/temp_folder.h"

namespace {

std::size_t plikowGalezi(const std::string& folder) {
    std::size_t ile = 0;
    for (const auto& wpis : std::filesystem::directory_iterator(folder))
        if (wpis.path().filename().string().rfind("galaz.", 0) == 0) ++ile;
    return ile;
}

GaleziePoboczne::Galaz galaz(std::int32_t wspolne, std::int32_t wysokosc) {
    GaleziePoboczne::Galaz g;
    g.wspolne = wspolne;
    g.hashPodstawy = "aa";
    g.wysokosc = wysokosc;
    g.hashKonca = "bb";
    return g;
}

}  // namespace

// Kept aside within bounds: per source, a few sources, a size, an age; on
// disk, and gone with the object.
TEST(GaleziePoboczne, KeptPerSourceWithinBoundsAndRemoved) {
    FolderTymczasowy folder;
    const std::string prefiks = folder.plik("galaz.");
    {
        GaleziePoboczne galezie(prefiks, 2);
        ASSERT_TRUE(galezie.zacznij("a", galaz(3, 5), "AB"));
        ASSERT_TRUE(galezie.dolacz("a", "CD", 2, "cc", 100));
        std::string tekst;
        ASSERT_TRUE(galezie.czytaj("a", tekst));
        EXPECT_EQ(tekst, "ABCD");
        EXPECT_EQ(galezie.znajdz("a")->wysokosc, 7);
        EXPECT_EQ(galezie.znajdz("a")->hashKonca, "cc");

        // A third source drops the oldest branch.
        ASSERT_TRUE(galezie.zacznij("b", galaz(1, 2), "x"));
        ASSERT_TRUE(galezie.zacznij("c", galaz(1, 2), "y"));
        EXPECT_FALSE(galezie.znajdz("a"));
        EXPECT_TRUE(galezie.znajdz("b"));
        EXPECT_EQ(plikowGalezi(folder.sciezka), 2u);

        // Past its size a branch is dropped, not grown.
        EXPECT_FALSE(galezie.dolacz("b", "0123456789", 1, "dd", 8));
        EXPECT_FALSE(galezie.znajdz("b"));
        EXPECT_EQ(plikowGalezi(folder.sciezka), 1u);
    }
    EXPECT_EQ(plikowGalezi(folder.sciezka), 0u);

    GaleziePoboczne stare(prefiks, 4, std::chrono::seconds(0));
    ASSERT_TRUE(stare.zacznij("a", galaz(1, 2), "x"));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(stare.znajdz("a")) << "a branch that got no piece for its age is dropped";
    EXPECT_EQ(plikowGalezi(folder.sciezka), 0u);
}

// Files a stopped node left are removed at the next start; other files stay.
TEST(GaleziePoboczne, LeftFilesRemoved) {
    FolderTymczasowy folder;
    for (const char* nazwa : {"galaz.1", "galaz.27", "galaz.x", "galaz."})
        std::ofstream(folder.plik(nazwa)) << "x";
    GaleziePoboczne::usunPozostawione(folder.plik("galaz."));
    EXPECT_FALSE(std::filesystem::exists(folder.plik("galaz.1")));
    EXPECT_FALSE(std::filesystem::exists(folder.plik("galaz.27")));
    EXPECT_TRUE(std::filesystem::exists(folder.plik("galaz.x")));
    EXPECT_TRUE(std::filesystem::exists(folder.plik("galaz.")));
}
