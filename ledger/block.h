#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "transaction.h"

struct Blok {
    std::int32_t indeks = 0;
    std::string poprzedniHash;
    std::vector<Transakcja> transakcje;
    std::int64_t nonce = 0;
    std::string hash;
    std::int64_t znacznikCzasu = 0;

    // nonce 0, znacznikCzasu now, hash = obliczHash().
    Blok(std::int32_t indeks, std::vector<Transakcja> transakcje, std::string poprzedniHash);

    // sha256Hex(indeks poprzedniHash tekstDoHasha... nonce znacznikCzasu), no separators.
    std::string obliczHash() const;

    // Proof of work: raises nonce until hash starts with `trudnosc` zeros,
    // writing "Kopanie bloku N... " and the success line.
    void wykop(int trudnosc);

private:
    // For the chain text parser, which sets every field from the text; skips
    // the clock read and the digest of the public constructor.
    struct BezObliczen {};
    explicit Blok(BezObliczen) {}
    friend struct SkladanieBloku;
};

bool operator==(const Blok& a, const Blok& b);
