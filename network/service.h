#pragma once
#include <functional>
#include <string>

#include "ledger/blockchain.h"
#include "network/exchange.h"
#include "network/node_list.h"

using FunkcjaStopu = std::function<bool()>;
using FunkcjaGotowosci = std::function<void(bool)>;
using ObslugaWiadomosci = std::function<std::string(const std::string&)>;

// Accepts one connection at a time; polls `stop` at least every half second
// while idle. `gotowy` (optional) is called once before serving.
void obslugujPolaczeniaWPetli(int port, const FunkcjaStopu& stop, const ObslugaWiadomosci& obsluga,
                              const FunkcjaGotowosci& gotowy);

// Serves connections side by side, at most `maksObslug` at once; a connection
// past that is closed at once, so a stalled peer holds only its own handler.
// `stop` is polled every 100 ms; once it is true, receives and replies in
// progress are abandoned and every handler is joined before returning.
using ObslugaZadania = std::function<std::string(const std::string& wiadomosc, const std::string& ipNadawcy)>;
void obslugujPolaczeniaRownolegleWPetli(int port, const FunkcjaStopu& stop, const ObslugaZadania& obsluga,
                                        const FunkcjaGotowosci& gotowy, int maksObslug);

// The chain exchange service of a node.
void nasluchujIPrzyjmujLancuchyWPetli(Blockchain& lancuch, int port, const std::string& sciezkaLancucha,
                                      const std::string& sciezkaWezlow, const FunkcjaStopu& stop,
                                      const FunkcjaGotowosci& gotowy, const std::string& wlasnyAdres);

// The request handler of the service, for one request.
std::string obsluzZadanieWymiany(Blockchain& lancuch, const std::string& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres);

// The same steps with the caller's choices: the adoption options, and what
// follows the decision (called before the list is merged; `lancuch` then
// holds the own chain, or the adopted one).
using PoDecyzji = std::function<void(const PrzyjecieLancucha& przyjecie, Blockchain& lancuch,
                                     const std::vector<WpisWezla>& listaNadawcy)>;
std::string obsluzZadanieWymiany(Blockchain& lancuch, const std::string& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje,
                                 const PoDecyzji& poDecyzji);
