#include <cstdint>
#include <map>
#include <string>

#include "blockchain.h"
#include "coin.h"
#include "console.h"

namespace {

bool blad(const Blok& blok, const char* tekst) {
    wypiszNaKonsole("  [BLAD] Blok #" + std::to_string(blok.indeks) + tekst);
    return false;
}

// Running balances wrap instead of overflowing.
void dodaj(std::map<std::string, std::int64_t>& salda, const std::string& adres, std::int64_t kwota) {
    auto& saldo = salda[adres];
    saldo = static_cast<std::int64_t>(static_cast<std::uint64_t>(saldo) + static_cast<std::uint64_t>(kwota));
}

}  // namespace

bool Blockchain::czyPoprawny() const {
    const std::size_t zera = trudnosc > 0 ? static_cast<std::size_t>(trudnosc) : 0;
    const std::string cel(zera, '0');
    std::map<std::string, std::int64_t> salda;

    for (std::size_t p = 0; p < bloki.size(); ++p) {
        const Blok& blok = bloki[p];
        if (p >= 1) {
            if (blok.obliczHash() != blok.hash)
                return blad(blok, " ma dane niezgodne z jego hashem (ktos je zmienil po fakcie)!\n");
            // Without this any peer could forge a longer chain at no cost.
            if (blok.hash.compare(0, zera, cel) != 0)
                return blad(blok, " nie spelnia wymaganej trudnosci (brak dowodu pracy)!\n");
            if (blok.poprzedniHash != bloki[p - 1].hash)
                return blad(blok, " nie jest poprawnie polaczony z poprzednim blokiem!\n");
        }

        bool bylaNagroda = false;
        for (const auto& t : blok.transakcje) {
            if (!sprawdzPodpis(t))
                return blad(blok,
                            " ma transakcje z NIEPRAWIDLOWYM podpisem (ktos podszywa sie pod nadawce)!\n");
            if (!t.nadawca.empty()) {
                // A signed negative amount would pull coins from the recipient.
                if (t.kwota < 0) return blad(blok, " zawiera transakcje z ujemna kwota!\n");
                dodaj(salda, t.nadawca, -t.kwota);
                if (salda[t.nadawca] < 0)
                    return blad(blok,
                                " zawiera transakcje wydajaca wiecej niz nadawca faktycznie mial "
                                "(falszywe saldo / podwojne wydanie)!\n");
                if (!t.odbiorca.empty()) dodaj(salda, t.odbiorca, t.kwota);
            } else if (!t.odbiorca.empty()) {
                if (bylaNagroda || t.kwota != nagrodaZaBlok)
                    return blad(blok,
                                " zawiera niepoprawna nagrode za kopanie (falszywe 'drukowanie' monet "
                                "znikad)!\n");
                dodaj(salda, t.odbiorca, t.kwota);
                bylaNagroda = true;
            }
        }
    }
    return true;
}
