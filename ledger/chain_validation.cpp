#include "chain_validation.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "blockchain.h"
#include "chain_file.h"
#include "coin.h"
#include "console/console.h"
#include "crypto/hex.h"
#include "crypto/sha256.h"
#include "hash_input.h"
#include "signature_bytes.h"
#include "signature_cache.h"

namespace {

const char* const kHash = " ma dane niezgodne z jego hashem (ktos je zmienil po fakcie)!\n";
const char* const kPraca = " nie spelnia wymaganej trudnosci (brak dowodu pracy)!\n";
const char* const kLacze = " nie jest poprawnie polaczony z poprzednim blokiem!\n";
const char* const kPodpis = " ma transakcje z NIEPRAWIDLOWYM podpisem (ktos podszywa sie pod nadawce)!\n";
const char* const kPowtorka = " zawiera powtorzona transakcje (ten sam podpis byl juz wczesniej w lancuchu)!\n";
const char* const kUjemna = " zawiera transakcje z ujemna kwota!\n";
const char* const kSaldo =
    " zawiera transakcje wydajaca wiecej niz nadawca faktycznie mial (falszywe saldo / podwojne wydanie)!\n";
const char* const kNagroda = " zawiera niepoprawna nagrode za kopanie (falszywe 'drukowanie' monet znikad)!\n";

// The first rule that fails: in block `blok`, at transaction `transakcja`, or
// in the block's own rules (hash, work, link) that come before its transactions.
constexpr std::size_t regulaBloku = static_cast<std::size_t>(-1);
struct Usterka {
    std::size_t blok;
    std::size_t transakcja;
    const char* tekst;
};

bool zglos(const std::vector<Blok>& bloki, const std::optional<Usterka>& usterka) {
    if (!usterka) return true;
    wypiszNaKonsole("  [BLAD] Blok #" + std::to_string(bloki[usterka->blok].indeks) + usterka->tekst);
    return false;
}

// The transactions of the chain numbered in order ("flat positions"): block
// p holds positions poczatki[p] to poczatki[p + 1] - 1.
std::vector<std::size_t> poczatkiBlokow(const std::vector<Blok>& bloki) {
    std::vector<std::size_t> poczatki;
    poczatki.reserve(bloki.size() + 1);
    std::size_t razem = 0;
    for (const auto& b : bloki) {
        poczatki.push_back(razem);
        razem += b.transakcje.size();
    }
    poczatki.push_back(razem);
    return poczatki;
}

// The block holding flat position f.
std::size_t blokPozycji(const std::vector<std::size_t>& poczatki, std::size_t f) {
    return static_cast<std::size_t>(std::upper_bound(poczatki.begin(), poczatki.end(), f) - poczatki.begin()) - 1;
}

// Running balances, starting from those the common part left (or 0); they
// wrap instead of overflowing.
class Salda {
public:
    explicit Salda(const StanPrzed* przed) : przed(przed) {}
    std::int64_t dodaj(const std::string& adres, std::int64_t kwota) {
        auto it = salda.find(adres);
        if (it == salda.end()) it = salda.emplace(adres, przed && przed->saldo ? przed->saldo(adres) : 0).first;
        it->second =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(it->second) + static_cast<std::uint64_t>(kwota));
        return it->second;
    }

private:
    const StanPrzed* przed;
    std::unordered_map<std::string, std::int64_t> salda;
};

// The text of the first of block p's own rules that fails, in
// order: its stored hash (`hashZgodny`: equal to the recomputed one), the
// work that hash shows (starting with `cel`), the link; nullptr when none.
const char* zlamanaRegulaBloku(const std::vector<Blok>& bloki, std::size_t p, bool hashZgodny, const std::string& cel,
                               const StanPrzed* przed) {
    if (!hashZgodny) return kHash;
    // Without this any peer could forge a longer chain at no cost.
    if (bloki[p].hash.compare(0, cel.size(), cel) != 0) return kPraca;
    if (bloki[p].poprzedniHash != (p == 0 ? przed->hashOstatniego : bloki[p - 1].hash)) return kLacze;
    return nullptr;
}

