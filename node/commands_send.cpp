#include "ledger/amount.h"
#include "ledger/chain_file.h"
#include "ledger/coin.h"
#include "ledger/transfer_note.h"
#include "network/broadcast.h"
#include "node/arguments.h"
#include "node/commands.h"
#include "node/data_folder.h"
#include "node/exit_codes.h"
#include "node/output.h"
#include "node/usage.h"
#include "wallet/wallet.h"

namespace {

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

}  // namespace

int polecenieSend(const Argumenty& argumentyPolecenia) {
    Argumenty argumenty = argumentyPolecenia;
    int wlasnyPort = domyslnyPort;
    if (const auto kod = wyjmijWlasnyPort(argumenty, wlasnyPort)) return *kod;
    if (argumenty.size() != 2) return bladUzycia("Polecenie send potrzebuje adresu odbiorcy i kwoty.");
    Portfel portfel;
    Blockchain lancuch;
    if (!wczytajPortfelILancuchLubZglos(portfel, lancuch)) return kodBledu;

    if (!czyPoprawnyKlucz(argumenty[0])) {
        wypiszBlad("Niepoprawny format klucza publicznego odbiorcy.");
        return kodBledu;
    }
    const std::string odbiorca = normalizujKlucz(argumenty[0]);
    bool ok = false;
    const std::int64_t kwota = parsujKwote(argumenty[1], ok);
    if (!ok || kwota <= 0) {
        wypiszBlad("Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku).");
        return kodBledu;
    }
    const std::string adres = portfel.kluczPublicznyHex();
    const std::int64_t saldo = lancuch.obliczSaldo(adres);
    if (saldo < kwota) {
        wypiszBlad("Za malo srodkow - masz " + formatujKwote(saldo) + " " + symbolMonety + ".");
        return kodBledu;
    }

    const std::string opis = opisNowegoPrzelewu(lancuch, adres, odbiorca, kwota);
    const Transakcja przelew = utworzIPodpiszTransakcje(portfel, odbiorca, kwota, opis);
    if (!wykopBlokIZapisz(lancuch, adres, plikLancucha, {przelew})) {
        wypiszBlad(komunikatNieudanegoZapisuLancucha);
        return kodBledu;
    }
    wypiszLinie("Transakcja zapisana lokalnie. Rozglaszanie do sieci...");
    const auto [sukcesy, wszystkie] = rozglosDoWszystkichWezlow(lancuch, plikWezlow, wlasnyPort);
    wypiszLinie(wynikRozgloszenia(sukcesy, wszystkie));
    return kodSukcesu;
}
