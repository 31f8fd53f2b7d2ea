// A typed recovery phrase: the split into words and the rule the restore
// dialog applies.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "wallet/phrase.h"

namespace {

// These six characters separate words. Any other byte, including a zero byte or a non-ASCII byte,
// belongs to a word.
bool czyBialy(char znak) {
    return znak == ' ' || znak == '\t' || znak == '\n' || znak == '\r' || znak == '\v' || znak == '\f';
}

// Reference split: runs of separators count as one, and leading or trailing separators give no
// empty words. For example, " a  b\n" gives {"a", "b"}.
std::vector<std::string> podzielWzorcowo(const std::string& tekst) {
    std::vector<std::string> slowa;
    std::string slowo;
    for (char znak : tekst) {
        if (!czyBialy(znak)) {
            slowo += znak;
        } else if (!slowo.empty()) {
            slowa.push_back(slowo);
            slowo.clear();
        }
    }
    if (!slowo.empty()) slowa.push_back(slowo);
    return slowa;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile) {
    const std::string tekst(reinterpret_cast<const char*>(dane), ile);

    const std::vector<std::string> slowa = podzielNaSlowa(tekst);
    KB_SPRAWDZ(slowa == podzielWzorcowo(tekst));
    // Words joined back into text must split into the same words, so the join may not merge or
    // lose any word.
    KB_SPRAWDZ(podzielNaSlowa(polaczSlowa(slowa)) == slowa);

    const SprawdzenieFrazy wynik = sprawdzWpisanaFraze(tekst);
    switch (wynik.blad) {
        case SprawdzenieFrazy::Blad::ZlaLiczbaSlow:
            // For a wrong word count the argument is the count as text. For example, 11 words give
            // "11".
            KB_SPRAWDZ(slowa.size() != 12 && wynik.argument == std::to_string(slowa.size()));
            break;
        case SprawdzenieFrazy::Blad::SlowoSpozaListy: {
            KB_SPRAWDZ(slowa.size() == 12);
            // The first word not on the BIP39 list is the one reported, even when later words are
            // also off the list.
            std::size_t i = 0;
            while (i < slowa.size() && czySlowoBip39(slowa[i])) ++i;
            KB_SPRAWDZ(i < slowa.size() && wynik.argument == slowa[i]);
            break;
        }
        case SprawdzenieFrazy::Blad::Brak: {
            // A phrase is accepted only with exactly 12 words that are all on the list. Its stored
            // words must equal the reference split.
            KB_SPRAWDZ(wynik.slowa == slowa && slowa.size() == 12);
            for (const std::string& slowo : slowa) KB_SPRAWDZ(czySlowoBip39(slowo));
            unsigned char ziarno[32];
            // The seed is not compared; deriving it exercises the derivation on every accepted
            // phrase.
            ziarnoZFrazy(wynik.slowa, ziarno);
            break;
        }
    }
    return 0;
}
