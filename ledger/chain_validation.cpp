#include "chain_validation.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "blockchain.h"
#include "coin.h"
#include "console/console.h"
#include "hash_input.h"
#include "crypto/sha256.h"
#include "signature_cache.h"

namespace {

bool blad(const Blok& blok, const char* tekst) {
    wypiszNaKonsole("  [BLAD] Blok #" + std::to_string(blok.indeks) + tekst);
    return false;
}

using Salda = std::unordered_map<std::string, std::int64_t>;

// Running balances wrap instead of overflowing.
std::int64_t dodaj(Salda& salda, const std::string& adres, std::int64_t kwota) {
    auto& saldo = salda[adres];
    saldo = static_cast<std::int64_t>(static_cast<std::uint64_t>(saldo) + static_cast<std::uint64_t>(kwota));
    return saldo;
}

// The rules in order. hashZgodny(p) tells whether block p's stored hash equals
// the recomputed one, podpisDobry(p, i) whether its transaction i verifies.
template <typename HashZgodny, typename PodpisDobry>
bool przejdzReguly(const std::vector<Blok>& bloki, std::int32_t trudnosc, HashZgodny&& hashZgodny,
                   PodpisDobry&& podpisDobry) {
    const std::size_t zera = trudnosc > 0 ? static_cast<std::size_t>(trudnosc) : 0;
    const std::string cel(zera, '0');
    Salda salda;

    for (std::size_t p = 0; p < bloki.size(); ++p) {
        const Blok& blok = bloki[p];
        if (p >= 1) {
            if (!hashZgodny(p))
                return blad(blok, " ma dane niezgodne z jego hashem (ktos je zmienil po fakcie)!\n");
            // Without this any peer could forge a longer chain at no cost.
            if (blok.hash.compare(0, zera, cel) != 0)
                return blad(blok, " nie spelnia wymaganej trudnosci (brak dowodu pracy)!\n");
            if (blok.poprzedniHash != bloki[p - 1].hash)
                return blad(blok, " nie jest poprawnie polaczony z poprzednim blokiem!\n");
        }

        bool bylaNagroda = false;
        for (std::size_t i = 0; i < blok.transakcje.size(); ++i) {
            const Transakcja& t = blok.transakcje[i];
            if (!podpisDobry(p, i))
                return blad(blok,
                            " ma transakcje z NIEPRAWIDLOWYM podpisem (ktos podszywa sie pod nadawce)!\n");
            if (!t.nadawca.empty()) {
                // A signed negative amount would pull coins from the recipient.
                if (t.kwota < 0) return blad(blok, " zawiera transakcje z ujemna kwota!\n");
                if (dodaj(salda, t.nadawca, -t.kwota) < 0)
                    return blad(blok,
                                " zawiera transakcje wydajaca wiecej niz nadawca faktycznie mial "
                                "(falszywe saldo / podwojne wydanie)!\n");
                if (!t.odbiorca.empty()) dodaj(salda, t.odbiorca, t.kwota);
            } else if (!t.odbiorca.empty()) {
                if (bylaNagroda || t.kwota != nagrodaZaBlok)
                    return blad(blok,
                                " zawiera niepoprawna nagrode za kopanie (falszywe 'drukowanie' monet "
                                "znikad)!\n");
                dodaj(salda, t.odbiorca, t.kwota);
                bylaNagroda = true;
            }
        }
    }
    return true;
}

// Digests and signatures of the whole chain, checked by several threads in
// slices of blocks. Past the first block found bad nothing more is needed:
// the walk stops there at the latest.
class Wyprzedzenie {
public:
    explicit Wyprzedzenie(const std::vector<Blok>& bloki) : bloki(bloki), hashOk(bloki.size(), 0) {
        poczatki.reserve(bloki.size() + 1);
        std::size_t razem = 0;
        for (const auto& b : bloki) {
            poczatki.push_back(razem);
            razem += b.transakcje.size();
        }
        poczatki.push_back(razem);
        podpisOk.assign(razem, 0);
        pierwszyZly.store(bloki.size());
    }

    void policz() {
        const std::size_t plastrow = (bloki.size() + rozmiarPlastra - 1) / rozmiarPlastra;
        const unsigned rdzenie = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t watkow = std::min<std::size_t>(rdzenie, plastrow);
        std::vector<std::thread> pomocnicy;
        try {
            for (std::size_t i = 1; i < watkow; ++i) pomocnicy.emplace_back([this] { pracuj(); });
        } catch (const std::system_error&) {
            // No more threads to be had: the ones started (or this one alone) do it all.
        }
        pracuj();
        for (auto& w : pomocnicy) w.join();
    }

    bool hashZgodny(std::size_t p) const { return hashOk[p] != 0; }
    bool podpisDobry(std::size_t p, std::size_t i) const { return podpisOk[poczatki[p] + i] != 0; }

private:
    static constexpr std::size_t rozmiarPlastra = 256;

    const std::vector<Blok>& bloki;
    std::vector<unsigned char> hashOk;
    std::vector<unsigned char> podpisOk;
    std::vector<std::size_t> poczatki;
    std::atomic<std::size_t> nastepnyPlaster{0};
    std::atomic<std::size_t> pierwszyZly;

    void zly(std::size_t p) {
        std::size_t obecny = pierwszyZly.load();
        while (p < obecny && !pierwszyZly.compare_exchange_weak(obecny, p)) {}
    }

