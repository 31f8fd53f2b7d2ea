#include "network/node_engine.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "ledger/chain_file.h"
#include "console/console.h"
#include "network/exchange.h"
#include "network/service.h"

namespace {

// A thread whose exception ends only that thread, with a console line;
// `poBledzie` then runs on it.
template <typename Cialo, typename PoBledzie = void (*)()>
std::thread watekZLinia(
    std::string co, Cialo cialo, PoBledzie poBledzie = [] {}) {
    return std::thread([co = std::move(co), cialo = std::move(cialo), poBledzie]() mutable {
        try {
            cialo();
        } catch (const std::exception& e) {
            wypiszNaKonsole("BLAD: " + co + " przerwane (" + e.what() + ").\n");
            poBledzie();
        }
    });
}

// Rounds over the node list also go to `rundaZakonczona`.
Rozglaszacz::WynikRundy zglaszajRunde(const ZdarzeniaWezla& zdarzenia, Rozglaszacz::WynikRundy dalej = {}) {
    if (!zdarzenia.rundaZakonczona) return dalej;
    return [&zdarzenia, dalej = std::move(dalej)](int sukcesy, int wszystkie) {
        zdarzenia.rundaZakonczona(sukcesy, wszystkie);
        if (dalej) dalej(sukcesy, wszystkie);
    };
}
}  // namespace

SilnikWezla::SilnikWezla(UstawieniaWezla u, ZdarzeniaWezla z)
    : ustawienia(std::move(u)),
      zdarzenia(std::move(z)),
      rozglaszacz(ustawienia.sciezkaWezlow, ustawienia.maksPolaczenRozglaszania) {}

SilnikWezla::~SilnikWezla() {
    zatrzymajKopanie();
    zatrzymajNasluch();
    // A last block still reaches the nodes that answer; stalled ones are abandoned.
    rozglaszacz.zatrzymaj(czasNaDokonczenieRozglaszania);
}

std::shared_ptr<const Blockchain> SilnikWezla::wczytajWlasny() const {
    auto lancuch = std::make_shared<Blockchain>();
    wczytajLancuchZPliku(*lancuch, ustawienia.sciezkaLancucha);
    return lancuch;
}

void SilnikWezla::ustawWlasnyWpis(int port, bool nasluchujacy) {
    WlasnyWpis wpis;
    wpis.port = port;
    wpis.nasluchuje = nasluchujacy;
    wpis.adres = ustawienia.adres;
    wpis.nazwa = nazwaWezlaDoListy(ustawienia.nazwa);
    rozglaszacz.ustawWlasnyWpis(wpis);
}

void SilnikWezla::ustawWlasnyPort(int port) {
    if (nasluchuje.load()) return;
    ustawWlasnyWpis(port, false);
}

void SilnikWezla::uruchomNasluch(int port) {
    zatrzymajNasluch();
    zatrzymajNasluchFlaga.store(false);
    watekNasluchu = watekZLinia("nasluchiwanie", [this, port] {
        obslugujPolaczeniaRownolegleWPetli(
            port, [this] { return zatrzymajNasluchFlaga.load(); },
            [this, port](std::string&& zadanie, const std::string& ip) {
                return obsluzZadanie(std::move(zadanie), ip, port);
            },
            [this, port](bool sukces) {
                try {
                    if (sukces) poGotowosci(port);
                } catch (const std::exception& e) {
                    wypiszNaKonsole(std::string("BLAD: start obecnosci i rozgloszenia przerwany (") + e.what() +
                                    ").\n");
                }
                if (zdarzenia.nasluchGotowy) zdarzenia.nasluchGotowy(sukces, port);
            },
            ustawienia.maksObslug);
    });
}

