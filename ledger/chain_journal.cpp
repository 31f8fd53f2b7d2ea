#include "chain_journal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "chain_file.h"
#include "console/console.h"
#include "crypto/sha256.h"
#include "files/atomic_file.h"
#include "files/descriptor.h"
#include "files/file_read.h"

namespace {

const char* const naglowekRedo = "KETTLEBRIGHT-REDO 1\n";

bool zapiszWszystko(int fd, std::uint64_t pozycja, std::string_view tekst) {
    while (!tekst.empty()) {
        const ssize_t n = ::pwrite(fd, tekst.data(), tekst.size(), static_cast<off_t>(pozycja));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        tekst.remove_prefix(static_cast<std::size_t>(n));
        pozycja += static_cast<std::uint64_t>(n);
    }
    return true;
}

// Cuts at `ciecie`, writes `tekst` there and syncs: the same result however
// often it is repeated, which is what lets a redo record be applied again.
bool przytnijIDopisz(const std::string& sciezka, std::uint64_t ciecie, std::string_view tekst) {
    std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
    Deskryptor fd(::open(sciezka.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (*fd < 0) return false;
    struct stat info {};
    if (::fstat(*fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (static_cast<std::uint64_t>(info.st_size) != ciecie && ::ftruncate(*fd, static_cast<off_t>(ciecie)) != 0)
        return false;
    return zapiszWszystko(*fd, ciecie, tekst) && ::fdatasync(*fd) == 0;
}

// Bytes of the chain file before a cut, kept in the redo record: it is
// applied only to the file it was made for (same inode, same bytes there).
constexpr std::uint64_t dlugoscKotwicy = 512;

bool czytajZakres(int fd, std::uint64_t od, std::uint64_t ile, std::string& dane) {
    dane.resize(ile);
    std::uint64_t przeczytane = 0;
    while (przeczytane < ile) {
        const ssize_t n = ::pread(fd, &dane[przeczytane], ile - przeczytane, static_cast<off_t>(od + przeczytane));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        przeczytane += static_cast<std::uint64_t>(n);
    }
    return true;
}

std::string tekstRedo(std::uint64_t ciecie, std::uint64_t wezel, std::string_view kotwica, std::string_view tekst) {
    std::string tresc(kotwica);
    tresc.append(tekst.data(), tekst.size());
    std::string redo = naglowekRedo;
    redo += std::to_string(ciecie) + "\n" + std::to_string(wezel) + "\n" + std::to_string(kotwica.size()) + "\n" +
            std::to_string(tekst.size()) + "\n" + sha256Hex(tresc) + "\n";
    redo += tresc;
    return redo;
}

struct Redo {
    std::uint64_t ciecie = 0, wezel = 0;
    std::string_view kotwica, tekst;
};

// False when it is not one whole redo record.
bool czytajRedo(std::string_view redo, Redo& wynik) {
    const std::string_view naglowek(naglowekRedo);
    if (redo.substr(0, naglowek.size()) != naglowek) return false;
    redo.remove_prefix(naglowek.size());
    std::string_view linie[5];
    for (auto& linia : linie) {
        const std::size_t lf = redo.find('\n');
        if (lf == std::string_view::npos) return false;
        linia = redo.substr(0, lf);
        redo.remove_prefix(lf + 1);
    }
    unsigned long long liczby[4];
    for (int i = 0; i < 4; ++i) {
        const std::string_view linia = linie[i];
        if (linia.empty() || linia.size() > 19 || linia.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        liczby[i] = std::stoull(std::string(linia));
    }
    if (liczby[2] + liczby[3] != redo.size() || liczby[2] > liczby[0]) return false;
    if (sha256Hex(std::string(redo)) != linie[4]) return false;
    wynik.ciecie = liczby[0];
    wynik.wezel = liczby[1];
    wynik.kotwica = redo.substr(0, liczby[2]);
    wynik.tekst = redo.substr(liczby[2]);
    return true;
}

}  // namespace

std::string sciezkaRedo(const std::string& sciezkaLancucha) {
    return sciezkaLancucha + ".redo";
}

bool dopiszDoPlikuLancucha(const std::string& sciezka, std::uint64_t rozmiar, std::string_view tekst) {
    std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
    // Only a chain that starts from nothing creates the file.
    Deskryptor fd(::open(sciezka.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | (rozmiar == 0 ? O_CREAT : 0), 0644));
    if (*fd < 0) return false;
    struct stat info {};
    if (::fstat(*fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) != rozmiar)
        return false;
    if (zapiszWszystko(*fd, rozmiar, tekst) && ::fdatasync(*fd) == 0) return true;
    // A full disk or a failed sync: the records are not kept, nor a piece of
    // one (should this fail too, the next load drops the torn record).
    if (::ftruncate(*fd, static_cast<off_t>(rozmiar)) == 0) ::fdatasync(*fd);
    return false;
}

namespace {
// The chain file opened for reading when it is a regular file of at least
// `rozmiar` bytes; closed otherwise.
Deskryptor otworzDoOdczytu(const std::string& sciezka, std::uint64_t rozmiar, struct stat& info) {
    Deskryptor fd(::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.czyOtwarty() && ::fstat(*fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_size) >= rozmiar)
        return fd;
    return Deskryptor();
}
}  // namespace

bool czytajZPlikuLancucha(const std::string& sciezka, std::uint64_t od, std::uint64_t ile, std::string& dane) {
    std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
    struct stat info {};
    const Deskryptor fd = otworzDoOdczytu(sciezka, od + ile, info);
    return *fd >= 0 && czytajZakres(*fd, od, ile, dane);
}

bool zastapOgonPlikuLancucha(const std::string& sciezka, std::uint64_t ciecie, std::string_view tekst) {
    const std::string redo = sciezkaRedo(sciezka);
    std::string kotwica, staryOgon;
    std::uint64_t wezel = 0;
    {
        std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
        struct stat info {};
        const Deskryptor fd = otworzDoOdczytu(sciezka, ciecie, info);
        if (*fd < 0) return false;
        const std::uint64_t odKotwicy = ciecie - std::min(ciecie, dlugoscKotwicy);
        if (!czytajZakres(*fd, odKotwicy, ciecie - odKotwicy, kotwica) ||
            !czytajZakres(*fd, ciecie, static_cast<std::uint64_t>(info.st_size) - ciecie, staryOgon))
            return false;
        wezel = static_cast<std::uint64_t>(info.st_ino);
    }
    // A redo record that may not survive a crash must not lead the change: a
    // record left behind would finish, at the next start, a change that was
    // given up.
    const WynikZastapienia zapisRedo = zastapPlik(redo, tekstRedo(ciecie, wezel, kotwica, tekst));
    if (zapisRedo != WynikZastapienia::Zastapiony) {
        if (zapisRedo == WynikZastapienia::ZastapionyBezSynchronizacji) std::remove(redo.c_str());
        return false;
    }
    if (przytnijIDopisz(sciezka, ciecie, tekst)) {
        std::remove(redo.c_str());
        return true;
    }
    // The change did not happen: the old records go back. Should that fail
    // too, the redo record finishes the change once the file can be written.
    if (przytnijIDopisz(sciezka, ciecie, staryOgon)) std::remove(redo.c_str());
    return false;
}

bool przepiszOdPozycji(const std::string& sciezka, std::uint64_t ciecie, std::string_view tekst) {
    std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
    struct stat info {};
    const Deskryptor fd = otworzDoOdczytu(sciezka, ciecie, info);
    if (*fd < 0) return false;
    ZapisAtomowy zapis(sciezka, 0644);
    std::string kawalek;
    for (std::uint64_t pozycja = 0; pozycja < ciecie;) {
        const std::uint64_t ile = std::min<std::uint64_t>(ciecie - pozycja, 1 << 20);
        if (!czytajZakres(*fd, pozycja, ile, kawalek) || !zapis.dopisz(kawalek.data(), kawalek.size())) return false;
        pozycja += ile;
    }
    return zapis.dopisz(tekst.data(), tekst.size()) && zastapionyZLinia(zapis.zatwierdz(), sciezka);
}

bool przytnijPlikLancucha(const std::string& sciezka, std::uint64_t rozmiar) {
    return przytnijIDopisz(sciezka, rozmiar, {});
}

bool czyPrzerwanaZmiana(const std::string& sciezka) {
    struct stat info {};
    return ::lstat(sciezkaRedo(sciezka).c_str(), &info) == 0;
}

Dokonczenie dokonczPrzerwanaZmiane(const std::string& sciezka) {
    const std::string redo = sciezkaRedo(sciezka);
    ZawartoscPliku plik;
    if (!plik.wczytaj(redo)) return plik.stan() == StanPliku::Brak ? Dokonczenie::Nic : Dokonczenie::Blad;
    Redo zmiana;
    bool pasuje = czytajRedo(plik.widok(), zmiana);
    if (pasuje) {
        // Made for this very file: the same inode and the same bytes before the cut.
        std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
        Deskryptor fd(::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        struct stat info {};
        std::string kotwica;
        pasuje = *fd >= 0 && ::fstat(*fd, &info) == 0 && S_ISREG(info.st_mode) &&
                 static_cast<std::uint64_t>(info.st_ino) == zmiana.wezel &&
                 static_cast<std::uint64_t>(info.st_size) >= zmiana.ciecie &&
                 czytajZakres(*fd, zmiana.ciecie - zmiana.kotwica.size(), zmiana.kotwica.size(), kotwica) &&
                 kotwica == zmiana.kotwica;
    }
    if (!pasuje) {
        wypiszNaKonsole("Pominieto zapis zmiany lancucha, ktory nie pasuje do pliku (" + redo + ").\n");
        std::remove(redo.c_str());
        return Dokonczenie::Odrzucona;
    }
    if (!przytnijIDopisz(sciezka, zmiana.ciecie, zmiana.tekst)) return Dokonczenie::Blad;
    std::remove(redo.c_str());
    wypiszNaKonsole("Dokonczono przerwana zmiane lancucha w pliku " + sciezka + ".\n");
    return Dokonczenie::Dokonczona;
}
