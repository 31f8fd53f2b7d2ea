/*
 * Drives a running engine through its control socket and checks each reply against the chain file
 * on disk. The fixture writes the height-2 test chain and builds the engine. It then starts
 * control on a socket in the temp folder, with or without a wallet. Requests go out as text or as
 * encoded structures, and replies are decoded before checking.
 */
#include <gtest/gtest.h>

#include "helpers.h"
#include "ledger/chain_file.h"
#include "network/control_commands.h"
#include "network/control_socket.h"
#include "network/fork.h"

namespace {

class SterowanieSilnika : public ::testing::Test {
protected:
    void uruchom(std::optional<Portfel> portfel) {
        ASSERT_TRUE(zapiszLancuchDoPliku(lancuchyTestowe().wlasny, folder.plik("blockchain.dat")));
        silnik = std::make_unique<SilnikWezla>(ustawieniaWFolderze(folder), ZdarzeniaWezla{});
        ASSERT_TRUE(silnik->uruchomSterowanie(sciezka, std::move(portfel)));
    }

    OdpowiedzSterowania zlec(const std::string& zadanie) {
        std::string tekst;
        OdpowiedzSterowania odpowiedz;
        // Expects both a transport result of Odpowiedz and a decodable reply. The raw text is
        // printed if decoding fails.
        EXPECT_EQ(wywolajSterowanie(sciezka, zadanie, tekst), WynikSterowania::Odpowiedz);
        EXPECT_TRUE(odczytajOdpowiedz(tekst, odpowiedz)) << tekst;
        return odpowiedz;
    }

    OdpowiedzSterowania zlec(const ZadanieSterowania& zadanie) { return zlec(zakodujZadanie(zadanie)); }

    // Re-reads the file, so checks show what the engine saved rather than its memory.
    Blockchain plik() {
        Blockchain lancuch;
        EXPECT_TRUE(wczytajLancuchZPliku(lancuch, folder.plik("blockchain.dat")));
        return lancuch;
    }

    FolderTymczasowy folder;
    const std::string sciezka = folder.plik(".kettlebright.sock");
    std::unique_ptr<SilnikWezla> silnik;
};

TEST_F(SterowanieSilnika, MinesSendsAndSwitchesOnTheNodesChain) {
    const Portfel portfel;
    uruchom(portfel);
    const std::string adres = portfel.kluczPublicznyHex();

    // A new wallet has balance 0, so even a send of 1 is refused, the reported balance is 0 and
    // the height stays 2.
    OdpowiedzSterowania odpowiedz = zlec({PolecenieSterowania::Wyslij, adresObcy, 1});
    EXPECT_EQ(odpowiedz.skutek, SkutekSterowania::ZaMaloSrodkow);
    EXPECT_EQ(odpowiedz.saldo, 0);
    EXPECT_EQ(plik().wysokosc(), 2);

    // Mining adds block 2, giving height 3. The console line names that block's hash and nonce,
    // and its first transaction pays the wallet's public key.
    odpowiedz = zlec({PolecenieSterowania::Kop, {}, 0});
    EXPECT_EQ(odpowiedz.skutek, SkutekSterowania::Wykonano);
    EXPECT_EQ(odpowiedz.wysokosc, 3);
    const Blok wykopany = plik().pobierzBloki().back();
    EXPECT_EQ(odpowiedz.konsola, "Kopanie bloku 2... SUKCES! Znaleziono Hash: " + wykopany.hash +
                                     " (Nonce: " + std::to_string(wykopany.nonce) + ")\n");
    EXPECT_EQ(wykopany.transakcje.front().odbiorca, adres);

    // After the mined block the send succeeds in a new block (height 4), whose last transaction is
    // from the wallet.
    odpowiedz = zlec({PolecenieSterowania::Wyslij, adresObcy, 1250000000});
    EXPECT_EQ(odpowiedz.skutek, SkutekSterowania::Wykonano);
    EXPECT_EQ(odpowiedz.wysokosc, 4);
    EXPECT_EQ(silnik->lancuch().saldo(adresObcy), 1250000000);
    EXPECT_EQ(plik().pobierzBloki().back().transakcje.back().nadawca, adres);

    // Inputs the tool never sends are refused without a change.
    for (const std::string& zadanie : std::vector<std::string>{"send " + adresObcy + " 0", "send XYZ 5", "mine 2", ""})
        EXPECT_EQ(zlec(zadanie).skutek, SkutekSterowania::Odrzucono) << zadanie;
    EXPECT_EQ(plik().wysokosc(), 4);

    const ZadanieSterowania przelaczenie{PolecenieSterowania::PrzelaczRozwidlenie, {}, 0};
    EXPECT_EQ(zlec(przelaczenie).skutek, SkutekSterowania::BrakRozwidlenia);
    // The fork extends the foreign test chain by two blocks mined to adresObcy. Once saved as
    // rozwidlenie.dat, switching to it becomes possible.
    const Blockchain rozwidlenie = dokopane(lancuchyTestowe().obcy, {adresObcy, adresObcy});
    ASSERT_TRUE(zachowajRozwidlenie(rozwidlenie, folder.plik("rozwidlenie.dat")));
    odpowiedz = zlec(przelaczenie);
    EXPECT_EQ(odpowiedz.skutek, SkutekSterowania::Wykonano);
    // The fork's height 5 becomes the node's, and the chain file holds exactly the fork's text.
    EXPECT_EQ(odpowiedz.wysokosc, 5);
    EXPECT_EQ(czytajPlik(folder.plik("blockchain.dat")), lancuchNaTekst(rozwidlenie));
}

TEST_F(SterowanieSilnika, ANodeWithoutAWalletRefusesToMineOrSend) {
    uruchom(std::nullopt);
    const std::string przed = czytajPlik(folder.plik("blockchain.dat"));
    for (const ZadanieSterowania& zadanie : {ZadanieSterowania{PolecenieSterowania::Kop, {}, 0},
                                             ZadanieSterowania{PolecenieSterowania::Wyslij, adresObcy, 1}}) {
        const OdpowiedzSterowania odpowiedz = zlec(zadanie);
        EXPECT_EQ(odpowiedz.skutek, SkutekSterowania::BrakPortfela);
        EXPECT_EQ(odpowiedz.wysokosc, 2);
        EXPECT_EQ(odpowiedz.konsola, "");
    }
    EXPECT_EQ(czytajPlik(folder.plik("blockchain.dat")), przed);
}

}  // namespace
