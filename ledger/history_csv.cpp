#include "ledger/history_csv.h"

#include <cstdio>
#include <string_view>

#include "files/atomic_file.h"
#include "ledger/coin.h"

namespace {

// 9999-12-31T23:59:59Z: past it the year no longer has four digits.
constexpr std::int64_t ostatniaSekunda = 253402300799;

// A field of the file: quoted when it holds a separator, a quote or a line
// end, quotes doubled.
void dopiszPole(std::string& cel, std::string_view pole) {
    if (pole.find_first_of(",\"\r\n") == std::string_view::npos) {
        cel += pole;
        return;
    }
    cel += '"';
    for (char z : pole) {
        if (z == '"') cel += '"';
        cel += z;
    }
    cel += '"';
}

// A text someone else chose: a spreadsheet must show it, not run it.
void dopiszObcePole(std::string& cel, std::string_view pole) {
    if (!pole.empty() && std::string_view("=+-@\t\r").find(pole.front()) != std::string_view::npos)
        dopiszPole(cel, "'" + std::string(pole));
    else
        dopiszPole(cel, pole);
}

}  // namespace

std::string dataCsv(std::int64_t czas) {
    if (czas < 0) czas = 0;
    if (czas > ostatniaSekunda) czas = ostatniaSekunda;
    const std::int64_t dni = czas / 86400;
    const std::int64_t sekundy = czas % 86400;
    // Days to a civil date; the era arithmetic needs no negative case here.
    const std::int64_t z = dni + 719468;
    const std::int64_t era = z / 146097;
    const std::int64_t dzienEry = z - era * 146097;
    const std::int64_t rokEry = (dzienEry - dzienEry / 1460 + dzienEry / 36524 - dzienEry / 146096) / 365;
    const std::int64_t dzienRoku = dzienEry - (365 * rokEry + rokEry / 4 - rokEry / 100);
    const std::int64_t mp = (5 * dzienRoku + 2) / 153;
    const std::int64_t dzien = dzienRoku - (153 * mp + 2) / 5 + 1;
    const std::int64_t miesiac = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t rok = rokEry + era * 400 + (miesiac <= 2 ? 1 : 0);
    char tekst[48];
    std::snprintf(tekst, sizeof tekst, "%04d-%02d-%02dT%02d:%02d:%02dZ", static_cast<int>(rok),
                  static_cast<int>(miesiac), static_cast<int>(dzien), static_cast<int>(sekundy / 3600),
                  static_cast<int>(sekundy / 60 % 60), static_cast<int>(sekundy % 60));
    return tekst;
}

std::string kwotaCsv(std::int64_t kwota) {
    // In unsigned arithmetic the magnitude of INT64_MIN fits.
    const std::uint64_t wartosc =
        kwota < 0 ? 0 - static_cast<std::uint64_t>(kwota) : static_cast<std::uint64_t>(kwota);
    const auto naMonete = static_cast<std::uint64_t>(jednostekNaMonete);
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%s%llu.%08llu", kwota < 0 ? "-" : "",
                  static_cast<unsigned long long>(wartosc / naMonete),
                  static_cast<unsigned long long>(wartosc % naMonete));
    return tekst;
}

std::string csvHistorii(const std::vector<WierszCsvHistorii>& wiersze) {
    std::string csv = "data,rodzaj,klucz,nazwa,kwota,blok,saldo_po\r\n";
    csv.reserve(csv.size() + wiersze.size() * 160);
    for (const WierszCsvHistorii& w : wiersze) {
        csv += dataCsv(w.czas);
        csv += ',';
        dopiszPole(csv, w.rodzaj);
        csv += ',';
        dopiszObcePole(csv, w.klucz);
        csv += ',';
        dopiszObcePole(csv, w.nazwa);
        csv += ',';
        csv += kwotaCsv(w.kwota);
        csv += ',';
        csv += std::to_string(w.blok);
        csv += ',';
        csv += kwotaCsv(w.saldoPo);
        csv += "\r\n";
    }
    return csv;
}

bool zapiszCsvHistorii(const std::string& sciezka, const std::vector<WierszCsvHistorii>& wiersze) {
    return zapiszPlikAtomowo(sciezka, csvHistorii(wiersze));
}
