#pragma once
#include <cstdint>
#include <vector>

#include "block.h"

// The walk behind Blockchain::czyPoprawny. With `rownolegle` the digests and
// signatures are checked ahead on all cores, verified signatures are
// remembered process-wide, and then the rules are walked in order; without
// it, everything is done in one walk on the calling thread. The result and
// the console line are the same either way.
bool sprawdzLancuch(const std::vector<Blok>& bloki, std::int32_t trudnosc, bool rownolegle);
