#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "block.h"
#include "chain_validation.h"
#include "signature_bytes.h"

// What the rules need of a chain, kept up to date as blocks are added at its
// end or taken off it: every address's balance and the signatures of its
// transfers. Balances are plain 64-bit sums, as obliczSaldo makes them.
class StanRegul {
public:
    void dodaj(const Blok& blok);
    // Takes off a block that dodaj added last.
    void cofnij(const Blok& blok);

    std::int64_t saldo(const std::string& adres) const;
    bool czyPodpis(const BajtyPodpisu& podpis) const;

    // The state before bloki[od...] (the last blocks added, in order), for a
    // walk from there; it reads this one, which must outlive it unchanged.
    // `hashOstatniego` is that of the block before them.
    StanPrzed przed(const std::vector<Blok>& bloki, std::size_t od, const std::string& hashOstatniego) const;

    void wyczysc();
    // Room for about this many transfer signatures, so that a load does not rehash.
    void zarezerwuj(std::size_t podpisow);

private:
    std::unordered_map<std::string, std::int64_t> salda;
    // A signature may stand in a chain loaded from a file more than once.
    std::unordered_map<BajtyPodpisu, std::uint32_t, SkrotPodpisu> podpisy;
};
