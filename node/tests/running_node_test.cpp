/*
 * Runs the same command-line commands in a folder with a running node and in one without, and
 * expects the node to do the work while the tool's output stays the same apart from hashes and
 * nonces. Both folders restore the same wallet, so balances and messages line up. Other tests
 * cover a killed node's leftover socket, a socket that accepts but never answers, and a node
 * started before its folder had a wallet.
 */
#include "fixtures.h"
#include "test_support/node_process.h"

#include <csignal>
#include <future>
#include <regex>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ledger/chain_file.h"

namespace {

using namespace std::chrono_literals;

// The stderr the tool must print when the socket in its folder accepts a connection but never
// answers.
const std::string bezOdpowiedzi = "Uruchomiony wezel w tym folderze nie odpowiada.\n";

// Output with the hashes and nonces, which differ from run to run, masked.
std::string bezSkrotow(const std::string& tekst) {
    // Both patterns are built once per process. Any run of 64 lowercase hex characters is taken as
    // a hash.
    static const std::regex skrot("[0-9a-f]{64}");
    static const std::regex nonce("Nonce: [0-9]+");
    return std::regex_replace(std::regex_replace(tekst, skrot, "H"), nonce, "Nonce: N");
}

// A socket in the folder's place that takes connections and never answers.
class GluchyWezel {
public:
    // Binds a Unix socket at FOLDER/.kettlebright.sock, the path the tool connects to, and listens
    // without ever accepting, so clients land in the backlog and wait. nasluchuje is false if bind
    // or listen fails, for example when the path is already taken.
    explicit GluchyWezel(const std::string& folder) {
        gniazdo = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        std::snprintf(adres.sun_path, sizeof(adres.sun_path), "%s/.kettlebright.sock", folder.c_str());
        nasluchuje =
            ::bind(gniazdo, reinterpret_cast<const sockaddr*>(&adres), sizeof(adres)) == 0 && ::listen(gniazdo, 8) == 0;
    }
    // Only closes the descriptor; the socket file stays in the folder.
    ~GluchyWezel() { ::close(gniazdo); }
    // Not copyable, so the descriptor is closed only once.
    GluchyWezel(const GluchyWezel&) = delete;
    GluchyWezel& operator=(const GluchyWezel&) = delete;

    int gniazdo = -1;
    bool nasluchuje = false;
};

class ZWezlem : public ::testing::Test {
protected:
    // Restoring the same phrase in both folders gives them the same wallet, so send amounts and
    // balances agree.
    void SetUp() override {
        for (const std::string* folder : {&wezel.folder.sciezka, &bezWezla.sciezka})
            ASSERT_EQ(uruchomWezel(*folder, {"restore"}, frazaTestowa).kod, 0);
    }

    // The same command beside the node and in a folder without one: the
    // same exit code and output but for hashes and nonces. The run beside
    // the node is returned.
    WynikProcesu jakBezWezla(const std::vector<std::string>& argumenty) {
        // Both runs use the same arguments. Stdout is compared with hashes and nonces masked,
        // while stderr and the exit code are compared exactly.
        const WynikProcesu zWezlem = uruchomWezel(wezel.folder.sciezka, argumenty);
        const WynikProcesu sam = uruchomWezel(bezWezla.sciezka, argumenty);
        EXPECT_EQ(zWezlem.kod, sam.kod) << argumenty[0];
        EXPECT_EQ(bezSkrotow(zWezlem.wyjscie), bezSkrotow(sam.wyjscie)) << argumenty[0];
        EXPECT_EQ(zWezlem.bledy, sam.bledy) << argumenty[0];
        return zWezlem;
    }

