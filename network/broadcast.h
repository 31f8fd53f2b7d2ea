#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ledger/blockchain.h"
#include "network/interruption.h"
#include "network/node_list.h"
#include "network/sync_wire.h"

// A reply holds a node list of at most maksWezlow short lines; a longer
// reply frame is refused as soon as its header is read.
constexpr std::int64_t maksDlugoscOdpowiedzi = 1024 * 1024;

// One exchange request on a connected socket, sent in its pieces: the chain
// text, then `wlasnaLinia` (empty or one list line) before the list text.
// `odpowiedz` gets the reachable entries of the reply. True when the request
// was delivered whole and the receiver did not reset the connection (it
// closed with the request unread).
bool wyslijZadanieWymiany(int gniazdo, std::string_view tekstLancucha, std::string_view wlasnaLinia,
                          std::string_view tekstListy, std::vector<WpisWezla>& odpowiedz,
                          const Przerwanie* przerwanie = nullptr);

// The same with a line of the exchange by difference after the list
// (`znacznik`, may be empty); `stan` gets the reply's such line, and
// `maStan` whether it had one. `odpowiedzNiepusta` tells a reply frame came.
struct WymianaZRoznica {
    std::string_view znacznik;
    StanWezla* stan = nullptr;
    bool maStan = false;
    bool odpowiedzNiepusta = false;
};
bool wyslijZadanieWymiany(int gniazdo, std::string_view tekstLancucha, std::string_view wlasnaLinia,
                          std::string_view tekstListy, std::vector<WpisWezla>& odpowiedz, WymianaZRoznica& roznica,
                          const Przerwanie* przerwanie = nullptr);

// Connections a push to every node holds at once, as many as the pusher's.
constexpr std::size_t polaczenNaRaz = 8;

// Appends a reply's entries to those gathered for one merge, up to twice a
// full list: more cannot be added anyway.
void dolaczOdpowiedz(std::vector<WpisWezla>& zebrane, std::vector<WpisWezla>&& odpowiedz);

// Pushes the chain and the node list to one node and merges its reply.
// wlasnyPort -1 means no entry counts as this node.
bool rozglosDoWezla(const Blockchain& lancuch, const std::string& ip, int port, const std::string& sciezkaWezlow,
                    int wlasnyPort);

// (nodes reached, entries in the list): every entry is tried now, at most
// `polaczenNaRaz` side by side, with the console lines of each in the list's
// order. The list is read once, and the replies are merged into it in one
// write at the end.
std::pair<int, int> rozglosDoWszystkichWezlow(const Blockchain& lancuch, const std::string& sciezkaWezlow,
                                              int wlasnyPort);
