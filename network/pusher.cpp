#include "network/pusher.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "ledger/chain_file.h"
#include "console/console.h"
#include "network/exchange.h"
#include "network/interruption.h"
#include "network/socket.h"

namespace {

std::string kluczWezla(const std::string& ip, int port) { return ip + ":" + std::to_string(port); }

}  // namespace

struct Rozglaszacz::Stan {
    std::string sciezkaWezlow;
    int maksPolaczen = 8;

    std::mutex mutex;
    std::condition_variable zmiana;
    bool stop = false;
    Przerwanie przerwanie;
    WlasnyWpis wlasny;

    // The newest chain handed over; a handed chain never replaces a longer one
    // (a late hand-over of an older block). Every hand-over starts a new
    // generation, so each round pushes to each of its nodes again.
    std::shared_ptr<const Blockchain> najnowszy;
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
    };
    std::map<std::string, Wezel> wezly;
    std::deque<std::string> kolejka;

    struct Runda {
        std::uint64_t generacja = 0;
        std::map<std::string, int> pozostale;  // node -> entries naming it
        int sukcesy = 0;
        int wszystkie = 0;
        std::vector<WynikRundy> wyniki;
    };
    std::list<Runda> rundy;

    // Rounds asked for and not yet laid out: over the list file (merged into
    // one) and over given nodes.
    std::vector<WynikRundy> oczekujaceNaListe;
    bool rundaNaListe = false;
    std::vector<std::pair<std::vector<WpisWezla>, WynikRundy>> oczekujaceCele;

    std::vector<std::thread> robotnicy;

    void przyjmijLancuch(std::shared_ptr<const Blockchain> lancuch) {
        if (!najnowszy || lancuch->wysokosc() >= najnowszy->wysokosc()) najnowszy = std::move(lancuch);
        ++generacja;
    }

    void zaplanuj(const std::string& klucz) {
        Wezel& w = wezly[klucz];
        if (!w.zajety && !w.wKolejce && w.potrzebna > w.wyslana) {
            w.wKolejce = true;
            kolejka.push_back(klucz);
        }
    }

    // Lays out a round; returns its results when it has nothing to wait for.
    std::vector<WynikRundy> rozloz(const std::vector<WpisWezla>& cele, std::vector<WynikRundy> wyniki,
                                   std::vector<std::pair<int, int>>& liczby) {
        Runda runda;
        runda.generacja = generacja;
        runda.wszystkie = static_cast<int>(cele.size());
        runda.wyniki = std::move(wyniki);
        for (const WpisWezla& cel : cele) {
            const std::string klucz = kluczWezla(cel.ip, cel.port);
            ++runda.pozostale[klucz];
            Wezel& w = wezly[klucz];
            w.ip = cel.ip;
            w.port = cel.port;
            if (w.potrzebna < generacja) w.potrzebna = generacja;
            zaplanuj(klucz);
        }
        if (runda.pozostale.empty()) {
            liczby.assign(runda.wyniki.size(), {0, 0});
            return std::move(runda.wyniki);
        }
        rundy.push_back(std::move(runda));
        return {};
    }
};

Rozglaszacz::Rozglaszacz(std::string sciezkaWezlow, int maksPolaczen) : stan(std::make_unique<Stan>()) {
    stan->sciezkaWezlow = std::move(sciezkaWezlow);
    stan->maksPolaczen = maksPolaczen < 1 ? 1 : maksPolaczen;
    for (int i = 0; i < stan->maksPolaczen; ++i) stan->robotnicy.emplace_back([this] { pracuj(); });
}

Rozglaszacz::~Rozglaszacz() { zatrzymaj(); }

void Rozglaszacz::ustawWlasnyWpis(const WlasnyWpis& wpis) {
    std::lock_guard<std::mutex> blokada(stan->mutex);
    stan->wlasny = wpis;
}

void Rozglaszacz::rozglos(std::shared_ptr<const Blockchain> lancuch, WynikRundy poRundzie) {
    {
        std::lock_guard<std::mutex> blokada(stan->mutex);
        if (stan->stop) return;
        stan->przyjmijLancuch(std::move(lancuch));
        stan->rundaNaListe = true;
        if (poRundzie) stan->oczekujaceNaListe.push_back(std::move(poRundzie));
    }
    stan->zmiana.notify_one();
}

void Rozglaszacz::rozglosDo(std::shared_ptr<const Blockchain> lancuch, std::vector<WpisWezla> cele,
                            WynikRundy poRundzie) {
    {
        std::lock_guard<std::mutex> blokada(stan->mutex);
        if (stan->stop) return;
        stan->przyjmijLancuch(std::move(lancuch));
        stan->oczekujaceCele.emplace_back(std::move(cele), std::move(poRundzie));
    }
    stan->zmiana.notify_one();
}

