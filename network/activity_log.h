#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// What happened to the node and the wallet, as the window's activity list
// shows it. An entry keeps its kind and figures, not a sentence: it is worded
// when shown, in the language chosen then.
enum class RodzajAktywnosci {
    Otrzymano,           // kwota from nadawca in block `blok`
    PrzyjetoLancuch,     // wysokosc przed -> po, kwota: the balance change, own rewards lost
    PrzelaczonoLancuch,  // the same, after the user's own switch
    Rozwidlenie,         // a fork `dluzszyO` blocks longer that lacks `kwota` of the balance
    KopanieBezZapisu,    // the mining loop stopped: a block could not be saved
};

struct WpisAktywnosci {
    std::int64_t czas = 0;  // seconds since the epoch
    RodzajAktywnosci rodzaj = RodzajAktywnosci::Otrzymano;
    std::int64_t kwota = 0;
    std::int64_t blok = 0;
    std::string nadawca;
    std::int64_t wysokoscPrzed = 0;
    std::int64_t wysokoscPo = 0;
    std::int64_t utraconeBloki = 0;  // replaced blocks that held an own reward
    std::int64_t utraconeNagrody = 0;
    std::int64_t dluzszyO = 0;

    bool operator==(const WpisAktywnosci& o) const;
};

// One line of the file, without its line end: "<czas> <kind> <figures...>",
// only the figures the kind has, the sender last.
std::string liniaAktywnosci(const WpisAktywnosci& wpis);
// False for a line that is not exactly such an entry.
bool odczytajLinieAktywnosci(std::string_view linia, WpisAktywnosci& wpis);

// The activity of a data folder, oldest first, at most `limit` entries.
class DziennikAktywnosci {
public:
    static constexpr std::size_t limit = 500;

    explicit DziennikAktywnosci(std::string sciezka) : sciezka(std::move(sciezka)) {}

    // Reads the file: damaged lines are skipped, the newest `limit` kept; a
    // missing or unreadable file is an empty list.
    void wczytaj();
    // Adds the entries as the newest, drops the oldest past the limit and
    // saves the file whole; false when the save failed (memory keeps them).
    bool dodaj(const std::vector<WpisAktywnosci>& nowe);

    const std::deque<WpisAktywnosci>& wpisy() const { return lista; }

private:
    std::string sciezka;
    std::deque<WpisAktywnosci> lista;
};
