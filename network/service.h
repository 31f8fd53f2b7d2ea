#pragma once
#include <functional>
#include <string>

#include "ledger/blockchain.h"

using FunkcjaStopu = std::function<bool()>;
using FunkcjaGotowosci = std::function<void(bool)>;
using ObslugaWiadomosci = std::function<std::string(const std::string&)>;

// Accepts one connection at a time; polls `stop` at least every half second
// while idle. `gotowy` (optional) is called once before serving.
void obslugujPolaczeniaWPetli(int port, const FunkcjaStopu& stop, const ObslugaWiadomosci& obsluga,
                              const FunkcjaGotowosci& gotowy);

// The chain exchange service of a node.
void nasluchujIPrzyjmujLancuchyWPetli(Blockchain& lancuch, int port, const std::string& sciezkaLancucha,
                                      const std::string& sciezkaWezlow, const FunkcjaStopu& stop,
                                      const FunkcjaGotowosci& gotowy, const std::string& wlasnyAdres);

// The request handler of the service, for one request.
std::string obsluzZadanieWymiany(Blockchain& lancuch, const std::string& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres);
