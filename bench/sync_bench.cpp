// Sync by difference between real `kettlebright-node serve` processes on
// 127.0.0.1, on prefixes of a generated chain: bytes on the wire per new
// block (through a counting relay), the time from the miner's file growing to
// the peer's file holding the same bytes, a miner's rate with one listening
// peer, and a newcomer's download against `validate`.
//
//     kettlebright_sync_bench CHAIN_FILE [--heights 1000,100000,1000000]
//         [--seconds 20] [--blocks 20] [--logs DIR] [--no-newcomer]
//
// --logs keeps the nodes' console output, the relay's connections and the
// samples of the mining run with B in DIR; --no-newcomer gives B a copy of
// the chain instead of the download (and skips `validate`).
//
// The miner A names only the relay in its wezly.dat; the relay forwards to
// the listening peer B, which starts knowing nobody. B learns A's own port
// from A's requests, so the few requests B makes go to A directly: the relay
// counts A's pushes and B's replies to them. B also learns the relay's entry
// from A's list and pushes to itself through it (without the relay it would
// skip its own entry); those connections are forwarded and counted apart.
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "files/data_files.h"
#include "network/control_commands.h"
#include "network/control_socket.h"
#include "quantile.h"
#include "test_support/node_process.h"

namespace {

using namespace std::chrono_literals;
using Zegar = std::chrono::steady_clock;

// Sampling period of kopanieZPeerem, both in its measured window and in the wait for late heights
// afterwards; a backlog or delay measured there is only as fine as this step.
constexpr auto okresProbek = 25ms;
// The first two blocks of the one-block phase are mined and waited for but not recorded (liczony
// is false), so with --blocks 20 the loop in zmierz mines 22 blocks and keeps 20 samples.
constexpr int blokiRozgrzewki = 2;
// Longer than the pusher's spacing, so each measured block is pushed at once.
constexpr auto ciszaPrzekaznika = 250ms;

// Thresholds of the Goals table: median latency of a new block on B in ms, the share of the solo
// mining rate kept with one peer, B's median backlog in ms, and the newcomer's download time as a
// multiple of `validate`.
constexpr double celOpoznieniaMs = 50;
constexpr double celUdzialu = 0.70;
constexpr double celZaleglosciMs = 500;
constexpr double celPobierania = 1.3;

// Fractional milliseconds from any steady_clock duration; callers divide by 1000 where they report
// seconds.
double ms(Zegar::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// -1 when stat fails, so a missing file has a size no real file has; two missing files still
// compare equal here.
long long rozmiarPliku(const std::string& sciezka) {
    struct stat s {};
    return stat(sciezka.c_str(), &s) == 0 ? static_cast<long long>(s.st_size) : -1;
}

// Reads at most `ile` bytes at offset `od` with a single pread; a short read shrinks the string to
// what came back and an error gives an empty string, as do a failed open and a non-positive `ile`.
std::string czytajZakres(const std::string& sciezka, long long od, long long ile) {
    std::string tekst;
    const int fd = open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ile <= 0) {
        if (fd >= 0) close(fd);
        return tekst;
    }
    tekst.resize(static_cast<std::size_t>(ile));
    const ssize_t n = pread(fd, tekst.data(), tekst.size(), od);
    tekst.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    close(fd);
    return tekst;
}

// Same size and the same bytes from `od` on.
bool ogonyRowne(const std::string& a, const std::string& b, long long od) {
    // A missing file fails at once; otherwise both sizes must match before any bytes are read.
    const long long rozmiar = rozmiarPliku(a);
    if (rozmiar < 0 || rozmiar != rozmiarPliku(b)) return false;
    // Clamps the start into [0, size]: with a 10,000-byte file and od = 10,000 - 65,536 the whole
    // file is compared, and an od past the end compares two empty strings.
    od = std::max(0LL, std::min(od, rozmiar));
    return czytajZakres(a, od, rozmiar - od) == czytajZakres(b, od, rozmiar - od);
}

bool plikiRowne(const std::string& a, const std::string& b) {
    const long long rozmiar = rozmiarPliku(a);
    if (rozmiar != rozmiarPliku(b)) return false;
    // Compares in 8 MiB slices (8 << 20 = 8,388,608 bytes) so that neither chain file is held
    // whole in memory.
    constexpr long long kawalek = 8 << 20;
    for (long long od = 0; od < rozmiar; od += kawalek)
        if (czytajZakres(a, od, std::min(kawalek, rozmiar - od)) != czytajZakres(b, od, std::min(kawalek, rozmiar - od)))
            return false;
    return true;
}

// Opens read-only and fsyncs so the written file reaches the disk before a node process reads it;
// an open failure is silently skipped.
void synchronizuj(const std::string& sciezka) {
    const int fd = open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// The chain's first `rekordow` records (the text up to the next "=== BLOK ==="
// line), streamed; the bytes written, -1 when the source holds fewer.
long long wytnijLancuch(const std::string& zrodlo, const std::string& cel, int rekordow) {
    // Input and output get 1 MiB stdio buffers below, since the chain is copied line by line.
    FILE* we = std::fopen(zrodlo.c_str(), "rb");
    if (!we) return -1;
    FILE* wy = std::fopen(cel.c_str(), "wb");
    if (!wy) {
        std::fclose(we);
        return -1;
    }
    std::setvbuf(we, nullptr, _IOFBF, 1 << 20);
    std::setvbuf(wy, nullptr, _IOFBF, 1 << 20);
    char* linia = nullptr;
    std::size_t pojemnosc = 0;
    long long zapisane = 0;
    int naglowkow = 0;
    bool pelny = false;
    // getline allocates and grows `linia` itself; the loop ends at end of file or a read error.
    for (ssize_t n; (n = getline(&linia, &pojemnosc, we)) > 0;) {
        // The counter only moves on a header line; the header numbered rekordow + 1 stops the copy
        // before it is written. With rekordow = 2 the first two headers and their text are copied
        // and the third header breaks.
        if (std::strcmp(linia, "=== BLOK ===\n") == 0 && ++naglowkow > rekordow) {
            pelny = true;
            break;
        }
        std::fwrite(linia, 1, static_cast<std::size_t>(n), wy);
        zapisane += n;
    }
    std::free(linia);
    std::fclose(we);
    const bool zapisano = std::fclose(wy) == 0;
    // A source that ends before `rekordow` headers gives -1; one holding exactly `rekordow`
    // records passes without `pelny`.
    if (!pelny && naglowkow < rekordow) return -1;
    synchronizuj(cel);
    // A failed close of the output, which would flush the last buffer, also gives -1.
    return zapisano ? zapisane : -1;
}

// Whether the TCP connection from 127.0.0.1:portZrodla to 127.0.0.1:portCelu
// was opened by process `pid` (its socket's inode among the process's files).
bool czyPolaczenieProcesu(pid_t pid, int portZrodla, int portCelu) {
    if (pid <= 0) return false;
    char szukane[64];
    // The row's local and remote address fields as /proc/net/tcp writes them, with the ports in
    // four upper-case hex digits.
    std::snprintf(szukane, sizeof szukane, "0100007F:%04X 0100007F:%04X", portZrodla, portCelu);
    std::string inode;
    std::istringstream tabela(czytajPlik("/proc/net/tcp"));
    for (std::string linia; std::getline(tabela, linia);) {
        if (linia.find(szukane) == std::string::npos) continue;
        std::istringstream pola(linia);
        std::string pole;
        // Reads up to ten whitespace-separated fields, leaving the tenth, the socket's inode in
        // /proc/net/tcp, in `pole`.
        for (int i = 0; i < 10 && pola >> pole; ++i) {
        }
        inode = pole;
        break;
    }
    // No matching row, or a row with inode 0 that no open file can name, means the connection is
    // not attributed to the process.
    if (inode.empty() || inode == "0") return false;
    const std::string cel = "socket:[" + inode + "]";
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    DIR* katalog = opendir(folder.c_str());
    if (!katalog) return false;
    bool jest = false;
    while (dirent* wpis = readdir(katalog)) {
        char link[128];
        // readlink does not terminate the text, so only its n bytes are compared with
        // "socket:[inode]".
        const ssize_t n = readlink((folder + "/" + wpis->d_name).c_str(), link, sizeof link - 1);
        if (n > 0 && cel.compare(0, std::string::npos, link, static_cast<std::size_t>(n)) == 0) {
            jest = true;
            break;
        }
    }
    closedir(katalog);
    return jest;
}

// Forwards every connection made to its port to the target port, counting
// the bytes each way.
class Przekaznik {
public:
    // Members initialise in declaration order, so numerPortu already holds -1 when it is handed to
    // nasluchNaPetli; the accepting thread is started only when a listening socket exists.
    explicit Przekaznik(int portCelu) : portCelu(portCelu), nasluch(nasluchNaPetli(64, numerPortu)) {
        if (nasluch >= 0) watekPrzyjmowania = std::thread([this] { przyjmuj(); });
    }
    ~Przekaznik() {
        // koniec stops the accept loop, which polls every 50 ms, and each forwarding loop, which
        // polls every 100 ms, so the joins below end within about those steps.
        koniec = true;
        if (watekPrzyjmowania.joinable()) watekPrzyjmowania.join();
        // The accept thread is already joined here, so no connection thread can be added while the
        // remaining ones are joined under the lock.
        std::lock_guard<std::mutex> blokada(mutex);
        for (Polaczenie& p : watki) p.watek.join();
        if (nasluch >= 0) close(nasluch);
    }
    Przekaznik(const Przekaznik&) = delete;
    Przekaznik& operator=(const Przekaznik&) = delete;

    // -1 without a listening socket; zmierz treats any port not above 0 as a failed setup.
    int port() const { return nasluch >= 0 ? numerPortu : -1; }
    std::uint64_t doCelu() const { return bajtyDoCelu.load(); }
    std::uint64_t odCelu() const { return bajtyOdCelu.load(); }
    std::uint64_t razem() const { return doCelu() + odCelu(); }
    int polaczenia() const { return liczbaPolaczen.load(); }
    int polaczeniaB() const { return liczbaWlasnychB.load(); }
    // Both directions of B's connections to itself, kept apart from the counts of doCelu and
    // odCelu.
    std::uint64_t bajtyB() const { return bajtyWlasneB[0].load() + bajtyWlasneB[1].load(); }
    // One line per forwarded connection: start and end (ms since the relay
    // started), bytes each way, the beginning of the request.
    std::string opisPolaczen() {
        // Each forwarding thread appends its record under this lock when its connection ends, so
        // the text holds only finished connections.
        std::lock_guard<std::mutex> blokada(mutexZapisow);
        std::string tekst = "# start ms, end ms, bytes to B, bytes back, request begins with\n";
        for (const Zapis& z : zapisy) {
            char linia[160];
            std::snprintf(linia, sizeof linia, "%.1f %.1f %llu %llu ", z.od, z.do_,
                          static_cast<unsigned long long>(z.bajty[0]), static_cast<unsigned long long>(z.bajty[1]));
            tekst += linia + z.rodzaj + "\n";
        }
        return tekst;
    }
    // Connections this process opens are B's to itself.
    void rozpoznawaj(pid_t pid) { procesB = pid; }
    int otwarte() const { return liczbaOtwartych.load(); }

    // No connection open and none made for `cisza`; false after `limit`.
    bool czekajNaCisze(std::chrono::milliseconds cisza, std::chrono::milliseconds limit) const {
        // Polls every 5 ms. Any open connection or any change in the two connection counts
        // restarts the quiet window: with cisza 250 ms and a connection that closes 100 ms into
        // the wait, it returns true at about 350 ms.
        const auto koniecCzekania = Zegar::now() + limit;
        auto od = Zegar::now();
        int ostatnie = polaczenia() + polaczeniaB();
        while (Zegar::now() < koniecCzekania) {
            if (otwarte() > 0 || polaczenia() + polaczeniaB() != ostatnie) {
                od = Zegar::now();
                ostatnie = polaczenia() + polaczeniaB();
            } else if (Zegar::now() - od >= cisza) {
                return true;
            }
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

private:
    // The 50 ms poll timeout lets the loop see koniec even when nobody connects.
    void przyjmuj() {
        while (!koniec) {
            pollfd czekanie{nasluch, POLLIN, 0};
            if (poll(&czekanie, 1, 50) <= 0) continue;
            sockaddr_in zrodlo{};
            socklen_t dlugosc = sizeof zrodlo;
            const int klient = accept4(nasluch, reinterpret_cast<sockaddr*>(&zrodlo), &dlugosc, SOCK_CLOEXEC);
            if (klient < 0) continue;
            // The connection is classified once, at accept, by the client's source port as seen by
            // the listening socket.
            const bool wlasne = czyPolaczenieProcesu(procesB.load(), ntohs(zrodlo.sin_port), numerPortu);
            ++(wlasne ? liczbaWlasnychB : liczbaPolaczen);
            ++liczbaOtwartych;
            std::lock_guard<std::mutex> blokada(mutex);
            // Threads that have set skonczony are joined and dropped on each accept, so the list
            // grows only with connections still running.
            for (auto it = watki.begin(); it != watki.end();) {
                if (!it->skonczony.load()) {
                    ++it;
                    continue;
                }
                it->watek.join();
                it = watki.erase(it);
            }
            // A std::list keeps the element, and so the reference the thread captures, in place
            // while other elements are added or erased.
            Polaczenie& p = watki.emplace_back();
            p.watek = std::thread([this, klient, wlasne, &p] {
                przekazuj(klient, wlasne);
                --liczbaOtwartych;
                p.skonczony = true;
            });
        }
    }

    // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising SIGPIPE;
    // partial sends are continued from where they stopped.
    static bool wyslijWszystko(int gniazdo, const char* dane, std::size_t ile) {
        while (ile > 0) {
            const ssize_t n = send(gniazdo, dane, ile, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            dane += n;
            ile -= static_cast<std::size_t>(n);
        }
        return true;
    }

    void przekazuj(int klient, bool wlasne) {
        // If the target refuses, cel stays -1, both read flags start false and the loop is
        // skipped: the client is closed at once and a record with zero bytes is still kept.
        int cel = -1;
        const int gniazdo = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adres.sin_port = htons(static_cast<std::uint16_t>(portCelu));
        if (gniazdo >= 0 && connect(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0) cel = gniazdo;
        else if (gniazdo >= 0)
            close(gniazdo);
        Zapis zapis;
        zapis.od = ms(Zegar::now() - poczatek);
        std::string poczatekZadania;
        std::vector<char> bufor(1 << 16);
        // [0]: from the client to the target, [1]: back.
        int zrodla[2] = {klient, cel};
        int cele[2] = {cel, klient};
        // The counters are picked once per connection, so B's own traffic never enters bajtyDoCelu
        // or bajtyOdCelu.
        std::atomic<std::uint64_t>* liczniki[2] = {wlasne ? &bajtyWlasneB[0] : &bajtyDoCelu,
                                                   wlasne ? &bajtyWlasneB[1] : &bajtyOdCelu};
        bool czyta[2] = {cel >= 0, cel >= 0};
        while (!koniec && (czyta[0] || czyta[1])) {
            pollfd p[2] = {{zrodla[0], static_cast<short>(czyta[0] ? POLLIN : 0), 0},
                           {zrodla[1], static_cast<short>(czyta[1] ? POLLIN : 0), 0}};
            // The 100 ms timeout lets a connection with no traffic still notice koniec.
            if (poll(p, 2, 100) <= 0) continue;
            for (int k = 0; k < 2; ++k) {
                if (!czyta[k] || p[k].revents == 0) continue;
                const ssize_t n = recv(zrodla[k], bufor.data(), bufor.size(), 0);
                // An interrupted recv is retried on the next poll.
                if (n < 0 && errno == EINTR) continue;
                if (n > 0 && wyslijWszystko(cele[k], bufor.data(), static_cast<std::size_t>(n))) {
                    *liczniki[k] += static_cast<std::uint64_t>(n);
                    zapis.bajty[k] += static_cast<std::uint64_t>(n);
                    // Keeps the start of what the client sends, at most 64 bytes per read while
                    // fewer than 64 are held, for the connection's record.
                    if (k == 0 && poczatekZadania.size() < 64)
                        poczatekZadania.append(bufor.data(),
                                               std::min<std::size_t>(static_cast<std::size_t>(n), 64));
                    continue;
                }
                // Here n > 0 means the send to the other side failed and n < 0 a failed recv;
                // either ends both directions.
                if (n > 0 || n < 0) {
                    czyta[0] = czyta[1] = false;  // a broken side ends both
                    break;
                }
                // n == 0 is end of stream on this side: stop reading it and half-close the other
                // side's writing, so replies can still flow the other way.
                czyta[k] = false;
                shutdown(cele[k], SHUT_WR);
            }
        }
        close(klient);
        if (cel >= 0) close(cel);
        zapis.do_ = ms(Zegar::now() - poczatek);
        // After the two lengths: a difference's header, a block record, or
        // the list alone (only the state).
        if (poczatekZadania.size() > 20) {
            zapis.rodzaj = poczatekZadania.substr(20, 24);
            zapis.rodzaj = zapis.rodzaj.substr(0, zapis.rodzaj.find('\n'));
        }
        if (wlasne) zapis.rodzaj = "(B to itself) " + zapis.rodzaj;
        std::lock_guard<std::mutex> blokada(mutexZapisow);
        zapisy.push_back(std::move(zapis));
    }

    struct Zapis {
        double od = 0, do_ = 0;  // ms since the relay started
        // [0] bytes from the client to the target, [1] bytes back, matching the directions in
        // przekazuj.
        std::uint64_t bajty[2] = {0, 0};
        std::string rodzaj;
    };
    // Declared first so it is set before any other member; every record's times are measured from
    // it.
    const Zegar::time_point poczatek = Zegar::now();
    std::mutex mutexZapisow;
    std::vector<Zapis> zapisy;

    int portCelu;
    int numerPortu = -1;
    int nasluch = -1;
    // Read by the accept thread and every forwarding thread; set only by the destructor.
    std::atomic<bool> koniec{false};
    std::atomic<std::uint64_t> bajtyDoCelu{0}, bajtyOdCelu{0};
    std::atomic<std::uint64_t> bajtyWlasneB[2] = {0, 0};
    std::atomic<int> liczbaPolaczen{0}, liczbaOtwartych{0}, liczbaWlasnychB{0};
    std::atomic<pid_t> procesB{-1};
    // skonczony is set by the connection's thread as its last step, so przyjmuj joins only threads
    // that are about to return.
    struct Polaczenie {
        std::thread watek;
        std::atomic<bool> skonczony{false};
    };
    std::mutex mutex;
    std::list<Polaczenie> watki;
    std::thread watekPrzyjmowania;
};

// Wakes on any change in the watched folders, or after a step.
class Obserwator {
public:
    // If inotify_init1 fails, fd is -1, no watches are added and czekaj falls back to 1 ms sleeps.
    explicit Obserwator(const std::vector<std::string>& foldery) : fd(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        for (const std::string& f : foldery)
            if (fd >= 0) inotify_add_watch(fd, f.c_str(), IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE);
    }
    ~Obserwator() {
        if (fd >= 0) close(fd);
    }
    Obserwator(const Obserwator&) = delete;
    Obserwator& operator=(const Obserwator&) = delete;

    // Waits up to `krok` for any event, then drains every pending event with the non-blocking
    // reads; the events themselves are ignored and only end the wait, so the next call waits for
    // fresh changes.
    void czekaj(std::chrono::milliseconds krok) const {
        if (fd < 0) {
            std::this_thread::sleep_for(1ms);
            return;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(krok.count())) <= 0) return;
        alignas(inotify_event) char bufor[4096];
        while (read(fd, bufor, sizeof bufor) > 0) {
        }
    }

private:
    int fd;
};

// A node's folder and process, with a name for messages and the console output of every run it has
// had.
struct Wezel : FolderZWezlem {
    std::string nazwa;
    std::string dziennik;  // the logs of every run so far

    std::string lancuch() const { return plikLancucha(); }

    // Runs the tool once in this node's folder; a non-zero exit prints the node's name, the
    // command and both outputs to stderr.
    bool polecenie(const std::vector<std::string>& argumenty) const {
        const WynikProcesu wynik = uruchomWezel(folder.sciezka, argumenty);
        if (wynik.kod != 0)
            std::fprintf(stderr, "%s: kettlebright-node %s: %s%s", nazwa.c_str(), argumenty.front().c_str(),
                         wynik.wyjscie.c_str(), wynik.bledy.c_str());
        return wynik.kod == 0;
    }

    // Only these nodes in wezly.dat (the node is stopped).
    bool znajTylko(const std::vector<int>& porty) const {
        zapiszPlik(folder.plik(plikWezlow), "");
        for (const int p : porty)
            if (!polecenie({"nodes", "add", "127.0.0.1", std::to_string(p)})) return false;
        return true;
    }

    bool uruchom(std::vector<std::string> opcje = {}) {
        if (FolderZWezlem::uruchom(std::move(opcje))) return true;
        // On a failed start the node's log is printed with its port.
        std::fprintf(stderr, "%s (port %s) did not start:\n%s", nazwa.c_str(), port.c_str(), log().c_str());
        return false;
    }

    // A no-op when not running; the run's log is appended before proces is reset, so calyDziennik
    // keeps the output of every run.
    void zatrzymaj() {
        if (!proces) return;
        if (FolderZWezlem::zatrzymaj(60s) < 0)
            std::fprintf(stderr, "%s did not end within 60 s after SIGTERM\n", nazwa.c_str());
        dziennik += "----- run -----\n" + log();
        proces.reset();
    }

    // The stored runs plus the log of a run still going.
    std::string calyDziennik() const { return dziennik + (proces ? "----- run -----\n" + log() : std::string()); }
};

// Counts occurrences rather than lines: the search resumes one byte after each hit, so two hits on
// one line count twice and overlapping hits are counted.
int policzLinie(const std::string& tekst, const std::string& fragment) {
    int n = 0;
    for (std::size_t p = tekst.find(fragment); p != std::string::npos; p = tekst.find(fragment, p + 1)) ++n;
    return n;
}

// Asks A's running serve for one block, as the tool's `mine` does, without
// the tool's own push that follows.
bool kopPrzezGniazdo(const std::string& folder) {
    // True only when the control socket answered and the reply decodes with the result Wykonano.
    ZadanieSterowania zadanie;
    zadanie.polecenie = PolecenieSterowania::Kop;
    std::string tekst;
    if (wywolajSterowanie(folder + "/" + plikGniazdaSterowania, zakodujZadanie(zadanie), tekst) !=
        WynikSterowania::Odpowiedz)
        return false;
    OdpowiedzSterowania odpowiedz;
    return odczytajOdpowiedz(tekst, odpowiedz) && odpowiedz.skutek == SkutekSterowania::Wykonano;
}

bool czekajNaZgodnosc(const Wezel& a, const Wezel& b, std::chrono::milliseconds limit) {
    // Retried by czekajAz until limit: same size and equal bytes over the last 64 KiB, or the
    // whole file when it is smaller than that.
    return czekajAz([&] { return ogonyRowne(a.lancuch(), b.lancuch(), rozmiarPliku(a.lancuch()) - (64 << 10)); },
                    limit);
}

struct Pomiar {
    int wysokosc = 0;
    double plikMb = 0;
    bool ok = true;
    std::vector<std::string> uwagi;

    // Newcomer.
    double walidacjaS = 0, pobieranieS = 0;
    bool pobrany = false, identyczny = false;
    int liniiPobierania = 0;

    // One block at a time through the relay.
    std::vector<double> bajtyBloku, tekstBloku, polaczeniaBloku, opoznienieMs;
    double narzedzieBajty = 0, narzedzieS = 0, narzedzieTekst = 0;
    bool narzedzieZgodne = false;
    std::string narzedzieWynik;  // the tool's own push: "Rozgloszono: x/y"

    // serve --mine.
    double soloNaS = 0, zPeeremNaS = 0;
    std::vector<double> zalegloscProbekMs, opoznienieWysokosciMs;
    int nieosiagniete = 0;
    double bajtyNaBlokKopania = 0;
    int polaczeniaB = 0;  // B's connections to itself through the relay
    double bajtyB = 0;

    // A ratio of at most 1 meets the goal: block text 3,000 bytes gives a bound of 7,024, and
    // 5,000 bytes on the relay give 0.71. It relies on bajtyBloku and tekstBloku being pushed
    // together in jedenBlok.
    double maxNadmiar() const {  // largest bytes / (2 x text + 1 KiB)
        double m = 0;
        for (std::size_t i = 0; i < bajtyBloku.size(); ++i)
            m = std::max(m, bajtyBloku[i] / (2 * tekstBloku[i] + 1024));
        return m;
    }
    double srednia(const std::vector<double>& v) const {
        double s = 0;
        for (double x : v) s += x;
        // 0 for an empty vector rather than a division by zero.
        return v.empty() ? 0 : s / static_cast<double>(v.size());
    }
};

// Printed at once to stderr and kept for the notes under the summary.
void uwaga(Pomiar& m, const std::string& tekst) {
    std::fprintf(stderr, "  %d: %s\n", m.wysokosc, tekst.c_str());
    m.uwagi.push_back(tekst);
}

// The newcomer: `validate` on A's folder, then an empty B that names A.
void zmierzNowego(Pomiar& m, Wezel& a, Wezel& b) {
    // `validate` runs on A's folder while no node is running there; its time is the base of the
    // newcomer's ratio and of the wait limit.
    auto t = Zegar::now();
    const WynikProcesu walidacja = uruchomWezel(a.folder.sciezka, {"validate"});
    m.walidacjaS = ms(Zegar::now() - t) / 1000;
    if (walidacja.kod != 0) uwaga(m, "validate failed: " + walidacja.wyjscie + walidacja.bledy);

    // A serves so the newcomer has a source, and B's list names only A.
    if (!a.uruchom() || !b.znajTylko({std::stoi(a.port)})) {
        m.ok = false;
        return;
    }
    // The wait is the larger of 120 s and five times the validate time: validate at 40 s gives 200
    // s.
    const auto limit = std::chrono::milliseconds(static_cast<long long>(std::max(120.0, 5 * m.walidacjaS) * 1000));
    const long long docelowy = rozmiarPliku(a.lancuch());
    // Started by hand: waiting for its listening line would poll too coarsely.
    t = Zegar::now();
    b.proces.emplace(b.folder.sciezka, std::vector<std::string>{"serve", "--port", b.port, "--no-discovery"});
    const auto koniec = t + limit;
    // m.pobrany is reassigned on each check, so after the loop it tells whether B held A's size
    // with equal last 4 KiB or the time ran out.
    while (!(m.pobrany = rozmiarPliku(b.lancuch()) == docelowy &&
                         ogonyRowne(a.lancuch(), b.lancuch(), docelowy - 4096)) &&
           Zegar::now() < koniec)
        std::this_thread::sleep_for(5ms);
    m.pobieranieS = ms(Zegar::now() - t) / 1000;
    // Counts the progress lines in B's console for the summary.
    m.liniiPobierania = policzLinie(b.log(), "Pobieranie lancucha:");
    b.zatrzymaj();
    a.zatrzymaj();
    // The full comparison runs after both nodes stopped, so neither file changes under it.
    if (m.pobrany) m.identyczny = plikiRowne(a.lancuch(), b.lancuch());
    if (!m.pobrany) {
        uwaga(m, "the newcomer did not hold the chain within " + std::to_string(limit.count() / 1000) + " s (" +
                     std::to_string(rozmiarPliku(b.lancuch())) + " of " + std::to_string(docelowy) +
                     " bytes); its copy is made by the benchmark");
    } else if (!m.identyczny) {
        uwaga(m, "the newcomer's file has A's size but other bytes");
    }
    // Whatever the download did, B ends with A's bytes, so the later phases start from identical
    // chains.
    if (!m.pobrany || !m.identyczny) zapiszPlik(b.lancuch(), czytajPlik(a.lancuch()));
}

// One block through A's control socket: the bytes the relay carried for it,
// and the time from A's file growing to B's holding the same bytes.
bool jedenBlok(Pomiar& m, Wezel& a, Wezel& b, const Przekaznik& przekaznik, const Obserwator& obserwator,
               bool liczony) {
    const long long przed = rozmiarPliku(a.lancuch());
    const std::uint64_t bajtyPrzed = przekaznik.razem();
    const int polaczeniaPrzed = przekaznik.polaczenia();
    // Shared with the mining thread; it stays 0 until the control call returns.
    std::atomic<int> wynik{0};  // 1 mined, -1 failed
    // The control call blocks until A answers, so it runs on its own thread while this one watches
    // both files.
    std::thread kopanie([&] { wynik = kopPrzezGniazdo(a.folder.sciezka) ? 1 : -1; });

    std::optional<Zegar::time_point> rosnie;
    std::optional<std::pair<Zegar::time_point, long long>> zgodne;
    const auto koniec = Zegar::now() + 60s;
    bool sukces = false;
    for (;;) {
        const auto teraz = Zegar::now();
        const long long rozmiarA = rozmiarPliku(a.lancuch());
        // The first pass that sees A's file larger marks the start of the latency.
        if (!rosnie && rozmiarA > przed) rosnie = teraz;
        // A match is taken when B has A's current size and the same bytes from A's old end on; it
        // is taken again only for a new size, so its time stays the first moment of equality at
        // that size.
        if (rozmiarA > przed && rozmiarPliku(b.lancuch()) == rozmiarA && (!zgodne || zgodne->second != rozmiarA) &&
            ogonyRowne(a.lancuch(), b.lancuch(), przed))
            zgodne = std::make_pair(teraz, rozmiarA);
        if (wynik.load() < 0) break;
        // Success needs the socket's reply and a match at A's size as it is now, so a match taken
        // before A's file stopped growing does not end the wait.
        if (wynik.load() > 0 && zgodne && zgodne->second == rozmiarPliku(a.lancuch())) {
            sukces = true;
            break;
        }
        if (teraz >= koniec) break;
        obserwator.czekaj(5ms);
    }
    kopanie.join();
    if (!sukces) {
        uwaga(m, wynik.load() < 0 ? "A's control socket did not mine a block"
                                  : "B did not hold A's new block within 60 s");
        return false;
    }
    // Waits until the relay has been quiet for ciszaPrzekaznika, so every push and reply of this
    // block is counted before the next block starts.
    if (!przekaznik.czekajNaCisze(ciszaPrzekaznika, 30s)) uwaga(m, "the relay did not go quiet after a block");
    if (liczony) {
        // Latency from A's first growth to B's equality: growth at 10 ms and equality at 38 ms
        // give 28 ms.
        m.opoznienieMs.push_back(ms(zgodne->first - *rosnie));
        m.bajtyBloku.push_back(static_cast<double>(przekaznik.razem() - bajtyPrzed));
        m.tekstBloku.push_back(static_cast<double>(zgodne->second - przed));
        // Counts only ordinary relay connections; B's connections to itself are excluded.
        m.polaczeniaBloku.push_back(przekaznik.polaczenia() - polaczeniaPrzed);
    }
    return true;
}

// The tool's `mine 1` beside A's serve: the block, then the tool's own push.
void blokNarzedziem(Pomiar& m, Wezel& a, Wezel& b, const Przekaznik& przekaznik) {
    const long long przed = rozmiarPliku(a.lancuch());
    const std::uint64_t bajtyPrzed = przekaznik.razem();
    const auto t = Zegar::now();
    // The tool's `mine 1` runs as its own process beside A's serve; its time includes the tool's
    // push after the block.
    const WynikProcesu wynik = uruchomWezel(a.folder.sciezka, {"mine", "1", "--port", a.port});
    m.narzedzieS = ms(Zegar::now() - t) / 1000;
    if (wynik.kod != 0) uwaga(m, "the tool's mine 1 failed: " + wynik.wyjscie + wynik.bledy);
    // The last output line starting with "Rozgloszono:" is kept as the tool's push result.
    for (const std::string& linia : linie(wynik.wyjscie))
        if (linia.rfind("Rozgloszono:", 0) == 0) m.narzedzieWynik = linia;
    // The wait's result is ignored; the bytes are counted whether or not the relay went quiet.
    przekaznik.czekajNaCisze(ciszaPrzekaznika, 120s);
    m.narzedzieBajty = static_cast<double>(przekaznik.razem() - bajtyPrzed);
    m.narzedzieTekst = static_cast<double>(rozmiarPliku(a.lancuch()) - przed);
    // Whether B holds A's chain, checked over the last 64 KiB, within 30 s.
    m.narzedzieZgodne = czekajNaZgodnosc(a, b, 30s);
}

// serve --mine on A for `czas`, sampling the files (B's first in each pass,
// so no time of B's comes before A's for the same height).
void kopanieZPeerem(Pomiar& m, Wezel& a, Wezel* b, const Przekaznik* przekaznik, std::chrono::milliseconds czas,
                    const std::string& plikProbek = "") {
    // With no relay (the solo run) the byte counts are never used.
    const std::uint64_t bajtyPrzed = przekaznik ? przekaznik->razem() : 0;
    const int przedStartem = wysokoscPliku(a.lancuch());
    int wysB = b ? wysokoscPliku(b->lancuch()) : 0;
    // The window opens with A's first block, not with its listening line:
    // A mines from the moment it listens.
    a.proces.emplace(a.folder.sciezka,
                     std::vector<std::string>{"serve", "--port", a.port, "--no-discovery", "--mine"});
    const auto limitStartu = Zegar::now() + 120s;
    while (wysokoscPliku(a.lancuch()) == przedStartem && Zegar::now() < limitStartu) std::this_thread::sleep_for(1ms);
    if (wysokoscPliku(a.lancuch()) == przedStartem) {
        uwaga(m, "A mined no block within 120 s of its start:\n" + a.log());
        a.zatrzymaj();
        m.ok = false;
        return;
    }
    std::map<int, Zegar::time_point> kiedyA, kiedyB;
    const auto poczatek = Zegar::now();
    int wysA = wysokoscPliku(a.lancuch());
    // Heights A already held when the window opens get its opening time, so their delays on B run
    // from there.
    for (int h = przedStartem + 1; h <= wysA; ++h) kiedyA[h] = poczatek;
    // The rate counts only heights gained after this first one.
    const int start = wysA;
    std::vector<double> zaleglosci;
    std::string probki;
    auto ostatnia = poczatek;
    for (;;) {
        const auto teraz = Zegar::now();
        if (b) {
            // B's heights are read before A's in each pass, so a height B gained in this pass
            // already has an A time.
            for (int h = wysokoscPliku(b->lancuch()); wysB < h;) kiedyB[++wysB] = teraz;
        }
        for (int h = wysokoscPliku(a.lancuch()); wysA < h;) kiedyA[++wysA] = teraz;
        if (b) {
            // B holds all A had until A first held wysB + 1.
            const auto nastepny = kiedyA.find(wysB + 1);
            // While B is behind, the backlog is the time since A first held wysB + 1: A held 101
            // at 1,000 ms, the sample at 1,075 ms finds B at 100, backlog 75 ms; otherwise 0.
            zaleglosci.push_back(wysB >= wysA || nastepny == kiedyA.end() ? 0 : ms(teraz - nastepny->second));
            probki += std::to_string(ms(teraz - poczatek)) + " " + std::to_string(wysA) + " " +
                      std::to_string(wysB) + " " + std::to_string(zaleglosci.back()) + "\n";
        }
    ostatnia = teraz;
        if (teraz - poczatek >= czas) break;
        std::this_thread::sleep_for(okresProbek);
    }
    // The rate uses the time of the last sample, not the requested length.
    const double sekundy = ms(ostatnia - poczatek) / 1000;
    const int koncowa = wysA;
    a.zatrzymaj();
    // From 100 to 160 in 20 s gives 3 blocks/s; a window with no time gives 0.
    const double naS = sekundy > 0 ? (koncowa - start) / sekundy : 0;
    if (!b) {
        m.soloNaS = naS;
        return;
    }
    m.zPeeremNaS = naS;
    // Heights mined in the measured time may still be on their way.
    const auto koniec = Zegar::now() + 5s;
    while (wysB < koncowa && Zegar::now() < koniec) {
        const auto teraz = Zegar::now();
        for (int h = wysokoscPliku(b->lancuch()); wysB < h;) kiedyB[++wysB] = teraz;
        std::this_thread::sleep_for(okresProbek);
    }
    // Each height mined in the window either counts as never reached by B or gives its delay on B,
    // clamped at 0.
    for (int h = przedStartem + 1; h <= koncowa; ++h) {
        const auto it = kiedyB.find(h);
        if (it == kiedyB.end())
            ++m.nieosiagniete;
        else
            m.opoznienieWysokosciMs.push_back(std::max(0.0, ms(it->second - kiedyA[h])));
    }
    m.zalegloscProbekMs = std::move(zaleglosci);
    if (!plikProbek.empty()) zapiszPlik(plikProbek, "# ms A's height B's height B behind ms\n" + probki);
    // A's height after it stopped includes blocks mined after the last sample, so the relay's
    // bytes are spread over every block mined since the start.
    const int poZatrzymaniu = wysokoscPliku(a.lancuch());
    if (przekaznik && poZatrzymaniu > przedStartem) {
        przekaznik->czekajNaCisze(ciszaPrzekaznika, 30s);
        m.bajtyNaBlokKopania =
            static_cast<double>(przekaznik->razem() - bajtyPrzed) / (poZatrzymaniu - przedStartem);
    }
}

Pomiar zmierz(const std::string& zrodlo, int wysokosc, std::chrono::milliseconds czas, int bloki,
              const std::string& folderDziennikow, bool bezNowego) {
    Pomiar m;
    m.wysokosc = wysokosc;
    Wezel a, b;
    a.nazwa = "A";
    b.nazwa = "B";
    // A's chain file gets the first `wysokosc` records of the source.
    const long long bajty = wytnijLancuch(zrodlo, a.lancuch(), wysokosc);
    if (bajty < 0) {
        uwaga(m, "the chain file holds fewer blocks");
        m.ok = false;
        return m;
    }
    m.plikMb = static_cast<double>(bajty) / 1e6;
    // The tool's `init` runs on A's folder once its chain file is in place.
    if (!a.polecenie({"init"})) {
        m.ok = false;
        return m;
    }

    if (bezNowego) {
        // Without the newcomer B gets A's bytes directly, fsynced before any node reads them.
        zapiszPlik(b.lancuch(), czytajPlik(a.lancuch()));
        synchronizuj(b.lancuch());
    } else {
        std::fprintf(stderr, "  newcomer...\n");
        zmierzNowego(m, a, b);
    }

    if (m.ok) {
        std::fprintf(stderr, "  one block at a time...\n");
        // B first, so that A's first push finds it; B knows nobody.
        std::optional<Przekaznik> przekaznik;
        // The relay forwards to B's port, and A's list will name only the relay.
        przekaznik.emplace(std::stoi(b.port));
        Obserwator obserwator({a.folder.sciezka, b.folder.sciezka});
        // Order: relay listening, B's list emptied, A's list holding only the relay, B started,
        // B's pid given to the relay, then A. The comma operator makes rozpoznawaj run before A
        // starts, and only if B started.
        const bool gotowe = przekaznik->port() > 0 && b.znajTylko({}) && a.znajTylko({przekaznik->port()}) &&
                            b.uruchom() && (przekaznik->rozpoznawaj(b.proces->identyfikator()), a.uruchom());
        if (!gotowe || !czekajNaZgodnosc(a, b, 120s)) {
            uwaga(m, "A and B did not sync through the relay");
            m.ok = false;
        }
        // Stops at the first block that fails; the first blokiRozgrzewki blocks are not recorded.
        for (int i = 0; m.ok && i < blokiRozgrzewki + bloki; ++i)
            if (!jedenBlok(m, a, b, *przekaznik, obserwator, i >= blokiRozgrzewki)) m.ok = false;
        if (m.ok) blokNarzedziem(m, a, b, *przekaznik);
        // A stops after the one-block phase; B keeps running for the mining run with a peer.
        a.zatrzymaj();

        if (m.ok) {
            std::fprintf(stderr, "  serve --mine with B...\n");
            kopanieZPeerem(m, a, &b, &*przekaznik, czas,
                           folderDziennikow.empty() ? ""
                                                    : folderDziennikow + "/" + std::to_string(wysokosc) + "-samples.txt");
        }
        b.zatrzymaj();
        // B's own counts are read before the relay is destroyed.
        m.polaczeniaB = przekaznik->polaczeniaB();
        m.bajtyB = static_cast<double>(przekaznik->bajtyB());
        if (!folderDziennikow.empty())
            zapiszPlik(folderDziennikow + "/" + std::to_string(wysokosc) + "-relay.txt", przekaznik->opisPolaczen());
        // Destroying the relay joins all its threads before A's list is read.
        przekaznik.reset();
        const std::string wezlyA = czytajPlik(a.folder.plik(plikWezlow));
        // Looks for B's port between spaces in the text of A's list file.
        if (wezlyA.find(" " + b.port + " ") != std::string::npos)
            uwaga(m, "A learned B's own port, so some pushes may have bypassed the relay");
    }
    if (m.ok) {
        std::fprintf(stderr, "  serve --mine alone...\n");
        // The solo run starts with A's list emptied while B is stopped.
        if (a.znajTylko({}))
            kopanieZPeerem(m, a, nullptr, nullptr, czas);
        else
            m.ok = false;
    }

    // Counts the lines with BLAD over every run of each node, and with --logs writes each node's
    // whole console output to its own file.
    for (const Wezel* w : {&a, &b}) {
        const std::string& nazwa = w->nazwa;
        const std::string tekst = w->calyDziennik();
        const int bledy = policzLinie(tekst, "BLAD");
        if (bledy > 0) uwaga(m, nazwa + "'s console has " + std::to_string(bledy) + " lines with BLAD");
        if (!folderDziennikow.empty())
            zapiszPlik(folderDziennikow + "/" + std::to_string(wysokosc) + "-" + nazwa + ".log", tekst);
    }
    return m;
}

const char* takNie(bool b) {
    return b ? "yes" : "no";
}

// Rounds to a whole number and groups thousands: 1234567 gives "1,234,567" and -1234 gives
// "-1,234", since a leading minus is skipped when placing commas.
std::string liczba(double x) {
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.0f", x);
    std::string cyfry = bufor, wynik;
    const std::size_t poczatek = cyfry[0] == '-' ? 1 : 0;
    for (std::size_t i = 0; i < cyfry.size(); ++i) {
        if (i > poczatek && (cyfry.size() - i) % 3 == 0) wynik += ',';
        wynik += cyfry[i];
    }
    return wynik;
}

// Empty pieces between commas are skipped; a piece that is not a number becomes 0 through atoi.
std::vector<int> parsujWysokosci(const std::string& tekst) {
    std::vector<int> wynik;
    std::stringstream strumien(tekst);
    for (std::string s; std::getline(strumien, s, ',');)
        if (!s.empty()) wynik.push_back(std::atoi(s.c_str()));
    return wynik;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> wysokosci = {1000, 100000, 1000000};
    double sekundy = 20;
    int bloki = 20;
    std::string zrodlo, dzienniki;
    bool bezNowego = false;
    // An option taking a value needs a following argument; the first argument not starting with
    // "--" is the chain file. A second file, an unknown option or an option missing its value
    // clears the file and stops, so the usage text is printed.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool maWartosc = i + 1 < argc;
        if (a == "--heights" && maWartosc) {
            wysokosci = parsujWysokosci(argv[++i]);
        } else if (a == "--seconds" && maWartosc) {
            sekundy = std::atof(argv[++i]);
        } else if (a == "--blocks" && maWartosc) {
            bloki = std::atoi(argv[++i]);
        } else if (a == "--no-newcomer") {
            bezNowego = true;
        } else if (a == "--logs" && maWartosc) {
            dzienniki = argv[++i];
        } else if (zrodlo.empty() && a.rfind("--", 0) != 0) {
            zrodlo = a;
        } else {
            zrodlo.clear();
            break;
        }
    }
    // Missing file, no heights, non-positive seconds or fewer than one block all end with exit
    // code 2.
    if (zrodlo.empty() || wysokosci.empty() || sekundy <= 0 || bloki < 1) {
        std::fprintf(stderr,
                     "usage: kettlebright_sync_bench CHAIN_FILE [--heights 1000,100000,1000000] [--seconds 20] "
                     "[--blocks 20] [--logs DIR] [--no-newcomer]\n");
        return 2;
    }
    const auto czas = std::chrono::milliseconds(static_cast<long long>(sekundy * 1000));

    std::vector<Pomiar> pomiary;
    // Each height is measured in full, with fresh folders, before the next one starts.
    for (const int wysokosc : wysokosci) {
        std::fprintf(stderr, "height %d:\n", wysokosc);
        pomiary.push_back(zmierz(zrodlo, wysokosc, czas, bloki, dzienniki, bezNowego));
    }

    std::printf("\nOne block at a time (A mines through its control socket; %d blocks after %d unmeasured)\n\n",
                bloki, blokiRozgrzewki);
    std::printf("| height | file MB | block text B (mean) | bytes per block on the relay, mean / max | of 2x text + "
                "1 KiB, max | connections per block | A's file grew -> B's file equal, median / p90 ms | tool's "
                "`mine 1`: bytes on the relay / s |\n|---|---|---|---|---|---|---|---|\n");
    // The table's mean and maximum over an empty series print as 0.
    for (const Pomiar& m : pomiary) {
        std::printf("| %s | %.1f | %s | %s / %s | %.2f | %.1f | %.1f / %.1f | %s / %.2f |\n",
                    liczba(m.wysokosc).c_str(), m.plikMb, liczba(m.srednia(m.tekstBloku)).c_str(),
                    liczba(m.srednia(m.bajtyBloku)).c_str(),
                    liczba(m.bajtyBloku.empty() ? 0 : *std::max_element(m.bajtyBloku.begin(), m.bajtyBloku.end()))
                        .c_str(),
                    m.maxNadmiar(), m.srednia(m.polaczeniaBloku), kwantyl(m.opoznienieMs, 0.5),
                    kwantyl(m.opoznienieMs, 0.9), liczba(m.narzedzieBajty).c_str(), m.narzedzieS);
    }
    std::printf("\n`serve --mine` for %.0f s, and the newcomer\n\n", sekundy);
    std::printf("| height | alone blocks/s | with B blocks/s (of alone) | B behind, per sample: median / p90 ms | "
                "B behind, per height: median / p90 ms (never) | relay bytes per mined block | validate s | "
                "newcomer holds the chain s (of validate) |\n|---|---|---|---|---|---|---|---|\n");
    for (const Pomiar& m : pomiary) {
        // Stays "- | -" when no validate time was measured, as with --no-newcomer.
        char nowy[96] = "- | -";
        if (m.walidacjaS > 0)
            std::snprintf(nowy, sizeof nowy, "%.2f | %.2f (%.2fx)%s", m.walidacjaS, m.pobieranieS,
                          m.pobieranieS / m.walidacjaS, m.pobrany ? "" : " not done");
        std::printf("| %s | %.1f | %.1f (%.0f %%) | %.0f / %.0f | %.0f / %.0f (%d) | %s | %s |\n",
                    liczba(m.wysokosc).c_str(), m.soloNaS, m.zPeeremNaS,
                    m.soloNaS > 0 ? 100 * m.zPeeremNaS / m.soloNaS : 0, kwantyl(m.zalegloscProbekMs, 0.5),
                    kwantyl(m.zalegloscProbekMs, 0.9), kwantyl(m.opoznienieWysokosciMs, 0.5),
                    kwantyl(m.opoznienieWysokosciMs, 0.9), m.nieosiagniete, liczba(m.bajtyNaBlokKopania).c_str(),
                    nowy);
    }

    std::printf("\nGoals\n\n| goal | height | measured | met |\n|---|---|---|---|\n");
    for (const Pomiar& m : pomiary) {
        // Heights with no recorded block, such as failed ones, get no row for the byte goal.
        if (m.bajtyBloku.empty()) continue;
        std::printf("| bytes per new block <= 2x block text + 1 KiB | %s | max %.2f of the bound | %s |\n",
                    liczba(m.wysokosc).c_str(), m.maxNadmiar(), takNie(m.maxNadmiar() <= 1));
    }
    // The latency, share and backlog goals are judged only at the highest height measured.
    const auto najwyzsza = std::max_element(pomiary.begin(), pomiary.end(),
                                            [](const Pomiar& x, const Pomiar& y) { return x.wysokosc < y.wysokosc; });
    if (najwyzsza != pomiary.end()) {
        const Pomiar& m = *najwyzsza;
        const double opoznienie = kwantyl(m.opoznienieMs, 0.5);
        std::printf("| new block on B, median <= %.0f ms | %s | %.1f ms | %s |\n", celOpoznieniaMs,
                    liczba(m.wysokosc).c_str(), opoznienie, takNie(!m.opoznienieMs.empty() && opoznienie <= celOpoznieniaMs));
        const double udzial = m.soloNaS > 0 ? m.zPeeremNaS / m.soloNaS : 0;
        std::printf("| with one peer >= %.0f %% of the solo rate | %s | %.0f %% | %s |\n", 100 * celUdzialu,
                    liczba(m.wysokosc).c_str(), 100 * udzial, takNie(udzial >= celUdzialu));
        const double zaleglosc = kwantyl(m.zalegloscProbekMs, 0.5);
        std::printf("| peer behind, median <= %.0f ms | %s | %.0f ms | %s |\n", celZaleglosciMs,
                    liczba(m.wysokosc).c_str(), zaleglosc,
                    takNie(!m.zalegloscProbekMs.empty() && zaleglosc <= celZaleglosciMs));
    }
    // The newcomer's goal needs a finished and identical download as well as the ratio.
    for (const Pomiar& m : pomiary) {
        if (m.walidacjaS <= 0) continue;
        const double x = m.pobieranieS / m.walidacjaS;
        std::printf("| newcomer <= %.1fx validate | %s | %.2fx | %s |\n", celPobierania, liczba(m.wysokosc).c_str(),
                    x, takNie(m.pobrany && m.identyczny && x <= celPobierania));
    }

    // Exit code 1 only when some height failed a step; goals not met do not change it.
    bool wszystko = true;
    for (const Pomiar& m : pomiary) {
        std::printf("\nheight %s: newcomer's progress lines %d; tool's `mine 1`: block of %s bytes, on B: %s, "
                    "its own push: \"%s\"; B to itself through the relay (not counted above): %d connections, "
                    "%s bytes\n",
                    liczba(m.wysokosc).c_str(), m.liniiPobierania, liczba(m.narzedzieTekst).c_str(),
                    takNie(m.narzedzieZgodne), m.narzedzieWynik.c_str(), m.polaczeniaB, liczba(m.bajtyB).c_str());
        for (const std::string& u : m.uwagi) std::printf("  note: %s\n", u.c_str());
        wszystko = wszystko && m.ok;
    }
    return wszystko ? 0 : 1;
}
