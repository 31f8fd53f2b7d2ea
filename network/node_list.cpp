/*
 * Reads, writes and merges the node list file, one entry per line as "ip port address name", with
 * "-" for an empty address or name. Every change takes BlokadaListy on the file, then loads, edits
 * and writes, either by appending or by an atomic rewrite. scalWezlyBezBlokady is the shared merge
 * behind the additions and the reordering. zastapNaPelnej evicts an entry once the list holds
 * maksWezlow entries. IndeksWezlow gives the merge lookups by (ip, port) without copying keys.
 * Entries are kept in the form a reload would give, so the in-memory list matches what the file
 * reads as.
 */
#include "network/node_list.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <unistd.h>

#include "files/atomic_file.h"
#include "files/descriptor.h"
#include "files/file_read.h"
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
        if (slowo == "-") {
            wpis.adres.clear();
        } else {
            wpis.adres = std::move(slowo);
        }
        pozycja = poSlowie;
    }
    constexpr std::string_view biale = " \t\r\n";
    std::size_t poczatek = linia.find_first_not_of(biale, pozycja);
    std::string_view reszta;
    if (poczatek != std::string_view::npos) {
        std::size_t koniec = linia.find_last_not_of(biale);
        reszta = linia.substr(poczatek, koniec - poczatek + 1);
    }
    // A name that is just "-" reads as empty, mirroring how dopiszLinie writes an empty name.
    if (reszta == "-") reszta = {};
    wpis.nazwa.assign(reszta.data(), reszta.size());
    return true;
}

// The entry's line followed by "\n".
void dopiszLinie(std::string& tekst, const WpisWezla& wpis) {
    // Sixteen bytes hold any int in decimal with its sign, so to_chars always fits here.
    char port[16];
    const std::size_t dlugoscPortu =
        static_cast<std::size_t>(std::to_chars(port, port + sizeof port, wpis.port).ptr - port);
    const std::string_view adres = wpis.adres.empty() ? std::string_view("-") : std::string_view(wpis.adres);
    const std::string_view nazwa = wpis.nazwa.empty() ? std::string_view("-") : std::string_view(wpis.nazwa);
    const std::size_t poczatek = tekst.size();
    // The exact final size: the extra four bytes are the three separating spaces and the line end,
    // so the bytes are copied in place without further growth.
    tekst.resize(poczatek + wpis.ip.size() + dlugoscPortu + adres.size() + nazwa.size() + 4);
    char* p = &tekst[poczatek];
    auto dopisz = [&p](const char* dane, std::size_t ile) {
        std::memcpy(p, dane, ile);
        p += ile;
    };
    dopisz(wpis.ip.data(), wpis.ip.size());
    *p++ = ' ';
    dopisz(port, dlugoscPortu);
    *p++ = ' ';
    dopisz(adres.data(), adres.size());
    *p++ = ' ';
    dopisz(nazwa.data(), nazwa.size());
    *p = '\n';
}

// True when reading the entry's line back gives the entry unchanged, which
// holds for everything that came out of a parse.
bool czyWracaBezZmian(const WpisWezla& wpis) {
    // No early exit: the loop stays simple enough to vectorise.
    auto maBiale = [](const std::string& t) {
        // Flags a space or any byte from tab to carriage return. The unsigned subtraction wraps
        // bytes below tab to large values, so a single compare tests the five-byte range.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(t.data());
        unsigned bialy = 0;
        for (std::size_t i = 0; i < t.size(); ++i)
            bialy |=
                static_cast<unsigned>(p[i] == ' ') | static_cast<unsigned>(static_cast<unsigned char>(p[i] - '\t') < 5);
        return bialy != 0;
    };
    auto brzegBialy = [](char z) { return z == ' ' || z == '\t' || z == '\r' || z == '\n'; };
    // An empty ip, blanks inside the ip or address, or an address of "-" would not survive a
    // format-and-parse round trip.
    if (wpis.ip.empty() || maBiale(wpis.ip) || maBiale(wpis.adres) || wpis.adres == "-") return false;
    if (wpis.nazwa == "-" || wpis.nazwa.find('\n') != std::string::npos) return false;
    // A name may hold inner blanks but not leading or trailing ones, since the parse trims exactly
    // these four bytes.
    return wpis.nazwa.empty() || (!brzegBialy(wpis.nazwa.front()) && !brzegBialy(wpis.nazwa.back()));
}

