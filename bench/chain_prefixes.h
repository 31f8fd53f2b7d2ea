#pragma once
// Prefixes of a generated chain file, written into folders of their own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where each record of the chain text begins, and the text's end.
std::vector<std::size_t> poczatkiRekordow(std::string_view tekst);

class ZawartoscPliku;

// Reads a chain file and where its records begin; false, with a line on
// standard error, when it cannot be read.
bool wczytajRekordy(const char* sciezka, ZawartoscPliku& plik, std::vector<std::size_t>& poczatki);

// Written and synced: a node's file is on disk, and a later sync must not
// pay for this write.
void zapiszZSynchronizacja(const std::string& sciezka, std::string_view tresc);

// A field of /proc/PID/FILE ("VmRSS:", "write_bytes:"), as a number; -1 when missing.
long long poleProc(int pid, const char* plik, const char* pole);
