#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_chain.h"
#include "chain_generator.h"
#include "ledger/chain_validation.h"
#include "ledger/signature_cache.h"
#include "wallet/wallet.h"

namespace {

// The walk as it always was: one thread, every signature verified.
void BM_WalidacjaSekwencyjna(benchmark::State& state) {
    const Blockchain& lancuch = lancuchTestowy();
    for (auto _ : state) {
        if (!sprawdzLancuch(lancuch.pobierzBloki(), lancuch.trudnosc, false)) state.SkipWithError("invalid chain");
    }
}
BENCHMARK(BM_WalidacjaSekwencyjna)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// A chain this process has never seen.
void BM_WalidacjaPierwsza(benchmark::State& state) {
    const Blockchain& lancuch = lancuchTestowy();
    for (auto _ : state) {
        state.PauseTiming();
        wyczyscPamiecPodpisow();
        state.ResumeTiming();
        if (!lancuch.czyPoprawny()) state.SkipWithError("invalid chain");
    }
}
BENCHMARK(BM_WalidacjaPierwsza)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The same chain pushed again with one new block on top.
void BM_WalidacjaPonowna(benchmark::State& state) {
    const Blockchain& lancuch = lancuchTestowy();
    wyczyscPamiecPodpisow();
    if (!lancuch.czyPoprawny()) state.SkipWithError("invalid chain");
    int numer = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Blok> bloki = lancuch.pobierzBloki();
        bloki.push_back(nastepnyBlok(bloki, lancuch.trudnosc, "ponownie " + std::to_string(++numer)));
        Blockchain dluzszy;
        dluzszy.zastapBloki(std::move(bloki));
        state.ResumeTiming();
        if (!dluzszy.czyPoprawny()) state.SkipWithError("invalid chain");
        state.PauseTiming();
        dluzszy = Blockchain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WalidacjaPonowna)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A peer's chain whose block 1 holds a reward and a million copies of one
// signed transfer (some 260 MB of hash input). With `wykopany` the block has
// its work (found on the fixed part of the input once), else not.
Blockchain lancuchKopii(bool wykopany) {
    Portfel nadawca;
    unsigned char ziarno[32] = {7};
    nadawca.odtworzZZiarna(ziarno);
    const std::string adres = nadawca.kluczPublicznyHex();
    std::vector<Transakcja> transakcje(1000001, utworzIPodpiszTransakcje(nadawca, adres, 1, ""));
    transakcje[0] = utworzNagrode(adres, nagrodaZaBlok);

    Blockchain lancuch;
    std::vector<Blok> bloki = lancuch.pobierzBloki();
    Blok blok(1, std::move(transakcje), bloki[0].hash);
    if (wykopany) {
        CichaKonsola cicho;
        blok.wykop(lancuch.trudnosc);
    }
    while (!wykopany && blok.hash.compare(0, 4, "0000") == 0) {
        ++blok.nonce;
        blok.hash = blok.obliczHash();
    }
    bloki.push_back(std::move(blok));
    lancuch.zastapBloki(std::move(bloki));
    return lancuch;
}

// Refused by a rule that costs hashing only: no work, or the second copy.
void odrzucanieKopii(benchmark::State& state, bool wykopany) {
    const Blockchain lancuch = lancuchKopii(wykopany);
    wyczyscPamiecPodpisow();
    for (auto _ : state) {
        bool poprawny = true;
        {
            CichaKonsola cicho;
            poprawny = lancuch.czyPoprawny();
        }
        if (poprawny) state.SkipWithError("chain accepted");
    }
    state.counters["signatures_remembered"] = static_cast<double>(rozmiarPamieciPodpisow());
}
void BM_MilionKopiiBezPracy(benchmark::State& state) {
    odrzucanieKopii(state, false);
}
void BM_MilionKopiiZPraca(benchmark::State& state) {
    odrzucanieKopii(state, true);
}
BENCHMARK(BM_MilionKopiiBezPracy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_MilionKopiiZPraca)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
