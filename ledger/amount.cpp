/*
 * Converts between decimal coin text with at most 8 places and whole units held in a signed 64-bit
 * integer. parsujKwote splits the text at the dot and pads the fraction to 8 digits. It then
 * combines the two parts with an overflow check. zapiszKwote writes units back with the fraction's
 * trailing zeros dropped, and formatujKwote wraps it in a string.
 */
#include "amount.h"

#include <charconv>
#include <limits>

#include "coin.h"

namespace {

bool sameCyfry(const std::string& tekst) {
    for (const char c : tekst) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::int64_t parsujKwote(const std::string& tekst, bool& ok) {
    ok = false;
    // Empty text fails with 0 and ok false.
    if (tekst.empty()) return 0;

    std::string kopia = tekst;
    for (auto& c : kopia) {
        if (c == ',') c = '.';
    }

    std::string calosc = kopia;
    std::string ulamek;
    const auto kropka = kopia.find('.');
    if (kropka != std::string::npos) {
        calosc = kopia.substr(0, kropka);
        ulamek = kopia.substr(kropka + 1);
        // Refuses a second dot, more than 8 places and an empty integer part such as ".5". "5."
        // passes with an empty fraction, which pads to eight zeros.
        if (ulamek.find('.') != std::string::npos || ulamek.size() > 8 || calosc.empty()) return 0;
    }
    // Digits only, so signs, spaces and other characters all fail.
    if (calosc.empty() || !sameCyfry(calosc) || !sameCyfry(ulamek)) return 0;
    ulamek.append(8 - ulamek.size(), '0');

    try {
        const std::int64_t w = std::stoll(calosc);
        const std::int64_t f = std::stoll(ulamek);
        // Rejects any value whose units would pass the int64 maximum. stoll's out_of_range for a
        // very long integer part is caught below.
        if (w > (std::numeric_limits<std::int64_t>::max() - f) / jednostekNaMonete) return 0;
        ok = true;
        return w * jednostekNaMonete + f;
    } catch (const std::exception&) {
        return 0;
    }
}

std::size_t zapiszKwote(std::int64_t kwota, char* cel) {
    // Unsigned magnitude, so the smallest value shows as -92233720368.54775808.
    const std::uint64_t wielkosc =
        kwota < 0 ? 0 - static_cast<std::uint64_t>(kwota) : static_cast<std::uint64_t>(kwota);
    const std::uint64_t jednostki = static_cast<std::uint64_t>(jednostekNaMonete);
    char* p = cel;
    if (kwota < 0) *p++ = '-';
    p = std::to_chars(p, cel + najdluzszaKwota, wielkosc / jednostki).ptr;
    // The fraction's 8 digits without the trailing zeros.
    std::uint64_t ulamek = wielkosc % jednostki;
    if (ulamek > 0) {
        int miejsc = 8;
        // A fraction of 50000000 units becomes 5 with 1 place (".5"); 1200 becomes 12 with 6
        // places (".000012").
        while (ulamek % 10 == 0) {
            ulamek /= 10;
            --miejsc;
        }
        *p++ = '.';
        // Written right to left over exactly `miejsc` places, so the fraction's leading zeros are
        // kept.
        for (int i = miejsc - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + ulamek % 10);
            ulamek /= 10;
        }
        p += miejsc;
    }
    return static_cast<std::size_t>(p - cel);
}

std::string formatujKwote(std::int64_t kwota) {
    // Exactly the longest text; zapiszKwote writes no terminating NUL.
    char tekst[najdluzszaKwota];
    return std::string(tekst, zapiszKwote(kwota, tekst));
}