// Appends without replacing the file. O_NONBLOCK keeps open from blocking on a FIFO, and the fstat
// check refuses anything but a regular file. Short writes are continued and EINTR is retried. The
// result is true only when every byte was written and the close succeeded.
bool dopiszDoPliku(const std::string& sciezka, const std::string& tekst) {
    Deskryptor plik(open(sciezka.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!plik.czyOtwarty()) return false;
    struct stat informacje {};
    if (fstat(*plik, &informacje) != 0 || !S_ISREG(informacje.st_mode)) return false;
    std::size_t zapisano = 0;
    while (zapisano < tekst.size()) {
        ssize_t wynik = write(*plik, tekst.data() + zapisano, tekst.size() - zapisano);
        if (wynik < 0 && errno == EINTR) continue;
        if (wynik <= 0) break;
        zapisano += static_cast<std::size_t>(wynik);
    }
    return plik.zamknij() && zapisano == tekst.size();
}

// Positions of the list's entries by (ip, port), the first of duplicates;
// open addressing over indices, so no key is copied.
class IndeksWezlow {
public:
    // The size is a power of two of at least 16 and at least twice najwiecej, so the table stays
    // at most half full and masking replaces modulo. For example, najwiecej 20 gives 64.
    IndeksWezlow(const std::vector<WpisWezla>& lista, std::size_t najwiecej) : lista(lista) {
        std::size_t rozmiar = 16;
        while (rozmiar < 2 * najwiecej) rozmiar *= 2;
        kubelki.assign(rozmiar, 0);
        maska = rozmiar - 1;
    }

    static constexpr std::size_t brak = static_cast<std::size_t>(-1);

    std::size_t znajdz(const std::string& ip, int port) const {
        // Linear probing. It always reaches an empty bucket as long as no more than najwiecej
        // entries were added.
        for (std::size_t k = kubelek(ip, port);; k = (k + 1) & maska) {
            if (kubelki[k] == 0) return brak;
            const WpisWezla& w = lista[kubelki[k] - 1];
            if (w.port == port && w.ip == ip) return kubelki[k] - 1;
        }
    }

    // Entry `i` of the list, unless its pair is already there.
    void dodaj(std::size_t i) {
        const WpisWezla& nowy = lista[i];
        for (std::size_t k = kubelek(nowy.ip, nowy.port);; k = (k + 1) & maska) {
            if (kubelki[k] == 0) {
                kubelki[k] = i + 1;
                return;
            }
            const WpisWezla& w = lista[kubelki[k] - 1];
            if (w.port == nowy.port && w.ip == nowy.ip) return;
        }
    }

private:
    std::size_t kubelek(const std::string& ip, int port) const {
        // The port is spread by a 64-bit multiply and folded into the string hash. The final shift
        // mixes high bits into the low ones the mask keeps.
        const std::size_t h = std::hash<std::string_view>()(ip) ^
                              (static_cast<std::size_t>(static_cast<unsigned>(port)) * 0x9e3779b97f4a7c15ULL);
        return (h ^ (h >> 29)) & maska;
    }

    // The vector is held by reference, so entries pushed after construction are still reached by
    // index; the list must outlive the index.
    const std::vector<WpisWezla>& lista;
    // Each bucket holds a list index plus one; 0 marks an empty bucket.
    std::vector<std::size_t> kubelki;
    std::size_t maska = 0;
};

// What a reload would show of an entry once its line is in the file.
WpisWezla poPonownymOdczycie(const WpisWezla& wpis) {
    // An entry that round-trips is returned as it is. Any other entry goes through format and
    // parse, and is returned unchanged if that parse fails.
    if (czyWracaBezZmian(wpis)) return wpis;
    WpisWezla odczytany;
    if (!parsujLinie(formatujLinieWezla(wpis), odczytany)) return wpis;
    return odczytany;
}

struct WynikScalenia {
    int dopisano = 0;
    bool pelna = false;  // an entry was left out because the list was full
    bool bladZapisu = false;
};

// One load, at most one write, with the file ending as if each entry had been
// added in turn by a separate load-change-write: new pairs appended, empty
// owner fields of the first matching entry filled, a rewrite only after a
// fill. Entries not in the reachable form are skipped, and nothing is
// appended to a full list. With `najpierw` not empty, the entries it names
// then move to the front, and the list is written whole when that changed its
// order. The caller holds BlokadaListy.
WynikScalenia scalWezlyBezBlokady(const std::string& sciezka, const std::vector<WpisWezla>& nowe, int wlasnyPort,
                                  const std::vector<AdresWezla>& najpierw = {}) {
    // Only a regular file is read: a FIFO or a device in its place reads as
    // missing instead of blocking.
    ZawartoscPliku plik;
    const bool istnieje = plik.wczytaj(sciezka);
    const std::string_view surowy = plik.widok();
    // A missing or unreadable file starts as an empty list.
    std::vector<WpisWezla> lista = istnieje ? parsujListeWezlow(surowy) : std::vector<WpisWezla>{};

    lista.reserve(lista.size() + nowe.size());
    // Sized for every entry the merge could add, which keeps the probe table at most half full.
    IndeksWezlow indeksy(lista, lista.size() + nowe.size());
    for (std::size_t i = 0; i < lista.size(); ++i) indeksy.dodaj(i);

    bool przepisz = false;
    // The entry filled by the last rewrite is in the file as given, not as
    // reread; kept aside only when the two differ.
    std::size_t ostatnioWypelniony = 0;
    bool surowyInny = false;
    WpisWezla ostatnioWypelnionySurowy;
    std::size_t dlugoscPrzyPrzepisaniu = 0;
    std::string dopisane;
    WynikScalenia wynik;

    for (const WpisWezla& wpis : nowe) {
        // Invalid entries and entries naming this node are skipped without any report.
        if (!czyWpisOsiagalny(wpis)) continue;
        if (czyToMojWezel(wpis.ip, wpis.port, wlasnyPort)) continue;
        const std::size_t znaleziony = indeksy.znajdz(wpis.ip, wpis.port);
        if (znaleziony != IndeksWezlow::brak) {
            WpisWezla& stary = lista[znaleziony];
            bool zmiana = false;
            // Only empty owner fields are filled; a field that already has a value keeps it.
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
                ostatnioWypelniony = znaleziony;
                // When the filled entry would not read back unchanged, its given form is kept for
                // the file, while the list holds the reread form, so later matches see what a
                // reload would.
                surowyInny = !czyWracaBezZmian(stary);
                if (surowyInny) {
                    ostatnioWypelnionySurowy = stary;
                    stary = poPonownymOdczycie(stary);
                }
                // Mirrors a load-change-write right after this fill: the whole list as it now
                // stands is written out, and the lines queued so far are already part of it. Only
                // additions after this point remain to be appended behind it.
                dlugoscPrzyPrzepisaniu = lista.size();
                dopisane.clear();
            }
            continue;
        }
        // A full list still accepts fills of existing entries, but new pairs are only flagged as
        // left out.
        if (lista.size() >= maksWezlow) {
            wynik.pelna = true;
            continue;
        }
        // The line is queued as given and counted, while the list keeps its reread form. If the
        // line does not parse back, it still reaches the file but gets no list or index entry.
        dopiszLinie(dopisane, wpis);
        ++wynik.dopisano;
        if (czyWracaBezZmian(wpis)) {
            lista.push_back(wpis);
        } else {
            WpisWezla odczytany;
            if (!parsujLinie(formatujLinieWezla(wpis), odczytany))
                continue;  // in the file, but no entry when read back
            lista.push_back(std::move(odczytany));
        }
        indeksy.dodaj(lista.size() - 1);
    }

    // Nodes named in najpierw move to the front, keeping list order within both groups. For
    // example, list A B C with C and A answering becomes A C B. The rewrite uses lista, which
    // already holds every fill and addition, so this return skips the steps below.
    if (!najpierw.empty()) {
        // Those that answered keep their order among themselves, so that the
        // order of a list whose nodes answer round after round settles.
        std::vector<char> odpowiedzial(lista.size(), 0);
        for (const AdresWezla& a : najpierw) {
            const std::size_t i = indeksy.znajdz(a.ip, a.port);
            if (i != IndeksWezlow::brak) odpowiedzial[i] = 1;
        }
        std::vector<std::size_t> kolejnosc;
        kolejnosc.reserve(lista.size());
        for (std::size_t i = 0; i < lista.size(); ++i)
            if (odpowiedzial[i]) kolejnosc.push_back(i);
        for (std::size_t i = 0; i < lista.size(); ++i)
            if (!odpowiedzial[i]) kolejnosc.push_back(i);
        bool inna = false;
        // When the order is already right, nothing is written here and the fill and append steps
        // below still run.
        for (std::size_t k = 0; k < kolejnosc.size() && !inna; ++k) inna = kolejnosc[k] != k;
        if (inna) {
            std::string tekst;
            for (std::size_t k = 0; k < kolejnosc.size() && k < maksWezlow; ++k)
                dopiszLinie(tekst, lista[kolejnosc[k]]);
            wynik.bladZapisu = !zapiszPlikAtomowo(sciezka, tekst);
            return wynik;
        }
    }

    if (przepisz) {
        std::string tekst;
        // Only a capacity hint, with slack for lines that come out longer than they were read.
        tekst.reserve(surowy.size() + surowy.size() / 2 + dopisane.size() + 4096);
        for (std::size_t i = 0; i < dlugoscPrzyPrzepisaniu; ++i) {
            // The last-filled entry goes out in its given form, matching what a separate add would
            // have written.
            dopiszLinie(tekst, i == ostatnioWypelniony && surowyInny ? ostatnioWypelnionySurowy : lista[i]);
        }
        tekst += dopisane;
        wynik.bladZapisu = !zapiszPlikAtomowo(sciezka, tekst);
    } else if (!dopisane.empty()) {
        // A last line without its line end must not swallow the first new one.
        if (!surowy.empty() && surowy.back() != '\n') dopisane.insert(0, "\n");
        // Appending leaves the existing bytes of the file untouched.
        wynik.bladZapisu = !dopiszDoPliku(sciezka, dopisane);
    }
    return wynik;
}

}  // namespace

