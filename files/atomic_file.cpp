/*
 * Replaces files atomically by writing a uniquely named temporary file beside the target, flushing
 * it, renaming it over the target and syncing the folder, and removes temporary files left behind
 * by processes that have ended. ZapisAtomowy resolves the target through symbolic links in its
 * constructor and creates the temporary file there. It then appends through dopisz and either
 * commits with zatwierdz or lets its destructor remove the temporary file. zastapPlik and
 * zapiszPlikAtomowo wrap one such object for a whole string. Temporary names follow
 * "<name>.tmp.<pid>.<n>", which usunPorzuconePlikiTymczasowe parses to find files whose process no
 * longer runs.
 */
#include "files/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// Splits at the last slash: "a/b/c" gives "a/b", "/c" gives "/", a bare "c" gives ".", and "a/b/"
// gives "a/b".
std::string folderPliku(const std::string& sciezka) {
    const auto ukosnik = sciezka.rfind('/');
    if (ukosnik == std::string::npos) return ".";
    if (ukosnik == 0) return "/";
    return sciezka.substr(0, ukosnik);
}

namespace {

// Loops because write may take fewer bytes than asked. A signal interruption (EINTR) retries; any
// other error returns false with an unknown part already written.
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

std::string nazwaPliku(const std::string& sciezka) {
    const auto ukosnik = sciezka.rfind('/');
    return ukosnik == std::string::npos ? sciezka : sciezka.substr(ukosnik + 1);
}

// Shared by the creator and by pidTymczasowego, so the name pattern made and the pattern
// recognised stay the same.
const std::string wstawkaTymczasowego = ".tmp.";

// Created exclusively, so two writers (threads or processes) never share one.
// The pid in the name tells a later start whose file it was.
Deskryptor utworzPlikTymczasowy(const std::string& sciezka, mode_t tryb, std::string& nazwa) {
    // Static and atomic, so threads of one process draw distinct numbers, while the pid in the
    // name keeps processes apart.
    static std::atomic<unsigned> licznik{0};
    // Only EEXIST (name already taken) retries, with a new counter value each time, up to 100
    // attempts. Any other open error returns the unopened descriptor at once, with errno still
    // saying why.
    for (int proba = 0; proba < 100; ++proba) {
        // For "a/x.dat" in process 4242 with counter 7 this gives "a/x.dat.tmp.4242.7".
        nazwa = sciezka + wstawkaTymczasowego + std::to_string(::getpid()) + "." + std::to_string(licznik++);
        // tryb passes through the umask. Because the rename puts this new inode in place, its mode
        // replaces that of the old file.
        Deskryptor fd(::open(nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, tryb));
        if (fd.czyOtwarty() || errno != EEXIST) return fd;
    }
    return Deskryptor();
}

// Digits only, at least one.
bool czyLiczba(const std::string& tekst) {
    // Eighteen digits stay below 10^18, which fits a 64-bit long for the std::stol in
    // pidTymczasowego.
    if (tekst.empty() || tekst.size() > 18) return false;
    for (const char z : tekst)
        if (z < '0' || z > '9') return false;
    return true;
}

// The pid of "<nazwa>.tmp.<pid>.<n>", or -1 when `plik` is not of that form.
long pidTymczasowego(const std::string& plik, const std::string& nazwa) {
    const std::string poczatek = nazwa + wstawkaTymczasowego;
    if (plik.size() <= poczatek.size() || plik.compare(0, poczatek.size(), poczatek) != 0) return -1;
    const std::string reszta = plik.substr(poczatek.size());
    // Splits at the first dot after the prefix. For "x.dat.tmp.4242.7" the rest is "4242.7",
    // giving pid "4242" and counter "7". Both parts must be digits, so "4242", "4242." and
    // "4242.0x" all give -1.
    const auto kropka = reszta.find('.');
    if (kropka == std::string::npos) return -1;
    const std::string pid = reszta.substr(0, kropka);
    if (!czyLiczba(pid) || !czyLiczba(reszta.substr(kropka + 1))) return -1;
    return std::stol(pid);
}

bool czyProcesDziala(long pid) {
    if (pid <= 0 || pid != static_cast<pid_t>(pid)) return false;
    // Signal 0 only probes. Success, or EPERM for a process owned by another user, means a process
    // with that pid exists. The cast check above rejects values that pid_t cannot hold.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Read on every folder sync; nullptr selects the real fsync.
std::atomic<SynchronizacjaFolderu> zastepczaSynchronizacja{nullptr};

bool synchronizujFolder(const std::string& folder) {
    if (const SynchronizacjaFolderu zastepcza = zastepczaSynchronizacja.load()) return zastepcza(folder);
    const Deskryptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Fsyncing the folder opened read-only flushes its entries, so the name made by the rename
    // reaches the disk.
    return fd.czyOtwarty() && ::fsync(*fd) == 0;
}

// Names are collected first and unlinked only after the folder is closed, so removals do not
// change the listing readdir is walking.
int usunPorzuconeObok(const std::string& folder, const std::string& nazwa) {
    std::vector<std::string> doUsuniecia;
    {
        const Katalog katalog(::opendir(folder.c_str()));
        if (!katalog) return 0;
        while (const dirent* wpis = ::readdir(katalog.get())) {
            const std::string plik = wpis->d_name;
            const long pid = pidTymczasowego(plik, nazwa);
            if (pid >= 0 && !czyProcesDziala(pid)) doUsuniecia.push_back(plik);
        }
    }
    int usuniete = 0;
    for (const std::string& plik : doUsuniecia) {
        const std::string sciezka = folder + "/" + plik;
        struct stat informacje {};
        // The entry is checked again with lstat, and only regular files are unlinked, so a folder
        // or link with a matching name stays.
        if (::lstat(sciezka.c_str(), &informacje) == 0 && S_ISREG(informacje.st_mode) && ::unlink(sciezka.c_str()) == 0)
            ++usuniete;
    }
    return usuniete;
}

}  // namespace

// Follows at most 40 links. A path that is missing, or that is not a link, ends the chain, so a
// dangling link yields its target even though that target does not exist. A failed readlink, a
// target of 4096 bytes or more, or too many hops give an empty string.
std::string celZapisu(const std::string& sciezka) {
    std::string cel = sciezka;
    for (int krok = 0; krok < 40; ++krok) {
        struct stat informacje {};
        if (::lstat(cel.c_str(), &informacje) != 0 || !S_ISLNK(informacje.st_mode)) return cel;
        std::string bufor(4096, '\0');
        const ssize_t n = ::readlink(cel.c_str(), bufor.data(), bufor.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= bufor.size()) return {};
        bufor.resize(static_cast<std::size_t>(n));
        // A relative target is relative to the folder of the link.
        if (bufor[0] != '/' && cel.find('/') != std::string::npos) bufor = folderPliku(cel) + "/" + bufor;
        cel = std::move(bufor);
    }
    return {};
}

int usunPorzuconePlikiTymczasowe(const std::string& folder, const std::vector<std::string>& nazwyPlikow) {
    const std::string korzen = folder.empty() ? std::string(".") : folder;
    // A set, so a folder and name reached both directly and through a link are scanned once.
    std::set<std::pair<std::string, std::string>> miejsca;
    for (const std::string& nazwa : nazwyPlikow) {
        const std::string sciezka = korzen + "/" + nazwa;
        miejsca.insert({korzen, nazwa});
        const std::string cel = celZapisu(sciezka);
        // Also scanned beside the end of a link chain, since a save through a link makes its
        // temporary file there.
        if (!cel.empty() && cel != sciezka) miejsca.insert({folderPliku(cel), nazwaPliku(cel)});
    }
    int usuniete = 0;
    for (const auto& [katalog, nazwa] : miejsca) usuniete += usunPorzuconeObok(katalog, nazwa);
    return usuniete;
}

// An empty resolved path (a loop or too many links) leaves ok false and no temporary file, so
// every later call fails.
ZapisAtomowy::ZapisAtomowy(const std::string& sciezka_, mode_t tryb) : sciezka(celZapisu(sciezka_)) {
    if (sciezka.empty()) return;
    // Only a regular file is replaced: a FIFO or a device in its place is
    // something the user put there, not a chain to overwrite.
    struct stat informacje {};
    // stat follows links; a missing target fails stat and passes, so a new file can be created.
    if (::stat(sciezka.c_str(), &informacje) == 0 && !S_ISREG(informacje.st_mode)) return;
    fd = utworzPlikTymczasowy(sciezka, tryb, tymczasowy);
    ok = fd.czyOtwarty();
}

// After a commit the descriptor is already closed, so only a write that never committed removes
// its temporary file here.
ZapisAtomowy::~ZapisAtomowy() {
    // Not committed: the temporary file goes.
    if (fd.czyOtwarty()) {
        fd.zamknij();
        ::unlink(tymczasowy.c_str());
    }
}

// Once a piece fails, ok stays false and every later piece is ignored.
bool ZapisAtomowy::dopisz(const char* dane, std::size_t ile) {
    if (ok && !zapiszWszystko(*fd, dane, ile)) ok = false;
    return ok;
}

// The order matters: fsync before close, so the data is on disk before the rename exposes it. The
// result of close is checked because it can report lost writes. Any failure unlinks the temporary
// file. A second call finds the descriptor closed and returns NieZastapiony.
WynikZastapienia ZapisAtomowy::zatwierdz() {
    if (!fd.czyOtwarty()) return WynikZastapienia::NieZastapiony;
    ok = ok && ::fsync(*fd) == 0;
    if (!fd.zamknij()) ok = false;
    if (ok && ::rename(tymczasowy.c_str(), sciezka.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(tymczasowy.c_str());
        return WynikZastapienia::NieZastapiony;
    }
    // The rename itself must reach the disk too.
    return synchronizujFolder(folderPliku(sciezka)) ? WynikZastapienia::Zastapiony
                                                    : WynikZastapienia::ZastapionyBezSynchronizacji;
}

WynikZastapienia zastapPlik(const std::string& sciezka, const std::string& tresc, mode_t tryb) {
    ZapisAtomowy zapis(sciezka, tryb);
    // On a failed dopisz, the destructor of zapis removes the temporary file.
    if (!zapis.dopisz(tresc.data(), tresc.size())) return WynikZastapienia::NieZastapiony;
    return zapis.zatwierdz();
}

bool zapiszPlikAtomowo(const std::string& sciezka, const std::string& tresc, mode_t tryb) {
    return zastapPlik(sciezka, tresc, tryb) != WynikZastapienia::NieZastapiony;
}

void ustawSynchronizacjeFolderu(SynchronizacjaFolderu synchronizacja) {
    zastepczaSynchronizacja.store(synchronizacja);
}
