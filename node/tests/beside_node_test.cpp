/*
 * Runs a real node process with serve --mine in a temporary folder and drives the command-line
 * tool beside it on the same folder: adding a node, sending coins, and two concurrent mine runs.
 * After stopping the server with SIGTERM, the test collects every block hash printed by the tool
 * runs and the server log. It checks that each hash appears in blockchain.dat and that the height
 * is one plus the number of distinct hashes. The helper wysokosc turns the height command's output
 * into an int.
 */
#include "fixtures.h"
#include "test_support/node_process.h"

#include <csignal>
#include <future>
#include <regex>
#include <set>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Returns -1 when the height command fails, so a waiting predicate such as ">= 3" just stays false
// instead of std::stoi throwing on empty output.
int wysokosc(const std::string& folder) {
    const WynikProcesu wynik = uruchomWezel(folder, {"height"});
    return wynik.kod == 0 ? std::stoi(wynik.wyjscie) : -1;
}

// The tool writes while serve --mine runs in the same folder: its changes
// reach the node, and three writers in three processes lose no block.
TEST(ObokWezla, TheToolWritesBesideARunningNodeAndNoBlockIsLost) {
    FolderTymczasowy folder;
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
    const std::string port = std::to_string(wolnyPort());
    ProcesWezla serwer(folder.sciezka, {"serve", "--port", port, "--mine", "--no-discovery"});
    ASSERT_TRUE(serwer.czekajNaNasluch(port, 20s)) << serwer.log();
    // Waits until the mining loop has added at least two blocks over genesis, so the tool's writes
    // really overlap a live, writing node.
    ASSERT_TRUE(czekajAz([&] { return wysokosc(folder.sciezka) >= 3; }, 60s)) << serwer.log();

    // A node added by the tool gets the running node's next push.
    MilczacyWezel nowy;
    const WynikProcesu dodanie =
        uruchomWezel(folder.sciezka, {"nodes", "add", "127.0.0.1", std::to_string(nowy.port())});
    EXPECT_EQ(dodanie.kod, 0) << dodanie.bledy;
    // The silent node only counts incoming connections; any connection within 60 s shows the
    // server picked up the node list the tool edited.
    EXPECT_TRUE(czekajAz([&] { return nowy.ilePolaczen() > 0; }, 60s)) << serwer.log();

    const std::string odbiorca = adresFrazy("zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong");
    // 1.5 KTB is stored as 150000000 units, the figure the last check looks for right after the
    // recipient's address.
    const WynikProcesu wyslanie = uruchomWezel(folder.sciezka, {"send", odbiorca, "1.5", "--port", port});
    EXPECT_EQ(wyslanie.kod, 0) << wyslanie.bledy;

    // Two writers at once beside the mining loop.
    auto kop = [&] { return uruchomWezel(folder.sciezka, {"mine", "20", "--port", port}); };
    // Both tool processes start at once on their own threads; calling get() in order only collects
    // their results.
    auto pierwszy = std::async(std::launch::async, kop);
    auto drugi = std::async(std::launch::async, kop);
    const WynikProcesu wynik1 = pierwszy.get();
    const WynikProcesu wynik2 = drugi.get();
    EXPECT_EQ(wynik1.kod, 0) << wynik1.bledy;
    EXPECT_EQ(wynik2.kod, 0) << wynik2.bledy;

    // A SIGTERM that ends with exit 0 means the server finished its writes before the file is
    // read.
    serwer.sygnal(SIGTERM);
    ASSERT_EQ(serwer.czekajNaKoniec(60s), 0) << serwer.log();

    EXPECT_EQ(uruchomWezel(folder.sciezka, {"validate"}).kod, 0);
    const std::string lancuch = czytajPlik(folder.plik("blockchain.dat"));
    std::set<std::string> wszystkie;
    for (const std::string* wyjscie : {&wynik1.wyjscie, &wynik2.wyjscie, &wyslanie.wyjscie}) {
        const std::vector<std::string> hashe = wykopaneHashe(*wyjscie);
        // The send run mines exactly one block carrying the transfer; each mine run mines twenty.
        EXPECT_EQ(hashe.size(), wyjscie == &wyslanie.wyjscie ? 1u : 20u);
        wszystkie.insert(hashe.begin(), hashe.end());
    }
    for (const std::string& hash : wykopaneHashe(serwer.log())) wszystkie.insert(hash);
    // Newlines on both sides make only a whole line of the file count, not part of a longer field.
    for (const std::string& hash : wszystkie) EXPECT_NE(lancuch.find("\n" + hash + "\n"), std::string::npos) << hash;
    // Genesis plus every distinct mined block, e.g. 20 + 20 + 1 + N from the server log gives 42 +
    // N; a block overwritten by another writer leaves its hash missing or the height short.
    EXPECT_EQ(wysokosc(folder.sciezka), 1 + static_cast<int>(wszystkie.size()));
    EXPECT_NE(lancuch.find("\n" + odbiorca + "\n150000000\n"), std::string::npos);
}

}  // namespace
