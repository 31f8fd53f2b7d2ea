#include "ledger/chain_journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "chain_fixtures.h"
#include "crypto/sha256.h"
#include "ledger/blockchain.h"
#include "ledger/chain_file.h"
#include "ledger/node_chain.h"
#include "ledger/proof_of_work.h"
#include "test_support/temp_folder.h"

namespace {

std::uint64_t wezelPliku(const std::string& sciezka) {
    struct stat info {};
    return ::stat(sciezka.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_ino) : 0;
}

// A redo record as the journal writes it for the chain file as it is now:
// header, cut, inode, anchor length, text length, digest, anchor, text.
std::string redo(const std::string& plik, std::uint64_t ciecie, const std::string& tekst) {
    const std::string zawartosc = czytajPlik(plik);
    const std::uint64_t od = ciecie - std::min<std::uint64_t>(ciecie, 512);
    const std::string kotwica = zawartosc.substr(std::min<std::uint64_t>(od, zawartosc.size()), ciecie - od);
    return "KETTLEBRIGHT-REDO 1\n" + std::to_string(ciecie) + "\n" + std::to_string(wezelPliku(plik)) + "\n" +
           std::to_string(kotwica.size()) + "\n" + std::to_string(tekst.size()) + "\n" + sha256Hex(kotwica + tekst) +
           "\n" + kotwica + tekst;
}

bool istnieje(const std::string& sciezka) {
    return std::filesystem::exists(sciezka);
}

std::string liniaOdrzucenia(const std::string& plik) {
    return "Pominieto zapis zmiany lancucha, ktory nie pasuje do pliku (" + sciezkaRedo(plik) + ").\n";
}

TEST(DziennikLancucha, AppendOnlyAtTheGivenSize) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
    zapiszPlik(plik, "abc");
    for (const std::uint64_t zly : {0u, 2u, 4u}) {
        EXPECT_FALSE(dopiszDoPlikuLancucha(plik, zly, "X")) << zly;
        EXPECT_EQ(czytajPlik(plik), "abc") << zly;
    }
    EXPECT_TRUE(dopiszDoPlikuLancucha(plik, 3, "de\n"));
    EXPECT_EQ(czytajPlik(plik), "abcde\n");

    const std::string nowy = folder.plik("nowy.dat");
    EXPECT_TRUE(dopiszDoPlikuLancucha(nowy, 0, "x\n"));
    EXPECT_EQ(czytajPlik(nowy), "x\n");

    // Only a chain that starts from nothing may create the file.
    const std::string brak = folder.plik("brak.dat");
    EXPECT_FALSE(dopiszDoPlikuLancucha(brak, 3, "x\n"));
    EXPECT_FALSE(istnieje(brak));
}

TEST(DziennikLancucha, ReplaceTailGivesPrefixAndNewTextAndLeavesNoRedo) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
    struct Przypadek {
        std::uint64_t ciecie;
        std::string tekst, wynik;
    };
    const Przypadek przypadki[] = {
        {3, "XYZW\n", "012XYZW\n"},    // longer
        {8, "k\n", "01234567k\n"},     // shorter
        {10, "+\n", "0123456789+\n"},  // at the end: an append
        {5, "", "01234"},              // only a cut
        {0, "nowy\n", "nowy\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ciecie);
        zapiszPlik(plik, "0123456789");
        EXPECT_TRUE(zastapOgonPlikuLancucha(plik, p.ciecie, p.tekst));
        EXPECT_EQ(czytajPlik(plik), p.wynik);
        EXPECT_FALSE(istnieje(sciezkaRedo(plik)));
    }
    EXPECT_EQ(sciezkaRedo(plik), plik + ".redo");
}

