/*
 * Gives the benchmarks one shared test chain and a guard that sends standard output to /dev/null
 * while it lives. The chain is read from the file on the first call to lancuchTestowy, or mined
 * and saved there if the file is missing or has the wrong height.
 */
#include "bench_chain.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "chain_generator.h"

const std::string& sciezkaLancuchaTestowego() {
    static const std::string sciezka = KB_LANCUCH_TESTOWY;
    return sciezka;
}

const Blockchain& lancuchTestowy() {
    // Built once, on the first call; if the chain can be neither read nor made and saved, the
    // process exits with status 1.
    static const Blockchain lancuch = [] {
        Blockchain c;
        std::fprintf(stderr, "chain: %s\n", sciezkaLancuchaTestowego().c_str());
        if (!zapewnijLancuch(c, sciezkaLancuchaTestowego(), blokowLancuchaTestowego)) {
            std::fprintf(stderr, "cannot make or read the chain file\n");
            std::exit(1);
        }
        return c;
    }();
    return lancuch;
}

// The flush comes before dup2 so that output buffered earlier still reaches the console; if
// /dev/null cannot be opened, output is left as it was.
CichaKonsola::CichaKonsola() : zapisane(::dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    const int nic = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nic >= 0) {
        ::dup2(nic, STDOUT_FILENO);
        ::close(nic);
    }
}

CichaKonsola::~CichaKonsola() {
    // Flushed before restoring, so lines written while silenced go to /dev/null rather than the
    // console.
    std::fflush(stdout);
    if (zapisane >= 0) {
        ::dup2(zapisane, STDOUT_FILENO);
        ::close(zapisane);
    }
}
