#include "chain_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "console/console.h"
#include "files/atomic_file.h"
#include "files/descriptor.h"
#include "files/file_read.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::mutex mutexPlikuLancucha;

std::mutex& mutexLancucha() {
    static std::mutex mutex;
    return mutex;
}

// Builds a parsed block without the clock read and the digest of the public
// constructor: every field comes from the text.
struct SkladanieBloku {
    static Blok pusty() { return Blok(Blok::BezObliczen{}); }
};

namespace {

const std::string znacznikBloku = "=== BLOK ===";

// Lines split at line feeds only; a last line without its line feed counts.
class CzytnikLinii {
public:
    explicit CzytnikLinii(std::string_view tekst) : p(tekst.data()), koniec(tekst.data() + tekst.size()) {}

    bool nastepna(std::string_view& linia) {
        if (p >= koniec) return false;
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(koniec - p)));
        const char* kres = lf ? lf : koniec;
        linia = std::string_view(p, static_cast<std::size_t>(kres - p));
        p = lf ? lf + 1 : koniec;
        return true;
    }

    std::size_t pozycja(const char* poczatek) const { return static_cast<std::size_t>(p - poczatek); }

    // Into an empty string: constructs it at its size, no reallocation.
    bool nastepna(std::string& linia) {
        std::string_view widok;
        if (!nastepna(widok)) return false;
        linia = std::string(widok);
        return true;
    }

private:
    const char* p;
    const char* koniec;
};

// A line of an optional minus and at most `cyfr` digits, nothing else: a
// value no conversion can get wrong or find out of range.
bool prostaLiczba(std::string_view linia, std::size_t cyfr, long long& wartosc) {
    std::size_t i = 0;
    const bool ujemna = !linia.empty() && linia[0] == '-';
    if (ujemna) i = 1;
    if (linia.size() == i || linia.size() - i > cyfr) return false;
    long long w = 0;
    for (; i < linia.size(); ++i) {
        const unsigned cyfra = static_cast<unsigned char>(linia[i]) - unsigned('0');
        if (cyfra > 9) return false;
        w = 10 * w + cyfra;
    }
    wartosc = ujemna ? -w : w;
    return true;
}

// Everything else goes through the standard conversions themselves, so that
// white space, signs, trailing text and range errors follow std::stoi/stoll.
int naInt(std::string_view linia) {
    long long w;
    if (prostaLiczba(linia, 9, w)) return static_cast<int>(w);
    return std::stoi(std::string(linia));
}

long long naLongLong(std::string_view linia) {
    long long w;
    if (prostaLiczba(linia, 18, w)) return w;
    return std::stoll(std::string(linia));
}

// One record of the text, as views into it and converted numbers.
struct WidokTransakcji {
    std::string_view nadawca, odbiorca, opis, podpis;
    long long kwota = 0;
};

struct WidokRekordu {
    std::size_t poczatek = 0, koniec = 0;  // of the record in the text: its marker line, after its last line
    int indeks = 0;
    std::string_view poprzedniHash, hash;
    long long nonce = 0, znacznikCzasu = 0;
    std::vector<WidokTransakcji> transakcje;
};

// Walks the records until the text ends, handing each complete one to
// `naRekord`; a record cut short is dropped. Throws on a bad number, with the
// numbers converted in the order the records are read.
template <typename NaRekord>
void przejdzRekordy(std::string_view tekst, NaRekord&& naRekord) {
    CzytnikLinii czytnik(tekst);
    std::string_view linia;
    WidokRekordu r;
    for (;;) {
        bool znaleziony = false;
        while (czytnik.nastepna(linia)) {
            if (linia == znacznikBloku) {
                znaleziony = true;
                r.poczatek = static_cast<std::size_t>(linia.data() - tekst.data());
                break;
            }
        }
        if (!znaleziony) return;

        std::string_view naglowek[6];  // indeks, poprzedniHash, hash, nonce, znacznikCzasu, liczba
        for (auto& pole : naglowek) {
            if (!czytnik.nastepna(pole)) return;
        }

        const int liczba = naInt(naglowek[5]);
        r.transakcje.clear();
        for (int i = 0; i < liczba; ++i) {
            WidokTransakcji t;
            std::string_view kwota;
            if (!czytnik.nastepna(t.nadawca) || !czytnik.nastepna(t.odbiorca) || !czytnik.nastepna(kwota)) return;
            t.kwota = naLongLong(kwota);
            if (!czytnik.nastepna(t.opis) || !czytnik.nastepna(t.podpis)) return;
            r.transakcje.push_back(t);
        }

        r.indeks = naInt(naglowek[0]);
        r.poprzedniHash = naglowek[1];
        r.hash = naglowek[2];
        r.nonce = naLongLong(naglowek[3]);
        r.znacznikCzasu = naLongLong(naglowek[4]);
        r.koniec = czytnik.pozycja(tekst.data());
        naRekord(static_cast<const WidokRekordu&>(r));
    }
}

