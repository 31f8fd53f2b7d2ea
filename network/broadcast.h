#pragma once
#include <string>
#include <utility>

#include "ledger/blockchain.h"

// Pushes the chain and the node list to one node and merges its reply.
// wlasnyPort -1 means no entry counts as this node.
bool rozglosDoWezla(const Blockchain& lancuch, const std::string& ip, int port,
                    const std::string& sciezkaWezlow, int wlasnyPort);

// (nodes reached, entries in the list).
std::pair<int, int> rozglosDoWszystkichWezlow(const Blockchain& lancuch, const std::string& sciezkaWezlow,
                                              int wlasnyPort);
