/*
 * Caches the fork file's height and the own balance in it, keyed by the file's stat identity, so
 * recomputing after each own block costs a stat and not a parse. zachowaj and przelicz both take
 * the object's mutex and refresh from the file first, so a file changed from outside is picked up.
 * przelicz also removes a fork that no longer matters and reports whether the figures changed.
 */
#include "network/fork_state.h"

#include <sys/stat.h>

#include <utility>

#include "files/file_read.h"
#include "ledger/chain_file.h"

StanRozwidlenia::StanRozwidlenia(std::string sciezkaRozwidlenia, std::string adres)
    : sciezka(std::move(sciezkaRozwidlenia)), adres(std::move(adres)) {}

bool StanRozwidlenia::Tozsamosc::operator==(const Tozsamosc& inna) const {
    // The modification time is compared to the nanosecond, so a rewrite with the same size and
    // inode still counts as new.
    return jest == inna.jest && rozmiar == inna.rozmiar && inode == inna.inode &&
           zmiana.tv_sec == inna.zmiana.tv_sec && zmiana.tv_nsec == inna.zmiana.tv_nsec;
}

StanRozwidlenia::Tozsamosc StanRozwidlenia::tozsamoscPliku() const {
    Tozsamosc wynik;
    struct stat opis {};
    if (::stat(sciezka.c_str(), &opis) != 0) return wynik;
    wynik.jest = true;
    wynik.rozmiar = opis.st_size;
    wynik.inode = static_cast<std::int64_t>(opis.st_ino);
    wynik.zmiana = opis.st_mtim;
    return wynik;
}

void StanRozwidlenia::odswiezZPliku() {
    const Tozsamosc teraz = tozsamoscPliku();
    if (teraz == wczytany) return;
    wczytany = teraz;
    // poprawny is cleared before the read, so a missing or unparsable file leaves no fork in
    // memory.
    poprawny = false;
    ZawartoscPliku plik;
    Blockchain rozwidlenie;
    if (teraz.jest && plik.wczytaj(sciezka) && wczytajLancuchZTekstu(rozwidlenie, std::string(plik.widok()))) {
        poprawny = true;
        wysokosc = rozwidlenie.wysokosc();
        saldo = adres.empty() ? 0 : rozwidlenie.obliczSaldo(adres);
    }
}

bool StanRozwidlenia::zachowaj(const std::string& tekst, std::int32_t wysokoscKandydata, std::int64_t saldoKandydata) {
    std::lock_guard<std::mutex> blokada(mutex);
    if (tekst.size() > maksRozmiar) return false;
    odswiezZPliku();
    // The candidate must hold more own coins than the kept fork, or as many and be taller. A kept
    // fork at 50 coins and height 20 refuses a candidate at 50 and 20.
    if (poprawny && !(saldoKandydata > saldo || (saldoKandydata == saldo && wysokoscKandydata > wysokosc)))
        return false;
    if (!zapiszRozwidlenie(tekst, sciezka)) return false;
    wczytany = tozsamoscPliku();
    poprawny = true;
    wysokosc = wysokoscKandydata;
    saldo = saldoKandydata;
    return true;
}

bool StanRozwidlenia::przelicz(const LancuchWezla& wlasny, InformacjaORozwidleniu& wynik) {
    std::lock_guard<std::mutex> blokada(mutex);
    odswiezZPliku();
    InformacjaORozwidleniu informacja;
    if (poprawny) {
        informacja = opiszRozwidlenie(wysokosc, wlasny.wysokosc(), adres.empty() ? 0 : wlasny.saldo(adres), saldo);
        if (!informacja.istnieje || informacja.brakujaceSaldo == 0) {
            usunRozwidlenieJesliNiezmienione(sciezka, wczytany.rozmiar, wczytany.inode);
            informacja = {};
        }
    }
    wynik = informacja;
    const bool zmiana = informacja.istnieje != ostatnie.istnieje || informacja.oIleDluzszy != ostatnie.oIleDluzszy ||
                        informacja.brakujaceSaldo != ostatnie.brakujaceSaldo;
    ostatnie = informacja;
    return zmiana;
}