// Block 0 of a whole chain has no hash or link rule; after a common part
// every block has.
std::size_t pierwszyZRegulami(const StanPrzed* przed) {
    return przed ? 0 : 1;
}

// The rules in order. zlamanaRegula(p) is zlamanaRegulaBloku for block
// p >= 1, podpisDobry(p, i) tells whether its transaction i verifies;
// `powtorka` is the flat position of the first transfer whose signature
// appeared before.
template <typename ZlamanaRegula, typename PodpisDobry>
std::optional<Usterka> przejdzReguly(const std::vector<Blok>& bloki, ZlamanaRegula&& zlamanaRegula,
                                     PodpisDobry&& podpisDobry, std::size_t powtorka, const StanPrzed* przed) {
    Salda salda(przed);
    std::size_t pozycja = 0;

    for (std::size_t p = 0; p < bloki.size(); ++p) {
        const Blok& blok = bloki[p];
        if (p >= pierwszyZRegulami(przed)) {
            if (const char* tekst = zlamanaRegula(p)) return Usterka{p, regulaBloku, tekst};
        }

        bool bylaNagroda = false;
        for (std::size_t i = 0; i < blok.transakcje.size(); ++i, ++pozycja) {
            const Transakcja& t = blok.transakcje[i];
            if (!podpisDobry(p, i)) return Usterka{p, i, kPodpis};
            if (!t.nadawca.empty()) {
                // A signed transfer copied again would pay again.
                if (pozycja == powtorka) return Usterka{p, i, kPowtorka};
                // A signed negative amount would pull coins from the recipient.
                if (t.kwota < 0) return Usterka{p, i, kUjemna};
                if (salda.dodaj(t.nadawca, -t.kwota) < 0) return Usterka{p, i, kSaldo};
                if (!t.odbiorca.empty()) salda.dodaj(t.odbiorca, t.kwota);
            } else if (!t.odbiorca.empty()) {
                if (bylaNagroda || t.kwota != nagrodaZaBlok) return Usterka{p, i, kNagroda};
                salda.dodaj(t.odbiorca, t.kwota);
                bylaNagroda = true;
            }
        }
    }
    return std::nullopt;
}

// Runs praca(0) ... praca(plastrow - 1), each slice once: on all cores, or
// with `rownolegle` false on the calling thread alone. An exception of a
// helper reaches the caller after all have stopped.
template <typename Praca>
void wPlastrach(std::size_t plastrow, bool rownolegle, Praca&& praca) {
    std::atomic<std::size_t> nastepny{0};
    std::atomic<bool> przerwane{false};
    std::exception_ptr blad;
    std::mutex mutexBledu;
    auto petla = [&] {
        try {
            for (std::size_t s; !przerwane.load() && (s = nastepny.fetch_add(1)) < plastrow;) praca(s);
        } catch (...) {
            std::lock_guard<std::mutex> blokada(mutexBledu);
            if (!blad) blad = std::current_exception();
            przerwane.store(true);
        }
    };
    const unsigned rdzenie = rownolegle ? std::max(1u, std::thread::hardware_concurrency()) : 1u;
    const std::size_t watkow = std::min<std::size_t>(rdzenie, plastrow);
    std::vector<std::thread> pomocnicy;
    try {
        for (std::size_t i = 1; i < watkow; ++i) pomocnicy.emplace_back(petla);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started (or this one alone) do it all.
    }
    petla();
    for (auto& w : pomocnicy) w.join();
    if (blad) std::rethrow_exception(blad);
}

// Lowers `pierwszy` to `p` unless it already is lower.
void obniz(std::atomic<std::size_t>& pierwszy, std::size_t p) {
    std::size_t obecny = pierwszy.load();
    while (p < obecny && !pierwszy.compare_exchange_weak(obecny, p)) {
    }
}

