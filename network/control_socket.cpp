/*
 * Serves and calls a small request/response protocol over a Unix stream socket.
 * SerwerSterowania::uruchom binds the socket and hands the listening descriptor to an accept
 * thread (przyjmujWPetli). That thread starts one thread per accepted same-user connection, each
 * running obsluz. obsluz reads the request, runs obsluga on a further thread and sends keep-alive
 * frames until obsluga returns. zatrzymaj sets the shared stop flag, joins the accept thread and
 * then every connection thread. wywolajSterowanie is the client side, and all socket I/O goes
 * through the non-blocking, deadline-bound helpers in the anonymous namespace.
 */
#include "network/control_socket.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "console/console.h"
#include "network/socket.h"

namespace {

using Zegar = std::chrono::steady_clock;
// Upper bound on one poll slice and on one wait for a free connection slot, so a set stop flag is
// noticed within about 100 ms.
constexpr std::chrono::milliseconds krokCzekania{100};
constexpr char ramkaPracy = 'C';
constexpr char ramkaOdpowiedzi = 'O';

// Until the socket is ready for `zdarzenie`; false once `koniec` passes or
// `stop` is set.
bool czekajNaGniazdo(int gniazdo, short zdarzenie, Zegar::time_point koniec, const std::atomic<bool>* stop) {
    for (;;) {
        if (stop && stop->load()) return false;
        const auto teraz = Zegar::now();
        if (teraz >= koniec) return false;
        const auto krok = std::min<Zegar::duration>(koniec - teraz, krokCzekania);
        pollfd pfd{gniazdo, zdarzenie, 0};
        // The +1 stops a remainder under one millisecond from becoming a zero timeout: with 0.4 ms
        // left the cast gives 0, so poll gets 1 ms instead of returning at once and spinning.
        const int gotowe =
            ::poll(&pfd, 1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(krok).count()) + 1);
        // poll also counts POLLERR or POLLHUP as ready, so this returns true and the following
        // recv or send reports the error itself.
        if (gotowe > 0) return true;
        // EINTR loops and recomputes the time left, so a signal neither ends the wait nor
        // stretches it past koniec.
        if (gotowe < 0 && errno != EINTR) return false;
    }
}

