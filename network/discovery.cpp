/*
 * Finds other nodes on the local IPv4 network through UDP presence datagrams. ogloszObecnosc
 * builds a "KTB1" text line and broadcasts it. odbierajDatagramyWPetli binds a port and passes
 * each datagram with its sender's IP to a callback. nasluchujObecnosciWPetli wires that callback
 * to obsluzDatagramObecnosci, which parses the line, checks the per-address LimitObecnosci and
 * merges the sender into the node list file. The remaining functions find the node's own LAN
 * address, strip the node's own entries from that list and make random node identifiers.
 */
#include "network/discovery.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sodium.h>
#include <unistd.h>

#include "files/atomic_file.h"
#include "console/console.h"
#include "network/node_list.h"
#include "network/socket.h"
#include "network/words.h"

namespace {

// Largest datagram kept; the receive buffer has one byte more for the terminating zero.
constexpr std::size_t najwiekszyDatagram = 511;

// Only used to let the routing table pick the outgoing interface; a connected
// UDP socket sends nothing. A documentation address, so no real host is named.
const char* const adresDoWyboruInterfejsu = "203.0.113.1";

}  // namespace

bool wyslijDatagramRozgloszeniowy(int port, const std::string& dane, const std::string& adresDocelowy) {
    sockaddr_in cel{};
    cel.sin_family = AF_INET;
    cel.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, adresDocelowy.c_str(), &cel.sin_addr) != 1) return false;

    Gniazdo gniazdo(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!gniazdo.czyOtwarte()) return false;
    int jeden = 1;
    setsockopt(gniazdo.uchwyt(), SOL_SOCKET, SO_BROADCAST, &jeden, sizeof jeden);
    ssize_t wyslano =
        sendto(gniazdo.uchwyt(), dane.data(), dane.size(), 0, reinterpret_cast<sockaddr*>(&cel), sizeof cel);
    // A short send counts as failure.
    return wyslano >= 0 && static_cast<std::size_t>(wyslano) == dane.size();
}

bool ogloszObecnosc(int port, const std::string& identyfikator, const std::string& adres, const std::string& nazwa,
                    const std::string& adresDocelowy, int portDocelowy) {
    // Empty address or name go out as "-" so the space-separated fields keep their places; the
    // receiver passes those fields through pustyZamiastMyslnika. The name is last, so it may
    // contain spaces.
    const std::string datagram = "KTB1 " + identyfikator + " " + std::to_string(port) + " " +
                                 (adres.empty() ? "-" : adres) + " " + (nazwa.empty() ? "-" : nazwa);
    return wyslijDatagramRozgloszeniowy(portDocelowy, datagram, adresDocelowy);
}

void odbierajDatagramyWPetli(int port, const std::function<bool()>& stop, const ObslugaDatagramu& obsluga) {
    Gniazdo wlasne(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!wlasne.czyOtwarte()) return;
    const int gniazdo = wlasne.uchwyt();
    int jeden = 1;
    setsockopt(gniazdo, SOL_SOCKET, SO_REUSEADDR, &jeden, sizeof jeden);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_ANY);
    adres.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) {
        wypiszNaKonsole("BLAD: nie udalo sie zbindowac portu wykrywania " + std::to_string(port) + ".\n");
        return;
    }

    char bufor[najwiekszyDatagram + 1];
    for (;;) {
        if (stop()) break;
        pollfd pfd{gniazdo, POLLIN, 0};
        // 500 ms poll slices mean the stop callback is checked about twice a second; timeouts and
        // poll errors just loop.
        if (poll(&pfd, 1, 500) <= 0) continue;
        sockaddr_in nadawca{};
        socklen_t dlugoscAdresu = sizeof nadawca;
        // MSG_TRUNC makes recvfrom report the full length, so a datagram that
        // did not fit is recognised and dropped instead of read cut short.
        ssize_t ile = recvfrom(gniazdo, bufor, najwiekszyDatagram, MSG_TRUNC | MSG_DONTWAIT,
                               reinterpret_cast<sockaddr*>(&nadawca), &dlugoscAdresu);
        // Drops errors, empty datagrams and, thanks to MSG_TRUNC, any longer than 511 bytes: a
        // 600-byte datagram reports 600 and is skipped.
        if (ile < 1 || static_cast<std::size_t>(ile) > najwiekszyDatagram) continue;
        bufor[ile] = '\0';
        char ip[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &nadawca.sin_addr, ip, sizeof ip) == nullptr) continue;
        // std::string(bufor) stops at the first zero byte, so a datagram with an embedded zero is
        // passed on cut there.
        obsluga(std::string(bufor), std::string(ip));
    }
}

