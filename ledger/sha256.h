#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// SHA-256 digest of the bytes of `tekst`, as 64 lowercase hexadecimal digits.
std::string sha256Hex(const std::string& tekst);
