#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "fixtures.h"
#include "ledger/blockchain.h"
#include "ledger/chain_file.h"
#include "ledger/coin.h"
#include "ledger/proof_of_work.h"
#include "network/node_list.h"
#include "network/socket.h"
#include "network/sync_wire.h"
#include "test_support/node_process.h"

// Nodes that send each other only what the other lacks, in pieces when it is
// much, beside a node that speaks only the whole-chain exchange.
namespace {

using namespace std::chrono_literals;

constexpr int trudnosc = 4;

Blok wykopany(const Blok& poprzedni, std::vector<Transakcja> transakcje) {
    Blok b(poprzedni.indeks + 1, std::move(transakcje), poprzedni.hash);
    szukajDowoduPracy(b, trudnosc);
    return b;
}

// `ile` blocks on `bloki`, each with a reward for `gornik` and, from a payer
// whose first block pays it, a transfer whose note is `dlugoscOpisu` long:
// ten such blocks of half a megabyte pass one piece of a download.
std::vector<Blok> dopiszBloki(std::vector<Blok> bloki, int ile, const Portfel& platnik, std::size_t dlugoscOpisu,
                              const std::string& znak) {
    const std::string adres = platnik.kluczPublicznyHex();
    for (int i = 0; i < ile; ++i) {
        std::vector<Transakcja> transakcje{utworzNagrode(adres, nagrodaZaBlok)};
        if (i > 0 && dlugoscOpisu > 0)
            transakcje.push_back(utworzIPodpiszTransakcje(
                platnik, adres, 1, znak + std::to_string(i) + std::string(dlugoscOpisu, 'x')));
        bloki.push_back(wykopany(bloki.back(), std::move(transakcje)));
    }
    return bloki;
}

void zapisz(const std::vector<Blok>& bloki, const std::string& sciezka) {
    Blockchain lancuch;
    lancuch.zastapBloki(bloki);
    ASSERT_TRUE(zapiszLancuchDoPliku(lancuch, sciezka));
}

std::string tekstBlokow(const std::vector<Blok>& bloki) {
    Blockchain lancuch;
    lancuch.zastapBloki(bloki);
    return lancuchNaTekst(lancuch);
}

struct Wezel : FolderZWezlem {
    std::string lancuch() const { return czytajPlik(plikLancucha()); }
    void polecenie(const std::vector<std::string>& argumenty) const {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, argumenty);
        ASSERT_EQ(wynik.kod, 0) << wynik.wyjscie << wynik.bledy;
    }
    void znaj(const std::string& innyPort) const {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, {"nodes", "add", "127.0.0.1", innyPort});
        ASSERT_EQ(wynik.kod, 0) << wynik.wyjscie << wynik.bledy;
    }
};

std::size_t ileRazy(const std::string& tekst, const std::string& wzor) {
    std::size_t ile = 0;
    for (std::size_t p = tekst.find(wzor); p != std::string::npos; p = tekst.find(wzor, p + 1)) ++ile;
    return ile;
}

// The heights of the adoption lines, in order.
std::vector<int> wysokosciPrzyjetych(const std::string& log) {
    static const std::regex wzor("Przyjeto nowy, dluzszy lancuch \\(([0-9]+) blokow\\)");
    std::vector<int> wynik;
    for (std::sregex_iterator i(log.begin(), log.end(), wzor), koniec; i != koniec; ++i)
        wynik.push_back(std::stoi((*i)[1]));
    return wynik;
}

// The node made of the plain exchange functions (old_peer.cpp).
class StaryWezel {
public:
    FolderTymczasowy folder;
    std::string port = std::to_string(wolnyPort());

    ~StaryWezel() { zatrzymaj(); }

    bool nasluchuj() {
        const std::string log = folder.sciezka + ".log";
        pid = fork();
        if (pid == 0) {
            const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            execl(KB_STARY_WEZEL, KB_STARY_WEZEL, "listen", folder.sciezka.c_str(), port.c_str(), "60", nullptr);
            _exit(127);
        }
        return czekajAz([&] { return czytajPlik(log).find("Nasluchuje") != std::string::npos; }, 10s);
    }
    std::string log() const { return czytajPlik(folder.sciezka + ".log"); }
    int wypchnij(const std::string& doPortu) const {
        return std::system((std::string(KB_STARY_WEZEL) + " push " + folder.sciezka + " 127.0.0.1 " + doPortu +
                            " >>" + folder.sciezka + ".push.log 2>&1")
                               .c_str());
    }
    void zatrzymaj() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    std::string lancuch() const { return czytajPlik(folder.plik("blockchain.dat")); }

private:
    pid_t pid = -1;
};

// The lines of a node list file that are no entries.
std::vector<std::string> nieWpisy(const std::string& sciezka) {
    std::vector<std::string> wynik;
    for (const std::string& linia : linie(czytajPlik(sciezka))) {
        WpisWezla wpis;
        if (!parsujLinieWezla(linia, wpis)) wynik.push_back(linia);
    }
    return wynik;
}

}  // namespace

