/*
 * Writes and parses the two text forms of the exchange by difference: a node-state line (height,
 * tip, optional port, locator, branch, result) and a difference header (common count, base hash,
 * height). Both begin with slowoRoznicy followed by space-separated "key=value" words;
 * przejdzSlowa walks those words and hands each to a lambda that checks its value. Each reader
 * fills a local value and moves it into the caller's output only once every word and every
 * required key has passed, so a refused line leaves the output unchanged. Unknown keys are
 * accepted and ignored.
 */
#include "network/sync_wire.h"

#include <charconv>

namespace {

// The 65th point of an "l=" word makes the whole line refused.
constexpr std::size_t maksPunktow = 64;

// Accepts 1 to 64 hex digits of either case; an empty hash is always refused.
bool czyHex(std::string_view tekst) {
    if (tekst.empty() || tekst.size() > 64) return false;
    for (const char c : tekst) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

// from_chars refuses a leading '+' or space and reports int32 overflow; the end check refuses
// trailing text, e.g. "5x" stops at 'x'; "-3" parses but fails the sign test.
bool czytajNieujemna(std::string_view tekst, std::int32_t& liczba) {
    if (tekst.empty()) return false;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), liczba);
    return blad == std::errc() && koniec == tekst.data() + tekst.size() && liczba >= 0;
}

// "wysokosc:hash"
bool czytajPunkt(std::string_view tekst, PunktLancucha& punkt) {
    // Only the first colon splits: "12:ab:cd" gives height 12 and hash "ab:cd", which czyHex then
    // refuses.
    const std::size_t dwukropek = tekst.find(':');
    if (dwukropek == std::string_view::npos || !czytajNieujemna(tekst.substr(0, dwukropek), punkt.wysokosc)) return false;
    const std::string_view hash = tekst.substr(dwukropek + 1);
    if (!czyHex(hash)) return false;
    punkt.hash = std::string(hash);
    return true;
}

std::string punktNaTekst(const PunktLancucha& punkt) {
    return std::to_string(punkt.wysokosc) + ":" + punkt.hash;
}

// Calls `naSlowo(klucz, wartosc)` for each "klucz=wartosc" word of a line
// that begins with the difference's word; false when it does not, or a
// word is refused.
template <typename NaSlowo>
bool przejdzSlowa(std::string_view linia, NaSlowo naSlowo) {
    // The line must be exactly the word or the word and a space, so "~kb1x" is refused while a
    // bare "~kb1" passes with no words.
    if (linia.substr(0, slowoRoznicy.size()) != slowoRoznicy ||
        (linia.size() > slowoRoznicy.size() && linia[slowoRoznicy.size()] != ' '))
        return false;
    std::size_t pozycja = slowoRoznicy.size();
    while (pozycja < linia.size()) {
        while (pozycja < linia.size() && linia[pozycja] == ' ') ++pozycja;
        if (pozycja >= linia.size()) break;
        const std::size_t koniec = std::min(linia.find(' ', pozycja), linia.size());
        const std::string_view slowo = linia.substr(pozycja, koniec - pozycja);
        const std::size_t rowna = slowo.find('=');
        // A word without '=' refuses the whole line; "a=b=c" gives key "a" and value "b=c".
        if (rowna == std::string_view::npos || !naSlowo(slowo.substr(0, rowna), slowo.substr(rowna + 1)))
            return false;
        pozycja = koniec;
    }
    return true;
}

}  // namespace

std::string formatujStanWezla(const StanWezla& stan) {
    // E.g. height 3, tip "ab", port 8000, nothing else gives "~kb1 h=3 t=ab p=8000\n"; a negative
    // port, an empty locator, no branch or an empty result omit their words.
    std::string linia(slowoRoznicy);
    linia += " h=" + std::to_string(stan.wysokosc) + " t=" + stan.tip;
    if (stan.port >= 0) linia += " p=" + std::to_string(stan.port);
    if (!stan.lokator.empty()) {
        linia += " l=";
        for (std::size_t i = 0; i < stan.lokator.size(); ++i) {
            if (i > 0) linia += ',';
            linia += punktNaTekst(stan.lokator[i]);
        }
    }
    if (stan.galaz) linia += " g=" + punktNaTekst(*stan.galaz);
    if (!stan.wynik.empty()) linia += " w=" + stan.wynik;
    linia += '\n';
    return linia;
}