// The first flat position below `koniec` holding a transfer whose signature
// bytes a transfer before it already had (in the blocks, or in the common
// part before them); `koniec` when there is none. Signatures that do not
// decode take no part: they fail their own check.
std::size_t pierwszaPowtorka(const std::vector<Blok>& bloki, const std::vector<std::size_t>& poczatki,
                             std::size_t koniec, bool rownolegle, const StanPrzed* przed) {
    constexpr std::size_t rozmiarPlastra = 4096;
    constexpr std::size_t nic = static_cast<std::size_t>(-1);
    const bool sprawdzPrzed = przed && przed->bylPodpis;
    std::atomic<std::size_t> pierwszaZPrzed{koniec};
    // (digest, position), sorted: equal signatures end up side by side, in order.
    std::vector<std::pair<std::uint64_t, std::size_t>> skroty(koniec, {0, nic});
    wPlastrach((koniec + rozmiarPlastra - 1) / rozmiarPlastra, rownolegle, [&](std::size_t plaster) {
        const std::size_t od = plaster * rozmiarPlastra;
        const std::size_t doF = std::min(koniec, od + rozmiarPlastra);
        BajtyPodpisu bajty;
        for (std::size_t f = od, p = blokPozycji(poczatki, od); f < doF; ++f) {
            while (poczatki[p + 1] <= f) ++p;
            const Transakcja& t = bloki[p].transakcje[f - poczatki[p]];
            if (t.nadawca.empty() || !bajtyPodpisu(t.podpis, bajty)) continue;
            skroty[f] = {skrotPodpisu(bajty), f};
            if (sprawdzPrzed && przed->bylPodpis(bajty)) obniz(pierwszaZPrzed, f);
        }
    });
    skroty.erase(std::remove_if(skroty.begin(), skroty.end(), [](const auto& s) { return s.second == nic; }),
                 skroty.end());
    std::sort(skroty.begin(), skroty.end());

    std::size_t pierwsza = pierwszaZPrzed.load();
    for (std::size_t i = 0; i < skroty.size();) {
        std::size_t j = i + 1;
        while (j < skroty.size() && skroty[j].first == skroty[i].first) ++j;
        // Equal digests: the same bytes, unless the digest collided.
        std::vector<BajtyPodpisu> rozne;
        for (std::size_t k = i; j - i > 1 && k < j && skroty[k].second < pierwsza; ++k) {
            const std::size_t f = skroty[k].second;
            const std::size_t p = blokPozycji(poczatki, f);
            BajtyPodpisu bajty;
            bajtyPodpisu(bloki[p].transakcje[f - poczatki[p]].podpis, bajty);
            if (std::find(rozne.begin(), rozne.end(), bajty) != rozne.end()) {
                pierwsza = f;
                break;
            }
            rozne.push_back(bajty);
        }
        i = j;
    }
    return pierwsza;
}

bool rownyHashowi(const KluczPodpisu& skrot, const std::string& hash) {
    char tekst[2 * sizeof skrot];
    zapiszHex(skrot.data(), skrot.size(), tekst);
    return hash.size() == sizeof tekst && std::memcmp(hash.data(), tekst, sizeof tekst) == 0;
}

// Digests two at a time: the CPU runs two SHA-256 streams interleaved.
template <typename Wejscie>
void skrotyParami(std::size_t ile, Wejscie&& wejscie, std::string bufor[2], std::vector<KluczPodpisu>& skroty) {
    skroty.resize(ile);
    for (std::size_t i = 0; i < ile; i += 2) {
        wejscie(i, bufor[0]);
        if (i + 1 < ile) {
            wejscie(i + 1, bufor[1]);
        } else {
            bufor[1].clear();
        }
        KluczPodpisu drugi;
        sha256Dwoch(bufor[0].data(), bufor[0].size(), bufor[1].data(), bufor[1].size(), skroty[i].data(), drugi.data());
        if (i + 1 < ile) skroty[i + 1] = drugi;
    }
}

