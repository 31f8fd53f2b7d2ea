/*
 * Implements the fork command. With no arguments it describes a saved fork that is longer than the
 * own chain; with "switch" it moves the chain onto that fork. The switch is first requested from a
 * node running in this folder, and only when none answers is the chain file opened and the same
 * control command run locally. Either way, the control result is mapped to a switch result and
 * reported, and after a successful switch the chain is pushed to known nodes.
 */
#include "network/fork.h"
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

namespace {

int pokazRozwidlenie() {
    Portfel portfel;
    Blockchain wlasny;
    if (!wczytajPortfelILancuchLubZglos(portfel, wlasny)) return kodBledu;
    // The wallet's address lets the description say how much of the own balance the fork lacks.
    const InformacjaORozwidleniu informacja = opiszZachowaneRozwidlenie(wlasny, portfel.kluczPublicznyHex());
    if (!informacja.istnieje) {
        wypiszLinie("Brak zachowanego rozwidlenia dluzszego niz wlasny lancuch.");
        return kodSukcesu;
    }
    wypiszLinie("Zachowane rozwidlenie: " + std::to_string(informacja.wysokoscRozwidlenia) + " blokow, o " +
                std::to_string(informacja.oIleDluzszy) + " blokow dluzsze niz wlasny lancuch (" +
                std::to_string(informacja.wysokoscWlasna) + " blokow).\n" + "Brakuje w nim " +
                tekstKwoty(informacja.brakujaceSaldo) + " Twojego salda.\n" +
                "Przejscie na nie: kettlebright-node fork switch");
    return kodSukcesu;
}

// Any result without its own switch outcome is reported as a write failure.
WynikPrzelaczenia przelaczenieZeSkutku(SkutekSterowania skutek) {
    switch (skutek) {
        case SkutekSterowania::Wykonano:
            return WynikPrzelaczenia::Przelaczono;
        case SkutekSterowania::BrakRozwidlenia:
            return WynikPrzelaczenia::BrakRozwidlenia;
        case SkutekSterowania::NiePoprawne:
            return WynikPrzelaczenia::NiePoprawne;
        case SkutekSterowania::NieDluzsze:
            return WynikPrzelaczenia::NieDluzsze;
        default:
            return WynikPrzelaczenia::BladZapisu;
    }
}

// False, with its message, unless the switch was made; `wysokosc` is the
// chain's height afterwards.
bool zglosPrzelaczenie(WynikPrzelaczenia wynik, std::int32_t wysokosc) {
    switch (wynik) {
        case WynikPrzelaczenia::Przelaczono:
            wypiszLinie("Przelaczono na rozwidlenie (" + std::to_string(wysokosc) + " blokow).");
            return true;
        case WynikPrzelaczenia::BrakRozwidlenia:
            wypiszBlad("Brak zachowanego rozwidlenia.");
            return false;
        case WynikPrzelaczenia::NiePoprawne:
            wypiszBlad("Zachowane rozwidlenie nie jest poprawnym lancuchem - usunieto je.");
            return false;
        case WynikPrzelaczenia::NieDluzsze:
            wypiszBlad("Zachowane rozwidlenie nie jest juz dluzsze niz wlasny lancuch (" + std::to_string(wysokosc) +
                       " blokow) - usunieto je.");
            return false;
        case WynikPrzelaczenia::BladZapisu:
            // Breaking out lets BladZapisu share the fallback message below with any value outside
            // the listed ones.
            break;
    }
    wypiszBlad(komunikatNieudanegoZapisuLancucha);
    return false;
}

int przelaczRozwidlenie(int wlasnyPort) {
    // A node running here switches its own chain.
    OdpowiedzSterowania odpowiedz;
    switch (zlecWezlowi({PolecenieSterowania::PrzelaczRozwidlenie, {}, 0}, odpowiedz)) {
        case Zlecenie::Blad:
            return kodBledu;
        case Zlecenie::Wykonane: {
            // The height shown comes from the node's answer, not from a local read.
            if (!zglosPrzelaczenie(przelaczenieZeSkutku(odpowiedz.skutek), odpowiedz.wysokosc)) return kodBledu;
            return rozglosIWypisz(wlasnyPort) ? kodSukcesu : kodBledu;
        }
        case Zlecenie::BrakWezla:
            break;
    }
    // The switch would save over a chain file it cannot read.
    LancuchWezla lancuch(plikLancucha);
    if (!otworzLancuchLubZglos(lancuch)) return kodBledu;
    // No wallet is passed; switching needs only the chain and the saved fork file.
    odpowiedz = wykonajPolecenie(lancuch, nullptr, {PolecenieSterowania::PrzelaczRozwidlenie, {}, 0}, plikRozwidlenia);
    if (!zglosPrzelaczenie(przelaczenieZeSkutku(odpowiedz.skutek), odpowiedz.wysokosc)) return kodBledu;
    return rozglosIWypisz(wlasnyPort) ? kodSukcesu : kodBledu;
}

}  // namespace

int polecenieFork(const Argumenty& argumentyPolecenia) {
    Argumenty argumenty = argumentyPolecenia;
    int wlasnyPort = domyslnyPort;
    if (const auto kod = wyjmijWlasnyPort(argumenty, wlasnyPort)) return *kod;
    // "--port" on its own is refused instead of showing the fork: ["--port", "1800"] leaves
    // argumenty empty but sets podanoPort, so the call falls through to the usage error.
    const bool podanoPort = argumenty.size() != argumentyPolecenia.size();
    if (argumenty.empty() && !podanoPort) return pokazRozwidlenie();
    if (argumenty.size() == 1 && argumenty[0] == "switch") return przelaczRozwidlenie(wlasnyPort);
    return bladUzycia("Polecenie fork przyjmuje tylko switch [--port P].");
}
