/*
 * Renders the chain as Polish text lines. Blocks are walked newest first, and each transaction
 * goes to liniaLancucha together with the Polish format table and a console helper for
 * descriptions, key prefixes and amounts. Formats are filled by a one-pass %1 to %9 substitution.
 */
#include "node/chain_lines.h"

#include <initializer_list>
#include <string_view>

#include "ledger/amount.h"
#include "ledger/coin.h"
#include "ledger/history.h"

namespace {

// %1 to %9 of a format filled in one pass, as the window fills its translated
// formats: a field that holds "%2" itself stays as it is.
std::string wypelnijWzor(std::string_view wzor, std::initializer_list<std::string_view> pola) {
    // A '%' followed by a digit above the number of fields, or by any other character, is copied
    // as it is. For example, "Blok #%1: %2" with the fields "7" and "%2" gives "Blok #7: %2",
    // because inserted text is never scanned again.
    std::string wynik;
    for (std::size_t i = 0; i < wzor.size(); ++i) {
        const char nastepny = i + 1 < wzor.size() ? wzor[i + 1] : '\0';
        const bool pole = wzor[i] == '%' && nastepny >= '1' && nastepny <= '9' &&
                          static_cast<std::size_t>(nastepny - '0') <= pola.size();
        if (pole) {
            // The digit is one-based: %1 takes the first field.
            wynik += pola.begin()[nastepny - '1'];
            ++i;
        } else {
            wynik += wzor[i];
        }
    }
    return wynik;
}

// The command-line tool writes its lines in Polish.
struct WzorPolski {
    std::string_view tekst;

    template <typename... Pola>
    std::string wypelnij(const Pola&... pola) const {
        return wypelnijWzor(tekst, {std::string_view(pola)...});
    }
};

const WzoryLinii<WzorPolski> wzoryPolskie{
    {"Blok #%1: %2"},
    {"Blok #%1: NAGRODA ZA KOPANIE  +%2"},
    {"Blok #%1: nagroda dla %2  +%3"},
    {"Blok #%1: WYSLANO DO SIEBIE  %2"},
    {"Blok #%1: WYSLANO do %2  -%3"},
    {"Blok #%1: OTRZYMANO od %2  +%3"},
    {"Blok #%1: %2 -> %3  %4"},
};

// Gives the first 12 characters of the key followed by "..."; a shorter key is kept whole before
// the dots.
std::string prefiksKlucza(const std::string& klucz) {
    return klucz.substr(0, 12) + "...";
}

struct TekstyKonsoli {
    const std::string& opis(const std::string& opis) const { return opis; }
    std::string prefiks(const std::string& klucz) const { return prefiksKlucza(klucz); }
    std::string kwota(std::int64_t kwota) const { return tekstKwoty(kwota); }
};

}  // namespace

std::string tekstKwoty(std::int64_t kwota) {
    return formatujKwote(kwota) + " " + symbolMonety;
}

std::string tekstLancucha(const Blockchain& lancuch, const std::string& wlasnyAdres) {
    const TekstyKonsoli teksty;
    std::string tekst;
    const std::vector<Blok>& bloki = lancuch.pobierzBloki();
    for (auto blok = bloki.rbegin(); blok != bloki.rend(); ++blok) {
        const std::string numer = std::to_string(blok->indeks);
        for (const Transakcja& t : blok->transakcje) {
            // A separator goes before every line except the first, so the text has no trailing
            // line end.
            if (!tekst.empty()) tekst += '\n';
            tekst += liniaLancucha(wzoryPolskie, t, wlasnyAdres, numer, teksty);
        }
    }
    return tekst;
}
