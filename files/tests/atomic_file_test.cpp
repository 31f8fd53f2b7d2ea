/*
 * Tests atomic replacement in temporary folders. It covers content with NUL bytes and empty
 * content, the requested mode under a umask, and failures that keep the old state. It also covers
 * pieces that show only after a commit, relative paths, writes through symbolic links, refusal of
 * targets that are not regular files, and removal of abandoned temporary files. liczbaPlikow and
 * tymczasowe inspect folder entries to prove that no temporary file was left. pidZakonczonego
 * supplies the pid of a process that has ended.
 */
#include "files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "test_support/temp_folder.h"

namespace {

int liczbaPlikow(const std::string& folder) {
    int n = 0;
    // Counts every entry, so a leftover temporary file lifts the count above 1.
    for ([[maybe_unused]] const auto& w : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

mode_t trybPliku(const std::string& sciezka) {
    struct stat s {};
    ::stat(sciezka.c_str(), &s);
    // Keeps only the permission bits, so the file type does not enter the comparison.
    return s.st_mode & 0777;
}

TEST(ZapiszPlikAtomowo, CreatesAndReplacesLeavingNoTemporaryFiles) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("dane.dat");
    ASSERT_TRUE(zapiszPlikAtomowo(plik, "pierwsza\n"));
    EXPECT_EQ(czytajPlik(plik), "pierwsza\n");
    // The length 14 makes the embedded NUL byte part of the content instead of its end.
    ASSERT_TRUE(zapiszPlikAtomowo(plik, std::string("druga\0z zerem\n", 14)));
    EXPECT_EQ(czytajPlik(plik), std::string("druga\0z zerem\n", 14));
    ASSERT_TRUE(zapiszPlikAtomowo(plik, ""));
    EXPECT_EQ(czytajPlik(plik), "");
    EXPECT_EQ(liczbaPlikow(folder.sciezka), 1);
}

TEST(ZapiszPlikAtomowo, ModeOfTheFile) {
    FolderTymczasowy folder;
    // A fixed umask of 022 makes 0644 and 0600 come out exactly; the old mask is restored at the
    // end.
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
    // A missing parent folder stops the temporary file from being created. An empty path resolves
    // to an empty target, so nothing starts.
    EXPECT_FALSE(zapiszPlikAtomowo(folder.plik("brak/plik.dat"), "x"));
    EXPECT_FALSE(zapiszPlikAtomowo("", "x"));

    // A folder in the way: the rename fails and the temporary file goes away.
    const std::string katalog = folder.plik("katalog");
    std::filesystem::create_directory(katalog);
    std::filesystem::create_directory(katalog + "/w_srodku");
    // A non-empty folder is refused as a target that is not a regular file. The count of 1 shows
    // that nothing was left beside it.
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
        // Pieces go only to the temporary file until the commit.
        EXPECT_EQ(czytajPlik(plik), "stary\n");  // nothing shows before the commit
    }
    EXPECT_EQ(czytajPlik(plik), "stary\n");
    EXPECT_EQ(liczbaPlikow(folder.sciezka), 1) << "an abandoned write leaves no temporary file";

    ZapisAtomowy zapis(plik);
    ASSERT_TRUE(zapis.dopisz("no", 2));
    // A zero-length piece succeeds and changes nothing.
    ASSERT_TRUE(zapis.dopisz("", 0));
    ASSERT_TRUE(zapis.dopisz("wy\n", 3));
    ASSERT_EQ(zapis.zatwierdz(), WynikZastapienia::Zastapiony);
    EXPECT_EQ(czytajPlik(plik), "nowy\n");
    // The first commit closed the descriptor, so a second one has nothing to do.
    EXPECT_EQ(zapis.zatwierdz(), WynikZastapienia::NieZastapiony) << "one commit per write";
    EXPECT_EQ(liczbaPlikow(folder.sciezka), 1);

    ZapisAtomowy bezFolderu(folder.plik("brak/plik.dat"));
    EXPECT_FALSE(bezFolderu.dopisz("x", 1));
    EXPECT_EQ(bezFolderu.zatwierdz(), WynikZastapienia::NieZastapiony);
}

TEST(ZapiszPlikAtomowo, RelativePathUsesWorkingFolder) {
    FolderTymczasowy folder;
    const auto poprzedni = std::filesystem::current_path();
    // The working folder is process-wide, so it is restored before any assertion can end the test
    // early.
    std::filesystem::current_path(folder.sciezka);
    const bool ok = zapiszPlikAtomowo("wzgledny.dat", "abc");
    std::filesystem::current_path(poprzedni);
    ASSERT_TRUE(ok);
    EXPECT_EQ(czytajPlik(folder.plik("wzgledny.dat")), "abc");
}

}  // namespace

