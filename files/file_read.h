#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// What a reader meets at a path. Only a regular file (or a link to one) is
// ever read: a FIFO, a device or a folder would block or never end.
enum class StanPliku { Zwykly, Brak, BrakDostepu, NieZwykly, BladOdczytu };

// Looks without reading: the path is opened without blocking, so a FIFO
// with no writer does not wait.
StanPliku zbadajPlik(const std::string& sciezka);

// Reads a regular file from its start in pieces of at most `kawalek` bytes,
// handing each to `naKawalek(pozycja, dane)`, which returns false to stop;
// only one piece is held at a time. Zwykly when the file was read to its end
// or the caller stopped; otherwise why not (BladOdczytu for a failed read,
// possibly after some pieces).
StanPliku czytajKawalkami(const std::string& sciezka, std::size_t kawalek,
                          const std::function<bool(std::size_t pozycja, std::string_view dane)>& naKawalek);

// The whole content of a file, read in one piece into memory of its own
// (anonymous pages, huge ones where the system offers them, so that a large
// file costs few page faults). Released with the object.
class ZawartoscPliku {
public:
    ZawartoscPliku() = default;
    ~ZawartoscPliku();
    ZawartoscPliku(const ZawartoscPliku&) = delete;
    ZawartoscPliku& operator=(const ZawartoscPliku&) = delete;

    // False when the file cannot be opened or read, or is not a regular file;
    // then the content is empty and stan() says why.
    bool wczytaj(const std::string& sciezka);
    StanPliku stan() const { return stanOdczytu; }

    std::string_view widok() const { return {pamiec, rozmiar}; }

private:
    char* pamiec = nullptr;
    std::size_t rozmiar = 0;
    std::size_t pojemnosc = 0;
    StanPliku stanOdczytu = StanPliku::Brak;

    bool zarezerwuj(std::size_t ile);
    void zwolnij();
};
