/*
 * Reads regular files without blocking on FIFOs or devices. otworzZwykly opens with O_NONBLOCK,
 * sorts failures into StanPliku values and rejects anything that is not a regular file. zbadajPlik
 * only classifies the path, and czytajKawalkami streams the file to a callback through one reused
 * buffer. ZawartoscPliku::wczytaj reads the whole file into anonymous memory mapped in 2 MiB units
 * and doubled as needed. That mapping belongs to the object, and zwolnij releases it and resets
 * the size and capacity.
 */
#include "files/file_read.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/descriptor.h"

ZawartoscPliku::~ZawartoscPliku() {
    zwolnij();
}

void ZawartoscPliku::zwolnij() {
    // munmap needs the mapped length, which is pojemnosc, not the bytes read.
    if (pamiec != nullptr) ::munmap(pamiec, pojemnosc);
    pamiec = nullptr;
    rozmiar = 0;
    pojemnosc = 0;
}

// Grows to at least `ile` bytes, keeping what was read.
bool ZawartoscPliku::zarezerwuj(std::size_t ile) {
    // Rounds up to whole 2 MiB units: 1 byte or exactly 2 MiB gives 2 MiB, and 2 MiB + 1 gives 4
    // MiB. A new mapping is made, the bytes read so far are copied and the old mapping is
    // unmapped. On failure the old memory and its content stay as they were.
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

// Opened without blocking; closed, with `stan` set, when it is not a readable regular file.
Deskryptor otworzZwykly(const std::string& sciezka, StanPliku& stan, struct stat& informacje) {
    Deskryptor fd(::open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.czyOtwarty()) {
        // ENOENT and ENOTDIR give Brak, EACCES and EPERM give BrakDostepu, EISDIR, ENXIO and
        // ENODEV give NieZwykly, and anything else gives BladOdczytu.
        if (errno == ENOENT || errno == ENOTDIR) {
            stan = StanPliku::Brak;
        } else if (errno == EACCES || errno == EPERM) {
            stan = StanPliku::BrakDostepu;
        } else if (errno == EISDIR || errno == ENXIO || errno == ENODEV) {
            stan = StanPliku::NieZwykly;
        } else {
            stan = StanPliku::BladOdczytu;
        }
        return fd;
    }
    // fstat works on the opened descriptor rather than the path, so the type checked is that of
    // the file actually opened.
    if (::fstat(*fd, &informacje) != 0) {
        stan = StanPliku::BladOdczytu;
        return Deskryptor();
    }
    if (!S_ISREG(informacje.st_mode)) {
        stan = StanPliku::NieZwykly;
        return Deskryptor();
    }
    stan = StanPliku::Zwykly;
    return fd;
}

}  // namespace

StanPliku zbadajPlik(const std::string& sciezka) {
    StanPliku stan = StanPliku::Brak;
    struct stat informacje {};
    // The returned descriptor is discarded at once, which closes the file.
    otworzZwykly(sciezka, stan, informacje);
    return stan;
}

StanPliku czytajKawalkami(const std::string& sciezka, std::size_t kawalek,
                          const std::function<bool(std::size_t pozycja, std::string_view dane)>& naKawalek) {
    StanPliku stan = StanPliku::Brak;
    struct stat informacje {};
    const Deskryptor fd = otworzZwykly(sciezka, stan, informacje);
    if (!fd.czyOtwarty()) return stan;
    // With a zero size, read would return 0 at once and look like the end of the file, so it
    // becomes 1.
    if (kawalek == 0) kawalek = 1;
    const std::unique_ptr<char[]> bufor(new char[kawalek]);
    std::size_t pozycja = 0;
    for (;;) {
        const ssize_t n = ::read(*fd, bufor.get(), kawalek);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) stan = StanPliku::BladOdczytu;
        // n == 0 ends at the end of the file with stan still Zwykly; a failure sets BladOdczytu
        // and keeps the pieces already handed over.
        if (n <= 0) break;
        const std::size_t ile = static_cast<std::size_t>(n);
        if (!naKawalek(pozycja, std::string_view(bufor.get(), ile))) break;
        // pozycja is the file offset of the next piece: pieces of 4 bytes arrive at 0, 4, 8.
        pozycja += ile;
    }
    return stan;
}

bool ZawartoscPliku::wczytaj(const std::string& sciezka) {
    zwolnij();
    struct stat informacje {};
    Deskryptor fd = otworzZwykly(sciezka, stanOdczytu, informacje);
    if (!fd.czyOtwarty()) return false;
    std::size_t oczekiwany = 0;
    // A size of zero (as some special files report) starts at 0, and the doubling below grows the
    // memory as data arrives.
    if (informacje.st_size > 0) oczekiwany = static_cast<std::size_t>(informacje.st_size);
    // One byte more than the size, so that the end is seen without growing.
    bool ok = zarezerwuj(oczekiwany + 1);
    while (ok) {
        // Full memory doubles, so a file that grew after fstat is still read whole.
        if (rozmiar == pojemnosc && !zarezerwuj(2 * pojemnosc)) {
            ok = false;
            break;
        }
        const ssize_t n = ::read(*fd, pamiec + rozmiar, pojemnosc - rozmiar);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else if (n == 0) {
            break;
        } else {
            rozmiar += static_cast<std::size_t>(n);
        }
    }
    fd.zamknij();
    if (!ok) {
        // A failed read releases the partial content, so widok() is empty.
        zwolnij();
        stanOdczytu = StanPliku::BladOdczytu;
    }
    return ok;
}
