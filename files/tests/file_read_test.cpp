/*
 * Tests how a file's kind and access are classified and how it is read whole or in pieces. Each
 * case is checked against one StanPliku value: Zwykly for readable regular files (links followed),
 * NieZwykly for FIFOs, devices and folders, Brak for missing targets, and BrakDostepu for
 * permission denial. The access case needs a user without rights, so stanDlaObcego drops to one in
 * a forked child and passes the state back through its exit code.
 */
#include "files/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "test_support/temp_folder.h"

namespace {

// The state of `sciezka` as a user without rights to it sees it: root reads
// everything, so the check runs in a child that has become "nobody".
StanPliku stanDlaObcego(const std::string& sciezka) {
    // A process that is not root already lacks rights to files it cannot read, so it checks in
    // place.
    if (::geteuid() != 0) return zbadajPlik(sciezka);
    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
        // Exit code 100 marks a failed switch of user. The check below that the code is under 100
        // makes that a test failure instead of a state, which relies on every StanPliku value
        // being below 100.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        ZawartoscPliku plik;
        plik.wczytaj(sciezka);
        ::_exit(static_cast<int>(plik.stan()));
    }
    int status = 0;
    ::waitpid(dziecko, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_LT(WEXITSTATUS(status), 100);
    return static_cast<StanPliku>(WEXITSTATUS(status));
}

TEST(ZawartoscPliku, OnlyRegularFilesAreReadAndTheReasonIsKept) {
    FolderTymczasowy folder;
    zapiszPlik(folder.plik("zwykly.dat"), "tresc\n");
    std::filesystem::create_symlink(folder.plik("zwykly.dat"), folder.plik("link.dat"));
    ASSERT_EQ(::mkfifo(folder.plik("fifo.dat").c_str(), 0644), 0);
    // /dev/zero is a character device that never ends, so reading it would not stop. It must be
    // classified as NieZwykly before any read.
    std::filesystem::create_symlink("/dev/zero", folder.plik("zera.dat"));
    std::filesystem::create_directory(folder.plik("folder.dat"));
    // A dangling link counts as Brak, like brak.dat, which does not exist at all.
    std::filesystem::create_symlink(folder.plik("nie-ma"), folder.plik("wiszacy.dat"));

    struct Przypadek {
        const char* nazwa;
        StanPliku stan;
    };
    const Przypadek przypadki[] = {
        {"zwykly.dat", StanPliku::Zwykly},  {"link.dat", StanPliku::Zwykly},      {"fifo.dat", StanPliku::NieZwykly},
        {"zera.dat", StanPliku::NieZwykly}, {"folder.dat", StanPliku::NieZwykly}, {"wiszacy.dat", StanPliku::Brak},
        {"brak.dat", StanPliku::Brak},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A FIFO without a writer must not block either of these.
        EXPECT_EQ(zbadajPlik(folder.plik(p.nazwa)), p.stan);
        ZawartoscPliku plik;
        EXPECT_EQ(plik.wczytaj(folder.plik(p.nazwa)), p.stan == StanPliku::Zwykly);
        EXPECT_EQ(plik.stan(), p.stan);
        // Any state other than Zwykly must leave the view empty, not partly filled.
        EXPECT_EQ(plik.widok(), p.stan == StanPliku::Zwykly ? "tresc\n" : "");
    }
}

TEST(CzytajKawalkami, PiecesInOrderUntilTheCallerStops) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("zwykly.dat");
    zapiszPlik(plik, "0123456789");
    ASSERT_EQ(::mkfifo(folder.plik("fifo.dat").c_str(), 0644), 0);

    struct Przypadek {
        const char* nazwa;
        std::size_t kawalek, doKonca;  // the caller stops after `doKonca` pieces
        StanPliku stan;
        std::string przeczytane;  // "pozycja:dane " per piece
    };
    const Przypadek przypadki[] = {
        {"zwykly.dat", 4, 9, StanPliku::Zwykly, "0:0123 4:4567 8:89 "},
        {"zwykly.dat", 64, 9, StanPliku::Zwykly, "0:0123456789 "},
        {"zwykly.dat", 4, 1, StanPliku::Zwykly, "0:0123 "},
        {"fifo.dat", 4, 9, StanPliku::NieZwykly, ""},
        {"brak.dat", 4, 9, StanPliku::Brak, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.nazwa) + " " + std::to_string(p.kawalek) + " " + std::to_string(p.doKonca));
        std::string przeczytane;
        std::size_t kawalkow = 0;
        const StanPliku stan =
            czytajKawalkami(folder.plik(p.nazwa), p.kawalek, [&](std::size_t pozycja, std::string_view dane) {
                przeczytane += std::to_string(pozycja) + ":" + std::string(dane) + " ";
                // The callback returns false once kawalkow reaches doKonca. With doKonca 1, the
                // first call gives 1 < 1, which is false, so reading stops after "0123".
                return ++kawalkow < p.doKonca;
            });
        EXPECT_EQ(stan, p.stan);
        EXPECT_EQ(przeczytane, p.przeczytane);
    }
}

TEST(ZawartoscPliku, AFileWithoutReadPermissionIsUnreadableNotMissing) {
    FolderTymczasowy folder;
    ::chmod(folder.sciezka.c_str(), 0755);
    const std::string plik = folder.plik("tajny.dat");
    zapiszPlik(plik, "tresc\n");
    ASSERT_EQ(::chmod(plik.c_str(), 0600), 0);
    if (::geteuid() == 0) {
        // Under root the file is made root's, so the child running as 65534 is neither its owner
        // nor its group.
        ASSERT_EQ(::chown(plik.c_str(), 0, 0), 0);
    }
    // Mode 0600 gives others no read bit, so the file exists but is unreadable. That must be
    // BrakDostepu, not Brak.
    EXPECT_EQ(stanDlaObcego(plik), StanPliku::BrakDostepu);
    ASSERT_EQ(::chmod(plik.c_str(), 0644), 0);
    EXPECT_EQ(stanDlaObcego(plik), StanPliku::Zwykly);
}

}  // namespace
