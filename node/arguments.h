#pragma once
#include <optional>
#include <string>
#include <vector>

// The listening port of a node, as the network tab's port field starts.
constexpr int domyslnyPort = 1700;

// The whole text as a base-10 int with an optional sign; nothing else allowed.
bool parsujLiczbe(const std::string& tekst, int& wynik);

// A TCP port as the network tab accepts it: a number from 1 to 65535.
bool parsujPort(const std::string& tekst, int& port);

// Takes "--port P" out of the arguments: the port this folder's node listens
// on, so that node lists never name the node itself (unchanged when absent).
// Returns the exit code to stop with (message written), or nothing to go on.
std::optional<int> wyjmijWlasnyPort(std::vector<std::string>& argumenty, int& port);
