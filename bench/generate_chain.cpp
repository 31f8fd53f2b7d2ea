// Makes the benchmark chain once: kettlebright_chaingen [FILE] [BLOCKS]
#include <sodium.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "chain_generator.h"

namespace {

void wypiszUzycie(std::FILE* dokad) {
    std::fprintf(dokad,
                 "usage: kettlebright_chaingen [FILE] [BLOCKS]\n"
                 "  Loads FILE when it holds the genesis block and BLOCKS more; otherwise mines\n"
                 "  that chain and saves it there (minutes for the default).\n"
                 "  FILE    default %s\n"
                 "  BLOCKS  blocks after the genesis block, default 100000\n"
                 "  -h, --help  this text\n",
                 KB_LANCUCH_TESTOWY);
}

// Only a whole, non-negative decimal passes: "12x", "" and "-3" fail, and from_chars also fails
// when the value does not fit in int.
bool czytajLiczbe(const std::string& tekst, int& liczba) {
    const char* koniec = tekst.data() + tekst.size();
    const auto [gdzie, blad] = std::from_chars(tekst.data(), koniec, liczba);
    return blad == std::errc() && gdzie == koniec && liczba >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> argumenty;
    // A help flag wins wherever it appears, even after a positional argument.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            wypiszUzycie(stdout);
            return 0;
        }
        // An option it does not know is not a file name: mining into "--foo" takes minutes.
        if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            wypiszUzycie(stderr);
            return 2;
        }
        argumenty.push_back(a);
    }
    // The number of blocks after genesis; only a valid second argument changes it.
    int bloki = 100000;
    // At most two positional arguments are allowed, the second must parse as a block count, and an
    // empty file name is refused. Usage errors exit with 2 and runtime failures with 1.
    if (argumenty.size() > 2 || (argumenty.size() == 2 && !czytajLiczbe(argumenty[1], bloki)) ||
        (!argumenty.empty() && argumenty[0].empty())) {
        wypiszUzycie(stderr);
        return 2;
    }
    const std::string sciezka = argumenty.empty() ? KB_LANCUCH_TESTOWY : argumenty[0];

    // The chain's transfers are signed, so libsodium is initialised before the chain is built.
    if (sodium_init() < 0) return 1;
    const auto start = std::chrono::steady_clock::now();
    Blockchain lancuch;
    // When the file already holds the right number of blocks it is loaded instead of mined, so the
    // time printed below covers either path.
    if (!zapewnijLancuch(lancuch, sciezka, bloki)) {
        std::fprintf(stderr, "cannot write %s\n", sciezka.c_str());
        return 1;
    }
    const double sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %d blocks in %.1f s\n", sciezka.c_str(), lancuch.wysokosc(), sekundy);
    return 0;
}
