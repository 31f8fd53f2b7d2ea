#pragma once
#include <string>

// A failure message on standard error: the line and its end in one write.
void wypiszBlad(const std::string& tekst);

// A result line on standard output, in one write.
void wypiszLinie(const std::string& tekst);

// 1234567 as "1 234 567": block counts of a download.
std::string liczbaZOdstepami(long long liczba);