// The cheap rules of every block (hash, work, link) on all cores: the first
// block that fails one of them and its text. Nothing past that block is
// needed: the walk stops there.
std::optional<Usterka> sprawdzBloki(const std::vector<Blok>& bloki, const std::string& cel, const StanPrzed* przed) {
    constexpr std::size_t rozmiarPlastra = 256;
    // Larger blocks are hashed as a stream rather than copied into one text.
    constexpr std::size_t duzyBlok = 1024;
    std::vector<unsigned char> hashOk(bloki.size(), 0);
    std::atomic<std::size_t> pierwszyZly{bloki.size()};

    wPlastrach((bloki.size() + rozmiarPlastra - 1) / rozmiarPlastra, true, [&](std::size_t plaster) {
        const std::size_t od = std::max(plaster * rozmiarPlastra, pierwszyZRegulami(przed));
        if (od > pierwszyZly.load()) return;
        const std::size_t doP =
            std::min({bloki.size(), plaster * rozmiarPlastra + rozmiarPlastra, pierwszyZly.load() + 1});
        if (od >= doP) return;

        std::vector<std::size_t> male;
        for (std::size_t p = od; p < doP; ++p) {
            if (bloki[p].transakcje.size() > duzyBlok) {
                hashOk[p] = bloki[p].obliczHash() == bloki[p].hash;
            } else {
                male.push_back(p);
            }
        }
        std::string bufor[2];
        std::vector<KluczPodpisu> skroty;
        skrotyParami(
            male.size(), [&](std::size_t i, std::string& b) { wejscieHasha(bloki[male[i]], b); }, bufor, skroty);
        for (std::size_t i = 0; i < male.size(); ++i) hashOk[male[i]] = rownyHashowi(skroty[i], bloki[male[i]].hash);

        for (std::size_t p = od; p < doP; ++p) {
            if (zlamanaRegulaBloku(bloki, p, hashOk[p] != 0, cel, przed)) {
                obniz(pierwszyZly, p);
                return;
            }
        }
    });
    const std::size_t p = pierwszyZly.load();
    if (p == bloki.size()) return std::nullopt;
    return Usterka{p, regulaBloku, zlamanaRegulaBloku(bloki, p, hashOk[p] != 0, cel, przed)};
}

// The signatures at flat positions below `granica`, on all cores, with the
// process-wide memory of verified ones. Returns the first position whose
// signature fails, or `granica`.
std::size_t pierwszyZlyPodpis(const std::vector<Blok>& bloki, const std::vector<std::size_t>& poczatki,
                              std::size_t granica) {
    constexpr std::size_t rozmiarPlastra = 512;
    std::atomic<std::size_t> pierwszyZly{granica};

    wPlastrach((granica + rozmiarPlastra - 1) / rozmiarPlastra, true, [&](std::size_t plaster) {
        const std::size_t od = plaster * rozmiarPlastra;
        if (od >= pierwszyZly.load()) return;
        const std::size_t doF = std::min(granica, od + rozmiarPlastra);

        // Transfers of the slice; rewards and notes carry no signature.
        std::vector<std::size_t> pozycje;
        std::vector<const Transakcja*> przelewy;
        for (std::size_t f = od, p = blokPozycji(poczatki, od); f < doF; ++f) {
            while (poczatki[p + 1] <= f) ++p;
            const Transakcja& t = bloki[p].transakcje[f - poczatki[p]];
            if (t.nadawca.empty()) continue;
            pozycje.push_back(f);
            przelewy.push_back(&t);
        }

        std::string bufor[2];
        std::vector<KluczPodpisu> klucze;
        skrotyParami(
            przelewy.size(), [&](std::size_t k, std::string& b) { wejscieKlucza(*przelewy[k], b); }, bufor, klucze);
        std::vector<unsigned char> znane(klucze.size());
        sprawdzWPamieciPodpisow(klucze.data(), klucze.size(), znane.data());

        std::vector<KluczPodpisu> nowe;
        for (std::size_t k = 0; k < przelewy.size(); ++k) {
            if (pozycje[k] >= pierwszyZly.load()) break;
            if (znane[k]) continue;
            if (!sprawdzPodpis(*przelewy[k])) {
                obniz(pierwszyZly, pozycje[k]);
                break;
            }
            nowe.push_back(klucze[k]);
        }
        zapamietajPodpisy(nowe.data(), nowe.size());
    });
    return pierwszyZly.load();
}

}  // namespace