bool znajdzStanWezla(std::string_view tekstListy, StanWezla& wynik) {
    std::size_t pozycja = 0;
    while (pozycja < tekstListy.size()) {
        std::size_t koniec = tekstListy.find('\n', pozycja);
        if (koniec == std::string_view::npos) koniec = tekstListy.size();
        std::string_view linia = tekstListy.substr(pozycja, koniec - pozycja);
        pozycja = koniec + 1;
        // A "\r" before the newline is dropped so that CRLF text parses too.
        if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
        // Only the first line that begins with the word is examined; if it is malformed the search
        // ends with false rather than trying later lines.
        if (linia.substr(0, slowoRoznicy.size()) != slowoRoznicy) continue;
        StanWezla stan;
        bool maWysokosc = false;
        const bool dobra = przejdzSlowa(linia, [&](std::string_view klucz, std::string_view wartosc) {
            if (klucz == "h") return maWysokosc = czytajNieujemna(wartosc, stan.wysokosc);
            if (klucz == "t") {
                stan.tip = std::string(wartosc);
                // The tip is stored even when it is not hex, but the false return discards the
                // whole state.
                return czyHex(wartosc);
            }
            if (klucz == "p") {
                std::int32_t port = 0;
                if (!czytajNieujemna(wartosc, port) || port > 65535) return false;
                stan.port = port;
                return true;
            }
            if (klucz == "l") {
                std::size_t od = 0;
                // The `<=` bound lets the last piece after the final comma be read; "1:aa,2:bb"
                // gives two points, while an empty value or a trailing comma yields an empty piece
                // that czytajPunkt refuses.
                while (od <= wartosc.size()) {
                    const std::size_t przecinek = std::min(wartosc.find(',', od), wartosc.size());
                    PunktLancucha punkt;
                    // The count is checked before the push, so exactly 64 points are allowed.
                    if (stan.lokator.size() >= maksPunktow || !czytajPunkt(wartosc.substr(od, przecinek - od), punkt))
                        return false;
                    stan.lokator.push_back(std::move(punkt));
                    od = przecinek + 1;
                }
                return true;
            }
            if (klucz == "g") {
                PunktLancucha punkt;
                if (!czytajPunkt(wartosc, punkt)) return false;
                stan.galaz = std::move(punkt);
                return true;
            }
            if (klucz == "w") {
                stan.wynik = std::string(wartosc);
                return stan.wynik.size() <= 32;
            }
            return true;  // words of later forms are skipped
        });
        // A height and a non-empty tip are required; the other words are optional.
        if (!dobra || !maWysokosc || stan.tip.empty()) return false;
        wynik = std::move(stan);
        return true;
    }
    return false;
}

std::string formatujNaglowekRoznicy(const NaglowekRoznicy& naglowek) {
    // An empty base hash is written as "-", which czytajNaglowekRoznicy reads back as empty.
    const std::string podstawa = naglowek.hashPodstawy.empty() ? std::string("-") : naglowek.hashPodstawy;
    return std::string(slowoRoznicy) + " d=" + std::to_string(naglowek.wspolne) + " b=" + podstawa +
           " h=" + std::to_string(naglowek.wysokosc) + "\n";
}

bool czytajNaglowekRoznicy(std::string_view czesc, NaglowekRoznicy& naglowek, std::string_view& bloki) {
    const std::size_t koniec = czesc.find('\n');
    // The header must end with a newline at position 256 or earlier.
    if (koniec == std::string_view::npos || koniec > 256) return false;
    NaglowekRoznicy wynik;
    bool maD = false, maB = false, maH = false;
    const bool dobra = przejdzSlowa(czesc.substr(0, koniec), [&](std::string_view klucz, std::string_view wartosc) {
        if (klucz == "d") return maD = czytajNieujemna(wartosc, wynik.wspolne);
        if (klucz == "h") return maH = czytajNieujemna(wartosc, wynik.wysokosc);
        if (klucz == "b") {
            // "-" marks the base as present but leaves hashPodstawy empty.
            if (wartosc == "-") return maB = true;  // nothing in common: from genesis
            wynik.hashPodstawy = std::string(wartosc);
            return maB = czyHex(wartosc);
        }
        return true;
    });
    // A count of zero must come with "-" and a non-zero count with a hash, so "d=0 b=ab" and "d=3
    // b=-" are both refused.
    if (!dobra || !maD || !maB || !maH || (wynik.wspolne == 0) != wynik.hashPodstawy.empty()) return false;
    naglowek = std::move(wynik);
    // `bloki` points into the caller's text, which must outlive it.
    bloki = czesc.substr(koniec + 1);
    return true;
}
