#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "helpers.h"
#include "ledger/chain_file.h"
#include "network/exchange.h"
#include "network/node_engine.h"
#include "network/socket.h"
#include "test_support/waiting_thread.h"

namespace {

// Sanitizers keep shadow memory and their own allocator: neither the peak nor
// an address-space limit says anything about the node then.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool pamiecPodSanitizerem = true;
#elif defined(__has_feature)
constexpr bool pamiecPodSanitizerem = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool pamiecPodSanitizerem = false;
#endif

using namespace std::chrono_literals;

// One line of /proc/self/status in kB, or -1.
long long poleStatusu(const std::string& nazwa) {
    std::ifstream status("/proc/self/status");
    std::string linia;
    while (std::getline(status, linia)) {
        if (linia.rfind(nazwa + ":", 0) == 0) return std::stoll(linia.substr(nazwa.size() + 1));
    }
    return -1;
}

// A chain text of about `bajty` bytes: blocks holding one reward each (the
// shape whose parsed form is largest for its text), without proof of work.
std::string tekstDuzegoLancucha(std::size_t bajty) {
    std::string tekst;
    tekst.reserve(bajty + 512);
    const std::string hash(64, 'f');
    for (int i = 0; tekst.size() < bajty; ++i) {
        tekst += "=== BLOK ===\n" + std::to_string(i) + "\n" + hash + "\n" + hash + "\n0\n1700000000\n1\n\n" +
                 adresObcy + "\n5000000000\n\n\n";
    }
    return tekst;
}

void wyslijPoCzesciach(int gniazdo, const std::string& tekstLancucha, const std::string& lista) {
    char prefiks[16];
    std::snprintf(prefiks, sizeof prefiks, "%010zu", tekstLancucha.size());
    ASSERT_TRUE(wyslijWiadomoscWCzesciach(gniazdo, {prefiks, tekstLancucha, lista}, nullptr));
}

// A listening node in a child process, so that its memory is its own: the
// child reports "gotowy", then on each byte from the parent writes its peak
// and base resident size in kB, and ends on the byte 'k'.
class WezelWDziecku {
public:
    // `limitAdresow` above the child's present address space, 0: none.
    WezelWDziecku(const FolderTymczasowy& folder, std::size_t limitAdresow) {
        port_ = wolnyPort(SOCK_STREAM);
        if (pipe(doRodzica) != 0 || pipe(doDziecka) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(doRodzica[0]);
            close(doDziecka[1]);
            dziecko(folder, limitAdresow);
        }
        close(doRodzica[1]);
        close(doDziecka[0]);
    }

    ~WezelWDziecku() {
        if (pid > 0 && !zakonczony) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(doRodzica[0]);
        close(doDziecka[1]);
    }

    int port() const { return port_; }

    std::string czytajLinie() {
        std::string linia;
        char z;
        while (read(doRodzica[0], &z, 1) == 1 && z != '\n') linia += z;
        return linia;
    }

    std::string zapytaj(char polecenie) {
        if (write(doDziecka[1], &polecenie, 1) != 1) return "";
        return czytajLinie();
    }

    // The child's wait status after 'k'.
    int zakoncz() {
        const char k = 'k';
        if (write(doDziecka[1], &k, 1) != 1) {
        }
        int status = -1;
        waitpid(pid, &status, 0);
        zakonczony = true;
        return status;
    }

private:
    [[noreturn]] void dziecko(const FolderTymczasowy& folder, std::size_t limitAdresow) {
        auto napisz = [this](const std::string& t) {
            const std::string linia = t + "\n";
            if (write(doRodzica[1], linia.data(), linia.size()) < 0) {
            }
        };
        if (limitAdresow > 0) {
            const rlim_t limit = static_cast<rlim_t>(poleStatusu("VmSize")) * 1024 + limitAdresow;
            const rlimit r{limit, limit};
            setrlimit(RLIMIT_AS, &r);
        }
        {
            std::ofstream odswiez("/proc/self/clear_refs");
            odswiez << "5";
        }
        const long long baza = poleStatusu("VmRSS");

        UstawieniaWezla ustawienia = ustawieniaWFolderze(folder);
        auto gotowy = std::make_shared<std::promise<bool>>();
        auto czyGotowy = gotowy->get_future();
        ZdarzeniaWezla zdarzenia;
        zdarzenia.nasluchGotowy = [gotowy](bool sukces, int) { gotowy->set_value(sukces); };
        SilnikWezla silnik(std::move(ustawienia), std::move(zdarzenia));
        silnik.uruchomNasluch(port_);
        napisz(czyGotowy.get() ? "gotowy" : "blad");
        char polecenie = 0;
        while (read(doDziecka[0], &polecenie, 1) == 1 && polecenie != 'k') {
            napisz(std::to_string(poleStatusu("VmHWM")) + " " + std::to_string(baza));
        }
        _exit(0);
    }

