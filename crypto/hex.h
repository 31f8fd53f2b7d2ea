#pragma once
#include <cstddef>
#include <string>

// Two lowercase hexadecimal digits per byte, high nibble first.
std::string bajtyNaHex(const unsigned char* bajty, std::size_t ile);
// The same digits written to `wyjscie` (2 * ile characters, no terminator).
void zapiszHex(const unsigned char* bajty, std::size_t ile, char* wyjscie);

// Writes exactly `ile` bytes, reading each two-character slice the way strtol
// does in base 16. Throws std::invalid_argument("stoi") for a slice without a
// leading hexadecimal number and std::out_of_range for a slice that starts past
// the end of `hex`; bytes already written stay in `wyjscie`.
void hexNaBajty(const std::string& hex, unsigned char* wyjscie, std::size_t ile);