namespace {

bool sprawdz(const std::vector<Blok>& bloki, std::int32_t trudnosc, bool rownolegle, const StanPrzed* przed) {
    const std::vector<std::size_t> poczatki = poczatkiBlokow(bloki);
    const std::string cel(trudnosc > 0 ? static_cast<std::size_t>(trudnosc) : 0, '0');
    if (!rownolegle) {
        const auto zlamanaRegula = [&](std::size_t p) {
            return zlamanaRegulaBloku(bloki, p, bloki[p].obliczHash() == bloki[p].hash, cel, przed);
        };
        const auto podpisDobry = [&](std::size_t p, std::size_t i) { return sprawdzPodpis(bloki[p].transakcje[i]); };
        return zglos(bloki, przejdzReguly(bloki, zlamanaRegula, podpisDobry,
                                          pierwszaPowtorka(bloki, poczatki, poczatki.back(), false, przed), przed));
    }

    // Cheap rules first, with every signature taken as good: hashes, work and
    // links on all cores, replays up to the first block they fail, then the
    // walk (with the block rules as found), which finds the first other fault.
    const std::optional<Usterka> zlyBlok = sprawdzBloki(bloki, cel, przed);
    const std::size_t powtorka =
        pierwszaPowtorka(bloki, poczatki, zlyBlok ? poczatki[zlyBlok->blok] : poczatki.back(), true, przed);
    std::optional<Usterka> usterka = przejdzReguly(
        bloki, [&](std::size_t p) { return zlyBlok && p == zlyBlok->blok ? zlyBlok->tekst : nullptr; },
        [](std::size_t, std::size_t) { return true; }, powtorka, przed);

    // Then the signatures the walk in rule order would check before reaching
    // that fault; a bad one among them comes first.
    std::size_t granica = poczatki.back();
    if (usterka) {
        granica = poczatki[usterka->blok];
        if (usterka->transakcja != regulaBloku) granica += usterka->transakcja + 1;
    }
    const std::size_t zly = pierwszyZlyPodpis(bloki, poczatki, granica);
    if (zly < granica) {
        const std::size_t p = blokPozycji(poczatki, zly);
        usterka = Usterka{p, zly - poczatki[p], kPodpis};
    }
    return zglos(bloki, usterka);
}

}  // namespace

bool sprawdzLancuch(const std::vector<Blok>& bloki, std::int32_t trudnosc, bool rownolegle) {
    return sprawdz(bloki, trudnosc, rownolegle, nullptr);
}

bool sprawdzDalszeBloki(const std::vector<Blok>& bloki, std::int32_t trudnosc, bool rownolegle,
                        const StanPrzed& przed) {
    return sprawdz(bloki, trudnosc, rownolegle, &przed);
}

bool Blockchain::czyPoprawny() const {
    return sprawdzLancuch(pobierzBloki(), trudnosc, true);
}

bool probkiBlokowMajaPrace(std::string_view tekst, std::int32_t trudnosc, int proby) {
    // One walk over the records: the blocks drawn are kept as it goes, each
    // record after genesis as likely as any other to be among them.
    std::vector<Blok> probki;
    std::uint64_t widziane = 0;
    std::mt19937_64 losowanie(std::random_device{}());
    przejdzBlokiTekstu(tekst, [&](const Blok& blok, std::uint64_t, std::uint64_t) {
        if (blok.indeks == 0) return;
        ++widziane;
        if (probki.size() < static_cast<std::size_t>(proby)) {
            probki.push_back(blok);
            return;
        }
        const std::uint64_t miejsce = std::uniform_int_distribution<std::uint64_t>(0, widziane - 1)(losowanie);
        if (miejsce < probki.size()) probki[miejsce] = blok;
    });
    const std::string cel(trudnosc > 0 ? static_cast<std::size_t>(trudnosc) : 0, '0');
    for (const Blok& blok : probki) {
        const char* blad = blok.obliczHash() != blok.hash                ? kHash
                           : blok.hash.compare(0, cel.size(), cel) != 0 ? kPraca
                                                                         : nullptr;
        if (blad) {
            wypiszNaKonsole("  [BLAD] Blok #" + std::to_string(blok.indeks) + blad);
            return false;
        }
    }
    return true;
}
