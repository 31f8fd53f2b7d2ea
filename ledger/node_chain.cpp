/*
 * Keeps a node's block chain in a file and the balances and signatures derived from it, and lets
 * threads and other processes share that file. Each public call that can change the chain takes
 * the chain lock on the path, then calls uzgodnijZPlikiem, which re-reads the file, or only its
 * appended records, when the file's identity has changed since it was last known. The blocks stay
 * on disk and only the byte offsets of their records are held, so single blocks or ranges are read
 * back on demand. A counter of rewrites, with the blocks each one kept, lets readers that remember
 * an older version tell which of their blocks are still valid. Incoming chains, whole or in
 * pieces, go through rozstrzygnij, which checks length, validity and the node's own balance before
 * zapiszOgon appends, cuts or rewrites the file.
 */
#include "node_chain.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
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

// Received chain texts longer than this are sampled for work before their
// blocks are built.
constexpr std::size_t tekstBezProbek = 4u << 20;

// Used on every path where a write fails, so each such failure prints the same message.
void liniaNieudanegoZapisu(const std::string& sciezka) {
    wypiszNaKonsole("Nie udalo sie zapisac lancucha do pliku " + sciezka + ".\n");
}

}  // namespace

// All six fields must match; any change of size, modification time, inode or device, or the file
// appearing or vanishing, makes uzgodnijZPlikiem look at the file again.
bool LancuchWezla::Tozsamosc::operator==(const Tozsamosc& o) const {
    return istnieje == o.istnieje && urzadzenie == o.urzadzenie && wezel == o.wezel && rozmiar == o.rozmiar &&
           sekundy == o.sekundy && nanosekundy == o.nanosekundy;
}

namespace {
Blockchain nowyLancuch() {
    return Blockchain();
}
}  // namespace

LancuchWezla::LancuchWezla(std::string sciezka)
    : LancuchWezla(std::move(sciezka), nowyLancuch()) {}

// Starts with no records: the given chain's blocks live in bezPliku and poczatki stays empty,
// which marks every block as read from memory rather than from the file.
LancuchWezla::LancuchWezla(std::string sciezka, Blockchain nowy)
    : sciezkaPliku(std::move(sciezka)), trudnosc(nowy.trudnosc), ostatni(nowy.pobierzBloki().back()) {
    bezPliku = nowy.pobierzBloki();
    bloki = bezPliku.size();
    for (const Blok& blok : bezPliku) stan.dodaj(blok);
}

// Only existence, device, inode, size and modification time are taken. When stat fails the default
// identity is returned, so a missing file compares equal only to another missing file.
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

// The interrupted change is finished under the chain lock before the first read, so a half-applied
// change is never parsed as the chain.
OdczytLancucha LancuchWezla::otworz() {
    BlokadaLancucha blokada(sciezkaPliku);
    dokonczPrzerwanaZmiane(sciezkaPliku);
    return wczytajCaly();
}

OdczytLancucha LancuchWezla::wczytajCaly() {
    // Taken before the read: on failure it becomes the known identity, so any later change to the
    // file, even one made during this read, triggers another full read.
    const Tozsamosc przed = tozsamoscPliku();
    auto plik = std::make_unique<ZawartoscPliku>();
    bool wczytany;
    {
        // The file mutex serialises this read with this object's other file reads and writes.
        std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
        wczytany = plik->wczytaj(sciezkaPliku);
    }
    OdczytLancucha wynik = OdczytLancucha::Wczytany;
    StanRegul nowyStan;
    std::vector<std::uint64_t> nowePoczatki;
    std::uint64_t koniec = 0;
    std::size_t ile = 0;
    std::unique_ptr<Blok> nowyOstatni;
    // Readers keep the blocks the new file shares with the old chain: a block
    // with the same hash at the same place ends the same blocks.
    const std::size_t stareBloki = poczatki.empty() ? 0 : bloki;
    // Only a chain that came from the file has offsets the new file can share; a chain held in
    // memory counts as zero old blocks.
    const std::string staryHash = stareBloki > 0 ? ostatni.hash : std::string();
    bool zgodnyPoczatek = false;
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
    } else {
        // A last line without its line feed is a write that did not finish.
        const std::string_view calosc = plik->widok();
        // Text after the last line feed is left out of parsing; with no line feed at all nothing
        // is parsed and the file counts as damaged.
        const std::size_t ostatniLf = calosc.rfind('\n');
        const std::string_view tekst = calosc.substr(0, ostatniLf == std::string_view::npos ? 0 : ostatniLf + 1);
        // A block with a transfer takes some 550 bytes of text.
        nowyStan.zarezerwuj(tekst.size() / 512);
        const bool przeczytany = przejdzBlokiTekstu(tekst, [&](const Blok& blok, std::uint64_t od, std::uint64_t doK) {
            // Compares only the block at the old last position: for an old chain of 10 blocks, the
            // tenth parsed block must carry the old last hash for the first 10 to count as kept.
            if (stareBloki > 0 && ile + 1 == stareBloki) zgodnyPoczatek = blok.hash == staryHash;
            nowyStan.dodaj(blok);
            nowePoczatki.push_back(od);
            koniec = doK;
            ++ile;
            // The last block is copied here, since the text it was parsed from is freed before the
            // state is replaced.
            if (!nowyOstatni) nowyOstatni = std::make_unique<Blok>(blok);
            else *nowyOstatni = blok;
        });
        // An empty file or one whose records do not parse is damaged; it stays writable below, so
        // the first change replaces it.
        if (!przeczytany || ile == 0) {
            wynik = OdczytLancucha::Uszkodzony;
        } else if (koniec < calosc.size()) {
            wypiszNaKonsole("Usunieto niepelny ostatni rekord z pliku " + sciezkaPliku + " (" +
                            std::to_string(calosc.size() - koniec) + " bajtow).\n");
            // The partial record is cut off on disk so the next append starts right after the last
            // whole record; if the cut fails the file is treated as unreadable and locked against
            // writes.
            if (!przytnijPlikLancucha(sciezkaPliku, koniec)) wynik = OdczytLancucha::BladOdczytu;
        }
    }
    // The file's contents are freed before the state lock is taken, so readers never wait while
    // they are released.
    plik.reset();

    BlokadaZapisu zapis(mutexStanu);
    // Every full read counts as a rewrite, keeping the old blocks only when the new file read back
    // with the same hash at the old last position; otherwise readers must start from block 0.
    odnotujPrzepisanie(wynik == OdczytLancucha::Wczytany && zgodnyPoczatek ? stareBloki : 0);
    if (wynik == OdczytLancucha::Wczytany) {
        // The end offset closes the list, so poczatki has one more entry than there are blocks and
        // block i spans poczatki[i] to poczatki[i + 1].
        nowePoczatki.push_back(koniec);
        stan = std::move(nowyStan);
        poczatki = std::move(nowePoczatki);
        bloki = ile;
        ostatni = std::move(*nowyOstatni);
        bezPliku.clear();
        // Read after any truncation above, so the known identity matches the trimmed file.
        znany = tozsamoscPliku();
    } else {
        // The chain of a new object; a missing or damaged file is replaced
        // whole by the first change, an unreadable one never.
        Blockchain nowy;
        stan.wyczysc();
        for (const Blok& blok : nowy.pobierzBloki()) stan.dodaj(blok);
        bezPliku = nowy.pobierzBloki();
        poczatki.clear();
        bloki = bezPliku.size();
        ostatni = bezPliku.back();
        znany = przed;
    }
    // Missing or damaged files may be replaced by a change; a file that exists but cannot be
    // accessed, is not a regular file or failed to read is never overwritten.
    zapisywalny = wynik == OdczytLancucha::Wczytany || wynik == OdczytLancucha::Brak ||
                  wynik == OdczytLancucha::Uszkodzony;
    ostatniOdczyt = wynik;
    return wynik;
}

