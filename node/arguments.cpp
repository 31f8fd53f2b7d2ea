/*
 * Reads whole-text integers and ports from command-line words, and takes a "--port P" pair out of
 * an argument list, reporting a bad or missing value.
 */
#include "node/arguments.h"

#include "node/exit_codes.h"
#include "node/output.h"
#include "node/usage.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

// The digit scan before strtoll refuses what strtoll alone would accept, such as leading spaces or
// trailing letters, and a lone sign is refused too. errno is cleared first, so a stale ERANGE is
// not read as overflow. "+5" gives 5; "99999999999" exceeds INT_MAX and gives false.
bool parsujLiczbe(const std::string& tekst, int& wynik) {
    if (tekst.empty()) return false;
    std::size_t i = (tekst[0] == '-' || tekst[0] == '+') ? 1 : 0;
    if (i == tekst.size()) return false;
    for (std::size_t j = i; j < tekst.size(); ++j)
        if (tekst[j] < '0' || tekst[j] > '9') return false;
    errno = 0;
    const long long wartosc = std::strtoll(tekst.c_str(), nullptr, 10);
    if (errno == ERANGE || wartosc < INT_MIN || wartosc > INT_MAX) return false;
    wynik = static_cast<int>(wartosc);
    return true;
}

bool parsujPort(const std::string& tekst, int& port) {
    int wartosc = 0;
    if (!parsujLiczbe(tekst, wartosc) || wartosc < 1 || wartosc > 65535) return false;
    port = wartosc;
    return true;
}

std::optional<int> wyjmijWlasnyPort(std::vector<std::string>& argumenty, int& port) {
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        if (argumenty[i] != "--port") continue;
        if (i + 1 >= argumenty.size()) return bladUzycia("Brak numeru po --port.");
        if (!parsujPort(argumenty[i + 1], port)) {
            wypiszBlad("Niepoprawny port.");
            return kodBledu;
        }
        // The flag and its value are both erased, so callers see only the remaining arguments;
        // only the first "--port" is handled.
        argumenty.erase(argumenty.begin() + static_cast<long>(i), argumenty.begin() + static_cast<long>(i) + 2);
        return std::nullopt;
    }
    return std::nullopt;
}
