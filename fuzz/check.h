#pragma once
#include <cstdio>
#include <cstdlib>

// A broken property: name it on stderr and abort, so libFuzzer keeps the input.
#define KB_SPRAWDZ(warunek)                                                                   \
    do {                                                                                      \
        if (!(warunek)) {                                                                     \
            std::fprintf(stderr, "niespelnione: %s (%s:%d)\n", #warunek, __FILE__, __LINE__); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)
