#include "files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

BlokadaFolderu::BlokadaFolderu(const std::string& folder) {
    const std::string sciezka = (folder.empty() ? std::string(".") : folder) + "/" + nazwaPliku;
    const int fd = ::open(sciezka.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    deskryptor = fd;
}

BlokadaFolderu::~BlokadaFolderu() {
    if (deskryptor >= 0) ::close(deskryptor);
}
