/*
 * Mounts a tmpfs of the requested byte size on a fresh temporary folder for tests of saves that
 * meet a full disk. A failed mount leaves the strerror text in powodBraku. The destructor body
 * detaches the mount before the folder member is destroyed and removes the folder. zapelnij and
 * zwolnij create and delete the same filler file, named by nazwaWypelniacza.
 */
#include "test_support/small_disk.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "test_support/temp_folder.h"

namespace {
const char* const nazwaWypelniacza = ".wypelniacz";
}

MalyDysk::MalyDysk(std::size_t bajtow) : folder(std::make_unique<FolderTymczasowy>()) {
    sciezka = folder->sciezka;
    const std::string opcje = "size=" + std::to_string(bajtow) + ",mode=0777";
    if (::mount("tmpfs", sciezka.c_str(), "tmpfs", 0, opcje.c_str()) == 0) {
        zamontowany = true;
    } else {
        powodBraku = std::string("mount tmpfs: ") + std::strerror(errno);
    }
}

MalyDysk::~MalyDysk() {
    if (zamontowany) ::umount2(sciezka.c_str(), MNT_DETACH);
}

void MalyDysk::zapelnij() {
    const int fd = ::open(plik(nazwaWypelniacza).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    char bufor[4096];
    std::memset(bufor, 'x', sizeof bufor);
    std::size_t ile = sizeof bufor;
    // Smaller and smaller pieces take the last bytes of a partly used page.
    while (ile > 0) {
        // A successful write keeps the size and each failure halves it, 4096, 2048 … 1; a failed
        // 1-byte write brings ile to 0 and ends the loop.
        if (::write(fd, bufor, ile) < 0) ile /= 2;
    }
    ::close(fd);
}

void MalyDysk::zwolnij() {
    ::unlink(plik(nazwaWypelniacza).c_str());
}

void MalyDysk::dopelnijDoStrony(const std::string& sciezkaPliku) {
    std::ifstream wejscie(sciezkaPliku, std::ios::binary);
    std::string tekst((std::istreambuf_iterator<char>(wejscie)), std::istreambuf_iterator<char>());
    wejscie.close();
    const std::size_t strona = 4096;
    // Pads at the front: 100 bytes get (4096 − 100) % 4096 = 3996 newlines, and 4096 bytes get
    // none.
    tekst.insert(0, (strona - tekst.size() % strona) % strona, '\n');
    std::ofstream(sciezkaPliku, std::ios::binary | std::ios::trunc) << tekst;
}