TEST(DziennikLancucha, InterruptedChangeIsFinishedFromAnyPointAndOnlyFromAWholeRecord) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
    const std::string stary = "=== wspolne ===\n=== stary ogon ===\n";
    const std::string wspolne = "=== wspolne ===\n";
    const std::string ogon = "=== nowy ogon, dluzszy niz stary ===\n";
    const std::string nowy = wspolne + ogon;
    zapiszPlik(plik, stary);
    const std::string dobry = redo(plik, wspolne.size(), ogon);

    // Where the chain file may be when the process died: the redo record
    // written, then the cut, then the text in pieces, then all of it. Each is
    // written in place, so the file keeps the inode the record names.
    struct Stan {
        const char* nazwa;
        std::string plik;
    };
    const Stan stany[] = {
        {"przed cieciem", stary},
        {"po cieciu", wspolne},
        {"czesc tekstu", wspolne + ogon.substr(0, 10)},
        {"caly tekst", nowy},
    };
    for (const auto& s : stany) {
        SCOPED_TRACE(s.nazwa);
        zapiszPlik(plik, s.plik);
        zapiszPlik(sciezkaRedo(plik), dobry);
        Dokonczenie wynik = Dokonczenie::Blad;
        const std::string wyjscie = wyjscieZ([&] { wynik = dokonczPrzerwanaZmiane(plik); });
        EXPECT_EQ(wynik, Dokonczenie::Dokonczona);
        EXPECT_EQ(wyjscie, "Dokonczono przerwana zmiane lancucha w pliku " + plik + ".\n");
        EXPECT_EQ(czytajPlik(plik), nowy);
        EXPECT_FALSE(istnieje(sciezkaRedo(plik)));
        EXPECT_EQ(dokonczPrzerwanaZmiane(plik), Dokonczenie::Nic);
        EXPECT_EQ(czytajPlik(plik), nowy);
    }

    zapiszPlik(plik, stary);
    const std::string naglowek = "KETTLEBRIGHT-REDO 1\n";
    const std::string skrot = sha256Hex(wspolne + ogon);
    const std::size_t poSkrocie = dobry.find(skrot) + skrot.size();
    std::string zlyZnak = dobry;
    zlyZnak.back() = '?';
    std::string zlySkrot = dobry;
    zlySkrot[poSkrocie - 1] ^= 1;
    std::string innaKotwica = stary;
    innaKotwica[wspolne.size() - 2] = '#';
    struct Uszkodzony {
        const char* nazwa;
        std::string rekord;
        std::string plikPrzy;  // the chain file when the record is applied
        bool przemianowany;    // that file put in place by a rename, as an atomic save does
    };
    const Uszkodzony uszkodzone[] = {
        {"uciety w tekscie", dobry.substr(0, dobry.size() - 1), stary, false},
        {"uciety w skrocie", dobry.substr(0, poSkrocie - 10), stary, false},
        {"dluzszy niz podaje", dobry + "x", stary, false},
        {"tekst nie pasuje do skrotu", zlyZnak, stary, false},
        {"skrot nie pasuje do tekstu", zlySkrot, stary, false},
        {"inna wersja", "KETTLEBRIGHT-REDO 2" + dobry.substr(naglowek.size() - 1), stary, false},
        {"ciecie za koncem pliku", redo(plik, stary.size() + 1, ogon), stary, false},
        {"zla liczba",
         naglowek + "x\n" + std::to_string(wezelPliku(plik)) + "\n0\n5\n" + sha256Hex("abcde") + "\nabcde", stary,
         false},
        {"pusty", "", stary, false},
        {"inne bajty przed cieciem", dobry, innaKotwica, false},
        // Last: the file it names is gone after this one.
        {"inny plik", dobry, stary, true},
    };
    for (const auto& u : uszkodzone) {
        SCOPED_TRACE(u.nazwa);
        if (u.przemianowany) {
            const std::uint64_t byl = wezelPliku(plik);
            const std::string tymczasowy = folder.plik("zapis.tmp");
            zapiszPlik(tymczasowy, u.plikPrzy);
            std::filesystem::rename(tymczasowy, plik);
            ASSERT_NE(wezelPliku(plik), byl);
        } else {
            zapiszPlik(plik, u.plikPrzy);
        }
        zapiszPlik(sciezkaRedo(plik), u.rekord);
        Dokonczenie wynik = Dokonczenie::Blad;
        const std::string wyjscie = wyjscieZ([&] { wynik = dokonczPrzerwanaZmiane(plik); });
        EXPECT_EQ(wynik, Dokonczenie::Odrzucona);
        EXPECT_EQ(wyjscie, liniaOdrzucenia(plik));
        EXPECT_EQ(czytajPlik(plik), u.plikPrzy);
        EXPECT_FALSE(istnieje(sciezkaRedo(plik)));
    }

    std::filesystem::remove(plik);
    EXPECT_EQ(dokonczPrzerwanaZmiane(plik), Dokonczenie::Nic);
    EXPECT_FALSE(istnieje(plik));
}

