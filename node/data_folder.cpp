/*
 * Turns the state of the data folder's files into results and messages: the lock, the wallet, the
 * chain, the user name and a stored fork. Most checks come in pairs. One function only returns a
 * state. Its LubZglos partner writes the matching message to standard error and returns false.
 * Wallet, chain and other data files share komunikatPlikuDanych, so the same file state gets the
 * same words.
 */
#include "node/data_folder.h"

#include "ledger/chain_file.h"
#include "network/broadcast.h"
#include "node/output.h"
#include "wallet/wallet_file.h"

#include <sys/stat.h>

bool sprawdzBlokade(const BlokadaFolderu& blokada) {
    if (blokada.czyZablokowany()) return true;
    // When the lock is not held, czyBrakPlikuBlokady picks between the lock-file text and the
    // folder-in-use text.
    wypiszBlad(blokada.czyBrakPlikuBlokady() ? komunikatBrakuPlikuBlokady : komunikatZajetegoFolderu);
    return false;
}

std::string komunikatPlikuDanych(const std::string& sciezka, StanPliku stan) {
    // A regular file and a missing one both fall through to the empty string, which callers read
    // as nothing to report.
    switch (stan) {
        case StanPliku::Zwykly:
        case StanPliku::Brak:
            break;
        case StanPliku::BrakDostepu:
            return "Nie mozna odczytac pliku " + sciezka + " - brak uprawnien. Zostawiono go bez zmian.";
        case StanPliku::NieZwykly:
            return "Plik " + sciezka +
                   " nie jest zwyklym plikiem (np. FIFO, urzadzenie albo folder) - nie odczytuje go i nie nadpisuje.";
        case StanPliku::BladOdczytu:
            return "Nie udalo sie odczytac pliku " + sciezka + " (blad odczytu). Zostawiono go bez zmian.";
    }
    return {};
}

bool sprawdzPlikDanychLubZglos(const std::string& sciezka) {
    const std::string komunikat = komunikatPlikuDanych(sciezka, zbadajPlik(sciezka));
    if (komunikat.empty()) return true;
    wypiszBlad(komunikat);
    return false;
}

bool czyPlikIstnieje(const std::string& sciezka) {
    struct stat informacje {};
    // stat follows symbolic links, so a link whose target is missing counts as absent, while a
    // folder or other non-regular entry counts as present.
    return ::stat(sciezka.c_str(), &informacje) == 0;
}

StanPortfela wczytajPortfelFolderu(Portfel& portfel) {
    // Probing first keeps a missing file apart from a damaged one: only a regular file reaches
    // portfel.wczytaj, and every other probed state becomes Nieczytelny.
    const StanPliku plik = zbadajPlik(plikPortfela);
    if (plik == StanPliku::Brak) return StanPortfela::Brak;
    if (plik != StanPliku::Zwykly) return StanPortfela::Nieczytelny;
    if (!portfel.wczytaj(plikPortfela)) return StanPortfela::Uszkodzony;
    // A pair that does not belong together would sign transfers that every
    // node refuses.
    Portfel zZiarna(portfel);
    // The keys are rebuilt from the private key's bytes in a second object, so the loaded
    // `portfel` is what the caller keeps; both keys must match.
    zZiarna.odtworzZZiarna(portfel.kluczPrywatny.data());
    if (zZiarna.kluczPubliczny != portfel.kluczPubliczny || zZiarna.kluczPrywatny != portfel.kluczPrywatny)
        return StanPortfela::Uszkodzony;
    return StanPortfela::Wczytany;
}

