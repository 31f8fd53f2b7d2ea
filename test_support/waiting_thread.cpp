/*
 * Polls the kernel's per-thread stat file to learn when a given thread has gone to sleep, using
 * the thread id from the gettid system call.
 */
#include "test_support/waiting_thread.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {
// The state letter of /proc/<watek>/stat, after the command name in parentheses.
char stanWatku(pid_t watek) {
    std::ifstream plik("/proc/" + std::to_string(watek) + "/stat");
    std::stringstream tresc;
    tresc << plik.rdbuf();
    const std::string linia = tresc.str();
    // The last ')' is used because the command name may itself contain parentheses; the state
    // letter follows it after one space.
    const std::size_t koniecNazwy = linia.rfind(')');
    if (koniecNazwy == std::string::npos || koniecNazwy + 2 >= linia.size()) return '?';
    return linia[koniecNazwy + 2];
}
}  // namespace

pid_t idWatku() {
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

bool czekajAzWatekCzeka(pid_t watek, std::chrono::milliseconds limit) {
    const auto koniec = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Only 'S', interruptible sleep, counts; a thread that is gone yields '?' and polling goes
        // on until the limit.
        if (stanWatku(watek) == 'S') return true;
        if (std::chrono::steady_clock::now() >= koniec) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
