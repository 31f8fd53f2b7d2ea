/*
 * Mines a test chain of a given length and keeps it in a file. Four participant wallets come from
 * 32-byte seeds filled with the bytes 1 to 4. Each block pays its miner's reward and carries one
 * signed transfer to the next participant, with timestamps 60 seconds apart. zapewnijLancuch
 * reuses the file when its height matches and otherwise generates and saves the chain. Nonces are
 * searched on two threads.
 */
#include "chain_generator.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "ledger/chain_file.h"
#include "ledger/proof_of_work.h"
#include "wallet/wallet.h"

Portfel portfelUczestnika(unsigned char bajt) {
    Portfel p;
    unsigned char ziarno[32];
    std::fill(std::begin(ziarno), std::end(ziarno), bajt);
    p.odtworzZZiarna(ziarno);
    return p;
}

namespace {

// The first qualifying nonce from 0 on, searched by two threads in slices.
void wykopNaDwochRdzeniach(Blok& blok, int trudnosc) {
    // Slice p covers nonces p*16384 up to p*16384+16383. Threads claim slices in increasing order.
    constexpr std::uint64_t plaster = 1 << 14;
    constexpr std::int64_t brak = std::numeric_limits<std::int64_t>::max();
    std::atomic<std::int64_t> nastepny{0};
    std::atomic<std::int64_t> najlepszyPlaster{brak};
    std::int64_t nonce[2] = {brak, brak};
    std::string hash[2];

    auto szukaj = [&](int watek) {
        for (;;) {
            const std::int64_t p = nastepny.fetch_add(1);
            // A slice above the lowest one that has found a hit cannot hold a smaller nonce.
            // Slices below it were all claimed earlier and are still searched to the end.
            if (p > najlepszyPlaster.load()) return;
            std::int64_t n = 0;
            std::string h;
            if (szukajNonceWZakresie(blok, trudnosc, p * std::int64_t(plaster), plaster, n, h)) {
                if (n < nonce[watek]) {
                    nonce[watek] = n;
                    hash[watek] = std::move(h);
                }
                std::int64_t obecny = najlepszyPlaster.load();
                // Lowers the best slice only when p is smaller. A failed exchange reloads obecny
                // and tests again.
                while (p < obecny && !najlepszyPlaster.compare_exchange_weak(obecny, p)) {
                }
                return;
            }
        }
    };
    std::thread pomocnik(szukaj, 1);
    szukaj(0);
    pomocnik.join();
    // Each thread keeps its own hit, so the smaller of the two nonces is the first qualifying one.
    const int w = nonce[0] <= nonce[1] ? 0 : 1;
    blok.nonce = nonce[w];
    blok.hash = hash[w];
}

}  // namespace

namespace {

constexpr std::int64_t poczatekCzasu = 1700000000;

struct Uczestnicy {
    std::vector<Portfel> portfele;
    std::vector<std::string> adresy;

    Uczestnicy() {
        for (unsigned char b = 1; b <= 4; ++b) {
            portfele.push_back(portfelUczestnika(b));
            adresy.push_back(portfele.back().kluczPublicznyHex());
        }
    }
};

const Uczestnicy& uczestnicy() {
    static const Uczestnicy u;
    return u;
}

}  // namespace

Blok nastepnyBlok(const std::vector<Blok>& bloki, int trudnosc, const std::string& opis) {
    const Uczestnicy& u = uczestnicy();
    const auto i = static_cast<std::int32_t>(bloki.size());
    // Block i is mined by participant i%4 and pays (i%4+1)%4. For example, block 6 is mined by
    // participant 2 and sends 100000006 to participant 3.
    const std::size_t gornik = static_cast<std::size_t>(i) % 4;
    const std::size_t odbiorca = (gornik + 1) % 4;
    std::vector<Transakcja> transakcje = {
        utworzNagrode(u.adresy[gornik], nagrodaZaBlok),
        utworzIPodpiszTransakcje(u.portfele[gornik], u.adresy[odbiorca], 100000000 + i, opis),
    };
    // bloki must not be empty: the new block links to the hash of the last one.
    Blok blok(i, std::move(transakcje), bloki.back().hash);
    blok.znacznikCzasu = poczatekCzasu + 60 * std::int64_t(i);
    wykopNaDwochRdzeniach(blok, trudnosc);
    return blok;
}

Blockchain wygenerujLancuch(int liczbaBlokow) {
    Blockchain lancuch;
    std::vector<Blok> bloki = lancuch.pobierzBloki();
    // The genesis block gets a fixed timestamp and is rehashed, so every run yields the same
    // chain.
    bloki[0].znacznikCzasu = poczatekCzasu;
    bloki[0].hash = bloki[0].obliczHash();
    bloki.reserve(static_cast<std::size_t>(liczbaBlokow) + 1);
    for (int i = 1; i <= liczbaBlokow; ++i)
        bloki.push_back(nastepnyBlok(bloki, lancuch.trudnosc, "przelew " + std::to_string(i)));
    lancuch.zastapBloki(std::move(bloki));
    return lancuch;
}

bool zapewnijLancuch(Blockchain& lancuch, const std::string& sciezka, int liczbaBlokow) {
    // The height counts the genesis block, so a 100000-block chain has height 100001.
    if (wczytajLancuchZPliku(lancuch, sciezka) && lancuch.wysokosc() == liczbaBlokow + 1) return true;
    lancuch = wygenerujLancuch(liczbaBlokow);
    return zapiszLancuchDoPliku(lancuch, sciezka);
}
