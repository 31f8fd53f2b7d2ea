#pragma once
#include <cstdint>
#include <string>

#include "network/interruption.h"

// A peer that sends nothing for this long fails the receive.
constexpr int limitCiszySekundy = 10;
// A whole frame must arrive within this time.
constexpr int limitRamkiSekundy = 60;
// A frame whose header claims more is refused at once.
constexpr std::int64_t maksymalnaDlugoscRamki = 256LL * 1024 * 1024;
constexpr int limitPolaczeniaSekundy = 5;

// A frame header read the way std::stoi reads it (signed 32-bit); false when
// it holds no number or one out of range.
bool parsujNaglowekDlugosci(const std::string& naglowek, int& dlugosc);

bool inicjalizujSiec();
void zamknijSiec();

void zamknijGniazdo(int gniazdo);

// Listening TCP socket on 0.0.0.0:port (SO_REUSEADDR), or -1.
int utworzGniazdoNasluchujace(int port);

// Connected blocking socket (5-second connect time-out), or -1.
int polaczZWezlem(const std::string& ip, int port);

// One frame: ten zero-padded digits of length, then the payload.
bool wyslijWiadomosc(int gniazdo, const std::string& tresc);

bool odbierzDokladnie(int gniazdo, std::string& wyjscie, int n);

// The payload of one frame, or the empty text.
std::string odbierzWiadomosc(int gniazdo);

// The same, ended early (as failures) once `przerwanie` is set; nullptr never interrupts.
int polaczZWezlem(const std::string& ip, int port, const Przerwanie* przerwanie);
bool wyslijWiadomosc(int gniazdo, const std::string& tresc, const Przerwanie* przerwanie);
std::string odbierzWiadomosc(int gniazdo, const Przerwanie* przerwanie);

// The local IPv4 address of a connected socket as dotted text, or empty.
std::string lokalnyAdresGniazda(int gniazdo);

// Connect, send one frame, receive one reply frame. True when the request was
// delivered whole.
bool wyslijIOdbierz(const std::string& ip, int port, const std::string& zadanie, std::string& odpowiedz);
