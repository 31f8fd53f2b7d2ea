/*
 * Turns activity entries into space-separated lines and back. One table row per kind gives its
 * word, which numeric fields follow and in what order (as pointers to members), and whether a
 * sender word comes last. Writer and reader walk the same row, so the line layout of a kind is
 * defined in one place. DziennikAktywnosci loads the file into a deque capped at limit entries,
 * and rewrites the file whole on each addition.
 */
#include "network/activity_log.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "files/file_read.h"
#include "network/node_folder.h"

namespace {
using Pole = std::int64_t WpisAktywnosci::*;

// One row per kind: the word on the line, the figures in line order, and whether the sender
// follows them.
struct OpisRodzaju {
    RodzajAktywnosci rodzaj;
    std::string_view slowo;
    std::vector<Pole> pola;
    bool nadawca;
};

// Built once on first use; the order of pola is the order of the numbers on the line.
const std::vector<OpisRodzaju>& rodzaje() {
    static const std::vector<OpisRodzaju> opisy = {
        {RodzajAktywnosci::Otrzymano, "otrzymano", {&WpisAktywnosci::kwota, &WpisAktywnosci::blok}, true},
        {RodzajAktywnosci::PrzyjetoLancuch,
         "przyjeto",
         {&WpisAktywnosci::wysokoscPrzed, &WpisAktywnosci::wysokoscPo, &WpisAktywnosci::kwota,
          &WpisAktywnosci::utraconeBloki, &WpisAktywnosci::utraconeNagrody},
         false},
        {RodzajAktywnosci::PrzelaczonoLancuch,
         "przelaczono",
         {&WpisAktywnosci::wysokoscPrzed, &WpisAktywnosci::wysokoscPo, &WpisAktywnosci::kwota,
          &WpisAktywnosci::utraconeBloki, &WpisAktywnosci::utraconeNagrody},
         false},
        {RodzajAktywnosci::Rozwidlenie, "rozwidlenie", {&WpisAktywnosci::dluzszyO, &WpisAktywnosci::kwota}, false},
        {RodzajAktywnosci::KopanieBezZapisu, "kopanie-bez-zapisu", {}, false},
    };
    return opisy;
}

// A kind missing from the table falls back to the first row (Otrzymano).
const OpisRodzaju& opis(RodzajAktywnosci rodzaj) {
    for (const OpisRodzaju& o : rodzaje())
        if (o.rodzaj == rodzaj) return o;
    return rodzaje().front();
}

// A sender is one printable word; anything else (never in a valid chain)
// would split the line, so it is kept as unknown.
bool czySlowo(std::string_view tekst) {
    // Empty text, spaces, control characters and bytes above '~' are refused; every byte of a
    // multi-byte UTF-8 character is refused, whether char is signed or not.
    if (tekst.empty()) return false;
    for (char z : tekst)
        if (z <= ' ' || z > '~') return false;
    return true;
}

// The whole text must be a number: from_chars accepts a leading '-' but no '+', spaces or
// out-of-range values, and fails on empty text.
bool liczba(std::string_view tekst, std::int64_t& wynik) {
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wynik);
    return blad == std::errc() && koniec == tekst.data() + tekst.size();
}

// Splits on each single space and keeps empty words, so "a  b" gives "a", "", "b" and " a" gives
// "", "a".
std::vector<std::string_view> slowa(std::string_view linia) {
    std::vector<std::string_view> wynik;
    std::size_t i = 0;
    while (i < linia.size()) {
        const std::size_t koniec = std::min(linia.find(' ', i), linia.size());
        wynik.push_back(linia.substr(i, koniec - i));
        i = koniec + 1;
    }
    // The loop stops right after a trailing space, so the final empty word is added here; the word
    // count check then refuses such a line.
    if (!linia.empty() && linia.back() == ' ') wynik.push_back({});
    return wynik;
}
}  // namespace

