/*
 * Initialises libsodium, then runs the selected benchmarks; unrecognised arguments make it exit
 * with 1.
 */
#include <benchmark/benchmark.h>
#include <sodium.h>

int main(int argc, char** argv) {
    if (sodium_init() < 0) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
