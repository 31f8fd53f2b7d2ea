#pragma once
#include <cstdint>
#include <vector>

#include "block.h"

// The walk behind Blockchain::czyPoprawny. Without `rownolegle` the rules are
// walked in order on the calling thread. With it the cheap rules come first:
// hashes, work and links of every block and the search for replayed
// signatures on all cores, then the walk with every signature taken as good;
// only then the signatures before the first fault it found, on all cores,
// remembering verified ones process-wide. The result and the console line are
// the same either way.
bool sprawdzLancuch(const std::vector<Blok>& bloki, std::int32_t trudnosc, bool rownolegle);