// Returns blocks in the half-open range [od, doBloku); doBloku must not exceed the block count,
// since it indexes poczatki. Callers hold the state lock or the chain lock.
bool LancuchWezla::czytajBloki(std::size_t od, std::size_t doBloku, std::vector<Blok>& wynik) const {
    wynik.clear();
    if (od >= doBloku) return true;
    if (poczatki.empty()) {
        wynik.assign(bezPliku.begin() + static_cast<std::ptrdiff_t>(od),
                     bezPliku.begin() + static_cast<std::ptrdiff_t>(doBloku));
        return true;
    }
    std::string dane;
    // One read covers the whole range, from the first block's offset to the end offset of the last
    // one.
    if (!czytajZPlikuLancucha(sciezkaPliku, poczatki[od], poczatki[doBloku] - poczatki[od], dane)) return false;
    // A count that differs from the range means the file no longer holds these records where the
    // offsets say.
    return wczytajBlokiZTekstu(dane, wynik) && wynik.size() == doBloku - od;
}

// Brings memory in line with the file after another process may have changed it; callers hold the
// chain lock.
void LancuchWezla::uzgodnijZPlikiem() {
    // A change that could not be written nor undone is finished first.
    if (czyPrzerwanaZmiana(sciezkaPliku)) {
        {
            BlokadaZapisu zapis(mutexStanu);
            dokonczPrzerwanaZmiane(sciezkaPliku);
        }
        wczytajCaly();
        return;
    }
    const Tozsamosc teraz = tozsamoscPliku();
    // Unchanged identity means nothing to read.
    if (teraz == znany) return;
    // Grown behind the last known block (the tool appended blocks): only the
    // records from that block on are read; it must read back as that block.
    if (znany.istnieje && teraz.istnieje && teraz.urzadzenie == znany.urzadzenie && teraz.wezel == znany.wezel &&
        teraz.rozmiar > znany.rozmiar && poczatki.size() == bloki + 1) {
        // Reading starts at the last known block, not after it, so the file can prove that this
        // block is still in place before the new ones are trusted. For example, with the last
        // block at offset 450 and known size 1000, a file grown to 1600 bytes is read from 450 for
        // 1150 bytes.
        const std::uint64_t od = poczatki[bloki - 1];
        std::string dane;
        std::vector<Blok> nowe;
        std::vector<std::uint64_t> konce;
        // A failed read or text without any line feed leaves npos, which falls through to a full
        // read.
        const std::size_t ostatniLf = czytajZPlikuLancucha(sciezkaPliku, od, teraz.rozmiar - od, dane) ? dane.rfind('\n')
                                                                                                 : std::string::npos;
        // The first parsed block must equal the last known one and end exactly at the old size
        // (450 + 550 == 1000 in the example); anything else means the file was changed, not
        // appended to.
        if (ostatniLf != std::string::npos &&
            wczytajBlokiZTekstu(std::string_view(dane).substr(0, ostatniLf + 1), nowe, &konce) && !nowe.empty() &&
            nowe.front() == ostatni && od + konce.front() == znany.rozmiar) {
            // A partial record at the new end is cut off, as in a full read.
            if (od + konce.back() < teraz.rozmiar) przytnijPlikLancucha(sciezkaPliku, od + konce.back());
            BlokadaZapisu zapis(mutexStanu);
            // Starts at 1 because the first parsed block is the one already held; each end offset
            // becomes the start of the next block.
            for (std::size_t i = 1; i < nowe.size(); ++i) {
                stan.dodaj(nowe[i]);
                poczatki.push_back(od + konce[i]);
            }
            // An append does not count as a rewrite, so readers' versions stay valid and they only
            // fetch the new blocks.
            bloki += nowe.size() - 1;
            ostatni = std::move(nowe.back());
            znany = tozsamoscPliku();
            return;
        }
    }
    wczytajCaly();
}

// Heights are block counts: a chain holding only genesis has height 1.
std::int32_t LancuchWezla::wysokosc() const {
    BlokadaOdczytu odczyt(mutexStanu);
    return static_cast<std::int32_t>(bloki);
}

std::int64_t LancuchWezla::saldo(const std::string& adres) const {
    BlokadaOdczytu odczyt(mutexStanu);
    return stan.saldo(adres);
}

Blok LancuchWezla::ostatniBlok() const {
    BlokadaOdczytu odczyt(mutexStanu);
    return ostatni;
}

// Returns a default Blockchain when the blocks cannot be read back from the file.
Blockchain LancuchWezla::kopia() {
    BlokadaLancucha blokada(sciezkaPliku);
    uzgodnijZPlikiem();
    std::vector<Blok> wszystkie;
    Blockchain wynik;
    if (czytajBloki(0, bloki, wszystkie)) wynik.zastapBloki(std::move(wszystkie));
    return wynik;
}

