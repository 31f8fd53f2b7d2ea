/*
 * Starts several node processes on loopback, each in its own folder, and links them through the
 * nodes and seeds list commands before any of them starts. The tests then poll the chain files
 * until the nodes hold byte-identical chains, and print how long that took. Several tests stop
 * nodes and mine offline, so the running nodes must close the gap once they are restarted.
 */
#include "test_support/node_process.h"

#include <csignal>
#include <iostream>
#include <memory>

#include <gtest/gtest.h>

// Several kettlebright-node processes on loopback exchanging chains.
namespace {

using namespace std::chrono_literals;
using Zegar = std::chrono::steady_clock;

// Used only for the timing lines printed to stdout; no test asserts on it.
long long msOd(Zegar::time_point poczatek) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Zegar::now() - poczatek).count();
}

// A data folder with the port its node listens on.
struct Wezel : FolderZWezlem {
    std::string lancuch() const { return czytajPlik(plikLancucha()); }
    int wysokosc() const { return wysokoscPliku(plikLancucha()); }

    // The ASSERT inside this void helper returns only from the helper, so a failed command marks
    // the test as failed but the caller goes on.
    void polecenie(const std::vector<std::string>& argumenty) const {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, argumenty);
        ASSERT_EQ(wynik.kod, 0) << wynik.wyjscie << wynik.bledy;
    }

    // Uses inny.port, which is known before inny runs, so peers can be linked in any order before
    // any of them starts.
    void znaj(const Wezel& inny) const { polecenie({"nodes", "add", "127.0.0.1", inny.port}); }
};

// Compares every chain file byte for byte with the first. An empty first file counts as no
// agreement, so nodes that have not yet written a chain never pass. Needs a non-empty vector.
bool czyTeSameLancuchy(const std::vector<const Wezel*>& wezly) {
    const std::string wzor = wezly.front()->lancuch();
    for (const Wezel* w : wezly)
        if (w->lancuch() != wzor) return false;
    return !wzor.empty();
}

TEST(Siec, TwoListenersKeepPaceWithAMinerAndEndWithItsChain) {
    Wezel gornik, s1, s2;
    gornik.polecenie({"init"});
    gornik.znaj(s1);
    gornik.znaj(s2);
    s1.znaj(gornik);
    s1.znaj(s2);
    s2.znaj(gornik);
    s2.znaj(s1);
    ASSERT_TRUE(s1.uruchom()) << s1.log();
    ASSERT_TRUE(s2.uruchom()) << s2.log();
    ASSERT_TRUE(gornik.uruchom({"--mine"})) << gornik.log();

    EXPECT_TRUE(czekajAz([&] { return s1.wysokosc() >= 30 && s2.wysokosc() >= 30; }, 60s))
        << gornik.log() << s1.log() << s2.log();
    // Stopping the miner fixes the chain that the listeners must reach within the 5 s below.
    ASSERT_EQ(gornik.zatrzymaj(), 0) << gornik.log();

    const auto poczatek = Zegar::now();
    EXPECT_TRUE(czekajAz(
        [&] {
            return czyTeSameLancuchy({&gornik, &s1, &s2});
        },
        5s))
        << "miner " << gornik.wysokosc() << ", listeners " << s1.wysokosc() << " and " << s2.wysokosc();
    std::cout << "listeners hold the miner's " << gornik.wysokosc() << " blocks " << msOd(poczatek)
              << " ms after its exit\n";
    EXPECT_GE(gornik.wysokosc(), 30);
    EXPECT_EQ(s1.zatrzymaj(), 0) << s1.log();
    EXPECT_EQ(s2.zatrzymaj(), 0) << s2.log();
}

