#include "network/fork.h"
#include "node/arguments.h"
#include "node/chain_lines.h"
#include "node/commands.h"
#include "node/data_folder.h"
#include "node/exit_codes.h"
#include "node/output.h"
#include "node/usage.h"

namespace {

int pokazRozwidlenie() {
    Portfel portfel;
    Blockchain wlasny;
    if (!wczytajPortfelILancuchLubZglos(portfel, wlasny)) return kodBledu;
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

int przelaczRozwidlenie(int wlasnyPort) {
    // The switch would save over a chain file it cannot read.
    LancuchWezla lancuch(plikLancucha);
    if (!otworzLancuchLubZglos(lancuch)) return kodBledu;
    switch (przelaczNaRozwidlenie(lancuch, plikRozwidlenia)) {
        case WynikPrzelaczenia::Przelaczono:
            break;
        case WynikPrzelaczenia::BrakRozwidlenia:
            wypiszBlad("Brak zachowanego rozwidlenia.");
            return kodBledu;
        case WynikPrzelaczenia::NiePoprawne:
            wypiszBlad("Zachowane rozwidlenie nie jest poprawnym lancuchem - usunieto je.");
            return kodBledu;
        case WynikPrzelaczenia::NieDluzsze:
            wypiszBlad("Zachowane rozwidlenie nie jest juz dluzsze niz wlasny lancuch (" +
                       std::to_string(lancuch.wysokosc()) + " blokow) - usunieto je.");
            return kodBledu;
        case WynikPrzelaczenia::BladZapisu:
            wypiszBlad(komunikatNieudanegoZapisuLancucha);
            return kodBledu;
    }
    wypiszLinie("Przelaczono na rozwidlenie (" + std::to_string(lancuch.wysokosc()) + " blokow).");
    rozglosIWypisz(lancuch.kopia(), wlasnyPort);
    return kodSukcesu;
}

}  // namespace

int polecenieFork(const Argumenty& argumentyPolecenia) {
    Argumenty argumenty = argumentyPolecenia;
    int wlasnyPort = domyslnyPort;
    if (const auto kod = wyjmijWlasnyPort(argumenty, wlasnyPort)) return *kod;
    const bool podanoPort = argumenty.size() != argumentyPolecenia.size();
    if (argumenty.empty() && !podanoPort) return pokazRozwidlenie();
    if (argumenty.size() == 1 && argumenty[0] == "switch") return przelaczRozwidlenie(wlasnyPort);
    return bladUzycia("Polecenie fork przyjmuje tylko switch [--port P].");
}