// Remembers only the last 64 rewrites; a reader whose version is older than all of them can keep
// nothing.
void LancuchWezla::odnotujPrzepisanie(std::size_t zachowane) {
    ++przepisania;
    przepisaniaOstatnie.emplace_back(przepisania, zachowane);
    if (przepisaniaOstatnie.size() > 64) przepisaniaOstatnie.pop_front();
}

// The first blocks of a reader's chain that every change since has kept; 0
// when a change it missed is no longer remembered.
std::size_t LancuchWezla::zachowaneOd(const WersjaLancucha& znana) const {
    // The reader can keep no more blocks than it knew of nor more than the chain now has.
    std::size_t zachowane = std::min(znana.bloki, bloki);
    std::uint64_t nastepne = znana.przepisania + 1;
    // Entries up to the reader's version are skipped; from there the numbers must run on without a
    // gap, each rewrite lowering the kept count to what it kept. For example, a reader at rewrite
    // 5 with 20 blocks, and remembered entries (6, 15) and (7, 18) with the counter at 7, keeps 15
    // blocks.
    for (const auto& [numer, ile] : przepisaniaOstatnie) {
        if (numer < nastepne) continue;
        // A gap means a rewrite the reader missed was dropped from memory, so nothing of its chain
        // can be vouched for.
        if (numer != nastepne) return 0;
        zachowane = std::min(zachowane, ile);
        ++nastepne;
    }
    // The walk must reach the current counter; if the last rewrites were not found, the answer is
    // 0.
    return nastepne == przepisania + 1 ? zachowane : 0;
}

bool LancuchWezla::czytaj(const WersjaLancucha& wersja, std::size_t od, std::size_t doBloku,
                          std::vector<Blok>& wynik) const {
    BlokadaOdczytu odczyt(mutexStanu);
    // A reader claiming a newer version than exists gets nothing.
    const std::size_t niezmienione = wersja.przepisania == przepisania ? std::min(wersja.bloki, bloki)
                                     : wersja.przepisania < przepisania ? zachowaneOd(wersja)
                                                                        : 0;
    // Only blocks within the part the reader's version shares with the current chain may be read;
    // the range is checked before the file is touched.
    if (od > doBloku || doBloku > niezmienione) return false;
    if (!czytajBloki(od, doBloku, wynik)) return false;
    // Another process may have written the file meanwhile: its records are not these.
    for (std::size_t i = 0; i < wynik.size(); ++i)
        if (wynik[i].indeks != static_cast<std::int32_t>(od + i)) return false;
    return true;
}

ZmianyLancucha LancuchWezla::zmianyOd(const WersjaLancucha& znana, std::size_t maksBlokow) {
    BlokadaLancucha blokada(sciezkaPliku);
    uzgodnijZPlikiem();
    ZmianyLancucha wynik;
    // Changes happen only under the chain lock, which is held here.
    wynik.dopisane = znana.przepisania == przepisania && znana.bloki <= bloki;
    wynik.od = wynik.dopisane ? znana.bloki : znana.przepisania < przepisania ? zachowaneOd(znana) : 0;
    // At most maksBlokow blocks are returned; the returned version ends at the last block sent, so
    // the next call continues from there.
    const std::size_t doBloku = bloki - wynik.od > maksBlokow ? wynik.od + maksBlokow : bloki;
    wynik.wersja = {doBloku, przepisania};
    // A file that exists but could not be read as a chain is not shown as
    // the genesis block the node keeps meanwhile.
    const bool zPliku = !poczatki.empty() || ostatniOdczyt == OdczytLancucha::Brak;
    // When the file is missing the in-memory genesis is shown; when it is damaged or unreadable no
    // blocks are returned at all.
    wynik.odczytane = zPliku && czytajBloki(wynik.od, doBloku, wynik.bloki);
    return wynik;
}

// The returned snapshot's functions capture this object, which must outlive them; the height is
// taken once, the text and slices when called.
std::shared_ptr<const LancuchDoWyslania> LancuchWezla::doWyslania() const {
    auto wynik = std::make_shared<LancuchDoWyslania>();
    wynik->wysokosc = wysokosc();
    wynik->tekst = [this] {
        // In pieces, the file mutex held for each only: appends go on meanwhile
        // (they leave the records read so far alone); a cut or a rewrite
        // meanwhile makes the read start again.
        constexpr std::uint64_t kawalek = 8u << 20;
        // At most three tries; if each one meets a rewrite or a failed read, an empty text is
        // returned.
        for (int proba = 0; proba < 3; ++proba) {
            std::uint64_t koniec = 0, przed = 0;
            {
                BlokadaOdczytu odczyt(mutexStanu);
                if (poczatki.empty()) {
                    std::string tekst;
                    for (const Blok& blok : bezPliku) dopiszTekstBloku(tekst, blok);
                    return tekst;
                }
                // Offset and rewrite counter are taken together under the state lock, so the check
                // below can tell whether the bytes read still belong to the same chain.
                koniec = poczatki.back();
                przed = przepisania;
            }
            std::string tekst, czesc;
            tekst.reserve(koniec);
            bool przeczytany = true;
            // Reads stop at the first failed piece; the partial text is then dropped by the check
            // below.
            for (std::uint64_t od = 0; od < koniec && przeczytany; od += kawalek) {
                przeczytany = czytajZPlikuLancucha(sciezkaPliku, od, std::min(kawalek, koniec - od), czesc);
                tekst += czesc;
            }
            BlokadaOdczytu odczyt(mutexStanu);
            // An unchanged counter means no cut or rewrite happened during the read, so the bytes
            // up to the recorded end are still the chain's records.
            if (przeczytany && przepisania == przed) return tekst;
        }
        return std::string();
    };
    // Both delegate to methods that take the shared state lock themselves.
    wynik->lokator = [this] { return lokator(); };
    wynik->wycinek = [this](const std::vector<PunktLancucha>& punkty, std::size_t maksBajtow, std::size_t maksBlokow) {
        return wycinek(punkty, maksBajtow, maksBlokow);
    };
    return wynik;
}

