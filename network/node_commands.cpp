/*
 * Carries out one control command on a node's chain and maps its outcome to a SkutekSterowania
 * code. The wallet and argument checks come first, so a refused command never touches the chain,
 * and the reply always carries the height after the command.
 */
#include "network/node_commands.h"

#include "ledger/coin.h"
#include "network/fork.h"

namespace {

// BladZapisu, and any value outside the listed cases, reaches the BladZapisu return after the
// switch.
SkutekSterowania skutekPrzelaczenia(WynikPrzelaczenia wynik) {
    switch (wynik) {
        case WynikPrzelaczenia::Przelaczono:
            return SkutekSterowania::Wykonano;
        case WynikPrzelaczenia::BrakRozwidlenia:
            return SkutekSterowania::BrakRozwidlenia;
        case WynikPrzelaczenia::NiePoprawne:
            return SkutekSterowania::NiePoprawne;
        case WynikPrzelaczenia::NieDluzsze:
            return SkutekSterowania::NieDluzsze;
        case WynikPrzelaczenia::BladZapisu:
            break;
    }
    return SkutekSterowania::BladZapisu;
}

SkutekSterowania skutekWyslania(WynikWyslania wynik) {
    switch (wynik) {
        case WynikWyslania::Wyslano:
            return SkutekSterowania::Wykonano;
        case WynikWyslania::ZaMaloSrodkow:
            return SkutekSterowania::ZaMaloSrodkow;
        case WynikWyslania::BladZapisu:
            break;
    }
    return SkutekSterowania::BladZapisu;
}

}  // namespace

OdpowiedzSterowania wykonajPolecenie(LancuchWezla& lancuch, const Portfel* portfel, const ZadanieSterowania& zadanie,
                                     const std::string& sciezkaRozwidlenia) {
    OdpowiedzSterowania odpowiedz;
    const bool potrzebujePortfela =
        zadanie.polecenie == PolecenieSterowania::Kop || zadanie.polecenie == PolecenieSterowania::Wyslij;
    if (potrzebujePortfela && !portfel) {
        odpowiedz.skutek = SkutekSterowania::BrakPortfela;
    } else if (zadanie.polecenie == PolecenieSterowania::Wyslij &&
               (!czyPoprawnyKlucz(zadanie.odbiorca) || normalizujKlucz(zadanie.odbiorca) != zadanie.odbiorca ||
                zadanie.kwota <= 0)) {
        odpowiedz.skutek = SkutekSterowania::Odrzucono;
    } else {
        switch (zadanie.polecenie) {
            case PolecenieSterowania::Kop:
                // portfel is non-null here because the first branch catches Kop without a wallet.
                odpowiedz.skutek = lancuch.wykop(portfel->kluczPublicznyHex()) ? SkutekSterowania::Wykonano
                                                                               : SkutekSterowania::BladZapisu;
                break;
            case PolecenieSterowania::Wyslij: {
                const Wysylka wysylka = lancuch.wyslij(*portfel, zadanie.odbiorca, zadanie.kwota);
                odpowiedz.skutek = skutekWyslania(wysylka.wynik);
                // odpowiedz.saldo is copied from the send's result for every send outcome, not
                // only on success.
                odpowiedz.saldo = wysylka.saldo;
                break;
            }
            case PolecenieSterowania::PrzelaczRozwidlenie:
                odpowiedz.skutek = skutekPrzelaczenia(przelaczNaRozwidlenie(lancuch, sciezkaRozwidlenia));
                break;
            case PolecenieSterowania::Rozglos:
                odpowiedz.skutek = SkutekSterowania::Wykonano;
                break;
        }
    }
    // The height is read after the command, so a mined block or a switch shows in the reply.
    odpowiedz.wysokosc = lancuch.wysokosc();
    return odpowiedz;
}
