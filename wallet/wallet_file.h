#pragma once
#include <string>
#include <vector>

inline const std::string plikPortfela = "moj_portfel.dat";

// Derives the pair from the phrase and saves it to moj_portfel.dat.
bool utworzPortfelZFrazy(const std::vector<std::string>& fraza);
