/*
 * Implements the height, chain, validate, mine and broadcast commands. The reading commands load
 * the chain file and print from it. Mine first asks a node running in this folder to mine each
 * block; if none answers, it opens the chain file and mines the rest itself. Mine and broadcast
 * both end by pushing the chain to known nodes, with the own port taken from "--port".
 */
#include "ledger/chain_file.h"
#include "network/node_commands.h"
#include "node/arguments.h"
#include "node/chain_lines.h"
#include "node/commands.h"
#include "node/data_folder.h"
#include "node/folder_push.h"
#include "node/exit_codes.h"
#include "node/output.h"
#include "node/running_node.h"
#include "node/usage.h"

int polecenieHeight(const Argumenty& argumenty) {
    if (!argumenty.empty()) return bladUzycia("Polecenie height nie przyjmuje argumentow.");
    Blockchain lancuch;
    if (!wczytajLancuchLubZglos(lancuch)) return kodBledu;
    wypiszLinie(std::to_string(lancuch.wysokosc()));
    return kodSukcesu;
}

int polecenieChain(const Argumenty& argumenty) {
    if (!argumenty.empty()) return bladUzycia("Polecenie chain nie przyjmuje argumentow.");
    // Without a wallet every entry is someone else's.
    std::string wlasnyAdres;
    Portfel portfel;
    const StanPortfela stan = wczytajPortfelFolderu(portfel);
    if (stan == StanPortfela::Uszkodzony) {
        wypiszBlad(komunikatPortfela(stan));
        return kodBledu;
    }
    if (stan == StanPortfela::Wczytany) wlasnyAdres = portfel.kluczPublicznyHex();
    Blockchain lancuch;
    if (!wczytajLancuchLubZglos(lancuch)) return kodBledu;
    wypiszLinie(tekstLancucha(lancuch, wlasnyAdres));
    return kodSukcesu;
}

int polecenieValidate(const Argumenty& argumenty) {
    if (!argumenty.empty()) return bladUzycia("Polecenie validate nie przyjmuje argumentow.");
    // A missing chain file is an error here, reported by name before any load is tried.
    if (!czyPlikIstnieje(plikLancucha)) {
        wypiszBlad("Nie znaleziono pliku " + plikLancucha + ".");
        return kodBledu;
    }
    Blockchain lancuch;
    if (!wczytajLancuchLubZglos(lancuch)) return kodBledu;
    // The file loaded but its chain fails czyPoprawny, which is a separate error from a failed
    // load.
    if (!lancuch.czyPoprawny()) {
        wypiszBlad("Lancuch w " + plikLancucha + " NIE jest poprawny.");
        return kodBledu;
    }
    wypiszLinie("Lancuch jest poprawny (" + std::to_string(lancuch.wysokosc()) + " blokow).");
    return kodSukcesu;
}

int polecenieMine(const Argumenty& argumentyPolecenia) {
    // A copy is needed because wyjmijWlasnyPort erases "--port P" from the vector it is given.
    Argumenty argumenty = argumentyPolecenia;
    int wlasnyPort = domyslnyPort;
    if (const auto kod = wyjmijWlasnyPort(argumenty, wlasnyPort)) return *kod;
    if (argumenty.size() > 1) return bladUzycia("Polecenie mine przyjmuje najwyzej jedna liczbe blokow.");
    int ile = 1;
    // The count must be a whole number of at least 1; "0", "-2" and "3x" are refused.
    if (!argumenty.empty() && (!parsujLiczbe(argumenty[0], ile) || ile < 1)) {
        wypiszBlad("Niepoprawna liczba blokow: " + argumenty[0]);
        return kodBledu;
    }
    Portfel portfel;
    // The wallet is loaded before either path, so a missing wallet stops the command even when a
    // running node would do the mining.
    if (!wczytajPortfelLubZglos(portfel)) return kodBledu;
    // A node running here mines each block on its own chain.
    int wykopane = 0;
    // wykopane counts the blocks the node mined. If the node stops answering partway, the loop
    // breaks and the local loop below mines the rest: with ile=3 and one block done, it mines two
    // more.
    for (; wykopane < ile; ++wykopane) {
        OdpowiedzSterowania odpowiedz;
        const Zlecenie zlecenie = zlecWezlowi({PolecenieSterowania::Kop, {}, 0}, odpowiedz);
        if (zlecenie == Zlecenie::BrakWezla) break;
        if (zlecenie == Zlecenie::Blad) return kodBledu;
        if (odpowiedz.skutek != SkutekSterowania::Wykonano) {
            wypiszBlad(komunikatNieudanegoZapisuLancucha);
            return kodBledu;
        }
    }
    // Every block was mined by the node, so the chain file is never opened here.
    if (wykopane == ile) return rozglosIWypisz(wlasnyPort) ? kodSukcesu : kodBledu;
    // Mining would save over a chain file it cannot read.
    LancuchWezla lancuch(plikLancucha);
    if (!otworzLancuchLubZglos(lancuch)) return kodBledu;
    // Local mining starts from wykopane, so blocks the node already mined are not mined again.
    for (int i = wykopane; i < ile; ++i) {
        if (wykonajPolecenie(lancuch, &portfel, {PolecenieSterowania::Kop, {}, 0}, plikRozwidlenia).skutek !=
            SkutekSterowania::Wykonano) {
            wypiszBlad(komunikatNieudanegoZapisuLancucha);
            return kodBledu;
        }
    }
    return rozglosIWypisz(wlasnyPort) ? kodSukcesu : kodBledu;
}

int polecenieBroadcast(const Argumenty& argumentyPolecenia) {
    Argumenty argumenty = argumentyPolecenia;
    int wlasnyPort = domyslnyPort;
    if (const auto kod = wyjmijWlasnyPort(argumenty, wlasnyPort)) return *kod;
    if (!argumenty.empty()) return bladUzycia("Polecenie broadcast nie przyjmuje argumentow.");
    return rozglosIWypisz(wlasnyPort) ? kodSukcesu : kodBledu;
}
