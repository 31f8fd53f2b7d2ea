/*
 * Checks the wallet file: a saved pair loads back unchanged with mode 0600, even over a looser
 * existing file; saving into a missing folder or onto a folder fails; one phrase gives
 * byte-identical files; and wczytaj accepts or rejects a range of malformed contents. A fixture
 * enters a temporary folder because utworzPortfelZFrazy writes a relative name.
 */
#include "wallet/wallet.h"
#include "wallet/wallet_file.h"

#include "wallet/phrase.h"
#include "crypto/hex.h"

#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::vector<std::string> fraza = {"legal", "winner", "thank", "year",   "wave",  "sausage",
                                        "worth", "useful", "legal", "winner", "thank", "yellow"};

// Keeps the permission bits plus setuid, setgid and sticky, so an extra bit breaks a 0600 match;
// when stat fails it returns all ones, which never equals 0600.
mode_t trybPliku(const std::string& sciezka) {
    struct stat st {};
    if (stat(sciezka.c_str(), &st) != 0) return static_cast<mode_t>(-1);
    return st.st_mode & 07777;
}

// utworzPortfelZFrazy writes to the working directory.
class PlikPortfelaWFolderze : public ::testing::Test {
protected:
    // Remembers the working directory and enters the temporary folder. TearDown runs before
    // members are destroyed, so the directory is restored before folder removes itself.
    void SetUp() override {
        poprzedni = std::filesystem::current_path();
        std::filesystem::current_path(folder.sciezka);
    }
    void TearDown() override { std::filesystem::current_path(poprzedni); }

    FolderTymczasowy folder;
    std::filesystem::path poprzedni;
};

}  // namespace

TEST(PlikPortfela, ZapiszIWczytajDajaTeSamaPare) {
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik("portfel.dat");
    const Portfel zapisany;
    ASSERT_TRUE(zapisany.zapisz(sciezka));
    EXPECT_EQ(trybPliku(sciezka), 0600);

    Portfel wczytany;
    ASSERT_TRUE(wczytany.wczytaj(sciezka));
    EXPECT_EQ(wczytany.kluczPubliczny, zapisany.kluczPubliczny);
    EXPECT_EQ(wczytany.kluczPrywatny, zapisany.kluczPrywatny);
}

TEST(PlikPortfela, NadpisanyPlikTezTylkoDlaWlasciciela) {
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik("portfel.dat");
    zapiszPlik(sciezka, "stary\n");
    // Loosens the old file to 0644 so the check shows zapisz sets 0600 rather than keeping the old
    // mode.
    ASSERT_EQ(chmod(sciezka.c_str(), 0644), 0);
    ASSERT_TRUE(Portfel().zapisz(sciezka));
    EXPECT_EQ(trybPliku(sciezka), 0600);
}

TEST(PlikPortfela, ZapisDoBrakujacegoFolderuNieUdajeSie) {
    FolderTymczasowy folder;
    const std::string brakujacy = folder.plik("brak");
    EXPECT_FALSE(Portfel().zapisz(brakujacy + "/portfel.dat"));
    // The failed save creates no folder on the way.
    EXPECT_FALSE(std::filesystem::exists(brakujacy));
    // A folder in place of the file is not replaced.
    EXPECT_FALSE(Portfel().zapisz(folder.sciezka));
    EXPECT_TRUE(std::filesystem::is_directory(folder.sciezka));
}

