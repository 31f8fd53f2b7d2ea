#include "node/chain_lines.h"

#include "ledger/amount.h"
#include "ledger/coin.h"
#include "ledger/history.h"

std::string prefiksKlucza(const std::string& klucz)
{
    return klucz.substr(0, 12) + "...";
}

std::string tekstKwoty(std::int64_t kwota)
{
    return formatujKwote(kwota) + " " + symbolMonety;
}

std::string liniaWpisu(const Transakcja& t, std::int32_t indeksBloku, const std::string& wlasnyAdres)
{
    const std::string blok = "Blok #" + std::to_string(indeksBloku) + ": ";
    const std::string kwota = tekstKwoty(t.kwota);
    switch (rodzajWpisu(t, wlasnyAdres)) {
    case RodzajWpisu::Notatka:
        return blok + t.opis;
    case RodzajWpisu::MojaNagroda:
        return blok + "NAGRODA ZA KOPANIE  +" + kwota;
    case RodzajWpisu::CudzaNagroda:
        return blok + "nagroda dla " + prefiksKlucza(t.odbiorca) + "  +" + kwota;
    case RodzajWpisu::DoSiebie:
        return blok + "WYSLANO DO SIEBIE  " + kwota;
    case RodzajWpisu::Wyslano:
        return blok + "WYSLANO do " + prefiksKlucza(t.odbiorca) + "  -" + kwota;
    case RodzajWpisu::Otrzymano:
        return blok + "OTRZYMANO od " + prefiksKlucza(t.nadawca) + "  +" + kwota;
    case RodzajWpisu::MiedzyInnymi:
        break;
    }
    return blok + prefiksKlucza(t.nadawca) + " -> " + prefiksKlucza(t.odbiorca) + "  " + kwota;
}

std::vector<std::string> linieLancucha(const Blockchain& lancuch, const std::string& wlasnyAdres)
{
    std::vector<std::string> linie;
    const std::vector<Blok>& bloki = lancuch.pobierzBloki();
    for (auto blok = bloki.rbegin(); blok != bloki.rend(); ++blok)
        for (const Transakcja& t : blok->transakcje)
            linie.push_back(liniaWpisu(t, blok->indeks, wlasnyAdres));
    return linie;
}
