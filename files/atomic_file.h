#pragma once
#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

// Replaces `sciezka` with `tresc`: writes a temporary file in the same folder,
// flushes it to disk and renames it over the old one. The file is either the
// old or the new content, never a mix. `tryb` is the mode of a new file.
// A symbolic link stays a link: its target is replaced, with the temporary
// file beside the target. A target that exists but is not a regular file
// (a FIFO, a device, a folder) is never replaced.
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
    std::string sciezka;  // the file replaced: the path, or the end of its links
    std::string tymczasowy;
    int fd = -1;
    bool ok = false;
};

// The folder `sciezka` is in: "." for a bare name, "/" at the root.
std::string folderPliku(const std::string& sciezka);

// The path a save of `sciezka` replaces: the end of its chain of symbolic
// links (which may not exist yet), or the path itself. Empty when the links
// loop or go too deep.
std::string celZapisu(const std::string& sciezka);

// Removes the temporary files that saves of the given files left behind when
// their process was killed (name "<file>.tmp.<pid>.<n>", beside the file or
// beside the target of its link, of a process no longer running). Nothing
// else is touched. For a program that holds the folder's instance lock, at
// its start. Returns how many were removed.
int usunPorzuconePlikiTymczasowe(const std::string& folder, const std::vector<std::string>& nazwyPlikow);
