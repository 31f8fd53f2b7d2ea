/*
 * Computes SHA-256 on top of the compression kernels. Sha256Kontekst buffers input into 64-byte
 * blocks and pads a copy in wynik(), and sha256Hex wraps it for a whole string. sha256Dwoch pads
 * two messages up front with BlokiWiadomosci and feeds their blocks in pairs to the two-block
 * kernel. Every path starts from stanPoczatkowySha256 and writes each state word big-endian into
 * the digest.
 */
#include "crypto/sha256.h"

#include <cstring>

#include "crypto/hex.h"
#include "crypto/sha256_constants.h"
#include "crypto/sha256_kernels.h"

Sha256Kontekst::Sha256Kontekst()
    : stan{stanPoczatkowySha256[0], stanPoczatkowySha256[1], stanPoczatkowySha256[2], stanPoczatkowySha256[3],
           stanPoczatkowySha256[4], stanPoczatkowySha256[5], stanPoczatkowySha256[6], stanPoczatkowySha256[7]},
      bufor{} {}

// Keeps wBuforze < 64 on return, and counts in liczbaBitow only bits already compressed. Example:
// with 60 bytes buffered and 70 arriving, 4 bytes complete the buffer, one 64-byte block goes
// straight from the input, and the last 2 stay buffered.
void Sha256Kontekst::dopisz(const void* dane, std::size_t ile) {
    if (ile == 0) return;
    const auto* p = static_cast<const unsigned char*>(dane);
    // A partial buffer must be completed first so blocks are compressed in input order.
    if (wBuforze > 0) {
        const std::size_t kawalek = ile < 64 - wBuforze ? ile : 64 - wBuforze;
        std::memcpy(bufor + wBuforze, p, kawalek);
        wBuforze += kawalek;
        p += kawalek;
        ile -= kawalek;
        if (wBuforze < 64) return;
        kompresujSha256(stan, bufor, 1);
        liczbaBitow += 512;
        wBuforze = 0;
    }
    // Whole blocks straight from the input, without the copy into the buffer.
    const std::size_t pelne = ile / 64;
    if (pelne > 0) {
        kompresujSha256(stan, p, pelne);
        liczbaBitow += 512 * std::uint64_t(pelne);
        p += 64 * pelne;
        ile -= 64 * pelne;
    }
    if (ile > 0) std::memcpy(bufor, p, ile);
    wBuforze = ile;
}

std::array<unsigned char, 32> Sha256Kontekst::wynik() const {
    std::uint32_t h[8];
    std::memcpy(h, stan, sizeof h);
    unsigned char blok[64];
    std::memcpy(blok, bufor, wBuforze);
    std::size_t n = wBuforze;
    // Total message length in bits: compressed bits plus those still buffered.
    const std::uint64_t bity = liczbaBitow + 8 * std::uint64_t(wBuforze);

    blok[n++] = 0x80;
    // The 0x80 byte plus the 8-byte length need 9 free bytes, so 56 or more buffered bytes spill
    // into an extra block; 55 bytes leave n = 56 and fit in one.
    if (n > 56) {
        std::memset(blok + n, 0, 64 - n);
        kompresujSha256(h, blok, 1);
        n = 0;
    }
    std::memset(blok + n, 0, 56 - n);
    // Length goes in big-endian, most significant byte first.
    for (int i = 0; i < 8; ++i) blok[56 + i] = static_cast<unsigned char>(bity >> (56 - 8 * i));
    kompresujSha256(h, blok, 1);

    std::array<unsigned char, 32> wynik;
    for (int i = 0; i < 8; ++i) {
        wynik[4 * i] = static_cast<unsigned char>(h[i] >> 24);
        wynik[4 * i + 1] = static_cast<unsigned char>(h[i] >> 16);
        wynik[4 * i + 2] = static_cast<unsigned char>(h[i] >> 8);
        wynik[4 * i + 3] = static_cast<unsigned char>(h[i]);
    }
    return wynik;
}

std::string Sha256Kontekst::wynikHex() const {
    const auto bajty = wynik();
    return bajtyNaHex(bajty.data(), bajty.size());
}

std::string sha256Hex(const std::string& tekst) {
    Sha256Kontekst kontekst;
    kontekst.dopisz(tekst);
    return kontekst.wynikHex();
}

namespace {

// A message seen as its padded 64-byte blocks: whole blocks straight from the
// input, the last one or two from a padded copy of the rest.
class BlokiWiadomosci {
public:
    // Keeps only a pointer to the input, so the data must outlive this object; only the tail is
    // copied.
    BlokiWiadomosci(const void* dane, std::size_t dlugosc)
        : dane(static_cast<const unsigned char*>(dane)), pelnych(dlugosc / 64) {
        const std::size_t reszta = dlugosc - 64 * pelnych;
        if (reszta > 0) std::memcpy(ogon, this->dane + 64 * pelnych, reszta);
        // Number of padded tail blocks, ceil((reszta + 9) / 64): 1 for a remainder of 0–55 bytes,
        // 2 for 56–63, which is why ogon holds 128 bytes.
        const std::size_t wOgonie = (reszta + 9 + 63) / 64;
        ogon[reszta] = 0x80;
        std::memset(ogon + reszta + 1, 0, 64 * wOgonie - reszta - 1);
        const std::uint64_t bity = 8 * std::uint64_t(dlugosc);
        // Writes the bit length big-endian into the last 8 bytes of the final tail block.
        for (int i = 0; i < 8; ++i) ogon[64 * wOgonie - 1 - i] = static_cast<unsigned char>(bity >> (8 * i));
        blokow = pelnych + wOgonie;
    }

    std::size_t ile() const { return blokow; }
    // Indices below pelnych point into the caller's data, the rest into the padded tail.
    const unsigned char* blok(std::size_t i) const { return i < pelnych ? dane + 64 * i : ogon + 64 * (i - pelnych); }

private:
    const unsigned char* dane;
    std::size_t pelnych;
    std::size_t blokow = 0;
    unsigned char ogon[128];
};

void naBajty(const std::uint32_t h[8], unsigned char skrot[32]) {
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) skrot[4 * i + j] = static_cast<unsigned char>(h[i] >> (24 - 8 * j));
}

}  // namespace

void sha256Dwoch(const void* a, std::size_t dlugoscA, const void* b, std::size_t dlugoscB, unsigned char skrotA[32],
                 unsigned char skrotB[32]) {
    const BlokiWiadomosci wa(a, dlugoscA), wb(b, dlugoscB);
    std::uint32_t ha[8], hb[8];
    std::memcpy(ha, stanPoczatkowySha256, sizeof ha);
    std::memcpy(hb, stanPoczatkowySha256, sizeof hb);
    // Blocks are paired while both messages have one left, and the longer message finishes alone.
    // Example: 100 and 0 bytes give 2 and 1 blocks, so there is one paired step, then one single
    // compression of the first message.
    const std::size_t wspolne = wa.ile() < wb.ile() ? wa.ile() : wb.ile();
    for (std::size_t i = 0; i < wspolne; ++i) kompresujSha256Podwojnie(ha, wa.blok(i), hb, wb.blok(i));
    for (std::size_t i = wspolne; i < wa.ile(); ++i) kompresujSha256(ha, wa.blok(i), 1);
    for (std::size_t i = wspolne; i < wb.ile(); ++i) kompresujSha256(hb, wb.blok(i), 1);
    naBajty(ha, skrotA);
    naBajty(hb, skrotB);
}