// Replaces everything after the first wspolne blocks with nowe, in the file and then in memory;
// nowe may be moved from. Callers hold the chain lock.
bool LancuchWezla::zapiszOgon(std::size_t wspolne, std::vector<Blok>& nowe) {
    std::string tekst;
    std::vector<std::uint64_t> dlugosci;
    // Each new block's text length is kept, so offsets can be extended without reading the file
    // back.
    for (const Blok& blok : nowe) {
        const std::size_t przed = tekst.size();
        dopiszTekstBloku(tekst, blok);
        dlugosci.push_back(tekst.size() - przed);
    }

    // Read before the write, while the old records are still on disk: the state is undone from
    // them afterwards.
    std::vector<Blok> usuniete;  // own blocks the new ones replace, for the state
    std::vector<std::uint64_t> nowePoczatki;
    std::unique_ptr<StanRegul> nowyStan;
    // Readers of the file's records under the shared lock (a push reading the
    // blocks a peer lacks) must not see a cut or a rewrite; an append leaves
    // every record they can know of in place.
    BlokadaZapisu zapis(mutexStanu, std::defer_lock);
    // With no file records, or nothing in common, the file is built from scratch.
    const bool calyPlik = wspolne == 0 || poczatki.empty();
    if (!calyPlik && wspolne != bloki && !czytajBloki(wspolne, bloki, usuniete)) {
        liniaNieudanegoZapisu(sciezkaPliku);
        return false;
    }
    // A pure append writes without the exclusive lock, so readers keep going during the disk
    // write; a cut or a rewrite takes the lock first.
    if (calyPlik || wspolne != bloki) zapis.lock();
    if (calyPlik) {
        // No file to build on (missing, damaged, or another genesis): written whole.
        std::vector<Blok> calosc;
        // The common blocks come from memory or from the old file, before it is overwritten.
        if (!czytajBloki(0, wspolne, calosc)) {
            liniaNieudanegoZapisu(sciezkaPliku);
            return false;
        }
        calosc.insert(calosc.end(), nowe.begin(), nowe.end());
        std::string rekord;
        // Offsets are computed from each block's serialised text, which the whole-file write is
        // expected to produce byte for byte.
        std::uint64_t pozycja = 0;
        for (const Blok& blok : calosc) {
            nowePoczatki.push_back(pozycja);
            rekord.clear();
            dopiszTekstBloku(rekord, blok);
            pozycja += rekord.size();
        }
        nowePoczatki.push_back(pozycja);
        // A fresh state is built from all blocks instead of undoing the old one, since the old one
        // may not match the new genesis.
        nowyStan = std::make_unique<StanRegul>();
        for (const Blok& blok : calosc) nowyStan->dodaj(blok);
        Blockchain doZapisu;
        doZapisu.zastapBloki(std::move(calosc));
        if (!zapiszLancuchDoPliku(doZapisu, sciezkaPliku)) return false;
    } else {
        // Old records of more than this are not copied into a redo record:
        // the file is written anew instead.
        constexpr std::uint64_t najwiekszyOgon = 64u << 20;
        // Three ways: append at the end offset; replace the tail through the journal when the old
        // records after the common part are at most 64 MiB; otherwise rewrite from that position.
        const bool zapisano =
            wspolne == bloki ? dopiszDoPlikuLancucha(sciezkaPliku, poczatki[bloki], tekst)
            : poczatki[bloki] - poczatki[wspolne] <= najwiekszyOgon
                ? zastapOgonPlikuLancucha(sciezkaPliku, poczatki[wspolne], tekst)
                : przepiszOdPozycji(sciezkaPliku, poczatki[wspolne], tekst);
        if (!zapisano) {
            liniaNieudanegoZapisu(sciezkaPliku);
            return false;
        }
    }

    // Only when the lock was taken before writing, which means a cut or a rewrite; an append is
    // not counted.
    if (zapis.owns_lock()) odnotujPrzepisanie(wspolne);
    if (!zapis.owns_lock()) zapis.lock();
    if (nowyStan) {
        stan = std::move(*nowyStan);
    } else {
        // Removed blocks are undone last to first, the reverse of how they were added, before the
        // new ones are applied.
        for (std::size_t i = usuniete.size(); i > 0; --i) stan.cofnij(usuniete[i - 1]);
        for (const Blok& blok : nowe) stan.dodaj(blok);
    }
    bloki = wspolne + nowe.size();
    if (!nowe.empty()) ostatni = std::move(nowe.back());
    if (nowyStan) {
        poczatki = std::move(nowePoczatki);
    } else {
        // In place: a copy would cost the whole chain's positions per block.
        poczatki.resize(wspolne + 1);
        for (const std::uint64_t dlugosc : dlugosci) poczatki.push_back(poczatki.back() + dlugosc);
    }
    bezPliku.clear();
    // The identity after the write becomes the known one, so this object's own write does not look
    // like a foreign change.
    znany = tozsamoscPliku();
    zapisywalny = true;
    return true;
}

// Callers hold the chain lock and have synced with the file.
bool LancuchWezla::wykopIDopisz(const std::string& adresGornika, std::vector<Transakcja> transakcje) {
    if (!zapisywalny) {
        wypiszNaKonsole("Nie mozna odczytac pliku " + sciezkaPliku + " - blok nie zostal wykopany.\n");
        return false;
    }
    // The reward transaction goes first in the block, before the given ones.
    transakcje.insert(transakcje.begin(), utworzNagrode(adresGornika, nagrodaZaBlok));
    // The new block's index equals the current height and it links to the last block's hash.
    Blok blok(static_cast<std::int32_t>(bloki), std::move(transakcje), ostatni.hash);
    blok.wykop(trudnosc);
    std::vector<Blok> nowe;
    nowe.push_back(std::move(blok));
    // Nothing in common is dropped: this is an append, or a whole-file write when the chain lives
    // only in memory.
    return zapiszOgon(bloki, nowe);
}

bool LancuchWezla::wykop(const std::string& adresGornika, const std::vector<Transakcja>& transakcje) {
    BlokadaLancucha blokada(sciezkaPliku);
    uzgodnijZPlikiem();
    return wykopIDopisz(adresGornika, transakcje);
}