// A newcomer gets a chain larger than one piece: in pieces, each checked and
// appended as it comes, with progress on the console.
TEST(Roznice, NewcomerDownloadsAChainLargerThanOnePiece) {
    const Portfel platnik = portfelZFrazy(frazaTestowa);
    const std::vector<Blok> bloki = dopiszBloki(Blockchain().pobierzBloki(), 11, platnik, 480 * 1024, "a");
    Wezel zrodlo, nowy;
    zapisz(bloki, zrodlo.plikLancucha());
    ASSERT_GT(czytajPlik(zrodlo.plikLancucha()).size(), maksBajtowKawalka);
    nowy.znaj(zrodlo.port);
    ASSERT_TRUE(zrodlo.uruchom()) << zrodlo.log();
    ASSERT_TRUE(nowy.uruchom()) << nowy.log();
    EXPECT_TRUE(czekajAz([&] { return nowy.lancuch() == zrodlo.lancuch(); }, 60s)) << nowy.log() << zrodlo.log();
    const std::string log = nowy.log();
    EXPECT_NE(log.find("Pobieranie lancucha: "), std::string::npos) << log;
    EXPECT_GE(ileRazy(log, "Przyjeto nowy, dluzszy lancuch"), 2u) << "one adoption per piece:\n" << log;
    EXPECT_NE(log.find("Przyjeto nowy, dluzszy lancuch (12 blokow)."), std::string::npos) << log;
    EXPECT_EQ(log.find("NIE jest poprawny"), std::string::npos) << log;
    EXPECT_EQ(zrodlo.zatrzymaj(), 0);
    EXPECT_EQ(nowy.zatrzymaj(), 0);
}

// A longer fork arriving in pieces is kept aside until it is longer, then
// adopted in one step; then each new block goes alone.
TEST(Roznice, ALongerForkInPiecesIsAdoptedWhole) {
    const Portfel platnik = portfelZFrazy(frazaTestowa);
    const Portfel inny = portfelZFrazy("zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong");
    const std::vector<Blok> wspolne = dopiszBloki(Blockchain().pobierzBloki(), 2, inny, 0, "w");
    const std::vector<Blok> dluzszy = dopiszBloki(wspolne, 20, platnik, 480 * 1024, "d");
    const std::vector<Blok> wlasny = dopiszBloki(wspolne, 12, inny, 0, "o");
    Wezel a, b;
    zapisz(dluzszy, a.plikLancucha());
    zapisz(wlasny, b.plikLancucha());
    a.znaj(b.port);
    a.polecenie({"init"});
    ASSERT_TRUE(b.uruchom()) << b.log();
    ASSERT_TRUE(a.uruchom()) << a.log();
    EXPECT_TRUE(czekajAz([&] { return b.lancuch() == a.lancuch(); }, 60s)) << b.log() << a.log();
    // Its first pieces were no longer than the own 15 blocks: none of them was
    // adopted alone.
    const std::vector<int> przyjete = wysokosciPrzyjetych(b.log());
    ASSERT_FALSE(przyjete.empty()) << b.log();
    EXPECT_GT(przyjete.front(), 15) << b.log();
    EXPECT_EQ(przyjete.back(), 23) << b.log();
    EXPECT_NE(b.log().find("Pobieranie lancucha: "), std::string::npos) << b.log();
    EXPECT_EQ(b.log().find("NIE jest poprawny"), std::string::npos) << b.log();

    // One more block: only it goes, and the peer takes it.
    ASSERT_EQ(uruchomWezel(a.folder.sciezka, {"mine", "--port", a.port}).kod, 0);
    EXPECT_TRUE(czekajAz([&] { return b.lancuch() == a.lancuch(); }, 20s)) << b.log() << a.log();
    EXPECT_NE(b.log().find("Przyjeto nowy, dluzszy lancuch (24 blokow)."), std::string::npos) << b.log();
    EXPECT_EQ(a.zatrzymaj(), 0);
    EXPECT_EQ(b.zatrzymaj(), 0);
}

