#pragma once
#include <string>

// A folder under /dev/shm (or /tmp) for the files of this fuzzing process,
// made on first use and removed with its content when the process exits.
const std::string& folderTymczasowy();

void zapiszCalyPlik(const std::string& sciezka, const std::string& tresc);
std::string wczytajCalyPlik(const std::string& sciezka);
