#pragma once
#include <string>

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
