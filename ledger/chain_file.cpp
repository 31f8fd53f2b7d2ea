#include "chain_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <string_view>

#include "atomic_file.h"
#include "file_read.h"

std::mutex mutexPlikuLancucha;

std::mutex& mutexLancucha() {
    static std::mutex mutex;
    return mutex;
}

// Builds a parsed block without the clock read and the digest of the public
// constructor: every field comes from the text.
struct SkladanieBloku {
    static Blok pusty() { return Blok(Blok::BezObliczen{}); }
};

namespace {

const std::string znacznikBloku = "=== BLOK ===";

// Lines split at line feeds only; a last line without its line feed counts.
class CzytnikLinii {
public:
    explicit CzytnikLinii(const std::string& tekst) : p(tekst.data()), koniec(tekst.data() + tekst.size()) {}

    bool nastepna(std::string_view& linia) {
        if (p >= koniec) return false;
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(koniec - p)));
        const char* kres = lf ? lf : koniec;
        linia = std::string_view(p, static_cast<std::size_t>(kres - p));
        p = lf ? lf + 1 : koniec;
        return true;
    }

    bool nastepna(std::string& linia) {
        std::string_view widok;
        if (!nastepna(widok)) return false;
        linia.assign(widok.data(), widok.size());
        return true;
    }

private:
    const char* p;
    const char* koniec;
};

// The standard conversions themselves, so that white space, signs, trailing
// text and range errors behave exactly as they always have. Short lines stay
// in the string's own buffer.
int naInt(std::string_view linia) { return std::stoi(std::string(linia)); }
long long naLongLong(std::string_view linia) { return std::stoll(std::string(linia)); }

// Reads records until the text ends; a record cut short is dropped.
// Throws on a bad number.
std::vector<Blok> parsujBloki(const std::string& tekst) {
    std::vector<Blok> bloki;
    CzytnikLinii czytnik(tekst);
    std::string_view linia;
    for (;;) {
        bool znaleziony = false;
        while (czytnik.nastepna(linia)) {
            if (linia == znacznikBloku) {
                znaleziony = true;
                break;
            }
        }
        if (!znaleziony) return bloki;

        std::string_view naglowek[6];  // indeks, poprzedniHash, hash, nonce, znacznikCzasu, liczba
        for (auto& pole : naglowek) {
            if (!czytnik.nastepna(pole)) return bloki;
        }

        const int liczba = naInt(naglowek[5]);
        std::vector<Transakcja> transakcje;
        transakcje.reserve(static_cast<std::size_t>(std::clamp(liczba, 0, 16)));
        for (int i = 0; i < liczba; ++i) {
            Transakcja t;
            std::string_view kwota;
            if (!czytnik.nastepna(t.nadawca) || !czytnik.nastepna(t.odbiorca) || !czytnik.nastepna(kwota))
                return bloki;
            t.kwota = naLongLong(kwota);
            if (!czytnik.nastepna(t.opis) || !czytnik.nastepna(t.podpis)) return bloki;
            transakcje.push_back(std::move(t));
        }

        Blok blok = SkladanieBloku::pusty();
        blok.indeks = naInt(naglowek[0]);
        blok.poprzedniHash.assign(naglowek[1].data(), naglowek[1].size());
        blok.transakcje = std::move(transakcje);
        blok.hash.assign(naglowek[2].data(), naglowek[2].size());
        blok.nonce = naLongLong(naglowek[3]);
        blok.znacznikCzasu = naLongLong(naglowek[4]);
        bloki.push_back(std::move(blok));
    }
}

// Decimal text of a number, as std::to_string writes it.
class Liczba {
public:
    explicit Liczba(std::int64_t wartosc) : dlugosc(static_cast<std::size_t>(std::to_chars(cyfry, cyfry + sizeof cyfry, wartosc).ptr - cyfry)) {}
    std::string_view widok() const { return {cyfry, dlugosc}; }

private:
    char cyfry[24];
    std::size_t dlugosc;
};

std::size_t dlugoscLiczby(std::int64_t wartosc) { return Liczba(wartosc).widok().size(); }

void dopiszLinie(std::string& tekst, std::string_view linia) {
    tekst.append(linia.data(), linia.size());
    tekst += '\n';
}

}  // namespace

std::string lancuchNaTekst(const Blockchain& lancuch) {
    // One allocation of the exact size.
    std::size_t rozmiar = 0;
    for (const auto& blok : lancuch.pobierzBloki()) {
        rozmiar += znacznikBloku.size() + blok.poprzedniHash.size() + blok.hash.size() + 7 +
                   dlugoscLiczby(blok.indeks) + dlugoscLiczby(blok.nonce) + dlugoscLiczby(blok.znacznikCzasu) +
                   dlugoscLiczby(static_cast<std::int64_t>(blok.transakcje.size()));
        for (const auto& t : blok.transakcje)
            rozmiar += t.nadawca.size() + t.odbiorca.size() + dlugoscLiczby(t.kwota) + t.opis.size() + t.podpis.size() + 5;
    }
    std::string tekst;
    tekst.reserve(rozmiar);
    for (const auto& blok : lancuch.pobierzBloki()) {
        dopiszLinie(tekst, znacznikBloku);
        dopiszLinie(tekst, Liczba(blok.indeks).widok());
        dopiszLinie(tekst, blok.poprzedniHash);
        dopiszLinie(tekst, blok.hash);
        dopiszLinie(tekst, Liczba(blok.nonce).widok());
        dopiszLinie(tekst, Liczba(blok.znacznikCzasu).widok());
        dopiszLinie(tekst, Liczba(static_cast<std::int64_t>(blok.transakcje.size())).widok());
        for (const auto& t : blok.transakcje) {
            dopiszLinie(tekst, t.nadawca);
            dopiszLinie(tekst, t.odbiorca);
            dopiszLinie(tekst, Liczba(t.kwota).widok());
            dopiszLinie(tekst, t.opis);
            dopiszLinie(tekst, t.podpis);
        }
    }
    return tekst;
}

bool wczytajLancuchZTekstu(Blockchain& lancuch, const std::string& tekst) {
    std::vector<Blok> bloki;
    try {
        bloki = parsujBloki(tekst);
    } catch (const std::exception&) {
        return false;
    }
    if (bloki.empty()) return false;
    lancuch.zastapBloki(std::move(bloki));
    return true;
}

bool wczytajLancuchZPliku(Blockchain& lancuch, const std::string& sciezka) {
    std::string tekst;
    {
        std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
        if (!wczytajCalyPlik(sciezka, tekst)) return false;
    }
    return wczytajLancuchZTekstu(lancuch, tekst);
}

bool zapiszLancuchDoPliku(const Blockchain& lancuch, const std::string& sciezka) {
    const std::string tekst = lancuchNaTekst(lancuch);
    std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
    return zapiszPlikAtomowo(sciezka, tekst, 0644);
}

void wykopBlokIZapisz(Blockchain& lancuch, const std::string& adresGornika, const std::string& sciezka,
                      const std::vector<Transakcja>& transakcje) {
    std::lock_guard<std::mutex> blokada(mutexLancucha());
    wczytajLancuchZPliku(lancuch, sciezka);
    lancuch.wykopBlok(adresGornika, transakcje);
    zapiszLancuchDoPliku(lancuch, sciezka);
}
