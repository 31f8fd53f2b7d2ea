// The node engine's side of the control socket: the command-line tool's
// changes done on the running node's chain.
#include "console/console.h"
#include "network/control_commands.h"
#include "network/node_commands.h"
#include "network/node_engine.h"

#include <future>
#include <memory>


// sterowanie is stopped before portfelSterowania is replaced, because its connection threads reach
// the wallet through obsluzSterowanie.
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
    // An unreadable request still gets an answer: a default-constructed OdpowiedzSterowania,
    // encoded.
    if (!odczytajZadanie(tekst, zadanie)) return zakodujOdpowiedz(odpowiedz);
    // Rozglos runs no command; it waits for one push round and reports its counts together with
    // the current height.
    if (zadanie.polecenie == PolecenieSterowania::Rozglos) {
        odpowiedz.skutek = SkutekSterowania::Wykonano;
        rozglosIZaczekaj(odpowiedz.rozgloszono, odpowiedz.wezlow);
        odpowiedz.wysokosc = lancuchWezla.wysokosc();
        return zakodujOdpowiedz(odpowiedz);
    }
    {
        // The block ends the capture before the text is echoed below.
        PrzechwytKonsoli przechwyt;
        odpowiedz = wykonajPolecenie(lancuchWezla, portfelSterowania ? &*portfelSterowania : nullptr, zadanie,
                                     ustawienia.sciezkaRozwidlenia);
        odpowiedz.konsola = przechwyt.tekst();
    }
    // The node's own console shows the work too, as its own mining does.
    if (!odpowiedz.konsola.empty()) wypiszNaKonsole(odpowiedz.konsola);
    // The fork state is recomputed after every command, but only a command whose result is
    // Wykonano is broadcast.
    przeliczRozwidlenie(false);
    if (odpowiedz.skutek == SkutekSterowania::Wykonano) rozglos(-1, ostatniWlasnyPort.load());
    return zakodujOdpowiedz(odpowiedz);
}

OdpowiedzSterowania SilnikWezla::wykonaj(const ZadanieSterowania& zadanie, int kontekst, int wlasnyPort) {
    OdpowiedzSterowania odpowiedz = wykonajPolecenie(lancuchWezla, portfelSterowania ? &*portfelSterowania : nullptr,
                                                     zadanie, ustawienia.sciezkaRozwidlenia);
    przeliczRozwidlenie(false);
    if (odpowiedz.skutek == SkutekSterowania::Wykonano) rozglos(kontekst, wlasnyPort);
    return odpowiedz;
}

void SilnikWezla::rozglosIZaczekaj(std::int32_t& sukcesy, std::int32_t& wszystkie) {
    // The promise is shared with the callback, so it stays valid if the wait below times out and
    // this function returns first.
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