// Copies a record into a block that may hold an older one: the strings keep
// their storage, so a reload of a chain much like the one in memory
// allocates next to nothing.
void wpiszRekord(const WidokRekordu& r, Blok& blok) {
    blok.indeks = r.indeks;
    blok.poprzedniHash.assign(r.poprzedniHash.data(), r.poprzedniHash.size());
    blok.hash.assign(r.hash.data(), r.hash.size());
    blok.nonce = r.nonce;
    blok.znacznikCzasu = r.znacznikCzasu;
    blok.transakcje.resize(r.transakcje.size());
    for (std::size_t i = 0; i < r.transakcje.size(); ++i) {
        const WidokTransakcji& w = r.transakcje[i];
        Transakcja& t = blok.transakcje[i];
        t.nadawca.assign(w.nadawca.data(), w.nadawca.size());
        t.odbiorca.assign(w.odbiorca.data(), w.odbiorca.size());
        t.kwota = w.kwota;
        t.opis.assign(w.opis.data(), w.opis.size());
        t.podpis.assign(w.podpis.data(), w.podpis.size());
    }
}

// Decimal text of a number, as std::to_string writes it.
class Liczba {
public:
    explicit Liczba(std::int64_t wartosc)
        : dlugosc(static_cast<std::size_t>(std::to_chars(cyfry, cyfry + sizeof cyfry, wartosc).ptr - cyfry)) {}
    std::string_view widok() const { return {cyfry, dlugosc}; }

private:
    char cyfry[24];
    std::size_t dlugosc;
};

std::size_t dlugoscLiczby(std::int64_t wartosc) {
    return Liczba(wartosc).widok().size();
}

void dopiszLinie(std::string& tekst, std::string_view linia) {
    tekst.append(linia.data(), linia.size());
    tekst += '\n';
}

std::size_t dlugoscRekordu(const Blok& blok) {
    std::size_t rozmiar = znacznikBloku.size() + blok.poprzedniHash.size() + blok.hash.size() + 7 +
                          dlugoscLiczby(blok.indeks) + dlugoscLiczby(blok.nonce) + dlugoscLiczby(blok.znacznikCzasu) +
                          dlugoscLiczby(static_cast<std::int64_t>(blok.transakcje.size()));
    for (const auto& t : blok.transakcje)
        rozmiar += t.nadawca.size() + t.odbiorca.size() + dlugoscLiczby(t.kwota) + t.opis.size() + t.podpis.size() + 5;
    return rozmiar;
}

void dopiszRekord(std::string& tekst, const Blok& blok) {
    dopiszLinie(tekst, znacznikBloku);
    dopiszLinie(tekst, Liczba(blok.indeks).widok());
    dopiszLinie(tekst, blok.poprzedniHash);
    dopiszLinie(tekst, blok.hash);
    dopiszLinie(tekst, Liczba(blok.nonce).widok());
    dopiszLinie(tekst, Liczba(blok.znacznikCzasu).widok());
    dopiszLinie(tekst, Liczba(static_cast<std::int64_t>(blok.transakcje.size())).widok());
    for (const auto& t : blok.transakcje) {
        dopiszLinie(tekst, t.nadawca);
        dopiszLinie(tekst, t.odbiorca);
        dopiszLinie(tekst, Liczba(t.kwota).widok());
        dopiszLinie(tekst, t.opis);
        dopiszLinie(tekst, t.podpis);
    }
}

}  // namespace

bool dopiszTekstBloku(std::string& tekst, const Blok& blok) {
    dopiszRekord(tekst, blok);
    auto bezLf = [](const std::string& pole) { return pole.find('\n') == std::string::npos; };
    bool wiernie = bezLf(blok.poprzedniHash) && bezLf(blok.hash);
    for (const auto& t : blok.transakcje)
        wiernie = wiernie && bezLf(t.nadawca) && bezLf(t.odbiorca) && bezLf(t.opis) && bezLf(t.podpis);
    return wiernie;
}

std::string lancuchNaTekst(const Blockchain& lancuch) {
    // One allocation of the exact size.
    std::size_t rozmiar = 0;
    for (const auto& blok : lancuch.pobierzBloki()) rozmiar += dlugoscRekordu(blok);
    std::string tekst;
    tekst.reserve(rozmiar);
    for (const auto& blok : lancuch.pobierzBloki()) dopiszRekord(tekst, blok);
    return tekst;
}

