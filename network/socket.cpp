#include "network/socket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include "console/console.h"

namespace {

using Zegar = std::chrono::steady_clock;

bool ustawNieblokujacy(int gniazdo, bool nieblokujacy) {
    int flagi = fcntl(gniazdo, F_GETFL, 0);
    if (flagi < 0) return false;
    flagi = nieblokujacy ? (flagi | O_NONBLOCK) : (flagi & ~O_NONBLOCK);
    return fcntl(gniazdo, F_SETFL, flagi) == 0;
}

// Waits for `zdarzenia` at most the silence bound and never past `termin`.
// False on time-out or error.
// False on time-out, error or interruption.
bool czekajNaGniazdo(int gniazdo, short zdarzenia, Zegar::time_point termin, const Przerwanie* przerwanie) {
    if (gniazdo < 0) return false;
    const auto cisza = Zegar::now() + std::chrono::seconds(limitCiszySekundy);
    const auto koniec = std::min(termin, cisza);
    for (;;) {
        if (przerwanie && przerwanie->czyPrzerwane()) return false;
        auto zostalo = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - Zegar::now()).count();
        if (zostalo <= 0) return false;
        long long limit = przerwanie ? std::min<long long>(zostalo, krokPrzerwaniaMs) : zostalo;
        pollfd pfd{gniazdo, zdarzenia, 0};
        int wynik = poll(&pfd, 1, static_cast<int>(limit));
        if (wynik > 0) return true;
        if (wynik < 0 && errno != EINTR) return false;
    }
}

