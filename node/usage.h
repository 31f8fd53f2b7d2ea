#pragma once
#include <string>

std::string tekstUzycia();

// Prints the message and the usage text on standard error; returns kodUzycia.
int bladUzycia(const std::string& komunikat);
