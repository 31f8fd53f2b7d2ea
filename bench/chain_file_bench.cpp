#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_chain.h"
#include "floors.h"
#include "ledger/chain_file.h"

namespace {

// Floor of a load: the file into memory, split at line feeds.
void BM_PodlogaWczytania(benchmark::State& state) {
    lancuchTestowy();
    std::size_t linii = 0;
    for (auto _ : state) linii = wczytajIPodzielNaLinie(sciezkaLancuchaTestowego());
    if (linii == 0) state.SkipWithError("cannot read");
    state.counters["linie"] = static_cast<double>(linii);
}
BENCHMARK(BM_PodlogaWczytania)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WczytajLancuch(benchmark::State& state) {
    lancuchTestowy();
    Blockchain lancuch;
    for (auto _ : state) {
        if (!wczytajLancuchZPliku(lancuch, sciezkaLancuchaTestowego())) state.SkipWithError("cannot load");
    }
    state.counters["bloki"] = lancuch.wysokosc();
}
BENCHMARK(BM_WczytajLancuch)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floor of a save: the same bytes to a new file, flushed to disk, renamed.
void BM_PodlogaZapisu(benchmark::State& state) {
    const std::string tekst = lancuchNaTekst(lancuchTestowy());
    const std::string cel = sciezkaLancuchaTestowego() + ".podloga";
    for (auto _ : state) {
        if (!zapiszZapisaneBajty(cel, tekst)) state.SkipWithError("cannot write");
    }
    std::remove(cel.c_str());
}
BENCHMARK(BM_PodlogaZapisu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZapiszLancuch(benchmark::State& state) {
    const Blockchain& lancuch = lancuchTestowy();
    const std::string cel = sciezkaLancuchaTestowego() + ".zapis";
    for (auto _ : state) {
        if (!zapiszLancuchDoPliku(lancuch, cel)) state.SkipWithError("cannot save");
    }
    std::remove(cel.c_str());
}
BENCHMARK(BM_ZapiszLancuch)->Unit(benchmark::kMillisecond)->UseRealTime();

// Input of the window's list floor; its time is not part of any goal.
void BM_PrzygotujLinieListy(benchmark::State& state) {
    const Blockchain& lancuch = lancuchTestowy();
    std::size_t linii = 0;
    for (auto _ : state) linii = przygotowaneLinieLancucha(lancuch).size();
    state.counters["linie"] = static_cast<double>(linii);
}
BENCHMARK(BM_PrzygotujLinieListy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
