#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/adoption.h"
#include "ledger/blockchain.h"

// Ten zero-padded digits of the chain text's length, the chain text, the list text.
std::string zbudujZadanieWymiany(const std::string& tekstLancucha, const std::string& tekstListy);

// The length of the chain part, from the request's first ten digits; false
// when they hold none that fits in the request (then it is all chain).
bool dlugoscLancuchaWZadaniu(std::string_view zadanie, std::size_t& dlugosc);

struct CzesciZadania {
    std::string lancuch;
    std::string lista;
};
CzesciZadania podzielZadanie(const std::string& zadanie);

// The adoption rule: valid, strictly longer than the file's chain and not
// lowering the balance of `wlasnyAdres` (empty switches that test off).
// `lancuch` holds the file's chain on return once the received one was valid.
PrzyjecieLancucha przyjmijLancuch(Blockchain& lancuch, const std::string& tekst, const std::string& sciezkaLancucha,
                                  const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje = {});

// przyjmijLancuch with the default options; true when adopted.
bool przyjmijLancuchJesliLepszy(Blockchain& lancuch, const std::string& tekst, const std::string& sciezkaLancucha,
                                const std::string& wlasnyAdres);

