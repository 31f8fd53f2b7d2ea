#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// What the command-line tool asks a running node over the control socket
// (control_socket.h), and what the node answers.
// Rozglos: a push of the node's chain to every known node, answered when it
// has reached them (or failed).
enum class PolecenieSterowania { Kop, Wyslij, PrzelaczRozwidlenie, Rozglos };

struct ZadanieSterowania {
    PolecenieSterowania polecenie = PolecenieSterowania::Kop;
    std::string odbiorca;    // Wyslij: the address, in lower case
    std::int64_t kwota = 0;  // Wyslij: units, > 0
};

enum class SkutekSterowania {
    Wykonano,
    BrakPortfela,     // the node runs without a wallet
    ZaMaloSrodkow,    // saldo: the balance the check saw
    BladZapisu,       // the chain could not be written
    BrakRozwidlenia,  // the switch's results (WynikPrzelaczenia)
    NiePoprawne,
    NieDluzsze,
    Odrzucono,  // a request the node does not understand
};

struct OdpowiedzSterowania {
    SkutekSterowania skutek = SkutekSterowania::Odrzucono;
    std::int32_t wysokosc = 0;  // the node's chain afterwards
    std::int64_t saldo = 0;
    // Rozglos: nodes reached out of nodes tried; -1 when the round had not
    // ended within the node's wait.
    std::int32_t rozgloszono = -1;
    std::int32_t wezlow = 0;
    std::string konsola;  // the lines the node printed while it worked
};

std::string zakodujZadanie(const ZadanieSterowania& zadanie);
bool odczytajZadanie(std::string_view tekst, ZadanieSterowania& zadanie);

// The console text is cut to fit the reply limit of the socket.
std::string zakodujOdpowiedz(const OdpowiedzSterowania& odpowiedz);
bool odczytajOdpowiedz(std::string_view tekst, OdpowiedzSterowania& odpowiedz);
