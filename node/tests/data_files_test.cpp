/*
 * Checks how the node program treats its three data files (blockchain.dat, wezly.dat,
 * moj_portfel.dat) when they are not regular files, are symbolic links, cannot be read, or cannot
 * be saved on a full disk. It also checks how serve clears temporary files left by interrupted
 * saves. Each test prepares a temporary folder or a small mounted disk, alters the files and runs
 * the program as separate processes. It then inspects the files directly with lstat, directory
 * iteration or byte comparison. The JakoObcy guard switches effective ids to 65534 for the span of
 * a block when the test runs as root, so that permission checks apply.
 */
#include "fixtures.h"
#include "test_support/node_process.h"
#include "test_support/small_disk.h"

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The common tail of the refusal message, matched after each data file's name.
const std::string nieZwykly = "nie jest zwyklym plikiem";

// Data files that are no regular files are refused by every command that
// reads them, without waiting on a FIFO for ever.
TEST(PlikiDanych, WhatIsNotARegularFileIsRefusedAndLeftAsItIs) {
    // Each kind creates a non-regular entry at a path; a plain function pointer works because none
    // of the lambdas capture anything.
    struct Rodzaj {
        const char* nazwa;
        void (*utworz)(const std::string& sciezka);
    };
    // A FIFO would block a plain open for reading until a writer appears, a link to /dev/zero
    // would read without end, and a folder cannot be read as a file.
    const Rodzaj rodzaje[] = {
        {"FIFO", [](const std::string& s) { ASSERT_EQ(::mkfifo(s.c_str(), 0644), 0); }},
        {"link to /dev/zero", [](const std::string& s) { std::filesystem::create_symlink("/dev/zero", s); }},
        {"folder", [](const std::string& s) { std::filesystem::create_directory(s); }},
    };
    struct Plik {
        const char* nazwa;
        std::vector<std::vector<std::string>> polecenia;
    };
    const std::string obcy(64, 'c');
    // Each data file is paired with the commands that read it; send uses 64 'c' characters as its
    // recipient.
    const Plik pliki[] = {
        {"blockchain.dat",
         {{"height"},
          {"chain"},
          {"balance"},
          {"validate"},
          {"mine"},
          {"send", obcy, "1"},
          {"broadcast"},
          {"serve", "--port", "1", "--no-discovery"}}},
        {"wezly.dat", {{"nodes"}, {"nodes", "add", "10.0.0.1", "7000"}, {"serve", "--port", "1", "--no-discovery"}}},
        {"moj_portfel.dat", {{"address"}, {"balance"}, {"mine"}}},
    };
    for (const Rodzaj& rodzaj : rodzaje) {
        for (const Plik& plik : pliki) {
            SCOPED_TRACE(std::string(rodzaj.nazwa) + " as " + plik.nazwa);
            FolderTymczasowy folder;
            // restore writes moj_portfel.dat itself, so it is skipped for that file; this leaves
            // the wallet path free for the non-regular entry.
            if (std::string(plik.nazwa) != "moj_portfel.dat") {
                ASSERT_EQ(uruchomWezel(folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
            }
            rodzaj.utworz(folder.plik(plik.nazwa));
            for (const auto& argumenty : plik.polecenia) {
                const WynikProcesu wynik = uruchomWezel(folder.sciezka, argumenty);
                EXPECT_EQ(wynik.kod, 1) << argumenty[0];
                EXPECT_NE(wynik.bledy.find("Plik " + std::string(plik.nazwa) + " " + nieZwykly), std::string::npos)
                    << argumenty[0] << ": " << wynik.bledy;
            }
            // lstat rather than stat, so a link is inspected itself and not /dev/zero; the entry
            // must still not be a regular file, i.e. no command replaced it.
            struct stat s {};
            EXPECT_EQ(::lstat(folder.plik(plik.nazwa).c_str(), &s), 0);
            EXPECT_FALSE(S_ISREG(s.st_mode));
        }
    }
}

// Data files that are links to another folder (another disk) stay links:
// every save replaces the target, beside it.
TEST(PlikiDanych, SavesGoThroughSymbolicLinks) {
    FolderTymczasowy folder, inny;
    // Every data file starts as a dangling link into the other folder, before restore writes
    // anything.
    for (const std::string nazwa : {"blockchain.dat", "wezly.dat", "moj_portfel.dat"})
        std::filesystem::create_symlink(inny.plik(nazwa), folder.plik(nazwa));
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"mine", "2"}).kod, 0);
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"nodes", "add", "10.0.0.1", "7000"}).kod, 0);
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"nodes", "add", "10.0.0.2", "7000"}).kod, 0);
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"nodes", "remove", "10.0.0.1", "7000"}).kod, 0);

    for (const std::string nazwa : {"blockchain.dat", "wezly.dat", "moj_portfel.dat"})
        EXPECT_TRUE(std::filesystem::is_symlink(folder.plik(nazwa))) << nazwa;
    EXPECT_EQ(uruchomWezel(inny.sciezka, {"height"}).wyjscie, "3\n");
    EXPECT_EQ(czytajPlik(inny.plik("wezly.dat")), "10.0.0.2 7000 - -\n");
    EXPECT_EQ(uruchomWezel(inny.sciezka, {"address"}).wyjscie, adresFrazy(frazaTestowa) + "\n");
    // Neither folder may hold a name with ".tmp." afterwards, in either the folder of the links or
    // the folder of their targets.
    for (const FolderTymczasowy* f : {&folder, &inny})
        for (const auto& w : std::filesystem::directory_iterator(f->sciezka))
            EXPECT_EQ(w.path().filename().string().find(".tmp."), std::string::npos) << w.path();
}