// A node that speaks only the whole-chain exchange, both ways: it takes a
// longer chain as before and its list gets no line it cannot read; a node
// takes its longer chain, and refuses its shorter one.
TEST(Roznice, ANodeOfTheWholeChainExchangeBothWays) {
    const Portfel platnik = portfelZFrazy(frazaTestowa);
    const std::vector<Blok> krotki = dopiszBloki(Blockchain().pobierzBloki(), 3, platnik, 0, "k");
    // More than one piece: a node that said nothing yet first gets only the state line.
    const std::vector<Blok> dlugi = dopiszBloki(krotki, 10, platnik, 480 * 1024, "l");
    Wezel nowy;
    StaryWezel stary;
    zapisz(dlugi, nowy.plikLancucha());
    zapisz(krotki, stary.folder.plik("blockchain.dat"));
    nowy.znaj(stary.port);
    ASSERT_TRUE(stary.nasluchuj()) << stary.log();
    ASSERT_TRUE(nowy.uruchom()) << nowy.log();
    EXPECT_TRUE(czekajAz([&] { return stary.lancuch() == nowy.lancuch(); }, 20s)) << stary.log() << nowy.log();
    EXPECT_NE(stary.log().find("Przyjeto nowy, dluzszy lancuch (14 blokow)."), std::string::npos) << stary.log();
    EXPECT_LE(ileRazy(stary.log(), "Nie udalo sie odebrac lancucha."), 1u) << stary.log();
    EXPECT_TRUE(nieWpisy(stary.folder.plik("wezly.dat")).empty());
    stary.zatrzymaj();
    EXPECT_EQ(nowy.zatrzymaj(), 0);

    // The other way: its longer chain is taken, its shorter one refused.
    Wezel drugi;
    zapisz(krotki, drugi.plikLancucha());
    ASSERT_TRUE(drugi.uruchom()) << drugi.log();
    ASSERT_EQ(stary.wypchnij(drugi.port), 0);
    EXPECT_TRUE(czekajAz([&] { return drugi.lancuch() == tekstBlokow(dlugi); }, 20s)) << drugi.log();
    EXPECT_TRUE(nieWpisy(stary.folder.plik("wezly.dat")).empty()) << czytajPlik(stary.folder.plik("wezly.dat"));
    zapisz(krotki, stary.folder.plik("blockchain.dat"));
    ASSERT_EQ(stary.wypchnij(drugi.port), 0);
    EXPECT_TRUE(czekajAz(
        [&] {
            return drugi.log().find("Otrzymany lancuch (4 blokow) nie jest dluzszy niz moj (14 blokow)") !=
                   std::string::npos;
        },
        10s))
        << drugi.log();
    EXPECT_EQ(drugi.lancuch(), tekstBlokow(dlugi));
    EXPECT_EQ(drugi.zatrzymaj(), 0);
}

// A peer that sends pieces of a branch that never becomes longer: they are
// kept aside on disk, bounded, and gone when the node stops.
TEST(Roznice, PiecesThatNeverCompleteAreKeptAsideAndDropped) {
    const Portfel platnik = portfelZFrazy(frazaTestowa);
    const std::vector<Blok> wlasny = dopiszBloki(Blockchain().pobierzBloki(), 6, platnik, 0, "w");
    const std::vector<Blok> galaz = dopiszBloki({wlasny.begin(), wlasny.begin() + 2}, 2, platnik, 5, "g");
    Wezel wezel;
    zapisz(wlasny, wezel.plikLancucha());
    ASSERT_TRUE(wezel.uruchom()) << wezel.log();

    // Blocks 2 and 3 of a chain said to have 1000 blocks.
    std::string czesc = formatujNaglowekRoznicy({2, wlasny[1].hash, 1000}) +
                        tekstBlokow({galaz.begin() + 2, galaz.end()}).substr(0);
    StanWezla stan;
    stan.wysokosc = 1000;
    stan.tip = std::string(64, 'f');
    const std::string znacznik = formatujStanWezla(stan);
    char prefiks[16];
    std::snprintf(prefiks, sizeof prefiks, "%010zu", czesc.size());
    const std::string zadanie = prefiks + czesc + znacznik;
    std::string odpowiedz;
    ASSERT_TRUE(wyslijIOdbierz("127.0.0.1", std::stoi(wezel.port), zadanie, odpowiedz));
    StanWezla odp;
    ASSERT_TRUE(znajdzStanWezla(odpowiedz, odp)) << odpowiedz;
    EXPECT_EQ(odp.wynik, "odlozony");
    ASSERT_TRUE(odp.galaz);
    EXPECT_EQ(odp.galaz->wysokosc, 4);
    EXPECT_EQ(odp.wysokosc, 7);
    EXPECT_FALSE(odp.lokator.empty()) << "so the sender can find where the two part";
    EXPECT_TRUE(std::filesystem::exists(wezel.folder.plik("blockchain.dat.galaz.1")));
    EXPECT_EQ(wezel.lancuch(), tekstBlokow(wlasny));

    // A piece that does not follow the kept one: the node does not hold what it builds on.
    ASSERT_TRUE(wyslijIOdbierz("127.0.0.1", std::stoi(wezel.port), zadanie, odpowiedz));
    ASSERT_TRUE(znajdzStanWezla(odpowiedz, odp));
    EXPECT_EQ(odp.wynik, "odlozony") << "the same first piece starts the branch again";
    const std::string obcy = formatujNaglowekRoznicy({9, std::string(64, 'e'), 1000}) + tekstBlokow({galaz[3]});
    std::snprintf(prefiks, sizeof prefiks, "%010zu", obcy.size());
    ASSERT_TRUE(wyslijIOdbierz("127.0.0.1", std::stoi(wezel.port), prefiks + obcy + znacznik, odpowiedz));
    ASSERT_TRUE(znajdzStanWezla(odpowiedz, odp));
    EXPECT_EQ(odp.wynik, "brak-podstawy");

    EXPECT_EQ(wezel.zatrzymaj(), 0);
    EXPECT_FALSE(std::filesystem::exists(wezel.folder.plik("blockchain.dat.galaz.1")));
    EXPECT_EQ(wezel.lancuch(), tekstBlokow(wlasny));
    EXPECT_EQ(wezel.log().find("Przyjeto"), std::string::npos) << wezel.log();
}