// Pays kwota from the wallet's public key to odbiorca by mining a block that holds the transfer,
// with the reward going to the sender.
Wysylka LancuchWezla::wyslij(const Portfel& portfel, const std::string& odbiorca, std::int64_t kwota) {
    Wysylka wysylka;
    BlokadaLancucha blokada(sciezkaPliku);
    uzgodnijZPlikiem();
    const std::string adres = portfel.kluczPublicznyHex();
    wysylka.saldo = stan.saldo(adres);
    // Checked against the state after syncing with the file, so blocks another process appended
    // count.
    if (wysylka.saldo < kwota) {
        wysylka.wynik = WynikWyslania::ZaMaloSrodkow;
        return wysylka;
    }
    // Signing is deterministic: this very transfer signed again gives the
    // signature it has in the chain, which the replay rule refuses.
    wysylka.przelew = podpiszNowyPrzelew(portfel, odbiorca, kwota,
                                         [&](const BajtyPodpisu& podpis) { return stan.czyPodpis(podpis); });
    // The block goes through the same writability check and write as plain mining; a failure is
    // reported as a write error, with the signed transfer still returned.
    wysylka.wynik = wykopIDopisz(adres, {wysylka.przelew}) ? WynikWyslania::Wyslano : WynikWyslania::BladZapisu;
    return wysylka;
}

// Counts how many of the own blocks are found byte for byte at the start of the received text; 0
// when the chain is not backed by consistent file offsets.
std::size_t LancuchWezla::wspolneBloki(const std::string& tekst) const {
    if (poczatki.size() != bloki + 1) return 0;
    // The longest common run of bytes with the file: the records wholly
    // inside it read back as the same blocks.
    std::uint64_t zgodne = 0;
    {
        std::lock_guard<std::mutex> blokada(mutexPlikuLancucha);
        // Stops at the first piece with a difference or once the file's known end or the text's
        // end is passed; zgodne holds the count of matching bytes.
        czytajKawalkami(sciezkaPliku, 1 << 20, [&](std::size_t pozycja, std::string_view kawalek) {
            if (pozycja >= poczatki.back() || pozycja >= tekst.size()) return false;
            const std::size_t ile = std::min<std::size_t>(
                {kawalek.size(), tekst.size() - pozycja, static_cast<std::size_t>(poczatki.back() - pozycja)});
            const auto koniec = kawalek.begin() + static_cast<std::ptrdiff_t>(ile);
            const auto roznica = std::mismatch(kawalek.begin(), koniec, tekst.begin() + static_cast<std::ptrdiff_t>(pozycja));
            // The matched prefix ends at the first differing byte of this piece, or at its
            // compared end when all bytes agree.
            zgodne = pozycja + static_cast<std::uint64_t>(roznica.first - kawalek.begin());
            return roznica.first == koniec;
        });
    }
    // Counts the records whose end offset is within the match. For example, offsets {0, 500, 1050,
    // 1600} and 1100 matching bytes give 2 common blocks.
    return static_cast<std::size_t>(std::upper_bound(poczatki.begin() + 1, poczatki.end(), zgodne) -
                                    (poczatki.begin() + 1));
}

// Takes a whole chain in text form, skips the prefix matching the file byte for byte and hands
// only the rest to rozstrzygnij.
PrzyjecieLancucha LancuchWezla::przyjmij(const std::string& tekst, const std::string& wlasnyAdres,
                                         const OpcjePrzyjecia& opcje) {
    if (tekst.empty()) {
        wypiszNaKonsole("Nie udalo sie odebrac lancucha.\n");
        // An empty text returns a default result after the message.
        return {};
    }
    BlokadaLancucha blokada(sciezkaPliku);
    uzgodnijZPlikiem();
    const std::size_t wspolne = wspolneBloki(tekst);
    std::vector<Blok> nowe;
    // Up to poczatki[wspolne] the received text equals the file, so the remaining blocks start at
    // that offset in the text too.
    const std::size_t od = wspolne == 0 ? 0 : static_cast<std::size_t>(poczatki[wspolne]);
    // A long chain's blocks take about twice its text once built: a few of
    // them first show it was made with work.
    if (tekst.size() - od > tekstBezProbek && !probkiBlokowMajaPrace(std::string_view(tekst).substr(od), trudnosc, 32)) {
        wypiszNaKonsole("Otrzymany lancuch NIE jest poprawny - odrzucam.\n");
        PrzyjecieLancucha wynik;
        wynik.wynik = WynikPrzyjecia::NiePoprawny;
        return wynik;
    }
    // Nothing common and nothing parsed means no chain at all.
    if (!wczytajBlokiZTekstu(std::string_view(tekst).substr(od), nowe) || wspolne + nowe.size() == 0) {
        wypiszNaKonsole("Otrzymane dane nie sa poprawnym lancuchem.\n");
        PrzyjecieLancucha wynik;
        wynik.wynik = WynikPrzyjecia::NieLancuch;
        return wynik;
    }
    return rozstrzygnij(wspolne, std::move(nowe), wlasnyAdres, opcje);
}

// Takes the blocks after wspolne, which the sender says it shares; the base must be within the own
// chain and not zero.
PrzyjecieLancucha LancuchWezla::przyjmijDalsze(std::size_t wspolne, std::string_view tekstDalszych,
                                               const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje) {
    BlokadaLancucha blokada(sciezkaPliku);
    uzgodnijZPlikiem();
    std::vector<Blok> nowe;
    if (wspolne == 0 || wspolne > bloki || !wczytajBlokiZTekstu(tekstDalszych, nowe)) {
        wypiszNaKonsole("Otrzymane dane nie sa poprawnym lancuchem.\n");
        PrzyjecieLancucha wynik;
        wynik.wynik = WynikPrzyjecia::NieLancuch;
        return wynik;
    }
    return rozstrzygnij(wspolne, std::move(nowe), wlasnyAdres, opcje);
}

