// Real kettlebright-node processes on loopback: the blocks per second of a
// miner alone, with two listening peers and with three peers that never
// answer, and how far the listeners' files are behind the miner's.
//
//     kettlebright_network_bench [SECONDS]     (per scenario, default 20)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "quantile.h"
#include "test_support/node_process.h"

namespace {

using namespace std::chrono_literals;
using Zegar = std::chrono::steady_clock;

// How often the files are sampled. A height's recorded time may be late by up to this period plus
// the time it takes to read the files.
constexpr auto okresProbek = 25ms;
// After the miner stops, the listeners get up to this long to reach its final height before any
// missing height is counted as never reached.
constexpr auto doganianiePoKoncu = 3s;
// Goals given as fractions of the lone miner's blocks per second, and a limit in milliseconds for
// the median lag.
constexpr double celZDwomaSluchajacymi = 0.70;
constexpr double celZMilczacymi = 0.90;
constexpr double celOpoznieniaMs = 500;

// A node folder and its process that also reports its failures on standard error, so a scenario
// stops at the first setup step that fails.
struct Wezel : FolderZWezlem {
    // Runs one command of the node program on this folder. Only exit code 0 counts as success;
    // otherwise the command's output and errors are printed.
    bool polecenie(const std::vector<std::string>& argumenty) const {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, argumenty);
        if (wynik.kod != 0)
            std::fprintf(stderr, "kettlebright-node %s: %s%s", argumenty.front().c_str(), wynik.wyjscie.c_str(),
                         wynik.bledy.c_str());
        return wynik.kod == 0;
    }

    bool znaj(const std::string& innyPort) const { return polecenie({"nodes", "add", "127.0.0.1", innyPort}); }

    bool uruchom(std::vector<std::string> opcje) {
        if (FolderZWezlem::uruchom(std::move(opcje))) return true;
        std::fprintf(stderr, "node on port %s did not start:\n%s", port.c_str(), log().c_str());
        return false;
    }

    // Returns at once when there is no process, so listeners that never started can still be
    // stopped. Resetting proces makes a second call return at once. A negative result from the
    // base class is reported as a 30 s timeout.
    void zatrzymaj() {
        if (!proces) return;
        if (FolderZWezlem::zatrzymaj(30s) < 0)
            std::fprintf(stderr, "node on port %s did not end within 30 s after SIGTERM\n", port.c_str());
        proces.reset();
    }
};

// When a file first held each height, by the sampling clock.
struct Przebieg {
    // Only heights above wysokosc are ever added, so each height keeps the first sample time at
    // which the file held it.
    std::map<int, Zegar::time_point> kiedy;
    int wysokosc = 0;

    void zanotuj(int nowa, Zegar::time_point teraz) {
        // A jump from 5 to 8 in one sample stamps heights 6, 7 and 8 with the same time. A lower
        // reading changes nothing.
        for (int h = wysokosc + 1; h <= nowa; ++h) kiedy[h] = teraz;
        wysokosc = std::max(wysokosc, nowa);
    }
};

struct Opoznienia {
    std::vector<double> ms;
    int nieosiagniete = 0;
};

struct Wynik {
    bool ok = false;
    int bloki = 0;
    double sekundy = 0;
    double zatrzymanieMs = 0;
    int polaczeniaMilczacych = 0;
    std::vector<Opoznienia> sluchajace;

    double naSekunde() const { return sekundy > 0 ? bloki / sekundy : 0; }
};

