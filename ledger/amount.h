#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Decimal coins with at most 8 places ("." or ","), to units. On any failure
// returns 0 with ok false.
std::int64_t parsujKwote(const std::string& tekst, bool& ok);

// Units to decimal coins without trailing zeros, e.g. 150000000 -> "1.5".
std::string formatujKwote(std::int64_t kwota);

// The longest text of formatujKwote: "-92233720368.54775808".
constexpr std::size_t najdluzszaKwota = 21;

// formatujKwote's text written to `cel` (room for najdluzszaKwota characters,
// no terminating NUL), for callers that make many; returns its length.
std::size_t zapiszKwote(std::int64_t kwota, char* cel);
