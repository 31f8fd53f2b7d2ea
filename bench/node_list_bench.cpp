// A peer that sends 100,000 node entries to a node that knows 100,000: the
// merge against one load plus one write of the list file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "network/node_list.h"

namespace {

constexpr int wpisow = 100000;
constexpr int wlasnyPort = 1700;  // no entry uses it, so none is taken for this node

std::string adres(int i) {
    std::string a = std::to_string(i);
    return std::string(64 - a.size(), 'a') + a;
}

// Entry i: a distinct address and port; with owner data when `pelny`.
WpisWezla wpis(int i, bool pelny) {
    WpisWezla w;
    w.ip = "10." + std::to_string(i >> 16 & 255) + "." + std::to_string(i >> 8 & 255) + "." + std::to_string(i & 255);
    w.port = 2000 + i % 7;
    if (pelny) {
        w.adres = adres(i);
        w.nazwa = "Wezel " + std::to_string(i);
    }
    return w;
}

class PlikListy {
public:
    PlikListy() : folder(std::filesystem::temp_directory_path() / "kettlebright_bench_wezly") {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~PlikListy() { std::filesystem::remove_all(folder); }
    std::string plik(const char* nazwa) const { return (folder / nazwa).string(); }

private:
    std::filesystem::path folder;
};

// The node's file: entries 0..99,999, the even ones with owner data.
std::vector<WpisWezla> listaWezla(bool wszystkiePelne) {
    std::vector<WpisWezla> lista;
    for (int i = 0; i < wpisow; ++i) lista.push_back(wpis(i, wszystkiePelne || i % 2 == 0));
    return lista;
}

// Floor: one wczytajWezly plus one zapiszWezly of a 100,000-entry file:
// 0: the node's file of the merges below; 1: every entry with owner data.
void BM_PodlogaListyWezlow(benchmark::State& state) {
    PlikListy folder;
    const std::string plik = folder.plik("wezly.dat");
    const std::string kopia = folder.plik("wzor.dat");
    zapiszWezly(kopia, listaWezla(state.range(0) == 1));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::copy_file(kopia, plik, std::filesystem::copy_options::overwrite_existing);
        state.ResumeTiming();
        const std::vector<WpisWezla> lista = wczytajWezly(plik);
        zapiszWezly(plik, lista);
        if (lista.size() != wpisow) state.SkipWithError("wrong list");
    }
    state.counters["bajty"] = static_cast<double>(std::filesystem::file_size(kopia));
}
BENCHMARK(BM_PodlogaListyWezlow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The received list, 100,000 entries with owner data, by range(0):
// 0: all new (the flood: appended, no rewrite);
// 1: all known (the odd half filled, one rewrite);
// 2: every other one known (a quarter filled, one rewrite), the rest new.
std::vector<WpisWezla> otrzymanaLista(int rodzaj) {
    std::vector<WpisWezla> lista;
    for (int i = 0; i < wpisow; ++i) {
        const bool znany = rodzaj == 1 || (rodzaj == 2 && i % 2 == 0);
        lista.push_back(wpis(znany ? (rodzaj == 2 ? i / 2 : i) : wpisow + i, true));
    }
    return lista;
}

void BM_ScalListeWezlow(benchmark::State& state) {
    PlikListy folder;
    const std::string plik = folder.plik("wezly.dat");
    const std::string kopia = folder.plik("wzor.dat");
    zapiszWezly(kopia, listaWezla(false));
    const std::vector<WpisWezla> otrzymane = otrzymanaLista(static_cast<int>(state.range(0)));
    int dopisano = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::copy_file(kopia, plik, std::filesystem::copy_options::overwrite_existing);
        state.ResumeTiming();
        dopisano = dodajWezly(plik, otrzymane, wlasnyPort);
    }
    state.counters["dopisane"] = dopisano;
    state.counters["bajty_po"] = static_cast<double>(std::filesystem::file_size(plik));
}
BENCHMARK(BM_ScalListeWezlow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