void SilnikWezla::poGotowosci(int port) {
    portNasluchu.store(port);
    nasluchuje.store(true);
    ustawWlasnyWpis(port, true);

    usunSiebieZListyWezlow(ustawienia.sciezkaWezlow, port);
    if (ustawienia.wykrywanie) {
        std::lock_guard<std::mutex> blokada(mutexObecnosci);
        watkiObecnosci.push_back(watekZLinia("nasluch obecnosci", [this, port] {
            nasluchujObecnosciWPetli(
                port, ustawienia.identyfikator, ustawienia.sciezkaWezlow,
                [this] { return zatrzymajNasluchFlaga.load(); },
                [this](const std::string& ip, int portWezla) {
                    if (zdarzenia.wezelWykryty) zdarzenia.wezelWykryty(ip, portWezla);
                    rozglaszacz.rozglosDo(wczytajWlasny(), {WpisWezla{ip, portWezla, "", ""}});
                },
                ustawienia.portWykrywaniaUdp);
        }));
        watkiObecnosci.push_back(watekZLinia("oglaszanie obecnosci", [this, port] { oglaszajWPetli(port); }));
    }

    // Peers that mined while this node was away learn where it is and answer
    // with their longer chain; a node that knows nobody asks its seeds.
    if (!wczytajWezly(ustawienia.sciezkaWezlow).empty()) {
        rozglaszacz.rozglos(wczytajWlasny(), zglaszajRunde(zdarzenia));
    } else {
        std::vector<WpisWezla> seedy = wczytajWezly(ustawienia.sciezkaSeedow);
        if (!seedy.empty()) bootstrap(wczytajWlasny(), std::move(seedy));
    }
}

