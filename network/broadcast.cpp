#include "network/broadcast.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "console/console.h"
#include "ledger/chain_file.h"
#include "network/node_list.h"
#include "network/socket.h"

namespace {

// One exchange request sent in its pieces; `odpowiedz` gets the reachable
// entries of the reply. True when the request was delivered whole.
bool wyslijZadanie(const std::string& tekstLancucha, const std::string& tekstListy, const std::string& ip, int port,
                   std::vector<WpisWezla>& odpowiedz) {
    Gniazdo gniazdo(polaczZWezlem(ip, port));
    if (!gniazdo.czyOtwarte()) return false;
    char prefiks[16];
    std::snprintf(prefiks, sizeof prefiks, "%010zu", tekstLancucha.size());
    if (!wyslijWiadomoscWCzesciach(gniazdo.uchwyt(), {prefiks, tekstLancucha, tekstListy}, nullptr)) return false;
    OpcjeOdbioru opcje;
    opcje.maksDlugosc = maksDlugoscOdpowiedzi;
    odpowiedz = parsujOsiagalneWezly(odbierzWiadomosc(gniazdo.uchwyt(), opcje));
    return true;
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
            // More than a full list cannot be added anyway.
            const std::size_t miejsce = 2 * maksWezlow - std::min(2 * maksWezlow, odpowiedzi.size());
            if (odpowiedz.size() > miejsce) odpowiedz.resize(miejsce);
            odpowiedzi.insert(odpowiedzi.end(), std::make_move_iterator(odpowiedz.begin()),
                              std::make_move_iterator(odpowiedz.end()));
        } else {
            wypiszNaKonsole("Nie udalo sie rozglosic do " + cel + " (offline?)\n");
        }
    }
    if (!odpowiedzi.empty()) dodajWezly(sciezkaWezlow, odpowiedzi, wlasnyPort);
    return {sukcesy, static_cast<int>(wezly.size())};
}
