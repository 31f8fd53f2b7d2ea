#include "network/node_list.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <charconv>
#include <string_view>
#include <unistd.h>
#include <unordered_map>

#include "ledger/atomic_file.h"
#include "network/discovery.h"
#include "network/words.h"

namespace {

bool parsujLinie(std::string_view linia, WpisWezla& wpis) {
    std::size_t pozycja = 0;
    std::string ip;
    int port = 0;
    if (!czytajSlowo(linia, pozycja, ip)) return false;
    if (!czytajLiczbe(linia, pozycja, port)) return false;
    wpis.ip = std::move(ip);
    wpis.port = port;

    std::string slowo;
    std::size_t poSlowie = pozycja;
    if (czytajSlowo(linia, poSlowie, slowo)) {
        wpis.adres = pustyZamiastMyslnika(slowo);
        pozycja = poSlowie;
    }
    constexpr std::string_view biale = " \t\r\n";
    std::size_t poczatek = linia.find_first_not_of(biale, pozycja);
    std::string_view reszta;
    if (poczatek != std::string_view::npos) {
        std::size_t koniec = linia.find_last_not_of(biale);
        reszta = linia.substr(poczatek, koniec - poczatek + 1);
    }
    wpis.nazwa = reszta == "-" ? std::string() : std::string(reszta);
    return true;
}

// The entry's line followed by "\n".
void dopiszLinie(std::string& tekst, const WpisWezla& wpis) {
    char port[16];
    const char* koniecPortu = std::to_chars(port, port + sizeof port, wpis.port).ptr;
    tekst += wpis.ip;
    tekst += ' ';
    tekst.append(port, static_cast<std::size_t>(koniecPortu - port));
    tekst += ' ';
    tekst += wpis.adres.empty() ? "-" : wpis.adres;
    tekst += ' ';
    tekst += wpis.nazwa.empty() ? "-" : wpis.nazwa;
    tekst += '\n';
}

// True when reading the entry's line back gives the entry unchanged, which
// holds for everything that came out of a parse.
bool czyWracaBezZmian(const WpisWezla& wpis) {
    auto maBiale = [](const std::string& t) {
        for (char z : t) {
            if (czyBialy(z)) return true;
        }
        return false;
    };
    auto brzegBialy = [](char z) { return z == ' ' || z == '\t' || z == '\r' || z == '\n'; };
    if (wpis.ip.empty() || maBiale(wpis.ip) || maBiale(wpis.adres) || wpis.adres == "-") return false;
    if (wpis.nazwa == "-" || wpis.nazwa.find('\n') != std::string::npos) return false;
    return wpis.nazwa.empty() || (!brzegBialy(wpis.nazwa.front()) && !brzegBialy(wpis.nazwa.back()));
}

bool czytajPlik(const std::string& sciezka, std::string& tekst) {
    std::ifstream plik(sciezka, std::ios::binary);
    if (!plik) return false;
    tekst.clear();
    char bufor[65536];
    while (plik.read(bufor, sizeof bufor) || plik.gcount() > 0) tekst.append(bufor, static_cast<std::size_t>(plik.gcount()));
    return true;
}

bool dopiszDoPliku(const std::string& sciezka, const std::string& tekst) {
    int plik = open(sciezka.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (plik < 0) return false;
    std::size_t zapisano = 0;
    while (zapisano < tekst.size()) {
        ssize_t wynik = write(plik, tekst.data() + zapisano, tekst.size() - zapisano);
        if (wynik < 0 && errno == EINTR) continue;
        if (wynik <= 0) break;
        zapisano += static_cast<std::size_t>(wynik);
    }
    close(plik);
    return zapisano == tekst.size();
}

struct KluczWezla {
    std::string ip;
    int port;
    bool operator==(const KluczWezla& inny) const { return port == inny.port && ip == inny.ip; }
};

struct HashKlucza {
    std::size_t operator()(const KluczWezla& k) const {
        return std::hash<std::string>()(k.ip) ^ (std::hash<int>()(k.port) * 0x9e3779b97f4a7c15ULL);
    }
};

// What a reload would show of an entry once its line is in the file.
WpisWezla poPonownymOdczycie(const WpisWezla& wpis) {
    if (czyWracaBezZmian(wpis)) return wpis;
    WpisWezla odczytany;
    if (!parsujLinie(formatujLinieWezla(wpis), odczytany)) return wpis;
    return odczytany;
}

// One load, at most one write, with the file ending as if each entry had been
// added in turn by a separate load-change-write: new pairs appended, empty
// owner fields of the first matching entry filled, a rewrite only after a
// fill. The caller holds mutexListWezlow.
int scalWezlyBezBlokady(const std::string& sciezka, const std::vector<WpisWezla>& nowe, int wlasnyPort) {
    std::string surowy;
    const bool istnieje = czytajPlik(sciezka, surowy);
    std::vector<WpisWezla> lista = istnieje ? parsujListeWezlow(surowy) : std::vector<WpisWezla>{};

    std::unordered_map<KluczWezla, std::size_t, HashKlucza> indeksy;
    indeksy.reserve(lista.size() + nowe.size());
    for (std::size_t i = 0; i < lista.size(); ++i) indeksy.emplace(KluczWezla{lista[i].ip, lista[i].port}, i);

    bool przepisz = false;
    // The entry filled by the last rewrite is in the file as given, not as reread.
    std::size_t ostatnioWypelniony = 0;
    WpisWezla ostatnioWypelnionySurowy;
    std::size_t dlugoscPrzyPrzepisaniu = 0;
    std::string dopisane;
    int ileDopisano = 0;

    for (const WpisWezla& wpis : nowe) {
        if (czyToMojWezel(wpis.ip, wpis.port, wlasnyPort)) continue;
        auto znaleziony = indeksy.find(KluczWezla{wpis.ip, wpis.port});
        if (znaleziony != indeksy.end()) {
            WpisWezla& stary = lista[znaleziony->second];
            bool zmiana = false;
            if (stary.adres.empty() && !wpis.adres.empty()) {
                stary.adres = wpis.adres;
                zmiana = true;
            }
            if (stary.nazwa.empty() && !wpis.nazwa.empty()) {
                stary.nazwa = wpis.nazwa;
                zmiana = true;
            }
            if (zmiana) {
                przepisz = true;
                ostatnioWypelniony = znaleziony->second;
                ostatnioWypelnionySurowy = stary;
                stary = poPonownymOdczycie(stary);
                dlugoscPrzyPrzepisaniu = lista.size();
                dopisane.clear();
            }
            continue;
        }
        dopiszLinie(dopisane, wpis);
        ++ileDopisano;
        WpisWezla odczytany;
        if (czyWracaBezZmian(wpis)) {
            odczytany = wpis;
        } else if (!parsujLinie(formatujLinieWezla(wpis), odczytany)) {
            continue;  // in the file, but no entry when read back
        }
        indeksy.emplace(KluczWezla{odczytany.ip, odczytany.port}, lista.size());
        lista.push_back(std::move(odczytany));
    }

    if (przepisz) {
        std::string tekst;
        for (std::size_t i = 0; i < dlugoscPrzyPrzepisaniu; ++i) {
            dopiszLinie(tekst, i == ostatnioWypelniony ? ostatnioWypelnionySurowy : lista[i]);
        }
        tekst += dopisane;
        zapiszPlikAtomowo(sciezka, tekst);
    } else if (!dopisane.empty()) {
        // A last line without its line end must not swallow the first new one.
        if (!surowy.empty() && surowy.back() != '\n') dopisane.insert(0, "\n");
        dopiszDoPliku(sciezka, dopisane);
    }
    return ileDopisano;
}

}  // namespace

bool operator==(const WpisWezla& a, const WpisWezla& b) {
    return a.ip == b.ip && a.port == b.port && a.adres == b.adres && a.nazwa == b.nazwa;
}

std::mutex& mutexListWezlow() {
    static std::mutex mutex;
    return mutex;
}

std::string pustyZamiastMyslnika(const std::string& tekst) {
    return tekst == "-" ? std::string() : tekst;
}

bool parsujLinieWezla(const std::string& linia, WpisWezla& wpis) {
    return parsujLinie(linia, wpis);
}

std::vector<WpisWezla> parsujListeWezlow(const std::string& tekst) {
    std::vector<WpisWezla> lista;
    const std::string_view widok(tekst);
    std::size_t poczatek = 0;
    while (poczatek <= widok.size()) {
        std::size_t koniec = widok.find('\n', poczatek);
        if (koniec == std::string_view::npos) koniec = widok.size();
        WpisWezla wpis;
        if (parsujLinie(widok.substr(poczatek, koniec - poczatek), wpis)) lista.push_back(std::move(wpis));
        poczatek = koniec + 1;
    }
    return lista;
}

std::string formatujLinieWezla(const WpisWezla& wpis) {
    std::string linia;
    dopiszLinie(linia, wpis);
    linia.pop_back();
    return linia;
}

std::string formatujListeWezlow(const std::vector<WpisWezla>& lista) {
    std::string tekst;
    for (const WpisWezla& wpis : lista) dopiszLinie(tekst, wpis);
    return tekst;
}

std::vector<WpisWezla> wczytajWezly(const std::string& sciezka) {
    std::string tekst;
    if (!czytajPlik(sciezka, tekst)) return {};
    return parsujListeWezlow(tekst);
}

void zapiszWezly(const std::string& sciezka, const std::vector<WpisWezla>& lista) {
    std::lock_guard<std::mutex> blokada(mutexListWezlow());
    zapiszPlikAtomowo(sciezka, formatujListeWezlow(lista));
}

void dodajWezel(const std::string& sciezka, const std::string& ip, int port, const std::string& adres,
                const std::string& nazwa) {
    std::lock_guard<std::mutex> blokada(mutexListWezlow());
    scalWezlyBezBlokady(sciezka, {WpisWezla{ip, port, adres, nazwa}}, -1);
}

int dodajWezly(const std::string& sciezka, const std::vector<WpisWezla>& nowe, int wlasnyPort) {
    std::lock_guard<std::mutex> blokada(mutexListWezlow());
    return scalWezlyBezBlokady(sciezka, nowe, wlasnyPort);
}

void usunWezel(const std::string& sciezka, const std::string& ip, int port) {
    std::lock_guard<std::mutex> blokada(mutexListWezlow());
    std::vector<WpisWezla> lista = wczytajWezly(sciezka);
    std::vector<WpisWezla> zostaja;
    zostaja.reserve(lista.size());
    for (WpisWezla& wpis : lista) {
        if (!(wpis.ip == ip && wpis.port == port)) zostaja.push_back(std::move(wpis));
    }
    if (zostaja.size() != lista.size()) zapiszPlikAtomowo(sciezka, formatujListeWezlow(zostaja));
}
