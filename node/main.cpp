/*
 * Runs one command. It answers --help, takes an optional --datadir and finds the command by name.
 * Then it moves into the folder and sets up libsodium, the network and SIGPIPE handling. Last, it
 * runs the command on the remaining arguments.
 */
#include "network/socket.h"
#include "node/commands.h"
#include "node/exit_codes.h"
#include "node/output.h"
#include "node/usage.h"

#include <sodium.h>

#include <csignal>
#include <map>
#include <unistd.h>

namespace {

using Polecenie = int (*)(const Argumenty&);

const std::map<std::string, Polecenie>& polecenia() {
    // Built once on first use; the keys are the exact command words.
    static const std::map<std::string, Polecenie> mapa = {
        {"init", polecenieInit},         {"restore", polecenieRestore}, {"address", polecenieAddress},
        {"balance", polecenieBalance},   {"height", polecenieHeight},   {"chain", polecenieChain},
        {"validate", polecenieValidate}, {"mine", polecenieMine},       {"send", polecenieSend},
        {"nodes", polecenieNodes},       {"seeds", polecenieSeeds},     {"broadcast", polecenieBroadcast},
        {"fork", polecenieFork},         {"serve", polecenieServe},
    };
    return mapa;
}

}  // namespace

int main(int argc, char** argv) {
    const Argumenty argumenty(argv + 1, argv + argc);
    // --help or -h anywhere wins, even after the command or in the place of the folder name.
    for (const std::string& a : argumenty)
        if (a == "--help" || a == "-h") {
            wypiszLinie(tekstUzycia());
            return kodSukcesu;
        }

    std::string folder;
    bool podanoFolder = false;
    std::size_t i = 0;
    // --datadir is recognized only as the very first argument; later it goes to the command.
    if (i < argumenty.size() && argumenty[i] == "--datadir") {
        if (i + 1 >= argumenty.size()) return bladUzycia("Brak folderu po --datadir.");
        folder = argumenty[i + 1];
        podanoFolder = true;
        i += 2;
    }
    if (i >= argumenty.size()) return bladUzycia("Brak polecenia.");
    const auto polecenie = polecenia().find(argumenty[i]);
    // Usage errors are settled before chdir, so they never depend on the folder.
    if (polecenie == polecenia().end()) return bladUzycia("Nieznane polecenie: " + argumenty[i]);

    if (podanoFolder && ::chdir(folder.c_str()) != 0) {
        wypiszBlad("Nie mozna otworzyc folderu danych: " + folder);
        return kodBledu;
    }
    if (sodium_init() < 0) {
        wypiszBlad("Nie udalo sie zainicjalizowac libsodium.");
        return kodBledu;
    }
    if (!inicjalizujSiec()) {
        wypiszBlad("Nie udalo sie zainicjalizowac sieci (WSAStartup).");
        return kodBledu;
    }
    // A peer that closes early must fail a send, not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    // Only the arguments after the command name are passed on.
    const int kod = polecenie->second(Argumenty(argumenty.begin() + static_cast<long>(i) + 1, argumenty.end()));
    // Reached only after inicjalizujSiec succeeded; the earlier returns skip it.
    zamknijSiec();
    return kod;
}
