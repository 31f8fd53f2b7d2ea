// A node that speaks only the chain exchange, made of the network library's
// plain functions: the serial service with the file-based adoption rule, and
// the single push. For tests beside nodes that speak the difference.
//
//     kb_stary_wezel listen FOLDER PORT SECONDS
//     kb_stary_wezel push FOLDER IP PORT
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ledger/blockchain.h"
#include "ledger/chain_file.h"
#include "network/broadcast.h"
#include "network/service.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string tryb = argv[1];
    const std::string folder = argv[2];
    const std::string sciezkaLancucha = folder + "/blockchain.dat";
    const std::string sciezkaWezlow = folder + "/wezly.dat";
    Blockchain lancuch;
    wczytajLancuchZPliku(lancuch, sciezkaLancucha);
    if (tryb == "listen" && argc == 5) {
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[4]));
        nasluchujIPrzyjmujLancuchyWPetli(
            lancuch, std::atoi(argv[3]), sciezkaLancucha, sciezkaWezlow,
            [&] { return std::chrono::steady_clock::now() >= koniec; },
            [](bool sukces) {
                std::printf(sukces ? "gotowy\n" : "blad\n");
                std::fflush(stdout);
            },
            "");
        return 0;
    }
    if (tryb == "push" && argc == 5) return rozglosDoWezla(lancuch, argv[3], std::atoi(argv[4]), sciezkaWezlow, -1) ? 0 : 1;
    return 2;
}
