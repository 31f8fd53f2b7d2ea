/*
 * Runs a node around one LancuchWezla and the fork state. It has a listening thread that answers
 * incoming exchange requests, presence threads, a mining thread, and pushes through the
 * Rozglaszacz. An incoming request is offered to the chain either as a block difference or as a
 * whole chain. The sender is then credited and its state recorded, and the reply is built from the
 * reachable node list plus, for the newer form, this node's state. Each chain change starts a push
 * and a fork recomputation, and events go out through the optional callbacks in zdarzenia. The
 * zatrzymaj methods stop and join the threads; the destructor calls them in a fixed order.
 */
#include "network/node_engine.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "ledger/chain_file.h"
#include "console/console.h"
#include "network/exchange.h"
#include "network/service.h"
#include "network/sync_wire.h"

namespace {

// A thread whose exception ends only that thread, with a console line;
// `poBledzie` then runs on it with the exception's text.
template <typename Cialo, typename PoBledzie = void (*)(const std::string&)>
std::thread watekZLinia(
    std::string co, Cialo cialo, PoBledzie poBledzie = [](const std::string&) {}) {
    // An exception that escapes cialo is caught here so it cannot reach std::terminate; poBledzie
    // runs on the same thread, and any exception it throws is swallowed.
    return std::thread([co = std::move(co), cialo = std::move(cialo), poBledzie]() mutable {
        try {
            cialo();
        } catch (const std::exception& e) {
            wypiszNaKonsole("BLAD: " + co + " przerwane (" + e.what() + ").\n");
            try {
                poBledzie(e.what());
            } catch (const std::exception&) {
                // Nothing is left to tell; the thread must still end quietly.
            }
        }
    });
}

// Rounds over the node list also go to `rundaZakonczona`.
Rozglaszacz::WynikRundy zglaszajRunde(const ZdarzeniaWezla& zdarzenia, Rozglaszacz::WynikRundy dalej = {}) {
    if (!zdarzenia.rundaZakonczona) return dalej;
    // zdarzenia is captured by reference, so the returned callback must not outlive the engine;
    // rundaZakonczona runs first, then the chained one.
    return [&zdarzenia, dalej = std::move(dalej)](int sukcesy, int wszystkie, int wstrzymane) {
        zdarzenia.rundaZakonczona(sukcesy, wszystkie, wstrzymane);
        if (dalej) dalej(sukcesy, wszystkie, wstrzymane);
    };
}
}  // namespace

OtwartyLancuch otworzLancuch(const std::string& sciezka) {
    OtwartyLancuch otwarty;
    // The chain lives on the heap, so its address stays fixed while OtwartyLancuch is moved, and
    // lancuchWezla relies on that.
    otwarty.lancuch = std::make_unique<LancuchWezla>(sciezka);
    otwarty.wynik = otwarty.lancuch->otworz();
    return otwarty;
}

namespace {
OtwartyLancuch otwartyDla(const std::string& sciezka, OtwartyLancuch otwarty) {
    // A chain opened for another path, or none at all, is dropped, and the configured path is
    // opened afresh.
    if (otwarty.lancuch && otwarty.lancuch->sciezka() == sciezka) return otwarty;
    return otworzLancuch(sciezka);
}
}  // namespace

SilnikWezla::SilnikWezla(UstawieniaWezla u, ZdarzeniaWezla z) : SilnikWezla(std::move(u), std::move(z), {}) {}

// lancuchWezla refers into otwartyLancuch, so it depends on that member being initialised first.
SilnikWezla::SilnikWezla(UstawieniaWezla u, ZdarzeniaWezla z, OtwartyLancuch otwarty)
    : ustawienia(std::move(u)),
      zdarzenia(std::move(z)),
      otwartyLancuch(otwartyDla(ustawienia.sciezkaLancucha, std::move(otwarty))),
      lancuchWezla(*otwartyLancuch.lancuch),
      otwarcie(otwartyLancuch.wynik),
      rozglaszacz(ustawienia.sciezkaWezlow, ustawienia.maksPolaczenRozglaszania),
      stanRozwidlenia(ustawienia.sciezkaRozwidlenia, ustawienia.adres) {
    rozglaszacz.ustawPrzerwyPoPorazce(ustawienia.pierwszaPrzerwaRozglaszania, ustawienia.najdluzszaPrzerwaRozglaszania);
    rozglaszacz.ustawSeedy(ustawienia.sciezkaSeedow);
    GaleziePoboczne::usunPozostawione(lancuchWezla.prefiksGalezi());
}

