#include "console/console.h"
#include "network/node_list.h"
#include "node/arguments.h"
#include "node/commands.h"
#include "node/data_folder.h"
#include "node/exit_codes.h"
#include "node/output.h"
#include "node/usage.h"

#include <algorithm>

namespace {

bool czyNaLiscie(const std::string& sciezka, const std::string& ip, int port) {
    const std::vector<WpisWezla> lista = wczytajWezly(sciezka);
    return std::any_of(lista.begin(), lista.end(), [&](const WpisWezla& w) { return w.ip == ip && w.port == port; });
}

int wypiszListe(const std::string& sciezka) {
    if (!sprawdzPlikDanychLubZglos(sciezka)) return kodBledu;
    std::string tekst;
    for (const WpisWezla& wpis : wczytajWezly(sciezka)) tekst += formatujLinieWezla(wpis) + "\n";
    if (!tekst.empty()) wypiszNaKonsole(tekst);
    return kodSukcesu;
}

int dodaj(const std::string& sciezka, const std::string& ip, const std::string& tekstPortu) {
    // An address with a space or a line break would break the file's lines.
    if (!czyAdresIPv4(ip)) {
        wypiszBlad("Niepoprawny adres IP.");
        return kodBledu;
    }
    int port = 0;
    if (!parsujPort(tekstPortu, port)) {
        wypiszBlad("Niepoprawny port.");
        return kodBledu;
    }
    if (!sprawdzPlikDanychLubZglos(sciezka)) return kodBledu;
    const std::string wpis = ip + ":" + std::to_string(port);
    if (czyNaLiscie(sciezka, ip, port)) {
        wypiszLinie(wpis + " jest juz na liscie (" + sciezka + ").");
        return kodSukcesu;
    }
    dodajWezel(sciezka, ip, port, "", "");
    if (!czyNaLiscie(sciezka, ip, port)) {
        wypiszBlad("Nie udalo sie zapisac pliku " + sciezka + ".");
        return kodBledu;
    }
    wypiszLinie("Dodano " + wpis + " (" + sciezka + ").");
    return kodSukcesu;
}

// Any stored entry can be removed, also one the add checks would refuse.
int usun(const std::string& sciezka, const std::string& ip, const std::string& tekstPortu) {
    int port = 0;
    if (!parsujLiczbe(tekstPortu, port)) {
        wypiszBlad("Niepoprawny port.");
        return kodBledu;
    }
    if (!sprawdzPlikDanychLubZglos(sciezka)) return kodBledu;
    const std::string wpis = ip + ":" + std::to_string(port);
    if (!czyNaLiscie(sciezka, ip, port)) {
        wypiszBlad("Nie ma " + wpis + " na liscie (" + sciezka + ").");
        return kodBledu;
    }
    usunWezel(sciezka, ip, port);
    if (czyNaLiscie(sciezka, ip, port)) {
        wypiszBlad("Nie udalo sie zapisac pliku " + sciezka + ".");
        return kodBledu;
    }
    wypiszLinie("Usunieto " + wpis + " (" + sciezka + ").");
    return kodSukcesu;
}

int polecenieListy(const std::string& nazwa, const std::string& sciezka, const Argumenty& argumenty) {
    if (argumenty.empty()) return wypiszListe(sciezka);
    if (argumenty.size() == 3 && argumenty[0] == "add") return dodaj(sciezka, argumenty[1], argumenty[2]);
    if (argumenty.size() == 3 && argumenty[0] == "remove") return usun(sciezka, argumenty[1], argumenty[2]);
    return bladUzycia("Polecenie " + nazwa + ": bez argumentow, albo add IP PORT, albo remove IP PORT.");
}

}  // namespace

int polecenieNodes(const Argumenty& argumenty) {
    return polecenieListy("nodes", plikWezlow, argumenty);
}

int polecenieSeeds(const Argumenty& argumenty) {
    return polecenieListy("seeds", plikSeedow, argumenty);
}