    FolderZWezlem wezel;
    FolderTymczasowy bezWezla;
    // A fresh key for each test, shared by both runs inside it.
    const std::string odbiorca = Portfel().kluczPublicznyHex();
};

TEST_F(ZWezlem, MineAndSendGoThroughTheRunningNode) {
    ASSERT_TRUE(wezel.uruchom()) << wezel.log();

    // 1 + 3 blocks, and the send below adds one more: 5 in all.
    const WynikProcesu kopanie = jakBezWezla({"mine", "3"});
    EXPECT_EQ(kopanie.kod, 0) << kopanie.bledy;
    // "0/0" because the folder lists no peers to broadcast to.
    EXPECT_EQ(linie(kopanie.wyjscie).back(), "Rozgloszono: 0/0");
    const WynikProcesu wyslanie = jakBezWezla({"send", odbiorca, "12.5"});
    EXPECT_EQ(wyslanie.kod, 0) << wyslanie.bledy;
    const WynikProcesu zaDuzo = jakBezWezla({"send", odbiorca, "1000"});
    EXPECT_EQ(zaDuzo.bledy, "Za malo srodkow - masz 187.5 KTB.\n");

    // The node mined every block: they are in the file and in its log.
    const std::string lancuch = czytajPlik(wezel.plikLancucha());
    std::vector<std::string> hashe = wykopaneHashe(kopanie.wyjscie);
    const std::vector<std::string> hashWyslania = wykopaneHashe(wyslanie.wyjscie);
    ASSERT_EQ(hashe.size(), 3u);
    ASSERT_EQ(hashWyslania.size(), 1u);
    // All four block hashes must be in the node's chain file and in its log, which shows that the
    // node, not the tool, mined them.
    hashe.push_back(hashWyslania[0]);
    for (const std::string& hash : hashe) {
        EXPECT_NE(lancuch.find("\n" + hash + "\n"), std::string::npos) << hash;
        EXPECT_NE(wezel.log().find("SUKCES! Znaleziono Hash: " + hash), std::string::npos) << wezel.log();
    }
    EXPECT_EQ(wysokoscPliku(wezel.plikLancucha()), 5);
    // The 12.5 sent appears in the file as 1250000000, right after the recipient's key.
    EXPECT_NE(lancuch.find("\n" + odbiorca + "\n1250000000\n"), std::string::npos);
    EXPECT_EQ(uruchomWezel(wezel.folder.sciezka, {"validate"}).kod, 0);
    EXPECT_EQ(wezel.zatrzymaj(), 0) << wezel.log();
}

TEST_F(ZWezlem, ForkSwitchGoesThroughTheRunningNode) {
    // Each folder mines up to 2 blocks and then writes a fork of genesis plus two new blocks, 3 in
    // all, so "fork switch" has a longer chain to move to in both folders.
    for (const std::string* folder : {&wezel.folder.sciezka, &bezWezla.sciezka}) {
        ASSERT_EQ(uruchomWezel(*folder, {"mine"}).kod, 0);
        Blockchain rozwidlenie;
        ASSERT_TRUE(wczytajLancuchZPliku(rozwidlenie, *folder + "/blockchain.dat"));
        rozwidlenie.zastapBloki({rozwidlenie.pobierzBloki().front()});
        rozwidlenie.wykopBlok(std::string(64, 'b'), {});
        rozwidlenie.wykopBlok(std::string(64, 'b'), {});
        ASSERT_TRUE(zapiszLancuchDoPliku(rozwidlenie, *folder + "/rozwidlenie.dat"));
    }
    const std::string rozwidlenie = czytajPlik(wezel.folder.plik("rozwidlenie.dat"));
    ASSERT_TRUE(wezel.uruchom()) << wezel.log();

    const WynikProcesu przelaczenie = jakBezWezla({"fork", "switch"});
    EXPECT_EQ(przelaczenie.kod, 0) << przelaczenie.bledy;
    EXPECT_NE(przelaczenie.wyjscie.find("Przelaczono na rozwidlenie (3 blokow)."), std::string::npos);
    EXPECT_NE(wezel.log().find("Przyjeto nowy, dluzszy lancuch (3 blokow)."), std::string::npos) << wezel.log();
    EXPECT_EQ(czytajPlik(wezel.plikLancucha()), rozwidlenie);
    // Only the match between the two runs is checked here.
    jakBezWezla({"fork", "switch"});  // none left
}

TEST_F(ZWezlem, AKilledNodesSocketIsNoNode) {
    ASSERT_TRUE(wezel.uruchom()) << wezel.log();
    // SIGKILL gives the node no chance to remove its socket file, and the next assert checks that
    // the file is still there.
    wezel.proces->sygnal(SIGKILL);
    ASSERT_NE(wezel.proces->czekajNaKoniec(10s), 0);
    ASSERT_TRUE(czyIstnieje(wezel.folder.plik(".kettlebright.sock")));

    // The stale socket must be treated as no node, so the tool mines by itself: 1 + 2 = 3 blocks.
    const WynikProcesu kopanie = jakBezWezla({"mine", "2"});
    EXPECT_EQ(kopanie.kod, 0) << kopanie.bledy;
    EXPECT_EQ(wysokoscPliku(wezel.plikLancucha()), 3);
    // The next node takes the socket's place.
    ASSERT_TRUE(wezel.uruchom()) << wezel.log();
    EXPECT_EQ(jakBezWezla({"mine"}).kod, 0);
    EXPECT_EQ(wysokoscPliku(wezel.plikLancucha()), 4);
    // Only the new node's one block appears in its log, so the tool reached that node rather than
    // mining alone.
    EXPECT_EQ(wykopaneHashe(wezel.log()).size(), 1u) << wezel.log();
}

TEST_F(ZWezlem, ANodeThatDoesNotAnswerIsAnError) {
    ASSERT_EQ(uruchomWezel(wezel.folder.sciezka, {"mine"}).kod, 0);
    const std::string przed = czytajPlik(wezel.plikLancucha());
    const GluchyWezel gluchy(wezel.folder.sciezka);
    ASSERT_TRUE(gluchy.nasluchuje);
    // Side by side: each waits out the tool's silence limit.
    const std::vector<std::vector<std::string>> polecenia = {
        {"mine", "2"}, {"send", odbiorca, "1"}, {"fork", "switch"}};
    std::vector<std::future<WynikProcesu>> wyniki;
    for (const auto& argumenty : polecenia)
        wyniki.push_back(std::async(std::launch::async, [&] { return uruchomWezel(wezel.folder.sciezka, argumenty); }));
    for (std::size_t i = 0; i < polecenia.size(); ++i) {
        const WynikProcesu wynik = wyniki[i].get();
        EXPECT_EQ(wynik.kod, 1) << polecenia[i][0];
        EXPECT_EQ(wynik.bledy, bezOdpowiedzi) << polecenia[i][0];
        EXPECT_EQ(wynik.wyjscie, "") << polecenia[i][0];
    }
    // None of the failed commands may change the chain file.
    EXPECT_EQ(czytajPlik(wezel.plikLancucha()), przed);
}

TEST(BezPortfela, ANodeWithoutAWalletRefusesToMineOrSend) {
    FolderZWezlem wezel;
    // The node starts while the folder has no wallet; the restore below comes after the node has
    // loaded.
    ASSERT_TRUE(wezel.uruchom()) << wezel.log();
    // The folder gets a wallet the running node has not loaded.
    ASSERT_EQ(uruchomWezel(wezel.folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
    const std::string przed = czytajPlik(wezel.plikLancucha());
    for (const auto& argumenty :
         std::vector<std::vector<std::string>>{{"mine"}, {"send", Portfel().kluczPublicznyHex(), "1"}}) {
        const WynikProcesu wynik = uruchomWezel(wezel.folder.sciezka, argumenty);
        EXPECT_EQ(wynik.kod, 1) << argumenty[0];
        EXPECT_EQ(wynik.bledy,
                  "Uruchomiony wezel w tym folderze dziala bez portfela - zatrzymaj go i uruchom ponownie, zeby "
                  "wczytal plik portfela.\n")
            << argumenty[0];
    }
    // Neither refused command may change the chain.
    EXPECT_EQ(czytajPlik(wezel.plikLancucha()), przed);
}

}  // namespace
