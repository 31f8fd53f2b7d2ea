// A node without a window for the cross-process tests: runs the listening
// service on the given port in the working folder until it is killed.
// Needs moj_portfel.dat in that folder for the owner's address.
#include <sodium.h>

#include <cstdlib>
#include <string>

#include "ledger/chain_file.h"
#include "network/service.h"
#include "network/socket.h"
#include "wallet/wallet.h"

int main(int argc, char** argv) {
    if (argc != 2 || sodium_init() < 0 || !inicjalizujSiec()) return 2;
    const int port = std::atoi(argv[1]);
    Portfel portfel;
    if (!portfel.wczytaj("moj_portfel.dat")) return 2;
    Blockchain lancuch;
    wczytajLancuchZPliku(lancuch, "blockchain.dat");
    nasluchujIPrzyjmujLancuchyWPetli(
        lancuch, port, "blockchain.dat", "wezly.dat", [] { return false; },
        [](bool ok) {
            if (!ok) std::exit(1);
        },
        portfel.kluczPublicznyHex());
    return 0;
}
