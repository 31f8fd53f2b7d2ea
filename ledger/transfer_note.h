#pragma once
#include <cstdint>
#include <string>

#include "blockchain.h"

// The note of a new transfer that will be mined on `lancuch`. Empty, unless
// the chain already holds this very transfer (same sender, recipient, amount
// and empty note): signed again it would carry the same signature, which
// validation refuses as a replay. Then a short tag that no such transfer in
// the chain has: "#", the time in seconds, "-" and six random digits.
std::string opisNowegoPrzelewu(const Blockchain& lancuch, const std::string& nadawca, const std::string& odbiorca,
                               std::int64_t kwota);
