// One frame read from a socket (the peer's bytes through a socket pair, then
// end of stream), and the split of an exchange request, also in place.
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "fuzz/check.h"
#include "network/exchange.h"
#include "network/node_list.h"
#include "network/service.h"
#include "network/socket.h"

namespace {

bool czyDziesiecCyfr(const std::string& tekst) {
    if (tekst.size() < 10) return false;
    for (std::size_t i = 0; i < 10; ++i)
        if (!std::isdigit(static_cast<unsigned char>(tekst[i]))) return false;
    return true;
}

void sprawdzPodzial(const std::string& zadanie) {
    const CzesciZadania czesci = podzielZadanie(zadanie);
    const bool calosc = czesci.lancuch == zadanie && czesci.lista.empty();
    const bool podzielone = zadanie.size() >= 10 && czesci.lancuch + czesci.lista == zadanie.substr(10);
    KB_SPRAWDZ(calosc || podzielone);
    if (czyDziesiecCyfr(zadanie)) {
        const long long dlugosc = std::stoll(zadanie.substr(0, 10));
        if (dlugosc <= static_cast<long long>(zadanie.size()) - 10)
            KB_SPRAWDZ(podzielone && czesci.lancuch.size() == static_cast<std::size_t>(dlugosc));
    }

    // Any two parts survive being built into a request and split again.
    const std::size_t ciecie = zadanie.empty() ? 0 : static_cast<unsigned char>(zadanie[0]) % (zadanie.size() + 1);
    const std::string lancuch = zadanie.substr(0, ciecie);
    const std::string lista = zadanie.substr(ciecie);
    const CzesciZadania zbudowane = podzielZadanie(zbudujZadanieWymiany(lancuch, lista));
    KB_SPRAWDZ(zbudowane.lancuch == lancuch && zbudowane.lista == lista);

    // The service's split in place: the same chain part, and the list part's
    // reachable entries.
    std::string wMiejscu = zadanie;
    const std::vector<WpisWezla> wpisy = wydzielLancuchZZadania(wMiejscu);
    KB_SPRAWDZ(wMiejscu == czesci.lancuch);
    std::vector<WpisWezla> oczekiwane;
    for (const WpisWezla& w : parsujListeWezlow(czesci.lista))
        if (czyWpisOsiagalny(w) && oczekiwane.size() < maksWezlow) oczekiwane.push_back(w);
    KB_SPRAWDZ(wpisy == oczekiwane);
}

std::string odbierzPrzezGniazdo(const std::string& bajty) {
    int para[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, para) != 0) std::abort();
    // The writer runs beside the reader so no input size can fill the buffer
    // and block; closing the reader first ends a writer the reader abandoned.
    std::thread pisarz([&] {
        std::size_t wyslano = 0;
        while (wyslano < bajty.size()) {
            const ssize_t n = send(para[1], bajty.data() + wyslano, bajty.size() - wyslano, MSG_NOSIGNAL);
            if (n <= 0) break;
            wyslano += static_cast<std::size_t>(n);
        }
        shutdown(para[1], SHUT_WR);
    });
    std::string ramka = odbierzWiadomosc(para[0]);
    close(para[0]);
    pisarz.join();
    close(para[1]);
    return ramka;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile) {
    const std::string wejscie(reinterpret_cast<const char*>(dane), ile);
    sprawdzPodzial(wejscie);

    const std::string ramka = odbierzPrzezGniazdo(wejscie);
    KB_SPRAWDZ(ramka.empty() || (ile >= 10 + ramka.size() && wejscie.compare(10, ramka.size(), ramka) == 0));
    if (czyDziesiecCyfr(wejscie)) {
        const long long dlugosc = std::stoll(wejscie.substr(0, 10));
        if (dlugosc <= static_cast<long long>(ile) - 10) KB_SPRAWDZ(ramka.size() == static_cast<std::size_t>(dlugosc));
    }
    if (!ramka.empty()) sprawdzPodzial(ramka);
    return 0;
}