    // Digests two at a time: the CPU runs two SHA-256 streams interleaved.
    template <typename Wejscie>
    static void skrotyParami(std::size_t ile, Wejscie&& wejscie, std::string bufor[2],
                             std::vector<KluczPodpisu>& skroty) {
        skroty.resize(ile);
        for (std::size_t i = 0; i < ile; i += 2) {
            wejscie(i, bufor[0]);
            if (i + 1 < ile) {
                wejscie(i + 1, bufor[1]);
            } else {
                bufor[1].clear();
            }
            KluczPodpisu drugi;
            sha256Dwoch(bufor[0].data(), bufor[0].size(), bufor[1].data(), bufor[1].size(), skroty[i].data(),
                        drugi.data());
            if (i + 1 < ile) skroty[i + 1] = drugi;
        }
    }

    static bool rownyHashowi(const KluczPodpisu& skrot, const std::string& hash) {
        static const char cyfry[] = "0123456789abcdef";
        if (hash.size() != 64) return false;
        for (std::size_t i = 0; i < 32; ++i) {
            if (hash[2 * i] != cyfry[skrot[i] >> 4] || hash[2 * i + 1] != cyfry[skrot[i] & 0x0f]) return false;
        }
        return true;
    }

    void pracuj() {
        std::string bufor[2];
        std::vector<KluczPodpisu> skroty;
        std::vector<std::size_t> pozycje;  // flat indexes of the transfers in the slice
        std::vector<KluczPodpisu> klucze;
        std::vector<unsigned char> znane;
        std::vector<KluczPodpisu> nowe;
        for (;;) {
            const std::size_t od = nastepnyPlaster.fetch_add(1) * rozmiarPlastra;
            if (od >= bloki.size() || od > pierwszyZly.load()) return;
            std::size_t doP = std::min({bloki.size(), od + rozmiarPlastra, pierwszyZly.load() + 1});

            // Block digests; block 0's is never checked.
            const std::size_t pierwszy = std::max<std::size_t>(od, 1);
            if (pierwszy < doP) {
                skrotyParami(
                    doP - pierwszy, [&](std::size_t i, std::string& b) { wejscieHasha(bloki[pierwszy + i], b); },
                    bufor, skroty);
                for (std::size_t p = pierwszy; p < doP; ++p) {
                    hashOk[p] = rownyHashowi(skroty[p - pierwszy], bloki[p].hash);
                    if (!hashOk[p]) {
                        zly(p);
                        doP = p;  // neither this block's signatures nor later ones are needed
                        break;
                    }
                }
            }

            pozycje.clear();
            for (std::size_t p = od; p < doP; ++p) {
                const auto& transakcje = bloki[p].transakcje;
                for (std::size_t i = 0; i < transakcje.size(); ++i) {
                    if (transakcje[i].nadawca.empty()) {
                        podpisOk[poczatki[p] + i] = 1;
                    } else {
                        pozycje.push_back(poczatki[p] + i);
                    }
                }
            }
            std::size_t szukany = od;
            auto transakcja = [&](std::size_t plaska) -> const Transakcja& {
                // Positions rise, so the block is found by walking forward.
                while (poczatki[szukany + 1] <= plaska) ++szukany;
                return bloki[szukany].transakcje[plaska - poczatki[szukany]];
            };
            skrotyParami(
                pozycje.size(), [&](std::size_t k, std::string& b) { wejscieKlucza(transakcja(pozycje[k]), b); },
                bufor, klucze);
            znane.resize(klucze.size());
            sprawdzWPamieciPodpisow(klucze.data(), klucze.size(), znane.data());

            nowe.clear();
            std::size_t p = od;
            std::size_t zlyBlok = bloki.size();
            for (std::size_t k = 0; k < pozycje.size(); ++k) {
                while (poczatki[p + 1] <= pozycje[k]) ++p;
                if (p > pierwszyZly.load()) break;
                if (p == zlyBlok) continue;  // the walk stops in this block
                if (znane[k]) {
                    podpisOk[pozycje[k]] = 1;
                    continue;
                }
                if (sprawdzPodpis(bloki[p].transakcje[pozycje[k] - poczatki[p]])) {
                    podpisOk[pozycje[k]] = 1;
                    nowe.push_back(klucze[k]);
                } else {
                    zly(p);
                    zlyBlok = p;
                }
            }
            zapamietajPodpisy(nowe.data(), nowe.size());
        }
    }
};

}  // namespace

bool sprawdzLancuch(const std::vector<Blok>& bloki, std::int32_t trudnosc, bool rownolegle) {
    if (!rownolegle) {
        return przejdzReguly(
            bloki, trudnosc, [&](std::size_t p) { return bloki[p].obliczHash() == bloki[p].hash; },
            [&](std::size_t p, std::size_t i) { return sprawdzPodpis(bloki[p].transakcje[i]); });
    }
    Wyprzedzenie wyprzedzenie(bloki);
    wyprzedzenie.policz();
    return przejdzReguly(
        bloki, trudnosc, [&](std::size_t p) { return wyprzedzenie.hashZgodny(p); },
        [&](std::size_t p, std::size_t i) { return wyprzedzenie.podpisDobry(p, i); });
}

bool Blockchain::czyPoprawny() const {
    return sprawdzLancuch(pobierzBloki(), trudnosc, true);
}
