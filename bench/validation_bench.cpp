#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_chain.h"
#include "chain_generator.h"
#include "ledger/chain_validation.h"
#include "ledger/signature_cache.h"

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

}  // namespace
