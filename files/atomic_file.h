#pragma once
#include <cstddef>
#include <string>
#include <sys/types.h>

// Replaces `sciezka` with `tresc`: writes a temporary file in the same folder,
// flushes it to disk and renames it over the old one. The file is either the
// old or the new content, never a mix. `tryb` is the mode of a new file.
// False (and the old file untouched) when any step failed.
bool zapiszPlikAtomowo(const std::string& sciezka, const std::string& tresc, mode_t tryb = 0644);

// The same, with the content handed over in pieces, so that a large file
// needs no copy of itself in memory. zatwierdz() flushes, renames and syncs
// the folder; without it (or after any failed step) the temporary file is
// removed and the old file stays.
class ZapisAtomowy {
public:
    explicit ZapisAtomowy(const std::string& sciezka, mode_t tryb = 0644);
    ~ZapisAtomowy();
    ZapisAtomowy(const ZapisAtomowy&) = delete;
    ZapisAtomowy& operator=(const ZapisAtomowy&) = delete;

    bool dopisz(const char* dane, std::size_t ile);
    bool zatwierdz();

private:
    std::string sciezka;
    std::string tymczasowy;
    int fd = -1;
    bool ok = false;
};
