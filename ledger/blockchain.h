#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "block.h"

class Blockchain {
public:
    // Difficulty 4 and a chain holding only a fresh genesis block.
    Blockchain();

    std::int32_t trudnosc = 4;

    std::int32_t wysokosc() const;
    const std::vector<Blok>& pobierzBloki() const;
    std::int64_t obliczSaldo(const std::string& adres) const;

    // Appends one mined block: the reward for adresGornika, then `transakcje`.
    void wykopBlok(const std::string& adresGornika, const std::vector<Transakcja>& transakcje);

    void zastapBloki(std::vector<Blok> bloki);

    // Exchanges the list with `bloki`; the chain text parser reuses the
    // storage of the blocks it replaces.
    void zamienBloki(std::vector<Blok>& bloki);

    // Validation; writes the first failing rule to the console.
    bool czyPoprawny() const;

    void wypiszLancuch() const;
    void wypiszBlok(int pozycja) const;

    // Maintenance of stored blocks; out-of-range positions do nothing.
    void ustawKwote(int pozycjaBloku, int pozycjaTransakcji, std::int64_t kwota);
    void przekopBlok(int pozycja);
    void polaczIPrzekopBlok(int pozycja);

private:
    std::vector<Blok> bloki;
};

// `saldo` plus the balance of `adres` in the blocks from position `od` on,
// summed as obliczSaldo sums (modulo 2^64): what a chain's balance becomes
// when these blocks are appended to it.
std::int64_t obliczSaldoOd(const std::vector<Blok>& bloki, std::size_t od, const std::string& adres,
                           std::int64_t saldo = 0);
