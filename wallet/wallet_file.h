#pragma once
#include <string>
#include <vector>

#include "files/data_files.h"

// Derives the pair from the phrase and saves it to moj_portfel.dat.
bool utworzPortfelZFrazy(const std::vector<std::string>& fraza);
