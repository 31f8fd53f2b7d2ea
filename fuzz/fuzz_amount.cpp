// Amounts typed by the user: parse against a reference of the grammar, and
// format any count and read it back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz/check.h"
#include "ledger/amount.h"

namespace {

bool czyCyfry(const std::string& tekst) {
    for (char znak : tekst)
        if (znak < '0' || znak > '9') return false;
    return true;
}

// Digits, optionally a separator and up to eight digits: the value, or -1 when
// the text is not an amount or does not fit.
__int128 kwotaWzorcowa(const std::string& tekst) {
    const std::size_t separator = tekst.find_first_of(".,");
    const std::string calosc = tekst.substr(0, separator);
    std::string ulamek = separator == std::string::npos ? "" : tekst.substr(separator + 1);
    if (calosc.empty() || !czyCyfry(calosc) || !czyCyfry(ulamek) || ulamek.size() > 8) return -1;
    ulamek.resize(8, '0');
    const __int128 limit = std::numeric_limits<std::int64_t>::max();
    __int128 wartosc = 0;
    for (char znak : calosc) {
        wartosc = wartosc * 10 + (znak - '0');
        if (wartosc > limit) return -1;
    }
    wartosc = wartosc * 100000000 + std::stoll(ulamek);
    return wartosc > limit ? -1 : wartosc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile) {
    const std::string tekst(reinterpret_cast<const char*>(dane), ile);

    bool ok = true;
    const std::int64_t kwota = parsujKwote(tekst, ok);
    const __int128 wzorzec = kwotaWzorcowa(tekst);
    KB_SPRAWDZ(ok == (wzorzec >= 0));
    KB_SPRAWDZ(kwota == (ok ? static_cast<std::int64_t>(wzorzec) : 0));
    if (ok) {
        bool ponownieOk = false;
        KB_SPRAWDZ(parsujKwote(formatujKwote(kwota), ponownieOk) == kwota && ponownieOk);
    }

    if (ile >= sizeof(std::int64_t)) {
        std::int64_t liczba;
        std::memcpy(&liczba, dane, sizeof liczba);
        const std::string napis = formatujKwote(liczba);
        bool ponownieOk = false;
        if (liczba >= 0)
            KB_SPRAWDZ(parsujKwote(napis, ponownieOk) == liczba && ponownieOk);
        else if (liczba != std::numeric_limits<std::int64_t>::min())
            KB_SPRAWDZ(napis == "-" + formatujKwote(-liczba));
    }
    return 0;
}
