/*
 * Implements the nodes and seeds commands, which share one handler over two different list files.
 * With no arguments the list is printed; "add IP PORT" checks the input and adds an entry; "remove
 * IP PORT" drops one. Each path checks the data file first and turns the result of the list change
 * into a message and an exit code.
 */
#include "console/console.h"
#include "network/node_list.h"
#include "node/arguments.h"
#include "node/commands.h"
#include "node/data_folder.h"
#include "node/exit_codes.h"
#include "node/output.h"
#include "node/usage.h"

namespace {

int wypiszListe(const std::string& sciezka) {
    if (!sprawdzPlikDanychLubZglos(sciezka)) return kodBledu;
    std::string tekst;
    // Each entry is written again with formatujLinieWezla, one per line; an empty list prints
    // nothing.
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
    // Adding accepts only ports from 1 to 65535.
    if (!parsujPort(tekstPortu, port)) {
        wypiszBlad("Niepoprawny port.");
        return kodBledu;
    }
    if (!sprawdzPlikDanychLubZglos(sciezka)) return kodBledu;
    const std::string wpis = ip + ":" + std::to_string(port);
    WpisWezla zastapiony;
    // zastapiony receives the entry that was pushed out when the list was already full at
    // maksWezlow entries.
    switch (dodajWezel(sciezka, ip, port, "", "", &zastapiony)) {
        case WynikZmianyListy::Dodano:
            wypiszLinie("Dodano " + wpis + " (" + sciezka + ").");
            return kodSukcesu;
        case WynikZmianyListy::Zastapiono:
            wypiszLinie("Dodano " + wpis + " w miejsce " + zastapiony.ip + ":" + std::to_string(zastapiony.port) +
                        " (lista byla pelna, " + std::to_string(maksWezlow) + " wpisow) (" + sciezka + ").");
            return kodSukcesu;
        // A duplicate counts as success, so adding the same entry twice is harmless.
        case WynikZmianyListy::JuzJest:
            wypiszLinie(wpis + " jest juz na liscie (" + sciezka + ").");
            return kodSukcesu;
        case WynikZmianyListy::Niepoprawny:
            wypiszBlad("Niepoprawny wpis " + wpis + ".");
            return kodBledu;
        // A write failure, and any other result, ends as a save error.
        default:
            wypiszBlad("Nie udalo sie zapisac pliku " + sciezka + ".");
            return kodBledu;
    }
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
    switch (usunWezel(sciezka, ip, port)) {
        case WynikZmianyListy::Usunieto:
            wypiszLinie("Usunieto " + wpis + " (" + sciezka + ").");
            return kodSukcesu;
        // A missing entry is an error, unlike a duplicate add.
        case WynikZmianyListy::NieMa:
            wypiszBlad("Nie ma " + wpis + " na liscie (" + sciezka + ").");
            return kodBledu;
        default:
            wypiszBlad("Nie udalo sie zapisac pliku " + sciezka + ".");
            return kodBledu;
    }
}

int polecenieListy(const std::string& nazwa, const std::string& sciezka, const Argumenty& argumenty) {
    if (argumenty.empty()) return wypiszListe(sciezka);
    // Exactly three words are required; "add IP" without a port falls to the usage error.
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