bool operator==(const WpisWezla& a, const WpisWezla& b) {
    return a.ip == b.ip && a.port == b.port && a.adres == b.adres && a.nazwa == b.nazwa;
}

// inet_pton accepts only dotted-quad IPv4. The NUL check rejects text that would pass only because
// c_str stops at an embedded NUL.
bool czyAdresIPv4(const std::string& tekst) {
    in_addr adres{};
    return inet_pton(AF_INET, tekst.c_str(), &adres) == 1 && tekst.find('\0') == std::string::npos;
}

// A single process-wide mutex, created on first use.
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

// Lines are split on "\n" only. A line that fails to parse is dropped, and a last line without a
// line end is still read.
std::vector<WpisWezla> parsujListeWezlow(std::string_view tekst) {
    std::vector<WpisWezla> lista;
    // Capped: a text of empty lines must not reserve room for entries it lacks.
    lista.reserve(
        std::min<std::size_t>(static_cast<std::size_t>(std::count(tekst.begin(), tekst.end(), '\n')) + 1, 4096));
    std::size_t poczatek = 0;
    while (poczatek <= tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string_view::npos) koniec = tekst.size();
        WpisWezla wpis;
        if (parsujLinie(tekst.substr(poczatek, koniec - poczatek), wpis)) lista.push_back(std::move(wpis));
        poczatek = koniec + 1;
    }
    return lista;
}

