#include "network/service.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>

#include "console/console.h"
#include "network/broadcast.h"
#include "network/exchange.h"
#include "network/interruption.h"
#include "network/node_list.h"
#include "network/socket.h"

namespace {

std::string adresTekstowo(const sockaddr_in& adres) {
    char ip[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &adres.sin_addr, ip, sizeof ip) == nullptr) return "";
    return ip;
}

using Zegar = std::chrono::steady_clock;

// One connection being served.
struct Obsluga {
    explicit Obsluga(const Przerwanie* petli) : przerwanie(petli) {}
    std::thread watek;
    std::string ip;
    Zegar::time_point poczatek = Zegar::now();
    Przerwanie przerwanie;                    // set by the loop's stop, or to give the handler up
    std::atomic<std::int64_t> odebrano{0};    // bytes of the request so far
    std::atomic<bool> wObsludze{false};       // the request came whole
    std::atomic<bool> zakonczona{false};
    bool oddana = false;      // given up for a newcomer (the accept loop's own)
    bool zwolniona = false;   // no longer counted for its address (under mutexAdresow)
};

// Receives one request, hands it to `obsluga` and sends the reply. The
// frame's share of the memory budget is kept until the handler returns.
template <typename FunkcjaObslugi>
void obsluzJednoPolaczenie(const Gniazdo& polaczenie, Obsluga& wpis, const FunkcjaObslugi& obsluga) {
    try {
        BudzetPamieci::Rezerwacja rezerwacja;
        OpcjeOdbioru opcje;
        opcje.przerwanie = &wpis.przerwanie;
        opcje.rezerwacja = &rezerwacja;
        opcje.odebrano = &wpis.odebrano;
        std::string wiadomosc = odbierzWiadomosc(polaczenie.uchwyt(), opcje);
        if (wiadomosc.empty()) return;
        wpis.wObsludze.store(true);
        const std::string odpowiedz = obsluga(std::move(wiadomosc));
        rezerwacja.zwolnij();
        if (!odpowiedz.empty()) wyslijWiadomosc(polaczenie.uchwyt(), odpowiedz, &wpis.przerwanie);
    } catch (const std::exception& e) {
        wypiszNaKonsole("BLAD: obsluga polaczenia z " + wpis.ip + " przerwana (" + e.what() + ").\n");
    }
}

// The connection that sends its request slowest among those below the lowest
// rate (less than najnizszeTempoZadania a second after the first second), or
// nullptr.
Obsluga* najwolniejsza(const std::list<std::unique_ptr<Obsluga>>& obslugi, Zegar::time_point teraz) {
    Obsluga* wybrana = nullptr;
    double najnizsze = 0;
    for (const auto& wpis : obslugi) {
        if (wpis->oddana || wpis->zakonczona.load() || wpis->wObsludze.load()) continue;
        const double sekundy = std::chrono::duration<double>(teraz - wpis->poczatek).count();
        const auto bajty = static_cast<double>(wpis->odebrano.load());
        if (sekundy <= 1 || bajty >= static_cast<double>(najnizszeTempoZadania) * (sekundy - 1)) continue;
        const double tempo = bajty / sekundy;
        if (!wybrana || tempo < najnizsze) {
            wybrana = wpis.get();
            najnizsze = tempo;
        }
    }
    return wybrana;
}

// Opens the listening socket and reports it through `gotowy`; a closed
// socket when the port could not be opened.
Gniazdo otworzNasluch(int port, const FunkcjaGotowosci& gotowy) {
    Gniazdo nasluch(utworzGniazdoNasluchujace(port));
    if (gotowy) gotowy(nasluch.czyOtwarte());
    if (nasluch.czyOtwarte()) wypiszNaKonsole("Nasluchuje na porcie " + std::to_string(port) + " w petli...\n");
    return nasluch;
}

// Connections accepted while every handler was busy wait this long at most
// for one, this many at once.
constexpr std::chrono::seconds najdluzszeCzekanie{5};
constexpr std::size_t maksCzekajacych = 16;

