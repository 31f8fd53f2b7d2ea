// Attacks on a running node's connection slots and frame memory, run by the
// test against real processes on loopback; the honest outcome is asserted.
#include "fixtures.h"
#include "siege.h"
#include "test_support/node_process.h"
#include "test_support/ports.h"

#include <chrono>
#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The start of a frame of the largest length a node takes (256 MiB); sent
// with a byte every half second after it, so the node's silence bound never
// ends the connection.
const std::string poczatekRamki = "0268435456" + std::string(50, 'x');
constexpr auto bajtCo = 500ms;

// The last line of a text.
std::string ostatniaLinia(const std::string& tekst) {
    const std::vector<std::string> wszystkie = linie(tekst);
    return wszystkie.empty() ? std::string() : wszystkie.back();
}

// The two handler slots of 127.0.0.1, the address every local tool and node
// connects from, are held: a push the node refused is not counted as
// delivered, and a serve whose push was refused pushes again after its
// pause, so its blocks reach the node once the slots are free.
TEST(AtakNaSloty, ARefusedPushIsNotDeliveredAndIsRepeatedAfterThePause) {
    FolderZWezlem a;
    ASSERT_TRUE(a.uruchom()) << a.log();
    const int wysokoscA = wysokoscPliku(a.plikLancucha());
    std::optional<Oblezenie> oblezenie;
    oblezenie.emplace(std::stoi(a.port), std::vector<std::string>{"127.0.0.1"}, 2, poczatekRamki, bajtCo);
    ASSERT_TRUE(czekajAz([&] { return oblezenie->ileOtwartych() == 2; }, 5s));

    FolderZWezlem b;
    ASSERT_EQ(uruchomWezel(b.folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
    zapiszPlik(b.folder.plik("wezly.dat"), "127.0.0.1 " + a.port + " - -\n");
    // No node runs in b yet: the tool mines and pushes by itself.
    const WynikProcesu kopanie = uruchomWezel(b.folder.sciezka, {"mine", "2", "--port", b.port});
    ASSERT_EQ(kopanie.kod, 0) << kopanie.bledy;
    EXPECT_EQ(ostatniaLinia(kopanie.wyjscie), "Rozgloszono: 0/1") << kopanie.wyjscie;
    // Several times: a refusal that comes while the request is being sent
    // fails the send anyway; one that comes after it went whole is the case.
    for (int proba = 1; proba <= 5; ++proba) {
        const WynikProcesu rozgloszenie = uruchomWezel(b.folder.sciezka, {"broadcast", "--port", b.port});
        EXPECT_EQ(ostatniaLinia(rozgloszenie.wyjscie), "Rozgloszono: 0/1") << "broadcast " << proba;
    }
    EXPECT_EQ(wysokoscPliku(a.plikLancucha()), wysokoscA);

    // Listening, b pushes its chain at once; that push is refused too, and
    // only then do the slots come free.
    ASSERT_TRUE(b.uruchom()) << b.log();
    const std::string doA = "rozglosic do 127.0.0.1:" + a.port;
    ASSERT_TRUE(czekajAz(
        [&] {
            const std::string log = b.log();
            return log.find("Nie udalo sie " + doA) != std::string::npos ||
                   log.find("Rozgloszono do 127.0.0.1:" + a.port) != std::string::npos;
        },
        10s))
        << b.log();
    EXPECT_NE(b.log().find("Nie udalo sie " + doA), std::string::npos) << b.log();
    EXPECT_EQ(wysokoscPliku(a.plikLancucha()), wysokoscA);
    EXPECT_EQ(oblezenie->ileZamknietych(), 0) << "the slots were held throughout";
    oblezenie.reset();

    EXPECT_TRUE(czekajAz([&] { return wysokoscPliku(a.plikLancucha()) == 3; }, 20s)) << a.log() << b.log();
    EXPECT_TRUE(czytajPlik(a.plikLancucha()) == czytajPlik(b.plikLancucha()));
    EXPECT_EQ(a.zatrzymaj(), 0) << a.log();
    EXPECT_EQ(b.zatrzymaj(), 0) << b.log();
}

// Two addresses hold four handlers with frames that each claim 256 MiB,
// twice the node's whole frame budget, and trickle them: an honest tool
// mining block after block still gets every block to the node at once.
TEST(AtakNaSloty, FramesThatClaimTheWholeBudgetDoNotStopHonestPushes) {
    FolderZWezlem a;
    ASSERT_TRUE(a.uruchom()) << a.log();
    Oblezenie atak(std::stoi(a.port), {"127.0.0.2", "127.0.0.3"}, 2, poczatekRamki, bajtCo);
    ASSERT_TRUE(czekajAz([&] { return atak.ileOtwartych() == 4; }, 5s));

    FolderTymczasowy uczciwy;
    ASSERT_EQ(uruchomWezel(uczciwy.sciezka, {"restore"}, frazaTestowa).kod, 0);
    zapiszPlik(uczciwy.plik("wezly.dat"), "127.0.0.1 " + a.port + " - -\n");
    for (int wysokosc = 2; wysokosc <= 4; ++wysokosc) {
        SCOPED_TRACE("blok " + std::to_string(wysokosc - 1));
        const WynikProcesu kopanie = uruchomWezel(uczciwy.sciezka, {"mine"});
        ASSERT_EQ(kopanie.kod, 0) << kopanie.bledy;
        EXPECT_EQ(ostatniaLinia(kopanie.wyjscie), "Rozgloszono: 1/1") << kopanie.wyjscie << a.log();
        ASSERT_TRUE(czekajAz([&] { return wysokoscPliku(a.plikLancucha()) == wysokosc; }, 5s)) << a.log();
    }
    EXPECT_EQ(atak.ileZamknietych(), 0) << "the frames were held throughout";
    EXPECT_EQ(a.log().find("brak pamieci na ramke"), std::string::npos) << a.log();
    EXPECT_EQ(a.zatrzymaj(), 0) << a.log();
}

}  // namespace
