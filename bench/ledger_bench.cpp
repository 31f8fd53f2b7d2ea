/*
 * Google Benchmark measurements of the ledger. They cover hex SHA-256 throughput on 64, 256 and
 * 4096-byte inputs, and the time and number of nonce tries needed to mine a typical
 * two-transaction block at difficulty 4.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ledger/block.h"
#include "ledger/sha256.h"
#include "ledger/transaction.h"

namespace {

void BM_Sha256Hex(benchmark::State& state) {
    const std::string dane(static_cast<std::size_t>(state.range(0)), 'k');
    for (auto _ : state) benchmark::DoNotOptimize(sha256Hex(dane));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Sha256Hex)->Arg(64)->Arg(256)->Arg(4096);

// A typical block: the reward and one signed transfer.
Blok typowyBlok(std::int32_t indeks) {
    const std::string a(64, 'a'), b(64, 'b');
    Transakcja przelew{a, b, 123456789, "", std::string(128, 'c')};
    return Blok(indeks, {utworzNagrode(a, nagrodaZaBlok), przelew}, std::string(64, '0'));
}

void BM_WykopTrudnosc4(benchmark::State& state) {
    std::int64_t proby = 0;
    std::int32_t indeks = 1;
    for (auto _ : state) {
        // Building the block stays outside the timing. Each iteration uses a new index, so each
        // block's content, and with it its hashes, differs from the one before.
        state.PauseTiming();
        Blok blok = typowyBlok(indeks++);
        state.ResumeTiming();
        blok.wykop(4);
        proby += blok.nonce + 1;
    }
    // kIsRate divides the total tries by the elapsed time, and kAvgIterations divides them by the
    // 20 iterations.
    state.counters["proby/s"] = benchmark::Counter(static_cast<double>(proby), benchmark::Counter::kIsRate);
    state.counters["proby/blok"] =
        benchmark::Counter(static_cast<double>(proby), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WykopTrudnosc4)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
