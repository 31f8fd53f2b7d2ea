/*
 * Tests the history CSV export in three ways. Output of csvHistorii is parsed back by a strict RFC
 * 4180 reader and compared field by field. kwotaCsv is checked as fixed-point text with eight
 * decimals, and dataCsv as UTC ISO 8601 time, both at the int64 extremes. Text fields starting
 * with -, @, =, +, tab or CR return with a leading apostrophe, while the kind and number columns
 * come back as written. Dates are also compared with gmtime_r and strftime from 1970 to 9999.
 */
#include "ledger/history_csv.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>

namespace {

// INT64_MIN has no positive counterpart in int64, yet its expected text shows the full magnitude,
// -92233720368.54775808.
constexpr std::int64_t najmniejszaLiczba = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t najwiekszaLiczba = std::numeric_limits<std::int64_t>::max();

// A strict reader of RFC 4180: every record ends with CR LF, a quoted field
// is followed by a comma or the record's end, an unquoted one holds no quote
// or line end. Fails the test (and returns what it has) on anything else.
std::vector<std::vector<std::string>> czytajCsvHistorii(const std::string& tekst) {
    // rekordy holds finished records, rekord collects the fields of the current one, and i is the
    // byte position.
    std::vector<std::vector<std::string>> rekordy;
    std::vector<std::string> rekord;
    std::size_t i = 0;
    while (i < tekst.size()) {
        std::string pole;
        // A quoted field runs to its closing quote and takes any bytes, commas and line ends
        // included.
        if (tekst[i] == '"') {
            ++i;
            for (;;) {
                if (i >= tekst.size()) {
                    ADD_FAILURE() << "niezamkniety cudzyslow";
                    return rekordy;
                }
                if (tekst[i] == '"') {
                    // A doubled quote is one literal quote: the input "a""b" gives the field a"b.
                    if (i + 1 < tekst.size() && tekst[i + 1] == '"') {
                        pole += '"';
                        i += 2;
                        continue;
                    }
                    // A single quote ends the field; the byte after it is checked below.
                    ++i;
                    break;
                }
                pole += tekst[i++];
            }
        } else {
            // An unquoted field ends at a comma or CR. If the text ends instead, the record check
            // below fails for lack of CR LF.
            while (i < tekst.size() && tekst[i] != ',' && tekst[i] != '\r') {
                if (tekst[i] == '"' || tekst[i] == '\n') {
                    ADD_FAILURE() << "cudzyslow lub LF w polu bez cudzyslowu, bajt " << i;
                    return rekordy;
                }
                pole += tekst[i++];
            }
        }
        rekord.push_back(pole);
        if (i < tekst.size() && tekst[i] == ',') {
            ++i;
        } else if (tekst.compare(i, 2, "\r\n") == 0) {
            i += 2;
            rekordy.push_back(std::move(rekord));
            rekord.clear();
        } else {
            ADD_FAILURE() << "brak CR LF na koncu rekordu, bajt " << i;
            return rekordy;
        }
    }
    return rekordy;
}

}  // namespace

TEST(CsvHistorii, OdczytDajeTeSamePola) {
    // The "-" and "@" prefixes below turn this key into text that starts like a formula.
    const std::string klucz(64, 'a');
    const std::vector<WierszCsvHistorii> wiersze = {
        {0, "otrzymano", klucz, "Kowalski, \"Jan\"\nlinia druga\r\nkoniec", 5000000000, 1, 5000000000},
        {1797186300, "wyslano", klucz, "Zażółć gęślą jaźń Ґалина", -1, 7, 4999999999},
        {2147483648, "otrzymano", "-" + klucz, "=HYPERLINK(\"http://x\";\"a\")", najwiekszaLiczba, 2,
         najmniejszaLiczba},
        {4102444800, "-korekta", "@" + klucz, "+48 123", najmniejszaLiczba, 3, 0},
        {5, "wyslano", klucz, "\tTab", 1, 4, -150000000},
        {6, "wyslano", klucz, "\rCR", 2, 5, 0},
        {7, "nagroda", "", "", 100000000, 6, 100000000},
        {8, "rodzaj, \"nasz\"", klucz, "A=B-C", 0, 7, 0},
    };
    // The header comes first. Amounts are in hundred-millionths: 5000000000 becomes 50.00000000
    // and -1 becomes -0.00000001.
    const std::vector<std::vector<std::string>> oczekiwane = {
        {"data", "rodzaj", "klucz", "nazwa", "kwota", "blok", "saldo_po"},
        {"1970-01-01T00:00:00Z", "otrzymano", klucz, "Kowalski, \"Jan\"\nlinia druga\r\nkoniec", "50.00000000",
         "1", "50.00000000"},
        {"2026-12-13T18:25:00Z", "wyslano", klucz, "Zażółć gęślą jaźń Ґалина", "-0.00000001", "7",
         "49.99999999"},
        {"2038-01-19T03:14:08Z", "otrzymano", "'-" + klucz, "'=HYPERLINK(\"http://x\";\"a\")",
         "92233720368.54775807", "2", "-92233720368.54775808"},
        // Our own kind is written as given; numbers are never marked.
        {"2100-01-01T00:00:00Z", "-korekta", "'@" + klucz, "'+48 123", "-92233720368.54775808", "3",
         "0.00000000"},
        {"1970-01-01T00:00:05Z", "wyslano", klucz, "'\tTab", "0.00000001", "4", "-1.50000000"},
        {"1970-01-01T00:00:06Z", "wyslano", klucz, "'\rCR", "0.00000002", "5", "0.00000000"},
        {"1970-01-01T00:00:07Z", "nagroda", "", "", "1.00000000", "6", "1.00000000"},
        {"1970-01-01T00:00:08Z", "rodzaj, \"nasz\"", klucz, "A=B-C", "0.00000000", "7", "0.00000000"},
    };
    const std::vector<std::vector<std::string>> odczytane = czytajCsvHistorii(csvHistorii(wiersze));
    // ASSERT, so the loop below never reads past odczytane.
    ASSERT_EQ(odczytane.size(), oczekiwane.size());
    for (std::size_t r = 0; r < oczekiwane.size(); ++r) {
        // Names the row in any failure message.
        SCOPED_TRACE(r);
        EXPECT_EQ(odczytane[r], oczekiwane[r]);
    }

    // With no rows the output is still the header record with its CR LF.
    EXPECT_EQ(csvHistorii({}), "data,rodzaj,klucz,nazwa,kwota,blok,saldo_po\r\n");
}