std::string formatujLinieWezla(const WpisWezla& wpis) {
    std::string linia;
    dopiszLinie(linia, wpis);
    // Drops the line end that dopiszLinie adds.
    linia.pop_back();
    return linia;
}

std::string formatujListeWezlow(const std::vector<WpisWezla>& lista) {
    std::string tekst;
    for (const WpisWezla& wpis : lista) dopiszLinie(tekst, wpis);
    return tekst;
}

std::vector<WpisWezla> wczytajWezly(const std::string& sciezka) {
    ZawartoscPliku plik;
    if (!plik.wczytaj(sciezka)) return {};
    return parsujListeWezlow(plik.widok());
}

// Writes the list as given, without checking the entries or the maksWezlow cap.
WynikZmianyListy zapiszWezly(const std::string& sciezka, const std::vector<WpisWezla>& lista) {
    BlokadaListy blokada(sciezka);
    return zapiszPlikAtomowo(sciezka, formatujListeWezlow(lista)) ? WynikZmianyListy::Zapisano
                                                                  : WynikZmianyListy::BladZapisu;
}

// Picks the entry to evict: the first entry in the second half of the list whose ip occurs most
// often in that half. For 8 entries whose last four ips are X Y X Z, X counts 2, so index 4 is
// returned. An entry in the first half is never chosen, and the last index is the fallback.
std::size_t miejsceNaPelnejLiscie(const std::vector<WpisWezla>& lista) {
    const std::size_t od = lista.size() / 2;
    std::unordered_map<std::string_view, int> naAdres;
    int najwiecej = 0;
    for (std::size_t i = od; i < lista.size(); ++i) najwiecej = std::max(najwiecej, ++naAdres[lista[i].ip]);
    std::size_t i = od;
    while (i + 1 < lista.size() && naAdres[lista[i].ip] != najwiecej) ++i;
    return i;
}

