#include "console/console.h"

#include <cstdio>

void wypiszNaKonsole(const std::string& tekst) {
    std::fwrite(tekst.data(), 1, tekst.size(), stdout);
    std::fflush(stdout);
}
