#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Pieces of a branch that forks from the own chain, kept on disk per source
// until they make a chain longer than the own one. A branch that gets no
// piece for `wiek` is dropped, and so is the oldest one when a new source
// would make more than `maksGalezi`.
class GaleziePoboczne {
public:
    struct Galaz {
        std::int32_t wspolne = 0;   // own blocks it builds on
        std::string hashPodstawy;   // hash of own block wspolne-1
        std::int32_t wysokosc = 0;  // wspolne + its blocks
        std::string hashKonca;      // hash of its last block
        std::uint64_t bajty = 0;
    };

    // Files are named `prefiks` followed by a number.
    explicit GaleziePoboczne(std::string prefiks, std::size_t maksGalezi = 4,
                             std::chrono::seconds wiek = std::chrono::seconds(120));
    ~GaleziePoboczne();
    GaleziePoboczne(const GaleziePoboczne&) = delete;
    GaleziePoboczne& operator=(const GaleziePoboczne&) = delete;

    std::optional<Galaz> znajdz(const std::string& zrodlo);
    // Starts (or restarts) the source's branch with its first piece; false
    // when the piece could not be written (then there is none).
    bool zacznij(const std::string& zrodlo, const Galaz& galaz, std::string_view tekst);
    // Appends a piece of `blokow` blocks ending in `hashKonca`; a branch that
    // would pass `maksBajtow` is dropped instead (false).
    bool dolacz(const std::string& zrodlo, std::string_view tekst, std::int32_t blokow, const std::string& hashKonca,
                std::uint64_t maksBajtow);
    bool czytaj(const std::string& zrodlo, std::string& tekst);
    void usun(const std::string& zrodlo);

    // Removes every file named `prefiks` and a number: branches a stopped
    // node left.
    static void usunPozostawione(const std::string& prefiks);

private:
    struct Wpis {
        Galaz galaz;
        std::string sciezka;
        std::chrono::steady_clock::time_point zmiana;
    };
    void usunPrzeterminowane();

    const std::string prefiks;
    const std::size_t maksGalezi;
    const std::chrono::seconds wiek;
    std::map<std::string, Wpis> galezie;
    std::uint64_t licznik = 0;
};
