#pragma once
#include <string>

#include "wallet/phrase.h"
#include "wallet/wallet.h"

// A valid phrase and the wallet it gives.
inline const std::string frazaTestowa =
    "abandon ability able about above absent absorb abstract absurd abuse access accident";

inline Portfel portfelZFrazy(const std::string& tekst) {
    unsigned char ziarno[32];
    ziarnoZFrazy(podzielNaSlowa(tekst), ziarno);
    Portfel portfel;
    portfel.odtworzZZiarna(ziarno);
    return portfel;
}

inline std::string adresFrazy(const std::string& tekst) {
    return portfelZFrazy(tekst).kluczPublicznyHex();
}