namespace {

void obsluzDatagram(const std::string& wiadomosc, const std::string& ipNadawcy, const std::string& wlasnyIdentyfikator,
                    const std::string& sciezkaWezlow, const FunkcjaZnalezienia& znaleziono, LimitObecnosci* limit) {
    // Needs the five-byte "KTB1 " prefix. A message that is exactly "KTB1 " passes here but fails
    // at the first word.
    if (wiadomosc.size() <= 4 || wiadomosc.compare(0, 5, "KTB1 ") != 0) return;
    const std::string tresc = wiadomosc.substr(5);
    std::size_t pozycja = 0;
    std::string identyfikator;
    int port = 0;
    if (!czytajSlowo(tresc, pozycja, identyfikator)) return;
    if (!czytajLiczbe(tresc, pozycja, port)) return;
    // Broadcasts come back to their sender, so the node's own announcements are dropped here.
    if (identyfikator == wlasnyIdentyfikator) return;

    WpisWezla wpis;
    // The entry's IP comes from the datagram's source, not from the text; the announced adres is
    // kept separately.
    wpis.ip = ipNadawcy;
    wpis.port = port;
    std::string adres;
    // Address and name are optional, so an announcement with only the id and port still adds an
    // entry.
    if (czytajSlowo(tresc, pozycja, adres)) {
        wpis.adres = pustyZamiastMyslnika(adres);
        std::size_t koniec = tresc.find('\n', pozycja);
        std::string nazwa = tresc.substr(pozycja, koniec == std::string::npos ? std::string::npos : koniec - pozycja);
        // Leading blanks go, and the name runs to a newline or the end. If it is all blanks,
        // find_first_not_of gives npos, min clamps that to size, and the whole name is erased.
        nazwa.erase(0, std::min(nazwa.size(), nazwa.find_first_not_of(" \t")));
        wpis.nazwa = pustyZamiastMyslnika(nazwa);
    }

    // The limit is checked before the merge, but a sender is charged only when the merge actually
    // adds something.
    if (limit && !limit->czyMozeDodac(ipNadawcy, LimitObecnosci::Zegar::now())) return;
    // One locked merge decides "new" and appends, so a node is reported once
    // even when announcements race with other list changes.
    if (dodajWezly(sciezkaWezlow, {wpis}, -1) > 0) {
        // Only entries the merge reports as added count against the sender, so repeated
        // announcements of a known node use no quota.
        if (limit) limit->policzDodany(ipNadawcy, LimitObecnosci::Zegar::now());
        if (znaleziono) znaleziono(ipNadawcy, port);
    }
}

}  // namespace

void obsluzDatagramObecnosci(const std::string& wiadomosc, const std::string& ipNadawcy,
                             const std::string& wlasnyIdentyfikator, const std::string& sciezkaWezlow,
                             const FunkcjaZnalezienia& znaleziono) {
    obsluzDatagram(wiadomosc, ipNadawcy, wlasnyIdentyfikator, sciezkaWezlow, znaleziono, nullptr);
}

void obsluzDatagramObecnosci(const std::string& wiadomosc, const std::string& ipNadawcy,
                             const std::string& wlasnyIdentyfikator, const std::string& sciezkaWezlow,
                             const FunkcjaZnalezienia& znaleziono, LimitObecnosci& limit) {
    obsluzDatagram(wiadomosc, ipNadawcy, wlasnyIdentyfikator, sciezkaWezlow, znaleziono, &limit);
}

namespace {

// Leaves the times within the last minute.
void zostawOstatniaMinute(std::vector<LimitObecnosci::Zegar::time_point>& czasy,
                          LimitObecnosci::Zegar::time_point teraz) {
    const auto granica = teraz - std::chrono::minutes(1);
    // A time exactly one minute old is already dropped.
    czasy.erase(std::remove_if(czasy.begin(), czasy.end(), [&](auto t) { return t <= granica; }), czasy.end());
}

}  // namespace

void LimitObecnosci::usunStare(Zegar::time_point teraz) {
    for (auto it = dodane.begin(); it != dodane.end();) {
        zostawOstatniaMinute(it->second, teraz);
        // Addresses left with no times are erased; this is the only way the map makes room.
        it = it->second.empty() ? dodane.erase(it) : std::next(it);
    }
}

