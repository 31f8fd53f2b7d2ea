#include "files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "test_support/temp_folder.h"

namespace {

int liczbaPlikow(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& w : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

mode_t trybPliku(const std::string& sciezka) {
    struct stat s {};
    ::stat(sciezka.c_str(), &s);
    return s.st_mode & 0777;
}

TEST(ZapiszPlikAtomowo, CreatesAndReplacesLeavingNoTemporaryFiles) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("dane.dat");
    ASSERT_TRUE(zapiszPlikAtomowo(plik, "pierwsza\n"));
    EXPECT_EQ(czytajPlik(plik), "pierwsza\n");
    ASSERT_TRUE(zapiszPlikAtomowo(plik, std::string("druga\0z zerem\n", 14)));
    EXPECT_EQ(czytajPlik(plik), std::string("druga\0z zerem\n", 14));
    ASSERT_TRUE(zapiszPlikAtomowo(plik, ""));
    EXPECT_EQ(czytajPlik(plik), "");
    EXPECT_EQ(liczbaPlikow(folder.sciezka), 1);
}

TEST(ZapiszPlikAtomowo, ModeOfTheFile) {
    FolderTymczasowy folder;
    const mode_t stara = ::umask(022);
    const std::string tajny = folder.plik("tajny.dat");
    ASSERT_TRUE(zapiszPlikAtomowo(tajny, "klucz\n", 0600));
    EXPECT_EQ(trybPliku(tajny), 0600u);
    // Replacing a file that was more open still ends at the requested mode.
    ::chmod(tajny.c_str(), 0666);
    ASSERT_TRUE(zapiszPlikAtomowo(tajny, "klucz2\n", 0600));
    EXPECT_EQ(trybPliku(tajny), 0600u);

    const std::string zwykly = folder.plik("zwykly.dat");
    ASSERT_TRUE(zapiszPlikAtomowo(zwykly, "x"));
    EXPECT_EQ(trybPliku(zwykly), 0644u);
    ::umask(stara);
}

TEST(ZapiszPlikAtomowo, FailuresReportFalseAndKeepTheOldState) {
    FolderTymczasowy folder;
    EXPECT_FALSE(zapiszPlikAtomowo(folder.plik("brak/plik.dat"), "x"));
    EXPECT_FALSE(zapiszPlikAtomowo("", "x"));

    // A folder in the way: the rename fails and the temporary file goes away.
    const std::string katalog = folder.plik("katalog");
    std::filesystem::create_directory(katalog);
    std::filesystem::create_directory(katalog + "/w_srodku");
    EXPECT_FALSE(zapiszPlikAtomowo(katalog, "x"));
    EXPECT_TRUE(std::filesystem::is_directory(katalog));
    EXPECT_EQ(liczbaPlikow(folder.sciezka), 1);
}

TEST(ZapisAtomowy, PiecesBecomeTheFileOnlyWhenCommitted) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("lancuch.dat");
    ASSERT_TRUE(zapiszPlikAtomowo(plik, "stary\n"));
    {
        ZapisAtomowy zapis(plik);
        ASSERT_TRUE(zapis.dopisz("no", 2));
        ASSERT_TRUE(zapis.dopisz("wy\n", 3));
        EXPECT_EQ(czytajPlik(plik), "stary\n");  // nothing shows before the commit
    }
    EXPECT_EQ(czytajPlik(plik), "stary\n");
    EXPECT_EQ(liczbaPlikow(folder.sciezka), 1) << "an abandoned write leaves no temporary file";

    ZapisAtomowy zapis(plik);
    ASSERT_TRUE(zapis.dopisz("no", 2));
    ASSERT_TRUE(zapis.dopisz("", 0));
    ASSERT_TRUE(zapis.dopisz("wy\n", 3));
    ASSERT_TRUE(zapis.zatwierdz());
    EXPECT_EQ(czytajPlik(plik), "nowy\n");
    EXPECT_FALSE(zapis.zatwierdz()) << "one commit per write";
    EXPECT_EQ(liczbaPlikow(folder.sciezka), 1);

    ZapisAtomowy bezFolderu(folder.plik("brak/plik.dat"));
    EXPECT_FALSE(bezFolderu.dopisz("x", 1));
    EXPECT_FALSE(bezFolderu.zatwierdz());
}

TEST(ZapiszPlikAtomowo, RelativePathUsesWorkingFolder) {
    FolderTymczasowy folder;
    const auto poprzedni = std::filesystem::current_path();
    std::filesystem::current_path(folder.sciezka);
    const bool ok = zapiszPlikAtomowo("wzgledny.dat", "abc");
    std::filesystem::current_path(poprzedni);
    ASSERT_TRUE(ok);
    EXPECT_EQ(czytajPlik(folder.plik("wzgledny.dat")), "abc");
}

}  // namespace
