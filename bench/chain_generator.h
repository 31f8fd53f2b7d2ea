#pragma once
#include <string>

#include "ledger/blockchain.h"
#include "wallet/wallet.h"

// The key pair of the generator's participant `bajt` (1 to 4): a wallet whose
// lists hold every kind of line in the generated chain.
Portfel portfelUczestnika(unsigned char bajt = 1);

// A valid chain: a genesis block with a fixed time stamp, then `liczbaBlokow`
// blocks, each holding a reward and one signed transfer between four fixed
// key pairs, really mined at the chain's difficulty. The same arguments give
// the same chain. sodium_init must have run.
Blockchain wygenerujLancuch(int liczbaBlokow);

// The block that would follow `bloki` in the generated chain, with `opis` as
// the note of its transfer; mined.
Blok nastepnyBlok(const std::vector<Blok>& bloki, int trudnosc, const std::string& opis);

// Loads the chain from `sciezka` when it holds exactly liczbaBlokow + 1
// blocks; otherwise generates it and saves it there. False when neither worked.
bool zapewnijLancuch(Blockchain& lancuch, const std::string& sciezka, int liczbaBlokow);
