#pragma once
#include <regex>
#include <string>
#include <vector>

#include "test_support/chain_helpers.h"
#include "wallet/phrase.h"

// A valid phrase and the wallet it gives.
inline const std::string frazaTestowa =
    "abandon ability able about above absent absorb abstract absurd abuse access accident";

inline Portfel portfelZFrazy(const std::string& tekst) {
    return portfelZFrazy(podzielNaSlowa(tekst));
}

inline std::string adresFrazy(const std::string& tekst) {
    return adresZFrazy(podzielNaSlowa(tekst));
}

// The hashes of the blocks a process mined, from its console lines.
inline std::vector<std::string> wykopaneHashe(const std::string& wyjscie) {
    static const std::regex wzor("SUKCES! Znaleziono Hash: ([0-9a-f]{64})");
    std::vector<std::string> hashe;
    for (std::sregex_iterator i(wyjscie.begin(), wyjscie.end(), wzor), koniec; i != koniec; ++i)
        hashe.push_back((*i)[1]);
    return hashe;
}
