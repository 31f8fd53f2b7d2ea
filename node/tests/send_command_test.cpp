/*
 * Runs the node's command-line program against a temporary folder to check the "send" command from
 * outside. Every test starts from SetUp, which restores a wallet from the test phrase and mines
 * two blocks, so the sender has funds and the chain has three blocks before any send. The tests
 * cover refused inputs that must leave the chain file byte for byte unchanged, a transfer mined
 * into a new block together with the sender's reward, addresses given in capitals, repeated
 * identical payments, and a known node that cannot be reached. Output and error text are compared
 * exactly, so message wording and the balance format are part of what is checked.
 */
#include "fixtures.h"
#include "test_support/node_process.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>

#include "ledger/chain_file.h"

namespace {

class Wysylanie : public ::testing::Test {
protected:
    void SetUp() override {
        // Restore must run before mining, because mining needs the wallet it creates.
        ASSERT_EQ(uruchomWezel(folder.sciezka, {"restore"}, frazaTestowa).kod, 0);
        ASSERT_EQ(uruchomWezel(folder.sciezka, {"mine", "2"}).kod, 0);  // 100 KTB
    }

    // Binds every command to the fixture's folder, so all commands in one test share the same
    // chain and wallet files.
    WynikProcesu uruchom(const std::vector<std::string>& argumenty) { return uruchomWezel(folder.sciezka, argumenty); }