// The one accept loop of the service.
void obslugujWPetli(int port, const FunkcjaStopu& stop, const ObslugaZadania& obsluga, const FunkcjaGotowosci& gotowy,
                    int maksObslug, int maksZAdresu) {
    Gniazdo nasluch = otworzNasluch(port, gotowy);
    if (!nasluch.czyOtwarte()) return;

    Przerwanie przerwanie;
    std::list<std::unique_ptr<Obsluga>> obslugi;
    // A connection counts for its address from its accept until its request
    // has been dealt with: a peer that got its answer may come again at once.
    std::mutex mutexAdresow;
    std::map<std::string, int> naAdres;
    auto odejmij = [&](const std::string& ip) {
        auto licznik = naAdres.find(ip);
        if (licznik != naAdres.end() && --licznik->second <= 0) naAdres.erase(licznik);
    };
    auto zwolnij = [&](Obsluga& wpis) {
        std::lock_guard<std::mutex> blokada(mutexAdresow);
        if (wpis.zwolniona) return;
        wpis.zwolniona = true;
        odejmij(wpis.ip);
    };
    auto sprzatnijZakonczone = [&] {
        for (auto it = obslugi.begin(); it != obslugi.end();) {
            if ((*it)->zakonczona.load()) {
                (*it)->watek.join();
                zwolnij(**it);
                it = obslugi.erase(it);
            } else {
                ++it;
            }
        }
    };

    struct Czekajace {
        Gniazdo polaczenie;
        std::string ip;
        Zegar::time_point od;
    };
    std::deque<Czekajace> czekajace;
    auto uruchom = [&](Czekajace& c) {
        auto nowa = std::make_unique<Obsluga>(&przerwanie);
        nowa->ip = c.ip;
        Obsluga* wpis = nowa.get();
        try {
            wpis->watek = std::thread([polaczenie = std::move(c.polaczenie), &obsluga, &zwolnij, wpis]() mutable {
                obsluzJednoPolaczenie(polaczenie, *wpis, [&](std::string&& wiadomosc) {
                    std::string odpowiedz = obsluga(std::move(wiadomosc), wpis->ip);
                    zwolnij(*wpis);
                    return odpowiedz;
                });
                zwolnij(*wpis);
                wpis->zakonczona.store(true);
            });
        } catch (...) {
            zwolnij(*wpis);
            throw;
        }
        obslugi.push_back(std::move(nowa));
    };
    // Waiting connections get free handlers in the order they came; when all
    // are busy, the slowest sender below the lowest rate gives its own up, so
    // slow connections cannot hold every handler for free.
    auto umiescCzekajace = [&] {
        const auto teraz = Zegar::now();
        while (!czekajace.empty()) {
            Czekajace& pierwsze = czekajace.front();
            if (teraz - pierwsze.od > najdluzszeCzekanie) {
                std::lock_guard<std::mutex> blokada(mutexAdresow);
                odejmij(pierwsze.ip);
                czekajace.pop_front();
                continue;
            }
            const int zajete = static_cast<int>(std::count_if(
                obslugi.begin(), obslugi.end(), [](const std::unique_ptr<Obsluga>& o) { return !o->oddana; }));
            if (zajete >= maksObslug) {
                Obsluga* wolna = najwolniejsza(obslugi, teraz);
                if (!wolna) return;
                wolna->oddana = true;
                wolna->przerwanie.przerwij();
            }
            Czekajace c = std::move(pierwsze);
            czekajace.pop_front();
            uruchom(c);  // without a thread for it, it is closed and no longer counted
        }
    };

    while (!stop()) {
        try {
            sprzatnijZakonczone();
            umiescCzekajace();
            pollfd pfd{nasluch.uchwyt(), POLLIN, 0};
            if (poll(&pfd, 1, krokPrzerwaniaMs) <= 0) continue;
            sockaddr_in zrodlo{};
            socklen_t dlugosc = sizeof zrodlo;
            Gniazdo polaczenie(accept4(nasluch.uchwyt(), reinterpret_cast<sockaddr*>(&zrodlo), &dlugosc, SOCK_CLOEXEC));
            if (!polaczenie.czyOtwarte()) continue;
            sprzatnijZakonczone();
            const std::string ip = adresTekstowo(zrodlo);
            if (czekajace.size() >= maksCzekajacych) continue;
            {
                std::lock_guard<std::mutex> blokada(mutexAdresow);
                auto licznik = naAdres.find(ip);
                if (licznik != naAdres.end() && licznik->second >= maksZAdresu) continue;
                ++naAdres[ip];
            }
            czekajace.push_back({std::move(polaczenie), ip, Zegar::now()});
            umiescCzekajace();
        } catch (const std::exception& e) {
            // No thread or memory for one more connection: that one is closed.
            wypiszNaKonsole(std::string("BLAD: polaczenie odrzucone (") + e.what() + ").\n");
        }
    }
    przerwanie.przerwij();
    for (auto& wpis : obslugi) wpis->watek.join();
}

}  // namespace

