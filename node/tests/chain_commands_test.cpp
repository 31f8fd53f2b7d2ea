/*
 * Exercises the node program's reading and mining commands (height, chain, balance, validate,
 * mine) and their error paths, on a folder restored from the test phrase. The Lancuch fixture
 * restores the wallet in SetUp and runs each command as a separate process in its own temporary
 * folder. Each test therefore sees only files written by those runs or by the test itself. One
 * test builds a chain in process with Blockchain and saves it, to check how the chain listing
 * words each kind of entry.
 */
#include "fixtures.h"
#include "test_support/node_process.h"

#include "ledger/chain_file.h"

#include <gtest/gtest.h>

namespace {

class Lancuch : public ::testing::Test {
protected:
    // An ASSERT in SetUp stops the test before its body runs if restore fails.
    void SetUp() override { ASSERT_EQ(uruchomWezel(folder.sciezka, {"restore"}, frazaTestowa).kod, 0); }

    WynikProcesu uruchom(const std::vector<std::string>& argumenty) { return uruchomWezel(folder.sciezka, argumenty); }

    FolderTymczasowy folder;
};

TEST_F(Lancuch, AFreshFolderHasOnlyTheGenesisBlock) {
    EXPECT_EQ(uruchom({"height"}).wyjscie, "1\n");
    const WynikProcesu lista = uruchom({"chain"});
    EXPECT_EQ(lista.kod, 0);
    ASSERT_EQ(linie(lista.wyjscie).size(), 1u);
    // rfind with position 0 tests that the single line starts with the genesis prefix.
    EXPECT_EQ(lista.wyjscie.rfind("Blok #0: ", 0), 0u);
    EXPECT_EQ(uruchom({"balance"}).wyjscie, "0 KTB\n");

    // validate fails on a fresh folder because no blockchain.dat was written: height, chain and
    // balance worked from genesis alone and created no file.
    const WynikProcesu walidacja = uruchom({"validate"});
    EXPECT_EQ(walidacja.kod, 1);
    EXPECT_EQ(walidacja.bledy, "Nie znaleziono pliku blockchain.dat.\n");
    EXPECT_FALSE(czyIstnieje(folder.plik("blockchain.dat")));
}

TEST_F(Lancuch, MinedBlocksAreSavedCountedAndValid) {
    const WynikProcesu kopanie = uruchom({"mine", "2"});
    ASSERT_EQ(kopanie.kod, 0) << kopanie.bledy;
    // With no known nodes the broadcast count is 0 of 0.
    EXPECT_EQ(linie(kopanie.wyjscie).back(), "Rozgloszono: 0/0");
    EXPECT_EQ(uruchom({"height"}).wyjscie, "3\n");
    // Two blocks at a 50 KTB reward each give 100 KTB.
    EXPECT_EQ(uruchom({"balance"}).wyjscie, "100 KTB\n");
    const WynikProcesu walidacja = uruchom({"validate"});
    EXPECT_EQ(walidacja.kod, 0);
    EXPECT_EQ(walidacja.wyjscie, "Lancuch jest poprawny (3 blokow).\n");

    // A reward raised by hand breaks the hash of its block.
    std::string tekst = czytajPlik(folder.plik("blockchain.dat"));
    // rfind picks the last reward, 5000000000 units being 50 KTB, which sits in block #2; the
    // replacement starts after the leading newline and covers exactly the 10 digits.
    const std::size_t nagroda = tekst.rfind("\n5000000000\n");
    ASSERT_NE(nagroda, std::string::npos);
    tekst.replace(nagroda + 1, 10, "9000000000");
    zapiszPlik(folder.plik("blockchain.dat"), tekst);
    const WynikProcesu zepsuty = uruchom({"validate"});
    EXPECT_EQ(zepsuty.kod, 1);
    // Only block #2 is reported, since its stored hash no longer matches its changed contents.
    EXPECT_NE(zepsuty.wyjscie.find("  [BLAD] Blok #2"), std::string::npos) << zepsuty.wyjscie;
    EXPECT_NE(zepsuty.bledy.find("NIE jest poprawny"), std::string::npos);
}

TEST_F(Lancuch, BadBlockCountsAreRefused) {
    // Zero, negative, non-numeric and fractional counts are each refused with exit 1, and the
    // argument is echoed back in the message.
    for (const std::string ile : {"0", "-1", "x", "1.5"}) {
        const WynikProcesu wynik = uruchom({"mine", ile});
        EXPECT_EQ(wynik.kod, 1) << ile;
        EXPECT_EQ(wynik.bledy, "Niepoprawna liczba blokow: " + ile + "\n");
    }
    // Every refusal happens before any save, so the chain file never appears.
    EXPECT_FALSE(czyIstnieje(folder.plik("blockchain.dat")));
}

TEST_F(Lancuch, AnUnreadableChainFileIsReportedAndNeverOverwritten) {
    // A file that exists but that the loader cannot read as a chain.
    const std::string uszkodzony = "=== BLOK ===\n0\n0\nabc\nnonce\n0\n0\n";
    zapiszPlik(folder.plik("blockchain.dat"), uszkodzony);
    // Every command that reads the chain must exit 1 with the damage message, including mine, send
    // and serve, which would otherwise write it.
    const std::vector<std::vector<std::string>> polecenia = {{"height"},    {"balance"},
                                                             {"chain"},     {"validate"},
                                                             {"mine"},      {"send", std::string(64, 'a'), "1"},
                                                             {"broadcast"}, {"serve", "--port", "1"}};
    for (const auto& argumenty : polecenia) {
        const WynikProcesu wynik = uruchom(argumenty);
        EXPECT_EQ(wynik.kod, 1) << argumenty[0];
        EXPECT_NE(wynik.bledy.find("blockchain.dat - jest uszkodzony"), std::string::npos) << argumenty[0];
    }
    // The bytes are unchanged afterwards: no command replaced the damaged file with a fresh chain.
    EXPECT_EQ(czytajPlik(folder.plik("blockchain.dat")), uszkodzony);
}

TEST_F(Lancuch, ChainListWordsEveryKindOfEntryNewestBlockFirst) {
    const Portfel ja = portfelZFrazy(frazaTestowa);
    const Portfel a, b;
    const std::string moj = ja.kluczPublicznyHex();
    const std::string obcyA = a.kluczPublicznyHex();
    // An uppercase copy of the own key; the listing does not treat it as the reader's own, so a
    // transfer to it shows as a third-party line.
    std::string mojDuzymi = moj;
    for (char& c : mojDuzymi) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    // Block 1 rewards the reader. Block 2 rewards A and carries A paying B 1.5 KTB. Block 3
    // rewards the reader and carries a self-send, a payment to A, one from A, and one from A to
    // the uppercase key.
    Blockchain lancuch;
    lancuch.wykopBlok(moj, {});
    lancuch.wykopBlok(obcyA, {utworzIPodpiszTransakcje(a, b.kluczPublicznyHex(), 150000000, "")});
    lancuch.wykopBlok(
        moj, {utworzIPodpiszTransakcje(ja, moj, 200000000, ""), utworzIPodpiszTransakcje(ja, obcyA, 300000000, ""),
              utworzIPodpiszTransakcje(a, moj, 400000000, ""), utworzIPodpiszTransakcje(a, mojDuzymi, 500000000, "")});
    ASSERT_TRUE(zapiszLancuchDoPliku(lancuch, folder.plik("blockchain.dat")));

    // Foreign keys are shortened to their first 12 characters plus "...".
    const std::string pa = obcyA.substr(0, 12) + "...";
    // Newest block first; within a block the reward comes first, then the transfers in stored
    // order. Only the reader's own transfers carry a sign, and whole amounts print without a
    // fraction while 1.5 keeps one decimal.
    const std::vector<std::string> oczekiwane = {
        "Blok #3: NAGRODA ZA KOPANIE  +50 KTB",
        "Blok #3: WYSLANO DO SIEBIE  2 KTB",
        "Blok #3: WYSLANO do " + pa + "  -3 KTB",
        "Blok #3: OTRZYMANO od " + pa + "  +4 KTB",
        "Blok #3: " + pa + " -> " + mojDuzymi.substr(0, 12) + "...  5 KTB",
        "Blok #2: nagroda dla " + pa + "  +50 KTB",
        "Blok #2: " + pa + " -> " + b.kluczPublicznyHex().substr(0, 12) + "...  1.5 KTB",
        "Blok #1: NAGRODA ZA KOPANIE  +50 KTB",
        "Blok #0: " + lancuch.pobierzBloki()[0].transakcje[0].opis,
    };
    const WynikProcesu wynik = uruchom({"chain"});
    EXPECT_EQ(wynik.kod, 0);
    EXPECT_EQ(linie(wynik.wyjscie), oczekiwane);

    // Without a wallet no entry is the reader's own.
    FolderTymczasowy bezPortfela;
    // The same chain copied into a folder with no wallet, so block 3's reward is listed as a
    // foreign one.
    zapiszPlik(bezPortfela.plik("blockchain.dat"), czytajPlik(folder.plik("blockchain.dat")));
    const WynikProcesu obce = uruchomWezel(bezPortfela.sciezka, {"chain"});
    EXPECT_EQ(obce.kod, 0);
    EXPECT_EQ(linie(obce.wyjscie).front(), "Blok #3: nagroda dla " + moj.substr(0, 12) + "...  +50 KTB");
}

}  // namespace
