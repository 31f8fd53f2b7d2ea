#pragma once
#include <array>
#include <cstdint>
#include <string>

// A transfer's signature as the bytes its check decodes. Replays are found by
// bytes, since capitals and the other spellings hexNaBajty takes verify just
// the same.
using BajtyPodpisu = std::array<unsigned char, 64>;

// False when `podpis` does not decode to 64 bytes; such a signature fails its
// own check and takes no part in the replay rule.
bool bajtyPodpisu(const std::string& podpis, BajtyPodpisu& bajty);

// Keyed with a secret of the process: before they are verified the bytes are
// the sender's choice, and colliding digests must not be his to make.
std::uint64_t skrotPodpisu(const BajtyPodpisu& bajty);

struct SkrotPodpisu {
    std::size_t operator()(const BajtyPodpisu& bajty) const { return static_cast<std::size_t>(skrotPodpisu(bajty)); }
};