namespace {

// Under BlokadaListy, after a merge left entries out of a full list: `wpis`
// takes the place miejsceNaPelnejLiscie picks, unless it is there already.
WynikZmianyListy zastapNaPelnej(const std::string& sciezka, const WpisWezla& wpis, WpisWezla* zastapiony) {
    // Rereads under the caller's lock, so the list includes the merge just written.
    std::vector<WpisWezla> lista = wczytajWezly(sciezka);
    // An empty or unreadable list is reported as a write failure.
    if (lista.empty()) return WynikZmianyListy::BladZapisu;
    for (const WpisWezla& jest : lista)
        if (jest.ip == wpis.ip && jest.port == wpis.port) return WynikZmianyListy::JuzJest;
    const std::size_t miejsce = miejsceNaPelnejLiscie(lista);
    WpisWezla stary = std::move(lista[miejsce]);
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(miejsce));
    // Trims to maksWezlow - 1, so that with the new entry the list holds at most maksWezlow.
    lista.resize(std::min(lista.size(), maksWezlow - 1));
    lista.push_back(poPonownymOdczycie(wpis));
    if (!zapiszPlikAtomowo(sciezka, formatujListeWezlow(lista))) return WynikZmianyListy::BladZapisu;
    // The evicted entry is handed back only after the write succeeded.
    if (zastapiony) *zastapiony = std::move(stary);
    return WynikZmianyListy::Zastapiono;
}

}  // namespace

// Validates before taking the lock and merges with the own-node test off (-1). Only a merge that
// left the entry out of a full list leads to an eviction. A pair already present gives JuzJest,
// even when the merge just filled its empty fields.
WynikZmianyListy dodajWezel(const std::string& sciezka, const std::string& ip, int port, const std::string& adres,
                            const std::string& nazwa, WpisWezla* zastapiony) {
    const WpisWezla wpis{ip, port, adres, nazwa};
    if (!czyWpisOsiagalny(wpis)) return WynikZmianyListy::Niepoprawny;
    BlokadaListy blokada(sciezka);
    const WynikScalenia wynik = scalWezlyBezBlokady(sciezka, {wpis}, -1);
    if (wynik.bladZapisu) return WynikZmianyListy::BladZapisu;
    if (wynik.dopisano > 0) return WynikZmianyListy::Dodano;
    return wynik.pelna ? zastapNaPelnej(sciezka, wpis, zastapiony) : WynikZmianyListy::JuzJest;
}

// The count of appended entries, or 0 whenever the write failed.
int dodajWezly(const std::string& sciezka, const std::vector<WpisWezla>& nowe, int wlasnyPort) {
    BlokadaListy blokada(sciezka);
    const WynikScalenia wynik = scalWezlyBezBlokady(sciezka, nowe, wlasnyPort);
    return wynik.bladZapisu ? 0 : wynik.dopisano;
}

int dodajWezly(const std::string& sciezka, const std::vector<WpisWezla>& nowe, int wlasnyPort,
               const WpisWezla& bezposredni) {
    // bezposredni is merged first, so it takes a free place before the others do. Only when the
    // list was full, and bezposredni is valid and not this node, does it evict an entry.
    BlokadaListy blokada(sciezka);
    // One merge with it first; only a full list needs the second step.
    std::vector<WpisWezla> wszystkie;
    wszystkie.reserve(nowe.size() + 1);
    wszystkie.push_back(bezposredni);
    wszystkie.insert(wszystkie.end(), nowe.begin(), nowe.end());
    const WynikScalenia wynik = scalWezlyBezBlokady(sciezka, wszystkie, wlasnyPort);
    if (wynik.bladZapisu) return 0;
    if (!wynik.pelna || !czyWpisOsiagalny(bezposredni) || czyToMojWezel(bezposredni.ip, bezposredni.port, wlasnyPort))
        return wynik.dopisano;
    return wynik.dopisano + (zastapNaPelnej(sciezka, bezposredni, nullptr) == WynikZmianyListy::Zastapiono ? 1 : 0);
}