std::string komunikatPortfela(StanPortfela stan) {
    if (stan == StanPortfela::Nieczytelny) {
        // The file is probed again for the exact cause; if it now looks regular or missing, the
        // message is empty and the damaged-file text below is used.
        const std::string komunikat = komunikatPlikuDanych(plikPortfela, zbadajPlik(plikPortfela));
        if (!komunikat.empty()) return komunikat;
    }
    if (stan == StanPortfela::Brak)
        return "Nie znaleziono portfela w tym folderze (" + plikPortfela +
               "). Utworz go: kettlebright-node init albo kettlebright-node restore.";
    return "Plik portfela " + plikPortfela + " jest uszkodzony i nie da sie go odczytac. Zostawiono go bez zmian.";
}

OdczytLancucha wczytajLancuchFolderu(Blockchain& lancuch) {
    const OdczytLancucha odczyt = odczytajLancuchZPliku(lancuch, plikLancucha);
    // A dangling link is no chain to lose: the first save creates its target.
    return odczyt == OdczytLancucha::Brak ? OdczytLancucha::Wczytany : odczyt;
}

std::string wczytajNazweUzytkownika() {
    ZawartoscPliku plik;
    if (!plik.wczytaj(plikNazwyUzytkownika)) return {};
    // Example: two spaces, Ala, a newline, a NUL and more text is cut at the NUL, then trimmed to
    // Ala; a file of only white space or one that fails to read gives empty.
    std::string tekst(plik.widok());
    const std::size_t zero = tekst.find('\0');
    if (zero != std::string::npos) tekst.resize(zero);
    const char* biale = " \t\n\r\v\f";
    const std::size_t poczatek = tekst.find_first_not_of(biale);
    if (poczatek == std::string::npos) return {};
    // For a space, Ala and a newline, the first kept index is 1 and the last 3, so 3 - 1 + 1 = 3
    // characters.
    return tekst.substr(poczatek, tekst.find_last_not_of(biale) - poczatek + 1);
}

bool wczytajPortfelLubZglos(Portfel& portfel) {
    const StanPortfela stan = wczytajPortfelFolderu(portfel);
    if (stan == StanPortfela::Wczytany) return true;
    wypiszBlad(komunikatPortfela(stan));
    return false;
}

bool wczytajLancuchLubZglos(Blockchain& lancuch) {
    return zglosOdczytLancucha(wczytajLancuchFolderu(lancuch));
}

bool otworzLancuchLubZglos(LancuchWezla& lancuch) {
    return zglosOdczytLancucha(lancuch.otworz());
}

bool zglosOdczytLancucha(OdczytLancucha odczyt) {
    // Wczytany and Brak succeed; BladOdczytu breaks out to the read-error message after the
    // switch.
    switch (odczyt) {
        case OdczytLancucha::Wczytany:
        case OdczytLancucha::Brak:
            return true;
        case OdczytLancucha::Uszkodzony:
            wypiszBlad(komunikatUszkodzonegoLancucha);
            return false;
        case OdczytLancucha::BrakDostepu:
            wypiszBlad(komunikatPlikuDanych(plikLancucha, StanPliku::BrakDostepu));
            return false;
        case OdczytLancucha::NieZwyklyPlik:
            wypiszBlad(komunikatPlikuDanych(plikLancucha, StanPliku::NieZwykly));
            return false;
        case OdczytLancucha::BladOdczytu:
            break;
    }
    wypiszBlad(komunikatPlikuDanych(plikLancucha, StanPliku::BladOdczytu));
    return false;
}

bool wczytajPortfelILancuchLubZglos(Portfel& portfel, Blockchain& lancuch) {
    // && stops after a wallet failure, so the chain is not read and only the wallet's message is
    // written.
    return wczytajPortfelLubZglos(portfel) && wczytajLancuchLubZglos(lancuch);
}

InformacjaORozwidleniu opiszZachowaneRozwidlenie(const Blockchain& wlasny, const std::string& adres) {
    Blockchain rozwidlenie;
    // A fork file that is missing or fails to read gives a value-initialized
    // InformacjaORozwidleniu.
    if (!wczytajLancuchZPliku(rozwidlenie, plikRozwidlenia)) return {};
    return opiszRozwidlenie(rozwidlenie, wlasny, adres);
}