// G a1 a2 and a fork G a1 b2 b3, at difficulty 1; `wspolne` is the text of G a1.
struct Rozwidlenie {
    Blockchain stary, nowy;
    std::string wspolne;
};

Rozwidlenie rozwidlenie() {
    Rozwidlenie r;
    r.stary.trudnosc = 1;
    wyjscieZ([&] {
        r.stary.wykopBlok(std::string(64, 'a'), {});
        r.nowy = r.stary;
        r.stary.wykopBlok(std::string(64, 'a'), {});
        r.nowy.wykopBlok(std::string(64, 'b'), {});
        r.nowy.wykopBlok(std::string(64, 'b'), {});
    });
    for (int i = 0; i < 2; ++i) dopiszTekstBloku(r.wspolne, r.nowy.pobierzBloki()[static_cast<std::size_t>(i)]);
    return r;
}

TEST(DziennikLancucha, OpenFinishesAnInterruptedForkSwitch) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
    const Rozwidlenie r = rozwidlenie();
    const std::string tekstNowy = lancuchNaTekst(r.nowy);
    const std::string& wspolne = r.wspolne;
    ASSERT_EQ(lancuchNaTekst(r.stary).compare(0, wspolne.size(), wspolne), 0);

    // Died after the cut, in the middle of the new records.
    zapiszPlik(plik, tekstNowy.substr(0, wspolne.size() + 30));
    zapiszPlik(sciezkaRedo(plik), redo(plik, wspolne.size(), tekstNowy.substr(wspolne.size())));
    LancuchWezla wezel(plik);
    OdczytLancucha odczyt = OdczytLancucha::BladOdczytu;
    const std::string wyjscie = wyjscieZ([&] { odczyt = wezel.otworz(); });
    EXPECT_EQ(odczyt, OdczytLancucha::Wczytany);
    EXPECT_EQ(wyjscie, "Dokonczono przerwana zmiane lancucha w pliku " + plik + ".\n");
    EXPECT_EQ(wezel.kopia().pobierzBloki(), r.nowy.pobierzBloki());
    EXPECT_EQ(czytajPlik(plik), tekstNowy);
}

// A node died switching to a fork once its redo record was durable; then a
// writer that does not look for redo records saved another chain. The node
// opens that chain, and the switch is not applied over it.
TEST(DziennikLancucha, OpenDropsARedoRecordAfterAnotherWriterSavedTheFile) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
    const Rozwidlenie r = rozwidlenie();
    // The same first records as the old chain (only the inode tells it
    // apart), and a chain of another genesis.
    Blockchain dluzszy = r.stary;
    Blockchain innaGeneza;
    innaGeneza.trudnosc = 1;
    std::vector<Blok> geneza = innaGeneza.pobierzBloki();
    --geneza[0].znacznikCzasu;
    geneza[0].hash = geneza[0].obliczHash();
    innaGeneza.zastapBloki(geneza);
    wyjscieZ([&] {
        dluzszy.wykopBlok(std::string(64, 'c'), {});
        for (int i = 0; i < 4; ++i) innaGeneza.wykopBlok(std::string(64, 'c'), {});
    });
    const std::pair<const char*, const Blockchain*> zapisane[] = {
        {"dopisany blok", &dluzszy},
        {"inna geneza", &innaGeneza},
    };
    for (const auto& [nazwa, zapisany] : zapisane) {
        SCOPED_TRACE(nazwa);
        zapiszPlik(plik, lancuchNaTekst(r.stary));
        const std::string ogon = lancuchNaTekst(r.nowy).substr(r.wspolne.size());
        zapiszPlik(sciezkaRedo(plik), redo(plik, r.wspolne.size(), ogon));
        ASSERT_TRUE(zapiszLancuchDoPliku(*zapisany, plik));

        LancuchWezla wezel(plik);
        OdczytLancucha odczyt = OdczytLancucha::BladOdczytu;
        EXPECT_EQ(wyjscieZ([&] { odczyt = wezel.otworz(); }), liniaOdrzucenia(plik));
        EXPECT_EQ(odczyt, OdczytLancucha::Wczytany);
        Blockchain c = wezel.kopia();
        EXPECT_EQ(c.pobierzBloki(), zapisany->pobierzBloki());
        EXPECT_EQ(czytajPlik(plik), lancuchNaTekst(*zapisany));
        EXPECT_FALSE(istnieje(sciezkaRedo(plik)));
        c.trudnosc = 1;
        EXPECT_EQ(wyjscieZ([&] { EXPECT_TRUE(c.czyPoprawny()); }), "");
    }
}