    FolderTymczasowy folder;
    // The recipient is the public key of a freshly made Portfel; tests compare it as exact text.
    const std::string odbiorca = Portfel().kluczPublicznyHex();
};

TEST_F(Wysylanie, RefusedInputsChangeNothing) {
    const std::string formatu = "Niepoprawny format klucza publicznego odbiorcy.";
    const std::string kwoty = "Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku).";
    // Each case is {address, amount, expected error}. The spaces and the dropped first character
    // test the key format. Zero, negative, nine decimal places and letters test the amount.
    // 100.00000001 is one unit in the eighth decimal place above the 100 KTB balance, so it passes
    // the format checks and fails only on funds.
    const std::vector<std::vector<std::string>> przypadki = {
        {" " + odbiorca, "1", formatu},
        {odbiorca + " ", "1", formatu},
        {odbiorca.substr(1), "1", formatu},
        {odbiorca, "0", kwoty},
        {odbiorca, "-1", kwoty},
        {odbiorca, "1.123456789", kwoty},
        {odbiorca, "abc", kwoty},
        // The checks run in order: a bad address hides a bad amount.
        {"xyz", "abc", formatu},
        {odbiorca, "100.00000001", "Za malo srodkow - masz 100 KTB."},
    };
    // Snapshot of the chain file, so the loop can prove that no refused send writes anything.
    const std::string przed = czytajPlik(folder.plik("blockchain.dat"));
    for (const auto& p : przypadki) {
        // Each refusal is followed by the arguments that caused it, so a failing case names
        // itself.
        const WynikProcesu wynik = uruchom({"send", p[0], p[1]});
        EXPECT_EQ(wynik.kod, 1) << p[0] << " " << p[1];
        EXPECT_EQ(wynik.bledy, p[2] + "\n") << p[0] << " " << p[1];
    }
    EXPECT_EQ(czytajPlik(folder.plik("blockchain.dat")), przed);
}

TEST_F(Wysylanie, ATransferIsMinedIntoABlockOfTheSender) {
    // The amount is written with a comma; the balances below show it is read as 12.5.
    const WynikProcesu wynik = uruchom({"send", odbiorca, "12,5"});
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy;
    // With no nodes known, the last output line says the transfer was kept locally.
    EXPECT_EQ(linie(wynik.wyjscie).back(),
              "Transakcja zapisana lokalnie. Brak znanych wezlow - dodaj wezel (kettlebright-node nodes add IP "
              "PORT), zeby odbiorca ja zobaczyl.");
    // 100 + 50 (the reward of the block that carries the transfer) − 12.5 = 137.5.
    EXPECT_EQ(uruchom({"balance"}).wyjscie, "137.5 KTB\n");
    EXPECT_EQ(uruchom({"balance", odbiorca}).wyjscie, "12.5 KTB\n");
    // The chain view lists the newest block first: block #3's reward, then its transfer, with the
    // address cut to its first 12 characters.
    const std::vector<std::string> lista = linie(uruchom({"chain"}).wyjscie);
    ASSERT_GE(lista.size(), 2u);
    EXPECT_EQ(lista[0], "Blok #3: NAGRODA ZA KOPANIE  +50 KTB");
    EXPECT_EQ(lista[1], "Blok #3: WYSLANO do " + odbiorca.substr(0, 12) + "...  -12.5 KTB");

    // The whole balance may be spent; the chain stays valid.
    EXPECT_EQ(uruchom({"send", odbiorca, "137.5"}).kod, 0);
    // Spending 137.5 leaves 0; the reward of the new block #4 then gives 50.
    EXPECT_EQ(uruchom({"balance"}).wyjscie, "50 KTB\n");
    EXPECT_EQ(uruchom({"validate"}).kod, 0);
}

// Addresses are compared as exact text: one kept in capitals would reach nobody.
TEST_F(Wysylanie, AnAddressInCapitalsIsStoredInLowerCase) {
    std::string wielkimi = odbiorca;
    // The char is cast to unsigned char first, because std::toupper is undefined for negative
    // values.
    for (char& c : wielkimi) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Guards that upper-casing changed the key; otherwise the test would prove nothing.
    ASSERT_NE(wielkimi, odbiorca);

    ASSERT_EQ(uruchom({"send", wielkimi, "3"}).kod, 0);
    EXPECT_EQ(uruchom({"balance", odbiorca}).wyjscie, "3 KTB\n");
    const std::vector<std::string> lista = linie(uruchom({"chain"}).wyjscie);
    ASSERT_GE(lista.size(), 2u);
    EXPECT_EQ(lista[1], "Blok #3: WYSLANO do " + odbiorca.substr(0, 12) + "...  -3 KTB");
    // The raw chain file must hold the lower-case key and never the capitalised one.
    const std::string lancuch = czytajPlik(folder.plik("blockchain.dat"));
    EXPECT_NE(lancuch.find(odbiorca), std::string::npos);
    EXPECT_EQ(lancuch.find(wielkimi), std::string::npos);
    EXPECT_EQ(uruchom({"validate"}).kod, 0);
}

// The same payment signed again would repeat its signature, which validation
// refuses as a replay: a repeat carries a tag in its note, the views hide it.
TEST_F(Wysylanie, ARepeatedPaymentGetsATagAndTheChainStaysValid) {
    // Three identical sends; each is mined into its own block, #3, #4 and #5.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(uruchom({"send", odbiorca, "1"}).kod, 0) << i;
    EXPECT_EQ(uruchom({"validate"}).kod, 0);
    EXPECT_EQ(uruchom({"balance", odbiorca}).wyjscie, "3 KTB\n");

    // Reads the file directly, because the views hide the tags.
    Blockchain lancuch;
    ASSERT_TRUE(wczytajLancuchZPliku(lancuch, folder.plik("blockchain.dat")));
    std::vector<std::string> opisy;
    // An empty sender marks a mining reward, so only the three transfers are collected.
    for (const Blok& blok : lancuch.pobierzBloki())
        for (const Transakcja& t : blok.transakcje)
            if (!t.nadawca.empty()) opisy.push_back(t.opis);
    ASSERT_EQ(opisy.size(), 3u);
    // The first payment keeps its empty note; only the repeats are tagged.
    EXPECT_EQ(opisy[0], "");
    // A tag is '#', digits, '-' and six digits. The two repeats must also differ from each other.
    const std::regex znacznik("#[0-9]+-[0-9]{6}");
    EXPECT_TRUE(std::regex_match(opisy[1], znacznik)) << opisy[1];
    EXPECT_TRUE(std::regex_match(opisy[2], znacznik)) << opisy[2];
    EXPECT_NE(opisy[1], opisy[2]);

    const std::vector<std::string> lista = linie(uruchom({"chain"}).wyjscie);
    ASSERT_GE(lista.size(), 6u);
    // Odd rows are the transfers, newest first; for i = 3 the block number is 5 − (3 − 1) / 2 = 4.
    // Even rows are the reward lines.
    for (int i : {1, 3, 5})
        EXPECT_EQ(lista[i], "Blok #" + std::to_string(5 - (i - 1) / 2) + ": WYSLANO do " + odbiorca.substr(0, 12) +
                                "...  -1 KTB");
}

TEST_F(Wysylanie, AnUnreachableNodeIsReportedButTheTransferStays) {
    // A free port nothing listens on, so the single known node cannot be reached.
    ASSERT_EQ(uruchom({"nodes", "add", "127.0.0.1", std::to_string(wolnyPort())}).kod, 0);
    const WynikProcesu wynik = uruchom({"send", odbiorca, "1"});
    EXPECT_EQ(wynik.kod, 0);
    EXPECT_EQ(linie(wynik.wyjscie).back(),
              "Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z 1 znanych wezlow "
              "(offline?). Sprobuj \"kettlebright-node broadcast\".");
    // Height 4 means genesis, the two mined blocks and the transfer's block: the failed broadcast
    // does not undo the local block.
    EXPECT_EQ(uruchom({"height"}).wyjscie, "4\n");
    // A later broadcast retries and reports 0 of 1 nodes reached.
    EXPECT_EQ(linie(uruchom({"broadcast"}).wyjscie).back(), "Rozgloszono: 0/1");
}

}  // namespace
