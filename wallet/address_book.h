#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The user's names for addresses, one "<key> <name>" a line, in the data
// folder.
inline const std::string plikKsiazkiAdresowej = "adresy.txt";

enum class WynikUstawienia { Dodano, Zmieniono, ZlyKlucz, ZlaNazwa, BladZapisu };
enum class WynikUsuniecia { Usunieto, Brak, BladZapisu };

struct WpisKsiazki {
    std::string klucz;
    std::string nazwa;

    bool operator==(const WpisKsiazki& o) const { return klucz == o.klucz && nazwa == o.nazwa; }
};

// 64 lowercase hex characters; an uppercase key is not one.
bool czyKluczAdresu(std::string_view klucz);

// The name trimmed of surrounding white space when it is one the book keeps:
// valid UTF-8, 1..najdluzszaNazwaAdresu code points, no control characters.
constexpr std::size_t najdluzszaNazwaAdresu = 64;
std::optional<std::string> poprawnaNazwaAdresu(std::string_view nazwa);

class KsiazkaAdresowa {
public:
    explicit KsiazkaAdresowa(std::string sciezka) : sciezka(std::move(sciezka)) {}

    // Reads the file; a missing or unreadable one is an empty book. Lines
    // that are not entries (and repeats of a key: the first wins) are not in
    // the book but are written back unchanged with every save.
    void wczytaj();

    // Every change saves the whole file; when the save fails the book stays
    // as it was before the change.
    WynikUstawienia ustaw(const std::string& klucz, const std::string& nazwa);
    WynikUsuniecia usun(const std::string& klucz);

    // The name, empty when the key has none; valid until the next change.
    const std::string& nazwa(const std::string& klucz) const;
    // In the file's order.
    const std::vector<WpisKsiazki>& wpisy() const { return lista; }

private:
    // A line kept as read, placed after the first `przed` entries.
    struct Uszkodzona {
        std::size_t przed;
        std::string tekst;
        std::string powtorzonyKlucz;  // for a repeat of a key in the book
    };

    std::string sciezka;
    std::vector<WpisKsiazki> lista;
    std::unordered_map<std::string, std::size_t> indeks;
    std::vector<Uszkodzona> uszkodzone;
    // A file that is there but could not be read is never overwritten.
    bool nieczytelny = false;

    bool zapisz() const;
};
