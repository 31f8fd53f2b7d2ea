/*
 * Rebuilds the pair from the phrase's seed, wipes the seed, then saves the pair to plikPortfela.
 */
#include "wallet/wallet_file.h"

#include "wallet/phrase.h"
#include "wallet/wallet.h"

#include <sodium.h>

bool utworzPortfelZFrazy(const std::vector<std::string>& fraza) {
    unsigned char ziarno[32];
    ziarnoZFrazy(fraza, ziarno);
    Portfel portfel;
    portfel.odtworzZZiarna(ziarno);
    sodium_memzero(ziarno, sizeof ziarno);
    return portfel.zapisz(plikPortfela);
}
