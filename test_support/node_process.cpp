/*
 * Starts the node program as a child process for tests. One path runs it to completion with
 * captured output; the other runs it in the background with output written to a log file.
 * Synchronous runs feed standard input, drain stdout and stderr together with poll until both
 * close or 240 seconds pass, then reap the child and turn its status into an exit code. Background
 * runs are stopped by signals and reaped by czekajNaKoniec or the destructor. wysokoscPliku reads
 * a chain file's height from its tail without reading the whole file.
 */
#include "test_support/node_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace {

constexpr auto limitPolecenia = std::chrono::seconds(240);

// The returned pointers point into the strings of argumenty, so that vector must outlive the
// result and must not be resized. The trailing null ends the list for execv.
std::vector<char*> argv(std::vector<std::string>& argumenty) {
    std::vector<char*> wynik;
    for (std::string& a : argumenty) wynik.push_back(a.data());
    wynik.push_back(nullptr);
    return wynik;
}

// A normal exit gives the process's own code. Death by a signal maps to 128 plus the signal
// number, e.g. SIGKILL (9) gives 137, which stays apart from the node's codes 0, 1 and 2.
int kodWyjscia(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

WynikProcesu uruchom(std::vector<std::string> argumenty, const std::string& wejscie,
                     const std::string& program = KB_NODE_EXE) {
    argumenty.insert(argumenty.begin(), program);
    // dup2 clears close-on-exec on the new descriptors, so only the three standard streams survive
    // execv. The original pipe ends close in the child, which keeps it from holding the write end
    // of its own input.
    int doDziecka[2], zDziecka[2], bledyDziecka[2];
    if (pipe2(doDziecka, O_CLOEXEC) != 0 || pipe2(zDziecka, O_CLOEXEC) != 0 || pipe2(bledyDziecka, O_CLOEXEC) != 0)
        return {};
    std::vector<char*> args = argv(argumenty);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(doDziecka[0], STDIN_FILENO);
        dup2(zDziecka[1], STDOUT_FILENO);
        dup2(bledyDziecka[1], STDERR_FILENO);
        execv(args[0], args.data());
        // Reached only when execv fails; _exit keeps the child from running the parent's test
        // code.
        _exit(127);
    }
    // The parent closes the child's ends, so its reads see end of file once the child exits.
    close(doDziecka[0]);
    close(zDziecka[1]);
    close(bledyDziecka[1]);
    // Small inputs fit in the pipe, so writing first cannot dead-lock.
    if (!wejscie.empty()) [[maybe_unused]]
        auto n = write(doDziecka[1], wejscie.data(), wejscie.size());
    // Closing the write end gives the child end of input, e.g. after restore has read its phrase.
    close(doDziecka[1]);

    WynikProcesu wynik;
    pollfd deskryptory[2] = {{zDziecka[0], POLLIN, 0}, {bledyDziecka[0], POLLIN, 0}};
    std::string* cele[2] = {&wynik.wyjscie, &wynik.bledy};
    int otwarte = 2;
    const auto koniec = std::chrono::steady_clock::now() + limitPolecenia;
    while (otwarte > 0 && std::chrono::steady_clock::now() < koniec) {
        // A 200 ms timeout lets the deadline be checked again even while the child prints nothing.
        if (poll(deskryptory, 2, 200) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (deskryptory[i].fd < 0 || deskryptory[i].revents == 0) continue;
            char bufor[4096];
            const ssize_t n = read(deskryptory[i].fd, bufor, sizeof bufor);
            if (n > 0) {
                cele[i]->append(bufor, static_cast<std::size_t>(n));
            } else {
                close(deskryptory[i].fd);
                deskryptory[i].fd = -1;
                --otwarte;
            }
        }
    }
    // When the deadline passes with a stream still open, the child is killed so that waitpid below
    // returns; its code then reads 137.
    if (otwarte > 0) kill(pid, SIGKILL);
    for (pollfd& d : deskryptory)
        if (d.fd >= 0) close(d.fd);
    int status = 0;
    waitpid(pid, &status, 0);
    wynik.kod = kodWyjscia(status);
    return wynik;
}

}  // namespace

bool czyIstnieje(const std::string& sciezka) {
    struct stat informacje {};
    return stat(sciezka.c_str(), &informacje) == 0;
}

WynikProcesu uruchomWezel(const std::string& folder, const std::vector<std::string>& argumenty,
                          const std::string& wejscie) {
    std::vector<std::string> wszystkie = {"--datadir", folder};
    wszystkie.insert(wszystkie.end(), argumenty.begin(), argumenty.end());
    return uruchom(wszystkie, wejscie);
}

WynikProcesu uruchomWezelZProgramu(const std::string& program, const std::string& folder,
                                   const std::vector<std::string>& argumenty) {
    std::vector<std::string> wszystkie = {"--datadir", folder};
    wszystkie.insert(wszystkie.end(), argumenty.begin(), argumenty.end());
    return uruchom(wszystkie, "", program);
}

