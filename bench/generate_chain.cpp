// Makes the benchmark chain once: kettlebright_chaingen [file] [blocks]
#include <sodium.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "chain_generator.h"

int main(int argc, char** argv) {
    if (sodium_init() < 0) return 1;
    const std::string sciezka = argc > 1 ? argv[1] : KB_LANCUCH_TESTOWY;
    const int bloki = argc > 2 ? std::stoi(argv[2]) : 100000;
    const auto start = std::chrono::steady_clock::now();
    Blockchain lancuch;
    if (!zapewnijLancuch(lancuch, sciezka, bloki)) {
        std::fprintf(stderr, "cannot write %s\n", sciezka.c_str());
        return 1;
    }
    const double sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %d blocks in %.1f s\n", sciezka.c_str(), lancuch.wysokosc(), sekundy);
    return 0;
}
