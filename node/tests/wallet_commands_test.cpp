/*
 * Runs the wallet commands (init, restore, address, balance) and the commands that need a wallet
 * end to end through child processes. It checks exit codes, exact messages and the bytes of the
 * wallet file. Restore gets its phrase on standard input. Several tests assert that refused or
 * failing commands leave moj_portfel.dat unchanged or absent, and create no blockchain.dat. Each
 * test makes its own temporary folders, so no wallet carries over between tests.
 */
#include "fixtures.h"
#include "test_support/node_process.h"

#include "wallet/phrase.h"
#include "wallet/wallet.h"

#include <gtest/gtest.h>

namespace {

const std::string& fraza = frazaTestowa;

TEST(PoleceniaPortfela, InitPrintsAPhraseThatRestoresTheSameWallet) {
    FolderTymczasowy pierwszy, drugi;
    const WynikProcesu init = uruchomWezel(pierwszy.sciezka, {"init"});
    ASSERT_EQ(init.kod, 0) << init.bledy;
    const std::vector<std::string> wiersze = linie(init.wyjscie);
    ASSERT_FALSE(wiersze.empty());
    // init prints the phrase as its last output line, so any earlier lines are ignored here.
    const std::string wypisanaFraza = wiersze.back();
    const std::vector<std::string> slowa = podzielNaSlowa(wypisanaFraza);
    ASSERT_EQ(slowa.size(), 12u);
    for (const std::string& slowo : slowa) EXPECT_TRUE(czySlowoBip39(slowo)) << slowo;

    const WynikProcesu adres = uruchomWezel(pierwszy.sciezka, {"address"});
    ASSERT_EQ(adres.kod, 0);
    // The address reported by the stored wallet must equal the one derived independently from the
    // printed phrase, which ties the saved key to that phrase.
    EXPECT_EQ(adres.wyjscie, adresFrazy(wypisanaFraza) + "\n");

    // Upper case and irregular spacing are normalised as in the restore dialog.
    std::string wpisana = "  ";
    for (const std::string& slowo : slowa) {
        std::string duze = slowo;
        for (char& c : duze) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        wpisana += duze + " \t ";
    }
    // Restoring into a second, empty folder lets the byte comparison below show that the same
    // phrase, typed differently, yields an identical wallet file.
    const WynikProcesu restore = uruchomWezel(drugi.sciezka, {"restore"}, wpisana + "\n");
    ASSERT_EQ(restore.kod, 0) << restore.bledy;
    EXPECT_EQ(czytajPlik(drugi.plik("moj_portfel.dat")), czytajPlik(pierwszy.plik("moj_portfel.dat")));
    EXPECT_NE(restore.wyjscie.find(adresFrazy(wypisanaFraza)), std::string::npos);
}

TEST(PoleceniaPortfela, InitAndRestoreNeverOverwriteAWallet) {
    FolderTymczasowy folder;
    // A valid wallet is made first. Whatever phrase is then piped to init or restore, both must
    // exit 1 and leave the file byte for byte as it was.
    ASSERT_EQ(uruchomWezel(folder.sciezka, {"restore"}, fraza).kod, 0);
    const std::string przed = czytajPlik(folder.plik("moj_portfel.dat"));
    for (const std::string polecenie : {"init", "restore"}) {
        const WynikProcesu wynik =
            uruchomWezel(folder.sciezka, {polecenie}, "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo");
        EXPECT_EQ(wynik.kod, 1) << polecenie;
        EXPECT_NE(wynik.bledy.find("Portfel juz istnieje"), std::string::npos) << polecenie;
    }
    EXPECT_EQ(czytajPlik(folder.plik("moj_portfel.dat")), przed);
}

TEST(PoleceniaPortfela, RestoreRefusesAPhraseWithTheDialogMessages) {
    struct Przypadek {
        std::string wejscie;
        std::string komunikat;
    };
    const std::vector<Przypadek> przypadki = {
        {"", "Fraza musi miec dokladnie 12 slow (masz 0)."},
        {"zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo", "Fraza musi miec dokladnie 12 slow (masz 11)."},
        {fraza + " zoo", "Fraza musi miec dokladnie 12 slow (masz 13)."},
        {"zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo,",
         "Slowo \"zoo,\" nie jest na liscie BIP39 - sprawdz literowki."},
        {"ZOO ZOOS zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo",
         "Slowo \"zoos\" nie jest na liscie BIP39 - sprawdz literowki."},
        // Unicode lower-casing: the capital Polish letter is reported lower-cased.
        {"ŻUBR zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo",
         "Slowo \"żubr\" nie jest na liscie BIP39 - sprawdz literowki."},
        // Read as UTF-8: a stray byte is a replacement character, a leading
        // byte order mark is dropped.
        {"\xFFZOO zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo",
         "Slowo \"\xEF\xBF\xBDzoo\" nie jest na liscie BIP39 - sprawdz literowki."},
        {"\xEF\xBB\xBFZOOS zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo",
         "Slowo \"zoos\" nie jest na liscie BIP39 - sprawdz literowki."},
    };
    FolderTymczasowy folder;
    for (const Przypadek& p : przypadki) {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, {"restore"}, p.wejscie);
        EXPECT_EQ(wynik.kod, 1) << p.wejscie;
        // The comparison is exact, so standard error must hold only the dialog message and its
        // line end, with no usage text or other output.
        EXPECT_EQ(wynik.bledy, p.komunikat + "\n") << p.wejscie;
    }
    // All cases share one folder, so this confirms that none of the refusals left a wallet behind.
    EXPECT_FALSE(czyIstnieje(folder.plik("moj_portfel.dat")));
}