int dodajWezlyIUporzadkuj(const std::string& sciezka, const std::vector<WpisWezla>& nowe, int wlasnyPort,
                          const std::vector<AdresWezla>& odpowiedzialy) {
    BlokadaListy blokada(sciezka);
    const WynikScalenia wynik = scalWezlyBezBlokady(sciezka, nowe, wlasnyPort, odpowiedzialy);
    return wynik.bladZapisu ? 0 : wynik.dopisano;
}

// An address, when given, must be exactly 64 hex digits. The name may have at most
// maksDlugoscNazwyWezla bytes and no control byte.
bool czyWpisOsiagalny(const WpisWezla& wpis) {
    if (wpis.port < 1 || wpis.port > 65535 || !czyAdresIPv4(wpis.ip)) return false;
    if (!wpis.adres.empty()) {
        if (wpis.adres.size() != 64) return false;
        for (char z : wpis.adres)
            if (!std::isxdigit(static_cast<unsigned char>(z))) return false;
    }
    if (wpis.nazwa.size() > maksDlugoscNazwyWezla) return false;
    for (char z : wpis.nazwa) {
        const unsigned char b = static_cast<unsigned char>(z);
        if (b < 0x20 || b == 0x7f) return false;
    }
    return true;
}

// Drops control bytes, cuts to maksDlugoscNazwyWezla bytes without splitting a UTF-8 sequence,
// then trims spaces and tabs at both ends.
std::string nazwaWezlaDoListy(const std::string& nazwa) {
    std::string wynik;
    for (char z : nazwa) {
        const unsigned char b = static_cast<unsigned char>(z);
        if (b >= 0x20 && b != 0x7f) wynik += z;
    }
    if (wynik.size() > maksDlugoscNazwyWezla) {
        std::size_t koniec = maksDlugoscNazwyWezla;
        // Back to the first byte of the character that does not fit whole.
        while (koniec > 0 && (static_cast<unsigned char>(wynik[koniec]) & 0xc0) == 0x80) --koniec;
        wynik.resize(koniec);
    }
    const std::size_t tresc = wynik.find_last_not_of(" \t");
    wynik.resize(tresc == std::string::npos ? 0 : tresc + 1);
    // On an empty string find_first_not_of gives npos, and the min keeps erase in range.
    wynik.erase(0, std::min(wynik.size(), wynik.find_first_not_of(" \t")));
    return wynik;
}

// Stops once najwiecej valid entries are taken. Lines that fail parsing or czyWpisOsiagalny are
// skipped and not counted.
std::vector<WpisWezla> parsujOsiagalneWezly(std::string_view tekst, std::size_t najwiecej) {
    std::vector<WpisWezla> lista;
    std::size_t poczatek = 0;
    while (poczatek <= tekst.size() && lista.size() < najwiecej) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string_view::npos) koniec = tekst.size();
        WpisWezla wpis;
        if (parsujLinie(tekst.substr(poczatek, koniec - poczatek), wpis) && czyWpisOsiagalny(wpis))
            lista.push_back(std::move(wpis));
        poczatek = koniec + 1;
    }
    return lista;
}

std::vector<WpisWezla> wczytajOsiagalneWezly(const std::string& sciezka) {
    ZawartoscPliku plik;
    if (!plik.wczytaj(sciezka)) return {};
    return parsujOsiagalneWezly(plik.widok(), maksWezlow);
}

// Removes every entry with the pair, duplicates included. When nothing matches, the result is
// NieMa and nothing is written.
WynikZmianyListy usunWezel(const std::string& sciezka, const std::string& ip, int port) {
    BlokadaListy blokada(sciezka);
    std::vector<WpisWezla> lista = wczytajWezly(sciezka);
    std::vector<WpisWezla> zostaja;
    zostaja.reserve(lista.size());
    for (WpisWezla& wpis : lista) {
        if (!(wpis.ip == ip && wpis.port == port)) zostaja.push_back(std::move(wpis));
    }
    if (zostaja.size() == lista.size()) return WynikZmianyListy::NieMa;
    return zapiszPlikAtomowo(sciezka, formatujListeWezlow(zostaja)) ? WynikZmianyListy::Usunieto
                                                                    : WynikZmianyListy::BladZapisu;
}