    int port_ = 0;
    int doRodzica[2] = {-1, -1};
    int doDziecka[2] = {-1, -1};
    pid_t pid = -1;
    bool zakonczony = false;
};

// A long chain of blocks without work: the node holds the frame (while its
// buffer grows, the old one beside it) and nothing else of that size: no copy
// of the request, of its chain part or of its list part, and no blocks built
// from it (they would take about twice the text).
TEST(PamiecRamki, SzczytPonizejDwochRozmiarowRamki) {
    if (pamiecPodSanitizerem) GTEST_SKIP() << "memory figures are not meaningful under a sanitizer";
    FolderTymczasowy folder;
    ASSERT_TRUE(zapiszLancuchDoPliku(lancuchyTestowe().wlasny, folder.plik("blockchain.dat")));
    WezelWDziecku wezel(folder, 0);
    ASSERT_EQ(wezel.czytajLinie(), "gotowy");

    const std::string lancuch = tekstDuzegoLancucha(200u * 1000 * 1000);
    const std::string lista = "127.0.0.1 7000 - -\n";
    const double ramka = static_cast<double>(10 + lancuch.size() + lista.size());
    Gniazdo gniazdo(polaczZWezlem("127.0.0.1", wezel.port()));
    ASSERT_TRUE(gniazdo.czyOtwarte());
    wyslijPoCzesciach(gniazdo.uchwyt(), lancuch, lista);
    EXPECT_EQ(odbierzWiadomosc(gniazdo.uchwyt()), lista) << "the node answers once it has refused the chain";
    gniazdo.zamknij();

    long long szczyt = 0, baza = 0;
    std::istringstream(wezel.zapytaj('?')) >> szczyt >> baza;
    EXPECT_TRUE(WIFEXITED(wezel.zakoncz()));
    ASSERT_GT(szczyt, 0) << "no peak reported";
    const double krotnosc = static_cast<double>(szczyt - baza) * 1024 / ramka;
    std::cout << "frame " << static_cast<long long>(ramka) << " bytes, peak " << (szczyt - baza) / 1024
              << " MiB above the idle node: " << krotnosc << "x\n";
    EXPECT_LT(krotnosc, 2.0);
}

// Under an address-space limit a frame that cannot be held in the memory left
// (its buffer cannot grow to its length beside the one it had) ends only its
// own connection; the next request is served as before.
TEST(PamiecRamki, WezelZLimitemPamieciPrzezywaDuzaRamke) {
    if (pamiecPodSanitizerem) GTEST_SKIP() << "memory figures are not meaningful under a sanitizer";
    FolderTymczasowy folder;
    ASSERT_TRUE(zapiszLancuchDoPliku(lancuchyTestowe().wlasny, folder.plik("blockchain.dat")));
    WezelWDziecku wezel(folder, 320u * 1024 * 1024);
    ASSERT_EQ(wezel.czytajLinie(), "gotowy");

    {
        const std::string lancuch = tekstDuzegoLancucha(250u * 1000 * 1000);
        Gniazdo gniazdo(polaczZWezlem("127.0.0.1", wezel.port()));
        ASSERT_TRUE(gniazdo.czyOtwarte());
        char prefiks[16];
        std::snprintf(prefiks, sizeof prefiks, "%010zu", lancuch.size());
        // The node closes before all of it has come.
        EXPECT_FALSE(wyslijWiadomoscWCzesciach(gniazdo.uchwyt(), {prefiks, lancuch}, nullptr));
    }

    const std::string lista = "127.0.0.1 7001 - -\n";
    std::string odpowiedz;
    EXPECT_TRUE(wyslijIOdbierz("127.0.0.1", wezel.port(),
                               zbudujZadanieWymiany(lancuchNaTekst(lancuchyTestowe().wlasny), lista), odpowiedz));
    EXPECT_EQ(odpowiedz, lista) << "the node no longer serves";
    const int status = wezel.zakoncz();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Frames received at once share one budget: a frame that does not fit waits
// for others to finish, and is refused with a line when none do in time.
TEST(BudzetRamek, RezerwacjaCzekaNaZwolnienieAlboJestOdmowiona) {
    BudzetPamieci budzet(100);
    auto pierwsza = budzet.zarezerwuj(70, 0ms);
    ASSERT_TRUE(pierwsza.czyPrzyznana());
    EXPECT_FALSE(budzet.zarezerwuj(40, 50ms).czyPrzyznana());
    EXPECT_FALSE(budzet.zarezerwuj(101, 1s).czyPrzyznana()) << "more than the whole budget never fits";

    // Released once this thread waits for the budget.
    const pid_t czekajacy = idWatku();
    auto zwolnienie = std::async(std::launch::async, [&] {
        czekajAzWatekCzeka(czekajacy);
        pierwsza.zwolnij();
    });
    auto druga = budzet.zarezerwuj(40, 5s);
    EXPECT_TRUE(druga.czyPrzyznana());
    EXPECT_EQ(budzet.zajete(), 40);

    Przerwanie przerwanie;
    przerwanie.przerwij();
    EXPECT_FALSE(budzet.zarezerwuj(70, 5s, &przerwanie).czyPrzyznana());
    druga.zwolnij();
    EXPECT_EQ(budzet.zajete(), 0);
}

// A header's claim is not charged: two peers that announce the largest frame
// and send little hold what their buffers hold, and an honest frame beside
// them is taken at once; the budget grows with the bytes that come.
TEST(BudzetRamek, ZajmujeTyleIleNadeszloNieIleZapowiedziano) {
    ParaTcp pierwszy, drugi;
    const std::string zapowiedz = "0" + std::to_string(maksymalnaDlugoscRamki);
    ASSERT_EQ(zapowiedz, "0268435456");
    wyslijSurowo(pierwszy.nadawca, zapowiedz + std::string(50, 'x'));
    wyslijSurowo(drugi.nadawca, zapowiedz + std::string(50, 'x'));
    std::atomic<pid_t> a{0}, b{0};
    auto odbiorA = std::async(std::launch::async, [&] {
        a = idWatku();
        return odbierzWiadomosc(pierwszy.odbiorca);
    });
    auto odbiorB = std::async(std::launch::async, [&] {
        b = idWatku();
        return odbierzWiadomosc(drugi.odbiorca);
    });
    ASSERT_TRUE(czekajAz([&] { return a.load() != 0 && b.load() != 0; }));
    ASSERT_TRUE(czekajAzWatekCzeka(a) && czekajAzWatekCzeka(b));
    EXPECT_LE(budzetRamek().zajete(), 2 * 64 * 1024);

    ParaTcp uczciwy;
    const std::string duza(3 << 20, 'y');
    wyslijSurowo(uczciwy.nadawca, "0003145728" + duza);
    EXPECT_EQ(odbierzWiadomosc(uczciwy.odbiorca), duza);

    pierwszy.zamknijNadawce();
    drugi.zamknijNadawce();
    EXPECT_EQ(odbiorA.get(), "");
    EXPECT_EQ(odbiorB.get(), "");
    EXPECT_EQ(budzetRamek().zajete(), 0);
}

TEST(BudzetRamek, RamkaPonadWolnyBudzetZamknietaZLinia) {
    auto zajete = budzetRamek().zarezerwuj(budzetRamekBajty - 50, 0ms);
    ASSERT_TRUE(zajete.czyPrzyznana());
    ParaTcp para;
    wyslijSurowo(para.nadawca, "0000000100" + std::string(100, 'x'));
    std::string odebrane = "x";
    const std::string wyjscie = wyjscieZ([&] { odebrane = odbierzWiadomosc(para.odbiorca); });
    EXPECT_EQ(odebrane, "");
    EXPECT_EQ(wyjscie,
              "BLAD: brak pamieci na ramke 100 bajtow od 127.0.0.1 (inne ramki zajmuja limit) - "
              "zamykam polaczenie.\n");

    // The same frame waits for the budget, and is taken once it is free again.
    ParaTcp druga;
    wyslijSurowo(druga.nadawca, "0000000100" + std::string(100, 'x'));
    std::atomic<pid_t> odbierajacy{0};
    auto odbior = std::async(std::launch::async, [&] {
        odbierajacy = idWatku();
        return odbierzWiadomosc(druga.odbiorca);
    });
    EXPECT_TRUE(czekajAz([&] { return odbierajacy.load() != 0; }) && czekajAzWatekCzeka(odbierajacy));
    zajete.zwolnij();
    EXPECT_EQ(odbior.get(), std::string(100, 'x'));
    EXPECT_EQ(budzetRamek().zajete(), 0);
}

}  // namespace
