/*
 * Runs the node in the foreground until SIGINT or SIGTERM. polecenieServe parses the options,
 * takes the folder lock, clears abandoned temporary files, checks the node and seed files and
 * loads the wallet. It then builds the engine with callbacks for its events. The main thread
 * blocks both signals before any thread starts and polls every 100 ms for a signal or the
 * listener's result, starting mining once listening begins. Shutdown stops control, mining and
 * listening in that order.
 */
#include "network/discovery.h"
#include "network/node_engine.h"
#include "network/node_folder.h"
#include "network/node_list.h"
#include "node/arguments.h"
#include "node/chain_lines.h"
#include "node/commands.h"
#include "node/data_folder.h"
#include "node/exit_codes.h"
#include "node/output.h"
#include "node/usage.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <csignal>
#include <ctime>
#include <optional>
#include <pthread.h>

namespace {

// Defaults when no option is given: the default port, no mining, discovery on, announcements to
// the broadcast address.
struct OpcjeSerwera {
    int port = domyslnyPort;
    bool kopanie = false;
    bool wykrywanie = true;
    bool podazajZaNajdluzszym = false;
    std::string adresOgloszen = adresRozgloszeniowy;
    int portWykrywaniaUdp = portWykrywania;
};

// -1: usage error, 0: a bad value (message written), 1: parsed.
int parsujOpcje(const Argumenty& argumenty, OpcjeSerwera& opcje) {
    // Flags may repeat and a repeated valued option keeps its last value; an unknown word, or a
    // valued option with nothing after it, is a usage error.
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        const std::string& a = argumenty[i];
        if (a == "--mine") {
            opcje.kopanie = true;
        } else if (a == "--follow-longest") {
            opcje.podazajZaNajdluzszym = true;
        } else if (a == "--no-discovery") {
            opcje.wykrywanie = false;
        } else if (a == "--port" || a == "--announce-to" || a == "--discovery-port") {
            if (i + 1 >= argumenty.size()) return -1;
            const std::string& wartosc = argumenty[++i];
            if (a == "--announce-to") {
                if (!czyAdresIPv4(wartosc)) {
                    wypiszBlad("Niepoprawny adres IP.");
                    return 0;
                }
                opcje.adresOgloszen = wartosc;
            } else if (!parsujPort(wartosc, a == "--port" ? opcje.port : opcje.portWykrywaniaUdp)) {
                wypiszBlad("Niepoprawny port.");
                return 0;
            }
        } else {
            return -1;
        }
    }
    return 1;
}

std::string opisRozwidlenia(const InformacjaORozwidleniu& info) {
    return "Rozwidlenie: znany jest poprawny lancuch dluzszy o " + std::to_string(info.oIleDluzszy) +
           " blokow, ale brakuje w nim " + tekstKwoty(info.brakujaceSaldo) +
           " Twojego salda. Przelaczenie: kettlebright-node fork switch.";
}

}  // namespace