// Compares every field, including those the kind does not write.
bool WpisAktywnosci::operator==(const WpisAktywnosci& o) const {
    return czas == o.czas && rodzaj == o.rodzaj && kwota == o.kwota && blok == o.blok && nadawca == o.nadawca &&
           wysokoscPrzed == o.wysokoscPrzed && wysokoscPo == o.wysokoscPo && utraconeBloki == o.utraconeBloki &&
           utraconeNagrody == o.utraconeNagrody && dluzszyO == o.dluzszyO;
}

// Example: Rozwidlenie with czas 100, dluzszyO 3 and kwota -50 gives "100 rozwidlenie 3 -50".
std::string liniaAktywnosci(const WpisAktywnosci& wpis) {
    const OpisRodzaju& o = opis(wpis.rodzaj);
    std::string linia = std::to_string(wpis.czas) + ' ' + std::string(o.slowo);
    for (Pole pole : o.pola) linia += ' ' + std::to_string(wpis.*pole);
    // A sender that is not one word is written as "-", which the reader turns back into an empty
    // sender.
    if (o.nadawca) linia += ' ' + (czySlowo(wpis.nadawca) ? wpis.nadawca : std::string("-"));
    return linia;
}

bool odczytajLinieAktywnosci(std::string_view linia, WpisAktywnosci& wpis) {
    // Accepts files with CRLF line ends.
    if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
    const std::vector<std::string_view> s = slowa(linia);
    if (s.size() < 2) return false;
    for (const OpisRodzaju& o : rodzaje()) {
        if (s[1] != o.slowo) continue;
        // Exact count: time, word, the figures and the sender, e.g. 2 + 2 + 1 = 5 words for
        // otrzymano.
        if (s.size() != 2 + o.pola.size() + (o.nadawca ? 1 : 0)) return false;
        WpisAktywnosci nowy;
        nowy.rodzaj = o.rodzaj;
        if (!liczba(s[0], nowy.czas)) return false;
        for (std::size_t i = 0; i < o.pola.size(); ++i)
            if (!liczba(s[2 + i], nowy.*o.pola[i])) return false;
        if (o.nadawca) {
            if (!czySlowo(s.back())) return false;
            if (s.back() != "-") nowy.nadawca = std::string(s.back());
        }
        // wpis is assigned only when the whole line parsed, so a refused line leaves it untouched.
        wpis = std::move(nowy);
        return true;
    }
    return false;
}

void DziennikAktywnosci::wczytaj() {
    // Cleared first, so any early return leaves an empty list.
    lista.clear();
    // A FIFO in its place would block the start for ever.
    if (zbadajPlik(sciezka) != StanPliku::Zwykly) return;
    ZawartoscPliku plik;
    if (!plik.wczytaj(sciezka)) return;
    const std::string_view tekst = plik.widok();
    std::size_t i = 0;
    while (i < tekst.size()) {
        // A last line without '\n' is still read, since koniec then becomes the text's size.
        const std::size_t koniec = std::min(tekst.find('\n', i), tekst.size());
        WpisAktywnosci wpis;
        if (odczytajLinieAktywnosci(tekst.substr(i, koniec - i), wpis)) {
            lista.push_back(std::move(wpis));
            // Trimmed while reading, so the deque never holds more than limit + 1 entries and ends
            // with the newest limit.
            if (lista.size() > limit) lista.pop_front();
        }
        i = koniec + 1;
    }
}

bool DziennikAktywnosci::dodaj(const std::vector<WpisAktywnosci>& nowe) {
    for (const WpisAktywnosci& wpis : nowe) lista.push_back(wpis);
    while (lista.size() > limit) lista.pop_front();
    std::string tekst;
    for (const WpisAktywnosci& wpis : lista) tekst += liniaAktywnosci(wpis) + '\n';
    // The whole file is rebuilt from the trimmed list; the entries stay in memory even when the
    // write fails.
    return zapiszUstawienie(sciezka, tekst);
}
