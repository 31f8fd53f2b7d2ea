// What a node costs as its chain grows: real `kettlebright-node serve`
// processes and the node's chain object on prefixes of the generator's
// chain, at 1,000, 100,000 and 1,000,000 blocks (as many as the file holds).
//
//     kettlebright_height_bench CHAIN_FILE [SECONDS]   (mining time per height, default 20)
//
// CHAIN_FILE is a chain made by kettlebright_chaingen (cached beside the
// benchmarks: kettlebright_chaingen lancuch_1m.dat 1000000).
#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include "chain_prefixes.h"
#include "floors.h"
#include "files/file_read.h"
#include "ledger/chain_file.h"
#include "ledger/node_chain.h"
#include "test_support/node_process.h"

namespace {

using namespace std::chrono_literals;
using Zegar = std::chrono::steady_clock;

double msOd(Zegar::time_point od) {
    return std::chrono::duration<double, std::milli>(Zegar::now() - od).count();
}

// The vector is taken by value, so sorting leaves the caller's data alone. For an even count the
// upper middle value is used: {1,5,9,2} sorts to {1,2,5,9} and gives 5. An empty vector gives 0.
double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The last "Kopanie bloku N" in a serve log.
int ostatniWykopany(const std::string& log) {
    // The number is read right after the 14-character prefix, and atoi stops at the first
    // non-digit. A log with no such line gives 0.
    const std::size_t p = log.rfind("Kopanie bloku ");
    return p == std::string::npos ? 0 : std::atoi(log.c_str() + p + 14);
}

// One row of the results table, with sizes in MB, times as medians in milliseconds, memory in MB,
// and the mining rate and bytes written per block.
struct Pomiar {
    int wysokosc = 0;
    double plikMb = 0;
    double podlogaMs = 0, otwarcieMs = 0, startServeMs = 0;
    double rssMb = 0, rssKopanieMb = 0;
    double blokiNaS = 0;
    double zapisNaBlok = 0, tekstBloku = 0;
    double przyjecieMs = 0, przyjecieCalegoMs = 0;
};

Pomiar zmierz(std::string_view tekst, const std::vector<std::size_t>& poczatki, int wysokosc, int sekundy) {
    Pomiar m;
    m.wysokosc = wysokosc;
    // The prefix holds the first wysokosc records and nastepny holds the record after them.
    // Indexing wysokosc + 1 needs wysokosc < poczatki.size() - 1, which main checks.
    const std::string_view prefiks = tekst.substr(0, poczatki[static_cast<std::size_t>(wysokosc)]);
    const std::string_view nastepny =
        tekst.substr(prefiks.size(), poczatki[static_cast<std::size_t>(wysokosc) + 1] - prefiks.size());
    m.plikMb = prefiks.size() / 1e6;
    m.tekstBloku = static_cast<double>(nastepny.size());

    FolderTymczasowy robocze;
    const std::string plik = robocze.plik("blockchain.dat");
    // The file is synced before any timing, so the loads below do not pay for a pending write.
    zapiszZSynchronizacja(plik, prefiks);
    std::vector<double> podlogi, otwarcia, przyjecia, przyjeciaCale;
    // Each measure runs three times on a freshly restored file, so that one slow run does not set
    // the median.
    for (int i = 0; i < 3; ++i) {
        auto t = Zegar::now();
        wczytajIPodzielNaLinie(plik);
        podlogi.push_back(msOd(t));
        LancuchWezla lancuch(plik);
        t = Zegar::now();
        lancuch.otworz();
        otwarcia.push_back(msOd(t));
        // One new block from a peer that knows where the chains part.
        t = Zegar::now();
        // The height is passed as the point where the new text continues the stored chain. A
        // rejection is reported but still timed.
        const PrzyjecieLancucha wynik = lancuch.przyjmijDalsze(static_cast<std::size_t>(wysokosc), nastepny, "");
        przyjecia.push_back(msOd(t));
        if (wynik.wynik != WynikPrzyjecia::Przyjety) std::fprintf(stderr, "the next block was not adopted\n");
        // Adopting the block changed the file, so the prefix is written back before the next run.
        zapiszZSynchronizacja(plik, prefiks);
    }
    {
        // The same block inside the whole chain text, as a push carries it.
        std::string calosc(prefiks);
        calosc.append(nastepny);
        LancuchWezla lancuch(plik);
        lancuch.otworz();
        const auto t = Zegar::now();
        lancuch.przyjmij(calosc, "");
        przyjeciaCale.push_back(msOd(t));
        zapiszZSynchronizacja(plik, prefiks);
    }
    m.podlogaMs = mediana(podlogi);
    m.otwarcieMs = mediana(otwarcia);
    m.przyjecieMs = mediana(przyjecia);
    m.przyjecieCalegoMs = mediana(przyjeciaCale);

    // From here a real node process runs on a copy of the same prefix: first its start time and
    // idle RSS, then a mining run.
    FolderZWezlem wezel;
    zapiszZSynchronizacja(wezel.plikLancucha(), prefiks);
    uruchomWezel(wezel.folder.sciezka, {"init"});
    auto t = Zegar::now();
    if (!wezel.uruchom()) {
        std::fprintf(stderr, "serve did not start:\n%s", wezel.log().c_str());
        return m;
    }
    m.startServeMs = msOd(t);
    m.rssMb = poleProc(wezel.proces->identyfikator(), "status", "VmRSS:") / 1024.0;
    wezel.zatrzymaj();

    if (!wezel.uruchom({"--mine"})) return m;
    const pid_t pid = wezel.proces->identyfikator();
    // The count starts from the last block number already in the log, or from wysokosc - 1 when
    // the log shows less, so only blocks logged during the sleep count.
    const int od = std::max(ostatniWykopany(wezel.log()), wysokosc - 1);
    const long long zapisOd = poleProc(pid, "io", "write_bytes:");
    t = Zegar::now();
    std::this_thread::sleep_for(std::chrono::seconds(sekundy));
    const int doBloku = ostatniWykopany(wezel.log());
    const long long zapisDo = poleProc(pid, "io", "write_bytes:");
    const double s = msOd(t) / 1000;
    m.rssKopanieMb = poleProc(pid, "status", "VmRSS:") / 1024.0;
    wezel.zatrzymaj();
    // A negative difference becomes 0, and with no blocks mined the bytes per block is 0. For
    // example, 12 blocks and 600000 bytes written give 50000 bytes per block.
    const int wykopane = std::max(0, doBloku - od);
    m.blokiNaS = wykopane / s;
    m.zapisNaBlok = wykopane > 0 ? static_cast<double>(zapisDo - zapisOd) / wykopane : 0;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(stderr, "usage: kettlebright_height_bench CHAIN_FILE [SECONDS]\n");
        return 2;
    }
    if (sodium_init() < 0) return 1;
    const int sekundy = argc > 2 ? std::atoi(argv[2]) : 20;
    ZawartoscPliku plik;
    std::vector<std::size_t> poczatki;
    if (!wczytajRekordy(argv[1], plik, poczatki)) return 1;
    // The offsets end with the text's end, so genesis plus N blocks gives N + 1 records.
    const int rekordow = static_cast<int>(poczatki.size()) - 1;

