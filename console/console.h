#pragma once
#include <string>

// Writes one diagnostic line (or line piece) to standard output in a single
// write and flushes it, so lines from different threads do not interleave.
void wypiszNaKonsole(const std::string& tekst);