// init gives one block, so the seed holds 1 + 5 = 6 blocks. The fresh node reaches the seed only
// through its seed list and must end with exactly 6.
TEST(Siec, AFreshNodeTakesOverTheLongerChainOfItsSeed) {
    Wezel seed, nowy;
    seed.polecenie({"init"});
    seed.polecenie({"mine", "5"});
    nowy.polecenie({"seeds", "add", "127.0.0.1", seed.port});
    ASSERT_TRUE(seed.uruchom()) << seed.log();
    ASSERT_TRUE(nowy.uruchom()) << nowy.log();

    const auto poczatek = Zegar::now();
    EXPECT_TRUE(czekajAz(
        [&] {
            return czyTeSameLancuchy({&seed, &nowy});
        },
        10s))
        << "new node at " << nowy.wysokosc() << "\n"
        << nowy.log() << seed.log();
    std::cout << "the new node held the seed's chain " << msOd(poczatek) << " ms after it listened\n";
    EXPECT_EQ(nowy.wysokosc(), 6);
}

TEST(Siec, ARestartedNodeCatchesUpWithTheNodeItKnows) {
    Wezel a, b;
    a.polecenie({"init"});
    a.polecenie({"mine", "3"});
    // B starts from a copy of A's 4-block chain (1 + 3).
    zapiszPlik(b.folder.plik("blockchain.dat"), a.lancuch());
    b.znaj(a);
    ASSERT_TRUE(a.uruchom()) << a.log();
    ASSERT_TRUE(b.uruchom()) << b.log();
    ASSERT_EQ(b.zatrzymaj(), 0) << b.log();
    ASSERT_EQ(a.zatrzymaj(), 0) << a.log();

    // B is down while A mines, so only B's start can bring the blocks over.
    a.polecenie({"mine", "5"});
    // 4 + 5 = 9 blocks, which B has never seen.
    ASSERT_EQ(a.wysokosc(), 9);
    ASSERT_TRUE(a.uruchom()) << a.log();
    ASSERT_TRUE(b.uruchom()) << b.log();
    const auto poczatek = Zegar::now();
    EXPECT_TRUE(czekajAz(
        [&] {
            return czyTeSameLancuchy({&a, &b});
        },
        10s))
        << "B at " << b.wysokosc() << "\n"
        << b.log() << a.log();
    std::cout << "B held A's chain " << msOd(poczatek) << " ms after it listened\n";
}

TEST(Siec, AMinerWithPeersThatNeverAnswerKeepsMiningAndStopsAtOnce) {
    Wezel gornik;
    gornik.polecenie({"init"});
    std::vector<std::unique_ptr<MilczacyWezel>> milczace;
    for (int i = 0; i < 3; ++i) {
        milczace.push_back(std::make_unique<MilczacyWezel>());
        ASSERT_GT(milczace.back()->port(), 0);
        gornik.polecenie({"nodes", "add", "127.0.0.1", std::to_string(milczace.back()->port())});
    }
    ASSERT_TRUE(gornik.uruchom({"--mine"})) << gornik.log();
    // Each silent peer must have been contacted at least once, so the height check below shows
    // that mining goes on while those connections hang.
    const auto czyWszystkiePolaczone = [&] {
        for (const auto& m : milczace)
            if (m->ilePolaczen() == 0) return false;
        return true;
    };
    EXPECT_TRUE(czekajAz(czyWszystkiePolaczone, 20s)) << gornik.log();
    EXPECT_TRUE(czekajAz([&] { return gornik.wysokosc() >= 20; }, 20s)) << "height " << gornik.wysokosc() << "\n"
                                                                        << gornik.log();

    const auto poczatek = Zegar::now();
    // The short 3 s wait is the point of the test: the hung connections must not hold up shutdown.
    const int kod = gornik.zatrzymaj(3s);
    std::cout << "miner with three silent peers ended " << msOd(poczatek) << " ms after SIGTERM\n";
    EXPECT_EQ(kod, 0) << gornik.log();
}