namespace {

bool wczytajZWidoku(Blockchain& lancuch, std::string_view tekst, PolozenieRekordow* polozenie = nullptr) {
    // First every number is converted and the records counted, so that a bad
    // text is refused before anything in the chain changes.
    std::size_t rekordow = 0;
    std::vector<std::uint64_t> poczatki;
    std::uint64_t koniec = 0;
    try {
        przejdzRekordy(tekst, [&](const WidokRekordu& r) {
            ++rekordow;
            if (!polozenie) return;
            poczatki.push_back(r.poczatek);
            koniec = r.koniec;
        });
    } catch (const std::exception&) {
        return false;
    }
    if (rekordow == 0) return false;
    if (polozenie) {
        polozenie->poczatki = std::move(poczatki);
        polozenie->koniec = koniec;
    }

    // Then the records go into the chain's own blocks, reusing their storage.
    std::vector<Blok> bloki;
    lancuch.zamienBloki(bloki);
    try {
        if (bloki.size() > rekordow) bloki.erase(bloki.begin() + static_cast<std::ptrdiff_t>(rekordow), bloki.end());
        bloki.reserve(rekordow);
        while (bloki.size() < rekordow) bloki.push_back(SkladanieBloku::pusty());
        std::size_t i = 0;
        przejdzRekordy(tekst, [&](const WidokRekordu& r) { wpiszRekord(r, bloki[i++]); });
    } catch (...) {
        // Only running out of memory gets here; what was read so far stays.
        lancuch.zamienBloki(bloki);
        throw;
    }
    lancuch.zamienBloki(bloki);
    return true;
}

}  // namespace

bool wczytajLancuchZTekstu(Blockchain& lancuch, const std::string& tekst) {
    return wczytajZWidoku(lancuch, tekst);
}