TEST(CsvHistorii, Kwoty) {
    // The sign is written even when the whole part is 0, e.g. -1 gives -0.00000001.
    const std::pair<std::int64_t, const char*> przypadki[] = {
        {0, "0.00000000"},
        {1, "0.00000001"},
        {-1, "-0.00000001"},
        {99999999, "0.99999999"},
        {100000000, "1.00000000"},
        {-100000000, "-1.00000000"},
        {150000000, "1.50000000"},
        {5000000000, "50.00000000"},
        {-123456789, "-1.23456789"},
        {najwiekszaLiczba, "92233720368.54775807"},
        {najmniejszaLiczba + 1, "-92233720368.54775807"},
        {najmniejszaLiczba, "-92233720368.54775808"},
    };
    for (const auto& [kwota, tekst] : przypadki) EXPECT_EQ(kwotaCsv(kwota), tekst) << kwota;
}

TEST(CsvHistorii, Daty) {
    // 2000 and 2400 have a 29 February and 2100 does not, so 4107542400 is already 1 March.
    // 2147483648 is one past the largest 32-bit signed time.
    const std::pair<std::int64_t, const char*> przypadki[] = {
        {0, "1970-01-01T00:00:00Z"},
        {86399, "1970-01-01T23:59:59Z"},
        {86400, "1970-01-02T00:00:00Z"},
        {94651200, "1972-12-31T12:00:00Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {1797186300, "2026-12-13T18:25:00Z"},
        {2147483647, "2038-01-19T03:14:07Z"},
        {2147483648, "2038-01-19T03:14:08Z"},
        {4107542399, "2100-02-28T23:59:59Z"},
        {4107542400, "2100-03-01T00:00:00Z"},
        {13574649599, "2400-02-29T23:59:59Z"},
        {253402300799, "9999-12-31T23:59:59Z"},
        // Out of range: clamped, still a date a spreadsheet reads.
        {253402300800, "9999-12-31T23:59:59Z"},
        {najwiekszaLiczba, "9999-12-31T23:59:59Z"},
        {-1, "1970-01-01T00:00:00Z"},
        {najmniejszaLiczba, "1970-01-01T00:00:00Z"},
    };
    for (const auto& [czas, tekst] : przypadki) EXPECT_EQ(dataCsv(czas), tekst) << czas;
}

// The whole range against the C library, at an odd step so that every month,
// hour and leap rule is met.
TEST(CsvHistorii, DatyZgodneZBibliotekaC) {
    // The step is 13 days, 1 hour and 7 seconds (1126807 s), so the time of day shifts on every
    // step. That gives about 225,000 instants up to the last second of 9999.
    for (std::int64_t czas = 0; czas <= 253402300799; czas += 13 * 86400 + 3607) {
        const std::time_t t = static_cast<std::time_t>(czas);
        std::tm tm{};
        // gmtime_r is POSIX; on a null result tm would be unset, so the test stops here.
        ASSERT_NE(gmtime_r(&t, &tm), nullptr);
        char wzor[32];
        std::strftime(wzor, sizeof wzor, "%Y-%m-%dT%H:%M:%SZ", &tm);
        // ASSERT stops the loop at the first mismatch instead of reporting every later instant.
        ASSERT_EQ(dataCsv(czas), wzor) << czas;
    }
}
