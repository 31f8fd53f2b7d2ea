#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench_chain.h"
#include "ledger/chain_file.h"
#include "ledger/file_read.h"

namespace {

// Floor of a load: the file into memory (the loader's own way of reading,
// the fastest here), split at line feeds.
void BM_PodlogaWczytania(benchmark::State& state) {
    lancuchTestowy();
    std::size_t linii = 0;
    for (auto _ : state) {
        ZawartoscPliku plik;
        if (!plik.wczytaj(sciezkaLancuchaTestowego())) state.SkipWithError("cannot read");
        const std::string_view tekst = plik.widok();
        std::vector<std::string_view> linie;
        linie.reserve(tekst.size() / 32);
        const char* p = tekst.data();
        const char* koniec = p + tekst.size();
        while (p < koniec) {
            const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(koniec - p)));
            const char* kres = lf ? lf : koniec;
            linie.emplace_back(p, static_cast<std::size_t>(kres - p));
            p = kres + 1;
        }
        linii = linie.size();
        benchmark::DoNotOptimize(linie.data());
    }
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
    const std::string tymczasowy = cel + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            state.SkipWithError("cannot create");
            break;
        }
        std::size_t zapisano = 0;
        while (zapisano < tekst.size()) {
            const ssize_t n = ::write(fd, tekst.data() + zapisano, tekst.size() - zapisano);
            if (n <= 0) break;
            zapisano += static_cast<std::size_t>(n);
        }
        ::fsync(fd);
        ::close(fd);
        ::rename(tymczasowy.c_str(), cel.c_str());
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

}  // namespace
