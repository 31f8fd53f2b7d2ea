#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "block.h"

// What an entry that touches the own address did to it.
enum class RodzajHistorii : std::uint8_t {
    Otrzymano,  // from someone else
    Wyslano,    // to someone else
    Wykopano,   // a mining reward
    DoSiebie,   // from the own address to itself
};

// One entry of the own history. The other side's key is held once per key in
// the history's table (`strona` indexes it), and the balance after it is
// summed from a few kept ones (HistoriaWlasna::saldoPo), so a long history of
// few partners stays small.
struct WpisHistorii {
    std::int64_t kwota = 0;     // the change of the own balance: + in, - out, 0 to itself
    std::uint32_t czas = 0;     // the block's time stamp, seconds since the epoch (held to 0..2^32-1)
    std::int32_t blok = 0;      // the block's place in the chain (its number)
    std::int32_t strona = -1;   // index into HistoriaWlasna::klucze; -1: none (mined, to itself)
    std::uint16_t pozycja = 0;  // the entry's place in its block
    RodzajHistorii rodzaj = RodzajHistorii::Otrzymano;
};

// The entries of a chain that touch one address, oldest first, built block by
// block as the chain is read.
class HistoriaWlasna {
public:
    explicit HistoriaWlasna(std::string adres = {}) : adres(std::move(adres)) {}

    const std::string& wlasnyAdres() const { return adres; }
    const std::vector<WpisHistorii>& wpisy() const { return lista; }
    const std::vector<std::string>& klucze() const { return tabelaKluczy; }
    // The other side's key of an entry; empty for none.
    const std::string& klucz(const WpisHistorii& wpis) const;

    // The own balance after entry `i`.
    std::int64_t saldoPo(std::size_t i) const;

    // The blocks the history has taken in (the next one is block `bloki()`),
    // and the own balance after them.
    std::size_t bloki() const { return ileBlokow; }
    std::int64_t saldo() const { return saldoTeraz; }

    // Takes in the next block of the chain.
    void dodaj(const Blok& blok);
    // Forgets the blocks from `wspolne` on (a chain that changed there):
    // their entries go, the balance goes back to what it was before them.
    void obetnij(std::size_t wspolne);

private:
    std::int32_t indeksKlucza(const std::string& klucz);

    std::string adres;
    std::vector<WpisHistorii> lista;
    std::vector<std::string> tabelaKluczy;
    std::unordered_map<std::string, std::int32_t> indeksy;  // of tabelaKluczy
    static constexpr std::size_t coIleSald = 256;
    std::vector<std::int64_t> salda;  // salda[k]: the balance before entry k * coIleSald
    std::size_t ileBlokow = 0;
    std::int64_t saldoTeraz = 0;
};
