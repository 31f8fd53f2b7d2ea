/*
 * Implements send. A valid key and amount are first handed to a node running in this folder; when
 * no node answers, the chain file is opened, the inputs are checked, and the same control command
 * runs locally with the wallet. Both paths end in poWyslaniu, which reports too little balance or
 * a failed save, or else pushes the chain to known nodes and reports how many accepted it.
 */
#include "ledger/amount.h"
#include "ledger/chain_file.h"
#include "ledger/coin.h"
#include "ledger/node_chain.h"
#include "network/broadcast.h"
#include "network/node_commands.h"
#include "node/arguments.h"
#include "node/commands.h"
#include "node/data_folder.h"
#include "node/folder_push.h"
#include "node/exit_codes.h"
#include "node/output.h"
#include "node/running_node.h"
#include "node/usage.h"
#include "wallet/wallet.h"

namespace {

// Zero known nodes, zero successes and partial or full success each get their own message; for
// example, 3 of 5 gives "3/5".
std::string wynikRozgloszenia(int sukcesy, int wszystkie) {
    if (wszystkie == 0)
        return "Transakcja zapisana lokalnie. Brak znanych wezlow - dodaj wezel (kettlebright-node nodes add IP "
               "PORT), zeby odbiorca ja zobaczyl.";
    if (sukcesy == 0)
        return "Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z " +
               std::to_string(wszystkie) + " znanych wezlow (offline?). Sprobuj \"kettlebright-node broadcast\".";
    return "Transakcja wyslana i zapisana. Rozgloszono do " + std::to_string(sukcesy) + "/" +
           std::to_string(wszystkie) + " wezlow.";
}

// Any outcome other than done or too little balance is reported as a failed save.
WynikWyslania wyslanieZeSkutku(SkutekSterowania skutek) {
    if (skutek == SkutekSterowania::Wykonano) return WynikWyslania::Wyslano;
    if (skutek == SkutekSterowania::ZaMaloSrodkow) return WynikWyslania::ZaMaloSrodkow;
    return WynikWyslania::BladZapisu;
}

// The outcome of a send, done here or by the node; the chain after it is
// pushed to every node.
int poWyslaniu(WynikWyslania wynik, std::int64_t saldo, int wlasnyPort) {
    if (wynik == WynikWyslania::ZaMaloSrodkow) {
        wypiszBlad("Za malo srodkow - masz " + formatujKwote(saldo) + " " + symbolMonety + ".");
        return kodBledu;
    }
    if (wynik != WynikWyslania::Wyslano) {
        wypiszBlad(komunikatNieudanegoZapisuLancucha);
        return kodBledu;
    }
    wypiszLinie("Transakcja zapisana lokalnie. Rozglaszanie do sieci...");
    // When no counts come back, the output says that broadcasting goes on in the background.
    std::optional<std::pair<int, int>> liczby;
    if (!rozglosLancuchFolderu(wlasnyPort, liczby)) return kodBledu;
    wypiszLinie(liczby ? wynikRozgloszenia(liczby->first, liczby->second) : std::string("Rozglaszanie trwa w tle."));
    return kodSukcesu;
}

}  // namespace

int polecenieSend(const Argumenty& argumentyPolecenia) {
    Argumenty argumenty = argumentyPolecenia;
    int wlasnyPort = domyslnyPort;
    if (const auto kod = wyjmijWlasnyPort(argumenty, wlasnyPort)) return *kod;
    if (argumenty.size() != 2) return bladUzycia("Polecenie send potrzebuje adresu odbiorcy i kwoty.");
    Portfel portfel;
    if (!wczytajPortfelLubZglos(portfel)) return kodBledu;

    // A node running here signs and mines a valid transfer on its own chain;
    // refused inputs are reported below in their usual order.
    bool poprawnaKwota = false;
    const std::int64_t kwotaZdalna = parsujKwote(argumenty[1], poprawnaKwota);
    // A key that czyPoprawnyKlucz refuses, a malformed amount, or an amount of zero or less skips
    // the node entirely.
    if (czyPoprawnyKlucz(argumenty[0]) && poprawnaKwota && kwotaZdalna > 0) {
        OdpowiedzSterowania odpowiedz;
        const ZadanieSterowania zadanie{PolecenieSterowania::Wyslij, normalizujKlucz(argumenty[0]), kwotaZdalna};
        switch (zlecWezlowi(zadanie, odpowiedz)) {
            case Zlecenie::Blad:
                return kodBledu;
            case Zlecenie::Wykonane:
                return poWyslaniu(wyslanieZeSkutku(odpowiedz.skutek), odpowiedz.saldo, wlasnyPort);
            case Zlecenie::BrakWezla:
                break;
        }
    }

    LancuchWezla lancuch(plikLancucha);
    // The chain file is opened before the inputs are checked, so an unreadable chain is reported
    // before a bad key or amount.
    if (!otworzLancuchLubZglos(lancuch)) return kodBledu;
    if (!czyPoprawnyKlucz(argumenty[0])) {
        wypiszBlad("Niepoprawny format klucza publicznego odbiorcy.");
        return kodBledu;
    }
    const std::string odbiorca = normalizujKlucz(argumenty[0]);
    bool ok = false;
    const std::int64_t kwota = parsujKwote(argumenty[1], ok);
    // "0", "-1" and text that parsujKwote cannot read are all refused.
    if (!ok || kwota <= 0) {
        wypiszBlad("Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku).");
        return kodBledu;
    }
    // Balance, note, signature, block and save in one step under the chain lock.
    const OdpowiedzSterowania odpowiedz =
        wykonajPolecenie(lancuch, &portfel, {PolecenieSterowania::Wyslij, odbiorca, kwota}, plikRozwidlenia);
    return poWyslaniu(wyslanieZeSkutku(odpowiedz.skutek), odpowiedz.saldo, wlasnyPort);
}
