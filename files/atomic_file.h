#pragma once
#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

#include "files/descriptor.h"

// What a replace did. After the rename the file holds the new content
// whatever the folder's sync says: ZastapionyBezSynchronizacji means only
// that the new name may not survive a power loss.
enum class WynikZastapienia { Zastapiony, ZastapionyBezSynchronizacji, NieZastapiony };

// Replaces `sciezka` with `tresc`: writes a temporary file in the same folder,
// flushes it to disk, renames it over the old one and syncs the folder. The
// file is either the old or the new content, never a mix. `tryb` is the mode
// of a new file. A symbolic link stays a link: its target is replaced, with
// the temporary file beside the target. A target that exists but is not a
// regular file (a FIFO, a device, a folder) is never replaced.
// NieZastapiony (and the old file untouched) when any step before the rename
// failed.
WynikZastapienia zastapPlik(const std::string& sciezka, const std::string& tresc, mode_t tryb = 0644);

// zastapPlik, true when the file was replaced (synced folder or not).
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
    WynikZastapienia zatwierdz();

private:
    std::string sciezka;  // the file replaced: the path, or the end of its links
    std::string tymczasowy;
    Deskryptor fd;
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

// For tests: replaces the sync of the folder after a rename (nullptr: the
// real fsync), so that a folder that cannot be synced can be met.
using SynchronizacjaFolderu = bool (*)(const std::string& folder);
void ustawSynchronizacjeFolderu(SynchronizacjaFolderu synchronizacja);
