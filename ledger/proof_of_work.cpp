/*
 * Searches nonces for a block hash whose hexadecimal form starts with a given number of zeros,
 * reusing a SHA-256 midstate. przygotuj compresses the whole 64-byte blocks of the hash input
 * before the nonce once per block. For each nonce, Ogon builds only the padded tail (the remaining
 * prefix bytes, the nonce digits, the time-stamp digits) and updates the digits in place.
 * szukajNonceWZakresie runs two nonces side by side, and Cel tests the leading hash words with
 * masks instead of text. szukajDowoduPracy drives it in fixed chunks until a match.
 */
#include "proof_of_work.h"

#include <charconv>
#include <cstring>

#include "hash_input.h"
#include "crypto/hex.h"
#include "crypto/sha256_constants.h"
#include "crypto/sha256_kernels.h"

namespace {

// What stays fixed while one block is mined: the state after the whole
// 64-byte blocks of the text before the nonce, the rest of that text, and the
// time stamp's digits.
struct Srodek {
    std::uint32_t stan[8];
    std::uint64_t bajtowPrzed = 0;  // bytes already compressed into stan
    // The remainder after the whole blocks is always under 64 bytes.
    char reszta[64];
    std::size_t dlugoscReszty = 0;
    // An int64 in decimal takes at most 20 characters, sign included.
    char czas[24];
    std::size_t dlugoscCzasu = 0;
};

Srodek przygotuj(const Blok& blok) {
    std::string poczatek;
    podajPoczatekWejscia(blok, [&](const char* dane, std::size_t ile) { poczatek.append(dane, ile); });
    Srodek s;
    std::memcpy(s.stan, stanPoczatkowySha256, sizeof s.stan);
    const std::size_t pelne = poczatek.size() / 64;
    kompresujSha256(s.stan, reinterpret_cast<const unsigned char*>(poczatek.data()), pelne);
    s.bajtowPrzed = 64 * std::uint64_t(pelne);
    s.dlugoscReszty = poczatek.size() - 64 * pelne;
    std::memcpy(s.reszta, poczatek.data() + 64 * pelne, s.dlugoscReszty);
    // The time stamp follows the nonce in the hash input, so its digits are made once here and
    // copied into every tail.
    const auto wynik = std::to_chars(s.czas, s.czas + sizeof s.czas, blok.znacznikCzasu);
    s.dlugoscCzasu = static_cast<std::size_t>(wynik.ptr - s.czas);
    return s;
}

// The padded tail of the hash input for one nonce: one or two blocks.
struct Ogon {
    std::int64_t nonce = 0;
    // Two blocks always suffice: at most 63 rest bytes, 20 nonce digits, 20 time digits and 9
    // padding bytes make 112.
    unsigned char bufor[128];
    std::size_t blokow = 1;
    std::size_t poczatekCyfr = 0;
    std::size_t liczbaCyfr = 0;

    void ustaw(const Srodek& s, std::int64_t n) {
        nonce = n;
        char cyfry[24];
        const auto wynik = std::to_chars(cyfry, cyfry + sizeof cyfry, n);
        liczbaCyfr = static_cast<std::size_t>(wynik.ptr - cyfry);
        poczatekCyfr = s.dlugoscReszty;
        std::size_t dl = 0;
        std::memcpy(bufor, s.reszta, s.dlugoscReszty);
        dl += s.dlugoscReszty;
        std::memcpy(bufor + dl, cyfry, liczbaCyfr);
        dl += liczbaCyfr;
        std::memcpy(bufor + dl, s.czas, s.dlugoscCzasu);
        dl += s.dlugoscCzasu;
        // The 0x80 byte and the 8-byte length must follow the data: dl = 55 fits one block, dl =
        // 56 takes two.
        blokow = (dl + 9 + 63) / 64;
        // The length in bits counts the bytes already in the midstate too; it is written
        // big-endian into the last 8 bytes.
        const std::uint64_t bity = 8 * (s.bajtowPrzed + dl);
        bufor[dl++] = 0x80;
        std::memset(bufor + dl, 0, 64 * blokow - dl);
        for (int i = 0; i < 8; ++i) bufor[64 * blokow - 1 - i] = static_cast<unsigned char>(bity >> (8 * i));
    }

    // nonce += krok (1 or 2), wrapping; the digits are counted up in place
    // while the nonce stays non-negative and keeps its length.
    void dodaj(const Srodek& s, unsigned krok) {
        const auto nowy = static_cast<std::int64_t>(static_cast<std::uint64_t>(nonce) + krok);
        // A negative nonce's text has a sign, and a wrap past INT64_MAX changes the text
        // wholesale, so both cases are rendered anew.
        if (nonce < 0 || nowy < nonce) {
            ustaw(s, nowy);
            return;
        }
        unsigned przeniesienie = krok;
        // Adds from the last digit with carry: 17 + 2 becomes 19 in one step; 98 + 2 turns both
        // digits to 0 and leaves a carry of 1.
        for (std::size_t i = poczatekCyfr + liczbaCyfr; i-- > poczatekCyfr && przeniesienie > 0;) {
            const unsigned cyfra = static_cast<unsigned>(bufor[i] - '0') + przeniesienie;
            bufor[i] = static_cast<unsigned char>('0' + cyfra % 10);
            przeniesienie = cyfra / 10;
        }
        // A carry past the first digit means one more digit (98 to 100), which shifts the time
        // stamp and may change the block count, so the tail is rebuilt.
        if (przeniesienie > 0) {
            ustaw(s, nowy);
            return;
        }
        nonce = nowy;
    }
};

// Masks of the bits that the first `zera` hexadecimal digits cover, per word.
struct Cel {
    std::uint32_t maska[8] = {};
    int slow = 0;

