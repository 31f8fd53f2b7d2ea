#include "network/broadcast.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "console/console.h"
#include "ledger/chain_file.h"
#include "network/node_list.h"
#include "network/socket.h"

bool wyslijZadanieWymiany(int gniazdo, std::string_view tekstLancucha, std::string_view wlasnaLinia,
                          std::string_view tekstListy, std::vector<WpisWezla>& odpowiedz,
                          const Przerwanie* przerwanie) {
    char prefiks[16];
    std::snprintf(prefiks, sizeof prefiks, "%010zu", tekstLancucha.size());
    if (!wyslijWiadomoscWCzesciach(gniazdo, {prefiks, tekstLancucha, wlasnaLinia, tekstListy}, przerwanie))
        return false;
    OpcjeOdbioru opcje;
    opcje.przerwanie = przerwanie;
    opcje.maksDlugosc = maksDlugoscOdpowiedzi;
    odpowiedz = parsujOsiagalneWezly(odbierzWiadomosc(gniazdo, opcje));
    return true;
}

void dolaczOdpowiedz(std::vector<WpisWezla>& zebrane, std::vector<WpisWezla>&& odpowiedz) {
    const std::size_t miejsce = 2 * maksWezlow - std::min(2 * maksWezlow, zebrane.size());
    const std::size_t ile = std::min(miejsce, odpowiedz.size());
    zebrane.insert(zebrane.end(), std::make_move_iterator(odpowiedz.begin()),
                   std::make_move_iterator(odpowiedz.begin() + static_cast<std::ptrdiff_t>(ile)));
}

namespace {

// The request over a new connection.
bool wyslijZadanie(const std::string& tekstLancucha, const std::string& tekstListy, const std::string& ip, int port,
                   std::vector<WpisWezla>& odpowiedz) {
    Gniazdo gniazdo(polaczZWezlem(ip, port));
    return gniazdo.czyOtwarte() && wyslijZadanieWymiany(gniazdo.uchwyt(), tekstLancucha, {}, tekstListy, odpowiedz);
}

}  // namespace

bool rozglosDoWezla(const Blockchain& lancuch, const std::string& ip, int port, const std::string& sciezkaWezlow,
                    int wlasnyPort) {
    std::vector<WpisWezla> odpowiedz;
    if (!wyslijZadanie(lancuchNaTekst(lancuch), formatujListeWezlow(wczytajOsiagalneWezly(sciezkaWezlow)), ip, port,
                       odpowiedz)) {
        return false;
    }
    if (!odpowiedz.empty()) dodajWezly(sciezkaWezlow, odpowiedz, wlasnyPort);
    return true;
}

std::pair<int, int> rozglosDoWszystkichWezlow(const Blockchain& lancuch, const std::string& sciezkaWezlow,
                                              int wlasnyPort) {
    const std::vector<WpisWezla> wezly = wczytajOsiagalneWezly(sciezkaWezlow);
    if (wezly.empty()) return {0, 0};
    const std::string tekstLancucha = lancuchNaTekst(lancuch);
    const std::string tekstListy = formatujListeWezlow(wezly);
    std::vector<WpisWezla> odpowiedzi;
    int sukcesy = 0;
    for (const WpisWezla& wezel : wezly) {
        const std::string cel = wezel.ip + ":" + std::to_string(wezel.port);
        std::vector<WpisWezla> odpowiedz;
        if (wyslijZadanie(tekstLancucha, tekstListy, wezel.ip, wezel.port, odpowiedz)) {
            wypiszNaKonsole("Rozgloszono do " + cel + "\n");
            ++sukcesy;
            dolaczOdpowiedz(odpowiedzi, std::move(odpowiedz));
        } else {
            wypiszNaKonsole("Nie udalo sie rozglosic do " + cel + " (offline?)\n");
        }
    }
    if (!odpowiedzi.empty()) dodajWezly(sciezkaWezlow, odpowiedzi, wlasnyPort);
    return {sukcesy, static_cast<int>(wezly.size())};
}
