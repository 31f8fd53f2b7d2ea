/*
 * Writes result lines through the console module and error lines straight to standard error, and
 * groups digits of counts.
 */
#include "node/output.h"

#include "console/console.h"

#include <cerrno>
#include <unistd.h>

void wypiszBlad(const std::string& tekst) {
    const std::string linia = tekst + "\n";
    std::size_t wyslano = 0;
    while (wyslano < linia.size()) {
        const ssize_t n = ::write(STDERR_FILENO, linia.data() + wyslano, linia.size() - wyslano);
        // An interrupted write is retried; any other error or a zero-length write drops the rest
        // of the line.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        wyslano += static_cast<std::size_t>(n);
    }
}

void wypiszLinie(const std::string& tekst) {
    wypiszNaKonsole(tekst + "\n");
}

std::string liczbaZOdstepami(long long liczba) {
    std::string cyfry = std::to_string(liczba < 0 ? -liczba : liczba);
    // 1234567: a space inserted at 4 gives 1234 567, then at 1 gives 1 234 567; the sign is added
    // after grouping.
    for (std::size_t i = cyfry.size(); i > 3; i -= 3) cyfry.insert(i - 3, 1, ' ');
    return liczba < 0 ? "-" + cyfry : cyfry;
}
