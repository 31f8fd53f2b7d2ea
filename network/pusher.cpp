#include "network/pusher.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "console/console.h"
#include "ledger/chain_file.h"
#include "network/broadcast.h"
#include "network/interruption.h"
#include "network/socket.h"

namespace {

using Zegar = std::chrono::steady_clock;

std::string kluczWezla(const std::string& ip, int port) {
    return ip + ":" + std::to_string(port);
}

enum class Forma { Nieznana, Stara, Nowa };

// True when the list text names a node other than ip:port. A node of the old
// exchange leaves itself out of its list, so only such a name makes it answer.
bool nazywaInnyWezel(std::string_view lista, const std::string& ip, int port) {
    const std::string siebie = ip + " " + std::to_string(port) + " ";
    while (!lista.empty()) {
        const std::size_t koniec = lista.find('\n');
        const std::string_view linia = lista.substr(0, koniec);
        if (!linia.empty() && linia.substr(0, siebie.size()) != siebie) return true;
        if (koniec == std::string_view::npos) break;
        lista.remove_prefix(koniec + 1);
    }
    return false;
}

// Entries of the list passed on to a node never heard from.
constexpr std::size_t maksWpisowDlaNieznanego = 8;

// Windows that have passed are forgotten once there are this many.
constexpr std::size_t maksOkien = 4096;

}  // namespace

// A node that refused a piece as not longer gets it from another node: for
// this long it gets no piece from this one.
constexpr std::chrono::seconds zasilanieOdInnego{10};

struct Rozglaszacz::Wiedza {
    Forma forma = Forma::Nieznana;
    std::vector<PunktLancucha> punkty;
    bool wymuszony = false;
    bool zasilanyPrzezInnego = false;
};

struct Rozglaszacz::Wysylka {
    enum class Co { Nic, Calosc, Sonda, Roznica };
    Co co = Co::Nic;
    bool dostarczono = false;
    bool ponadLimit = false;
    Zegar::time_point ponownieOd{};  // when over the limit: the window that refused it ends
    std::int32_t wysokosc = 0;  // of the chain sent from
    bool kawalek = false;       // a difference that does not reach this chain's tip
    std::vector<WpisWezla> odpowiedz;
    WymianaZRoznica roznica;
    StanWezla stan;
};

struct Rozglaszacz::Stan {
    std::string sciezkaWezlow;
    std::string sciezkaSeedow;  // under mutex
    int maksPolaczen = 8;
    std::chrono::milliseconds pierwszaPrzerwa = pierwszaPrzerwaPoPorazce;
    std::chrono::milliseconds najdluzszaPrzerwa = najdluzszaPrzerwaPoPorazce;
    std::chrono::milliseconds czasRozmowy = podstawowyCzasRozmowy;
    std::uint64_t tempoOdbioru = najnizszeTempoOdbioru;
    std::chrono::milliseconds dlugoscOkna = oknoLimitu;
    std::uint64_t najmniejszyLimit = najmniejszyLimitOkna;

    std::mutex mutex;
    std::condition_variable zmiana;
    bool stop = false;
    Przerwanie przerwanie;
    WlasnyWpis wlasny;

    // The newest chain handed over; a handed chain never replaces a longer one
    // (a late hand-over of an older block). Every hand-over starts a new
    // generation, so each round pushes to each of its nodes again.
    std::shared_ptr<const LancuchDoWyslania> najnowszy;
    std::uint64_t generacja = 0;
    std::shared_ptr<const std::string> tekst;
    std::uint64_t generacjaTekstu = 0;
    std::mutex mutexTekstu;
    struct Wezel {
        std::string ip;
        int port = 0;
        bool zajety = false;
        bool wKolejce = false;
        std::uint64_t wyslana = 0;
        std::uint64_t potrzebna = 0;
        bool odpowiada = false;  // the last push got through
        bool sprawdzony = false; // answered a push, or contacted this node, in this process
        bool naLiscie = false;   // in the list the last round read, or named by the user
        int porazki = 0;         // failures in a row
        Zegar::time_point wstrzymanyDo{};
        Zegar::time_point nastepnyStart{};  // pushes to one node start at least odstepPchniec apart
        bool odlozony = false;
        // What the node said of its chain, and whether it speaks the difference.
        Forma forma = Forma::Nieznana;
        std::vector<PunktLancucha> punkty;
        int bezZnacznika = 0;  // replies in a row without a state line
        int bezPostepu = 0;    // state-only answers in a row, for the chain of `generacjaProb`
        std::uint64_t generacjaProb = 0;
        bool wymuszony = false;  // contact it even when it lacks nothing
        // Until then another node feeds it a download: no pieces from here.
        Zegar::time_point zasilanyDo{};
    };
    std::map<std::string, Wezel> wezly;

    // The list read by the last round, and the text of its entries that have
    // shown they listen (all of them, and the first few for nodes never heard
    // from), made again when one more has shown it.
    std::vector<WpisWezla> lista;
    std::uint64_t wersjaSprawdzonych = 0;
    std::uint64_t wersjaTekstuListy = ~std::uint64_t{0};
    std::shared_ptr<const std::string> tekstListy;
    std::shared_ptr<const std::string> tekstListyKrotki;

    void oznaczSprawdzony(Wezel& w) {
        if (!w.sprawdzony) ++wersjaSprawdzonych;
        w.sprawdzony = true;
    }

