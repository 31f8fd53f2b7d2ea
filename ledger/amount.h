#pragma once
#include <cstdint>
#include <string>

// Decimal coins with at most 8 places ("." or ","), to units. On any failure
// returns 0 with ok false.
std::int64_t parsujKwote(const std::string& tekst, bool& ok);

// Units to decimal coins without trailing zeros, e.g. 150000000 -> "1.5".
std::string formatujKwote(std::int64_t kwota);