double ms(Zegar::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Runs the miner for `czas`, sampling its file and the listeners' files;
// listeners are sampled first in each pass, so no listener's time for a
// height comes before the miner's.
Wynik zmierz(Wezel& gornik, const std::vector<Wezel*>& sluchajace, std::chrono::milliseconds czas) {
    Wynik wynik;
    if (!gornik.uruchom({"--mine"})) return wynik;
    const auto poczatek = Zegar::now();
    Przebieg gornika;
    // The starting heights are read before the first sample, so blocks already in the files are
    // neither counted nor timed.
    gornika.wysokosc = wysokoscPliku(gornik.plikLancucha());
    const int wysokoscPoczatkowa = gornika.wysokosc;
    std::vector<Przebieg> sluchajacych(sluchajace.size());
    for (std::size_t i = 0; i < sluchajace.size(); ++i)
        sluchajacych[i].wysokosc = wysokoscPliku(sluchajace[i]->plikLancucha());

    auto ostatnia = poczatek;
    for (;;) {
        const auto teraz = Zegar::now();
        for (std::size_t i = 0; i < sluchajace.size(); ++i)
            sluchajacych[i].zanotuj(wysokoscPliku(sluchajace[i]->plikLancucha()), teraz);
        gornika.zanotuj(wysokoscPliku(gornik.plikLancucha()), teraz);
        ostatnia = teraz;
        // The deadline is checked after sampling, so the last sample falls at or past czas, and
        // the measured seconds end at that sample.
        if (teraz - poczatek >= czas) break;
        std::this_thread::sleep_for(okresProbek);
    }
    // Only heights the miner's file reached while sampling count; blocks written while the miner
    // stops are left out.
    const int wysokoscKoncowa = gornika.wysokosc;
    wynik.bloki = wysokoscKoncowa - wysokoscPoczatkowa;
    wynik.sekundy = ms(ostatnia - poczatek) / 1000;

    const auto zatrzymanie = Zegar::now();
    gornik.zatrzymaj();
    wynik.zatrzymanieMs = ms(Zegar::now() - zatrzymanie);

    // Heights the miner reached in the measured time may still be on their way.
    const auto koniec = Zegar::now() + doganianiePoKoncu;
    for (;;) {
        const auto teraz = Zegar::now();
        bool wszystkie = true;
        for (std::size_t i = 0; i < sluchajace.size(); ++i) {
            sluchajacych[i].zanotuj(wysokoscPliku(sluchajace[i]->plikLancucha()), teraz);
            wszystkie = wszystkie && sluchajacych[i].wysokosc >= wysokoscKoncowa;
        }
        if (wszystkie || teraz >= koniec) break;
        std::this_thread::sleep_for(okresProbek);
    }

    for (const Przebieg& p : sluchajacych) {
        Opoznienia o;
        // Each height the miner gained is matched with the listener's first time at that height.
        // The lag is the listener's time minus the miner's, and it is 0 when both reached the
        // height in the same pass.
        for (int h = wysokoscPoczatkowa + 1; h <= wysokoscKoncowa; ++h) {
            const auto it = p.kiedy.find(h);
            if (it == p.kiedy.end())
                ++o.nieosiagniete;
            else
                o.ms.push_back(ms(it->second - gornika.kiedy[h]));
        }
        wynik.sluchajace.push_back(std::move(o));
    }
    wynik.ok = true;
    return wynik;
}

Wynik samGornik(std::chrono::milliseconds czas) {
    Wezel gornik;
    if (!gornik.polecenie({"init"})) return {};
    return zmierz(gornik, {}, czas);
}

// The miner knows both listeners; each listener knows the miner and the other.
Wynik zDwomaSluchajacymi(std::chrono::milliseconds czas) {
    // Setup stops at the first failing step because the steps are joined with &&. The listeners
    // start before zmierz starts the miner.
    Wezel gornik, s1, s2;
    const bool gotowe = gornik.polecenie({"init"}) && gornik.znaj(s1.port) && gornik.znaj(s2.port) &&
                        s1.znaj(gornik.port) && s1.znaj(s2.port) && s2.znaj(gornik.port) && s2.znaj(s1.port) &&
                        s1.uruchom({}) && s2.uruchom({});
    Wynik wynik;
    if (gotowe) wynik = zmierz(gornik, {&s1, &s2}, czas);
    // The listeners are stopped whether or not setup succeeded. The miner is stopped inside zmierz
    // when that function ran.
    s1.zatrzymaj();
    s2.zatrzymaj();
    return wynik;
}

Wynik zMilczacymi(std::chrono::milliseconds czas, int ile) {
    Wezel gornik;
    if (!gornik.polecenie({"init"})) return {};
    std::vector<std::unique_ptr<MilczacyWezel>> milczace;
    for (int i = 0; i < ile; ++i) {
        milczace.push_back(std::make_unique<MilczacyWezel>());
        // A silent peer with a port that is not positive, or a registration that fails, ends the
        // scenario with a result whose ok is false.
        if (milczace.back()->port() <= 0 || !gornik.znaj(std::to_string(milczace.back()->port()))) return {};
    }
    Wynik wynik = zmierz(gornik, {}, czas);
    for (const auto& m : milczace) wynik.polaczeniaMilczacych += m->ilePolaczen();
    return wynik;
}

const char* takNie(bool b) {
    return b ? "yes" : "no";
}

}  // namespace

