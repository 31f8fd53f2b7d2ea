/*
 * Keeps names for 64-character hex keys in a text file with one entry per line. wczytaj splits the
 * file into three parts: the entries in lista, a key-to-position map in indeks, and the kept lines
 * in uszkodzone, each tagged with the number of entries before it. zapisz rebuilds the whole file
 * from these in the original order. ustaw and usun change memory first, then save, and undo the
 * change when the save fails.
 */
#include "wallet/address_book.h"

#include <algorithm>
#include <utility>

#include "files/atomic_file.h"
#include "files/file_read.h"

namespace {

bool bialy(char z) {
    return z == ' ' || z == '\t' || z == '\n' || z == '\v' || z == '\f' || z == '\r';
}

std::string_view przytnij(std::string_view tekst) {
    while (!tekst.empty() && bialy(tekst.front())) tekst.remove_prefix(1);
    while (!tekst.empty() && bialy(tekst.back())) tekst.remove_suffix(1);
    return tekst;
}

// Code points of well-formed UTF-8 (no overlong forms, surrogates or values
// past U+10FFFF); -1 for anything else.
long punktyKodoweUtf8(std::string_view tekst) {
    long ile = 0;
    std::size_t i = 0;
    while (i < tekst.size()) {
        const auto b = static_cast<unsigned char>(tekst[i]);
        std::size_t dalsze;
        unsigned punkt;
        if (b < 0x80) {
            dalsze = 0;
            punkt = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            dalsze = 1;
            punkt = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            dalsze = 2;
            punkt = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            dalsze = 3;
            punkt = b & 0x07;
        } else {
            return -1;
        }
        if (tekst.size() - i - 1 < dalsze) return -1;
        for (std::size_t k = 1; k <= dalsze; ++k) {
            const auto c = static_cast<unsigned char>(tekst[i + k]);
            if ((c & 0xC0) != 0x80) return -1;
            punkt = (punkt << 6) | (c & 0x3F);
        }
        // Three-byte values below 0x800 are overlong and 0xD800..0xDFFF are surrogates; four-byte
        // values must lie in 0x10000..0x10FFFF, so ED A0 80 (0xD800) and F4 90 80 80 (0x110000)
        // are refused.
        if ((dalsze == 2 && (punkt < 0x800 || (punkt >= 0xD800 && punkt <= 0xDFFF))) ||
            (dalsze == 3 && (punkt < 0x10000 || punkt > 0x10FFFF)))
            return -1;
        i += dalsze + 1;
        ++ile;
    }
    return ile;
}

}  // namespace

bool czyKluczAdresu(std::string_view klucz) {
    return klucz.size() == 64 &&
           std::all_of(klucz.begin(), klucz.end(), [](char z) { return (z >= '0' && z <= '9') || (z >= 'a' && z <= 'f'); });
}

std::optional<std::string> poprawnaNazwaAdresu(std::string_view nazwa) {
    // Trimming comes first, so the '\r' of a CRLF line end is removed before the control check
    // instead of rejecting the name.
    nazwa = przytnij(nazwa);
    // Without control characters no line end can ever enter the file.
    for (char z : nazwa)
        if (static_cast<unsigned char>(z) < 0x20 || z == 0x7F) return std::nullopt;
    const long punkty = punktyKodoweUtf8(nazwa);
    // The limit counts code points, not bytes: 64 copies of 'ż' are 128 bytes and still pass.
    if (punkty < 1 || punkty > static_cast<long>(najdluzszaNazwaAdresu)) return std::nullopt;
    return std::string(nazwa);
}

void KsiazkaAdresowa::wczytaj() {
    lista.clear();
    indeks.clear();
    uszkodzone.clear();
    nieczytelny = false;
    // A FIFO in its place would block the start for ever.
    const StanPliku stan = zbadajPlik(sciezka);
    if (stan == StanPliku::Brak) return;
    ZawartoscPliku plik;
    // Anything other than a regular file, or a failed read, marks the book unreadable, so zapisz
    // will not overwrite it.
    if (stan != StanPliku::Zwykly || !plik.wczytaj(sciezka)) {
        nieczytelny = true;
        return;
    }
    const std::string_view tekst = plik.widok();
    std::size_t i = 0;
    while (i < tekst.size()) {
        // A last line without '\n' ends at the end of the text; after a final '\n', i equals the
        // size, so no empty line follows.
        const std::size_t koniec = std::min(tekst.find('\n', i), tekst.size());
        const std::string_view linia = tekst.substr(i, koniec - i);
        i = koniec + 1;

        const std::string_view klucz = linia.substr(0, 64);
        std::optional<std::string> nazwa;
        // An entry needs 64 key characters, one space, then a name that passes
        // poprawnaNazwaAdresu; any further spaces after the first are trimmed from the name.
        if (linia.size() > 64 && linia[64] == ' ' && czyKluczAdresu(klucz)) nazwa = poprawnaNazwaAdresu(linia.substr(65));
        if (!nazwa) {
            uszkodzone.push_back({lista.size(), std::string(linia), {}});
            continue;
        }
        std::string kluczTekst(klucz);
        if (indeks.count(kluczTekst)) {
            // A repeat keeps its key so that usun can drop it together with the entry.
            uszkodzone.push_back({lista.size(), std::string(linia), std::move(kluczTekst)});
            continue;
        }
        indeks.emplace(kluczTekst, lista.size());
        lista.push_back({std::move(kluczTekst), std::move(*nazwa)});
    }
}

