/*
 * Tests the fork command, which describes a kept fork file, rozwidlenie.dat, and can switch the
 * folder's chain to it. The Rozwidlenie fixture restores the wallet and mines one block. It then
 * builds, in process, a rival on the same genesis with two blocks rewarding a foreign key, and
 * saves it as rozwidlenie.dat. JednoZadanie stands in for a peer: a loopback listener on a
 * background task that accepts one framed message and hands its text back through a future. This
 * lets the test see what fork switch pushes.
 */
#include "fixtures.h"
#include "test_support/node_process.h"

#include "ledger/chain_file.h"
#include "network/socket.h"

#include <algorithm>
#include <future>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A loopback listener that takes one framed request and closes without a reply.
class JednoZadanie {
public:
    JednoZadanie() {
        gniazdo = nasluchNaPetli(1, port);
        odebrane = std::async(std::launch::async, [this] {
            pollfd pfd{gniazdo, POLLIN, 0};
            // A 30 s bound: if nobody connects, the future yields an empty string and the later
            // find check fails instead of hanging the test.
            if (poll(&pfd, 1, 30000) <= 0) return std::string();
            const int polaczenie = accept(gniazdo, nullptr, nullptr);
            const std::string zadanie = odbierzWiadomosc(polaczenie);
            close(polaczenie);
            return zadanie;
        });
    }
    // The destructor body closes the listener first; the future member is destroyed afterwards and
    // waits for the task, which ends within the poll bound.
    ~JednoZadanie() { close(gniazdo); }

    int gniazdo = -1;
    int port = 0;
    std::future<std::string> odebrane;
};

class Rozwidlenie : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(uruchom({"restore"}, frazaTestowa).kod, 0);
        ASSERT_EQ(uruchom({"mine"}).kod, 0);  // 2 blocks, 50 KTB

        // Two blocks of someone else on the same genesis: longer, without the own reward.
        Blockchain wlasny;
        ASSERT_TRUE(wczytajLancuchZPliku(wlasny, folder.plik("blockchain.dat")));
        // The rival keeps only the own genesis, so it shares history with the own chain but lacks
        // the own reward block.
        rozwidlenie.zastapBloki({wlasny.pobierzBloki().front()});
        // Rewards to a key of 64 'b' characters give two blocks worth nothing to this wallet.
        rozwidlenie.wykopBlok(std::string(64, 'b'), {});
        rozwidlenie.wykopBlok(std::string(64, 'b'), {});
        ASSERT_TRUE(zapiszLancuchDoPliku(rozwidlenie, folder.plik("rozwidlenie.dat")));
    }

    WynikProcesu uruchom(const std::vector<std::string>& argumenty, const std::string& wejscie = "") {
        return uruchomWezel(folder.sciezka, argumenty, wejscie);
    }

    FolderTymczasowy folder;
    Blockchain rozwidlenie;
};

TEST_F(Rozwidlenie, ShownThenSwitchedToAndPushed) {
    const WynikProcesu opis = uruchom({"fork"});
    EXPECT_EQ(opis.kod, 0);
    // The fork has 3 blocks against the own 2, one longer, and it lacks the 50 KTB of the single
    // own reward.
    EXPECT_EQ(linie(opis.wyjscie),
              (std::vector<std::string>{
                  "Zachowane rozwidlenie: 3 blokow, o 1 blokow dluzsze niz wlasny lancuch (2 blokow).",
                  "Brakuje w nim 50 KTB Twojego salda.",
                  "Przejscie na nie: kettlebright-node fork switch",
              }));

    JednoZadanie odbiorca;
    ASSERT_GT(odbiorca.port, 0);
    ASSERT_EQ(uruchom({"nodes", "add", "127.0.0.1", std::to_string(odbiorca.port)}).kod, 0);
    const WynikProcesu przelaczenie = uruchom({"fork", "switch", "--port", "1"});
    ASSERT_EQ(przelaczenie.kod, 0) << przelaczenie.bledy;
    const std::vector<std::string> wyjscie = linie(przelaczenie.wyjscie);
    EXPECT_NE(std::find(wyjscie.begin(), wyjscie.end(), "Przelaczono na rozwidlenie (3 blokow)."), wyjscie.end());
    // The single known node counts as delivered once the listener has read the request, even
    // though it never replies.
    EXPECT_EQ(wyjscie.back(), "Rozgloszono: 1/1");
    EXPECT_NE(odbiorca.odebrane.get().find(lancuchNaTekst(rozwidlenie)), std::string::npos);

    // The switch writes the fork as the chain and deletes the fork file; the balance drops to 0
    // because no block rewards the wallet.
    EXPECT_EQ(czytajPlik(folder.plik("blockchain.dat")), lancuchNaTekst(rozwidlenie));
    EXPECT_FALSE(czyIstnieje(folder.plik("rozwidlenie.dat")));
    EXPECT_EQ(uruchom({"balance"}).wyjscie, "0 KTB\n");
    EXPECT_EQ(uruchom({"fork"}).wyjscie, "Brak zachowanego rozwidlenia dluzszego niz wlasny lancuch.\n");
    const WynikProcesu ponownie = uruchom({"fork", "switch"});
    EXPECT_EQ(ponownie.kod, 1);
    EXPECT_EQ(ponownie.bledy, "Brak zachowanego rozwidlenia.\n");
}

TEST_F(Rozwidlenie, RefusedOnceTheOwnChainCaughtUp) {
    // One more mined block makes the own chain 3 blocks, as long as the fork, so the fork is no
    // longer longer.
    ASSERT_EQ(uruchom({"mine"}).kod, 0);
    const std::string wlasny = czytajPlik(folder.plik("blockchain.dat"));
    EXPECT_EQ(uruchom({"fork"}).wyjscie, "Brak zachowanego rozwidlenia dluzszego niz wlasny lancuch.\n");

    const WynikProcesu wynik = uruchom({"fork", "switch"});
    EXPECT_EQ(wynik.kod, 1);
    // The refusal also deletes the fork file and leaves the own chain untouched.
    EXPECT_EQ(wynik.bledy, "Zachowane rozwidlenie nie jest juz dluzsze niz wlasny lancuch (3 blokow) - usunieto je.\n");
    EXPECT_EQ(czytajPlik(folder.plik("blockchain.dat")), wlasny);
    EXPECT_FALSE(czyIstnieje(folder.plik("rozwidlenie.dat")));

    // An unknown subcommand, and a port given without switch, both exit 2, which sets them apart
    // from the refusals that exit 1.
    for (const auto& argumenty : std::vector<std::vector<std::string>>{{"fork", "x"}, {"fork", "--port", "1"}})
        EXPECT_EQ(uruchom(argumenty).kod, 2) << argumenty.back();
}

}  // namespace