int main(int argc, char** argv) {
    double sekundy = 20;
    if (argc > 1) {
        sekundy = std::atof(argv[1]);
        // atof gives 0 for unreadable text, and the <= 0 check turns that into a usage error, as
        // it does for a third argument.
        if (argc > 2 || sekundy <= 0) {
            std::fprintf(stderr, "usage: %s [SECONDS per scenario, default 20]\n", argv[0]);
            return 2;
        }
    }
    const auto czas = std::chrono::milliseconds(static_cast<long long>(sekundy * 1000));
    std::printf("kettlebright-node on loopback, %.0f s per scenario, files sampled every %lld ms\n", sekundy,
                static_cast<long long>(okresProbek.count()));
    std::fflush(stdout);

    const Wynik solo = samGornik(czas);
    const Wynik dwa = zDwomaSluchajacymi(czas);
    const Wynik milczace = zMilczacymi(czas, 3);
    // A failed scenario ends the run before any table is printed, because every row is compared
    // with the lone miner's rate.
    if (!solo.ok || !dwa.ok || !milczace.ok) {
        std::fprintf(stderr, "a scenario could not be run\n");
        return 1;
    }

    std::printf("\n%-26s %7s %8s %9s %8s %8s %5s %14s\n", "scenario", "blocks", "seconds", "blocks/s", "of solo",
                "goal", "met", "stop after ms");
    const auto wiersz = [&](const char* nazwa, const Wynik& w, double cel) {
        // Each rate is taken as a fraction of the lone miner's rate. With 10 blocks/s alone and
        // 7.5 with listeners, the row shows 75 %, which meets the 70 % goal.
        const double stosunek = w.naSekunde() / solo.naSekunde();
        if (cel > 0)
            std::printf("%-26s %7d %8.1f %9.1f %7.0f%% %6s%.0f%% %5s %14.0f\n", nazwa, w.bloki, w.sekundy,
                        w.naSekunde(), 100 * stosunek, ">= ", 100 * cel, takNie(stosunek >= cel), w.zatrzymanieMs);
        else
            std::printf("%-26s %7d %8.1f %9.1f %7.0f%% %8s %5s %14.0f\n", nazwa, w.bloki, w.sekundy, w.naSekunde(),
                        100 * stosunek, "", "", w.zatrzymanieMs);
    };
    wiersz("miner alone", solo, 0);
    wiersz("two listening peers", dwa, celZDwomaSluchajacymi);
    wiersz("three silent peers", milczace, celZMilczacymi);
    std::printf("(the silent peers accepted %d connections)\n", milczace.polaczeniaMilczacych);

    std::printf("\nlisteners behind the miner: from the miner's file holding a height to the listener's\n");
    std::printf("%-12s %8s %11s %8s %14s %16s %5s\n", "listener", "heights", "median ms", "p90 ms", "never reached",
                "goal median ms", "met");
    for (std::size_t i = 0; i < dwa.sluchajace.size(); ++i) {
        const Opoznienia& o = dwa.sluchajace[i];
        const double mediana = kwantyl(o.ms, 0.5);
        // A listener meets the goal only when it has lag samples, reached every height, and has a
        // median lag of at most 500 ms.
        const bool spelniony = !o.ms.empty() && o.nieosiagniete == 0 && mediana <= celOpoznieniaMs;
        std::printf("peer %-7zu %8zu %11.0f %8.0f %14d %16s %5s\n", i + 1, o.ms.size(), mediana, kwantyl(o.ms, 0.9),
                    o.nieosiagniete, ("<= " + std::to_string(static_cast<int>(celOpoznieniaMs))).c_str(),
                    takNie(spelniony));
    }
    return 0;
}
