/*
 * Runs the list subcommands, for nodes and for seeds alike, as separate processes against a fresh
 * folder and checks the exit code, stdout, stderr and the exact file text after each step. Entries
 * are kept one per line as "address port - -", in the order they were added, and a list of 1000
 * entries counts as full.
 */
#include "test_support/node_process.h"

#include <gtest/gtest.h>

namespace {

// The node list and the seed list behave alike.
class Listy : public ::testing::TestWithParam<std::pair<std::string, std::string>> {
protected:
    // Puts the subcommand of the current parameter in front, so {"add", ip, port} runs as "nodes
    // add ip port" or as "seeds add ip port".
    WynikProcesu uruchom(std::vector<std::string> argumenty) {
        argumenty.insert(argumenty.begin(), GetParam().first);
        return uruchomWezel(folder.sciezka, argumenty);
    }
    std::string plik() const { return folder.plik(GetParam().second); }

    FolderTymczasowy folder;
};

TEST_P(Listy, AddListAndRemove) {
    // With no list file yet, listing prints nothing.
    EXPECT_EQ(uruchom({}).wyjscie, "");
    // 1 and 65535 are the two edges of the accepted port range.
    for (const std::string port : {"1", "65535", "7000"}) {
        const WynikProcesu wynik = uruchom({"add", "10.0.0.5", port});
        EXPECT_EQ(wynik.kod, 0) << port << wynik.bledy;
    }
    // A second add of a known entry changes nothing.
    EXPECT_EQ(uruchom({"add", "10.0.0.5", "7000"}).kod, 0);
    const std::string lista = "10.0.0.5 1 - -\n10.0.0.5 65535 - -\n10.0.0.5 7000 - -\n";
    EXPECT_EQ(czytajPlik(plik()), lista);
    EXPECT_EQ(uruchom({}).wyjscie, lista);

    EXPECT_EQ(uruchom({"remove", "10.0.0.5", "65535"}).kod, 0);
    EXPECT_EQ(czytajPlik(plik()), "10.0.0.5 1 - -\n10.0.0.5 7000 - -\n");
    // Removing an entry that is no longer there fails with exit code 1 and a message on stderr.
    const WynikProcesu brak = uruchom({"remove", "10.0.0.5", "65535"});
    EXPECT_EQ(brak.kod, 1);
    EXPECT_FALSE(brak.bledy.empty());
}

TEST_P(Listy, BadAddressesAndPortsAreRefused) {
    // Refused here: a hostname, an empty address, three octets, an address with a space or a
    // newline, and ports of 0, 65536, letters, empty, with trailing letters or signed.
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {"localhost", "7000"}, {"", "7000"},       {"1.2.3", "7000"},    {"1.2.3.4 5", "7000"},
        {"1.2.3.4\n", "7000"}, {"1.2.3.4", "0"},   {"1.2.3.4", "65536"}, {"1.2.3.4", "abc"},
        {"1.2.3.4", ""},       {"1.2.3.4", "80x"}, {"1.2.3.4", "-7000"},
    };
    for (const auto& [ip, port] : przypadki) {
        const WynikProcesu wynik = uruchom({"add", ip, port});
        EXPECT_EQ(wynik.kod, 1) << ip << " " << port;
        // Either message is accepted, because the test does not fix which check runs first.
        EXPECT_TRUE(wynik.bledy == "Niepoprawny adres IP.\n" || wynik.bledy == "Niepoprawny port.\n") << wynik.bledy;
    }
    // No refused add may create the list file.
    EXPECT_FALSE(czyIstnieje(plik()));
}

TEST_P(Listy, AnEntryWrittenByHandCanBeRemoved) {
    // Remove still matches an entry that add would refuse, here a hostname with port 0 and a
    // comment field.
    zapiszPlik(plik(), "localhost 0 - Stary wpis\n10.0.0.1 7000 - -\n");
    EXPECT_EQ(uruchom({"remove", "localhost", "0"}).kod, 0);
    EXPECT_EQ(czytajPlik(plik()), "10.0.0.1 7000 - -\n");
}

// An entry added by hand gets into a full list and says whose place it took.
TEST_P(Listy, AFullListMakesRoomForAnEntryAddedByHand) {
    std::string pelna;
    for (int i = 0; i < 1000; ++i)
        pelna += "10.1." + std::to_string(i / 256) + "." + std::to_string(i % 256) + " 7000 - -\n";
    zapiszPlik(plik(), pelna);
    const WynikProcesu wynik = uruchom({"add", "10.0.0.5", "7000"});
    EXPECT_EQ(wynik.kod, 0) << wynik.bledy;
    // The expected victim is the entry written at i = 500: 500 / 256 = 1 and 500 % 256 = 244.
    EXPECT_EQ(wynik.wyjscie, "Dodano 10.0.0.5:7000 w miejsce 10.1.1.244:7000 (lista byla pelna, 1000 wpisow) (" +
                                 GetParam().second + ").\n");
    std::string oczekiwana = pelna;
    oczekiwana.erase(oczekiwana.find("10.1.1.244 "), std::string("10.1.1.244 7000 - -\n").size());
    EXPECT_EQ(czytajPlik(plik()), oczekiwana + "10.0.0.5 7000 - -\n");
    EXPECT_EQ(uruchom({"add", "10.1.0.7", "7000"}).wyjscie,
              "10.1.0.7:7000 jest juz na liscie (" + GetParam().second + ").\n");
}

// Runs each test twice, and the lambda names the two instances "nodes" and "seeds".
INSTANTIATE_TEST_SUITE_P(WezlyISeedy, Listy,
                         ::testing::Values(std::make_pair(std::string("nodes"), std::string("wezly.dat")),
                                           std::make_pair(std::string("seeds"), std::string("seedy.dat"))),
                         [](const auto& info) { return info.param.first; });

}  // namespace