    void odswiezTekstyListy() {
        if (wersjaTekstuListy == wersjaSprawdzonych) return;
        std::vector<WpisWezla> dzielone = lista;
        zostawSprawdzone(dzielone);
        tekstListy = std::make_shared<const std::string>(formatujListeWezlow(dzielone));
        if (dzielone.size() > maksWpisowDlaNieznanego) dzielone.resize(maksWpisowDlaNieznanego);
        tekstListyKrotki = std::make_shared<const std::string>(formatujListeWezlow(dzielone));
        wersjaTekstuListy = wersjaSprawdzonych;
    }

    // What went to one host (all its ports), or to one node, in the window
    // that began at `od`; hosts by their address, nodes by address and port.
    struct Okno {
        Zegar::time_point od{};
        std::uint64_t bajty = 0;
        std::uint64_t pierwszeKontakty = 0;  // a host's: chain bytes sent to its nodes never heard from
    };
    std::map<std::string, Okno> okna;

    Okno& okno(const std::string& klucz, Zegar::time_point teraz) {
        if (okna.size() >= maksOkien) {
            for (auto it = okna.begin(); it != okna.end();)
                it = teraz - it->second.od > dlugoscOkna ? okna.erase(it) : std::next(it);
        }
        Okno& o = okna[klucz];
        if (teraz - o.od > dlugoscOkna) o = {teraz, 0, 0};
        return o;
    }
    // Nodes that answered last time go first; the others may hold all
    // connections but one.
    std::deque<std::string> kolejkaOdpowiadajacych;
    std::deque<std::string> kolejkaPozostalych;
    int zajetePozostale = 0;
    // Nodes not on the list: they count among the others too.
    std::deque<std::string> kolejkaSpozaListy;
    int zajeteSpozaListy = 0;
    // Failed nodes waiting for the end of their pause.
    std::set<std::pair<Zegar::time_point, std::string>> wstrzymane;
    // Nodes whose next push waits for the spacing after the previous one.
    std::set<std::pair<Zegar::time_point, std::string>> odlozone;

    Zegar::time_point najblizszyTermin() const {
        if (wstrzymane.empty()) return odlozone.begin()->first;
        if (odlozone.empty()) return wstrzymane.begin()->first;
        return std::min(wstrzymane.begin()->first, odlozone.begin()->first);
    }

    struct Runda {
        std::uint64_t generacja = 0;
        std::map<std::string, int> pozostale;  // node -> entries naming it
        int sukcesy = 0;
        int wszystkie = 0;
        int wstrzymane = 0;
        std::vector<WynikRundy> wyniki;
    };
    std::list<Runda> rundy;

    // Rounds asked for and not yet laid out: over the list file (merged into
    // one, and the user's merged into another) and over given nodes.
    std::vector<WynikRundy> oczekujaceNaListe;
    bool rundaNaListe = false;
    std::vector<WynikRundy> oczekujaceNaListeTeraz;
    bool rundaNaListeTeraz = false;
    struct Cele {
        std::vector<WpisWezla> wezly;
        WynikRundy wynik;
        bool naLiscie = true;
    };
    std::vector<Cele> oczekujaceCele;

    // What the replies brought and who answered, for the next write of the list.
    std::vector<WpisWezla> doScalenia;
    std::vector<AdresWezla> odpowiedzialy;

    std::vector<std::thread> robotnicy;

    int limitPozostalych() const { return maksPolaczen > 1 ? maksPolaczen - 1 : 1; }
    int limitSpozaListy() const { return std::max(1, maksPolaczen / 4); }
    bool czyPozostaliMogaIsc() const { return !kolejkaPozostalych.empty() && zajetePozostale < limitPozostalych(); }
    bool czySpozaListyMogaIsc() const {
        return !kolejkaSpozaListy.empty() && zajetePozostale < limitPozostalych() &&
               zajeteSpozaListy < limitSpozaListy();
    }

    bool czyRundaDoRozlozenia() const { return rundaNaListe || rundaNaListeTeraz || !oczekujaceCele.empty(); }

    bool czyJestPraca() const {
        return czyRundaDoRozlozenia() || !kolejkaOdpowiadajacych.empty() || czyPozostaliMogaIsc() ||
               czySpozaListyMogaIsc();
    }

    void przyjmijLancuch(std::shared_ptr<const LancuchDoWyslania> lancuch) {
        if (!najnowszy || lancuch->wysokosc >= najnowszy->wysokosc) najnowszy = std::move(lancuch);
        ++generacja;
    }

    void zaplanuj(const std::string& klucz, Zegar::time_point teraz) {
        Wezel& w = wezly[klucz];
        if (w.zajety || w.wKolejce || w.odlozony || w.potrzebna <= w.wyslana || w.wstrzymanyDo > teraz) return;
        if (w.nastepnyStart > teraz) {
            w.odlozony = true;
            odlozone.emplace(w.nastepnyStart, klucz);
            return;
        }
        w.wKolejce = true;
        (!w.naLiscie ? kolejkaSpozaListy : w.odpowiada ? kolejkaOdpowiadajacych : kolejkaPozostalych)
            .push_back(klucz);
    }

