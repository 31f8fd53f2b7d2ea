/*
 * Carries length-framed messages over TCP: each frame is a ten-digit, zero-padded decimal length
 * and then the body. Every send and receive waits with poll against one deadline per frame, each
 * wait also capped by a silence bound, and an optional Przerwanie is checked between short poll
 * steps. A body buffer starts small and doubles as bytes arrive, and each growth is first charged
 * to the process-wide frame budget. The reservation can be moved out through OpcjeOdbioru so the
 * memory stays counted while the caller uses the body. Sockets built here go out as raw
 * descriptors through oddaj only on success.
 */
#include "network/socket.h"

#include <algorithm>
#include <functional>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <new>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "console/console.h"

namespace {

using Zegar = std::chrono::steady_clock;

bool ustawNieblokujacy(int gniazdo, bool nieblokujacy) {
    // Only O_NONBLOCK is changed; the other status flags are kept. False when either fcntl call
    // fails.
    int flagi = fcntl(gniazdo, F_GETFL, 0);
    if (flagi < 0) return false;
    flagi = nieblokujacy ? (flagi | O_NONBLOCK) : (flagi & ~O_NONBLOCK);
    return fcntl(gniazdo, F_SETFL, flagi) == 0;
}

// Waits for `zdarzenia` at most the silence bound and never past `termin`.
// False on time-out, error or interruption.
bool czekajNaGniazdo(int gniazdo, short zdarzenia, Zegar::time_point termin, const Przerwanie* przerwanie) {
    // A negative descriptor fails at once, so callers need no separate check.
    if (gniazdo < 0) return false;
    // The silence bound starts anew at each call, so each chunk gets a fresh limit, while `termin`
    // caps the whole frame.
    const auto cisza = Zegar::now() + std::chrono::seconds(limitCiszySekundy);
    const auto koniec = std::min(termin, cisza);
    for (;;) {
        if (przerwanie && przerwanie->czyPrzerwane()) return false;
        auto zostalo = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - Zegar::now()).count();
        if (zostalo <= 0) return false;
        // With an interruption, poll sleeps at most krokPrzerwaniaMs per step so the flag is seen
        // soon. Without one, a single poll covers the whole remainder.
        long long limit = przerwanie ? std::min<long long>(zostalo, krokPrzerwaniaMs) : zostalo;
        pollfd pfd{gniazdo, zdarzenia, 0};
        int wynik = poll(&pfd, 1, static_cast<int>(limit));
        if (wynik > 0) return true;
        // EINTR and a poll time-out both loop; the remaining time is then recomputed, and at zero
        // the wait fails.
        if (wynik < 0 && errno != EINTR) return false;
    }
}

