#pragma once
#include <string>

#include "ledger/blockchain.h"

// The generated 100,000-block chain, mined once and kept in the build folder.
inline constexpr int blokowLancuchaTestowego = 100000;
const std::string& sciezkaLancuchaTestowego();
const Blockchain& lancuchTestowy();

// Silences standard output (the miner's console lines) while it lives.
class CichaKonsola {
public:
    CichaKonsola();
    ~CichaKonsola();
    CichaKonsola(const CichaKonsola&) = delete;
    CichaKonsola& operator=(const CichaKonsola&) = delete;

private:
    int zapisane;
};