bool LimitObecnosci::czyMozeDodac(const std::string& ip, Zegar::time_point teraz) {
    auto it = dodane.find(ip);
    if (it == dodane.end()) {
        // An unknown address is allowed while the map has room. At 4096 addresses stale ones are
        // pruned first, and if all are still within their minute the newcomer is refused.
        if (dodane.size() < maksAdresow) return true;
        usunStare(teraz);
        return dodane.size() < maksAdresow;
    }
    zostawOstatniaMinute(it->second, teraz);
    // Three additions in the last minute give size 3, which is not below 3, so a fourth is refused
    // until the oldest is a minute old.
    return static_cast<int>(it->second.size()) < maksNowychZAdresuNaMinute;
}

void LimitObecnosci::policzDodany(const std::string& ip, Zegar::time_point teraz) {
    // Pruned the same way as in czyMozeDodac before a new address is recorded.
    if (dodane.size() >= maksAdresow && dodane.find(ip) == dodane.end()) usunStare(teraz);
    dodane[ip].push_back(teraz);
}

void nasluchujObecnosciWPetli(int wlasnyPort, const std::string& identyfikator, const std::string& sciezkaWezlow,
                              const std::function<bool()>& stop, const FunkcjaZnalezienia& znaleziono, int portUdp) {
    (void)wlasnyPort;  // own announcements are recognised by the identifier
    // Lives for the whole loop; the callback runs on the calling thread, so the limiter has no
    // lock.
    LimitObecnosci limit;
    odbierajDatagramyWPetli(portUdp, stop, [&](const std::string& wiadomosc, const std::string& ip) {
        // An exception while handling one datagram is printed, and the loop goes on with the next.
        try {
            obsluzDatagramObecnosci(wiadomosc, ip, identyfikator, sciezkaWezlow, znaleziono, limit);
        } catch (const std::exception& e) {
            wypiszNaKonsole("BLAD: ogloszenie od " + ip + " pominiete (" + e.what() + ").\n");
        }
    });
}

std::string lokalnyAdresIP() {
    Gniazdo wlasne(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!wlasne.czyOtwarte()) return "";
    const int gniazdo = wlasne.uchwyt();
    sockaddr_in cel{};
    cel.sin_family = AF_INET;
    cel.sin_port = htons(80);
    inet_pton(AF_INET, adresDoWyboruInterfejsu, &cel.sin_addr);
    // Without a route to that address connect fails and the result is empty.
    if (connect(gniazdo, reinterpret_cast<sockaddr*>(&cel), sizeof cel) != 0) return "";
    return lokalnyAdresGniazda(gniazdo);
}

bool czyToMojWezel(const std::string& ip, int port, int wlasnyPort) {
    if (wlasnyPort < 0 || port != wlasnyPort) return false;
    // Loopback names match at once. Any other address is compared with the LAN address, which
    // call_once computes on first use and keeps for the rest of the process.
    if (ip == "127.0.0.1" || ip == "localhost") return true;
    static std::once_flag sprawdzono;
    static std::string wlasnyAdresLan;
    std::call_once(sprawdzono, [] { wlasnyAdresLan = lokalnyAdresIP(); });
    // An empty LAN address, as when lokalnyAdresIP found no route, matches nothing.
    return !wlasnyAdresLan.empty() && ip == wlasnyAdresLan;
}

int usunSiebieZListyWezlow(const std::string& sciezka, int wlasnyPort) {
    // blokada is held from the read through the rewrite, so the filter and the write see the same
    // list.
    BlokadaListy blokada(sciezka);
    std::vector<WpisWezla> lista = wczytajWezly(sciezka);
    std::vector<WpisWezla> zostaja;
    int usuniete = 0;
    for (WpisWezla& wpis : lista) {
        if (czyToMojWezel(wpis.ip, wpis.port, wlasnyPort)) {
            ++usuniete;
        } else {
            zostaja.push_back(std::move(wpis));
        }
    }
    // The file is rewritten only when an entry was removed.
    if (usuniete > 0) zapiszPlikAtomowo(sciezka, formatujListeWezlow(zostaja));
    return usuniete;
}

std::string nowyIdentyfikatorWezla() {
    static const char cyfry[] = "0123456789abcdef";
    std::string id;
    // randombytes_uniform(16) gives 0 to 15 without modulo bias, so eight digits carry 32 random
    // bits.
    for (int i = 0; i < 8; ++i) id += cyfry[randombytes_uniform(16)];
    return id;
}
