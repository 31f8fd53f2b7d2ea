/*
 * One coin is 100000000 units, so the block reward is 50 coins.
 */
#pragma once
#include <cstdint>
#include <string>

constexpr std::int64_t jednostekNaMonete = 100000000;
constexpr std::int64_t nagrodaZaBlok = 5000000000;

inline const std::string nazwaMonety = "Kettlebright";
inline const std::string symbolMonety = "KTB";