bool wyslijWszystko(int gniazdo, const char* dane, std::size_t ile, Zegar::time_point termin,
                    const Przerwanie* przerwanie) {
    std::size_t wyslano = 0;
    while (wyslano < ile) {
        if (!czekajNaGniazdo(gniazdo, POLLOUT, termin, przerwanie)) return false;
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE. MSG_DONTWAIT keeps send from
        // blocking even on a descriptor left blocking by polaczZWezlem.
        ssize_t wynik = send(gniazdo, dane + wyslano, ile - wyslano, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (wynik < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        // A send of zero bytes counts as failure, which stops the loop from spinning.
        if (wynik <= 0) return false;
        wyslano += static_cast<std::size_t>(wynik);
    }
    return true;
}

// At the end of a peer's stream: true when it closed without taking all that
// was sent to it. Its end then acknowledged less than was sent (the bytes
// still wait in the send queue), or the reset our bytes met has already
// emptied the queue and is pending as the socket's error.
bool czyOdrzucilWyslane(int gniazdo) {
    int wKolejce = 0;
    // SIOCOUTQ gives the bytes not yet acknowledged by the peer.
    if (ioctl(gniazdo, SIOCOUTQ, &wKolejce) == 0 && wKolejce > 0) return true;
    int blad = 0;
    socklen_t dlugosc = sizeof blad;
    return getsockopt(gniazdo, SOL_SOCKET, SO_ERROR, &blad, &dlugosc) == 0 && (blad == ECONNRESET || blad == EPIPE);
}

// `przedWzrostem` (optional) is asked before the buffer takes more memory,
// with the new size; false ends the receive as a failure. `odebrano`
// (optional) counts the bytes as they come; `zerwane` (optional) is set at the
// end of the stream as czyOdrzucilWyslane says.
bool odbierzDokladnieDo(int gniazdo, std::string& wyjscie, int n, Zegar::time_point termin,
                        const Przerwanie* przerwanie,
                        const std::function<bool(std::size_t)>& przedWzrostem = {},
                        std::atomic<std::int64_t>* odebrano = nullptr, bool* zerwane = nullptr) {
    // The output is cleared even when nothing is to be read.
    wyjscie.clear();
    if (n <= 0) return true;
    const std::size_t potrzeba = static_cast<std::size_t>(n);
    // A peer that only claims a large frame gets a small buffer, which
    // doubles as the bytes really come: memory follows what arrived, at
    // most three times it while the buffer moves.
    constexpr std::size_t poczatkowo = 64 * 1024;
    auto wzrost = [&](std::size_t rozmiar) {
        if (przedWzrostem && !przedWzrostem(rozmiar)) return false;
        wyjscie.reserve(rozmiar);
        return true;
    };
    // The first reservation is at most 64 KiB: a header claiming 1,000,000 bytes gets 65,536 until
    // more really comes.
    if (!wzrost(std::min(potrzeba, poczatkowo))) return false;
    char bufor[16384];
    while (wyjscie.size() < potrzeba) {
        if (!czekajNaGniazdo(gniazdo, POLLIN, termin, przerwanie)) return false;
        // recv never asks past the frame's end, so bytes of a following frame stay in the socket.
        std::size_t ile = std::min(sizeof bufor, potrzeba - wyjscie.size());
        ssize_t wynik = recv(gniazdo, bufor, ile, MSG_DONTWAIT);
        if (wynik < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (wynik <= 0) {
            // A failed recv counts as broken only on ECONNRESET; an orderly close (zero) asks
            // czyOdrzucilWyslane.
            if (zerwane) *zerwane = wynik < 0 ? errno == ECONNRESET : czyOdrzucilWyslane(gniazdo);
            return false;
        }
        // Bytes are counted before the growth check, so a receive that then fails on the budget
        // still reports them.
        if (odebrano) odebrano->fetch_add(wynik);
        const std::size_t po = wyjscie.size() + static_cast<std::size_t>(wynik);
        // Growth only when the chunk would not fit the real capacity. With capacity 65,536 and
        // 100,000 needed, the next size is min(100,000, max(po, 131,072)) = 100,000.
        if (po > wyjscie.capacity() && !wzrost(std::min(potrzeba, std::max(po, 2 * wyjscie.capacity())))) return false;
        wyjscie.append(bufor, static_cast<std::size_t>(wynik));
    }
    return true;
}

// The IPv4 address that getsockname or getpeername gives, or empty.
std::string adresGniazda(int gniazdo, int (*pobierz)(int, sockaddr*, socklen_t*)) {
    sockaddr_in adres{};
    socklen_t dlugosc = sizeof adres;
    char tekst[INET_ADDRSTRLEN] = {};
    if (pobierz(gniazdo, reinterpret_cast<sockaddr*>(&adres), &dlugosc) != 0 ||
        inet_ntop(AF_INET, &adres.sin_addr, tekst, sizeof tekst) == nullptr) {
        return "";
    }
    return tekst;
}

std::string adresZdalny(int gniazdo) {
    const std::string adres = adresGniazda(gniazdo, getpeername);
    // "?" stands in for an unknown peer in console lines.
    return adres.empty() ? "?" : adres;
}

// One deadline is shared by a frame's header and body.
Zegar::time_point terminRamki() {
    return Zegar::now() + std::chrono::seconds(limitRamkiSekundy);
}

}  // namespace

Gniazdo& Gniazdo::operator=(Gniazdo&& inne) noexcept {
    if (this != &inne) {
        // The own descriptor is closed before the other's is taken; a self-move changes nothing.
        zamknij();
        uchwyt_ = inne.oddaj();
    }
    return *this;
}

void Gniazdo::zamknij() {
    if (uchwyt_ >= 0) close(uchwyt_);
    // -1 marks the socket closed, so a second call does nothing.
    uchwyt_ = -1;
}

BudzetPamieci::Rezerwacja& BudzetPamieci::Rezerwacja::operator=(Rezerwacja&& inna) noexcept {
    if (this != &inna) {
        // The held amount goes back to its budget first. The moved-from reservation keeps `ile`
        // but no budget, so its zwolnij gives nothing back.
        zwolnij();
        budzet = inna.budzet;
        ile = inna.ile;
        inna.budzet = nullptr;
    }
    return *this;
}

void BudzetPamieci::Rezerwacja::zwolnij() {
    // A reservation with no budget gives nothing back, so calling this twice is harmless.
    if (budzet) budzet->oddaj(ile);
    budzet = nullptr;
    ile = 0;
}

BudzetPamieci::Rezerwacja BudzetPamieci::zarezerwuj(std::int64_t ile, std::chrono::milliseconds czekanie,
                                                    const Przerwanie* przerwanie) {
    Rezerwacja rezerwacja;
    // When powieksz fails, the returned reservation has no budget and holds nothing.
    powieksz(rezerwacja, ile, czekanie, przerwanie);
    return rezerwacja;
}

bool BudzetPamieci::powieksz(Rezerwacja& rezerwacja, std::int64_t doIlu, std::chrono::milliseconds czekanie,
                             const Przerwanie* przerwanie) {
    // A reservation tied to another budget is refused; it cannot move between budgets.
    if (rezerwacja.budzet && rezerwacja.budzet != this) return false;
    // A size above the whole budget fails at once instead of waiting out the time.
    if (doIlu < 0 || doIlu > calosc) return false;
    const std::int64_t ile = doIlu - rezerwacja.ile;
    // A smaller or equal size leaves an existing reservation as it is, with nothing given back. A
    // fresh one of zero is still tied to this budget.
    if (rezerwacja.budzet && ile <= 0) return true;
    const auto termin = Zegar::now() + czekanie;
    std::unique_lock<std::mutex> blokada(mutex);
    // Waits in short steps so an interruption is noticed. oddaj's notify_all wakes it sooner, and
    // the loop absorbs spurious wakeups.
    while (uzyte + ile > calosc) {
        if (przerwanie && przerwanie->czyPrzerwane()) return false;
        const auto teraz = Zegar::now();
        if (teraz >= termin) return false;
        zwolniono.wait_until(blokada, std::min(termin, teraz + std::chrono::milliseconds(krokPrzerwaniaMs)));
    }
    // Only the difference is charged: holding 65,536 and asking 131,072 charges 65,536 more, and
    // `ile` becomes the total.
    uzyte += ile;
    rezerwacja.budzet = this;
    rezerwacja.ile = doIlu;
    return true;
}

std::int64_t BudzetPamieci::zajete() const {
    std::lock_guard<std::mutex> blokada(mutex);
    return uzyte;
}

void BudzetPamieci::oddaj(std::int64_t ile) {
    {
        std::lock_guard<std::mutex> blokada(mutex);
        uzyte -= ile;
    }
    // Every waiter is woken, since each may need a different amount.
    zwolniono.notify_all();
}

BudzetPamieci& budzetRamek() {
    // A function-local static, built on first use and shared by every receive in the process.
    static BudzetPamieci budzet(budzetRamekBajty);
    return budzet;
}

bool parsujNaglowekDlugosci(std::string_view naglowek, int& dlugosc) {
    try {
        // stoi skips leading spaces and stops at the first non-digit, so "0000001234" gives 1234.
        // A header with no digits, or a value out of int range, throws, and the function returns
        // false.
        dlugosc = std::stoi(std::string(naglowek));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Nothing needs setting up here, so this always succeeds.
bool inicjalizujSiec() {
    return true;
}

void zamknijSiec() {}

void zamknijGniazdo(int gniazdo) {
    if (gniazdo >= 0) close(gniazdo);
}

int utworzGniazdoNasluchujace(int port) {
    // SOCK_CLOEXEC keeps the descriptor from passing to programs started with exec.
    Gniazdo gniazdo(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!gniazdo.czyOtwarte()) {
        wypiszNaKonsole("BLAD: nie udalo sie utworzyc gniazda.\n");
        return -1;
    }
    // Lets a restarted node bind again while old connections linger in TIME_WAIT.
    int jeden = 1;
    setsockopt(gniazdo.uchwyt(), SOL_SOCKET, SO_REUSEADDR, &jeden, sizeof jeden);

    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    // Listens on every local interface.
    adres.sin_addr.s_addr = htonl(INADDR_ANY);
    adres.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(gniazdo.uchwyt(), reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) {
        wypiszNaKonsole("BLAD: nie udalo sie zbindowac portu " + std::to_string(port) + " (moze jest juz zajety?).\n");
        return -1;
    }
    // Peers that connect while every handler is busy wait in the queue
    // instead of being refused by the system.
    if (listen(gniazdo.uchwyt(), SOMAXCONN) != 0) {
        wypiszNaKonsole("BLAD: nie udalo sie nasluchiwac.\n");
        return -1;
    }
    // oddaj gives up ownership, so the caller must close the descriptor.
    return gniazdo.oddaj();
}

int polaczZWezlem(const std::string& ip, int port, const Przerwanie* przerwanie) {
    Gniazdo gniazdo(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!gniazdo.czyOtwarte()) {
        wypiszNaKonsole("BLAD: nie udalo sie utworzyc gniazda.\n");
        return -1;
    }
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, ip.c_str(), &adres.sin_addr) != 1) {
        wypiszNaKonsole("BLAD: niepoprawny adres IP.\n");
        return -1;
    }
    const std::string cel = ip + ":" + std::to_string(port);
    const int g = gniazdo.uchwyt();
    // Non-blocking only while connecting, so the wait can be bounded by limitPolaczeniaSekundy.
    if (!ustawNieblokujacy(g, true)) {
        wypiszNaKonsole("BLAD: nie udalo sie polaczyc z " + cel + "\n");
        return -1;
    }
    // A connect may finish at once, with no wait needed.
    if (connect(g, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0) {
        ustawNieblokujacy(g, false);
        return gniazdo.oddaj();
    }
    if (errno != EINPROGRESS) {
        wypiszNaKonsole("BLAD: nie udalo sie polaczyc z " + cel + "\n");
        return -1;
    }

    // czekajNaGniazdo ends every wait at the silence bound, so a longer connect limit would be cut
    // short.
    static_assert(limitPolaczeniaSekundy <= limitCiszySekundy, "the wait would end at the silence bound");
    if (!czekajNaGniazdo(g, POLLOUT, Zegar::now() + std::chrono::seconds(limitPolaczeniaSekundy), przerwanie)) {
        // An interrupted connect fails without a console line.
        if (przerwanie && przerwanie->czyPrzerwane()) return -1;
        wypiszNaKonsole("BLAD: przekroczono czas oczekiwania na polaczenie z " + cel + " (wezel offline?)\n");
        return -1;
    }
    int blad = 0;
    socklen_t dlugosc = sizeof blad;
    // Writability only means the attempt ended; SO_ERROR says whether it succeeded.
    if (getsockopt(g, SOL_SOCKET, SO_ERROR, &blad, &dlugosc) != 0 || blad != 0) {
        wypiszNaKonsole("BLAD: nie udalo sie polaczyc z " + cel + "\n");
        return -1;
    }
    ustawNieblokujacy(g, false);
    return gniazdo.oddaj();
}

bool wyslijWiadomosc(int gniazdo, const std::string& tresc, const Przerwanie* przerwanie) {
    return wyslijWiadomoscWCzesciach(gniazdo, {tresc}, przerwanie);
}

bool wyslijWiadomoscWCzesciach(int gniazdo, std::initializer_list<std::string_view> czesci,
                               const Przerwanie* przerwanie) {
    std::size_t dlugosc = 0;
    for (std::string_view czesc : czesci) dlugosc += czesc.size();
    char naglowek[32];
    // The length is zero-padded to ten digits: a body of 1234 bytes sends "0000001234".
    const int ileNaglowka = std::snprintf(naglowek, sizeof naglowek, "%010zu", dlugosc);
    // The header and every part share one deadline.
    const auto termin = terminRamki();
    if (!wyslijWszystko(gniazdo, naglowek, static_cast<std::size_t>(ileNaglowka), termin, przerwanie)) return false;
    for (std::string_view czesc : czesci) {
        if (!wyslijWszystko(gniazdo, czesc.data(), czesc.size(), termin, przerwanie)) return false;
    }
    return true;
}

bool odbierzDokladnie(int gniazdo, std::string& wyjscie, int n) {
    // Without an interruption, a budget or a byte count.
    return odbierzDokladnieDo(gniazdo, wyjscie, n, terminRamki(), nullptr);
}

std::string odbierzWiadomosc(int gniazdo) {
    return odbierzWiadomosc(gniazdo, OpcjeOdbioru{});
}

std::string odbierzWiadomosc(int gniazdo, const OpcjeOdbioru& opcje) {
    // The header and body are both read before this one deadline.
    const auto termin = terminRamki();
    std::string naglowek;
    // The header's ten bytes also go into `odebrano`, and only the header read reports `zerwane`.
    if (!odbierzDokladnieDo(gniazdo, naglowek, 10, termin, opcje.przerwanie, {}, opcje.odebrano, opcje.zerwane))
        return "";
    int dlugosc = 0;
    if (!parsujNaglowekDlugosci(naglowek, dlugosc)) return "";
    // A zero length gives "" like a failure, so an empty message cannot be told from one.
    if (dlugosc <= 0 || dlugosc > maksymalnaDlugoscRamki || dlugosc > opcje.maksDlugosc) return "";

    // The budget is charged by what the buffer holds, not by what the header
    // claims: a peer that announces much and sends little holds little.
    BudzetPamieci::Rezerwacja rezerwacja;
    bool brakBudzetu = false;
    auto przedWzrostem = [&](std::size_t rozmiar) {
        // Each growth may wait up to limitCzekaniaNaPamiecSekundy for other frames to release
        // memory.
        brakBudzetu = !budzetRamek().powieksz(rezerwacja, static_cast<std::int64_t>(rozmiar),
                                              std::chrono::seconds(limitCzekaniaNaPamiecSekundy), opcje.przerwanie);
        return !brakBudzetu;
    };
    std::string tresc;
    try {
        if (!odbierzDokladnieDo(gniazdo, tresc, dlugosc, termin, opcje.przerwanie, przedWzrostem, opcje.odebrano)) {
            // Only a budget shortage outside interruption is logged; time-outs and closes end
            // silently.
            if (brakBudzetu && !(opcje.przerwanie && opcje.przerwanie->czyPrzerwane())) {
                wypiszNaKonsole("BLAD: brak pamieci na ramke " + std::to_string(dlugosc) + " bajtow od " +
                                adresZdalny(gniazdo) + " (inne ramki zajmuja limit) - zamykam polaczenie.\n");
            }
            return "";
        }
    } catch (const std::bad_alloc&) {
        wypiszNaKonsole("BLAD: brak pamieci na ramke " + std::to_string(dlugosc) + " bajtow od " +
                        adresZdalny(gniazdo) + " - zamykam polaczenie.\n");
        return "";
    }
    // Moved to the caller so the budget stays charged while the body is used;
    // obsluzJednoPolaczenie keeps it until the handler returns.
    if (opcje.rezerwacja) *opcje.rezerwacja = std::move(rezerwacja);
    return tresc;
}

bool wyslijIOdbierz(const std::string& ip, int port, const std::string& zadanie, std::string& odpowiedz) {
    Gniazdo gniazdo(polaczZWezlem(ip, port));
    if (!gniazdo.czyOtwarte()) return false;
    bool wyslano = wyslijWiadomosc(gniazdo.uchwyt(), zadanie);
    // The reply is read only after a full send; the result says only whether the request went out,
    // and an empty reply means failure.
    if (wyslano) odpowiedz = odbierzWiadomosc(gniazdo.uchwyt());
    return wyslano;
}

std::string lokalnyAdresGniazda(int gniazdo) {
    return adresGniazda(gniazdo, getsockname);
}
