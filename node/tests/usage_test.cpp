/*
 * Runs the node program as a child process and checks its command-line contract. A request for
 * help prints the usage on standard output and exits 0. A malformed call exits 2 with the usage on
 * standard error. A data folder that cannot be opened exits 1. Each case starts a fresh process
 * through the test_support helpers.
 */
#include "test_support/node_process.h"

#include <gtest/gtest.h>

namespace {

const std::string poczatekUzycia = "Uzycie: kettlebright-node";

TEST(Uzycie, HelpPrintsUsageAndSucceeds) {
    for (const auto& argumenty : std::vector<std::vector<std::string>>{{"--help"}, {"mine", "-h"}}) {
        const WynikProcesu wynik = uruchomWezelBezFolderu(argumenty);
        EXPECT_EQ(wynik.kod, 0) << argumenty[0];
        // rfind with start position 0 can only match at index 0, so this checks that the output
        // begins with the usage line and does not merely contain it.
        EXPECT_EQ(wynik.wyjscie.rfind(poczatekUzycia, 0), 0u) << wynik.wyjscie;
    }
}

TEST(Uzycie, MalformedCallsExitWithTwoAndTheUsage) {
    FolderTymczasowy folder;
    const std::vector<std::vector<std::string>> przypadki = {
        {},
        {"bogus"},
        {"init", "extra"},
        {"restore", "zoo"},
        {"address", "x"},
        {"balance", "a", "b"},
        {"height", "1"},
        {"chain", "x"},
        {"validate", "x"},
        {"mine", "1", "2"},
        {"send", "abc"},
        {"send", "a", "1", "x"},
        {"broadcast", "x"},
        {"mine", "--port"},
        {"send", "a", "--port", "1700"},
        {"nodes", "add", "127.0.0.1"},
        {"nodes", "list"},
        {"seeds", "remove"},
        {"serve", "--port"},
        {"serve", "--bogus"},
    };
    for (const auto& argumenty : przypadki) {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, argumenty);
        // An empty argument list has no first element to label a failed expectation, so a
        // placeholder names that case.
        const std::string opis = argumenty.empty() ? std::string("(none)") : argumenty[0];
        EXPECT_EQ(wynik.kod, 2) << opis;
        EXPECT_NE(wynik.bledy.find(poczatekUzycia), std::string::npos) << opis;
    }
    // The global option is given without its folder. The run skips the helper's own --datadir so
    // that the flag really is the last argument.
    EXPECT_EQ(uruchomWezelBezFolderu({"--datadir"}).kod, 2);
    // Nothing was created by a refused call.
    EXPECT_FALSE(czyIstnieje(folder.plik("moj_portfel.dat")));
}

TEST(Uzycie, MissingDataFolderIsAFailure) {
    FolderTymczasowy folder;
    const WynikProcesu wynik = uruchomWezel(folder.plik("nie-ma"), {"height"});
    EXPECT_EQ(wynik.kod, 1);
    EXPECT_NE(wynik.bledy.find("Nie mozna otworzyc folderu danych"), std::string::npos);
}

}  // namespace
