#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "ledger/blockchain.h"

// A reply holds a node list of at most maksWezlow short lines; a longer
// reply frame is refused as soon as its header is read.
constexpr std::int64_t maksDlugoscOdpowiedzi = 1024 * 1024;

// Pushes the chain and the node list to one node and merges its reply.
// wlasnyPort -1 means no entry counts as this node.
bool rozglosDoWezla(const Blockchain& lancuch, const std::string& ip, int port, const std::string& sciezkaWezlow,
                    int wlasnyPort);

// (nodes reached, entries in the list). The list is read once, and the
// replies are merged into it in one write at the end.
std::pair<int, int> rozglosDoWszystkichWezlow(const Blockchain& lancuch, const std::string& sciezkaWezlow,
                                              int wlasnyPort);