    // Nodes whose pause has ended go back to the queues.
    void wznowWstrzymane(Zegar::time_point teraz) {
        while (!wstrzymane.empty() && wstrzymane.begin()->first <= teraz) {
            const std::string klucz = wstrzymane.begin()->second;
            wstrzymane.erase(wstrzymane.begin());
            zaplanuj(klucz, teraz);
        }
        while (!odlozone.empty() && odlozone.begin()->first <= teraz) {
            const std::string klucz = odlozone.begin()->second;
            odlozone.erase(odlozone.begin());
            wezly[klucz].odlozony = false;
            zaplanuj(klucz, teraz);
        }
    }

    void zapiszWynik(Wezel& w, const std::string& klucz, bool sukces, Zegar::time_point teraz) {
        w.odpowiada = sukces;
        if (sukces) {
            w.porazki = 0;
            w.wstrzymanyDo = {};
            return;
        }
        ++w.porazki;
        auto przerwa = pierwszaPrzerwa;
        for (int i = 1; i < w.porazki && przerwa < najdluzszaPrzerwa; ++i) przerwa *= 2;
        w.wstrzymanyDo = teraz + std::min(przerwa, najdluzszaPrzerwa);
        wstrzymane.emplace(w.wstrzymanyDo, klucz);
    }

    // Takes in what the reply said of the node's chain; true when it lacks
    // more of this chain at once (a download's next piece, or the blocks
    // after the point its answer showed).
    static bool poznaj(Wezel& w, const Wysylka& wysylka, Zegar::time_point teraz) {
        if (wysylka.co == Wysylka::Co::Nic) return false;
        if (!wysylka.roznica.maStan) {
            // No state line: a node that speaks only the chain exchange (an
            // empty reply may be one with an empty list, so twice).
            if (wysylka.roznica.odpowiedzNiepusta || ++w.bezZnacznika >= 2) {
                w.forma = Forma::Stara;
                w.punkty.clear();
                // Only the state or a difference went: the whole chain follows at once.
                return wysylka.co != Wysylka::Co::Calosc;
            }
            return false;
        }
        const StanWezla& s = wysylka.stan;
        w.forma = Forma::Nowa;
        w.bezZnacznika = 0;
        w.punkty.clear();
        w.punkty.push_back({s.wysokosc, s.tip});
        w.punkty.insert(w.punkty.end(), s.lokator.begin(), s.lokator.end());
        if (s.galaz) w.punkty.push_back(*s.galaz);
        if (s.wynik == wynikRoznicy::przyjety || s.wynik == wynikRoznicy::odlozony) {
            w.bezPostepu = 0;
            const std::int32_t ma = s.galaz ? std::max(s.galaz->wysokosc, s.wysokosc) : s.wysokosc;
            return ma < wysylka.wysokosc;
        }
        if (s.wynik == wynikRoznicy::nieDluzszy && wysylka.co == Wysylka::Co::Roznica && s.wysokosc < wysylka.wysokosc)
            w.zasilanyDo = teraz + zasilanieOdInnego;
        if (s.wynik == wynikRoznicy::stan || s.wynik == wynikRoznicy::brakPodstawy) {
            // Now that its locator is known; not endlessly for a node that
            // keeps answering so.
            return s.wysokosc < wysylka.wysokosc && ++w.bezPostepu <= 2;
        }
        return false;
    }

    // Lets a node in its pause be tried now; its failures in a row stay.
    void przepusc(const std::string& klucz, Wezel& w) {
        if (w.wstrzymanyDo == Zegar::time_point{}) return;
        wstrzymane.erase({w.wstrzymanyDo, klucz});
        w.wstrzymanyDo = {};
    }

    // A node that has just shown it is alive leaves its pause at once.
    void zakonczPrzerwe(const std::string& klucz, Wezel& w) {
        przepusc(klucz, w);
        w.porazki = 0;
    }

    void zostawSprawdzone(std::vector<WpisWezla>& lista) const {
        lista.erase(std::remove_if(lista.begin(), lista.end(),
                                   [&](const WpisWezla& wpis) {
                                       const auto it = wezly.find(kluczWezla(wpis.ip, wpis.port));
                                       return it == wezly.end() || !it->second.sprawdzony;
                                   }),
                    lista.end());
    }

    bool czyBezczynny() const {
        if (czyRundaDoRozlozenia() || !kolejkaOdpowiadajacych.empty() || !kolejkaPozostalych.empty() ||
            !kolejkaSpozaListy.empty() || !odlozone.empty())
            return false;
        for (const auto& [klucz, w] : wezly) {
            if (w.zajety) return false;
        }
        return true;
    }

    // What a round does with a node in its pause.
    enum class Przerwa {
        Pomin,     // skipped, counted apart; it gets the chain when the pause ends
        Przepusc,  // tried now (the user asked)
        Zakoncz,   // named on purpose: the pause ends
    };

    // `naLiscie`: the nodes are the list's, or the user named them.
    void rozloz(const std::vector<WpisWezla>& cele, std::vector<WynikRundy> wyniki, Zegar::time_point teraz,
                Przerwa przerwa, bool naLiscie) {
        Runda runda;
        runda.generacja = generacja;
        runda.wyniki = std::move(wyniki);
        for (const WpisWezla& cel : cele) {
            const std::string klucz = kluczWezla(cel.ip, cel.port);
            Wezel& w = wezly[klucz];
            w.ip = cel.ip;
            w.port = cel.port;
            if (naLiscie) w.naLiscie = true;
            if (w.potrzebna < generacja) w.potrzebna = generacja;
            if (przerwa == Przerwa::Zakoncz) zakonczPrzerwe(klucz, w);
            if (przerwa == Przerwa::Przepusc) przepusc(klucz, w);
            if (przerwa != Przerwa::Pomin) w.wymuszony = true;
            if (w.wstrzymanyDo > teraz) {
                ++runda.wstrzymane;
                continue;
            }
            ++runda.wszystkie;
            ++runda.pozostale[klucz];
            zaplanuj(klucz, teraz);
        }
        rundy.push_back(std::move(runda));
    }

