#include "chain_file.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>

#include "atomic_file.h"

std::mutex mutexPlikuLancucha;

std::mutex& mutexLancucha() {
    static std::mutex mutex;
    return mutex;
}

namespace {

const std::string znacznikBloku = "=== BLOK ===";

void dopiszLinie(std::string& tekst, const std::string& linia) {
    tekst += linia;
    tekst += '\n';
}

// Lines split at line feeds only; a last line without its line feed counts.
class CzytnikLinii {
public:
    explicit CzytnikLinii(const std::string& tekst) : tekst(tekst) {}

    bool nastepna(std::string& linia) {
        if (pozycja >= tekst.size()) return false;
        const auto koniec = tekst.find('\n', pozycja);
        if (koniec == std::string::npos) {
            linia.assign(tekst, pozycja, std::string::npos);
            pozycja = tekst.size();
        } else {
            linia.assign(tekst, pozycja, koniec - pozycja);
            pozycja = koniec + 1;
        }
        return true;
    }

private:
    const std::string& tekst;
    std::size_t pozycja = 0;
};

// Reads records until the text ends; a record cut short is dropped.
// Throws on a bad number.
std::vector<Blok> parsujBloki(const std::string& tekst) {
    std::vector<Blok> bloki;
    CzytnikLinii czytnik(tekst);
    std::string linia;
    for (;;) {
        bool znaleziony = false;
        while (czytnik.nastepna(linia)) {
            if (linia == znacznikBloku) {
                znaleziony = true;
                break;
            }
        }
        if (!znaleziony) return bloki;

        std::string naglowek[6];  // indeks, poprzedniHash, hash, nonce, znacznikCzasu, liczba
        for (auto& pole : naglowek) {
            if (!czytnik.nastepna(pole)) return bloki;
        }

        const int liczba = std::stoi(naglowek[5]);
        std::vector<Transakcja> transakcje;
        for (int i = 0; i < liczba; ++i) {
            Transakcja t;
            std::string kwota;
            if (!czytnik.nastepna(t.nadawca) || !czytnik.nastepna(t.odbiorca) || !czytnik.nastepna(kwota))
                return bloki;
            t.kwota = std::stoll(kwota);
            if (!czytnik.nastepna(t.opis) || !czytnik.nastepna(t.podpis)) return bloki;
            transakcje.push_back(std::move(t));
        }

        Blok blok(std::stoi(naglowek[0]), std::move(transakcje), naglowek[1]);
        blok.hash = naglowek[2];
        blok.nonce = std::stoll(naglowek[3]);
        blok.znacznikCzasu = std::stoll(naglowek[4]);
        bloki.push_back(std::move(blok));
    }
}

}  // namespace

std::string lancuchNaTekst(const Blockchain& lancuch) {
    std::string tekst;
    for (const auto& blok : lancuch.pobierzBloki()) {
        dopiszLinie(tekst, znacznikBloku);
        dopiszLinie(tekst, std::to_string(blok.indeks));
        dopiszLinie(tekst, blok.poprzedniHash);
        dopiszLinie(tekst, blok.hash);
        dopiszLinie(tekst, std::to_string(blok.nonce));
        dopiszLinie(tekst, std::to_string(blok.znacznikCzasu));
        dopiszLinie(tekst, std::to_string(blok.transakcje.size()));
        for (const auto& t : blok.transakcje) {
            dopiszLinie(tekst, t.nadawca);
            dopiszLinie(tekst, t.odbiorca);
            dopiszLinie(tekst, std::to_string(t.kwota));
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
        std::ifstream plik(sciezka);
        if (!plik.is_open()) return false;
        tekst.assign(std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>());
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