// Runs the node with the effective ids of "nobody" while it lives: root
// reads every file whatever its mode.
class JakoObcy {
public:
    // Acts only when running as root. The group is changed before the user, because once the
    // effective user is not root, setegid would no longer be permitted. Otherwise aktywny stays
    // false and the destructor does nothing.
    JakoObcy() { aktywny = ::geteuid() == 0 && ::setegid(65534) == 0 && ::seteuid(65534) == 0; }
    ~JakoObcy() {
        if (aktywny) {
            // The order is reversed when restoring: the user first, since regaining root is what
            // lets setegid(0) succeed.
            [[maybe_unused]] const int u = ::seteuid(0);
            [[maybe_unused]] const int g = ::setegid(0);
        }
    }

private:
    bool aktywny = false;
};

TEST(PlikiDanych, AFileWithoutReadPermissionIsUnreadableNotDamaged) {
    FolderTymczasowy folder;
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"mine"}).kod, 0);
    ::chmod(folder.sciezka.c_str(), 0755);
    // As root, mode 0600 on a root-owned file already shuts out user 65534; without root the guard
    // does nothing, so mode 0 is needed to deny even the owner.
    ASSERT_EQ(::chmod(folder.plik("blockchain.dat").c_str(), 0600), 0);
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(folder.plik("blockchain.dat").c_str(), 0), 0);
    }
    const std::string lancuch = czytajPlik(folder.plik("blockchain.dat"));
    // A copy of the program that the other user can reach, wherever the build is.
    FolderTymczasowy programy;
    ::chmod(programy.sciezka.c_str(), 0755);
    const std::string program = programy.plik("kettlebright-node");
    std::filesystem::copy_file(programWezla(), program);
    ::chmod(program.c_str(), 0755);

    // Declared outside the block so the results outlive the guard, which restores the ids before
    // any assertion runs.
    WynikProcesu wysokosc, adres;
    {
        JakoObcy obcy;
        wysokosc = uruchomWezelZProgramu(program, folder.sciezka, {"height"});
        adres = uruchomWezelZProgramu(program, folder.sciezka, {"address"});
    }
    EXPECT_EQ(wysokosc.kod, 1);
    // Only the first line: a sanitized build's leak checker cannot trace a
    // process under other ids and says so after it.
    EXPECT_EQ(linie(wysokosc.bledy).at(0),
              "Nie mozna odczytac pliku blockchain.dat - brak uprawnien. Zostawiono go bez zmian.");
    // Without root, only the height run is meaningful, since the ordinary user still owns and can
    // read the wallet.
    if (::geteuid() == 0) {
        // The wallet is written for its owner only.
        EXPECT_EQ(adres.kod, 1);
        EXPECT_EQ(linie(adres.bledy).at(0),
                  "Nie mozna odczytac pliku moj_portfel.dat - brak uprawnien. Zostawiono go bez zmian.");
    }
    EXPECT_EQ(czytajPlik(folder.plik("blockchain.dat")), lancuch);
}