    // The results of the rounds with no node left to wait for, each with its
    // counts, go to `gotowe`.
    void zbierzZakonczone(std::vector<std::function<void()>>& gotowe) {
        for (auto it = rundy.begin(); it != rundy.end();) {
            if (!it->pozostale.empty()) {
                ++it;
                continue;
            }
            for (WynikRundy& wynik : it->wyniki)
                gotowe.push_back([wynik = std::move(wynik), sukcesy = it->sukcesy, wszystkie = it->wszystkie,
                                  wstrzymane = it->wstrzymane] { wynik(sukcesy, wszystkie, wstrzymane); });
            it = rundy.erase(it);
        }
    }
};

Rozglaszacz::Rozglaszacz(std::string sciezkaWezlow, int maksPolaczen) : stan(std::make_unique<Stan>()) {
    stan->sciezkaWezlow = std::move(sciezkaWezlow);
    stan->maksPolaczen = maksPolaczen < 1 ? 1 : maksPolaczen;
    for (int i = 0; i < stan->maksPolaczen; ++i) stan->robotnicy.emplace_back([this] { pracuj(); });
}

Rozglaszacz::~Rozglaszacz() {
    zatrzymaj();
}

void Rozglaszacz::ustawPrzerwyPoPorazce(std::chrono::milliseconds pierwsza, std::chrono::milliseconds najdluzsza) {
    std::lock_guard<std::mutex> blokada(stan->mutex);
    stan->pierwszaPrzerwa = std::max(pierwsza, std::chrono::milliseconds(1));
    stan->najdluzszaPrzerwa = std::max(najdluzsza, stan->pierwszaPrzerwa);
}

void Rozglaszacz::ustawSeedy(std::string sciezkaSeedow) {
    std::lock_guard<std::mutex> blokada(stan->mutex);
    stan->sciezkaSeedow = std::move(sciezkaSeedow);
}

void Rozglaszacz::ustawWlasnyWpis(const WlasnyWpis& wpis) {
    std::lock_guard<std::mutex> blokada(stan->mutex);
    stan->wlasny = wpis;
}

void Rozglaszacz::rozglos(std::shared_ptr<const Blockchain> lancuch, WynikRundy poRundzie) {
    rozglos(doWyslania(std::move(lancuch)), std::move(poRundzie));
}

void Rozglaszacz::rozglosTeraz(std::shared_ptr<const Blockchain> lancuch, WynikRundy poRundzie) {
    rozglosTeraz(doWyslania(std::move(lancuch)), std::move(poRundzie));
}

void Rozglaszacz::rozglosDo(std::shared_ptr<const Blockchain> lancuch, std::vector<WpisWezla> cele,
                            WynikRundy poRundzie) {
    rozglosDo(doWyslania(std::move(lancuch)), std::move(cele), std::move(poRundzie));
}

void Rozglaszacz::rozglos(std::shared_ptr<const LancuchDoWyslania> lancuch, WynikRundy poRundzie) {
    {
        std::lock_guard<std::mutex> blokada(stan->mutex);
        if (stan->stop) return;
        stan->przyjmijLancuch(std::move(lancuch));
        stan->rundaNaListe = true;
        if (poRundzie) stan->oczekujaceNaListe.push_back(std::move(poRundzie));
    }
    stan->zmiana.notify_one();
}

void Rozglaszacz::rozglosTeraz(std::shared_ptr<const LancuchDoWyslania> lancuch, WynikRundy poRundzie) {
    {
        std::lock_guard<std::mutex> blokada(stan->mutex);
        if (stan->stop) return;
        stan->przyjmijLancuch(std::move(lancuch));
        stan->rundaNaListeTeraz = true;
        if (poRundzie) stan->oczekujaceNaListeTeraz.push_back(std::move(poRundzie));
    }
    stan->zmiana.notify_one();
}

void Rozglaszacz::rozglosDo(std::shared_ptr<const LancuchDoWyslania> lancuch, std::vector<WpisWezla> cele,
                            WynikRundy poRundzie) {
    {
        std::lock_guard<std::mutex> blokada(stan->mutex);
        if (stan->stop) return;
        stan->przyjmijLancuch(std::move(lancuch));
        stan->oczekujaceCele.push_back({std::move(cele), std::move(poRundzie), true});
    }
    stan->zmiana.notify_one();
}

void Rozglaszacz::odpowiedzNadawcy(std::shared_ptr<const LancuchDoWyslania> lancuch, WpisWezla nadawca) {
    {
        std::lock_guard<std::mutex> blokada(stan->mutex);
        if (stan->stop) return;
        stan->przyjmijLancuch(std::move(lancuch));
        stan->oczekujaceCele.push_back({{std::move(nadawca)}, {}, false});
    }
    stan->zmiana.notify_one();
}

