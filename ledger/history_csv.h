#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One row of the history as the spreadsheet export writes it.
struct WierszCsvHistorii {
    std::int64_t czas = 0;  // seconds since the epoch, UTC
    std::string rodzaj;     // the kind's text, the caller's words
    std::string klucz;      // the other side's address
    std::string nazwa;      // its name in the address book, may be empty
    std::int64_t kwota = 0;  // units
    std::int64_t blok = 0;
    std::int64_t saldoPo = 0;  // units
};

// The file's text: the header "data,rodzaj,klucz,nazwa,kwota,blok,saldo_po"
// and a line per row, each ended by CR LF, fields quoted where they must be.
// Key and name, which come from other people, get a leading apostrophe when
// they would start a spreadsheet formula.
std::string csvHistorii(const std::vector<WierszCsvHistorii>& wiersze);
// That text saved at the path, replaced whole through a temporary file: an
// export cut short leaves the file as it was. False when that failed.
bool zapiszCsvHistorii(const std::string& sciezka, const std::vector<WierszCsvHistorii>& wiersze);

// "2026-12-13T18:25:00Z"; times before 1970 or after 9999 are clamped to them.
std::string dataCsv(std::int64_t czas);

// Units as coins with exactly eight places: -1 -> "-0.00000001".
std::string kwotaCsv(std::int64_t kwota);
