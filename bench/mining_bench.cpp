#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <string>
#include <vector>

#include "bench_chain.h"
#include "ledger/block.h"
#include "crypto/sha256.h"
#include "ledger/transaction.h"

namespace {

void BM_Sha256Hex(benchmark::State& state) {
    const std::string dane(static_cast<std::size_t>(state.range(0)), 'k');
    for (auto _ : state) benchmark::DoNotOptimize(sha256Hex(dane));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Sha256Hex)->Arg(64)->Arg(256)->Arg(4096);

// The yardstick for mining: 64-byte messages hashed by OpenSSL on one core.
void BM_OpenSslSha256(benchmark::State& state) {
    const std::string dane(static_cast<std::size_t>(state.range(0)), 'k');
    unsigned char skrot[SHA256_DIGEST_LENGTH];
    for (auto _ : state) {
        SHA256(reinterpret_cast<const unsigned char*>(dane.data()), dane.size(), skrot);
        benchmark::DoNotOptimize(skrot);
    }
    state.counters["wiadomosci/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OpenSslSha256)->Arg(64);

// The same through a digest fetched once and a reused context: OpenSSL's fastest.
void BM_OpenSslSha256Evp(benchmark::State& state) {
    const std::string dane(static_cast<std::size_t>(state.range(0)), 'k');
    EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char skrot[EVP_MAX_MD_SIZE];
    unsigned int dlugosc = 0;
    for (auto _ : state) {
        EVP_DigestInit_ex2(ctx, md, nullptr);
        EVP_DigestUpdate(ctx, dane.data(), dane.size());
        EVP_DigestFinal_ex(ctx, skrot, &dlugosc);
        benchmark::DoNotOptimize(skrot);
    }
    EVP_MD_CTX_free(ctx);
    EVP_MD_free(md);
    state.counters["wiadomosci/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OpenSslSha256Evp)->Arg(64);

// A typical block: the reward and one signed transfer. With an empty note the
// nonce and time stamp spill into a second 64-byte block; a 30-character note
// moves them back into one.
Blok typowyBlok(std::int32_t indeks, std::size_t dlugoscOpisu) {
    const std::string a(64, 'a'), b(64, 'b');
    Transakcja przelew{a, b, 123456789, std::string(dlugoscOpisu, 'o'), std::string(128, 'c')};
    return Blok(indeks, {utworzNagrode(a, nagrodaZaBlok), przelew}, std::string(64, '0'));
}

void BM_WykopTrudnosc4(benchmark::State& state) {
    std::int64_t proby = 0;
    std::int32_t indeks = 10;
    CichaKonsola cicho;
    for (auto _ : state) {
        state.PauseTiming();
        Blok blok = typowyBlok(indeks++, static_cast<std::size_t>(state.range(0)));
        state.ResumeTiming();
        blok.wykop(4);
        proby += blok.nonce + 1;
    }
    state.counters["proby/s"] = benchmark::Counter(static_cast<double>(proby), benchmark::Counter::kIsRate);
    state.counters["proby/blok"] = benchmark::Counter(static_cast<double>(proby), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WykopTrudnosc4)->ArgName("opis")->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