bool wyslijWszystko(int gniazdo, const char* dane, std::size_t ile, Zegar::time_point termin,
                    const Przerwanie* przerwanie) {
    std::size_t wyslano = 0;
    while (wyslano < ile) {
        if (!czekajNaGniazdo(gniazdo, POLLOUT, termin, przerwanie)) return false;
        ssize_t wynik = send(gniazdo, dane + wyslano, ile - wyslano, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (wynik < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (wynik <= 0) return false;
        wyslano += static_cast<std::size_t>(wynik);
    }
    return true;
}

bool odbierzDokladnieDo(int gniazdo, std::string& wyjscie, int n, Zegar::time_point termin,
                        const Przerwanie* przerwanie) {
    wyjscie.clear();
    if (n <= 0) return true;
    const std::size_t potrzeba = static_cast<std::size_t>(n);
    char bufor[4096];
    while (wyjscie.size() < potrzeba) {
        if (!czekajNaGniazdo(gniazdo, POLLIN, termin, przerwanie)) return false;
        std::size_t ile = std::min(sizeof bufor, potrzeba - wyjscie.size());
        ssize_t wynik = recv(gniazdo, bufor, ile, MSG_DONTWAIT);
        if (wynik < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (wynik <= 0) return false;
        wyjscie.append(bufor, static_cast<std::size_t>(wynik));
    }
    return true;
}

Zegar::time_point terminRamki() {
    return Zegar::now() + std::chrono::seconds(limitRamkiSekundy);
}

}  // namespace

bool parsujNaglowekDlugosci(const std::string& naglowek, int& dlugosc) {
    try {
        dlugosc = std::stoi(naglowek);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool inicjalizujSiec() {
    return true;
}

void zamknijSiec() {}

void zamknijGniazdo(int gniazdo) {
    if (gniazdo >= 0) close(gniazdo);
}

int utworzGniazdoNasluchujace(int port) {
    int gniazdo = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (gniazdo < 0) {
        wypiszNaKonsole("BLAD: nie udalo sie utworzyc gniazda.\n");
        return -1;
    }
    // Lets a restarted node bind again while old connections linger in TIME_WAIT.
    int jeden = 1;
    setsockopt(gniazdo, SOL_SOCKET, SO_REUSEADDR, &jeden, sizeof jeden);

    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_ANY);
    adres.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) {
        wypiszNaKonsole("BLAD: nie udalo sie zbindowac portu " + std::to_string(port) +
                        " (moze jest juz zajety?).\n");
        close(gniazdo);
        return -1;
    }
    if (listen(gniazdo, 1) != 0) {
        wypiszNaKonsole("BLAD: nie udalo sie nasluchiwac.\n");
        close(gniazdo);
        return -1;
    }
    return gniazdo;
}

int polaczZWezlem(const std::string& ip, int port) { return polaczZWezlem(ip, port, nullptr); }

int polaczZWezlem(const std::string& ip, int port, const Przerwanie* przerwanie) {
    int gniazdo = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (gniazdo < 0) {
        wypiszNaKonsole("BLAD: nie udalo sie utworzyc gniazda.\n");
        return -1;
    }
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, ip.c_str(), &adres.sin_addr) != 1) {
        wypiszNaKonsole("BLAD: niepoprawny adres IP.\n");
        close(gniazdo);
        return -1;
    }
    const std::string cel = ip + ":" + std::to_string(port);
    if (!ustawNieblokujacy(gniazdo, true)) {
        wypiszNaKonsole("BLAD: nie udalo sie polaczyc z " + cel + "\n");
        close(gniazdo);
        return -1;
    }
    if (connect(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0) {
        ustawNieblokujacy(gniazdo, false);
        return gniazdo;
    }
    if (errno != EINPROGRESS) {
        wypiszNaKonsole("BLAD: nie udalo sie polaczyc z " + cel + "\n");
        close(gniazdo);
        return -1;
    }

    const auto termin = Zegar::now() + std::chrono::seconds(limitPolaczeniaSekundy);
    int wynik = 0;
    for (;;) {
        if (przerwanie && przerwanie->czyPrzerwane()) {
            close(gniazdo);
            return -1;
        }
        auto zostalo = std::chrono::duration_cast<std::chrono::milliseconds>(termin - Zegar::now()).count();
        if (zostalo <= 0) {
            wynik = 0;
            break;
        }
        if (przerwanie) zostalo = std::min<long long>(zostalo, krokPrzerwaniaMs);
        pollfd pfd{gniazdo, POLLOUT, 0};
        wynik = poll(&pfd, 1, static_cast<int>(zostalo));
        if (wynik > 0 || (wynik < 0 && errno != EINTR)) break;
    }
    if (wynik <= 0) {
        wypiszNaKonsole("BLAD: przekroczono czas oczekiwania na polaczenie z " + cel + " (wezel offline?)\n");
        close(gniazdo);
        return -1;
    }
    int blad = 0;
    socklen_t dlugosc = sizeof blad;
    if (getsockopt(gniazdo, SOL_SOCKET, SO_ERROR, &blad, &dlugosc) != 0 || blad != 0) {
        wypiszNaKonsole("BLAD: nie udalo sie polaczyc z " + cel + "\n");
        close(gniazdo);
        return -1;
    }
    ustawNieblokujacy(gniazdo, false);
    return gniazdo;
}

bool wyslijWiadomosc(int gniazdo, const std::string& tresc) { return wyslijWiadomosc(gniazdo, tresc, nullptr); }

bool wyslijWiadomosc(int gniazdo, const std::string& tresc, const Przerwanie* przerwanie) {
    char naglowek[32];
    std::snprintf(naglowek, sizeof naglowek, "%010zu", tresc.size());
    const std::string tekstNaglowka(naglowek);
    const auto termin = terminRamki();
    if (!wyslijWszystko(gniazdo, tekstNaglowka.data(), tekstNaglowka.size(), termin, przerwanie)) return false;
    return wyslijWszystko(gniazdo, tresc.data(), tresc.size(), termin, przerwanie);
}

bool odbierzDokladnie(int gniazdo, std::string& wyjscie, int n) {
    return odbierzDokladnieDo(gniazdo, wyjscie, n, terminRamki(), nullptr);
}

std::string odbierzWiadomosc(int gniazdo) { return odbierzWiadomosc(gniazdo, nullptr); }

std::string odbierzWiadomosc(int gniazdo, const Przerwanie* przerwanie) {
    const auto termin = terminRamki();
    std::string naglowek;
    if (!odbierzDokladnieDo(gniazdo, naglowek, 10, termin, przerwanie)) return "";
    int dlugosc = 0;
    if (!parsujNaglowekDlugosci(naglowek, dlugosc)) return "";
    if (dlugosc <= 0 || dlugosc > maksymalnaDlugoscRamki) return "";
    std::string tresc;
    if (!odbierzDokladnieDo(gniazdo, tresc, dlugosc, termin, przerwanie)) return "";
    return tresc;
}

bool wyslijIOdbierz(const std::string& ip, int port, const std::string& zadanie, std::string& odpowiedz) {
    int gniazdo = polaczZWezlem(ip, port);
    if (gniazdo < 0) return false;
    bool wyslano = wyslijWiadomosc(gniazdo, zadanie);
    if (wyslano) odpowiedz = odbierzWiadomosc(gniazdo);
    close(gniazdo);
    return wyslano;
}

std::string lokalnyAdresGniazda(int gniazdo) {
    sockaddr_in adres{};
    socklen_t dlugosc = sizeof adres;
    char tekst[INET_ADDRSTRLEN] = {};
    if (getsockname(gniazdo, reinterpret_cast<sockaddr*>(&adres), &dlugosc) != 0 ||
        inet_ntop(AF_INET, &adres.sin_addr, tekst, sizeof tekst) == nullptr) {
        return "";
    }
    return tekst;
}