TEST(PoleceniaPortfela, CommandsNeedingAWalletNeverCreateOne) {
    FolderTymczasowy folder;
    // Sixty-four characters is the length the balance test below accepts as an address, so send is
    // expected to fail on the missing wallet.
    const std::string inny(64, 'a');
    for (const auto& argumenty : std::vector<std::vector<std::string>>{
             {"address"}, {"balance"}, {"mine"}, {"send", inny, "1"}, {"serve", "--mine", "--port", "1"}}) {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, argumenty);
        EXPECT_EQ(wynik.kod, 1) << argumenty[0];
        EXPECT_NE(wynik.bledy.find("Nie znaleziono portfela w tym folderze"), std::string::npos) << argumenty[0];
    }
    EXPECT_FALSE(czyIstnieje(folder.plik("moj_portfel.dat")));
    // The chain file is checked as well, since each of these commands must stop before anything is
    // written.
    EXPECT_FALSE(czyIstnieje(folder.plik("blockchain.dat")));
}

TEST(PoleceniaPortfela, ADamagedWalletIsReportedAndLeftAlone) {
    // A separate wallet, used only for its public key in the mismatched-key case below.
    Portfel inny;
    FolderTymczasowy wzor;
    ASSERT_EQ(uruchomWezel(wzor.sciezka, {"restore"}, fraza).kod, 0);
    const std::string poprawny = czytajPlik(wzor.plik("moj_portfel.dat"));
    // The valid file is split as two lines: characters 0 to 63, a line end at index 64, then up to
    // 128 characters from index 65. The damaged variants below are built from these pieces.
    const std::string linia1 = poprawny.substr(0, 64);
    const std::string linia2 = poprawny.substr(65, 128);

    const std::vector<std::string> uszkodzone = {
        linia1.substr(1) + "\n" + linia2 + "\n",  // 63 digits
        linia1 + "\n",                            // one line
        linia1 + "\n" + linia2 + " \n",           // trailing space
        // A public key that does not belong to the secret key.
        inny.kluczPublicznyHex() + "\n" + linia2 + "\n",
    };
    const std::string obcy(64, 'b');
    const std::vector<std::vector<std::string>> polecenia = {
        {"address"},         {"balance"}, {"chain"},   {"mine"},
        {"send", obcy, "1"}, {"init"},    {"restore"}, {"serve", "--port", "1"}};
    // Each damaged variant gets its own folder, so the outcome of one case cannot affect the next.
    for (std::size_t i = 0; i < uszkodzone.size(); ++i) {
        FolderTymczasowy folder;
        zapiszPlik(folder.plik("moj_portfel.dat"), uszkodzone[i]);
        for (const auto& argumenty : polecenia) {
            const WynikProcesu wynik = uruchomWezel(folder.sciezka, argumenty, fraza);
            EXPECT_EQ(wynik.kod, 1) << "case " << i << " " << argumenty[0];
            EXPECT_FALSE(wynik.bledy.empty()) << "case " << i << " " << argumenty[0];
        }
        EXPECT_EQ(czytajPlik(folder.plik("moj_portfel.dat")), uszkodzone[i]) << "case " << i;
        EXPECT_FALSE(czyIstnieje(folder.plik("blockchain.dat"))) << "case " << i;
    }
}

TEST(PoleceniaPortfela, BalanceOfAGivenAddressNeedsNoWallet) {
    FolderTymczasowy folder;
    // Sixty-four 'c' characters satisfy the address format, and an empty folder has no chain, so
    // the balance is 0.
    const WynikProcesu wynik = uruchomWezel(folder.sciezka, {"balance", std::string(64, 'c')});
    EXPECT_EQ(wynik.kod, 0) << wynik.bledy;
    EXPECT_EQ(wynik.wyjscie, "0 KTB\n");
    // The rejected forms are one character short, a leading space, and 'g', which is not a
    // hexadecimal digit. Each gets exit 1 and the same single-line message.
    for (const std::string& zly : {std::string(63, 'c'), " " + std::string(64, 'c'), std::string(64, 'g')}) {
        const WynikProcesu odmowa = uruchomWezel(folder.sciezka, {"balance", zly});
        EXPECT_EQ(odmowa.kod, 1) << zly;
        EXPECT_EQ(odmowa.bledy, "Niepoprawny format klucza publicznego.\n");
    }
}

}  // namespace
