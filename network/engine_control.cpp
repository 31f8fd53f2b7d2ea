// The node engine's side of the control socket: the command-line tool's
// changes done on the running node's chain.
#include "console/console.h"
#include "network/control_commands.h"
#include "network/node_engine.h"

#include <future>
#include <memory>

namespace {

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

bool SilnikWezla::uruchomSterowanie(const std::string& sciezka, std::optional<Portfel> portfel) {
    sterowanie.zatrzymaj();
    portfelSterowania = std::move(portfel);
    return sterowanie.uruchom(sciezka, [this](const std::string& zadanie) { return obsluzSterowanie(zadanie); });
}

void SilnikWezla::zatrzymajSterowanie() {
    sterowanie.zatrzymaj();
}

std::string SilnikWezla::obsluzSterowanie(const std::string& tekst) {
    ZadanieSterowania zadanie;
    OdpowiedzSterowania odpowiedz;
    if (!odczytajZadanie(tekst, zadanie)) return zakodujOdpowiedz(odpowiedz);
    const bool potrzebujePortfela = zadanie.polecenie == PolecenieSterowania::Kop ||
                                    zadanie.polecenie == PolecenieSterowania::Wyslij;
    if (potrzebujePortfela && !portfelSterowania) {
        odpowiedz.skutek = SkutekSterowania::BrakPortfela;
    } else if (zadanie.polecenie == PolecenieSterowania::Wyslij &&
               (!czyPoprawnyKlucz(zadanie.odbiorca) || normalizujKlucz(zadanie.odbiorca) != zadanie.odbiorca ||
                zadanie.kwota <= 0)) {
        odpowiedz.skutek = SkutekSterowania::Odrzucono;
    } else {
        PrzechwytKonsoli przechwyt;
        switch (zadanie.polecenie) {
            case PolecenieSterowania::Kop:
                odpowiedz.skutek = lancuchWezla.wykop(portfelSterowania->kluczPublicznyHex())
                                       ? SkutekSterowania::Wykonano
                                       : SkutekSterowania::BladZapisu;
                break;
            case PolecenieSterowania::Wyslij: {
                const Wysylka wysylka = lancuchWezla.wyslij(*portfelSterowania, zadanie.odbiorca, zadanie.kwota);
                odpowiedz.skutek = skutekWyslania(wysylka.wynik);
                odpowiedz.saldo = wysylka.saldo;
                break;
            }
            case PolecenieSterowania::PrzelaczRozwidlenie:
                odpowiedz.skutek =
                    skutekPrzelaczenia(przelaczNaRozwidlenie(lancuchWezla, ustawienia.sciezkaRozwidlenia));
                break;
            case PolecenieSterowania::Rozglos:
                odpowiedz.skutek = SkutekSterowania::Wykonano;
                rozglosIZaczekaj(odpowiedz.rozgloszono, odpowiedz.wezlow);
                break;
        }
        odpowiedz.konsola = przechwyt.tekst();
    }
    odpowiedz.wysokosc = lancuchWezla.wysokosc();
    // The node's own console shows the work too, as its own mining does.
    if (!odpowiedz.konsola.empty()) wypiszNaKonsole(odpowiedz.konsola);
    if (odpowiedz.skutek == SkutekSterowania::Wykonano && zadanie.polecenie != PolecenieSterowania::Rozglos)
        rozglos(-1, ostatniWlasnyPort.load());
    return zakodujOdpowiedz(odpowiedz);
}

void SilnikWezla::rozglosIZaczekaj(std::int32_t& sukcesy, std::int32_t& wszystkie) {
    auto wynik = std::make_shared<std::promise<std::pair<int, int>>>();
    std::future<std::pair<int, int>> przyszly = wynik->get_future();
    ustawWlasnyPort(ostatniWlasnyPort.load());
    rozglaszacz.rozglosTeraz(lancuchWezla.doWyslania(), [this, wynik](int s, int n, int p) {
        if (zdarzenia.rundaZakonczona) zdarzenia.rundaZakonczona(s, n, p);
        wynik->set_value({s, n});
    });
    // A stopping pusher reports no round: the wait is bounded.
    if (przyszly.wait_for(czasNaRozglosDlaNarzedzia) != std::future_status::ready) return;
    const auto [s, n] = przyszly.get();
    sukcesy = s;
    wszystkie = n;
}
