#include "files/file_read.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

ZawartoscPliku::~ZawartoscPliku() {
    zwolnij();
}

void ZawartoscPliku::zwolnij() {
    if (pamiec != nullptr) ::munmap(pamiec, pojemnosc);
    pamiec = nullptr;
    rozmiar = 0;
    pojemnosc = 0;
}

// Grows to at least `ile` bytes, keeping what was read.
bool ZawartoscPliku::zarezerwuj(std::size_t ile) {
    const std::size_t strona = 2 * 1024 * 1024;
    const std::size_t nowa = (ile + strona - 1) / strona * strona;
    void* p = ::mmap(nullptr, nowa, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
#ifdef MADV_HUGEPAGE
    ::madvise(p, nowa, MADV_HUGEPAGE);
#endif
    if (rozmiar > 0) std::memcpy(p, pamiec, rozmiar);
    if (pamiec != nullptr) ::munmap(pamiec, pojemnosc);
    pamiec = static_cast<char*>(p);
    pojemnosc = nowa;
    return true;
}

namespace {

// Opened without blocking; -1 with `stan` set when it is not a readable regular file.
int otworzZwykly(const std::string& sciezka, StanPliku& stan, struct stat& informacje) {
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            stan = StanPliku::Brak;
        } else if (errno == EACCES || errno == EPERM) {
            stan = StanPliku::BrakDostepu;
        } else if (errno == EISDIR || errno == ENXIO || errno == ENODEV) {
            stan = StanPliku::NieZwykly;
        } else {
            stan = StanPliku::BladOdczytu;
        }
        return -1;
    }
    if (::fstat(fd, &informacje) != 0) {
        ::close(fd);
        stan = StanPliku::BladOdczytu;
        return -1;
    }
    if (!S_ISREG(informacje.st_mode)) {
        ::close(fd);
        stan = StanPliku::NieZwykly;
        return -1;
    }
    stan = StanPliku::Zwykly;
    return fd;
}

}  // namespace

StanPliku zbadajPlik(const std::string& sciezka) {
    StanPliku stan = StanPliku::Brak;
    struct stat informacje {};
    const int fd = otworzZwykly(sciezka, stan, informacje);
    if (fd >= 0) ::close(fd);
    return stan;
}

bool ZawartoscPliku::wczytaj(const std::string& sciezka) {
    zwolnij();
    struct stat informacje {};
    const int fd = otworzZwykly(sciezka, stanOdczytu, informacje);
    if (fd < 0) return false;
    std::size_t oczekiwany = 0;
    if (informacje.st_size > 0) oczekiwany = static_cast<std::size_t>(informacje.st_size);
    // One byte more than the size, so that the end is seen without growing.
    bool ok = zarezerwuj(oczekiwany + 1);
    while (ok) {
        if (rozmiar == pojemnosc && !zarezerwuj(2 * pojemnosc)) {
            ok = false;
            break;
        }
        const ssize_t n = ::read(fd, pamiec + rozmiar, pojemnosc - rozmiar);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else if (n == 0) {
            break;
        } else {
            rozmiar += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    if (!ok) {
        zwolnij();
        stanOdczytu = StanPliku::BladOdczytu;
    }
    return ok;
}
