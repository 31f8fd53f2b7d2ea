#pragma once
#include <string>

#include "ledger/blockchain.h"

// Ten zero-padded digits of the chain text's length, the chain text, the list text.
std::string zbudujZadanieWymiany(const std::string& tekstLancucha, const std::string& tekstListy);

struct CzesciZadania {
    std::string lancuch;
    std::string lista;
};
CzesciZadania podzielZadanie(const std::string& zadanie);

// The adoption rule: valid, strictly longer than the file's chain and not
// lowering the balance of `wlasnyAdres` (empty switches that test off).
bool przyjmijLancuchJesliLepszy(Blockchain& lancuch, const std::string& tekst,
                                const std::string& sciezkaLancucha, const std::string& wlasnyAdres);
