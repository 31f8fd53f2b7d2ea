#pragma once
#include <string>

#include "files/data_files.h"
#include "files/file_read.h"
#include "files/folder_lock.h"

// The data folder a node runs in, as the window and `serve` take it over:
// its lock (files/folder_lock.h), the check of each data file
// (files/file_read.h), the clean-up of saves killed half-way, and the small
// settings files beside the chain.

// Removes the temporary files that saves of the folder's data and settings
// files left when killed half-way; only the holder of the folder's lock may.
// Returns how many were removed.
int usunPorzuconeZapisyFolderu(const std::string& folder = ".");

// A small settings file (language, name, remembered listening, following
// the longest chain, a wallet made without a phrase): its whole content up to
// the first NUL byte, without surrounding white space; empty when the file
// is missing, unreadable or not a regular file.
std::string wczytajUstawienie(const std::string& sciezka);
// Replaced whole through a temporary file; false when that failed.
bool zapiszUstawienie(const std::string& sciezka, const std::string& tekst);
