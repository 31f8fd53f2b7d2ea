#include "chain_journal.h"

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
#include "files/file_read.h"

namespace {

const char* const naglowekRedo = "KETTLEBRIGHT-REDO 1\n";

class Deskryptor {
public:
    explicit Deskryptor(int fd) : fd(fd) {}
    ~Deskryptor() {
        if (fd >= 0) ::close(fd);
    }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    int operator*() const { return fd; }

private:
    int fd;
};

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

std::string tekstRedo(std::uint64_t ciecie, std::string_view tekst) {
    std::string redo = naglowekRedo;
    redo += std::to_string(ciecie) + "\n" + std::to_string(tekst.size()) + "\n" +
            sha256Hex(std::string(tekst)) + "\n";
    redo.append(tekst.data(), tekst.size());
    return redo;
}

// The cut and the text of a redo record; false when it is not one whole.
bool czytajRedo(std::string_view redo, std::uint64_t& ciecie, std::string_view& tekst) {
    const std::string_view naglowek(naglowekRedo);
    if (redo.substr(0, naglowek.size()) != naglowek) return false;
    redo.remove_prefix(naglowek.size());
    std::string_view linie[3];
    for (auto& linia : linie) {
        const std::size_t lf = redo.find('\n');
        if (lf == std::string_view::npos) return false;
        linia = redo.substr(0, lf);
        redo.remove_prefix(lf + 1);
    }
    try {
        std::size_t uzyte = 0;
        ciecie = std::stoull(std::string(linie[0]), &uzyte);
        if (uzyte != linie[0].size()) return false;
        const unsigned long long dlugosc = std::stoull(std::string(linie[1]), &uzyte);
        if (uzyte != linie[1].size() || dlugosc != redo.size()) return false;
    } catch (const std::exception&) {
        return false;
    }
    tekst = redo;
    return sha256Hex(std::string(tekst)) == linie[2];
}

}  // namespace

std::string sciezkaRedo(const std::string& sciezkaLancucha) {
    return sciezkaLancucha + ".redo";
}

bool dopiszDoPlikuLancucha(const std::string& sciezka, std::uint64_t rozmiar, std::string_view tekst) {
    std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
    Deskryptor fd(::open(sciezka.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644));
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

bool zastapOgonPlikuLancucha(const std::string& sciezka, std::uint64_t ciecie, std::string_view tekst) {
    const std::string redo = sciezkaRedo(sciezka);
    if (!zapiszPlikAtomowo(redo, tekstRedo(ciecie, tekst))) return false;
    if (!przytnijIDopisz(sciezka, ciecie, tekst)) return false;  // the redo record finishes it at the next start
    std::remove(redo.c_str());
    return true;
}

bool przytnijPlikLancucha(const std::string& sciezka, std::uint64_t rozmiar) {
    return przytnijIDopisz(sciezka, rozmiar, {});
}

Dokonczenie dokonczPrzerwanaZmiane(const std::string& sciezka) {
    const std::string redo = sciezkaRedo(sciezka);
    ZawartoscPliku plik;
    if (!plik.wczytaj(redo)) return plik.stan() == StanPliku::Brak ? Dokonczenie::Nic : Dokonczenie::Blad;
    std::uint64_t ciecie = 0;
    std::string_view tekst;
    struct stat info {};
    const bool pasuje = czytajRedo(plik.widok(), ciecie, tekst) && ::stat(sciezka.c_str(), &info) == 0 &&
                        static_cast<std::uint64_t>(info.st_size) >= ciecie;
    if (!pasuje) {
        wypiszNaKonsole("Pominieto niepelny zapis zmiany lancucha (" + redo + ").\n");
        std::remove(redo.c_str());
        return Dokonczenie::Odrzucona;
    }
    if (!przytnijIDopisz(sciezka, ciecie, tekst)) return Dokonczenie::Blad;
    std::remove(redo.c_str());
    wypiszNaKonsole("Dokonczono przerwana zmiane lancucha w pliku " + sciezka + ".\n");
    return Dokonczenie::Dokonczona;
}