int polecenieServe(const Argumenty& argumenty) {
    OpcjeSerwera opcje;
    const int wynikOpcji = parsujOpcje(argumenty, opcje);
    // -1 prints the usage line; 0 means the message was already written.
    if (wynikOpcji < 0)
        return bladUzycia(
            "Polecenie serve: [--port P] [--mine] [--follow-longest] [--no-discovery] [--announce-to IP] "
            "[--discovery-port U].");
    if (wynikOpcji == 0) return kodBledu;

    BlokadaFolderu blokada(".");
    if (!sprawdzBlokade(blokada)) return kodBledu;
    // Saves killed half-way leave their temporary files; only a program that
    // holds the folder removes them.
    const int porzucone = usunPorzuconeZapisyFolderu();
    if (porzucone > 0) wypiszLinie("Usunieto porzucone pliki tymczasowe: " + std::to_string(porzucone) + ".");
    // Unreadable node or seed files stop the start before the engine is built.
    if (!sprawdzPlikDanychLubZglos(plikWezlow) || !sprawdzPlikDanychLubZglos(plikSeedow)) return kodBledu;

    UstawieniaWezla ustawienia;
    ustawienia.wykrywanie = opcje.wykrywanie;
    ustawienia.adresOgloszen = opcje.adresOgloszen;
    ustawienia.portWykrywaniaUdp = opcje.portWykrywaniaUdp;
    // Only mining needs the wallet; a damaged one is reported either way.
    Portfel portfel;
    const StanPortfela stan = wczytajPortfelFolderu(portfel);
    // Wczytany passes; Brak passes unless --mine was given; Uszkodzony and Nieczytelny always
    // fail, with or without mining.
    if (stan != StanPortfela::Wczytany && (stan != StanPortfela::Brak || opcje.kopanie)) {
        wypiszBlad(komunikatPortfela(stan));
        return kodBledu;
    }
    // Without a wallet the address keeps its default.
    if (stan == StanPortfela::Wczytany) ustawienia.adres = portfel.kluczPublicznyHex();
    ustawienia.nazwa = wczytajNazweUzytkownika();
    ustawienia.identyfikator = nowyIdentyfikatorWezla();

    // Blocked before any thread starts, so only the wait below receives them.
    sigset_t sygnaly;
    sigemptyset(&sygnaly);
    sigaddset(&sygnaly, SIGINT);
    sigaddset(&sygnaly, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sygnaly, nullptr);

    std::atomic<int> gotowosc{0};  // 1 listening, -1 failed
    ZdarzeniaWezla zdarzenia;
    // Set from the engine's side; the atomic is what the wait loop below reads.
    zdarzenia.nasluchGotowy = [&gotowosc](bool sukces, int) { gotowosc = sukces ? 1 : -1; };
    zdarzenia.wezelWykryty = [](const std::string& ip, int port) {
        wypiszLinie("Wykryto nowy wezel w sieci: " + ip + ":" + std::to_string(port));
    };
    zdarzenia.rozwidlenie = [](const InformacjaORozwidleniu& info) { wypiszLinie(opisRozwidlenia(info)); };
    zdarzenia.kopanieZatrzymane = [](KoniecKopania, const std::string& powod) { wypiszLinie(powod); };
    // A download in pieces: one line every few seconds.
    auto ostatniaLiniaPobierania = std::make_shared<std::atomic<std::int64_t>>(0);
    zdarzenia.pobieranie = [ostatniaLiniaPobierania](int mam, int wszystkie) {
        const std::int64_t teraz = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now().time_since_epoch())
                                       .count();
        std::int64_t ostatnia = ostatniaLiniaPobierania->load();
        // Example: after a line at 10 000 ms, a call at 12 500 is skipped and one at 13 200 prints
        // and stores 13 200; compare_exchange_strong lets only one of two racing calls print.
        if (teraz - ostatnia < 3000 || !ostatniaLiniaPobierania->compare_exchange_strong(ostatnia, teraz)) return;
        wypiszLinie("Pobieranie lancucha: " + liczbaZOdstepami(mam) + " / " + liczbaZOdstepami(wszystkie) +
                    " blokow");
    };

    // The engine loads the chain once; it keeps it from then on.
    SilnikWezla silnik(ustawienia, zdarzenia);
    // A missing chain file counts as success here, as with any chain read.
    if (!zglosOdczytLancucha(silnik.wynikOtwarcia())) return kodBledu;
    const InformacjaORozwidleniu zapisane = silnik.rozwidlenie();
    if (zapisane.istnieje) wypiszLinie(opisRozwidlenia(zapisane));
    silnik.ustawPodazanieZaNajdluzszym(opcje.podazajZaNajdluzszym);
    // The tool's mine, send and fork switch in this folder go through this node.
    silnik.uruchomSterowanie(plikGniazdaSterowania,
                             stan == StanPortfela::Wczytany ? std::optional<Portfel>(portfel) : std::nullopt);
    silnik.uruchomNasluch(opcje.port);
    bool uruchomiono = false;
    int kod = kodSukcesu;
    for (;;) {
        const timespec krok{0, 100 * 1000 * 1000};
        // Returns -1 on the 100 ms timeout; since the two signals are blocked, they are taken only
        // here.
        const int sygnal = sigtimedwait(&sygnaly, nullptr, &krok);
        if (sygnal == SIGINT || sygnal == SIGTERM) break;
        const int stanNasluchu = gotowosc.load();
        if (stanNasluchu < 0) {
            wypiszBlad("BLAD: nie udalo sie nasluchiwac na porcie " + std::to_string(opcje.port) +
                       " (port juz zajety?).");
            kod = kodBledu;
            break;
        }
        // Mining starts once, and only after the listener reports success.
        if (stanNasluchu > 0 && !uruchomiono) {
            wypiszLinie("Nasluch aktywny na porcie " + std::to_string(opcje.port) + ".");
            if (opcje.kopanie) silnik.uruchomKopanie();
            uruchomiono = true;
        }
    }
    if (kod == kodSukcesu) wypiszLinie("Zatrzymywanie...");
    // Runs after a listener failure too; only the progress lines depend on success.
    silnik.zatrzymajSterowanie();
    silnik.zatrzymajKopanie();
    silnik.zatrzymajNasluch();
    if (kod == kodSukcesu) wypiszLinie("Nieaktywny.");
    return kod;
}
