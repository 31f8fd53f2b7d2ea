#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_chain.h"
#include "ledger/chain_file.h"
#include "network/broadcast.h"

namespace {

// One turn of the window's mining loop at the height of the test chain: load,
// mine, save, and a broadcast to an empty node list.
void BM_PetlaKopaniaNaWysokosci(benchmark::State& state) {
    lancuchTestowy();
    const std::filesystem::path folder = sciezkaLancuchaTestowego() + ".petla";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string plik = (folder / "blockchain.dat").string();
    const std::string wezly = (folder / "wezly.dat").string();
    std::filesystem::copy_file(sciezkaLancuchaTestowego(), plik);
    const std::string adres(64, 'e');

    Blockchain wlasny;
    {
        CichaKonsola cicho;
        for (auto _ : state) {
            wykopBlokIZapisz(wlasny, adres, plik, {});
            rozglosDoWszystkichWezlow(wlasny, wezly, 1700);
        }
    }
    state.counters["bloki"] = wlasny.wysokosc();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PetlaKopaniaNaWysokosci)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
