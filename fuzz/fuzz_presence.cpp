// A presence datagram from anyone on the local network, handled against a
// small node list file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/temp_folder.h"
#include "network/discovery.h"
#include "network/node_list.h"

namespace {

const std::string wlasnyIdentyfikator = "1a2b3c4d";
const std::string listaPoczatkowa =
    "192.168.1.20 7000 - -\n"
    "192.168.1.20 7001 ab12 Biuro\n"
    "10.0.0.5 7000 ab12 -\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile) {
    // The receive loop hands over at most 511 bytes, up to the first zero byte.
    std::string wiadomosc(reinterpret_cast<const char*>(dane), ile < 511 ? ile : 511);
    wiadomosc = wiadomosc.substr(0, wiadomosc.find('\0'));
    const std::string ipNadawcy = ile % 2 ? "192.168.1.20" : "10.0.0.5";

    const std::string sciezka = folderTymczasowy() + "/wezly.dat";
    zapiszCalyPlik(sciezka, listaPoczatkowa);
    const std::vector<WpisWezla> przed = parsujListeWezlow(listaPoczatkowa);

    int zgloszenia = 0;
    WpisWezla zgloszony;
    obsluzDatagramObecnosci(wiadomosc, ipNadawcy, wlasnyIdentyfikator, sciezka, [&](const std::string& ip, int port) {
        ++zgloszenia;
        zgloszony.ip = ip;
        zgloszony.port = port;
    });

    const std::string tresc = wczytajCalyPlik(sciezka);
    const std::vector<WpisWezla> po = wczytajWezly(sciezka);
    if (wiadomosc.compare(0, 5, "KTB1 ") != 0) KB_SPRAWDZ(tresc == listaPoczatkowa);

    KB_SPRAWDZ(zgloszenia <= 1);
    KB_SPRAWDZ(po.size() == przed.size() + static_cast<std::size_t>(zgloszenia));
    // Known entries keep their place and every owner field they had.
    for (std::size_t i = 0; i < przed.size(); ++i) {
        KB_SPRAWDZ(po[i].ip == przed[i].ip && po[i].port == przed[i].port);
        KB_SPRAWDZ(przed[i].adres.empty() || po[i].adres == przed[i].adres);
        KB_SPRAWDZ(przed[i].nazwa.empty() || po[i].nazwa == przed[i].nazwa);
    }
    if (zgloszenia == 1) {
        KB_SPRAWDZ(zgloszony.ip == ipNadawcy);
        KB_SPRAWDZ(czyWpisOsiagalny(po.back()));
        KB_SPRAWDZ(po.back().ip == zgloszony.ip && po.back().port == zgloszony.port);
        for (const WpisWezla& znany : przed) KB_SPRAWDZ(znany.ip != zgloszony.ip || znany.port != zgloszony.port);
    }
    return 0;
}