void Rozglaszacz::zatrzymaj() {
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
        stan->zmiana.wait(blokada, [this] {
            return stan->stop || stan->rundaNaListe || !stan->oczekujaceCele.empty() || !stan->kolejka.empty();
        });
        if (stan->stop) return;

        std::vector<WynikRundy> gotowe;
        std::vector<std::pair<int, int>> liczby;
        if (stan->rundaNaListe || !stan->oczekujaceCele.empty()) {
            const bool naListe = stan->rundaNaListe;
            std::vector<WynikRundy> wynikiListy = std::move(stan->oczekujaceNaListe);
            auto cele = std::move(stan->oczekujaceCele);
            stan->rundaNaListe = false;
            stan->oczekujaceNaListe.clear();
            stan->oczekujaceCele.clear();
            std::vector<WpisWezla> lista;
            if (naListe) {
                blokada.unlock();
                lista = wczytajWezly(stan->sciezkaWezlow);
                blokada.lock();
                if (stan->stop) return;
            }
            if (naListe) {
                std::vector<std::pair<int, int>> l;
                auto w = stan->rozloz(lista, std::move(wynikiListy), l);
                for (std::size_t i = 0; i < w.size(); ++i) {
                    gotowe.push_back(std::move(w[i]));
                    liczby.push_back(l[i]);
                }
            }
            for (auto& [celeRundy, wynik] : cele) {
                std::vector<WynikRundy> jeden;
                if (wynik) jeden.push_back(std::move(wynik));
                std::vector<std::pair<int, int>> l;
                auto w = stan->rozloz(celeRundy, std::move(jeden), l);
                for (std::size_t i = 0; i < w.size(); ++i) {
                    gotowe.push_back(std::move(w[i]));
                    liczby.push_back(l[i]);
                }
            }
            stan->zmiana.notify_all();
        } else {
            const std::string klucz = stan->kolejka.front();
            stan->kolejka.pop_front();
            Stan::Wezel& wezel = stan->wezly[klucz];
            wezel.wKolejce = false;
            if (wezel.zajety || wezel.potrzebna <= wezel.wyslana) continue;
            wezel.zajety = true;
            const std::uint64_t generacja = stan->generacja;
            const std::shared_ptr<const Blockchain> lancuch = stan->najnowszy;
            const std::string ip = wezel.ip;
            const int port = wezel.port;
            blokada.unlock();
            const bool sukces = wyslijDoWezla(lancuch, generacja, ip, port);
            blokada.lock();
            if (stan->stop) return;
            Stan::Wezel& po = stan->wezly[klucz];
            po.zajety = false;
            po.wyslana = generacja;
            for (auto it = stan->rundy.begin(); it != stan->rundy.end();) {
                auto pozostaly = it->pozostale.find(klucz);
                if (it->generacja <= generacja && pozostaly != it->pozostale.end()) {
                    if (sukces) it->sukcesy += pozostaly->second;
                    it->pozostale.erase(pozostaly);
                }
                if (it->pozostale.empty()) {
                    for (auto& wynik : it->wyniki) {
                        gotowe.push_back(std::move(wynik));
                        liczby.emplace_back(it->sukcesy, it->wszystkie);
                    }
                    it = stan->rundy.erase(it);
                } else {
                    ++it;
                }
            }
            stan->zaplanuj(klucz);
            if (!stan->kolejka.empty()) stan->zmiana.notify_one();
        }

        if (!gotowe.empty()) {
            blokada.unlock();
            for (std::size_t i = 0; i < gotowe.size(); ++i) {
                if (gotowe[i]) gotowe[i](liczby[i].first, liczby[i].second);
            }
            blokada.lock();
        }
    }
}

bool Rozglaszacz::wyslijDoWezla(const std::shared_ptr<const Blockchain>& lancuch, std::uint64_t generacja,
                                const std::string& ip, int port) {
    std::shared_ptr<const std::string> tekst;
    {
        // One text per generation, made by the first connection that needs it.
        std::lock_guard<std::mutex> blokada(stan->mutexTekstu);
        if (!stan->tekst || stan->generacjaTekstu != generacja) {
            stan->tekst = std::make_shared<const std::string>(lancuchNaTekst(*lancuch));
            stan->generacjaTekstu = generacja;
        }
        tekst = stan->tekst;
    }
    WlasnyWpis wlasny;
    {
        std::lock_guard<std::mutex> blokada(stan->mutex);
        wlasny = stan->wlasny;
    }

    const std::string cel = kluczWezla(ip, port);
    const int gniazdo = polaczZWezlem(ip, port, &stan->przerwanie);
    bool dostarczono = false;
    std::string odpowiedz;
    if (gniazdo >= 0) {
        std::vector<WpisWezla> lista = wczytajWezly(stan->sciezkaWezlow);
        if (wlasny.nasluchuje) {
            const std::string lokalny = lokalnyAdresGniazda(gniazdo);
            if (!lokalny.empty()) lista.insert(lista.begin(), WpisWezla{lokalny, wlasny.port, wlasny.adres, wlasny.nazwa});
        }
        dostarczono = wyslijWiadomosc(gniazdo, zbudujZadanieWymiany(*tekst, formatujListeWezlow(lista)),
                                      &stan->przerwanie);
        if (dostarczono) odpowiedz = odbierzWiadomosc(gniazdo, &stan->przerwanie);
        zamknijGniazdo(gniazdo);
    }
    if (stan->przerwanie.czyPrzerwane()) return false;
    if (dostarczono && !odpowiedz.empty()) dodajWezly(stan->sciezkaWezlow, parsujListeWezlow(odpowiedz), wlasny.port);
    wypiszNaKonsole(dostarczono ? "Rozgloszono do " + cel + "\n" : "Nie udalo sie rozglosic do " + cel + " (offline?)\n");
    return dostarczono;
}