TEST(Siec, MinersThatFollowTheLongestChainEndWithOneChain) {
    Wezel w[3];
    for (int i = 0; i < 3; ++i) {
        w[i].polecenie({"init"});
        for (int j = 0; j < 3; ++j)
            if (j != i) w[i].znaj(w[j]);
    }
    for (Wezel& wezel : w) ASSERT_TRUE(wezel.uruchom({"--mine", "--follow-longest"})) << wezel.log();
    EXPECT_TRUE(czekajAz([&] { return w[0].wysokosc() >= 20 && w[1].wysokosc() >= 20 && w[2].wysokosc() >= 20; }, 60s));
    // All three are stopped, so the extra blocks below are mined offline.
    for (Wezel& wezel : w) EXPECT_EQ(wezel.zatrzymaj(), 0) << wezel.log();

    // Each gets a block the others lack and the tallest one more: a single
    // longest chain, which costs the other two a reward of their own.
    Wezel* najwyzszy = &w[0];
    // The strict > keeps the first of several equal heights.
    for (Wezel& wezel : w)
        if (wezel.wysokosc() > najwyzszy->wysokosc()) najwyzszy = &wezel;
    for (Wezel& wezel : w) wezel.polecenie({"mine"});
    // With the tallest at height h, it ends at h + 2, while each other node ends at h + 1 at most,
    // so exactly one chain is longest.
    najwyzszy->polecenie({"mine"});
    const int wysokosc = najwyzszy->wysokosc();
    // Restarted without --mine, so the heights stay fixed while the nodes converge.
    for (Wezel& wezel : w) ASSERT_TRUE(wezel.uruchom({"--follow-longest"})) << wezel.log();
    const auto poczatek = Zegar::now();
    EXPECT_TRUE(czekajAz(
        [&] {
            return czyTeSameLancuchy({&w[0], &w[1], &w[2]});
        },
        10s))
        << w[0].wysokosc() << " " << w[1].wysokosc() << " " << w[2].wysokosc() << " of " << wysokosc << "\n"
        << w[0].log() << w[1].log() << w[2].log();
    std::cout << "one chain of " << w[0].wysokosc() << " blocks " << msOd(poczatek)
              << " ms after the last node listened\n";
    EXPECT_EQ(w[0].wysokosc(), wysokosc);
}

// Losing the own mining rewards is allowed; losing a payment is not.
TEST(Siec, FollowingTheLongestChainStillRefusesOneWithoutAPaymentToTheOwnAddress) {
    Wezel a, b, zNagrodami, bezWplaty;
    for (Wezel* w : {&a, &b, &zNagrodami, &bezWplaty}) w->polecenie({"init"});
    // The first line of the "address" output is taken as B's address.
    const std::string adresB = linie(uruchomWezel(b.folder.sciezka, {"address"}).wyjscie).at(0);
    a.polecenie({"mine", "2"});
    // A now holds 1 + 2 + 1 = 4 blocks, and the last one carries 10 to B.
    a.polecenie({"send", adresB, "10"});
    // B and zNagrodami both start from that chain, so both hold the payment.
    zapiszPlik(b.folder.plik("blockchain.dat"), a.lancuch());
    zapiszPlik(zNagrodami.folder.plik("blockchain.dat"), a.lancuch());
    b.polecenie({"mine"});                // 5 blocks, the last one B's
    zNagrodami.polecenie({"mine", "3"});  // 7 blocks, the payment without B's block
    // bezWplaty grows a chain from its own genesis and never sees the payment: 1 + 8 = 9 blocks.
    bezWplaty.polecenie({"mine", "8"});   // 9 blocks, no payment
    ASSERT_TRUE(b.uruchom({"--follow-longest"})) << b.log();

    zNagrodami.znaj(b);
    zNagrodami.polecenie({"broadcast"});
    // B gives up its own mined block for the longer chain, because that costs only a reward.
    EXPECT_TRUE(b.proces->czekajNaLog("Przyjeto nowy, dluzszy lancuch (7 blokow).\n", 10s)) << b.log();
    EXPECT_EQ(b.lancuch(), zNagrodami.lancuch());

    bezWplaty.znaj(b);
    bezWplaty.polecenie({"broadcast"});
    EXPECT_TRUE(b.proces->czekajNaLog(
        "Otrzymany lancuch jest dluzszy, ale ZMNIEJSZYLBY Twoje saldo (1000000000 -> 0) - odrzucam.\n", 10s))
        << b.log();
    // The 9-block chain is refused, so B keeps the 7-block one.
    EXPECT_EQ(b.lancuch(), zNagrodami.lancuch());
    EXPECT_EQ(b.zatrzymaj(), 0) << b.log();
}

}  // namespace
