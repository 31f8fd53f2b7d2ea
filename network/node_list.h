#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "files/folder_lock.h"

struct WpisWezla {
    std::string ip;
    int port = 0;
    std::string adres;
    std::string nazwa;
};

bool operator==(const WpisWezla& a, const WpisWezla& b);

// A dotted IPv4 address, the only form the socket layer can connect to.
bool czyAdresIPv4(const std::string& tekst);

std::string pustyZamiastMyslnika(const std::string& tekst);
bool parsujLinieWezla(const std::string& linia, WpisWezla& wpis);
std::vector<WpisWezla> parsujListeWezlow(std::string_view tekst);
std::string formatujLinieWezla(const WpisWezla& wpis);
std::string formatujListeWezlow(const std::vector<WpisWezla>& lista);

// What a change of a list file did.
enum class WynikZmianyListy {
    Zapisano,     // zapiszWezly: the file holds the list
    Dodano,       // the entry was appended
    Zastapiono,   // the list was full: the entry took the place of another (dodajWezel's `zastapiony`)
    JuzJest,      // an entry with that address and port was there (its empty fields may have been filled)
    Niepoprawny,  // the entry is not in the form an entry is added in (czyWpisOsiagalny)
    Usunieto,     // every entry with that address and port was removed
    NieMa,        // no entry had that address and port
    BladZapisu,   // the change could not be written: the file is as it was
};

std::vector<WpisWezla> wczytajWezly(const std::string& sciezka);
WynikZmianyListy zapiszWezly(const std::string& sciezka, const std::vector<WpisWezla>& lista);
// An entry the user adds: it gets in also when the list is full, in the place
// of the entry miejsceNaPelnejLiscie picks (reported through `zastapiony`).
WynikZmianyListy dodajWezel(const std::string& sciezka, const std::string& ip, int port, const std::string& adres,
                            const std::string& nazwa, WpisWezla* zastapiony = nullptr);
// Merges a received list in one load and at most one write, with the result of
// dodajWezel for each entry in order; entries that czyToMojWezel finds to be
// this node (under wlasnyPort) are skipped. Returns how many were appended:
// 0 when the write failed.
int dodajWezly(const std::string& sciezka, const std::vector<WpisWezla>& lista, int wlasnyPort);
// The same, after `bezposredni`: the node that has just contacted this one,
// which gets in like an entry the user adds.
int dodajWezly(const std::string& sciezka, const std::vector<WpisWezla>& lista, int wlasnyPort,
               const WpisWezla& bezposredni);

// A list file holds at most this many entries: entries learned from other
// nodes' lists and by presence are not added while it is full; an entry the
// user adds and a node that contacts this one directly replace another.
constexpr std::size_t maksWezlow = 1000;

// The entry a newcomer replaces in a full list: in its back half, where the
// nodes that have not answered lately stand in the order they came (those
// that answer move to the front), the first entry of the address with the
// most entries there, so one host's many ports go before lone nodes and the
// oldest before the newest.
std::size_t miejsceNaPelnejLiscie(const std::vector<WpisWezla>& lista);
constexpr std::size_t maksDlugoscNazwyWezla = 64;

// The only form an entry is added in: a dotted IPv4 address, a port from 1
// to 65535, an empty address or 64 hexadecimal digits, and a name of at most
// maksDlugoscNazwyWezla bytes without control characters. Others are skipped
// by dodajWezel and dodajWezly.
bool czyWpisOsiagalny(const WpisWezla& wpis);

// A display name in that form: control characters left out, cut to
// maksDlugoscNazwyWezla bytes at a character boundary of UTF-8.
std::string nazwaWezlaDoListy(const std::string& nazwa);

// The entries of a received list text in that form, at most `najwiecej`,
// without copying the text.
std::vector<WpisWezla> parsujOsiagalneWezly(std::string_view tekst, std::size_t najwiecej = maksWezlow);

// The first maksWezlow entries of the file in that form.
std::vector<WpisWezla> wczytajOsiagalneWezly(const std::string& sciezka);

struct AdresWezla {
    std::string ip;
    int port = 0;
};
// dodajWezly, and in the same write the entries of `odpowiedzialy` (the nodes
// that answered since the last such write) move to the front of the file, in
// their order there, so that a full list keeps the nodes that answered last.
int dodajWezlyIUporzadkuj(const std::string& sciezka, const std::vector<WpisWezla>& lista, int wlasnyPort,
                          const std::vector<AdresWezla>& odpowiedzialy);
WynikZmianyListy usunWezel(const std::string& sciezka, const std::string& ip, int port);

// Serialises every load-change-write of a list file in this process.
std::mutex& mutexListWezlow();

// Held around every load-change-write of a list file: mutexListWezlow, then
// the cross-process lock of the lists in the file's folder, so that the
// command-line tool and a running node take turns (always in this order).
using BlokadaListy = BlokadaZmianyPliku<mutexListWezlow, plikBlokadyList>;