// Reads exactly `ile` bytes or fails. It returns false on a peer close before all bytes arrived
// (recv returns 0), on a hard error, or when czekajNaGniazdo gives up; MSG_DONTWAIT keeps each
// recv from blocking past the deadline.
bool czytajDokladnie(int gniazdo, char* dane, std::size_t ile, Zegar::time_point koniec,
                     const std::atomic<bool>* stop) {
    std::size_t przeczytane = 0;
    while (przeczytane < ile) {
        const ssize_t n = ::recv(gniazdo, dane + przeczytane, ile - przeczytane, MSG_DONTWAIT);
        if (n > 0) {
            przeczytane += static_cast<std::size_t>(n);
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
        if (!czekajNaGniazdo(gniazdo, POLLIN, koniec, stop)) return false;
    }
    return true;
}

// Sends all `ile` bytes under the same deadline and stop rules. With MSG_NOSIGNAL a closed peer
// gives an EPIPE error instead of a SIGPIPE that would end the process.
bool piszCalosc(int gniazdo, const char* dane, std::size_t ile, Zegar::time_point koniec,
                const std::atomic<bool>* stop) {
    std::size_t wyslane = 0;
    while (wyslane < ile) {
        const ssize_t n = ::send(gniazdo, dane + wyslane, ile - wyslane, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            wyslane += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        if (!czekajNaGniazdo(gniazdo, POLLOUT, koniec, stop)) return false;
    }
    return true;
}

void zapiszDlugosc(char* miejsce, std::uint32_t dlugosc) {
    // Big-endian, most significant byte first: 300 becomes the bytes 0x00 0x00 0x01 0x2C.
    for (int i = 0; i < 4; ++i) miejsce[i] = static_cast<char>((dlugosc >> (24 - 8 * i)) & 0xff);
}

std::uint32_t odczytajDlugosc(const char* miejsce) {
    std::uint32_t dlugosc = 0;
    // The unsigned char cast keeps a byte such as 0xFF from sign-extending into the upper bits
    // before it is ORed in.
    for (int i = 0; i < 4; ++i) dlugosc = (dlugosc << 8) | static_cast<unsigned char>(miejsce[i]);
    return dlugosc;
}

bool wyslijRamke(int gniazdo, char typ, const std::string& tresc, Zegar::time_point koniec,
                 const std::atomic<bool>* stop) {
    // Five header bytes: the type at offset 0 and the length at offset 1. An empty 'C' frame is
    // just these five bytes.
    std::string ramka(5, '\0');
    ramka[0] = typ;
    zapiszDlugosc(&ramka[1], static_cast<std::uint32_t>(tresc.size()));
    ramka += tresc;
    return piszCalosc(gniazdo, ramka.data(), ramka.size(), koniec, stop);
}

bool czyTenSamUzytkownik(int gniazdo) {
    ucred dane{};
    socklen_t dlugosc = sizeof(dane);
    // SO_PEERCRED gives the credentials the peer had when it connected; a failed or short read
    // counts as another user.
    if (::getsockopt(gniazdo, SOL_SOCKET, SO_PEERCRED, &dane, &dlugosc) != 0 || dlugosc != sizeof(dane)) return false;
    return dane.uid == ::geteuid();
}

bool adresGniazda(const std::string& sciezka, sockaddr_un& adres) {
    adres = sockaddr_un{};
    adres.sun_family = AF_UNIX;
    // sun_path must keep room for the terminating zero left by the value-initialised struct. A
    // path of sizeof(sun_path) bytes or more is refused, and so is an empty one.
    if (sciezka.empty() || sciezka.size() >= sizeof(adres.sun_path)) return false;
    std::memcpy(adres.sun_path, sciezka.data(), sciezka.size());
    return true;
}

}  // namespace

SerwerSterowania::~SerwerSterowania() {
    zatrzymaj();
}

bool SerwerSterowania::uruchom(const std::string& sciezka, Obsluga nowaObsluga) {
    // A server already running is stopped and its threads joined before any member below is
    // overwritten.
    zatrzymaj();
    auto blad = [&sciezka](const char* co) {
        wypiszNaKonsole("BLAD: nie udalo sie " + std::string(co) + " gniazda sterowania " + sciezka + ".\n");
        return false;
    };
    sockaddr_un adres{};
    if (!adresGniazda(sciezka, adres)) return blad("utworzyc");
    Gniazdo gniazdo(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!gniazdo.czyOtwarte()) return blad("utworzyc");
    // A socket left there belongs to a node that no longer holds the folder.
    struct stat info {};
    // Only a socket is unlinked; a regular file at the path stays, and bind then fails.
    if (::lstat(sciezka.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) ::unlink(sciezka.c_str());
    if (::bind(gniazdo.uchwyt(), reinterpret_cast<const sockaddr*>(&adres), sizeof(adres)) != 0)
        return blad("zbindowac");
    // Other users are refused by their credentials too, so the moment
    // before the mode is set does not matter.
    if (::chmod(sciezka.c_str(), 0600) != 0 || ::lstat(sciezka.c_str(), &info) != 0 ||
        ::listen(gniazdo.uchwyt(), 16) != 0) {
        ::unlink(sciezka.c_str());
        return blad("uruchomic");
    }
    sciezkaGniazda = sciezka;
    // Device and inode of the bound file let zatrzymaj tell this socket from one that another
    // server later puts at the same path.
    urzadzenie = static_cast<unsigned long long>(info.st_dev);
    wezel = static_cast<unsigned long long>(info.st_ino);
    obsluga = std::move(nowaObsluga);
    // Cleared before the thread starts, since an earlier zatrzymaj left it true.
    stop.store(false);
    nasluch = gniazdo.uchwyt();
    // Handed over only once the thread runs: a thread that cannot start
    // leaves the socket to `gniazdo`.
    watekPrzyjmowania = std::thread([this] { przyjmujWPetli(); });
    gniazdo.oddaj();
    return true;
}

void SerwerSterowania::zatrzymaj() {
    // With no accept thread this is a no-op, so a second call, or the destructor after an explicit
    // zatrzymaj, does nothing.
    if (!watekPrzyjmowania.joinable()) return;
    stop.store(true);
    // The accept thread is joined before the listener is closed and the connection list drained,
    // so no connection can be added after the final sweep.
    watekPrzyjmowania.join();
    zamknijGniazdo(nasluch);
    nasluch = -1;
    struct stat info {};
    // The file is unlinked only if the path still names the device and inode recorded by uruchom.
    if (::lstat(sciezkaGniazda.c_str(), &info) == 0 && static_cast<unsigned long long>(info.st_dev) == urzadzenie &&
        static_cast<unsigned long long>(info.st_ino) == wezel)
        ::unlink(sciezkaGniazda.c_str());
    // Joins every connection thread. obsluz gives up on stop while it reads or sends keep-alive
    // frames, but a request already passed to obsluga is waited for.
    sprzatnijZakonczone(true);
    // Reset only after every thread that calls obsluga has been joined.
    obsluga = nullptr;
}

void SerwerSterowania::sprzatnijZakonczone(bool wszystkie) {
    std::list<std::unique_ptr<Polaczenie>> doZlaczenia;
    {
        std::lock_guard<std::mutex> blokada(mutexPolaczen);
        for (auto it = polaczenia.begin(); it != polaczenia.end();) {
            const auto nastepne = std::next(it);
            if (wszystkie || (*it)->zakonczone.load()) doZlaczenia.splice(doZlaczenia.end(), polaczenia, it);
            it = nastepne;
        }
    }
    // Joining happens outside the lock because a finishing thread takes mutexPolaczen to set
    // zakonczone; joining it while holding the lock could deadlock.
    for (auto& polaczenie : doZlaczenia)
        if (polaczenie->watek.joinable()) polaczenie->watek.join();
}

void SerwerSterowania::przyjmujWPetli() {
    while (!stop.load()) {
        sprzatnijZakonczone(false);
        {
            std::unique_lock<std::mutex> blokada(mutexPolaczen);
            // Finished entries not yet swept still count here, but the sweep at the top of each
            // pass removes them. The wait has a 100 ms timeout so stop is checked again.
            if (polaczenia.size() >= static_cast<std::size_t>(maksPolaczenSterowania)) {
                zwolniono.wait_for(blokada, krokCzekania);
                continue;
            }
        }
        pollfd pfd{nasluch, POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(krokCzekania.count())) <= 0) continue;
        Gniazdo polaczenie(::accept4(nasluch, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        // A failed accept or another user's connection is skipped, and its descriptor is left to
        // polaczenie as it goes out of scope.
        if (!polaczenie.czyOtwarte() || !czyTenSamUzytkownik(polaczenie.uchwyt())) continue;
        auto nowe = std::make_unique<Polaczenie>();
        Polaczenie* wpis = nowe.get();
        // Ownership moves out of polaczenie so the Gniazdo in obsluz owns the handle. If the
        // thread cannot start, the handle is closed in the catch below.
        const int uchwyt = polaczenie.oddaj();
        try {
            wpis->watek = std::thread([this, uchwyt, wpis] {
                obsluz(uchwyt);
                {
                    std::lock_guard<std::mutex> blokada(mutexPolaczen);
                    // Set under mutexPolaczen so the accept thread cannot miss it between its size
                    // check and its wait on zwolniono.
                    wpis->zakonczone.store(true);
                }
                zwolniono.notify_all();
            });
        } catch (const std::system_error&) {
            zamknijGniazdo(uchwyt);
            continue;
        }
        std::lock_guard<std::mutex> blokada(mutexPolaczen);
        // Appended after the thread starts, which may already have finished; wpis stays alive
        // inside nowe until a sweep joins it. Only this thread appends, so the size check above
        // holds until here.
        polaczenia.push_back(std::move(nowe));
    }
}

void SerwerSterowania::obsluz(int uchwyt) {
    Gniazdo gniazdo(uchwyt);
    // One deadline covers both the length and the body, so a client that trickles bytes is cut off
    // 5 s after the request began to be read.
    const auto koniecZadania = Zegar::now() + limitZadaniaSterowania;
    char naglowek[4];
    if (!czytajDokladnie(uchwyt, naglowek, sizeof(naglowek), koniecZadania, &stop)) return;
    const std::uint32_t dlugosc = odczytajDlugosc(naglowek);
    // An oversized length closes the connection without a reply: header bytes 00 00 10 01 give
    // 4097, one past the 4096 limit.
    if (dlugosc > maksDlugoscZadaniaSterowania) return;
    std::string zadanie(dlugosc, '\0');
    if (!czytajDokladnie(uchwyt, zadanie.data(), zadanie.size(), koniecZadania, &stop)) return;

    // The work runs beside this thread, which tells the client it goes on.
    std::mutex mutexPracy;
    std::condition_variable koniecPracy;
    bool gotowe = false;
    std::optional<std::string> odpowiedz;
    // The lambda captures locals by reference, so the join below must run before obsluz returns.
    // An exception from obsluga leaves wynik empty.
    std::thread praca([&] {
        std::optional<std::string> wynik;
        try {
            wynik = obsluga(zadanie);
        } catch (const std::exception& e) {
            wypiszNaKonsole(std::string("BLAD: polecenie sterowania przerwane (") + e.what() + ").\n");
        }
        std::lock_guard<std::mutex> blokada(mutexPracy);
        odpowiedz = std::move(wynik);
        gotowe = true;
        koniecPracy.notify_one();
    });
    bool polaczony = true;
    {
        std::unique_lock<std::mutex> blokada(mutexPracy);
        // Each okresPracy without a result sends one empty 'C' frame, with the lock released so
        // the worker can publish. After a failed send, or once stop is set, no more frames go out,
        // but the loop still waits for the work to end.
        while (!koniecPracy.wait_for(blokada, okresPracy, [&] { return gotowe; })) {
            blokada.unlock();
            if (polaczony && !stop.load()) {
                polaczony = wyslijRamke(uchwyt, ramkaPracy, {}, Zegar::now() + okresPracy, &stop);
                if (polaczony) ++ramekPracy;
            }
            blokada.lock();
        }
    }
    praca.join();
    // No reply goes out to a lost client, after an exception in obsluga, or for an answer over 64
    // KiB. The client then sees its silence deadline pass or the connection close.
    if (!polaczony || !odpowiedz || odpowiedz->size() > maksDlugoscOdpowiedziSterowania) return;
    // Done work is reported even while the node stops.
    wyslijRamke(uchwyt, ramkaOdpowiedzi, *odpowiedz, Zegar::now() + std::chrono::seconds(2), nullptr);
}

WynikSterowania wywolajSterowanie(const std::string& sciezka, const std::string& zadanie, std::string& odpowiedz,
                                  const CzasySterowania& czasy) {
    // Cleared first, so odpowiedz is empty in every result but Odpowiedz.
    odpowiedz.clear();
    if (zadanie.size() > maksDlugoscZadaniaSterowania) return WynikSterowania::BrakOdpowiedzi;
    sockaddr_un adres{};
    if (!adresGniazda(sciezka, adres)) return WynikSterowania::BrakOdpowiedzi;
    Gniazdo gniazdo(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!gniazdo.czyOtwarte()) return WynikSterowania::BrakOdpowiedzi;
    const int uchwyt = gniazdo.uchwyt();
    const auto poczatek = Zegar::now();
    const auto koniecPolaczenia = poczatek + czasy.polaczenie;
    for (;;) {
        // EISCONN counts as connected, since a repeated connect on a socket that already connected
        // reports it.
        if (::connect(uchwyt, reinterpret_cast<const sockaddr*>(&adres), sizeof(adres)) == 0 || errno == EISCONN) break;
        if (errno == ENOENT || errno == ECONNREFUSED) return WynikSterowania::BrakWezla;
        // EAGAIN: the queue of connections waiting to be taken is full.
        if ((errno != EAGAIN && errno != EINTR) || Zegar::now() >= koniecPolaczenia)
            return WynikSterowania::BrakOdpowiedzi;
        // Retried every 20 ms until czasy.polaczenie has passed since poczatek.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // What another user's socket would answer is not to be trusted.
    if (!czyTenSamUzytkownik(uchwyt)) return WynikSterowania::BrakOdpowiedzi;

    // The request frame has no type byte, only the 4-byte length and the bytes.
    std::string ramka(4, '\0');
    zapiszDlugosc(&ramka[0], static_cast<std::uint32_t>(zadanie.size()));
    ramka += zadanie;
    // Sending the request shares the connect deadline.
    if (!piszCalosc(uchwyt, ramka.data(), ramka.size(), koniecPolaczenia, nullptr))
        return WynikSterowania::BrakOdpowiedzi;

    const auto koniecCalosci = poczatek + czasy.calosc;
    for (;;) {
        // Each frame must arrive before cisza from now, capped by calosc from poczatek. With the
        // defaults, a node sending 'C' every 500 ms keeps the call waiting up to 10 minutes, while
        // 5 s without any frame ends it.
        const auto koniec = std::min(Zegar::now() + czasy.cisza, koniecCalosci);
        char naglowek[5];
        if (!czytajDokladnie(uchwyt, naglowek, sizeof(naglowek), koniec, nullptr))
            return WynikSterowania::BrakOdpowiedzi;
        const std::uint32_t dlugosc = odczytajDlugosc(naglowek + 1);
        // Only an empty 'C' frame is a keep-alive; a 'C' with a body, or any type other than 'O',
        // ends with BrakOdpowiedzi.
        if (naglowek[0] == ramkaPracy && dlugosc == 0) continue;
        if (naglowek[0] != ramkaOdpowiedzi || dlugosc > maksDlugoscOdpowiedziSterowania)
            return WynikSterowania::BrakOdpowiedzi;
        odpowiedz.resize(dlugosc);
        // The body shares its header's deadline, and a partial body leaves odpowiedz cleared.
        if (!czytajDokladnie(uchwyt, odpowiedz.data(), odpowiedz.size(), koniec, nullptr)) {
            odpowiedz.clear();
            return WynikSterowania::BrakOdpowiedzi;
        }
        return WynikSterowania::Odpowiedz;
    }
}
