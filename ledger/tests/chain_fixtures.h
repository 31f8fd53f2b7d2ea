#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger/block.h"
#include "ledger/transaction.h"
#include "wallet/wallet.h"

// Two fixed key pairs, so that failures are reproducible.
inline Portfel portfelZBajtu(unsigned char bajt) {
    Portfel p;
    unsigned char ziarno[32];
    for (auto& b : ziarno) b = bajt;
    p.odtworzZZiarna(ziarno);
    return p;
}

// A block finished at the given difficulty, like wykopBlok does.
inline Blok wykopany(std::int32_t indeks, std::vector<Transakcja> transakcje, const std::string& poprzedniHash,
                     int trudnosc) {
    Blok b(indeks, std::move(transakcje), poprzedniHash);
    b.wykop(trudnosc);
    return b;
}

// Runs `f` and returns what it wrote to standard output.
template <typename F>
std::string wyjscieZ(F&& f) {
    ::testing::internal::CaptureStdout();
    f();
    return ::testing::internal::GetCapturedStdout();
}
