#include "network/broadcast.h"

#include "ledger/chain_file.h"
#include "console/console.h"
#include "network/exchange.h"
#include "network/node_list.h"
#include "network/socket.h"

bool rozglosDoWezla(const Blockchain& lancuch, const std::string& ip, int port, const std::string& sciezkaWezlow,
                    int wlasnyPort) {
    const std::string zadanie =
        zbudujZadanieWymiany(lancuchNaTekst(lancuch), formatujListeWezlow(wczytajWezly(sciezkaWezlow)));
    std::string odpowiedz;
    if (!wyslijIOdbierz(ip, port, zadanie, odpowiedz)) return false;
    if (!odpowiedz.empty()) dodajWezly(sciezkaWezlow, parsujListeWezlow(odpowiedz), wlasnyPort);
    return true;
}

std::pair<int, int> rozglosDoWszystkichWezlow(const Blockchain& lancuch, const std::string& sciezkaWezlow,
                                              int wlasnyPort) {
    const std::vector<WpisWezla> wezly = wczytajWezly(sciezkaWezlow);
    int sukcesy = 0;
    for (const WpisWezla& wezel : wezly) {
        const std::string cel = wezel.ip + ":" + std::to_string(wezel.port);
        if (rozglosDoWezla(lancuch, wezel.ip, wezel.port, sciezkaWezlow, wlasnyPort)) {
            wypiszNaKonsole("Rozgloszono do " + cel + "\n");
            ++sukcesy;
        } else {
            wypiszNaKonsole("Nie udalo sie rozglosic do " + cel + " (offline?)\n");
        }
    }
    return {sukcesy, static_cast<int>(wezly.size())};
}