// Blocks at difficulty 1, each with a reward and a signed transfer carrying a
// long note, so that each write of many of them takes a while.
std::vector<Blok> dopiszDuze(std::vector<Blok> bloki, int ile, const Portfel& gornik, const std::string& odbiorca) {
    const std::string adres = gornik.kluczPublicznyHex();
    for (int i = 0; i < ile; ++i) {
        const auto indeks = static_cast<std::int32_t>(bloki.size());
        Blok b(indeks,
               {utworzNagrode(adres, nagrodaZaBlok),
                utworzIPodpiszTransakcje(gornik, odbiorca, 1, std::to_string(indeks) + std::string(300, 'o'))},
               bloki.back().hash);
        szukajDowoduPracy(b, 1);
        bloki.push_back(std::move(b));
    }
    return bloki;
}

std::string tekstBlokow(const std::vector<Blok>& bloki, std::size_t od, std::size_t doB) {
    std::string tekst;
    for (std::size_t i = od; i < doB; ++i) dopiszTekstBloku(tekst, bloki[i]);
    return tekst;
}

// A child switches the file between two forks through the redo record and
// appends blocks one by one, reporting each finished change through a pipe;
// it is killed at different moments. What the node then opens is always one
// of the chains the child wrote, whole, and valid.
TEST(DziennikLancucha, KilledChangesLeaveAChainThatWasWritten) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("blockchain.dat");
    const Portfel a = portfelZBajtu(51);
    const Portfel b = portfelZBajtu(52);
    constexpr std::size_t wspolne = 600, stare = 1500, dopisywane = 20;
    // O: the old chain and the blocks appended to it; N: a fork after `wspolne` blocks.
    const std::vector<Blok> O =
        dopiszDuze(Blockchain().pobierzBloki(), stare - 1 + dopisywane, a, b.kluczPublicznyHex());
    const std::vector<Blok> N =
        dopiszDuze(std::vector<Blok>(O.begin(), O.begin() + wspolne), 1000, b, a.kluczPublicznyHex());
    const std::uint64_t ciecie = tekstBlokow(O, 0, wspolne).size();
    const std::string ogonO = tekstBlokow(O, wspolne, stare);
    const std::string ogonN = tekstBlokow(N, wspolne, N.size());
    std::vector<std::string> rekordy;
    for (std::size_t i = stare; i < O.size(); ++i) rekordy.push_back(tekstBlokow(O, i, i + 1));

    auto dziecko = [&](int zgloszenia) {
        const std::uint64_t rozmiarO = ciecie + ogonO.size();
        for (;;) {
            zastapOgonPlikuLancucha(plik, ciecie, ogonO);
            (void)!::write(zgloszenia, "z", 1);
            std::uint64_t rozmiar = rozmiarO;
            for (const std::string& r : rekordy) {
                dopiszDoPlikuLancucha(plik, rozmiar, r);
                rozmiar += r.size();
                (void)!::write(zgloszenia, "d", 1);
            }
            zastapOgonPlikuLancucha(plik, ciecie, ogonN);
            (void)!::write(zgloszenia, "z", 1);
        }
    };

    // When to kill: after `zgloszen` finished changes (a cycle is one switch
    // to O, 20 appends, one switch to N), right away, as soon as a redo record
    // is on disk, or as soon as the file's size changes.
    enum class Moment { Zaraz, PoRedo, PoZmianieRozmiaru };
    const std::pair<int, Moment> momenty[] = {
        {1, Moment::Zaraz},
        {21, Moment::Zaraz},
        {22, Moment::Zaraz},
        {30, Moment::Zaraz},
        {4, Moment::PoRedo},
        {21, Moment::PoRedo},
        {22, Moment::PoRedo},
        {43, Moment::PoRedo},
        {7, Moment::PoZmianieRozmiaru},
        {21, Moment::PoZmianieRozmiaru},
        {22, Moment::PoZmianieRozmiaru},
        {35, Moment::PoZmianieRozmiaru},
    };
    int dokonczonych = 0;
    for (const auto& [zgloszen, moment] : momenty) {
        SCOPED_TRACE("after " + std::to_string(zgloszen) + " changes, moment " +
                     std::to_string(static_cast<int>(moment)));
        Blockchain zapisany;
        zapisany.zastapBloki(N);
        ASSERT_TRUE(zapiszLancuchDoPliku(zapisany, plik));
        int potok[2];
        ASSERT_EQ(::pipe(potok), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // Not left running should an assertion end the attempt early.
        struct Sprzatanie {
            pid_t pid;
            ~Sprzatanie() {
                if (pid <= 0) return;
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        } sprzatanie{pid};
        if (pid == 0) {
            ::close(potok[0]);
            dziecko(potok[1]);
            ::_exit(0);
        }
        ::close(potok[1]);
        char znak = 0;
        for (int i = 0; i < zgloszen; ++i) ASSERT_EQ(::read(potok[0], &znak, 1), 1);
        struct stat info {};
        ASSERT_EQ(::stat(plik.c_str(), &info), 0);
        const off_t rozmiar = info.st_size;
        auto zyje = [&] { return ::waitpid(pid, nullptr, WNOHANG) == 0; };
        if (moment == Moment::PoRedo) {
            while (!istnieje(sciezkaRedo(plik)) && zyje()) std::this_thread::yield();
        } else if (moment == Moment::PoZmianieRozmiaru) {
            while (::stat(plik.c_str(), &info) == 0 && info.st_size == rozmiar && zyje()) std::this_thread::yield();
        }
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        sprzatanie.pid = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status));
        ::close(potok[0]);

        LancuchWezla wezel(plik);
        OdczytLancucha odczyt = OdczytLancucha::BladOdczytu;
        const std::string wyjscie = wyjscieZ([&] { odczyt = wezel.otworz(); });
        ASSERT_EQ(odczyt, OdczytLancucha::Wczytany) << wyjscie;
        if (wyjscie.find("Dokonczono") != std::string::npos) ++dokonczonych;
        Blockchain c = wezel.kopia();
        const std::vector<Blok>& bloki = c.pobierzBloki();
        const bool toN = bloki == N;
        const bool prefiksO =
            bloki.size() >= stare && bloki.size() <= O.size() && std::equal(bloki.begin(), bloki.end(), O.begin());
        EXPECT_TRUE(toN || prefiksO) << bloki.size() << " blocks; " << wyjscie;
        EXPECT_EQ(czytajPlik(plik), lancuchNaTekst(c));
        EXPECT_FALSE(istnieje(sciezkaRedo(plik)));
        c.trudnosc = 1;
        EXPECT_EQ(wyjscieZ([&] { EXPECT_TRUE(c.czyPoprawny()); }), "");
    }
    RecordProperty("finished_after_kill", dokonczonych);
}

}  // namespace
