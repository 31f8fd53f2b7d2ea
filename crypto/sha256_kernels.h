#pragma once
#include <cstddef>
#include <cstdint>

// SHA-256 compression functions. `stan` holds the eight state words in their
// usual order; `bloki` points at `ile` consecutive 64-byte message blocks.

// Picks the CPU's SHA instructions when present, else the portable code.
void kompresujSha256(std::uint32_t stan[8], const unsigned char* bloki, std::size_t ile);

// Two unrelated single-block compressions; on the SHA instructions they run
// interleaved, which nearly doubles the throughput of a miner.
void kompresujSha256Podwojnie(std::uint32_t stanA[8], const unsigned char blokA[64], std::uint32_t stanB[8],
                              const unsigned char blokB[64]);

void kompresujSha256Przenosnie(std::uint32_t stan[8], const unsigned char* bloki, std::size_t ile);

// The hardware kernels; call them only when czyProcesorMaSha() is true.
bool czyProcesorMaSha();
void kompresujSha256Sprzetowo(std::uint32_t stan[8], const unsigned char* bloki, std::size_t ile);
void kompresujSha256SprzetowoPodwojnie(std::uint32_t stanA[8], const unsigned char blokA[64], std::uint32_t stanB[8],
                                       const unsigned char blokB[64]);
