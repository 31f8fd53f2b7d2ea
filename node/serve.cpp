#include "ledger/chain_file.h"
#include "ledger/folder_lock.h"
#include "network/broadcast.h"
#include "network/discovery.h"
#include "network/node_list.h"
#include "network/service.h"
#include "node/arguments.h"
#include "node/commands.h"
#include "node/data_folder.h"
#include "node/exit_codes.h"
#include "node/output.h"
#include "node/usage.h"

#include <sodium.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <pthread.h>
#include <thread>
#include <vector>

namespace {

struct OpcjeSerwera {
    int port = domyslnyPort;
    bool kopanie = false;
    bool wykrywanie = true;
    std::string adresOgloszen = adresRozgloszeniowy;
    int portWykrywaniaUdp = portWykrywania;
};

// -1: usage error, 0: a bad value (message written), 1: parsed.
int parsujOpcje(const Argumenty& argumenty, OpcjeSerwera& opcje)
{
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        const std::string& a = argumenty[i];
        if (a == "--mine") {
            opcje.kopanie = true;
        } else if (a == "--no-discovery") {
            opcje.wykrywanie = false;
        } else if (a == "--port" || a == "--announce-to" || a == "--discovery-port") {
            if (i + 1 >= argumenty.size())
                return -1;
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

std::string generujIdWezla()
{
    static const char cyfry[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 8; ++i)
        id += cyfry[randombytes_uniform(16)];
    return id;
}

// The node's threads besides the main one; all stop on one flag.
struct Serwer {
    OpcjeSerwera opcje;
    std::string adres; // empty without a wallet
    std::string nazwa;
    std::string identyfikator;

    std::atomic<bool> zatrzymaj{false};
    std::atomic<int> gotowosc{0}; // 1 listening, -1 failed
    std::atomic<bool> nasluchZakonczony{false};
    std::vector<std::thread> watki;

    bool czyStop() const { return zatrzymaj.load(); }

    void uruchomNasluch()
    {
        watki.emplace_back([this] {
            Blockchain lancuch;
            wczytajLancuchZPliku(lancuch, plikLancucha);
            nasluchujIPrzyjmujLancuchyWPetli(
                lancuch, opcje.port, plikLancucha, plikWezlow, [this] { return czyStop(); },
                [this](bool sukces) { gotowosc = sukces ? 1 : -1; }, adres);
            nasluchZakonczony = true;
        });
    }

    // What the network tab does once the service listens.
    void uruchomResztePoGotowosci()
    {
        wypiszLinie("Nasluch aktywny na porcie " + std::to_string(opcje.port) + ".");
        usunSiebieZListyWezlow(plikWezlow, opcje.port);
        uruchomBootstrap();
        if (opcje.wykrywanie) {
            watki.emplace_back([this] {
                nasluchujObecnosciWPetli(
                    opcje.port, identyfikator, plikWezlow, [this] { return czyStop(); },
                    [](const std::string& ip, int port) {
                        wypiszLinie("Wykryto nowy wezel w sieci: " + ip + ":" + std::to_string(port));
                    },
                    opcje.portWykrywaniaUdp);
            });
            watki.emplace_back([this] { oglaszajWPetli(); });
        }
        if (opcje.kopanie)
            watki.emplace_back([this] { kopWPetli(); });
    }

    void uruchomBootstrap()
    {
        if (!wczytajWezly(plikWezlow).empty())
            return;
        std::vector<WpisWezla> seedy = wczytajWezly(plikSeedow);
        if (seedy.empty())
            return;
        watki.emplace_back([this, seedy = std::move(seedy)] {
            Blockchain lancuch;
            wczytajLancuchZPliku(lancuch, plikLancucha);
            for (const WpisWezla& seed : seedy) {
                if (czyStop())
                    return;
                rozglosDoWezla(lancuch, seed.ip, seed.port, plikWezlow, opcje.port);
            }
        });
    }

    void oglaszajWPetli()
    {
        while (!czyStop()) {
            ogloszObecnosc(opcje.port, identyfikator, adres, nazwa, opcje.adresOgloszen, opcje.portWykrywaniaUdp);
            for (int i = 0; i < okresOgloszenSekundy * 10 && !czyStop(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    void kopWPetli()
    {
        Blockchain lancuch;
        while (!czyStop()) {
            wykopBlokIZapisz(lancuch, adres, plikLancucha, {});
            rozglosDoWszystkichWezlow(lancuch, plikWezlow, opcje.port);
        }
    }

    void zatrzymajWszystko()
    {
        zatrzymaj = true;
        for (std::thread& w : watki)
            w.join();
        watki.clear();
    }
};

} // namespace

int polecenieServe(const Argumenty& argumenty)
{
    OpcjeSerwera opcje;
    const int wynikOpcji = parsujOpcje(argumenty, opcje);
    if (wynikOpcji < 0)
        return bladUzycia("Polecenie serve: [--port P] [--mine] [--no-discovery] [--announce-to IP] "
                          "[--discovery-port U].");
    if (wynikOpcji == 0)
        return kodBledu;

    BlokadaFolderu blokada(".");
    if (!sprawdzBlokade(blokada))
        return kodBledu;

    Serwer serwer;
    serwer.opcje = opcje;
    // Only mining needs the wallet; a damaged one is reported either way.
    Portfel portfel;
    const StanPortfela stan = wczytajPortfelFolderu(portfel);
    if (stan == StanPortfela::Uszkodzony || (stan == StanPortfela::Brak && opcje.kopanie)) {
        wypiszBlad(komunikatPortfela(stan));
        return kodBledu;
    }
    if (stan == StanPortfela::Wczytany)
        serwer.adres = portfel.kluczPublicznyHex();
    Blockchain lancuch;
    if (!wczytajLancuchLubZglos(lancuch))
        return kodBledu;
    serwer.nazwa = wczytajNazweUzytkownika();
    serwer.identyfikator = generujIdWezla();

    // Blocked before any thread starts, so only the wait below receives them.
    sigset_t sygnaly;
    sigemptyset(&sygnaly);
    sigaddset(&sygnaly, SIGINT);
    sigaddset(&sygnaly, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sygnaly, nullptr);

    serwer.uruchomNasluch();
    bool uruchomiono = false;
    int kod = kodSukcesu;
    for (;;) {
        const timespec krok{0, 100 * 1000 * 1000};
        const int sygnal = sigtimedwait(&sygnaly, nullptr, &krok);
        if (sygnal == SIGINT || sygnal == SIGTERM)
            break;
        const int gotowosc = serwer.gotowosc.load();
        if (gotowosc > 0 && serwer.nasluchZakonczony) {
            wypiszBlad("Nasluch na porcie " + std::to_string(opcje.port) + " zakonczyl sie nieoczekiwanie.");
            kod = kodBledu;
            break;
        }
        if (gotowosc < 0 || serwer.nasluchZakonczony) {
            wypiszBlad("BLAD: nie udalo sie nasluchiwac na porcie " + std::to_string(opcje.port) +
                       " (port juz zajety?).");
            kod = kodBledu;
            break;
        }
        if (gotowosc > 0 && !uruchomiono) {
            serwer.uruchomResztePoGotowosci();
            uruchomiono = true;
        }
    }
    if (kod == kodSukcesu)
        wypiszLinie("Zatrzymywanie...");
    serwer.zatrzymajWszystko();
    if (kod == kodSukcesu)
        wypiszLinie("Nieaktywny.");
    return kod;
}
