/*
 * Sends diagnostic text straight to stdout, or into the string of the innermost PrzechwytKonsoli
 * alive on the calling thread. The pointer is thread_local, so a capture on one thread never takes
 * another thread's output, and each destructor restores the pointer its constructor saved.
 */
#include "console/console.h"

#include <cstdio>

namespace {
thread_local std::string* przechwyt = nullptr;
}  // namespace

void wypiszNaKonsole(const std::string& tekst) {
    if (przechwyt) {
        przechwyt->append(tekst);
        return;
    }
    std::fwrite(tekst.data(), 1, tekst.size(), stdout);
    std::fflush(stdout);
}

PrzechwytKonsoli::PrzechwytKonsoli() : poprzedni(przechwyt) {
    przechwyt = &zebrany;
}

PrzechwytKonsoli::~PrzechwytKonsoli() {
    przechwyt = poprzedni;
}
