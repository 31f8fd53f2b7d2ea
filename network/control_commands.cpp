/*
 * Encodes and parses the control socket's text. A request is one line of words: "mine",
 * "broadcast", "fork-switch" or "send <recipient> <amount>". A reply is a first line of five
 * numbers (outcome, height, balance, reached, nodes) followed by the console text, cut so the
 * reply fits maksDlugoscOdpowiedziSterowania.
 */
#include "network/control_commands.h"

#include <charconv>
#include <vector>

#include "network/control_socket.h"

namespace {

const char* const nazwaKop = "mine";
const char* const nazwaWyslij = "send";
const char* const nazwaPrzelacz = "fork-switch";
const char* const nazwaRozglos = "broadcast";
// The highest outcome code, used to range-check a parsed reply.
constexpr int ostatniSkutek = static_cast<int>(SkutekSterowania::Odrzucono);

// Space-separated words of one line.
std::vector<std::string_view> slowa(std::string_view linia) {
    // Unlike a plain split, empty text gives one empty word and a trailing space gives a trailing
    // empty word, so "mine " has two words and is refused.
    std::vector<std::string_view> wynik;
    std::size_t poczatek = 0;
    while (poczatek <= linia.size()) {
        const std::size_t spacja = linia.find(' ', poczatek);
        const std::size_t koniec = spacja == std::string_view::npos ? linia.size() : spacja;
        wynik.push_back(linia.substr(poczatek, koniec - poczatek));
        if (spacja == std::string_view::npos) break;
        poczatek = spacja + 1;
    }
    return wynik;
}

template <typename Liczba>
bool liczba(std::string_view tekst, Liczba& wartosc) {
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    // The template serves int, std::int32_t and std::int64_t; from_chars refuses '+', spaces and
    // values out of range for the type.
    return blad == std::errc() && koniec == tekst.data() + tekst.size() && !tekst.empty();
}

}  // namespace

std::string zakodujZadanie(const ZadanieSterowania& zadanie) {
    switch (zadanie.polecenie) {
        case PolecenieSterowania::Kop:
            return nazwaKop;
        case PolecenieSterowania::Wyslij:
            return std::string(nazwaWyslij) + " " + zadanie.odbiorca + " " + std::to_string(zadanie.kwota);
        case PolecenieSterowania::Rozglos:
            return nazwaRozglos;
        case PolecenieSterowania::PrzelaczRozwidlenie:
            // Leads to the return after the switch, which is also where any value outside the enum
            // ends up.
            break;
    }
    return nazwaPrzelacz;
}

bool odczytajZadanie(std::string_view tekst, ZadanieSterowania& zadanie) {
    const std::vector<std::string_view> czesci = slowa(tekst);
    // Reset first, so Kop and empty fields are the defaults; a refused send can leave polecenie
    // and odbiorca set.
    zadanie = ZadanieSterowania{};
    if (czesci.size() == 1 && czesci[0] == nazwaKop) return true;
    if (czesci.size() == 1 && czesci[0] == nazwaRozglos) {
        zadanie.polecenie = PolecenieSterowania::Rozglos;
        return true;
    }
    if (czesci.size() == 1 && czesci[0] == nazwaPrzelacz) {
        zadanie.polecenie = PolecenieSterowania::PrzelaczRozwidlenie;
        return true;
    }
    if (czesci.size() != 3 || czesci[0] != nazwaWyslij || czesci[1].empty()) return false;
    zadanie.polecenie = PolecenieSterowania::Wyslij;
    zadanie.odbiorca = std::string(czesci[1]);
    // Succeeds only if the amount is one whole number that fits std::int64_t.
    return liczba(czesci[2], zadanie.kwota);
}

std::string zakodujOdpowiedz(const OdpowiedzSterowania& odpowiedz) {
    std::string tekst = std::to_string(static_cast<int>(odpowiedz.skutek)) + " " + std::to_string(odpowiedz.wysokosc) +
                        " " + std::to_string(odpowiedz.saldo) + " " + std::to_string(odpowiedz.rozgloszono) + " " +
                        std::to_string(odpowiedz.wezlow) + "\n";
    const std::string obciete = "...\n";
    // Room for the console text when it must be cut and "...\n" appended. With a 12-character
    // first line, a console of up to limit − 12 bytes goes whole; a longer one is cut to limit −
    // 16 bytes plus "...\n", exactly the limit.
    const std::size_t miejsce = maksDlugoscOdpowiedziSterowania - tekst.size() - obciete.size();
    if (odpowiedz.konsola.size() <= miejsce + obciete.size()) return tekst + odpowiedz.konsola;
    return tekst + odpowiedz.konsola.substr(0, miejsce) + obciete;
}

bool odczytajOdpowiedz(std::string_view tekst, OdpowiedzSterowania& odpowiedz) {
    odpowiedz = OdpowiedzSterowania{};
    const std::size_t koniecLinii = tekst.find('\n');
    if (koniecLinii == std::string_view::npos) return false;
    const std::vector<std::string_view> czesci = slowa(tekst.substr(0, koniecLinii));
    int skutek = -1;
    // Exactly five numbers, the outcome within 0 to ostatniSkutek; any failure leaves the reset
    // default.
    if (czesci.size() != 5 || !liczba(czesci[0], skutek) || skutek < 0 || skutek > ostatniSkutek ||
        !liczba(czesci[1], odpowiedz.wysokosc) || !liczba(czesci[2], odpowiedz.saldo) ||
        !liczba(czesci[3], odpowiedz.rozgloszono) || !liczba(czesci[4], odpowiedz.wezlow))
        return false;
    odpowiedz.skutek = static_cast<SkutekSterowania>(skutek);
    // Everything after the first newline is the console text, possibly empty.
    odpowiedz.konsola = std::string(tekst.substr(koniecLinii + 1));
    return true;
}
