#pragma once
#include <cstdint>
#include <string>

#include <functional>

#include "blockchain.h"
#include "signature_bytes.h"

// The note of a new transfer that will be mined on `lancuch`. Empty, unless
// the chain already holds this very transfer (same sender, recipient, amount
// and empty note): signed again it would carry the same signature, which
// validation refuses as a replay. Then a short tag that no such transfer in
// the chain has: "#", the time in seconds, "-" and six random digits.
std::string opisNowegoPrzelewu(const Blockchain& lancuch, const std::string& nadawca, const std::string& odbiorca,
                               std::int64_t kwota);

// The new transfer, signed. Signing is deterministic, so this very transfer
// already in a chain would be signed again with the signature it has there:
// while `bylPodpis` says a signature is in the chain, the note becomes a tag
// as above.
Transakcja podpiszNowyPrzelew(const Portfel& portfel, const std::string& odbiorca, std::int64_t kwota,
                              const std::function<bool(const BajtyPodpisu& podpis)>& bylPodpis);