bool KsiazkaAdresowa::zapisz() const {
    if (nieczytelny) return false;
    std::string tresc;
    std::size_t u = 0;
    for (std::size_t w = 0; w <= lista.size(); ++w) {
        // Worked order: two entries and one kept line with przed 1 give entry 0, then the kept
        // line, then entry 1. Every line gets a '\n', so a file read without a final newline gains
        // one.
        for (; u < uszkodzone.size() && uszkodzone[u].przed <= w; ++u) tresc += uszkodzone[u].tekst + '\n';
        if (w < lista.size()) tresc += lista[w].klucz + ' ' + lista[w].nazwa + '\n';
    }
    for (; u < uszkodzone.size(); ++u) tresc += uszkodzone[u].tekst + '\n';
    // Who the user pays is nobody else's business.
    return zapiszPlikAtomowo(sciezka, tresc, 0600);
}

WynikUstawienia KsiazkaAdresowa::ustaw(const std::string& klucz, const std::string& nazwa) {
    if (!czyKluczAdresu(klucz)) return WynikUstawienia::ZlyKlucz;
    std::optional<std::string> nowa = poprawnaNazwaAdresu(nazwa);
    if (!nowa) return WynikUstawienia::ZlaNazwa;

    const auto it = indeks.find(klucz);
    if (it != indeks.end()) {
        std::string poprzednia = std::exchange(lista[it->second].nazwa, std::move(*nowa));
        if (zapisz()) return WynikUstawienia::Zmieniono;
        lista[it->second].nazwa = std::move(poprzednia);
        return WynikUstawienia::BladZapisu;
    }
    lista.push_back({klucz, std::move(*nowa)});
    if (zapisz()) {
        // The index gets the new position only after the save succeeds, so a failure only needs to
        // pop the entry.
        indeks.emplace(klucz, lista.size() - 1);
        return WynikUstawienia::Dodano;
    }
    lista.pop_back();
    return WynikUstawienia::BladZapisu;
}

WynikUsuniecia KsiazkaAdresowa::usun(const std::string& klucz) {
    const auto it = indeks.find(klucz);
    if (it == indeks.end()) return WynikUsuniecia::Brak;
    const std::size_t pozycja = it->second;

    std::vector<WpisKsiazki> nowaLista = lista;
    nowaLista.erase(nowaLista.begin() + static_cast<std::ptrdiff_t>(pozycja));
    // A repeat of the key would be the entry again at the next load.
    std::vector<Uszkodzona> noweUszkodzone;
    for (const Uszkodzona& u : uszkodzone) {
        if (u.powtorzonyKlucz == klucz) continue;
        noweUszkodzone.push_back(u);
        // Kept lines after the removed entry move down by one: with entries a and b and a line at
        // przed 2, removing a gives przed 1, which is still after b.
        if (u.przed > pozycja) --noweUszkodzone.back().przed;
    }
    std::swap(lista, nowaLista);
    std::swap(uszkodzone, noweUszkodzone);
    // On failure the second pair of swaps restores the old vectors; indeks has not been touched
    // yet, so it still matches.
    if (!zapisz()) {
        std::swap(lista, nowaLista);
        std::swap(uszkodzone, noweUszkodzone);
        return WynikUsuniecia::BladZapisu;
    }
    indeks.erase(it);
    for (auto& [k, i] : indeks)
        if (i > pozycja) --i;
    return WynikUsuniecia::Usunieto;
}

const std::string& KsiazkaAdresowa::nazwa(const std::string& klucz) const {
    // A missing key returns a reference to one static empty string.
    static const std::string pusta;
    const auto it = indeks.find(klucz);
    return it == indeks.end() ? pusta : lista[it->second].nazwa;
}