std::string programWezla() {
    return KB_NODE_EXE;
}

WynikProcesu uruchomWezelBezFolderu(const std::vector<std::string>& argumenty) {
    return uruchom(argumenty, "");
}

// getline drops each '\n', and a final line end adds no empty element: "a\nb\n" gives {"a", "b"}.
std::vector<std::string> linie(const std::string& tekst) {
    std::vector<std::string> wynik;
    std::istringstream strumien(tekst);
    for (std::string linia; std::getline(strumien, linia);) wynik.push_back(linia);
    return wynik;
}

ProcesWezla::ProcesWezla(const std::string& folder, const std::vector<std::string>& argumenty)
    : sciezkaLogu(folder + ".log") {
    std::vector<std::string> wszystkie = {KB_NODE_EXE, "--datadir", folder};
    wszystkie.insert(wszystkie.end(), argumenty.begin(), argumenty.end());
    std::vector<char*> args = argv(wszystkie);
    // Opened before fork so the child inherits it. O_TRUNC empties a log left by an earlier node
    // on the same folder. The parent closes its copy after fork.
    const int log = open(sciezkaLogu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid = fork();
    if (pid == 0) {
        // Standard input comes from /dev/null, so a node that reads input gets end of input at
        // once.
        const int pusty = open("/dev/null", O_RDONLY);
        dup2(pusty, STDIN_FILENO);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execv(args[0], args.data());
        _exit(127);
    }
    close(log);
}

ProcesWezla::~ProcesWezla() {
    // After czekajNaKoniec has reaped the child, pid is -1, so it is not killed or waited for a
    // second time.
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    unlink(sciezkaLogu.c_str());
}

std::string ProcesWezla::log() const {
    return czytajPlik(sciezkaLogu);
}

bool ProcesWezla::czekajNaLog(const std::string& tekst, std::chrono::milliseconds limit) const {
    return czekajAz([&] { return log().find(tekst) != std::string::npos; }, limit);
}

bool ProcesWezla::czekajNaNasluch(const std::string& port, std::chrono::milliseconds limit) const {
    return czekajNaLog("Nasluch aktywny na porcie " + port + ".", limit);
}

void ProcesWezla::sygnal(int numer) const {
    if (pid > 0) kill(pid, numer);
}

int ProcesWezla::czekajNaKoniec(std::chrono::milliseconds limit) {
    int status = 0;
    // WNOHANG lets czekajAz poll every 50 ms without blocking. Setting pid to -1 afterwards keeps
    // the destructor from signalling a pid that may have been reused.
    const bool skonczyl = czekajAz([&] { return pid > 0 && waitpid(pid, &status, WNOHANG) == pid; }, limit);
    if (!skonczyl) return -1;
    pid = -1;
    return kodWyjscia(status);
}

int wysokoscPliku(const std::string& sciezka) {
    const int fd = open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat informacje {};
    fstat(fd, &informacje);
    const off_t rozmiar = informacje.st_size;
    static const std::string znacznik = "=== BLOK ===\n";
    int wynik = 0;
    // A record is a few hundred bytes; the tail grows only for unusual ones.
    for (off_t ogon = 4096;; ogon *= 4) {
        const off_t poczatek = rozmiar > ogon ? rozmiar - ogon : 0;
        std::string tekst(static_cast<std::size_t>(rozmiar - poczatek), '\0');
        // A short or failed read stops the search and leaves the result at 0.
        if (pread(fd, tekst.data(), tekst.size(), poczatek) != static_cast<ssize_t>(tekst.size())) break;
        std::size_t pozycja = tekst.rfind(znacznik);
        while (pozycja != std::string::npos && pozycja > 0 && tekst[pozycja - 1] != '\n')
            pozycja = tekst.rfind(znacznik, pozycja - 1);
        // A match at index 0 of a tail that starts mid-file may not begin a line, so the tail is
        // widened instead. The number after the marker is the block index, and height is index +
        // 1: index 41 gives 42.
        if (pozycja != std::string::npos && (pozycja > 0 || poczatek == 0)) {
            wynik = std::atoi(tekst.c_str() + pozycja + znacznik.size()) + 1;
            break;
        }
        if (poczatek == 0) break;
    }
    close(fd);
    return wynik;
}

bool FolderZWezlem::uruchom(std::vector<std::string> opcje) {
    // The old process's destructor deletes the log path shared by this folder, so it must run
    // before the new process opens that log.
    proces.reset();  // the log file is per folder
    opcje.insert(opcje.begin(), {"serve", "--port", port, "--no-discovery"});
    proces.emplace(folder.sciezka, opcje);
    return proces->czekajNaNasluch(port, std::chrono::seconds(20));
}

int FolderZWezlem::zatrzymaj(std::chrono::milliseconds limit) {
    proces->sygnal(SIGTERM);
    return proces->czekajNaKoniec(limit);
}
