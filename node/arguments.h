#pragma once
#include <string>

// The whole text as a base-10 int with an optional sign; nothing else allowed.
bool parsujLiczbe(const std::string& tekst, int& wynik);

// A TCP port as the network tab accepts it: a number from 1 to 65535.
bool parsujPort(const std::string& tekst, int& port);

// A dotted IPv4 address, the only form the socket layer can connect to.
bool czyAdresIPv4(const std::string& tekst);