void Rozglaszacz::ustawCzasRozmowy(std::chrono::milliseconds podstawowy, std::uint64_t bajtowNaSekunde) {
    std::lock_guard<std::mutex> blokada(stan->mutex);
    stan->czasRozmowy = podstawowy;
    stan->tempoOdbioru = std::max<std::uint64_t>(bajtowNaSekunde, 1);
}

void Rozglaszacz::ustawOknoLimitu(std::chrono::milliseconds okno, std::uint64_t najmniejszyLimit) {
    std::lock_guard<std::mutex> blokada(stan->mutex);
    stan->dlugoscOkna = okno;
    stan->najmniejszyLimit = najmniejszyLimit;
}

void Rozglaszacz::zglosStanWezla(const std::string& ip, int port, bool roznice, std::vector<PunktLancucha> punkty) {
    std::lock_guard<std::mutex> blokada(stan->mutex);
    if (stan->stop) return;
    Stan::Wezel& w = stan->wezly[kluczWezla(ip, port)];
    w.ip = ip;
    w.port = port;
    w.forma = roznice ? Forma::Nowa : Forma::Stara;
    w.bezZnacznika = 0;
    w.punkty = std::move(punkty);
    stan->oznaczSprawdzony(w);
}

std::vector<WpisWezla> Rozglaszacz::sprawdzone(std::vector<WpisWezla> lista) const {
    std::lock_guard<std::mutex> blokada(stan->mutex);
    stan->zostawSprawdzone(lista);
    return lista;
}

void Rozglaszacz::zglosOdzew(const std::string& ip, int port) {
    {
        std::lock_guard<std::mutex> blokada(stan->mutex);
        const std::string klucz = kluczWezla(ip, port);
        auto it = stan->wezly.find(klucz);
        if (stan->stop || it == stan->wezly.end()) return;
        stan->zakonczPrzerwe(klucz, it->second);
        stan->zaplanuj(klucz, Zegar::now());
    }
    stan->zmiana.notify_one();
}