namespace {

bool czyLink(const std::string& sciezka) {
    struct stat s {};
    return ::lstat(sciezka.c_str(), &s) == 0 && S_ISLNK(s.st_mode);
}

std::vector<std::string> tymczasowe(const std::string& folder) {
    std::vector<std::string> nazwy;
    for (const auto& w : std::filesystem::directory_iterator(folder)) {
        const std::string nazwa = w.path().filename().string();
        // Matches the ".tmp." part of the temporary name pattern.
        if (nazwa.find(".tmp.") != std::string::npos) nazwy.push_back(nazwa);
    }
    return nazwy;
}

// A pid no process has: a child that has already ended and been reaped.
pid_t pidZakonczonego() {
    // Once reaped, the child's pid belongs to no process, unless the system hands it out again in
    // the meantime.
    const pid_t dziecko = ::fork();
    if (dziecko == 0) ::_exit(0);
    int status = 0;
    ::waitpid(dziecko, &status, 0);
    return dziecko;
}

TEST(ZapiszPlikAtomowo, WritesThroughSymbolicLinksToTheirTarget) {
    struct Przypadek {
        const char* nazwa;
        std::string link;  // what the link in the data folder holds; {} for a chain of two links
        bool celIstnieje;
    };
    FolderTymczasowy dane;
    FolderTymczasowy inny;  // "another disk"
    const std::string cel = inny.plik("lancuch.dat");
    // The cases are an absolute link, a link relative to the data folder, a link to a missing
    // target, and a chain from the link through "posredni" to the target.
    const std::vector<Przypadek> przypadki = {
        {"absolute", cel, true},
        {"relative", std::filesystem::relative(cel, dane.sciezka).string(), true},
        {"dangling", cel, false},
        {"two links", {}, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Removing the target each round lets "dangling" start without it and the other cases
        // start with "stary".
        std::filesystem::remove(cel);
        if (p.celIstnieje) zapiszPlik(cel, "stary\n");
        const std::string plik = dane.plik(std::string("plik-") + p.nazwa);
        if (p.link.empty()) {
            std::filesystem::create_symlink(cel, dane.plik("posredni"));
            std::filesystem::create_symlink(dane.plik("posredni"), plik);
        } else {
            std::filesystem::create_symlink(p.link, plik);
        }
        ASSERT_TRUE(zapiszPlikAtomowo(plik, std::string("nowy ") + p.nazwa + "\n"));
        EXPECT_TRUE(czyLink(plik)) << "the link stays a link";
        EXPECT_EQ(czytajPlik(cel), std::string("nowy ") + p.nazwa + "\n");
        EXPECT_TRUE(tymczasowe(dane.sciezka).empty());
        // The temporary file is made beside the target in inny, so neither folder may keep one
        // after the commit.
        EXPECT_TRUE(tymczasowe(inny.sciezka).empty());
    }
    // Only the target itself is left in the other folder.
    EXPECT_EQ(liczbaPlikow(inny.sciezka), 1);
}

TEST(ZapiszPlikAtomowo, NeverReplacesWhatIsNotARegularFile) {
    FolderTymczasowy folder;
    const std::string fifo = folder.plik("fifo.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string doFifo = folder.plik("link-fifo.dat");
    std::filesystem::create_symlink(fifo, doFifo);
    const std::string doZer = folder.plik("link-zero.dat");
    // A character device. The later check on /dev shows the refusal happens before any temporary
    // file is created.
    std::filesystem::create_symlink("/dev/zero", doZer);
    const std::string petla = folder.plik("petla.dat");
    // A link to itself makes celZapisu run out of hops and return an empty path.
    std::filesystem::create_symlink(petla, petla);

    for (const std::string& plik : {fifo, doFifo, doZer, petla}) {
        SCOPED_TRACE(plik);
        EXPECT_FALSE(zapiszPlikAtomowo(plik, "x"));
        ZapisAtomowy zapis(plik);
        EXPECT_FALSE(zapis.dopisz("x", 1));
        EXPECT_EQ(zapis.zatwierdz(), WynikZastapienia::NieZastapiony);
    }
    struct stat s {};
    ASSERT_EQ(::stat(fifo.c_str(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
    ASSERT_EQ(::stat("/dev/zero", &s), 0);
    EXPECT_TRUE(S_ISCHR(s.st_mode));
    EXPECT_TRUE(tymczasowe(folder.sciezka).empty());
    EXPECT_TRUE(tymczasowe("/dev").empty());
}

TEST(PorzuconePlikiTymczasowe, OnlyThoseOfTheGivenFilesAndOfEndedProcessesGo) {
    FolderTymczasowy folder;
    FolderTymczasowy inny;
    // martwy is the pid of a process that has ended; zywy is this test's own running pid.
    const std::string martwy = std::to_string(pidZakonczonego());
    const std::string zywy = std::to_string(::getpid());
    // wezly.dat is a link to inny/cel.dat, so cleanup must also look beside cel.dat in the other
    // folder.
    std::filesystem::create_symlink(inny.plik("cel.dat"), folder.plik("wezly.dat"));

    const std::vector<std::string> usuwane = {
        "blockchain.dat.tmp." + martwy + ".0",
        "blockchain.dat.tmp." + martwy + ".17",
        "seedy.dat.tmp." + martwy + ".2",
    };
    const std::vector<std::string> zostajace = {
        "blockchain.dat.tmp." + zywy + ".0",  // a save in progress
        "blockchain.dat.tmp." + martwy,       // not the program's pattern
        "blockchain.dat.tmp.abc.0",
        "blockchain.dat.tmp." + martwy + ".0x",
        "blockchain.dat.tmp." + martwy + ".",
        "notatki.txt.tmp." + martwy + ".0",  // not one of its files
        "blockchain.dat",
    };
    for (const auto& nazwa : usuwane) zapiszPlik(folder.plik(nazwa), "x");
    for (const auto& nazwa : zostajace) zapiszPlik(folder.plik(nazwa), "x");
    // Removed, because its name is that of the target of the wezly.dat link; the next file's
    // "inny.dat" is neither a listed name nor a link target.
    zapiszPlik(inny.plik("cel.dat.tmp." + martwy + ".3"), "x");  // beside a link's target
    zapiszPlik(inny.plik("inny.dat.tmp." + martwy + ".3"), "x");
    // A folder with a removable name survives, because only regular files are unlinked.
    std::filesystem::create_directory(folder.plik("seedy.dat.tmp." + martwy + ".9"));

    // 4 is the three listed in usuwane plus the one beside the link's target.
    EXPECT_EQ(usunPorzuconePlikiTymczasowe(folder.sciezka, {"blockchain.dat", "wezly.dat", "seedy.dat"}), 4);
    for (const auto& nazwa : usuwane) EXPECT_FALSE(std::filesystem::exists(folder.plik(nazwa))) << nazwa;
    for (const auto& nazwa : zostajace) EXPECT_TRUE(std::filesystem::exists(folder.plik(nazwa))) << nazwa;
    EXPECT_FALSE(std::filesystem::exists(inny.plik("cel.dat.tmp." + martwy + ".3")));
    EXPECT_TRUE(std::filesystem::exists(inny.plik("inny.dat.tmp." + martwy + ".3")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.plik("seedy.dat.tmp." + martwy + ".9")));
}

}  // namespace
