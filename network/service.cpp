#include "network/service.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

#include "ledger/console.h"
#include "network/broadcast.h"
#include "network/exchange.h"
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

std::string obsluzZadanieWymiany(Blockchain& lancuch, const std::string& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres) {
    const CzesciZadania czesci = podzielZadanie(zadanie);
    if (przyjmijLancuchJesliLepszy(lancuch, czesci.lancuch, sciezkaLancucha, wlasnyAdres)) {
        rozglosDoWszystkichWezlow(lancuch, sciezkaWezlow, port);
    }
    dodajWezly(sciezkaWezlow, parsujListeWezlow(czesci.lista), port);
    return formatujListeWezlow(wczytajWezly(sciezkaWezlow));
}

void nasluchujIPrzyjmujLancuchyWPetli(Blockchain& lancuch, int port, const std::string& sciezkaLancucha,
                                      const std::string& sciezkaWezlow, const FunkcjaStopu& stop,
                                      const FunkcjaGotowosci& gotowy, const std::string& wlasnyAdres) {
    auto obsluga = [&](const std::string& zadanie) {
        return obsluzZadanieWymiany(lancuch, zadanie, port, sciezkaLancucha, sciezkaWezlow, wlasnyAdres);
    };
    obslugujPolaczeniaWPetli(port, stop, obsluga, gotowy);
}