void Rozglaszacz::zatrzymaj(std::chrono::milliseconds naDokonczenie) {
    const auto koniec = Zegar::now() + naDokonczenie;
    for (;;) {
        {
            std::lock_guard<std::mutex> blokada(stan->mutex);
            if (stan->stop || stan->czyBezczynny()) break;
        }
        if (Zegar::now() >= koniec) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    {
        std::lock_guard<std::mutex> blokada(stan->mutex);
        if (stan->stop && stan->robotnicy.empty()) return;
        stan->stop = true;
    }
    stan->przerwanie.przerwij();
    stan->zmiana.notify_all();
    for (std::thread& robotnik : stan->robotnicy) {
        if (robotnik.joinable() && robotnik.get_id() != std::this_thread::get_id()) robotnik.join();
    }
    stan->robotnicy.clear();
}

void Rozglaszacz::pracuj() {
    std::unique_lock<std::mutex> blokada(stan->mutex);
    for (;;) {
        try {
            for (;;) {
                if (stan->stop) return;
                stan->wznowWstrzymane(Zegar::now());
                if (stan->czyJestPraca()) break;
                if (stan->wstrzymane.empty() && stan->odlozone.empty()) {
                    stan->zmiana.wait(blokada);
                } else {
                    stan->zmiana.wait_until(blokada, stan->najblizszyTermin());
                }
            }

            std::vector<std::function<void()>> gotowe;
            if (stan->czyRundaDoRozlozenia()) {
                const bool naListe = stan->rundaNaListe;
                const bool naListeTeraz = stan->rundaNaListeTeraz;
                std::vector<WynikRundy> wynikiListy = std::move(stan->oczekujaceNaListe);
                std::vector<WynikRundy> wynikiListyTeraz = std::move(stan->oczekujaceNaListeTeraz);
                auto cele = std::move(stan->oczekujaceCele);
                stan->rundaNaListe = false;
                stan->rundaNaListeTeraz = false;
                stan->oczekujaceNaListe.clear();
                stan->oczekujaceNaListeTeraz.clear();
                stan->oczekujaceCele.clear();
                // The list is read once for all the rounds laid out here.
                std::vector<WpisWezla> lista;
                const std::string sciezkaSeedow = stan->sciezkaSeedow;
                blokada.unlock();
                try {
                    lista = wczytajOsiagalneWezly(stan->sciezkaWezlow);
                } catch (const std::exception& e) {
                    wypiszNaKonsole(std::string("BLAD: nie udalo sie wczytac listy wezlow (") + e.what() + ").\n");
                }
                std::vector<WpisWezla> wezlyListy = lista;
                // A node that knows no other node reaches the network through
                // its seeds, whose replies teach it the others.
                if (lista.empty() && !sciezkaSeedow.empty()) {
                    try {
                        lista = wczytajOsiagalneWezly(sciezkaSeedow);
                    } catch (const std::exception& e) {
                        wypiszNaKonsole(std::string("BLAD: nie udalo sie wczytac listy seedow (") + e.what() + ").\n");
                    }
                }
                blokada.lock();
                if (stan->stop) return;
                // Only nodes that have shown they listen are passed on: a
                // list an attacker filled does not spread through this node.
                stan->lista = std::move(wezlyListy);
                ++stan->wersjaSprawdzonych;
                const auto teraz = Zegar::now();
                // The user's round first: nodes it lets through count as tried
                // in a background round laid out beside it.
                if (naListeTeraz)
                    stan->rozloz(lista, std::move(wynikiListyTeraz), teraz, Stan::Przerwa::Przepusc, true);
                if (naListe) stan->rozloz(lista, std::move(wynikiListy), teraz, Stan::Przerwa::Pomin, true);
                for (Stan::Cele& c : cele) {
                    std::vector<WynikRundy> wyniki;
                    if (c.wynik) wyniki.push_back(std::move(c.wynik));
                    stan->rozloz(c.wezly, std::move(wyniki), teraz, Stan::Przerwa::Zakoncz, c.naLiscie);
                }
                stan->zbierzZakonczone(gotowe);
                stan->zmiana.notify_all();
            } else {
                const bool odpowiadajacy = !stan->kolejkaOdpowiadajacych.empty();
                // Work is there: when neither of the first two queues may go, the third may.
                const bool spozaListy = !odpowiadajacy && !stan->czyPozostaliMogaIsc();
                auto& kolejka = odpowiadajacy ? stan->kolejkaOdpowiadajacych
                                : spozaListy  ? stan->kolejkaSpozaListy
                                              : stan->kolejkaPozostalych;
                const std::string klucz = kolejka.front();
                kolejka.pop_front();
                Stan::Wezel& wezel = stan->wezly[klucz];
                wezel.wKolejce = false;
                if (wezel.zajety || wezel.potrzebna <= wezel.wyslana) continue;
                wezel.zajety = true;
                wezel.nastepnyStart = Zegar::now() + odstepPchniec;
                // A newer chain may be taken where the last one was not: the
                // bound on state-only answers holds per chain.
                if (wezel.generacjaProb != stan->generacja) {
                    wezel.generacjaProb = stan->generacja;
                    wezel.bezPostepu = 0;
                }
                if (!odpowiadajacy) ++stan->zajetePozostale;
                if (spozaListy) ++stan->zajeteSpozaListy;
                const std::uint64_t generacja = stan->generacja;
                const std::shared_ptr<const LancuchDoWyslania> lancuch = stan->najnowszy;
                const std::string ip = wezel.ip;
                const int port = wezel.port;
                Wiedza wiedza;
                wiedza.forma = wezel.forma;
                wiedza.punkty = wezel.punkty;
                wiedza.wymuszony = wezel.wymuszony;
                wiedza.zasilanyPrzezInnego = wezel.zasilanyDo > Zegar::now();
                wezel.wymuszony = false;
                blokada.unlock();
                Wysylka wysylka;
                try {
                    wysylka = wyslijDoWezla(lancuch, generacja, ip, port, wiedza);
                } catch (const std::exception& e) {
                    wypiszNaKonsole("BLAD: rozglaszanie do " + klucz + " przerwane (" + e.what() + ").\n");
                }
                const bool sukces = wysylka.dostarczono;
                blokada.lock();
                if (stan->stop) return;
                if (!odpowiadajacy) --stan->zajetePozostale;
                if (spozaListy) --stan->zajeteSpozaListy;
                const auto teraz = Zegar::now();
                Stan::Wezel& po = stan->wezly[klucz];
                po.zajety = false;
                if (sukces) stan->oznaczSprawdzony(po);
                const bool dalej = sukces && stan->poznaj(po, wysylka, teraz);
                if (wysylka.ponadLimit) {
                    // Its share is spent: the rest waits for the next window.
                    po.nastepnyStart = wysylka.ponownieOd;
                } else {
                    // A failed node keeps what it still needs and gets it after its pause.
                    if (sukces && !dalej) po.wyslana = generacja;
                    // The next piece of a download goes at once.
                    if (dalej) po.nastepnyStart = teraz;
                    stan->zapiszWynik(po, klucz, sukces, teraz);
                }
                if (sukces) {
                    if (wysylka.co != Wysylka::Co::Nic && stan->odpowiedzialy.size() < 2 * maksWezlow)
                        stan->odpowiedzialy.push_back({ip, port});
                    dolaczOdpowiedz(stan->doScalenia, std::move(wysylka.odpowiedz));
                }
                // A success leaves rounds with a newer chain waiting for the next
                // push; a failure ends them for this node, which would otherwise
                // hold them for its whole pause.
                for (Stan::Runda& runda : stan->rundy) {
                    auto pozostaly = runda.pozostale.find(klucz);
                    if (pozostaly == runda.pozostale.end() || (sukces && runda.generacja > generacja)) continue;
                    if (sukces) runda.sukcesy += pozostaly->second;
                    runda.pozostale.erase(pozostaly);
                }
                stan->zbierzZakonczone(gotowe);
                stan->zaplanuj(klucz, teraz);
                if (stan->czyJestPraca()) stan->zmiana.notify_one();
            }

            // The replies go into the list once a round ends (or when no round waits).
            std::vector<WpisWezla> doScalenia;
            std::vector<AdresWezla> odpowiedzialy;
            if ((!gotowe.empty() || stan->rundy.empty()) &&
                (!stan->doScalenia.empty() || !stan->odpowiedzialy.empty())) {
                doScalenia.swap(stan->doScalenia);
                odpowiedzialy.swap(stan->odpowiedzialy);
            }
            const int wlasnyPort = stan->wlasny.port;
            if (!gotowe.empty() || !odpowiedzialy.empty()) {
                blokada.unlock();
                if (!odpowiedzialy.empty()) {
                    try {
                        dodajWezlyIUporzadkuj(stan->sciezkaWezlow, doScalenia, wlasnyPort, odpowiedzialy);
                    } catch (const std::exception& e) {
                        wypiszNaKonsole(std::string("BLAD: nie udalo sie zapisac listy wezlow (") + e.what() + ").\n");
                    }
                }
                for (const auto& zglos : gotowe) {
                    try {
                        zglos();
                    } catch (const std::exception& e) {
                        wypiszNaKonsole(std::string("BLAD: wynik rundy rozglaszania (") + e.what() + ").\n");
                    }
                }
                blokada.lock();
            }
        } catch (const std::exception& e) {
            if (!blokada.owns_lock()) blokada.lock();
            wypiszNaKonsole(std::string("BLAD: rozglaszanie przerwane (") + e.what() + ").\n");
        }
    }
}

Rozglaszacz::Wysylka Rozglaszacz::wyslijDoWezla(const std::shared_ptr<const LancuchDoWyslania>& lancuch,
                                                std::uint64_t generacja, const std::string& ip, int port,
                                                const Wiedza& wiedza) {
    Wysylka wysylka;
    wysylka.wysokosc = lancuch->wysokosc;
    std::shared_ptr<const std::string> calosc;  // the chain part: a whole chain
    std::string czesc;                          // or a difference (empty for only the state)
    std::string znacznik;
    const bool roznice = lancuch->wycinek && lancuch->lokator && wiedza.forma != Forma::Stara;
    std::uint64_t rozmiarCalosci = 0;
    // Every request says where this chain is, so that a node learns this one
    // speaks the difference (a node that does not skips the line).
    std::optional<PunktLancucha> tip;
    if (lancuch->lokator) {
        const std::vector<PunktLancucha> lokator = lancuch->lokator();
        if (!lokator.empty()) {
            tip = lokator.front();
            StanWezla wlasnyStan;
            wlasnyStan.wysokosc = tip->wysokosc;
            wlasnyStan.tip = tip->hash;
            std::lock_guard<std::mutex> blokada(stan->mutex);
            if (stan->wlasny.nasluchuje) wlasnyStan.port = stan->wlasny.port;
            znacznik = formatujStanWezla(wlasnyStan);
        }
    }
    const bool maTip = tip && std::any_of(wiedza.punkty.begin(), wiedza.punkty.end(), [&](const PunktLancucha& p) {
        return p.wysokosc == tip->wysokosc && p.hash == tip->hash;
    });
    if (maTip && !wiedza.wymuszony) {
        wysylka.dostarczono = true;  // it holds this chain: nothing to send
        return wysylka;
    }
    if (roznice) {
        // A node that said nothing yet gets a chain that fits its first contact
        // whole (as every node takes it), or else only the state, to learn
        // where it is.
        // Once its whole locator is known (it reaches genesis), a node that
        // shares nothing with this chain gets it from genesis on.
        std::vector<PunktLancucha> punkty = wiedza.punkty;
        if (punkty.empty() || std::any_of(punkty.begin(), punkty.end(),
                                          [](const PunktLancucha& p) { return p.wysokosc == 1; }))
            punkty.push_back(PunktLancucha{});
        const std::size_t najwiecej = wiedza.forma == Forma::Nieznana ? maksPierwszegoKontaktu : maksBajtowKawalka;
        WycinekLancucha wycinek = lancuch->wycinek(punkty, najwiecej, maksBlokowKawalka);
        wysylka.wysokosc = wycinek.wysokosc;
        rozmiarCalosci = wycinek.rozmiar;
        if (!wycinek.znaleziony || (wycinek.blokow == 0 && wiedza.wymuszony)) {
            wysylka.co = Wysylka::Co::Sonda;
        } else if (wycinek.blokow == 0) {
            wysylka.dostarczono = true;  // it holds this chain: nothing to send
            return wysylka;
        } else if (wycinek.wspolne == 0 && wycinek.blokow == wycinek.wysokosc) {
            wysylka.co = Wysylka::Co::Calosc;
            calosc = std::make_shared<const std::string>(std::move(wycinek.tekst));
        } else if (wycinek.wspolne == 0 && wiedza.forma != Forma::Nowa) {
            wysylka.co = Wysylka::Co::Sonda;
        } else {
            wysylka.co = Wysylka::Co::Roznica;
            wysylka.kawalek = wycinek.wspolne + wycinek.blokow < wycinek.wysokosc;
            if (wysylka.kawalek && wiedza.zasilanyPrzezInnego && !wiedza.wymuszony) {
                wysylka.co = Wysylka::Co::Nic;
                wysylka.dostarczono = true;
                return wysylka;
            }
            czesc = formatujNaglowekRoznicy({wycinek.wspolne, wycinek.hashPodstawy, wycinek.wysokosc});
            czesc += wycinek.tekst;
        }
    } else {
        wysylka.co = Wysylka::Co::Calosc;
        // One text per generation, made by the first connection that needs it.
        std::lock_guard<std::mutex> blokada(stan->mutexTekstu);
        if (!stan->tekst || stan->generacjaTekstu != generacja) {
            stan->tekst.reset();
            stan->tekst = std::make_shared<const std::string>(lancuch->tekst());
            stan->generacjaTekstu = generacja;
        }
        calosc = stan->tekst;
        rozmiarCalosci = calosc->size();
    }
    std::string_view tekstLancucha = calosc ? std::string_view(*calosc) : std::string_view(czesc);
    const std::string cel = kluczWezla(ip, port);

    WlasnyWpis wlasny;
    std::shared_ptr<const std::string> tekstListy;
    Zegar::time_point termin;
    {
        std::lock_guard<std::mutex> blokada(stan->mutex);
        // One node gets at most one whole chain and a piece in a window, and
        // so does one host (all its ports together) of whole chains and the
        // pieces of a download, counted before they go: a request that names
        // many ports of a host, or a sender that claims many, gets no more
        // out of this node, while the blocks that bring a node to the tip
        // still go to each node of a host.
        const auto teraz = Zegar::now();
        Stan::Okno& okno = stan->okno(ip, teraz);
        Stan::Okno& oknoWezla = stan->okno(cel, teraz);
        const std::uint64_t limit = std::max<std::uint64_t>(rozmiarCalosci + maksBajtowKawalka, stan->najmniejszyLimit);
        const bool calyLancuch =
            wysylka.co == Wysylka::Co::Calosc || (wysylka.co == Wysylka::Co::Roznica && wysylka.kawalek);
        for (Stan::Okno* o : {&oknoWezla, calyLancuch ? &okno : nullptr}) {
            if (o && o->bajty > 0 && o->bajty + tekstLancucha.size() > limit) {
                wysylka.ponadLimit = true;
                wysylka.ponownieOd = o->od + stan->dlugoscOkna;
                return wysylka;
            }
        }
        // The first contacts of a host's nodes never heard from share one
        // such contact's bytes in a window; beyond it they get the state only.
        if (wiedza.forma == Forma::Nieznana) {
            if (okno.pierwszeKontakty + tekstLancucha.size() > maksPierwszegoKontaktu) {
                wysylka.co = Wysylka::Co::Sonda;
                tekstLancucha = {};
            }
            okno.pierwszeKontakty += tekstLancucha.size();
        }
        oknoWezla.bajty += tekstLancucha.size();
        if (calyLancuch) okno.bajty += tekstLancucha.size();
        wlasny = stan->wlasny;
        // A node never heard from may be a host that runs no node: a short list
        // for it, which still names a node other than it when this one does
        // not listen (its answer then tells it took the request).
        stan->odswiezTekstyListy();
        tekstListy = wiedza.forma == Forma::Nieznana ? stan->tekstListyKrotki : stan->tekstListy;
        if (wiedza.forma == Forma::Nieznana && tekstListy->empty() && !stan->wlasny.nasluchuje) {
            const auto inny = std::find_if(stan->lista.begin(), stan->lista.end(),
                                           [&](const WpisWezla& w) { return w.ip != ip || w.port != port; });
            if (inny != stan->lista.end())
                tekstListy = std::make_shared<const std::string>(formatujListeWezlow({*inny}));
        }
        const auto naPrzeslanie = std::chrono::duration<double>(
            static_cast<double>(tekstLancucha.size() + tekstListy->size()) / static_cast<double>(stan->tempoOdbioru));
        termin = Zegar::now() + stan->czasRozmowy + std::chrono::duration_cast<Zegar::duration>(naPrzeslanie);
    }
    const Przerwanie rozmowa(&stan->przerwanie, termin);

    Gniazdo gniazdo(polaczZWezlem(ip, port, &rozmowa));
    if (gniazdo.czyOtwarte()) {
        std::string wlasnaLinia;
        if (wlasny.nasluchuje) {
            const std::string lokalny = lokalnyAdresGniazda(gniazdo.uchwyt());
            if (!lokalny.empty())
                wlasnaLinia = formatujLinieWezla({lokalny, wlasny.port, wlasny.adres, wlasny.nazwa}) + "\n";
        }
        wysylka.roznica.znacznik = znacznik;
        wysylka.roznica.stan = &wysylka.stan;
        wysylka.dostarczono = wyslijZadanieWymiany(gniazdo.uchwyt(), tekstLancucha, wlasnaLinia, *tekstListy,
                                                   wysylka.odpowiedz, wysylka.roznica, &rozmowa);
        wysylka.roznica.stan = nullptr;
        wysylka.roznica.znacznik = {};
        gniazdo.zamknij();
        // Taken means answered: a node of the difference answers every
        // request, and any node answers one that names a node (it sends back
        // its list, which then holds that node). Only a node of the old
        // exchange whose list stays empty rightly says nothing. Without an
        // answer the node is tried again after its pause.
        const bool nazwany = !wlasnaLinia.empty() || nazywaInnyWezel(*tekstListy, ip, port);
        if (!wysylka.roznica.odpowiedzNiepusta && (nazwany || wiedza.forma == Forma::Nowa))
            wysylka.dostarczono = false;
        // Cut at the conversation's bound: whatever it was saying, it did not answer.
        if (rozmowa.czyPrzerwane()) wysylka.dostarczono = false;
    }
    if (stan->przerwanie.czyPrzerwane()) {
        wysylka.dostarczono = false;
        return wysylka;
    }
    wypiszNaKonsole(wysylka.dostarczono ? "Rozgloszono do " + cel + "\n"
                                        : "Nie udalo sie rozglosic do " + cel + " (offline?)\n");
    return wysylka;
}