    std::vector<Pomiar> pomiary;
    for (const int wysokosc : {1000, 100000, 1000000}) {
        // Heights are tried in ascending order, so the first one the file cannot hold ends the
        // list; zmierz needs one record past the height.
        if (wysokosc >= rekordow) break;
        std::fprintf(stderr, "height %d...\n", wysokosc);
        pomiary.push_back(zmierz(plik.widok(), poczatki, wysokosc, sekundy));
    }

    std::printf("| height | file MB | load floor ms | open ms | serve start ms | serve RSS MB (idle / mining) | "
                "serve --mine blocks/s | bytes written per block (block text) | one block adopted ms (by "
                "difference / in a whole-chain push) |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const Pomiar& m : pomiary)
        std::printf("| %d | %.1f | %.1f | %.1f | %.0f | %.0f / %.0f | %.1f | %.0f (%.0f) | %.2f / %.1f |\n",
                    m.wysokosc, m.plikMb, m.podlogaMs, m.otwarcieMs, m.startServeMs, m.rssMb, m.rssKopanieMb,
                    m.blokiNaS, m.zapisNaBlok, m.tekstBloku, m.przyjecieMs, m.przyjecieCalegoMs);
    // The ratios compare the largest measured height with the smallest, and each prints 0 when its
    // denominator is 0. With 50 blocks/s at the small height and 40 at the large one, the mining
    // rate prints 80 %.
    if (pomiary.size() >= 2) {
        const Pomiar& maly = pomiary.front();
        const Pomiar& duzy = pomiary.back();
        std::printf("\nat %d vs %d blocks: mining rate %.0f %% (goal >= 70 %%); adoption %.2fx (goal <= 2x); "
                    "RSS %.2fx the file (goal <= 0.6x); start %.2fx the load floor (goal <= 2x)\n",
                    duzy.wysokosc, maly.wysokosc, maly.blokiNaS > 0 ? 100 * duzy.blokiNaS / maly.blokiNaS : 0,
                    maly.przyjecieMs > 0 ? duzy.przyjecieMs / maly.przyjecieMs : 0,
                    duzy.plikMb > 0 ? duzy.rssMb / duzy.plikMb : 0,
                    duzy.podlogaMs > 0 ? duzy.startServeMs / duzy.podlogaMs : 0);
    }
    return 0;
}
