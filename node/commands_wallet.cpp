/*
 * Implements the wallet commands. init creates a wallet from a fresh 12-word phrase, and restore
 * rebuilds one from a phrase read on standard input. address prints the wallet's public key, and
 * balance prints the balance of the own or a given address over the loaded chain. Creation takes
 * an inter-process lock on the data folder and checks for an existing wallet file under it,
 * refusing when one is there.
 */
#include "files/folder_lock.h"
#include "node/chain_lines.h"
#include "node/commands.h"
#include "node/data_folder.h"
#include "node/exit_codes.h"
#include "node/lower_case.h"
#include "node/output.h"
#include "node/usage.h"
#include "wallet/phrase.h"
#include "wallet/wallet_file.h"

#include <sodium.h>

#include <iostream>
#include <iterator>
#include <unistd.h>

namespace {

// A terminal gives one typed line; a pipe or a file is read to its end.
std::string wczytajFrazeZWejscia() {
    std::string tekst;
    // The prompt is shown only on a terminal; piped input is read whole, so a phrase split over
    // several lines still arrives.
    if (::isatty(STDIN_FILENO)) {
        wypiszBlad("Wpisz 12 slow oddzielonych spacja, w tej samej kolejnosci co przy tworzeniu:");
        std::getline(std::cin, tekst);
    } else {
        tekst.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    return tekst;
}

int odmowIstniejacegoPortfela() {
    wypiszBlad("Portfel juz istnieje w tym folderze (" + plikPortfela + ") - nie nadpisuje go.");
    return kodBledu;
}

}  // namespace

int polecenieInit(const Argumenty& argumenty) {
    if (!argumenty.empty()) return bladUzycia("Polecenie init nie przyjmuje argumentow.");
    // Two creations at once must not overwrite each other's wallet.
    const BlokadaMiedzyProcesami blokada(plikPortfela, plikBlokadyDanych);
    if (czyPlikIstnieje(plikPortfela)) return odmowIstniejacegoPortfela();

    // The phrase is printed only after the wallet was saved, while the lock is still held.
    const std::vector<std::string> fraza = generujFraze();
    if (!utworzPortfelZFrazy(fraza)) {
        wypiszBlad("Nie udalo sie zapisac portfela (" + plikPortfela + ").");
        return kodBledu;
    }
    wypiszLinie(
        "To jest JEDYNY sposob odzyskania portfela, jesli stracisz ten komputer.\n"
        "Zapisz te 12 slow w bezpiecznym miejscu (np. na kartce). Nikomu ich nie pokazuj.");
    wypiszLinie(polaczSlowa(fraza));
    return kodSukcesu;
}

int polecenieRestore(const Argumenty& argumenty) {
    if (!argumenty.empty())
        return bladUzycia("Polecenie restore nie przyjmuje argumentow (fraza przychodzi ze standardowego wejscia).");
    // This first check comes before reading input, so nobody is asked to type a phrase into a
    // folder that already has a wallet.
    if (czyPlikIstnieje(plikPortfela)) return odmowIstniejacegoPortfela();

    // The input is lower-cased before checking, so capitalised words are checked in their
    // lower-case form.
    const SprawdzenieFrazy sprawdzenie = sprawdzWpisanaFraze(malymiLiterami(wczytajFrazeZWejscia()));
    switch (sprawdzenie.blad) {
        case SprawdzenieFrazy::Blad::ZlaLiczbaSlow:
            // argument carries the word count, or the offending word, as text.
            wypiszBlad("Fraza musi miec dokladnie 12 slow (masz " + sprawdzenie.argument + ").");
            return kodBledu;
        case SprawdzenieFrazy::Blad::SlowoSpozaListy:
            wypiszBlad("Slowo \"" + sprawdzenie.argument + "\" nie jest na liscie BIP39 - sprawdz literowki.");
            return kodBledu;
        case SprawdzenieFrazy::Blad::Brak:
            break;
    }
    // Taken after the typing, which may last; a wallet created meanwhile stays.
    const BlokadaMiedzyProcesami blokada(plikPortfela, plikBlokadyDanych);
    if (czyPlikIstnieje(plikPortfela)) return odmowIstniejacegoPortfela();
    if (!utworzPortfelZFrazy(sprawdzenie.slowa)) {
        wypiszBlad("Nie udalo sie zapisac portfela (" + plikPortfela + ").");
        return kodBledu;
    }
    // The seed is derived again from the phrase only to show the address, and it is wiped with
    // sodium_memzero right after the wallet takes it.
    unsigned char ziarno[32];
    ziarnoZFrazy(sprawdzenie.slowa, ziarno);
    Portfel portfel;
    portfel.odtworzZZiarna(ziarno);
    sodium_memzero(ziarno, sizeof ziarno);
    wypiszLinie("Portfel odtworzony. Twoj adres: " + portfel.kluczPublicznyHex());
    return kodSukcesu;
}

int polecenieAddress(const Argumenty& argumenty) {
    if (!argumenty.empty()) return bladUzycia("Polecenie address nie przyjmuje argumentow.");
    Portfel portfel;
    if (!wczytajPortfelLubZglos(portfel)) return kodBledu;
    wypiszLinie(portfel.kluczPublicznyHex());
    return kodSukcesu;
}

int polecenieBalance(const Argumenty& argumenty) {
    if (argumenty.size() > 1) return bladUzycia("Polecenie balance przyjmuje najwyzej jeden adres.");
    std::string adres;
    if (argumenty.empty()) {
        Portfel portfel;
        if (!wczytajPortfelLubZglos(portfel)) return kodBledu;
        adres = portfel.kluczPublicznyHex();
    } else {
        adres = argumenty[0];
        // A given address is only format-checked and is passed on as typed, without
        // normalizujKlucz.
        if (!czyPoprawnyKlucz(adres)) {
            wypiszBlad("Niepoprawny format klucza publicznego.");
            return kodBledu;
        }
    }
    // A missing wallet matters only when no address is given; the chain must load in both cases.
    Blockchain lancuch;
    if (!wczytajLancuchLubZglos(lancuch)) return kodBledu;
    wypiszLinie(tekstKwoty(lancuch.obliczSaldo(adres)));
    return kodSukcesu;
}