// Decides whether the blocks after wspolne replace the own ones and writes them if so; callers
// hold the chain lock.
PrzyjecieLancucha LancuchWezla::rozstrzygnij(std::size_t wspolne, std::vector<Blok> nowe,
                                             const std::string& wlasnyAdres, const OpcjePrzyjecia& opcje) {
    PrzyjecieLancucha wynik;
    // A chain that is not longer is refused before it is checked: its height
    // costs nothing, and peers push back what they just got.
    wynik.wysokoscOtrzymanego = static_cast<std::int32_t>(wspolne + nowe.size());
    wynik.wysokoscWlasnego = static_cast<std::int32_t>(bloki);
    if (wynik.wysokoscOtrzymanego <= wynik.wysokoscWlasnego) {
        wypiszNaKonsole(liniaNieDluzszy(wynik.wysokoscOtrzymanego, wynik.wysokoscWlasnego));
        wynik.wynik = WynikPrzyjecia::NieDluzszy;
        return wynik;
    }
    // Blocks equal to the own ones, though written in other bytes, are common too.
    std::size_t rowne = 0;
    // Own blocks are read one at a time and compared as blocks, so a byte-different copy of an own
    // block is not treated as a fork.
    for (std::vector<Blok> wlasny; wspolne + rowne < bloki && rowne < nowe.size(); ++rowne) {
        if (!czytajBloki(wspolne + rowne, wspolne + rowne + 1, wlasny) || !(wlasny.front() == nowe[rowne])) break;
    }
    // Matching leading blocks are dropped from nowe and added to the common part.
    if (rowne > 0) {
        nowe.erase(nowe.begin(), nowe.begin() + static_cast<std::ptrdiff_t>(rowne));
        wspolne += rowne;
    }
    // The own blocks after the common part (and the last one in it), which
    // the received ones would replace; read when a fork needs them.
    std::vector<Blok> nasze;
    StanPrzed przed;
    if (wspolne > 0) {
        // The read includes the last common block, whose hash serves as the base for the state
        // before the fork.
        if (!czytajBloki(wspolne - 1, bloki, nasze)) {
            liniaNieudanegoZapisu(sciezkaPliku);
            wynik.wynik = WynikPrzyjecia::NieZapisany;
            return wynik;
        }
        // The state as it stood after the last common block; the received blocks are checked
        // against it, not against the current tip.
        przed = stan.przed(nasze, 1, nasze.front().hash);
        nasze.erase(nasze.begin());
    }
    // Received blocks from genesis get a full chain check; others are checked as continuing from
    // the state before the fork.
    const bool poprawny = wspolne == 0 ? sprawdzLancuch(nowe, trudnosc, true)
                                       : sprawdzDalszeBloki(nowe, trudnosc, true, przed);
    if (!poprawny) {
        wypiszNaKonsole("Otrzymany lancuch NIE jest poprawny - odrzucam.\n");
        wynik.wynik = WynikPrzyjecia::NiePoprawny;
        return wynik;
    }
    if (!wlasnyAdres.empty()) {
        const std::int64_t stare = stan.saldo(wlasnyAdres);
        // The new balance starts from the balance before the fork, or from zero when the whole
        // chain is replaced.
        const std::int64_t noweSaldo =
            obliczSaldoOd(nowe, 0, wlasnyAdres, wspolne > 0 ? przed.saldo(wlasnyAdres) : 0);
        wynik.saldoWlasne = stare;
        wynik.saldoOtrzymane = noweSaldo;
        if (noweSaldo < stare) {
            bool tylkoNagrody = false;
            std::int32_t porzuconeBloki = 0;
            // With wspolne 0 nasze is still empty here, so the whole own chain is read for the
            // comparison; if that fails the loss is refused.
            if (opcje.podazajZaNajdluzszym && (wspolne > 0 || czytajBloki(0, bloki, nasze))) {
                const BrakWlasnychMonet brak =
                    znajdzBrakWlasnychMonet(nasze.data(), nasze.data() + nasze.size(), nowe.data(),
                                            nowe.data() + nowe.size(), static_cast<std::int32_t>(wspolne), wlasnyAdres);
                // What it lacks must be own rewards of the blocks it replaces, nothing more.
                tylkoNagrody = brak.brakujacePrzelewy.empty() && stare - noweSaldo <= brak.nagrody;
                porzuconeBloki = brak.blokiZNagroda;
            }
            if (!tylkoNagrody) {
                wypiszNaKonsole(liniaZmniejszaSaldo(stare, noweSaldo));
                // The caller keeps the received text as the fork, if it wants.
                wynik.wynik = WynikPrzyjecia::ZmniejszaSaldo;
                return wynik;
            }
            wypiszNaKonsole(liniaPorzuconeNagrody(porzuconeBloki, stare, noweSaldo));
        }
    }
    // Only now is the file touched; everything above is checked first.
    if (!zapiszOgon(wspolne, nowe)) {
        wypiszNaKonsole(liniaNieZapisany(wynik.wysokoscOtrzymanego));
        wynik.wynik = WynikPrzyjecia::NieZapisany;
        return wynik;
    }
    wypiszNaKonsole(liniaPrzyjety(wynik.wysokoscOtrzymanego));
    wynik.wynik = WynikPrzyjecia::Przyjety;
    return wynik;
}

namespace {

// Line 4 of a block record: its hash.
std::string hashZRekordu(std::string_view rekord) {
    // Skips three line feeds; a record with fewer lines gives an empty hash.
    std::size_t poczatek = 0;
    for (int linia = 0; linia < 3; ++linia) {
        poczatek = rekord.find('\n', poczatek);
        if (poczatek == std::string_view::npos) return {};
        ++poczatek;
    }
    const std::size_t koniec = rekord.find('\n', poczatek);
    return koniec == std::string_view::npos ? std::string() : std::string(rekord.substr(poczatek, koniec - poczatek));
}

}  // namespace

// Returns an empty string for an index past the chain or a record that cannot be read.
std::string LancuchWezla::hashBloku(std::size_t i) const {
    if (i >= bloki) return {};
    // The last block is always in memory, so the most common lookup reads no file.
    if (i + 1 == bloki) return ostatni.hash;
    if (poczatki.empty()) return bezPliku[i].hash;
    std::string rekord;
    // Reads just that one record and takes its hash line, without parsing the block.
    if (!czytajZPlikuLancucha(sciezkaPliku, poczatki[i], poczatki[i + 1] - poczatki[i], rekord)) return {};
    return hashZRekordu(rekord);
}

// The text of the first wspolne blocks: serialised from memory, or the file's bytes up to that
// block's offset; empty if the read fails.
std::string LancuchWezla::tekstPoczatku(std::size_t wspolne) const {
    std::string tekst;
    if (poczatki.empty()) {
        for (std::size_t i = 0; i < wspolne && i < bezPliku.size(); ++i) dopiszTekstBloku(tekst, bezPliku[i]);
    } else if (!czytajZPlikuLancucha(sciezkaPliku, 0, poczatki[wspolne], tekst)) {
        tekst.clear();
    }
    return tekst;
}

