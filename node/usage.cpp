/*
 * Builds the command-line usage text and the shared error path for bad invocations. tekstUzycia
 * returns a fixed text that ends in a line end. bladUzycia puts a message in front of it, prints
 * both through wypiszBlad, and returns kodUzycia for the caller to use as the exit status. The
 * tests expect that status to be 2.
 */
#include "node/usage.h"

#include "node/exit_codes.h"
#include "node/output.h"

// The first line must keep starting with "Uzycie: kettlebright-node", because the tests look for
// that prefix on both output streams. The text must also end in '\n', since bladUzycia removes the
// last character.
std::string tekstUzycia() {
    return "Uzycie: kettlebright-node [--datadir FOLDER] POLECENIE [ARGUMENTY]\n"
           "\n"
           "Pracuje w FOLDERZE (domyslnie biezacy) na tych samych plikach co program okienkowy.\n"
           "\n"
           "Polecenia:\n"
           "  init                       tworzy portfel z nowej frazy 12 slow i wypisuje ja raz\n"
           "  restore                    odtwarza portfel z frazy czytanej ze standardowego wejscia\n"
           "  address                    wypisuje adres (klucz publiczny) portfela\n"
           "  balance [ADRES]            saldo wlasnego (albo podanego) adresu\n"
           "  height                     liczba blokow lancucha\n"
           "  chain                      wpisy lancucha, najnowszy blok pierwszy\n"
           "  validate                   sprawdza blockchain.dat (kod 0: poprawny, 1: nie)\n"
           "  mine [N] [--port P]        kopie N blokow (domyslnie 1) i rozglasza lancuch\n"
           "  send ADRES KWOTA [--port P]\n"
           "                             wysyla KWOTE na ADRES w nowym bloku i rozglasza lancuch\n"
           "  nodes                      lista znanych wezlow (wezly.dat)\n"
           "  nodes add|remove IP PORT   dodaje albo usuwa znany wezel\n"
           "  seeds                      lista seedow (seedy.dat)\n"
           "  seeds add|remove IP PORT   dodaje albo usuwa seed\n"
           "  broadcast [--port P]       rozglasza lancuch do wszystkich znanych wezlow\n"
           "  fork                       zachowane rozwidlenie (dluzszy lancuch odrzucony, bo\n"
           "                             zmniejszylby saldo): o ile dluzsze, ile salda brakuje\n"
           "  fork switch [--port P]     przechodzi na zachowane rozwidlenie i rozglasza lancuch\n"
           "  serve [--port P] [--mine] [--follow-longest] [--no-discovery] [--announce-to IP]\n"
           "        [--discovery-port U]\n"
           "                             wezel: nasluch na porcie P (domyslnie 1700), wykrywanie\n"
           "                             wezlow w sieci lokalnej (UDP 1699, ogloszenia na\n"
           "                             255.255.255.255), z --mine kopanie w petli; z\n"
           "                             --follow-longest przyjmuje dluzszy lancuch, w ktorym\n"
           "                             brakuje tylko wlasnych nagrod za zastapione bloki; dziala\n"
           "                             do SIGINT albo SIGTERM\n"
           "\n"
           "--port P przy mine, send, broadcast i fork switch: port, na ktorym nasluchuje wezel\n"
           "tego folderu (domyslnie 1700); wpis tego wezla w odpowiedziach nie trafia do wezly.dat.\n"
           "\n"
           "Kody wyjscia: 0 sukces, 1 blad, 2 bledne uzycie.\n";
}

// The result on standard error is the message, an empty line, then the usage text. For a message
// "X" it reads "X", a blank line, then "Uzycie: ..." through to the exit-code line, with
// wypiszBlad adding the final line end.
int bladUzycia(const std::string& komunikat) {
    std::string uzycie = tekstUzycia();
    uzycie.pop_back();  // wypiszBlad ends the line itself
    wypiszBlad(komunikat + "\n\n" + uzycie);
    return kodUzycia;
}