void obslugujPolaczeniaRownolegleWPetli(int port, const FunkcjaStopu& stop, const ObslugaZadania& obsluga,
                                        const FunkcjaGotowosci& gotowy, int maksObslug) {
    obslugujWPetli(port, stop, obsluga, gotowy, maksObslug, maksPolaczenZAdresu);
}

void obslugujPolaczeniaWPetli(int port, const FunkcjaStopu& stop, const ObslugaWiadomosci& obsluga,
                              const FunkcjaGotowosci& gotowy) {
    std::mutex jednoNaRaz;
    obslugujWPetli(
        port, stop,
        [&](std::string&& wiadomosc, const std::string&) {
            std::lock_guard<std::mutex> blokada(jednoNaRaz);
            return obsluga(std::move(wiadomosc));
        },
        gotowy, 8, std::numeric_limits<int>::max());
}

std::vector<WpisWezla> wydzielLancuchZZadania(std::string& zadanie, StanWezla* stan, bool* maStan) {
    if (maStan) *maStan = false;
    std::size_t dlugosc = 0;
    if (!dlugoscLancuchaWZadaniu(zadanie, dlugosc)) return {};
    const std::size_t koniecLancucha = 10 + dlugosc;
    const std::string_view czescListy = std::string_view(zadanie).substr(koniecLancucha);
    if (stan) {
        const bool jest = znajdzStanWezla(czescListy, *stan);
        if (maStan) *maStan = jest;
    }
    std::vector<WpisWezla> lista = parsujOsiagalneWezly(czescListy);
    zadanie.resize(koniecLancucha);
    zadanie.erase(0, 10);
    return lista;
}

std::string obsluzZadanieWymiany(Blockchain& lancuch, std::string&& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje,
                                 const PoDecyzji& poDecyzji) {
    const std::vector<WpisWezla> lista = wydzielLancuchZZadania(zadanie);
    PrzyjecieLancucha przyjecie = przyjmijLancuch(lancuch, zadanie, sciezkaLancucha, wlasnyAdres, opcje);
    std::string().swap(zadanie);
    if (poDecyzji) poDecyzji(przyjecie, lancuch, lista);
    dodajWezly(sciezkaWezlow, lista, port);
    return formatujListeWezlow(wczytajOsiagalneWezly(sciezkaWezlow));
}

std::string obsluzZadanieWymiany(Blockchain& lancuch, std::string&& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres) {
    return obsluzZadanieWymiany(
        lancuch, std::move(zadanie), port, sciezkaLancucha, sciezkaWezlow, wlasnyAdres, OpcjePrzyjecia{},
        [&](const PrzyjecieLancucha& przyjecie, Blockchain& wlasny, const std::vector<WpisWezla>&) {
            if (przyjecie.wynik == WynikPrzyjecia::Przyjety) rozglosDoWszystkichWezlow(wlasny, sciezkaWezlow, port);
        });
}

std::string obsluzZadanieWymiany(Blockchain& lancuch, const std::string& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres) {
    return obsluzZadanieWymiany(lancuch, std::string(zadanie), port, sciezkaLancucha, sciezkaWezlow, wlasnyAdres);
}

void nasluchujIPrzyjmujLancuchyWPetli(Blockchain& lancuch, int port, const std::string& sciezkaLancucha,
                                      const std::string& sciezkaWezlow, const FunkcjaStopu& stop,
                                      const FunkcjaGotowosci& gotowy, const std::string& wlasnyAdres) {
    auto obsluga = [&](std::string&& zadanie) {
        return obsluzZadanieWymiany(lancuch, std::move(zadanie), port, sciezkaLancucha, sciezkaWezlow, wlasnyAdres);
    };
    obslugujPolaczeniaWPetli(port, stop, obsluga, gotowy);
}
