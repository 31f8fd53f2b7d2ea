#include "node/data_folder.h"

#include "ledger/chain_file.h"
#include "node/output.h"
#include "wallet/wallet_file.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

bool sprawdzBlokade(const BlokadaFolderu& blokada)
{
    if (blokada.czyZablokowany())
        return true;
    wypiszBlad(komunikatZajetegoFolderu);
    return false;
}

bool czyPlikIstnieje(const std::string& sciezka)
{
    struct stat informacje {};
    return ::stat(sciezka.c_str(), &informacje) == 0;
}

StanPortfela wczytajPortfelFolderu(Portfel& portfel)
{
    if (!czyPlikIstnieje(plikPortfela))
        return StanPortfela::Brak;
    if (!portfel.wczytaj(plikPortfela))
        return StanPortfela::Uszkodzony;
    // A pair that does not belong together would sign transfers that every
    // node refuses.
    Portfel zZiarna(portfel);
    zZiarna.odtworzZZiarna(portfel.kluczPrywatny.data());
    if (zZiarna.kluczPubliczny != portfel.kluczPubliczny || zZiarna.kluczPrywatny != portfel.kluczPrywatny)
        return StanPortfela::Uszkodzony;
    return StanPortfela::Wczytany;
}

std::string komunikatPortfela(StanPortfela stan)
{
    if (stan == StanPortfela::Brak)
        return "Nie znaleziono portfela w tym folderze (" + plikPortfela +
               "). Utworz go: kettlebright-node init albo kettlebright-node restore.";
    return "Plik portfela " + plikPortfela + " jest uszkodzony i nie da sie go odczytac. Zostawiono go bez zmian.";
}

bool wczytajLancuchFolderu(Blockchain& lancuch)
{
    if (!czyPlikIstnieje(plikLancucha))
        return true;
    return wczytajLancuchZPliku(lancuch, plikLancucha);
}

bool czyLancuchZapisany(const Blockchain& lancuch)
{
    Blockchain zPliku;
    if (!wczytajLancuchZPliku(zPliku, plikLancucha))
        return false;
    return zPliku.pobierzBloki() == lancuch.pobierzBloki();
}

std::string wczytajNazweUzytkownika()
{
    std::ifstream plik(plikNazwyUzytkownika, std::ios::binary);
    if (!plik)
        return {};
    std::string tekst((std::istreambuf_iterator<char>(plik)), std::istreambuf_iterator<char>());
    const std::size_t zero = tekst.find('\0');
    if (zero != std::string::npos)
        tekst.resize(zero);
    const char* biale = " \t\n\r\v\f";
    const std::size_t poczatek = tekst.find_first_not_of(biale);
    if (poczatek == std::string::npos)
        return {};
    return tekst.substr(poczatek, tekst.find_last_not_of(biale) - poczatek + 1);
}

bool wczytajPortfelLubZglos(Portfel& portfel)
{
    const StanPortfela stan = wczytajPortfelFolderu(portfel);
    if (stan == StanPortfela::Wczytany)
        return true;
    wypiszBlad(komunikatPortfela(stan));
    return false;
}

bool wczytajLancuchLubZglos(Blockchain& lancuch)
{
    if (wczytajLancuchFolderu(lancuch))
        return true;
    wypiszBlad(komunikatUszkodzonegoLancucha);
    return false;
}