// A full disk: the tool's save fails with exit 1, and serve's mining loop
// stops with a message while the node goes on.
TEST(PlikiDanych, AFullDiskFailsTheSaveAndStopsTheMiningLoop) {
    // A 256 KiB disk; the test is skipped with the stated reason where none can be mounted.
    MalyDysk dysk(256 * 1024);
    if (!dysk.czyZamontowany()) GTEST_SKIP() << "no small disk for this test: " << dysk.powod();
    ASSERT_EQ(uruchomWezel(dysk.sciezka, {"restore"}, frazaTestowa).kod, 0);
    ASSERT_EQ(uruchomWezel(dysk.sciezka, {"mine"}).kod, 0);
    MalyDysk::dopelnijDoStrony(dysk.plik("blockchain.dat"));
    const std::string lancuch = czytajPlik(dysk.plik("blockchain.dat"));
    dysk.zapelnij();

    for (const std::vector<std::string>& argumenty :
         {std::vector<std::string>{"mine", "3"}, std::vector<std::string>{"send", std::string(64, 'c'), "1"}}) {
        const WynikProcesu wynik = uruchomWezel(dysk.sciezka, argumenty);
        EXPECT_EQ(wynik.kod, 1) << argumenty[0];
        // stderr holds exactly the one short line, while stdout also carries the longer message
        // about the chain.
        EXPECT_EQ(wynik.bledy, "Nie udalo sie zapisac pliku blockchain.dat.\n") << argumenty[0];
        EXPECT_NE(wynik.wyjscie.find("Nie udalo sie zapisac lancucha do pliku blockchain.dat.\n"), std::string::npos);
    }

    const std::string port = std::to_string(wolnyPort());
    ProcesWezla serwer(dysk.sciezka, {"serve", "--port", port, "--mine", "--no-discovery"});
    // serve still starts, and only its mining loop stops on the failed save; SIGTERM then still
    // ends it with exit 0.
    EXPECT_TRUE(serwer.czekajNaLog("Kopanie zatrzymane: nie udalo sie zapisac bloku do pliku blockchain.dat.", 60s))
        << serwer.log();
    serwer.sygnal(SIGTERM);
    EXPECT_EQ(serwer.czekajNaKoniec(10s), 0) << serwer.log();
    // The chain file keeps its earlier bytes, so no failed save truncated or partly overwrote it.
    EXPECT_EQ(czytajPlik(dysk.plik("blockchain.dat")), lancuch);
    for (const auto& w : std::filesystem::directory_iterator(dysk.sciezka))
        EXPECT_EQ(w.path().filename().string().find(".tmp."), std::string::npos) << w.path();
}

// serve removes what saves killed half-way left behind, and nothing else.
TEST(PlikiDanych, ServeRemovesStaleTemporaryFilesOfItsOwnSaves) {
    FolderTymczasowy folder;
    // Names take the form name.tmp.pid.counter; a pid no live process has marks the file as left
    // behind.
    const std::string martwy = "999999999";  // above any pid the system hands out
    const std::vector<std::string> porzucone = {"blockchain.dat.tmp." + martwy + ".0",
                                                "wezly.dat.tmp." + martwy + ".4"};
    for (const std::string& nazwa : porzucone) zapiszPlik(folder.plik(nazwa), "x");
    // This is not the name of a data file, so serve keeps it; the count logged is therefore 2.
    zapiszPlik(folder.plik("moje.tmp." + martwy + ".0"), "x");
    const std::string port = std::to_string(wolnyPort());
    ProcesWezla serwer(folder.sciezka, {"serve", "--port", port, "--no-discovery"});
    ASSERT_TRUE(serwer.czekajNaNasluch(port, 20s)) << serwer.log();
    EXPECT_NE(serwer.log().find("Usunieto porzucone pliki tymczasowe: 2."), std::string::npos) << serwer.log();
    for (const std::string& nazwa : porzucone) EXPECT_FALSE(czyIstnieje(folder.plik(nazwa))) << nazwa;
    EXPECT_TRUE(czyIstnieje(folder.plik("moje.tmp." + martwy + ".0")));
    serwer.sygnal(SIGTERM);
    EXPECT_EQ(serwer.czekajNaKoniec(10s), 0);
}

}  // namespace