// Height h names the block at index h - 1; heights whose hash cannot be read are left out.
std::vector<PunktLancucha> LancuchWezla::lokator() const {
    BlokadaOdczytu odczyt(mutexStanu);
    std::vector<PunktLancucha> wynik;
    for (const std::int32_t h : wysokosciLokatora(static_cast<std::int32_t>(bloki))) {
        std::string hash = hashBloku(static_cast<std::size_t>(h - 1));
        if (hash.empty()) continue;
        // The first point keeps its full hash; later ones are cut to dlugoscSkrotuLokatora
        // characters.
        if (!wynik.empty()) hash.resize(std::min(hash.size(), dlugoscSkrotuLokatora));
        wynik.push_back({h, std::move(hash)});
    }
    return wynik;
}

// Finds the highest point the asker shares with this chain and returns the file's text of the
// blocks after it, limited by count and bytes.
WycinekLancucha LancuchWezla::wycinek(const std::vector<PunktLancucha>& punkty, std::size_t maksBajtow,
                                      std::size_t maksBlokow) const {
    BlokadaOdczytu odczyt(mutexStanu);
    // A chain in memory is cut by the shared helper over its blocks.
    if (poczatki.empty()) return wytnijPoPunktach(bezPliku, punkty, maksBajtow, maksBlokow);
    WycinekLancucha wynik;
    wynik.wysokosc = static_cast<std::int32_t>(bloki);
    wynik.rozmiar = poczatki.back();
    const std::optional<PunktLancucha> wspolny =
        najwyzszyWspolny(punkty, wynik.wysokosc, [&](std::size_t i) { return hashBloku(i); });
    if (wspolny) {
        wynik.znaleziony = true;
        wynik.wspolne = wspolny->wysokosc;
        wynik.hashPodstawy = wspolny->hash;
    }
    // With no common point only height and size are returned.
    if (!wynik.znaleziony) return wynik;
    const std::size_t od = static_cast<std::size_t>(wynik.wspolne);
    // A zero block limit still allows one block.
    std::size_t doBloku = std::min(bloki, od + std::max<std::size_t>(maksBlokow, 1));
    // At most maksBajtow, one block at least.
    if (doBloku > od && poczatki[doBloku] - poczatki[od] > maksBajtow) {
        // Searches the end offsets for the first one past the byte limit and takes the block
        // before it. For example, with poczatki[od] at 1000, next offsets 1500, 2100, 2600,
        // maksBlokow 3 and maksBajtow 1200, the limit 2200 leaves two blocks of 1100 bytes.
        doBloku = static_cast<std::size_t>(
            std::upper_bound(poczatki.begin() + static_cast<std::ptrdiff_t>(od) + 1,
                             poczatki.begin() + static_cast<std::ptrdiff_t>(doBloku) + 1, poczatki[od] + maksBajtow) -
            poczatki.begin()) - 1;
        // A first block larger than maksBajtow is still sent alone.
        doBloku = std::max(doBloku, od + 1);
    }
    // A failed read clears the result, so the asker sees no common point rather than partial text.
    if (doBloku > od && !czytajZPlikuLancucha(sciezkaPliku, poczatki[od], poczatki[doBloku] - poczatki[od], wynik.tekst)) {
        wynik.znaleziony = false;
        wynik.tekst.clear();
        return wynik;
    }
    wynik.blokow = static_cast<std::int32_t>(doBloku - od);
    return wynik;
}

namespace {

// The blocks of a piece follow one another and the block they build on.
bool kawalekSpojny(const std::vector<Blok>& bloki, std::int32_t wspolne, const std::string& hashPodstawy) {
    // Returns true for an empty list; checks only indices and hash links, not the blocks'
    // validity.
    std::string poprzedni = hashPodstawy;
    std::int32_t indeks = wspolne;
    for (const Blok& blok : bloki) {
        // Genesis links to nothing.
        if (blok.indeks != indeks || (indeks > 0 && blok.poprzedniHash != poprzedni)) return false;
        ++indeks;
        poprzedni = blok.hash;
    }
    return true;
}

// Prints the message and returns a result marked NieLancuch.
PrzyjecieLancucha nieLancuch() {
    wypiszNaKonsole("Otrzymane dane nie sa poprawnym lancuchem.\n");
    PrzyjecieLancucha wynik;
    wynik.wynik = WynikPrzyjecia::NieLancuch;
    return wynik;
}

}  // namespace