SilnikWezla::~SilnikWezla() {
    // Mining and listening, which both start pushes, are stopped before the pusher itself.
    zatrzymajSterowanie();
    zatrzymajKopanie();
    zatrzymajNasluch();
    // A last block still reaches the nodes that answer; stalled ones are abandoned.
    rozglaszacz.zatrzymaj(czasNaDokonczenieRozglaszania);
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
    // The check and the set under the lock the listening state changes
    // under: a port checked just before listening began must not overwrite
    // the listening entry.
    std::lock_guard<std::mutex> blokada(mutexWlasnegoWpisu);
    // The port is recorded even while listening, but the entry is then left alone.
    ostatniWlasnyPort.store(port);
    if (nasluchuje.load()) return;
    ustawWlasnyWpis(port, false);
}

void SilnikWezla::uruchomNasluch(int port) {
    // The old listener is stopped and joined before the flag is reset, so the new thread never
    // sees the old stop.
    zatrzymajNasluch();
    zatrzymajNasluchFlaga.store(false);
    watekNasluchu = watekZLinia("nasluchiwanie", [this, port] {
        obslugujPolaczeniaRownolegleWPetli(
            port, [this] { return zatrzymajNasluchFlaga.load(); },
            [this, port](std::string&& zadanie, const std::string& ip) {
                return obsluzZadanie(std::move(zadanie), ip, port);
            },
            [this, port](bool sukces) {
                // A failure after binding is printed, but nasluchGotowy still fires, so a waiting
                // caller learns whether the port opened.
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
    {
        // The port, the flag and the entry change together under the lock that ustawWlasnyPort
        // takes, so the two never interleave.
        std::lock_guard<std::mutex> blokada(mutexWlasnegoWpisu);
        portNasluchu.store(port);
        nasluchuje.store(true);
        ustawWlasnyWpis(port, true);
    }

    usunSiebieZListyWezlow(ustawienia.sciezkaWezlow, port);
    if (ustawienia.wykrywanie) {
        std::lock_guard<std::mutex> blokada(mutexObecnosci);
        // The presence threads share zatrzymajNasluchFlaga with the listener, so zatrzymajNasluch
        // ends them too.
        watkiObecnosci.push_back(watekZLinia("nasluch obecnosci", [this, port] {
            nasluchujObecnosciWPetli(
                port, ustawienia.identyfikator, ustawienia.sciezkaWezlow,
                [this] { return zatrzymajNasluchFlaga.load(); },
                [this](const std::string& ip, int portWezla) {
                    if (zdarzenia.wezelWykryty) zdarzenia.wezelWykryty(ip, portWezla);
                    // A newly seen node gets the own chain pushed straight away instead of waiting
                    // for a round.
                    rozglaszacz.rozglosDo(lancuchWezla.doWyslania(), {WpisWezla{ip, portWezla, "", ""}});
                },
                ustawienia.portWykrywaniaUdp);
        }));
        watkiObecnosci.push_back(watekZLinia("oglaszanie obecnosci", [this, port] { oglaszajWPetli(port); }));
    }

    // Peers that mined while this node was away learn where it is and answer
    // with their longer chain; a node that knows nobody asks its seeds.
    if (!wczytajWezly(ustawienia.sciezkaWezlow).empty()) {
        rozglaszacz.rozglos(lancuchWezla.doWyslania(), zglaszajRunde(zdarzenia));
    } else {
        std::vector<WpisWezla> seedy = wczytajWezly(ustawienia.sciezkaSeedow);
        if (!seedy.empty()) bootstrap(lancuchWezla.doWyslania(), std::move(seedy));
    }
}

void SilnikWezla::oglaszajWPetli(int port) {
    while (!zatrzymajNasluchFlaga.load()) {
        ogloszObecnosc(port, ustawienia.identyfikator, ustawienia.adres, nazwaWezlaDoListy(ustawienia.nazwa),
                       ustawienia.adresOgloszen, ustawienia.portWykrywaniaUdp);
        // The period is slept in 100 ms steps, ten per second, so a stop waits at most about one
        // step.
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
        // The threads are taken out under the lock and joined outside it, so the mutex is not held
        // across a blocking join.
        watki.swap(watkiObecnosci);
    }
    for (std::thread& watek : watki) watek.join();
    std::lock_guard<std::mutex> blokada(mutexWlasnegoWpisu);
    // exchange makes the reset happen once: a second stop finds nasluchuje false and leaves the
    // entry alone, and the stored port becomes -1.
    if (nasluchuje.exchange(false)) ustawWlasnyWpis(portNasluchu.exchange(-1), false);
}

bool SilnikWezla::czyNasluchuje() const {
    return nasluchuje.load();
}

namespace {

// Any outcome other than the three listed, refusals included, reads as odrzucony.
std::string_view slowoWyniku(const PrzyjecieLancucha& przyjecie) {
    switch (przyjecie.wynik) {
        case WynikPrzyjecia::Przyjety:
            return wynikRoznicy::przyjety;
        case WynikPrzyjecia::NieDluzszy:
            return wynikRoznicy::nieDluzszy;
        case WynikPrzyjecia::BrakDanych:
            return wynikRoznicy::stan;
        default:
            return wynikRoznicy::odrzucony;
    }
}

}  // namespace

std::string SilnikWezla::obsluzZadanie(std::string&& zadanie, const std::string& ipNadawcy, int port) {
    OpcjePrzyjecia opcje;
    opcje.podazajZaNajdluzszym = podazajZaNajdluzszym.load();
    StanWezla stanNadawcy;
    bool nowaForma = false;
    const std::vector<WpisWezla> lista = wydzielLancuchZZadania(zadanie, &stanNadawcy, &nowaForma);

    PrzyjecieLancucha przyjecie;
    std::string_view wynik;
    std::optional<PunktLancucha> galaz;
    bool rozwidlenie = false;
    NaglowekRoznicy naglowek;
    std::string_view bloki;
    // The header is parsed in each branch; a block part over maksBajtowRoznicy is refused before
    // any work on the chain.
    if (nowaForma && czytajNaglowekRoznicy(zadanie, naglowek, bloki) && bloki.size() > maksBajtowRoznicy) {
        wynik = wynikRoznicy::odrzucony;
    } else if (nowaForma && czytajNaglowekRoznicy(zadanie, naglowek, bloki)) {
        // Several nodes may share an address (one machine, one router): a
        // listening sender's branch is its own by its port too.
        const std::string zrodlo =
            stanNadawcy.port > 0 ? ipNadawcy + ":" + std::to_string(stanNadawcy.port) : ipNadawcy;
        PrzyjecieRoznicy roznica = lancuchWezla.przyjmijRoznice(zrodlo, naglowek.wspolne, naglowek.hashPodstawy,
                                                                bloki, naglowek.wysokosc, ustawienia.adres, opcje);
        przyjecie = roznica.przyjecie;
        wynik = slowoWyniku(przyjecie);
        if (roznica.rodzaj == PrzyjecieRoznicy::Rodzaj::Odlozona) {
            wynik = wynikRoznicy::odlozony;
            galaz = roznica.galaz;
        } else if (roznica.rodzaj == PrzyjecieRoznicy::Rodzaj::BrakPodstawy) {
            wynik = wynikRoznicy::brakPodstawy;
        }
        // A fork is offered only for a difference refused for the balance, and only the fork text
        // built from that difference is stored.
        rozwidlenie = przyjecie.wynik == WynikPrzyjecia::ZmniejszaSaldo &&
                      stanRozwidlenia.zachowaj(roznica.tekstRozwidlenia, przyjecie.wysokoscOtrzymanego,
                                               przyjecie.saldoOtrzymane);
        // Progress is counted from the deferred branch's height when there is one, otherwise from
        // the own chain's.
        const int mam = galaz ? galaz->wysokosc : lancuchWezla.wysokosc();
        if (zdarzenia.pobieranie && naglowek.wysokosc > mam &&
            (przyjecie.wynik == WynikPrzyjecia::Przyjety || galaz))
            zdarzenia.pobieranie(mam, naglowek.wysokosc);
    } else if (nowaForma && zadanie.empty()) {
        // Only the sender's state: nothing to decide, nothing to print.
        wynik = wynikRoznicy::stan;
    } else {
        przyjecie = lancuchWezla.przyjmij(zadanie, ustawienia.adres, opcje);
        wynik = slowoWyniku(przyjecie);
        // A chain that lacks own coins is kept as it came, as the fork.
        rozwidlenie = przyjecie.wynik == WynikPrzyjecia::ZmniejszaSaldo &&
                      stanRozwidlenia.zachowaj(zadanie, przyjecie.wysokoscOtrzymanego, przyjecie.saldoOtrzymane);
    }
    // The request's memory is freed now, before the slower list and reply work; the swap releases
    // capacity that clear would keep.
    std::string().swap(zadanie);

    // A listening sender names itself: by its port in the state line, or (a
    // node of the whole-chain exchange) by its entry first in the list. It is
    // alive, whatever failed pushes to it said before. A sender of the
    // difference without a port does not listen: nothing is credited to it.
    std::vector<WpisWezla> sam;
    if (nowaForma && stanNadawcy.port > 0) sam.push_back({ipNadawcy, stanNadawcy.port, "", ""});
    const std::vector<WpisWezla>& kandydaci = nowaForma ? sam : lista;
    const auto znaleziony = std::find_if(kandydaci.begin(), kandydaci.end(), [&](const WpisWezla& wpis) {
        // A claimed entry counts only when its ip matches the connection's and it is not this node
        // itself.
        return wpis.ip == ipNadawcy && !czyToMojWezel(wpis.ip, wpis.port, port);
    });
    const std::optional<WpisWezla> nadawcaWpis =
        znaleziony == kandydaci.end() ? std::nullopt : std::optional<WpisWezla>(*znaleziony);
    const WpisWezla* nadawca = nadawcaWpis ? &*nadawcaWpis : nullptr;
    const std::vector<PunktLancucha> wlasny = lancuchWezla.lokator();
    if (nadawca) {
        // What it holds: its own tip, and after an adoption the chain taken
        // from it, which is not pushed back to it.
        std::vector<PunktLancucha> punkty;
        if (nowaForma) punkty.push_back({stanNadawcy.wysokosc, stanNadawcy.tip});
        // After an adoption the own tip is the sender's chain, so it is recorded as held by the
        // sender and not pushed back.
        if (przyjecie.wynik == WynikPrzyjecia::Przyjety && !wlasny.empty()) punkty.push_back(wlasny.front());
        rozglaszacz.zglosStanWezla(nadawca->ip, nadawca->port, nowaForma, std::move(punkty));
        rozglaszacz.zglosOdzew(nadawca->ip, nadawca->port);
    }
    // For the whole-chain form, the sender's height is that of the chain it sent.
    const int wysokoscNadawcy = nowaForma ? stanNadawcy.wysokosc : przyjecie.wysokoscOtrzymanego;
    switch (przyjecie.wynik) {
        case WynikPrzyjecia::Przyjety:
            rozglaszacz.rozglos(lancuchWezla.doWyslania(), zglaszajRunde(zdarzenia));
            if (zdarzenia.lancuchPrzyjety) zdarzenia.lancuchPrzyjety(przyjecie.wysokoscOtrzymanego);
            przeliczRozwidlenie(false);
            break;
        case WynikPrzyjecia::NieDluzszy:
        case WynikPrzyjecia::BrakDanych:
            // The sender is behind: answer with the own chain once, only when
            // it is strictly longer, so two nodes never ping-pong.
            if (nadawca && !wlasny.empty() && wlasny.front().wysokosc > wysokoscNadawcy &&
                (przyjecie.wynik == WynikPrzyjecia::NieDluzszy || (nowaForma && wynik == wynikRoznicy::stan)))
                rozglaszacz.odpowiedzNadawcy(lancuchWezla.doWyslania(), *nadawca);
            break;
        case WynikPrzyjecia::ZmniejszaSaldo:
            // true tells przeliczRozwidlenie that a fork was found, so it fires the rozwidlenie
            // event when one exists.
            if (rozwidlenie) przeliczRozwidlenie(true);
            break;
        default:
            break;
    }
    // It has shown that it listens: it gets in also when the list is full.
    if (nadawcaWpis)
        dodajWezly(ustawienia.sciezkaWezlow, lista, port, *nadawcaWpis);
    else
        dodajWezly(ustawienia.sciezkaWezlow, lista, port);
    std::string odpowiedz =
        formatujListeWezlow(rozglaszacz.sprawdzone(wczytajOsiagalneWezly(ustawienia.sciezkaWezlow)));
    // The state line is added only for the newer form, and only when the own chain has a tip to
    // report.
    if (nowaForma && !wlasny.empty()) {
        StanWezla stan;
        stan.wysokosc = wlasny.front().wysokosc;
        stan.tip = wlasny.front().hash;
        // Unless it took the blocks, the sender needs to know where the two part.
        if (wynik != wynikRoznicy::przyjety) stan.lokator.assign(wlasny.begin() + 1, wlasny.end());
        stan.galaz = galaz;
        stan.wynik = std::string(wynik);
        odpowiedz += formatujStanWezla(stan);
    }
    return odpowiedz;
}

void SilnikWezla::uruchomKopanie() {
    zatrzymajKopanie();
    zatrzymajKopanieFlaga.store(false);
    watekKopania = watekZLinia(
        "kopanie",
        [this] {
            while (!zatrzymajKopanieFlaga.load()) {
                const auto poczatek = std::chrono::steady_clock::now();
                // Mining on would only burn blocks that nobody keeps.
                if (!lancuchWezla.wykop(ustawienia.adres)) {
                    zatrzymajKopanieFlaga.store(true);
                    const std::string powod =
                        "Kopanie zatrzymane: nie udalo sie zapisac bloku do pliku " + ustawienia.sciezkaLancucha + ".";
                    if (zdarzenia.kopanieZatrzymane) zdarzenia.kopanieZatrzymane(KoniecKopania::BladZapisu, powod);
                    return;
                }
                const auto czas = std::chrono::steady_clock::now() - poczatek;
                const Blok blok = lancuchWezla.ostatniBlok();
                // Heights count blocks, so the block at index 9 gives a height of 10.
                const int wysokosc = blok.indeks + 1;
                // The search starts at nonce 0, so the found nonce tells the tries.
                const std::uint64_t proby = static_cast<std::uint64_t>(blok.nonce) + 1;
                // A new block can shorten the fork's lead, so the fork figures are recomputed
                // after every mined block.
                rozglaszacz.rozglos(lancuchWezla.doWyslania(), zglaszajRunde(zdarzenia));
                przeliczRozwidlenie(false);
                if (zdarzenia.blokWykopany) zdarzenia.blokWykopany(wysokosc);
                if (zdarzenia.taktKopania)
                    zdarzenia.taktKopania(wysokosc, proby,
                                          std::chrono::duration_cast<std::chrono::microseconds>(czas).count());
            }
        },
        [this](const std::string& blad) {
            // The flag is set here so czyKopie reports false once the thread has ended on an
            // exception.
            zatrzymajKopanieFlaga.store(true);
            if (zdarzenia.kopanieZatrzymane)
                zdarzenia.kopanieZatrzymane(KoniecKopania::Blad, "Kopanie zatrzymane: blad (" + blad + ").");
        });
}

void SilnikWezla::zatrzymajKopanie() {
    zatrzymajKopanieFlaga.store(true);
    if (watekKopania.joinable()) watekKopania.join();
}

bool SilnikWezla::czyKopie() const {
    // A thread that has ended on its own is still joinable, so the flag, set on each exit path,
    // decides.
    return watekKopania.joinable() && !zatrzymajKopanieFlaga.load();
}

void SilnikWezla::rozglos(const Blockchain& lancuch, int kontekst, int wlasnyPort) {
    // The lambda produces the text on demand, and the shared copy keeps the chain alive for it
    // after lancuch is gone.
    auto kopia = std::make_shared<const Blockchain>(lancuch);
    auto doWyslania = std::make_shared<LancuchDoWyslania>();
    doWyslania->wysokosc = kopia->wysokosc();
    doWyslania->tekst = [kopia] { return lancuchNaTekst(*kopia); };
    rozglosLancuch(std::move(doWyslania), kontekst, wlasnyPort);
}

void SilnikWezla::rozglos(int kontekst, int wlasnyPort) {
    rozglosLancuch(lancuchWezla.doWyslania(), kontekst, wlasnyPort);
}

void SilnikWezla::rozglosLancuch(std::shared_ptr<const LancuchDoWyslania> lancuch, int kontekst, int wlasnyPort) {
    // ustawWlasnyPort leaves the entry alone while listening, so a push made then still advertises
    // the listening port.
    ustawWlasnyPort(wlasnyPort);
    rozglaszacz.rozglosTeraz(std::move(lancuch),
                             zglaszajRunde(zdarzenia, [this, kontekst](int sukcesy, int wszystkie, int) {
                                 if (zdarzenia.rozgloszono) zdarzenia.rozgloszono(sukcesy, wszystkie, kontekst);
                             }));
}

void SilnikWezla::uruchomBootstrap(std::vector<WpisWezla> seedy, int wlasnyPort) {
    ustawWlasnyPort(wlasnyPort);
    bootstrap(lancuchWezla.doWyslania(), std::move(seedy));
}

void SilnikWezla::bootstrap(std::shared_ptr<const LancuchDoWyslania> lancuch, std::vector<WpisWezla> seedy) {
    // Counted like any round: the seeds were the nodes pushed to.
    rozglaszacz.rozglosDo(std::move(lancuch), std::move(seedy), [this](int s, int n, int p) {
        if (zdarzenia.rundaZakonczona) zdarzenia.rundaZakonczona(s, n, p);
        if (zdarzenia.bootstrapZakonczony) zdarzenia.bootstrapZakonczony();
    });
}

void SilnikWezla::ustawPodazanieZaNajdluzszym(bool wlaczone) {
    podazajZaNajdluzszym.store(wlaczone);
}
