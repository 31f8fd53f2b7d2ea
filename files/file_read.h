#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The whole content of a file, read in one piece into memory of its own
// (anonymous pages, huge ones where the system offers them, so that a large
// file costs few page faults). Released with the object.
class ZawartoscPliku {
public:
    ZawartoscPliku() = default;
    ~ZawartoscPliku();
    ZawartoscPliku(const ZawartoscPliku&) = delete;
    ZawartoscPliku& operator=(const ZawartoscPliku&) = delete;

    // False when the file cannot be opened or read; then the content is empty.
    bool wczytaj(const std::string& sciezka);

    std::string_view widok() const { return {pamiec, rozmiar}; }

private:
    char* pamiec = nullptr;
    std::size_t rozmiar = 0;
    std::size_t pojemnosc = 0;

    bool zarezerwuj(std::size_t ile);
    void zwolnij();
};
