#include "files/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "files/atomic_file.h"

namespace {

int otworzPlikBlokady(const std::string& sciezka) {
    int fd = ::open(sciezka.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file that exists but is not writable still locks.
    if (fd < 0 && errno == EACCES) fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    return fd;
}

}  // namespace

BlokadaFolderu::BlokadaFolderu(const std::string& folder) {
    const std::string sciezka = (folder.empty() ? std::string(".") : folder) + "/" + plikBlokadyFolderu;
    const int fd = otworzPlikBlokady(sciezka);
    if (fd < 0) {
        brakPliku = true;
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    deskryptor = fd;
}

BlokadaFolderu::~BlokadaFolderu() {
    if (deskryptor >= 0) ::close(deskryptor);
}

BlokadaMiedzyProcesami::BlokadaMiedzyProcesami(const std::string& sciezkaPliku, const std::string& nazwaBlokady) {
    const int fd = otworzPlikBlokady(folderPliku(sciezkaPliku) + "/" + nazwaBlokady);
    if (fd < 0) return;
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return;
        }
    }
    deskryptor = fd;
}

BlokadaMiedzyProcesami::~BlokadaMiedzyProcesami() {
    if (deskryptor >= 0) ::close(deskryptor);
}
