#include "network/service.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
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

// Receives one request, hands it to `obsluga` and sends the reply. The
// frame's share of the memory budget is kept until the handler returns.
template <typename Obsluga>
void obsluzJednoPolaczenie(const Gniazdo& polaczenie, const std::string& ip, const Obsluga& obsluga,
                           const Przerwanie* przerwanie) {
    try {
        BudzetPamieci::Rezerwacja rezerwacja;
        OpcjeOdbioru opcje;
        opcje.przerwanie = przerwanie;
        opcje.rezerwacja = &rezerwacja;
        std::string wiadomosc = odbierzWiadomosc(polaczenie.uchwyt(), opcje);
        if (wiadomosc.empty()) return;
        const std::string odpowiedz = obsluga(std::move(wiadomosc));
        rezerwacja.zwolnij();
        if (!odpowiedz.empty()) wyslijWiadomosc(polaczenie.uchwyt(), odpowiedz, przerwanie);
    } catch (const std::exception& e) {
        wypiszNaKonsole("BLAD: obsluga polaczenia z " + ip + " przerwana (" + e.what() + ").\n");
    }
}

// Opens the listening socket and reports it through `gotowy`; a closed
// socket when the port could not be opened.
Gniazdo otworzNasluch(int port, const FunkcjaGotowosci& gotowy) {
    Gniazdo nasluch(utworzGniazdoNasluchujace(port));
    if (gotowy) gotowy(nasluch.czyOtwarte());
    if (nasluch.czyOtwarte()) wypiszNaKonsole("Nasluchuje na porcie " + std::to_string(port) + " w petli...\n");
    return nasluch;
}

struct Obsluga {
    std::thread watek;
    std::string ip;
    std::atomic<bool> zakonczona{false};
    bool zwolniona = false;  // no longer counted for its address (under mutexAdresow)
};

// The one accept loop of the service.
void obslugujWPetli(int port, const FunkcjaStopu& stop, const ObslugaZadania& obsluga, const FunkcjaGotowosci& gotowy,
                    int maksObslug, int maksZAdresu) {
    Gniazdo nasluch = otworzNasluch(port, gotowy);
    if (!nasluch.czyOtwarte()) return;

    Przerwanie przerwanie;
    std::list<std::unique_ptr<Obsluga>> obslugi;
    // A connection counts for its address until its request has been dealt
    // with: a peer that got its answer may come again at once.
    std::mutex mutexAdresow;
    std::map<std::string, int> naAdres;
    auto zwolnij = [&](Obsluga& wpis) {
        std::lock_guard<std::mutex> blokada(mutexAdresow);
        if (wpis.zwolniona) return;
        wpis.zwolniona = true;
        auto licznik = naAdres.find(wpis.ip);
        if (licznik != naAdres.end() && --licznik->second <= 0) naAdres.erase(licznik);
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

    while (!stop()) {
        try {
            sprzatnijZakonczone();
            pollfd pfd{nasluch.uchwyt(), POLLIN, 0};
            if (poll(&pfd, 1, krokPrzerwaniaMs) <= 0) continue;
            sockaddr_in zrodlo{};
            socklen_t dlugosc = sizeof zrodlo;
            Gniazdo polaczenie(accept4(nasluch.uchwyt(), reinterpret_cast<sockaddr*>(&zrodlo), &dlugosc, SOCK_CLOEXEC));
            if (!polaczenie.czyOtwarte()) continue;
            sprzatnijZakonczone();
            const std::string ip = adresTekstowo(zrodlo);
            if (static_cast<int>(obslugi.size()) >= maksObslug) continue;
            {
                std::lock_guard<std::mutex> blokada(mutexAdresow);
                auto licznik = naAdres.find(ip);
                if (licznik != naAdres.end() && licznik->second >= maksZAdresu) continue;
                ++naAdres[ip];
            }

            auto nowa = std::make_unique<Obsluga>();
            nowa->ip = ip;
            Obsluga* wpis = nowa.get();
            try {
                wpis->watek = std::thread([polaczenie = std::move(polaczenie), &obsluga, &przerwanie, &zwolnij,
                                           wpis]() mutable {
                    obsluzJednoPolaczenie(
                        polaczenie, wpis->ip,
                        [&](std::string&& wiadomosc) {
                            std::string odpowiedz = obsluga(std::move(wiadomosc), wpis->ip);
                            zwolnij(*wpis);
                            return odpowiedz;
                        },
                        &przerwanie);
                    zwolnij(*wpis);
                    wpis->zakonczona.store(true);
                });
            } catch (...) {
                zwolnij(*wpis);
                throw;
            }
            obslugi.push_back(std::move(nowa));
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