bool przejdzBlokiTekstu(
    std::string_view tekst,
    const std::function<void(const Blok& blok, std::uint64_t poczatek, std::uint64_t koniec)>& naBlok) {
    // One block object for all records: its strings keep their storage.
    Blok blok = SkladanieBloku::pusty();
    try {
        przejdzRekordy(tekst, [&](const WidokRekordu& r) {
            wpiszRekord(r, blok);
            naBlok(blok, r.poczatek, r.koniec);
        });
    } catch (const std::invalid_argument&) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

bool wczytajBlokiZTekstu(std::string_view tekst, std::vector<Blok>& bloki, std::vector<std::uint64_t>* konce) {
    std::vector<Blok> wynik;
    try {
        przejdzRekordy(tekst, [&](const WidokRekordu& r) {
            wynik.push_back(SkladanieBloku::pusty());
            wpiszRekord(r, wynik.back());
            if (konce) konce->push_back(r.koniec);
        });
    } catch (const std::exception&) {
        return false;
    }
    bloki = std::move(wynik);
    return true;
}

bool wczytajLancuchZPolozeniem(Blockchain& lancuch, std::string_view tekst, PolozenieRekordow& polozenie) {
    // A last line without its line feed is a write that did not finish.
    const std::size_t ostatniLf = tekst.rfind('\n');
    return wczytajZWidoku(lancuch, tekst.substr(0, ostatniLf == std::string_view::npos ? 0 : ostatniLf + 1),
                          &polozenie);
}

OdczytLancucha odczytajLancuchZPliku(Blockchain& lancuch, const std::string& sciezka) {
    ZawartoscPliku plik;
    {
        std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
        if (!plik.wczytaj(sciezka)) {
            switch (plik.stan()) {
                case StanPliku::Brak:
                    return OdczytLancucha::Brak;
                case StanPliku::BrakDostepu:
                    return OdczytLancucha::BrakDostepu;
                case StanPliku::NieZwykly:
                    return OdczytLancucha::NieZwyklyPlik;
                case StanPliku::Zwykly:
                case StanPliku::BladOdczytu:
                    break;
            }
            return OdczytLancucha::BladOdczytu;
        }
    }
    return wczytajZWidoku(lancuch, plik.widok()) ? OdczytLancucha::Wczytany : OdczytLancucha::Uszkodzony;
}

bool wczytajLancuchZPliku(Blockchain& lancuch, const std::string& sciezka) {
    return odczytajLancuchZPliku(lancuch, sciezka) == OdczytLancucha::Wczytany;
}

std::size_t poczatekOstatniegoRekordu(std::string_view tekst) {
    const std::string znacznik = "\n" + znacznikBloku + "\n";
    if (tekst.size() < znacznik.size()) return 0;
    const std::size_t p = tekst.rfind(znacznik, tekst.size() - znacznik.size());
    return p == std::string_view::npos ? 0 : p + 1;
}

OdczytZaZnanym wczytajZaZnanym(const std::string& sciezka, std::string_view znany) {
    return wczytajZaZnanym(
        sciezka, znany.size(),
        [znany](std::size_t pozycja, std::string_view kawalek) {
            return znany.compare(pozycja, kawalek.size(), kawalek) == 0;
        },
        poczatekOstatniegoRekordu(znany));
}

OdczytZaZnanym wczytajZaZnanym(const std::string& sciezka, std::size_t dlugosc,
                               const std::function<bool(std::size_t pozycja, std::string_view kawalek)>& zgodne,
                               std::size_t od) {
    OdczytZaZnanym wynik;
    std::string reszta;
    {
        std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
        const Deskryptor fd(::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (!fd.czyOtwarty()) return wynik;
        struct stat info {};
        bool ok = ::fstat(*fd, &info) == 0 && S_ISREG(info.st_mode) &&
                  static_cast<std::uint64_t>(info.st_size) >= dlugosc && od <= dlugosc;
        std::vector<char> bufor(256 * 1024);
        std::size_t pozycja = od;
        while (ok) {
            const ssize_t n = ::pread(*fd, bufor.data(), bufor.size(), static_cast<off_t>(pozycja));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            if (n <= 0) break;
            const std::string_view kawalek(bufor.data(), static_cast<std::size_t>(n));
            const std::size_t wZnanym = pozycja < dlugosc ? std::min(kawalek.size(), dlugosc - pozycja) : 0;
            if (wZnanym > 0 && !zgodne(pozycja, kawalek.substr(0, wZnanym))) ok = false;
            if (!ok) break;
            reszta.append(kawalek.data() + wZnanym, kawalek.size() - wZnanym);
            pozycja += kawalek.size();
        }
        if (!ok || pozycja < dlugosc) return wynik;
    }
    // The known text ends with a whole record, so the records after it parse
    // as they would in the whole text.
    wynik.zmiana = ZmianaLancucha::BezZmian;
    try {
        przejdzRekordy(reszta, [&](const WidokRekordu& r) {
            wynik.nowe.push_back(SkladanieBloku::pusty());
            wpiszRekord(r, wynik.nowe.back());
        });
    } catch (const std::exception&) {
        wynik.nowe.clear();
        return wynik;
    }
    if (!wynik.nowe.empty()) wynik.zmiana = ZmianaLancucha::Dopisane;
    return wynik;
}

namespace {

WynikZastapienia zapiszTekstLancucha(const Blockchain& lancuch, const std::string& sciezka) {
    // Written in pieces of about a megabyte: the whole text never sits in
    // memory, which for a long chain saves more than building it costs.
    constexpr std::size_t kawalek = 1 << 20;
    std::string bufor;
    bufor.reserve(2 * kawalek);
    std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
    ZapisAtomowy zapis(sciezka, 0644);
    for (const auto& blok : lancuch.pobierzBloki()) {
        dopiszRekord(bufor, blok);
        if (bufor.size() >= kawalek) {
            if (!zapis.dopisz(bufor.data(), bufor.size())) return WynikZastapienia::NieZastapiony;
            bufor.clear();
        }
    }
    if (!zapis.dopisz(bufor.data(), bufor.size())) return WynikZastapienia::NieZastapiony;
    return zapis.zatwierdz();
}

}  // namespace

bool zastapionyZLinia(WynikZastapienia wynik, const std::string& sciezka) {
    if (wynik == WynikZastapienia::ZastapionyBezSynchronizacji)
        wypiszNaKonsole("Zapisano plik " + sciezka +
                        ", ale nie udalo sie zsynchronizowac folderu: zapis moze nie przetrwac awarii zasilania.\n");
    return wynik != WynikZastapienia::NieZastapiony;
}

bool zapiszLancuchDoPliku(const Blockchain& lancuch, const std::string& sciezka) {
    if (zastapionyZLinia(zapiszTekstLancucha(lancuch, sciezka), sciezka)) return true;
    wypiszNaKonsole("Nie udalo sie zapisac lancucha do pliku " + sciezka + ".\n");
    return false;
}

bool wykopBlokIZapisz(Blockchain& lancuch, const std::string& adresGornika, const std::string& sciezka,
                      const std::vector<Transakcja>& transakcje) {
    BlokadaLancucha blokada(sciezka);
    const OdczytLancucha odczyt = odczytajLancuchZPliku(lancuch, sciezka);
    if (odczyt == OdczytLancucha::BrakDostepu || odczyt == OdczytLancucha::NieZwyklyPlik ||
        odczyt == OdczytLancucha::BladOdczytu) {
        wypiszNaKonsole("Nie mozna odczytac pliku " + sciezka + " - blok nie zostal wykopany.\n");
        return false;
    }
    lancuch.wykopBlok(adresGornika, transakcje);
    if (zapiszLancuchDoPliku(lancuch, sciezka)) return true;
    std::vector<Blok> bloki;
    lancuch.zamienBloki(bloki);
    bloki.pop_back();
    lancuch.zamienBloki(bloki);
    return false;
}
