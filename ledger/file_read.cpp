/*
 * Reads a whole file into a string with POSIX calls, sizing the buffer from fstat and growing it
 * when the file turns out longer.
 */
#include "file_read.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool wczytajCalyPlik(const std::string& sciezka, std::string& tresc) {
    tresc.clear();
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat informacje {};
    std::size_t pojemnosc = 0;
    if (::fstat(fd, &informacje) == 0 && informacje.st_size > 0) pojemnosc = static_cast<std::size_t>(informacje.st_size);
    // One byte more than the size, so that the end is seen without growing.
    tresc.resize(pojemnosc + 1);
    std::size_t przeczytano = 0;
    bool ok = true;
    for (;;) {
        // The buffer doubles when full, which also covers files whose size fstat reports as 0.
        if (przeczytano == tresc.size()) tresc.resize(2 * tresc.size());
        const ssize_t n = ::read(fd, &tresc[przeczytano], tresc.size() - przeczytano);
        if (n < 0) {
            // A read interrupted by a signal is retried.
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        przeczytano += static_cast<std::size_t>(n);
    }
    ::close(fd);
    tresc.resize(ok ? przeczytano : 0);
    return ok;
}
