#pragma once
#include <string>

// The whole file in one piece. False when it cannot be opened or read; then
// `tresc` is empty.
bool wczytajCalyPlik(const std::string& sciezka, std::string& tresc);
