/*
 * Takes flock locks on lock files in a data folder. BlokadaFolderu tries once without waiting,
 * while BlokadaMiedzyProcesami waits and retries after signals. Both keep the descriptor open
 * while they live, and closing it in the destructor releases the lock.
 */
#include "files/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "files/atomic_file.h"
#include "files/descriptor.h"

namespace {

Deskryptor otworzPlikBlokady(const std::string& sciezka) {
    Deskryptor fd(::open(sciezka.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    // A lock file that exists but is not writable still locks.
    if (!fd.czyOtwarty() && errno == EACCES) fd = Deskryptor(::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC));
    return fd;
}

}  // namespace

BlokadaFolderu::BlokadaFolderu(const std::string& folder) {
    const std::string sciezka = (folder.empty() ? std::string(".") : folder) + "/" + plikBlokadyFolderu;
    Deskryptor fd = otworzPlikBlokady(sciezka);
    if (!fd.czyOtwarty()) {
        brakPliku = true;
        return;
    }
    // A lock held elsewhere leaves deskryptor at -1 and brakPliku false, which tells "in use"
    // apart from "no lock file".
    if (::flock(*fd, LOCK_EX | LOCK_NB) != 0) return;
    deskryptor = fd.oddaj();
}

BlokadaFolderu::~BlokadaFolderu() {
    if (deskryptor >= 0) ::close(deskryptor);
}

BlokadaMiedzyProcesami::BlokadaMiedzyProcesami(const std::string& sciezkaPliku, const std::string& nazwaBlokady) {
    Deskryptor fd = otworzPlikBlokady(folderPliku(sciezkaPliku) + "/" + nazwaBlokady);
    if (!fd.czyOtwarty()) return;
    while (::flock(*fd, LOCK_EX) != 0) {
        if (errno != EINTR) return;
    }
    deskryptor = fd.oddaj();
}

BlokadaMiedzyProcesami::~BlokadaMiedzyProcesami() {
    if (deskryptor >= 0) ::close(deskryptor);
}
