#include "network/service.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <list>
#include <memory>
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

void obslugujPolaczeniaWPetli(int port, const FunkcjaStopu& stop, const ObslugaWiadomosci& obsluga,
                              const FunkcjaGotowosci& gotowy) {
    int nasluch = utworzGniazdoNasluchujace(port);
    if (nasluch < 0) {
        if (gotowy) gotowy(false);
        return;
    }
    if (gotowy) gotowy(true);
    wypiszNaKonsole("Nasluchuje na porcie " + std::to_string(port) + " w petli...\n");

    for (;;) {
        if (stop()) break;
        pollfd pfd{nasluch, POLLIN, 0};
        if (poll(&pfd, 1, 500) <= 0) continue;
        int polaczenie = accept4(nasluch, nullptr, nullptr, SOCK_CLOEXEC);
        if (polaczenie < 0) continue;
        const std::string wiadomosc = odbierzWiadomosc(polaczenie);
        if (!wiadomosc.empty()) {
            const std::string odpowiedz = obsluga(wiadomosc);
            if (!odpowiedz.empty()) wyslijWiadomosc(polaczenie, odpowiedz);
        }
        zamknijGniazdo(polaczenie);
    }
    zamknijGniazdo(nasluch);
}

namespace {

struct Obsluga {
    std::thread watek;
    std::atomic<bool> zakonczona{false};
};

void obsluzPolaczenie(int polaczenie, const std::string& ip, const ObslugaZadania& obsluga,
                      const Przerwanie& przerwanie) {
    try {
        const std::string wiadomosc = odbierzWiadomosc(polaczenie, &przerwanie);
        if (!wiadomosc.empty()) {
            const std::string odpowiedz = obsluga(wiadomosc, ip);
            if (!odpowiedz.empty()) wyslijWiadomosc(polaczenie, odpowiedz, &przerwanie);
        }
    } catch (const std::exception& e) {
        wypiszNaKonsole("BLAD: obsluga polaczenia z " + ip + " przerwana (" + e.what() + ").\n");
    }
    zamknijGniazdo(polaczenie);
}

}  // namespace

void obslugujPolaczeniaRownolegleWPetli(int port, const FunkcjaStopu& stop, const ObslugaZadania& obsluga,
                                        const FunkcjaGotowosci& gotowy, int maksObslug) {
    int nasluch = utworzGniazdoNasluchujace(port);
    if (nasluch < 0) {
        if (gotowy) gotowy(false);
        return;
    }
    if (gotowy) gotowy(true);
    wypiszNaKonsole("Nasluchuje na porcie " + std::to_string(port) + " w petli...\n");

    Przerwanie przerwanie;
    std::list<std::unique_ptr<Obsluga>> obslugi;
    auto sprzatnijZakonczone = [&] {
        for (auto it = obslugi.begin(); it != obslugi.end();) {
            if ((*it)->zakonczona.load()) {
                (*it)->watek.join();
                it = obslugi.erase(it);
            } else {
                ++it;
            }
        }
    };

    while (!stop()) {
        sprzatnijZakonczone();
        pollfd pfd{nasluch, POLLIN, 0};
        if (poll(&pfd, 1, krokPrzerwaniaMs) <= 0) continue;
        sockaddr_in zrodlo{};
        socklen_t dlugosc = sizeof zrodlo;
        int polaczenie = accept4(nasluch, reinterpret_cast<sockaddr*>(&zrodlo), &dlugosc, SOCK_CLOEXEC);
        if (polaczenie < 0) continue;
        sprzatnijZakonczone();
        if (static_cast<int>(obslugi.size()) >= maksObslug) {
            zamknijGniazdo(polaczenie);
            continue;
        }
        char ip[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &zrodlo.sin_addr, ip, sizeof ip) == nullptr) ip[0] = '\0';
        auto nowa = std::make_unique<Obsluga>();
        Obsluga* wpis = nowa.get();
        try {
            wpis->watek = std::thread([polaczenie, adres = std::string(ip), &obsluga, &przerwanie, wpis] {
                obsluzPolaczenie(polaczenie, adres, obsluga, przerwanie);
                wpis->zakonczona.store(true);
            });
        } catch (const std::exception&) {
            zamknijGniazdo(polaczenie);
            continue;
        }
        obslugi.push_back(std::move(nowa));
    }
    przerwanie.przerwij();
    for (auto& wpis : obslugi) wpis->watek.join();
    zamknijGniazdo(nasluch);
}

std::string obsluzZadanieWymiany(Blockchain& lancuch, const std::string& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje,
                                 const PoDecyzji& poDecyzji) {
    const CzesciZadania czesci = podzielZadanie(zadanie);
    const PrzyjecieLancucha przyjecie =
        przyjmijLancuch(lancuch, czesci.lancuch, sciezkaLancucha, wlasnyAdres, opcje);
    const std::vector<WpisWezla> lista = parsujListeWezlow(czesci.lista);
    if (poDecyzji) poDecyzji(przyjecie, lancuch, lista);
    dodajWezly(sciezkaWezlow, lista, port);
    return formatujListeWezlow(wczytajWezly(sciezkaWezlow));
}

std::string obsluzZadanieWymiany(Blockchain& lancuch, const std::string& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres) {
    return obsluzZadanieWymiany(
        lancuch, zadanie, port, sciezkaLancucha, sciezkaWezlow, wlasnyAdres, OpcjePrzyjecia{},
        [&](const PrzyjecieLancucha& przyjecie, Blockchain& wlasny, const std::vector<WpisWezla>&) {
            if (przyjecie.wynik == WynikPrzyjecia::Przyjety) rozglosDoWszystkichWezlow(wlasny, sciezkaWezlow, port);
        });
}

void nasluchujIPrzyjmujLancuchyWPetli(Blockchain& lancuch, int port, const std::string& sciezkaLancucha,
                                      const std::string& sciezkaWezlow, const FunkcjaStopu& stop,
                                      const FunkcjaGotowosci& gotowy, const std::string& wlasnyAdres) {
    auto obsluga = [&](const std::string& zadanie) {
        return obsluzZadanieWymiany(lancuch, zadanie, port, sciezkaLancucha, sciezkaWezlow, wlasnyAdres);
    };
    obslugujPolaczeniaWPetli(port, stop, obsluga, gotowy);
}