TEST_F(PlikPortfelaWFolderze, TaSamaFrazaTenSamPlik) {
    ASSERT_TRUE(utworzPortfelZFrazy(fraza));
    const std::string tresc = czytajPlik(plikPortfela);
    EXPECT_EQ(trybPliku(plikPortfela), 0600);

    // 64 address digits, LF, 128 secret-key digits, LF: 194 bytes.
    ASSERT_EQ(tresc.size(), 64u + 1 + 128 + 1);
    EXPECT_EQ(tresc[64], '\n');
    EXPECT_EQ(tresc.back(), '\n');
    EXPECT_TRUE(std::all_of(tresc.begin(), tresc.end(),
                            [](char c) { return c == '\n' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }));
    const std::string linia1 = tresc.substr(0, 64);
    const std::string linia2 = tresc.substr(65, 128);
    // The secret line ends with the address digits, as in libsodium's secret-key layout.
    EXPECT_EQ(linia2.substr(64), linia1);

    unsigned char ziarno[32];
    ziarnoZFrazy(fraza, ziarno);
    Portfel oczekiwany;
    oczekiwany.odtworzZZiarna(ziarno);
    EXPECT_EQ(linia1, oczekiwany.kluczPublicznyHex());

    ASSERT_TRUE(utworzPortfelZFrazy(fraza));
    EXPECT_EQ(czytajPlik(plikPortfela), tresc);

    // Typed in capitals with extra white space; the dialog lower-cases it before checking.
    std::string wpisana = "  LEGAL Winner\tthank  YEAR wave sausage\nworth useful legal winner thank Yellow  ";
    // Lower-casing keeps the white space the check splits on, so sprawdzenie.slowa equals fraza.
    std::transform(wpisana.begin(), wpisana.end(), wpisana.begin(), [](unsigned char c) { return std::tolower(c); });
    const SprawdzenieFrazy sprawdzenie = sprawdzWpisanaFraze(wpisana);
    ASSERT_EQ(sprawdzenie.blad, SprawdzenieFrazy::Blad::Brak);
    // Removing the file first shows this save recreates it rather than leaving the earlier one.
    std::filesystem::remove(plikPortfela);
    ASSERT_TRUE(utworzPortfelZFrazy(sprawdzenie.slowa));
    EXPECT_EQ(czytajPlik(plikPortfela), tresc);

    // Reversal must change the phrase, true since its first and last words differ, for the
    // inequality below to show order matters.
    EXPECT_NE(std::vector<std::string>(fraza.rbegin(), fraza.rend()), fraza);
    ASSERT_TRUE(utworzPortfelZFrazy(std::vector<std::string>(fraza.rbegin(), fraza.rend())));
    EXPECT_NE(czytajPlik(plikPortfela), tresc);
}

TEST(PlikPortfela, Wczytaj) {
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik("portfel.dat");

    // A mismatched pair, to see both lines land where they belong.
    const std::string pub = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
    const std::string sek =
        "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60"
        "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    std::string pubWielkie = pub;
    std::transform(pub.begin(), pub.end(), pubWielkie.begin(), [](unsigned char c) { return std::toupper(c); });
    std::string sekNieHex = sek;
    // Puts non-hex characters in the last two digits of the secret line.
    sekNieHex.replace(126, 2, "zz");

    // Only two lines are read, so a third is ignored and the last may lack its LF. After one
    // trailing CR is dropped each line must be exactly 64 or 128 digits: a space, an empty line or
    // swapped lines fail on length, and with lone CRs the file is one 193-character line.
    const struct {
        const char* nazwa;
        std::string tresc;
        bool oczekiwany;
    } przypadki[] = {
        {"LF", pub + "\n" + sek + "\n", true},
        {"CR LF", pub + "\r\n" + sek + "\r\n", true},
        {"bez koncowego podzialu", pub + "\n" + sek, true},
        {"trzecia linia", pub + "\n" + sek + "\nnadmiar\n", true},
        {"wielkie litery", pubWielkie + "\n" + sek + "\n", true},
        {"pusty plik", "", false},
        {"jedna linia", pub + "\n", false},
        {"pusta druga linia", pub + "\n\n", false},
        {"pierwsza linia 63 znaki", pub.substr(1) + "\n" + sek + "\n", false},
        {"pierwsza linia 65 znakow", pub + "0\n" + sek + "\n", false},
        {"spacja po drugiej linii", pub + "\n" + sek + " \n", false},
        {"spacja przed pierwsza linia", " " + pub + "\n" + sek + "\n", false},
        {"druga linia nie hex", pub + "\n" + sekNieHex + "\n", false},
        {"zamienione linie", sek + "\n" + pub + "\n", false},
        {"sam CR", pub + "\r" + sek + "\r", false},
    };
    for (const auto& p : przypadki) {
        zapiszPlik(sciezka, p.tresc);
        Portfel portfel;
        // Copy taken before the read, compared after a failure.
        const Portfel przed = portfel;
        EXPECT_EQ(portfel.wczytaj(sciezka), p.oczekiwany) << p.nazwa;
        if (p.oczekiwany) {
            EXPECT_EQ(portfel.kluczPublicznyHex(), pub) << p.nazwa;
            EXPECT_EQ(bajtyNaHex(portfel.kluczPrywatny.data(), 64), sek) << p.nazwa;
        } else {
            // A failed read leaves the pair the object had.
            EXPECT_EQ(portfel.kluczPubliczny, przed.kluczPubliczny) << p.nazwa;
            EXPECT_EQ(portfel.kluczPrywatny, przed.kluczPrywatny) << p.nazwa;
        }
    }

    Portfel portfel;
    const Portfel przed = portfel;
    // A missing file fails when opening.
    EXPECT_FALSE(portfel.wczytaj(folder.plik("brak.dat")));
    EXPECT_EQ(portfel.kluczPubliczny, przed.kluczPubliczny);
}
