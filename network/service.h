#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "ledger/blockchain.h"
#include "network/exchange.h"
#include "network/node_list.h"
#include "network/sync_wire.h"

using FunkcjaStopu = std::function<bool()>;
using FunkcjaGotowosci = std::function<void(bool)>;
// The handler may take the message over (it is not used after the call).
using ObslugaWiadomosci = std::function<std::string(std::string&&)>;

// At most this many connections from one source address are served at once.
constexpr int maksPolaczenZAdresu = 2;

// When every handler is busy, a connection still sending its request slower
// than najnizszeTempoZadania bytes a second after its first second (one
// without its header among them) gives its handler to the newcomer.
constexpr std::int64_t najnizszeTempoZadania = 64 * 1024;

// The service loop the programs run. Serves connections side by side, at
// most `maksObslug` at once and at most maksPolaczenZAdresu from one address
// (a connection past that is closed at once), so a stalled or flooding peer
// holds only its own handlers. A connection that finds every handler busy
// waits a few seconds for one, and takes that of the slowest sender below
// the lowest rate, so slow peers cannot hold the handlers while others wait.
// `gotowy` (optional) is called once, when the port listens or could not be
// opened. `stop` is polled every 100 ms; once it is true, receives and
// replies in progress are abandoned and every handler is joined before
// returning. A handler that throws ends its connection with
// a console line.
using ObslugaZadania = std::function<std::string(std::string&& wiadomosc, const std::string& ipNadawcy)>;
void obslugujPolaczeniaRownolegleWPetli(int port, const FunkcjaStopu& stop, const ObslugaZadania& obsluga,
                                        const FunkcjaGotowosci& gotowy, int maksObslug);

// The same loop for a handler that keeps state of its own without a lock
// (peers of the whole-chain exchange in tests): it is called for one request
// at a time, and no source address is limited. No program runs it.
void obslugujPolaczeniaWPetli(int port, const FunkcjaStopu& stop, const ObslugaWiadomosci& obsluga,
                              const FunkcjaGotowosci& gotowy);

// The whole-chain exchange service over `lancuch`, on obslugujPolaczeniaWPetli.
void nasluchujIPrzyjmujLancuchyWPetli(Blockchain& lancuch, int port, const std::string& sciezkaLancucha,
                                      const std::string& sciezkaWezlow, const FunkcjaStopu& stop,
                                      const FunkcjaGotowosci& gotowy, const std::string& wlasnyAdres);

// The request handler of the service, for one request. Taken over, the
// request is split in place and freed once the chain has been decided on.
std::string obsluzZadanieWymiany(Blockchain& lancuch, const std::string& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres);
std::string obsluzZadanieWymiany(Blockchain& lancuch, std::string&& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres);

// The same steps with the caller's choices: the adoption options, and what
// follows the decision (called before the list is merged; `lancuch` then
// holds the own chain, or the adopted one).
using PoDecyzji = std::function<void(const PrzyjecieLancucha& przyjecie, Blockchain& lancuch,
                                     const std::vector<WpisWezla>& listaNadawcy)>;
std::string obsluzZadanieWymiany(Blockchain& lancuch, std::string&& zadanie, int port,
                                 const std::string& sciezkaLancucha, const std::string& sciezkaWezlow,
                                 const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje,
                                 const PoDecyzji& poDecyzji);

// The list part of a request as its reachable entries (at most maksWezlow);
// `zadanie` is left holding only the chain part, without a copy. The split
// is the exchange's: a request without a fitting inner length is all chain.
// `stan` (optional) gets the sender's line of the exchange by difference;
// false is left in `maStan` when there is none.
std::vector<WpisWezla> wydzielLancuchZZadania(std::string& zadanie, StanWezla* stan = nullptr, bool* maStan = nullptr);
