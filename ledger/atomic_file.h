#pragma once
#include <string>
#include <sys/types.h>

// Replaces `sciezka` with `tresc`: writes a temporary file in the same folder,
// flushes it to disk and renames it over the old one. The file is either the
// old or the new content, never a mix. `tryb` is the mode of a new file.
// False (and the old file untouched) when any step failed.
bool zapiszPlikAtomowo(const std::string& sciezka, const std::string& tresc, mode_t tryb = 0644);
