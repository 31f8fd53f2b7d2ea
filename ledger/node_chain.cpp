#include "node_chain.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "chain_journal.h"
#include "chain_validation.h"
#include "coin.h"
#include "console/console.h"
#include "files/file_read.h"
#include "transaction.h"
#include "transfer_note.h"
#include "wallet/wallet.h"

namespace {

using BlokadaOdczytu = std::shared_lock<std::shared_mutex>;
using BlokadaZapisu = std::unique_lock<std::shared_mutex>;

// Bytes [od, od + ile) of the file, under mutexPlikuLancucha.
bool czytajZakres(const std::string& sciezka, std::uint64_t od, std::uint64_t ile, std::string& dane) {
    std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    dane.resize(ile);
    std::uint64_t przeczytane = 0;
    bool ok = true;
    while (przeczytane < ile) {
        const ssize_t n = ::pread(fd, &dane[przeczytane], ile - przeczytane, static_cast<off_t>(od + przeczytane));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        przeczytane += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    return ok;
}

void liniaNieudanegoZapisu(const std::string& sciezka) {
    wypiszNaKonsole("Nie udalo sie zapisac lancucha do pliku " + sciezka + ".\n");
}

}  // namespace

bool LancuchWezla::Tozsamosc::operator==(const Tozsamosc& o) const {
    return istnieje == o.istnieje && urzadzenie == o.urzadzenie && wezel == o.wezel && rozmiar == o.rozmiar &&
           sekundy == o.sekundy && nanosekundy == o.nanosekundy;
}

LancuchWezla::LancuchWezla(std::string sciezka) : sciezkaPliku(std::move(sciezka)) {
    for (const Blok& blok : lancuch.pobierzBloki()) stan.dodaj(blok);
}

LancuchWezla::Tozsamosc LancuchWezla::tozsamoscPliku() const {
    Tozsamosc t;
    struct stat info {};
    if (::stat(sciezkaPliku.c_str(), &info) != 0) return t;
    t.istnieje = true;
    t.urzadzenie = static_cast<std::uint64_t>(info.st_dev);
    t.wezel = static_cast<std::uint64_t>(info.st_ino);
    t.rozmiar = static_cast<std::uint64_t>(info.st_size);
    t.sekundy = info.st_mtim.tv_sec;
    t.nanosekundy = info.st_mtim.tv_nsec;
    return t;
}

OdczytLancucha LancuchWezla::otworz() {
    BlokadaLancucha blokada(sciezkaPliku);
    dokonczPrzerwanaZmiane(sciezkaPliku);
    return wczytajCaly();
}

OdczytLancucha LancuchWezla::wczytajCaly() {
    const Tozsamosc przed = tozsamoscPliku();
    auto plik = std::make_unique<ZawartoscPliku>();
    bool wczytany;
    {
        std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
        wczytany = plik->wczytaj(sciezkaPliku);
    }
    Blockchain nowy;
    PolozenieRekordow polozenie;
    OdczytLancucha wynik = OdczytLancucha::Wczytany;
    if (!wczytany) {
        switch (plik->stan()) {
            case StanPliku::Brak:
                wynik = OdczytLancucha::Brak;
                break;
            case StanPliku::BrakDostepu:
                wynik = OdczytLancucha::BrakDostepu;
                break;
            case StanPliku::NieZwykly:
                wynik = OdczytLancucha::NieZwyklyPlik;
                break;
            default:
                wynik = OdczytLancucha::BladOdczytu;
                break;
        }
    } else if (!wczytajLancuchZPolozeniem(nowy, plik->widok(), polozenie)) {
        wynik = OdczytLancucha::Uszkodzony;
    } else if (polozenie.koniec < plik->widok().size()) {
        wypiszNaKonsole("Usunieto niepelny ostatni rekord z pliku " + sciezkaPliku + " (" +
                        std::to_string(plik->widok().size() - polozenie.koniec) + " bajtow).\n");
        if (!przytnijPlikLancucha(sciezkaPliku, polozenie.koniec)) wynik = OdczytLancucha::BladOdczytu;
    }
    plik.reset();

    StanRegul nowyStan;
    if (wynik == OdczytLancucha::Wczytany) {
        polozenie.poczatki.push_back(polozenie.koniec);
    } else {
        // The chain of a new object; a missing or damaged file is replaced
        // whole by the first change, an unreadable one never.
        nowy = Blockchain();
        polozenie.poczatki.clear();
    }
    for (const Blok& blok : nowy.pobierzBloki()) nowyStan.dodaj(blok);

    BlokadaZapisu zapis(mutexStanu);
    lancuch = std::move(nowy);
    stan = std::move(nowyStan);
    poczatki = std::move(polozenie.poczatki);
    zapisywalny = wynik == OdczytLancucha::Wczytany || wynik == OdczytLancucha::Brak ||
                  wynik == OdczytLancucha::Uszkodzony;
    znany = wynik == OdczytLancucha::Wczytany ? tozsamoscPliku() : przed;
    return wynik;
}

void LancuchWezla::uzgodnijZPlikiem() {
    const Tozsamosc teraz = tozsamoscPliku();
    if (teraz == znany) return;
    const std::size_t n = lancuch.pobierzBloki().size();
    // Grown on the same text (the tool appended blocks): read from the last
    // known record on, which must read back as the last known block.
    if (znany.istnieje && teraz.istnieje && teraz.urzadzenie == znany.urzadzenie && teraz.wezel == znany.wezel &&
        teraz.rozmiar > znany.rozmiar && poczatki.size() == n + 1) {
        const std::uint64_t od = poczatki[n - 1];
        std::string dane;
        std::vector<Blok> bloki;
        std::vector<std::uint64_t> konce;
        const std::size_t ostatniLf = czytajZakres(sciezkaPliku, od, teraz.rozmiar - od, dane) ? dane.rfind('\n')
                                                                                                 : std::string::npos;
        if (ostatniLf != std::string::npos &&
            wczytajBlokiZTekstu(std::string_view(dane).substr(0, ostatniLf + 1), bloki, &konce) && bloki.size() >= 1 &&
            bloki.front() == lancuch.pobierzBloki().back() && od + konce.front() <= znany.rozmiar) {
            if (od + konce.back() < teraz.rozmiar) przytnijPlikLancucha(sciezkaPliku, od + konce.back());
            BlokadaZapisu zapis(mutexStanu);
            std::vector<Blok> wszystkie;
            lancuch.zamienBloki(wszystkie);
            poczatki.back() = od + konce.front();
            for (std::size_t i = 1; i < bloki.size(); ++i) {
                stan.dodaj(bloki[i]);
                poczatki.push_back(od + konce[i]);
                wszystkie.push_back(std::move(bloki[i]));
            }
            lancuch.zamienBloki(wszystkie);
            znany = tozsamoscPliku();
            return;
        }
    }
    wczytajCaly();
}

std::int32_t LancuchWezla::wysokosc() const {
    BlokadaOdczytu odczyt(mutexStanu);
    return lancuch.wysokosc();
}

std::int64_t LancuchWezla::saldo(const std::string& adres) const {
    BlokadaOdczytu odczyt(mutexStanu);
    return stan.saldo(adres);
}

Blockchain LancuchWezla::kopia() const {
    BlokadaOdczytu odczyt(mutexStanu);
    return lancuch;
}

void LancuchWezla::czytaj(const std::function<void(const Blockchain&)>& czytaj) const {
    BlokadaOdczytu odczyt(mutexStanu);
    czytaj(lancuch);
}

std::shared_ptr<const LancuchDoWyslania> LancuchWezla::doWyslania() const {
    auto wynik = std::make_shared<LancuchDoWyslania>();
    wynik->wysokosc = wysokosc();
    wynik->tekst = [this] {
        {
            BlokadaOdczytu odczyt(mutexStanu);
            if (poczatki.empty()) return lancuchNaTekst(lancuch);
        }
        ZawartoscPliku plik;
        std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
        return plik.wczytaj(sciezkaPliku) ? std::string(plik.widok()) : std::string();
    };
    return wynik;
}

bool LancuchWezla::zapiszOgon(std::size_t wspolne, std::vector<Blok>& nowe) {
    const std::size_t n = lancuch.pobierzBloki().size();
    std::string tekst;
    std::vector<std::uint64_t> dlugosci;
    for (const Blok& blok : nowe) {
        const std::size_t przed = tekst.size();
        dopiszTekstBloku(tekst, blok);
        dlugosci.push_back(tekst.size() - przed);
    }

    bool zapisano;
    std::vector<std::uint64_t> nowePoczatki;
    if (wspolne == 0 || poczatki.empty()) {
        // No file to build on (missing, damaged, or another genesis): written whole.
        Blockchain calosc;
        std::vector<Blok> bloki(lancuch.pobierzBloki().begin(),
                                lancuch.pobierzBloki().begin() + static_cast<std::ptrdiff_t>(wspolne));
        bloki.insert(bloki.end(), nowe.begin(), nowe.end());
        std::string rekord;
        std::uint64_t pozycja = 0;
        for (const Blok& blok : bloki) {
            nowePoczatki.push_back(pozycja);
            rekord.clear();
            dopiszTekstBloku(rekord, blok);
            pozycja += rekord.size();
        }
        nowePoczatki.push_back(pozycja);
        calosc.zastapBloki(std::move(bloki));
        zapisano = zapiszLancuchDoPliku(calosc, sciezkaPliku);
        if (!zapisano) return false;
    } else {
        zapisano = wspolne == n ? dopiszDoPlikuLancucha(sciezkaPliku, poczatki[n], tekst)
                                : zastapOgonPlikuLancucha(sciezkaPliku, poczatki[wspolne], tekst);
        if (!zapisano) {
            liniaNieudanegoZapisu(sciezkaPliku);
            return false;
        }
        nowePoczatki.assign(poczatki.begin(), poczatki.begin() + static_cast<std::ptrdiff_t>(wspolne) + 1);
        for (const std::uint64_t dlugosc : dlugosci) nowePoczatki.push_back(nowePoczatki.back() + dlugosc);
    }

    BlokadaZapisu zapis(mutexStanu);
    std::vector<Blok> bloki;
    lancuch.zamienBloki(bloki);
    for (std::size_t i = bloki.size(); i > wspolne; --i) stan.cofnij(bloki[i - 1]);
    bloki.erase(bloki.begin() + static_cast<std::ptrdiff_t>(wspolne), bloki.end());
    for (Blok& blok : nowe) {
        stan.dodaj(blok);
        bloki.push_back(std::move(blok));
    }
    lancuch.zamienBloki(bloki);
    poczatki = std::move(nowePoczatki);
    znany = tozsamoscPliku();
    zapisywalny = true;
    return true;
}

bool LancuchWezla::wykopIDopisz(const std::string& adresGornika, std::vector<Transakcja> transakcje) {
    if (!zapisywalny) {
        wypiszNaKonsole("Nie mozna odczytac pliku " + sciezkaPliku + " - blok nie zostal wykopany.\n");
        return false;
    }
    const std::vector<Blok>& bloki = lancuch.pobierzBloki();
    transakcje.insert(transakcje.begin(), utworzNagrode(adresGornika, nagrodaZaBlok));
    Blok blok(static_cast<std::int32_t>(bloki.size()), std::move(transakcje),
              bloki.empty() ? std::string("0") : bloki.back().hash);
    blok.wykop(lancuch.trudnosc);
    std::vector<Blok> nowe;
    nowe.push_back(std::move(blok));
    return zapiszOgon(bloki.size(), nowe);
}

bool LancuchWezla::wykop(const std::string& adresGornika, const std::vector<Transakcja>& transakcje) {
    BlokadaLancucha blokada(sciezkaPliku);
    uzgodnijZPlikiem();
    return wykopIDopisz(adresGornika, transakcje);
}

Wysylka LancuchWezla::wyslij(const Portfel& portfel, const std::string& odbiorca, std::int64_t kwota) {
    Wysylka wysylka;
    BlokadaLancucha blokada(sciezkaPliku);
    uzgodnijZPlikiem();
    const std::string adres = portfel.kluczPublicznyHex();
    wysylka.saldo = stan.saldo(adres);
    if (wysylka.saldo < kwota) {
        wysylka.wynik = WynikWyslania::ZaMaloSrodkow;
        return wysylka;
    }
    const std::string opis = opisNowegoPrzelewu(lancuch, adres, odbiorca, kwota);
    wysylka.przelew = utworzIPodpiszTransakcje(portfel, odbiorca, kwota, opis);
    wysylka.wynik = wykopIDopisz(adres, {wysylka.przelew}) ? WynikWyslania::Wyslano : WynikWyslania::BladZapisu;
    return wysylka;
}

std::size_t LancuchWezla::wspolneBloki(const std::string& tekst) const {
    const std::size_t n = lancuch.pobierzBloki().size();
    if (poczatki.size() != n + 1) return 0;
    // The longest common run of bytes with the file: the records wholly
    // inside it read back as the same blocks.
    std::uint64_t zgodne = 0;
    bool rozne = false;
    {
        std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
        czytajKawalkami(sciezkaPliku, 1 << 20, [&](std::size_t pozycja, std::string_view kawalek) {
            if (pozycja >= poczatki.back() || pozycja >= tekst.size()) return false;
            const std::size_t ile = std::min<std::size_t>(
                {kawalek.size(), tekst.size() - pozycja, static_cast<std::size_t>(poczatki.back() - pozycja)});
            const auto roznica =
                std::mismatch(kawalek.begin(), kawalek.begin() + static_cast<std::ptrdiff_t>(ile),
                              tekst.begin() + static_cast<std::ptrdiff_t>(pozycja));
            zgodne = pozycja + static_cast<std::uint64_t>(roznica.first - kawalek.begin());
            rozne = roznica.first != kawalek.begin() + static_cast<std::ptrdiff_t>(ile);
            return !rozne;
        });
    }
    return static_cast<std::size_t>(std::upper_bound(poczatki.begin() + 1, poczatki.end(), zgodne) -
                                    (poczatki.begin() + 1));
}

PrzyjecieLancucha LancuchWezla::przyjmij(const std::string& tekst, const std::string& wlasnyAdres,
                                         const OpcjePrzyjecia& opcje) {
    PrzyjecieLancucha wynik;
    if (tekst.empty()) {
        wypiszNaKonsole("Nie udalo sie odebrac lancucha.\n");
        return wynik;
    }
    BlokadaLancucha blokada(sciezkaPliku);
    uzgodnijZPlikiem();
    const std::vector<Blok>& nasze = lancuch.pobierzBloki();
    const std::size_t n = nasze.size();
    const std::size_t wspolne = wspolneBloki(tekst);

    std::vector<Blok> nowe;
    const std::size_t od = wspolne == 0 ? 0 : static_cast<std::size_t>(poczatki[wspolne]);
    if (!wczytajBlokiZTekstu(std::string_view(tekst).substr(od), nowe) || wspolne + nowe.size() == 0) {
        wypiszNaKonsole("Otrzymane dane nie sa poprawnym lancuchem.\n");
        wynik.wynik = WynikPrzyjecia::NieLancuch;
        return wynik;
    }
    wynik.wysokoscOtrzymanego = static_cast<std::int32_t>(wspolne + nowe.size());

    StanPrzed przed;
    if (wspolne > 0) przed = stan.przed(nasze, wspolne, nasze[wspolne - 1].hash);
    const bool poprawny = wspolne == 0 ? sprawdzLancuch(nowe, lancuch.trudnosc, true)
                                       : sprawdzDalszeBloki(nowe, lancuch.trudnosc, true, przed);
    if (!poprawny) {
        wypiszNaKonsole("Otrzymany lancuch NIE jest poprawny - odrzucam.\n");
        wynik.wynik = WynikPrzyjecia::NiePoprawny;
        return wynik;
    }

    wynik.wysokoscWlasnego = static_cast<std::int32_t>(n);
    if (wynik.wysokoscOtrzymanego <= wynik.wysokoscWlasnego) {
        wypiszNaKonsole("Otrzymany lancuch (" + std::to_string(wynik.wysokoscOtrzymanego) +
                        " blokow) nie jest dluzszy niz moj (" + std::to_string(n) + " blokow) - zostaje przy swoim.\n");
        wynik.wynik = WynikPrzyjecia::NieDluzszy;
        return wynik;
    }
    if (!wlasnyAdres.empty()) {
        const std::int64_t stare = stan.saldo(wlasnyAdres);
        const std::int64_t nowe_ = obliczSaldoOd(nowe, 0, wlasnyAdres, wspolne > 0 ? przed.saldo(wlasnyAdres) : 0);
        wynik.saldoWlasne = stare;
        wynik.saldoOtrzymane = nowe_;
        if (nowe_ < stare) {
            bool tylkoNagrody = false;
            std::int32_t porzuconeBloki = 0;
            if (opcje.podazajZaNajdluzszym) {
                const BrakWlasnychMonet brak =
                    znajdzBrakWlasnychMonet(nasze.data() + wspolne, nasze.data() + n, nowe.data(),
                                            nowe.data() + nowe.size(), static_cast<std::int32_t>(wspolne), wlasnyAdres);
                tylkoNagrody = brak.brakujacePrzelewy.empty();
                porzuconeBloki = brak.blokiZNagroda;
            }
            if (!tylkoNagrody) {
                wypiszNaKonsole("Otrzymany lancuch jest dluzszy, ale ZMNIEJSZYLBY Twoje saldo (" +
                                std::to_string(stare) + " -> " + std::to_string(nowe_) + ") - odrzucam.\n");
                wynik.wynik = WynikPrzyjecia::ZmniejszaSaldo;
                auto otrzymany = std::make_shared<Blockchain>();
                std::vector<Blok> bloki(nasze.begin(), nasze.begin() + static_cast<std::ptrdiff_t>(wspolne));
                bloki.insert(bloki.end(), std::make_move_iterator(nowe.begin()), std::make_move_iterator(nowe.end()));
                otrzymany->zastapBloki(std::move(bloki));
                wynik.otrzymany = std::move(otrzymany);
                return wynik;
            }
            wypiszNaKonsole("Porzucono wlasne nagrody z " + std::to_string(porzuconeBloki) +
                            " zastapionych blokow (saldo " + std::to_string(stare) + " -> " + std::to_string(nowe_) +
                            ").\n");
        }
    }
    if (!zapiszOgon(wspolne, nowe)) {
        wypiszNaKonsole("Nie udalo sie zapisac otrzymanego lancucha (" + std::to_string(wynik.wysokoscOtrzymanego) +
                        " blokow) - zostaje przy swoim.\n");
        wynik.wynik = WynikPrzyjecia::NieZapisany;
        return wynik;
    }
    wypiszNaKonsole("Przyjeto nowy, dluzszy lancuch (" + std::to_string(wynik.wysokoscOtrzymanego) + " blokow).\n");
    wynik.wynik = WynikPrzyjecia::Przyjety;
    return wynik;
}
