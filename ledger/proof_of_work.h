#pragma once
#include <cstdint>
#include <string>

#include "block.h"

// The search of Blok::wykop without its console lines: tests the stored hash,
// then raises nonce (wrapping at the top) until the hash starts with
// `trudnosc` zeros, and stores that nonce and hash in the block.
void szukajDowoduPracy(Blok& blok, int trudnosc);

// Tests the nonces od, od+1, ... (wrapping), at most `ile` of them, in order,
// with the block's other fields as they are. True with the first nonce that
// qualifies and its hash; the block is not changed.
bool szukajNonceWZakresie(const Blok& blok, int trudnosc, std::int64_t od, std::uint64_t ile, std::int64_t& nonce,
                          std::string& hash);