// Takes a piece of a peer's chain built on its block wspolne with hash hashPodstawy. A piece based
// on the own chain is either resolved at once or kept as the start of a side branch; a piece
// continuing a kept branch is added to it until the branch is longer than the own chain or the
// sender has no more, then the branch is resolved as a whole.
PrzyjecieRoznicy LancuchWezla::przyjmijRoznice(const std::string& zrodlo, std::int32_t wspolne,
                                               const std::string& hashPodstawy, std::string_view tekst,
                                               std::int32_t wysokoscNadawcy, const std::string& wlasnyAdres,
                                               const OpcjePrzyjecia& opcje) {
    PrzyjecieRoznicy wynik;
    BlokadaLancucha blokada(sciezkaPliku);
    uzgodnijZPlikiem();
    // The branch store is created on first use.
    if (!galezie) galezie = std::make_unique<GaleziePoboczne>(prefiksGalezi());
    std::vector<Blok> nowe;
    // A negative base or unparsable text is refused before anything is stored.
    if (wspolne < 0 || !wczytajBlokiZTekstu(tekst, nowe)) {
        wynik.przyjecie = nieLancuch();
        return wynik;
    }
    // The own height before resolving, used for all comparisons below.
    const std::size_t wlasne = bloki;
    // When the result would lower the own balance, the full text of the received chain is handed
    // back: the own blocks up to the base, then the received ones.
    const auto rozstrzygnijZTekstem = [&](std::size_t od, std::vector<Blok> bloki, std::string_view tekstBlokow) {
        wynik.przyjecie = rozstrzygnij(od, std::move(bloki), wlasnyAdres, opcje);
        if (wynik.przyjecie.wynik == WynikPrzyjecia::ZmniejszaSaldo) {
            wynik.tekstRozwidlenia = tekstPoczatku(od);
            wynik.tekstRozwidlenia += tekstBlokow;
        }
    };

    const std::size_t podstawa = static_cast<std::size_t>(wspolne);
    // Base 0 means the piece starts with genesis and must come with an empty base hash; any other
    // base must be an own block with that hash.
    if (podstawa == 0 ? hashPodstawy.empty() : podstawa <= wlasne && hashBloku(podstawa - 1) == hashPodstawy) {
        // A piece based on the own chain replaces whatever branch this source had begun.
        galezie->usun(zrodlo);
        const std::size_t razem = podstawa + nowe.size();
        // Not longer yet, but the sender is taller: more pieces will follow, so the piece is kept
        // instead of being refused as too short.
        if (razem <= wlasne && wysokoscNadawcy > static_cast<std::int32_t>(wlasne) && !nowe.empty()) {
            if (!kawalekSpojny(nowe, wspolne, hashPodstawy)) {
                wypiszNaKonsole("Otrzymany lancuch NIE jest poprawny - odrzucam.\n");
                wynik.przyjecie.wynik = WynikPrzyjecia::NiePoprawny;
                return wynik;
            }
            GaleziePoboczne::Galaz galaz;
            galaz.wspolne = wspolne;
            galaz.hashPodstawy = hashPodstawy;
            galaz.wysokosc = static_cast<std::int32_t>(razem);
            galaz.hashKonca = nowe.back().hash;
            // If the branch cannot be started, the piece is resolved as it stands below.
            if (galezie->zacznij(zrodlo, galaz, tekst)) {
                wynik.rodzaj = PrzyjecieRoznicy::Rodzaj::Odlozona;
                wynik.galaz = {galaz.wysokosc, galaz.hashKonca};
                return wynik;
            }
        }
        // An empty piece adds no height.
        if (nowe.empty()) {
            wynik.przyjecie.wysokoscOtrzymanego = wspolne;
            wynik.przyjecie.wysokoscWlasnego = static_cast<std::int32_t>(wlasne);
            wypiszNaKonsole(liniaNieDluzszy(wspolne, static_cast<std::int32_t>(wlasne)));
            wynik.przyjecie.wynik = WynikPrzyjecia::NieDluzszy;
            return wynik;
        }
        rozstrzygnijZTekstem(podstawa, std::move(nowe), tekst);
        return wynik;
    }

    // A base that is not on the own chain must be the end of the branch this source has begun.
    const std::optional<GaleziePoboczne::Galaz> galaz = galezie->znajdz(zrodlo);
    // Without a matching branch, or with an empty piece, the caller is told the base is unknown.
    if (!galaz || galaz->wysokosc != wspolne || galaz->hashKonca != hashPodstawy || nowe.empty()) {
        wynik.rodzaj = PrzyjecieRoznicy::Rodzaj::BrakPodstawy;
        return wynik;
    }
    // An incoherent piece drops the whole branch.
    if (!kawalekSpojny(nowe, wspolne, hashPodstawy)) {
        galezie->usun(zrodlo);
        wypiszNaKonsole("Otrzymany lancuch NIE jest poprawny - odrzucam.\n");
        wynik.przyjecie.wynik = WynikPrzyjecia::NiePoprawny;
        return wynik;
    }
    const std::int32_t razem = wspolne + static_cast<std::int32_t>(nowe.size());
    // A branch is kept only while it is no longer than this chain, so it
    // needs no more room than this chain's text (or a floor for a short one).
    constexpr std::uint64_t najmniejszyLimitGalezi = 64u << 20;
    // The limit follows the own file's size, with 64 MiB as the floor.
    const std::uint64_t limit = std::max<std::uint64_t>(poczatki.empty() ? 0 : poczatki.back(), najmniejszyLimitGalezi);
    // A failed append reports an unknown base; the branch store decides what remains of the
    // branch.
    if (!galezie->dolacz(zrodlo, tekst, static_cast<std::int32_t>(nowe.size()), nowe.back().hash, limit)) {
        wynik.rodzaj = PrzyjecieRoznicy::Rodzaj::BrakPodstawy;
        return wynik;
    }
    // Still not longer and the sender has more: the branch is kept and its new end returned.
    if (razem <= static_cast<std::int32_t>(wlasne) && wysokoscNadawcy > razem) {
        wynik.rodzaj = PrzyjecieRoznicy::Rodzaj::Odlozona;
        wynik.galaz = {razem, nowe.back().hash};
        return wynik;
    }
    // Longer now (or the last piece came): the branch goes to the rule as one.
    std::string tekstGalezi;
    // The branch is removed whether or not it could be read, so a failed branch is never retried.
    const bool przeczytana = galezie->czytaj(zrodlo, tekstGalezi);
    galezie->usun(zrodlo);
    const std::size_t od = static_cast<std::size_t>(galaz->wspolne);
    // The own chain may have changed since the branch began, so its base is checked again against
    // the current blocks.
    if (!przeczytana || od > wlasne || (od > 0 && hashBloku(od - 1) != galaz->hashPodstawy)) {
        wynik.rodzaj = PrzyjecieRoznicy::Rodzaj::BrakPodstawy;
        return wynik;
    }
    std::vector<Blok> calaGalaz;
    if (!wczytajBlokiZTekstu(tekstGalezi, calaGalaz)) {
        wynik.przyjecie = nieLancuch();
        return wynik;
    }
    // The branch's text is passed along so a balance-lowering branch can be handed back as a fork.
    rozstrzygnijZTekstem(od, std::move(calaGalaz), tekstGalezi);
    return wynik;
}

// A snapshot of an in-memory chain: each function holds the shared pointer, so the chain lives as
// long as the snapshot.
std::shared_ptr<const LancuchDoWyslania> doWyslania(std::shared_ptr<const Blockchain> lancuch) {
    auto wynik = std::make_shared<LancuchDoWyslania>();
    wynik->wysokosc = lancuch->wysokosc();
    wynik->tekst = [lancuch] { return lancuchNaTekst(*lancuch); };
    wynik->lokator = [lancuch] { return lokatorBlokow(lancuch->pobierzBloki()); };
    wynik->wycinek = [lancuch](const std::vector<PunktLancucha>& punkty, std::size_t maksBajtow, std::size_t maksBlokow) {
        return wytnijPoPunktach(lancuch->pobierzBloki(), punkty, maksBajtow, maksBlokow);
    };
    return wynik;
}
