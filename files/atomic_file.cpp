#include "files/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string folderPliku(const std::string& sciezka) {
    const auto ukosnik = sciezka.rfind('/');
    if (ukosnik == std::string::npos) return ".";
    if (ukosnik == 0) return "/";
    return sciezka.substr(0, ukosnik);
}

bool zapiszWszystko(int fd, const char* p, std::size_t zostalo) {
    while (zostalo > 0) {
        const ssize_t n = ::write(fd, p, zostalo);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        zostalo -= static_cast<std::size_t>(n);
    }
    return true;
}

// Created exclusively, so two writers (threads or processes) never share one.
int utworzPlikTymczasowy(const std::string& sciezka, mode_t tryb, std::string& nazwa) {
    static std::atomic<unsigned> licznik{0};
    for (int proba = 0; proba < 100; ++proba) {
        nazwa = sciezka + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(licznik++);
        const int fd = ::open(nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, tryb);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

ZapisAtomowy::ZapisAtomowy(const std::string& sciezka_, mode_t tryb) : sciezka(sciezka_) {
    if (sciezka.empty()) return;
    fd = utworzPlikTymczasowy(sciezka, tryb, tymczasowy);
    ok = fd >= 0;
}

ZapisAtomowy::~ZapisAtomowy() {
    if (fd >= 0) {
        ::close(fd);
        ::unlink(tymczasowy.c_str());
    }
}

bool ZapisAtomowy::dopisz(const char* dane, std::size_t ile) {
    if (ok && !zapiszWszystko(fd, dane, ile)) ok = false;
    return ok;
}

bool ZapisAtomowy::zatwierdz() {
    if (fd < 0) return false;
    ok = ok && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    fd = -1;
    if (ok && ::rename(tymczasowy.c_str(), sciezka.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(tymczasowy.c_str());
        return false;
    }

    // The rename itself must reach the disk too.
    const int folder = ::open(folderPliku(sciezka).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool zsynchronizowany = ::fsync(folder) == 0;
    ::close(folder);
    return zsynchronizowany;
}

bool zapiszPlikAtomowo(const std::string& sciezka, const std::string& tresc, mode_t tryb) {
    ZapisAtomowy zapis(sciezka, tryb);
    return zapis.dopisz(tresc.data(), tresc.size()) && zapis.zatwierdz();
}
