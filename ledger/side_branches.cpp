/*
 * Keeps one branch per source name on disk, in a file named prefiks plus a counter, with its
 * metadata in a map. zacznij truncates the file and writes the first piece. dolacz appends later
 * pieces and updates height, end hash and byte count. czytaj reads back the recorded number of
 * bytes. znajdz and zacznij drop entries untouched for longer than wiek, and zacznij evicts the
 * least recently changed entries to respect maksGalezi. Every removal unlinks the file, and so
 * does the destructor.
 */
#include "side_branches.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "chain_journal.h"
#include "files/descriptor.h"

namespace {

// Writes the whole text, retrying after EINTR and after short writes. nowy truncates the file;
// otherwise the text is appended. Success also requires zamknij to succeed, so an error reported
// only at close still counts as a failure.
bool dopisz(const std::string& sciezka, std::string_view tekst, bool nowy) {
    Deskryptor fd(::open(sciezka.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (nowy ? O_TRUNC : O_APPEND), 0600));
    if (!fd.czyOtwarty()) return false;
    std::size_t zapisane = 0;
    while (zapisane < tekst.size()) {
        const ssize_t n = ::write(*fd, tekst.data() + zapisane, tekst.size() - zapisane);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes is treated as failure so the loop cannot spin forever.
        if (n <= 0) return false;
        zapisane += static_cast<std::size_t>(n);
    }
    return fd.zamknij();
}

}  // namespace

GaleziePoboczne::GaleziePoboczne(std::string p, std::size_t maks, std::chrono::seconds w)
    : prefiks(std::move(p)), maksGalezi(maks < 1 ? 1 : maks), wiek(w) {}

GaleziePoboczne::~GaleziePoboczne() {
    for (const auto& [zrodlo, wpis] : galezie) ::unlink(wpis.sciezka.c_str());
}

void GaleziePoboczne::usunPrzeterminowane() {
    const auto teraz = std::chrono::steady_clock::now();
    for (auto it = galezie.begin(); it != galezie.end();) {
        // Age is measured on steady_clock, so changes to the wall clock neither expire entries nor
        // keep them alive.
        if (teraz - it->second.zmiana > wiek) {
            ::unlink(it->second.sciezka.c_str());
            it = galezie.erase(it);
        } else {
            ++it;
        }
    }
}

std::optional<GaleziePoboczne::Galaz> GaleziePoboczne::znajdz(const std::string& zrodlo) {
    usunPrzeterminowane();
    const auto it = galezie.find(zrodlo);
    if (it == galezie.end()) return std::nullopt;
    return it->second.galaz;
}

bool GaleziePoboczne::zacznij(const std::string& zrodlo, const Galaz& galaz, std::string_view tekst) {
    // The source's old branch is removed first, so a restart never evicts another source's branch
    // to make room for itself.
    usun(zrodlo);
    usunPrzeterminowane();
    // Evicts by oldest zmiana until a slot is free; with maksGalezi 4 and four entries, exactly
    // one is removed.
    while (galezie.size() >= maksGalezi) {
        auto najstarsza = galezie.begin();
        for (auto it = galezie.begin(); it != galezie.end(); ++it)
            if (it->second.zmiana < najstarsza->second.zmiana) najstarsza = it;
        ::unlink(najstarsza->second.sciezka.c_str());
        galezie.erase(najstarsza);
    }
    Wpis wpis;
    wpis.galaz = galaz;
    // bajty comes from the written text, whatever value the caller's galaz held.
    wpis.galaz.bajty = tekst.size();
    // The counter only grows, so a restarted source gets a new file name within this object.
    wpis.sciezka = prefiks + std::to_string(++licznik);
    wpis.zmiana = std::chrono::steady_clock::now();
    // On failure the partial file is removed and the source has no entry, because usun already
    // dropped the old one.
    if (!dopisz(wpis.sciezka, tekst, true)) {
        ::unlink(wpis.sciezka.c_str());
        return false;
    }
    galezie.emplace(zrodlo, std::move(wpis));
    return true;
}

bool GaleziePoboczne::dolacz(const std::string& zrodlo, std::string_view tekst, std::int32_t blokow,
                             const std::string& hashKonca, std::uint64_t maksBajtow) {
    const auto it = galezie.find(zrodlo);
    if (it == galezie.end()) return false;
    Wpis& wpis = it->second;
    // An append that is too large or that fails drops the whole branch, since the file may now
    // hold a partial piece.
    if (wpis.galaz.bajty + tekst.size() > maksBajtow || !dopisz(wpis.sciezka, tekst, false)) {
        usun(zrodlo);
        return false;
    }
    wpis.galaz.wysokosc += blokow;
    wpis.galaz.hashKonca = hashKonca;
    wpis.galaz.bajty += tekst.size();
    wpis.zmiana = std::chrono::steady_clock::now();
    return true;
}

bool GaleziePoboczne::czytaj(const std::string& zrodlo, std::string& tekst) {
    const auto it = galezie.find(zrodlo);
    // Passes offset 0 and the recorded byte count, so only bytes from completed appends are
    // requested.
    return it != galezie.end() && czytajZPlikuLancucha(it->second.sciezka, 0, it->second.galaz.bajty, tekst);
}

void GaleziePoboczne::usun(const std::string& zrodlo) {
    const auto it = galezie.find(zrodlo);
    if (it == galezie.end()) return;
    ::unlink(it->second.sciezka.c_str());
    galezie.erase(it);
}

void GaleziePoboczne::usunPozostawione(const std::string& prefiks) {
    // Splits the prefix at its last slash; a prefix without a slash is searched in the current
    // directory.
    const std::size_t ukosnik = prefiks.rfind('/');
    const std::string folder = ukosnik == std::string::npos ? "." : prefiks.substr(0, ukosnik);
    const std::string poczatek = ukosnik == std::string::npos ? prefiks : prefiks.substr(ukosnik + 1);
    const Katalog katalog(::opendir(folder.c_str()));
    if (!katalog) return;
    while (const dirent* wpis = ::readdir(katalog.get())) {
        const std::string nazwa = wpis->d_name;
        // The name must be longer than the prefix and continue with digits only. Prefix "gal"
        // matches "gal12" but not "gal" or "gal1x".
        if (nazwa.size() <= poczatek.size() || nazwa.compare(0, poczatek.size(), poczatek) != 0) continue;
        if (nazwa.find_first_not_of("0123456789", poczatek.size()) != std::string::npos) continue;
        ::unlink((ukosnik == std::string::npos ? nazwa : folder + "/" + nazwa).c_str());
    }
}