void SilnikWezla::oglaszajWPetli(int port) {
    while (!zatrzymajNasluchFlaga.load()) {
        ogloszObecnosc(port, ustawienia.identyfikator, ustawienia.adres, nazwaWezlaDoListy(ustawienia.nazwa),
                       ustawienia.adresOgloszen, ustawienia.portWykrywaniaUdp);
        for (int pauza = 0; pauza < okresOgloszenSekundy * 10; ++pauza) {
            if (zatrzymajNasluchFlaga.load()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

void SilnikWezla::zatrzymajNasluch() {
    zatrzymajNasluchFlaga.store(true);
    if (watekNasluchu.joinable()) watekNasluchu.join();
    std::vector<std::thread> watki;
    {
        std::lock_guard<std::mutex> blokada(mutexObecnosci);
        watki.swap(watkiObecnosci);
    }
    for (std::thread& watek : watki) watek.join();
    if (nasluchuje.exchange(false)) ustawWlasnyWpis(portNasluchu.exchange(-1), false);
}

bool SilnikWezla::czyNasluchuje() const {
    return nasluchuje.load();
}

std::string SilnikWezla::obsluzZadanie(std::string&& zadanie, const std::string& ipNadawcy, int port) {
    Blockchain lancuch;
    OpcjePrzyjecia opcje;
    opcje.podazajZaNajdluzszym = podazajZaNajdluzszym.load();
    return obsluzZadanieWymiany(
        lancuch, std::move(zadanie), port, ustawienia.sciezkaLancucha, ustawienia.sciezkaWezlow, ustawienia.adres,
        opcje, [&](const PrzyjecieLancucha& przyjecie, Blockchain& wlasny, const std::vector<WpisWezla>& lista) {
            // A listening sender names itself first: it is alive, whatever
            // failed pushes to it said before.
            const auto nadawca = std::find_if(lista.begin(), lista.end(), [&](const WpisWezla& wpis) {
                return wpis.ip == ipNadawcy && !czyToMojWezel(wpis.ip, wpis.port, port);
            });
            if (nadawca != lista.end()) rozglaszacz.zglosOdzew(nadawca->ip, nadawca->port);
            switch (przyjecie.wynik) {
                case WynikPrzyjecia::Przyjety: {
                    const int wysokosc = wlasny.wysokosc();
                    rozglaszacz.rozglos(std::make_shared<const Blockchain>(std::move(wlasny)),
                                        zglaszajRunde(zdarzenia));
                    if (zdarzenia.lancuchPrzyjety) zdarzenia.lancuchPrzyjety(wysokosc);
                    break;
                }
                case WynikPrzyjecia::NieDluzszy:
                    // The sender is behind: answer with the own chain once, only
                    // when it is strictly longer, so two nodes never ping-pong.
                    if (nadawca != lista.end() && wlasny.wysokosc() > przyjecie.wysokoscOtrzymanego)
                        rozglaszacz.rozglosDo(std::make_shared<const Blockchain>(std::move(wlasny)), {*nadawca});
                    break;
                case WynikPrzyjecia::ZmniejszaSaldo:
                    if (przyjecie.otrzymany &&
                        zachowajRozwidlenie(*przyjecie.otrzymany, ustawienia.sciezkaRozwidlenia)) {
                        const InformacjaORozwidleniu info =
                            opiszRozwidlenie(*przyjecie.otrzymany, wlasny, ustawienia.adres);
                        if (zdarzenia.rozwidlenie) zdarzenia.rozwidlenie(info);
                    }
                    break;
                default:
                    break;
            }
        });
}

void SilnikWezla::uruchomKopanie() {
    zatrzymajKopanie();
    zatrzymajKopanieFlaga.store(false);
    watekKopania = watekZLinia(
        "kopanie",
        [this] {
            while (!zatrzymajKopanieFlaga.load()) {
                auto lancuch = std::make_shared<Blockchain>();
                const auto poczatek = std::chrono::steady_clock::now();
                // Mining on would only burn blocks that nobody keeps.
                if (!wykopBlokIZapisz(*lancuch, ustawienia.adres, ustawienia.sciezkaLancucha, {})) {
                    zatrzymajKopanieFlaga.store(true);
                    const std::string powod =
                        "Kopanie zatrzymane: nie udalo sie zapisac bloku do pliku " + ustawienia.sciezkaLancucha + ".";
                    if (zdarzenia.kopanieZatrzymane) zdarzenia.kopanieZatrzymane(powod);
                    return;
                }
                const auto czas = std::chrono::steady_clock::now() - poczatek;
                const int wysokosc = lancuch->wysokosc();
                // The search starts at nonce 0, so the found nonce tells the tries.
                const std::uint64_t proby = static_cast<std::uint64_t>(lancuch->pobierzBloki().back().nonce) + 1;
                rozglaszacz.rozglos(std::move(lancuch), zglaszajRunde(zdarzenia));
                if (zdarzenia.blokWykopany) zdarzenia.blokWykopany(wysokosc);
                if (zdarzenia.taktKopania)
                    zdarzenia.taktKopania(wysokosc, proby,
                                          std::chrono::duration_cast<std::chrono::microseconds>(czas).count());
            }
        },
        [this] { zatrzymajKopanieFlaga.store(true); });
}

void SilnikWezla::zatrzymajKopanie() {
    zatrzymajKopanieFlaga.store(true);
    if (watekKopania.joinable()) watekKopania.join();
}

bool SilnikWezla::czyKopie() const {
    return watekKopania.joinable() && !zatrzymajKopanieFlaga.load();
}

void SilnikWezla::rozglos(const Blockchain& lancuch, int kontekst, int wlasnyPort) {
    ustawWlasnyPort(wlasnyPort);
    rozglaszacz.rozglos(std::make_shared<const Blockchain>(lancuch),
                        zglaszajRunde(zdarzenia, [this, kontekst](int sukcesy, int wszystkie) {
                            if (zdarzenia.rozgloszono) zdarzenia.rozgloszono(sukcesy, wszystkie, kontekst);
                        }));
}

void SilnikWezla::uruchomBootstrap(const Blockchain& lancuch, std::vector<WpisWezla> seedy, int wlasnyPort) {
    ustawWlasnyPort(wlasnyPort);
    bootstrap(std::make_shared<const Blockchain>(lancuch), std::move(seedy));
}

void SilnikWezla::bootstrap(std::shared_ptr<const Blockchain> lancuch, std::vector<WpisWezla> seedy) {
    rozglaszacz.rozglosDo(std::move(lancuch), std::move(seedy), [this](int, int) {
        if (zdarzenia.bootstrapZakonczony) zdarzenia.bootstrapZakonczony();
    });
}

void SilnikWezla::ustawPodazanieZaNajdluzszym(bool wlaczone) {
    podazajZaNajdluzszym.store(wlaczone);
}