    explicit Cel(int zera) {
        for (int i = 0; i < 8 && zera > 0; ++i, ++slow) {
            const int cyfr = zera < 8 ? zera : 8;
            // Each hex digit is 4 bits of a big-endian word: zera = 10 gives 0xffffffff for word 0
            // and 0xff000000 for word 1.
            maska[i] = cyfr == 8 ? 0xffffffffu : ~(0xffffffffu >> (4 * cyfr));
            zera -= cyfr;
        }
    }

    bool spelnia(const std::uint32_t h[8]) const {
        std::uint32_t lub = 0;
        // With zera = 0, slow stays 0 and every hash passes.
        for (int i = 0; i < slow; ++i) lub |= h[i] & maska[i];
        return lub == 0;
    }
};

std::string naHex(const std::uint32_t h[8]) {
    unsigned char skrot[32];
    // Bytes go out high first, the order in which Cel's masks read the words.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) skrot[4 * i + j] = static_cast<unsigned char>(h[i] >> (24 - 8 * j));
    return bajtyNaHex(skrot, sizeof skrot);
}

}  // namespace

bool szukajNonceWZakresie(const Blok& blok, int trudnosc, std::int64_t od, std::uint64_t ile, std::int64_t& nonce,
                          std::string& hash) {
    const int zera = trudnosc > 0 ? trudnosc : 0;
    if (zera > 64) return false;  // 64 digits can never start with more zeros
    if (ile == 0) return false;
    const Srodek s = przygotuj(blok);
    const Cel cel(zera);

    // Lane a tries od, od+2, ..., lane b od+1, od+3, ...; a is checked first in each pair, so the
    // first match in the order od, od+1, ... is returned.
    Ogon a, b;
    a.ustaw(s, od);
    b.ustaw(s, static_cast<std::int64_t>(static_cast<std::uint64_t>(od) + 1));
    std::uint32_t ha[8], hb[8];
    for (; ile >= 2; ile -= 2) {
        std::memcpy(ha, s.stan, sizeof ha);
        std::memcpy(hb, s.stan, sizeof hb);
        // The paired kernel needs tails of equal block count; a digit-length change in one lane
        // alone can make them differ.
        if (a.blokow == b.blokow) {
            for (std::size_t k = 0; k < a.blokow; ++k)
                kompresujSha256Podwojnie(ha, a.bufor + 64 * k, hb, b.bufor + 64 * k);
        } else {
            kompresujSha256(ha, a.bufor, a.blokow);
            kompresujSha256(hb, b.bufor, b.blokow);
        }
        if (cel.spelnia(ha)) {
            nonce = a.nonce;
            hash = naHex(ha);
            return true;
        }
        if (cel.spelnia(hb)) {
            nonce = b.nonce;
            hash = naHex(hb);
            return true;
        }
        a.dodaj(s, 2);
        b.dodaj(s, 2);
    }
    // With an odd count the last nonce, od + ile - 1, is in lane a, which has just moved past the
    // pairs.
    if (ile == 1) {
        std::memcpy(ha, s.stan, sizeof ha);
        kompresujSha256(ha, a.bufor, a.blokow);
        if (cel.spelnia(ha)) {
            nonce = a.nonce;
            hash = naHex(ha);
            return true;
        }
    }
    return false;
}

void szukajDowoduPracy(Blok& blok, int trudnosc) {
    const std::string cel(trudnosc > 0 ? static_cast<std::size_t>(trudnosc) : 0, '0');
    // A hash that already meets the target is left as it is, with its nonce.
    if (blok.hash.compare(0, cel.size(), cel) == 0) return;
    if (cel.size() > 64) {
        // Cannot succeed; loops for ever exactly as the plain search does.
        for (;;) {
            blok.nonce = static_cast<std::int64_t>(static_cast<std::uint64_t>(blok.nonce) + 1);
            blok.hash = blok.obliczHash();
        }
    }
    // Chunks of 2^24 nonces, starting after the block's current nonce and wrapping modulo 2^64;
    // the loop ends only at a match.
    constexpr std::uint64_t porcja = std::uint64_t(1) << 24;
    std::int64_t od = static_cast<std::int64_t>(static_cast<std::uint64_t>(blok.nonce) + 1);
    std::int64_t nonce = 0;
    std::string hash;
    while (!szukajNonceWZakresie(blok, trudnosc, od, porcja, nonce, hash))
        od = static_cast<std::int64_t>(static_cast<std::uint64_t>(od) + porcja);
    blok.nonce = nonce;
    blok.hash = std::move(hash);
}
