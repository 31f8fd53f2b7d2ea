// The chain and received lists as models: rows are worded when shown, from
// blocks read around them.
#include "app/chain_models.h"

#include <QTextDocument>

#include <algorithm>
#include <array>
#include <string_view>

#include "app/mainwindow.h"
#include "app/own_texts.h"
#include "app/std_text.h"
#include "ledger/amount.h"
#include "ledger/blockchain.h"
#include "ledger/history.h"
#include "ledger/own_history.h"

namespace {
// The first 12 characters and "...".
QString prefiksKlucza(const std::string& klucz) {
    // left(12) counts UTF-16 units. A 64-character hex key becomes its first 12 characters plus
    // "..."; a shorter key is kept whole, with "..." appended.
    return q(klucz).left(12) + "...";
}

// A translated line format split once at its placeholders, so that many lines
// are put together without parsing it again. The result is exactly
// format.arg(a1, ..., an): the format is filled once with marker characters
// and split where they landed.
class WzorLinii {
public:
    // Argument i gets the marker character 0xE000 + i. If the format already contains one of the
    // markers, or the count is not 2, 3 or 4, podzielony stays false and wypelnij falls back to
    // arg().
    WzorLinii(const QString& wzor, int ileArgumentow) : wzor(wzor), ile(ileArgumentow) {
        QString znaczniki[4];
        for (int i = 0; i < ile; ++i) {
            znaczniki[i] = QString(QChar(pierwszyZnacznik + i));
            if (wzor.contains(znaczniki[i])) return;  // such a format is filled the slow way
        }
        QString wypelniony;
        switch (ile) {
            case 2:
                wypelniony = wzor.arg(znaczniki[0], znaczniki[1]);
                break;
            case 3:
                wypelniony = wzor.arg(znaczniki[0], znaczniki[1], znaczniki[2]);
                break;
            case 4:
                wypelniony = wzor.arg(znaczniki[0], znaczniki[1], znaczniki[2], znaczniki[3]);
                break;
            default:
                return;
        }
        int poczatek = 0;
        // Every character that is a marker becomes an argument part, and the runs between markers
        // become literal parts. For example, "Blok #%1: %2" gives "Blok #", argument 0, ": ",
        // argument 1.
        for (int i = 0; i < wypelniony.size(); ++i) {
            const int argument = wypelniony.at(i).unicode() - pierwszyZnacznik;
            if (argument < 0 || argument >= ile) continue;
            if (i > poczatek) czesci.push_back({wypelniony.mid(poczatek, i - poczatek), -1});
            czesci.push_back({QString(), argument});
            poczatek = i + 1;
        }
        if (poczatek < wypelniony.size()) czesci.push_back({wypelniony.mid(poczatek), -1});
        podzielony = true;
    }

    QString wypelnij(const QString& a1, const QString& a2, const QString& a3 = QString(),
                     const QString& a4 = QString()) const {
        // The slow path, for formats that could not be split.
        if (!podzielony) {
            switch (ile) {
                case 2:
                    return wzor.arg(a1, a2);
                case 3:
                    return wzor.arg(a1, a2, a3);
                default:
                    return wzor.arg(a1, a2, a3, a4);
            }
        }
        const QString* argumenty[4] = {&a1, &a2, &a3, &a4};
        int dlugosc = 0;
        // Measures the whole line first, so the line is allocated once. Arguments are copied in
        // verbatim, so a "%1" inside a text from another node is never expanded.
        for (const Czesc& c : czesci) dlugosc += c.argument < 0 ? c.tekst.size() : argumenty[c.argument]->size();
        QString linia;
        linia.reserve(dlugosc);
        for (const Czesc& c : czesci) linia += c.argument < 0 ? c.tekst : *argumenty[c.argument];
        return linia;
    }

private:
    static constexpr ushort pierwszyZnacznik = 0xE000;  // private use area
    struct Czesc {
        QString tekst;
        int argument;  // -1: the literal text
    };
    QString wzor;
    int ile;
    bool podzielony = false;
    std::vector<Czesc> czesci;
};

// Display texts of one refresh. A chain repeats its keys and many of its
// amounts, so each text is made once and shared; the caches stay small.
class TekstyWidoku {
public:
    QString opis(const std::string& opis) const { return q(opis); }

    // "%1 %2": the amount, then the ticker.
    const QString& kwota(std::int64_t kwota) {
        // Rewards repeat, transfers rarely: a small table instead of a map.
        Kwota& miejsce = kwoty[static_cast<std::uint64_t>(kwota) % kwoty.size()];
        // A null text marks an unused slot, so a zero amount in a fresh slot is not mistaken for
        // cached.
        if (!miejsce.tekst.isNull() && miejsce.wartosc == kwota) return miejsce.tekst;
        char tekst[najdluzszaKwota];
        // zapiszKwote writes up to najdluzszaKwota characters into the buffer and returns their
        // number. The characters are read as Latin-1.
        const int dlugosc = static_cast<int>(zapiszKwote(kwota, tekst));
        QString wynik;
        wynik.reserve(dlugosc + 1 + symbol.size());
        wynik += QLatin1String(tekst, dlugosc);
        wynik += QLatin1Char(' ');
        wynik += symbol;
        miejsce.wartosc = kwota;
        miejsce.tekst = std::move(wynik);
        return miejsce.tekst;
    }

    // The first 12 characters and "...".
    const QString& prefiks(const std::string& klucz) {
        // The first 12 bytes; shorter keys are taken whole.
        const std::string poczatek = klucz.substr(0, 12);
        bool ascii = true;
        for (char z : poczatek) ascii = ascii && static_cast<unsigned char>(z) < 0x80;
        if (!ascii) {
            // Other characters take more than one byte: the whole key decides.
            inny = prefiksKlucza(klucz);
            return inny;
        }
        auto znaleziony = prefiksy.find(poczatek);
        if (znaleziony != prefiksy.end()) return znaleziony->second;
        // The cache is cleared whole once it holds 4096 prefixes. Any reference handed out earlier
        // is only good until the call that clears it.
        if (prefiksy.size() >= limit) prefiksy.clear();
        QString wynik = QString::fromLatin1(poczatek.data(), static_cast<int>(poczatek.size())) + "...";
        return prefiksy.emplace(poczatek, std::move(wynik)).first->second;
    }

private:
    static constexpr std::size_t limit = 4096;
    const QString symbol = q(symbolMonety);
    struct Kwota {
        std::int64_t wartosc = 0;
        QString tekst;
    };
    std::array<Kwota, 64> kwoty;
    std::unordered_map<std::string, QString> prefiksy;
    QString inny;
};


// "Od: ..." and "Do: ..." with the whole addresses and the names known for them.
QVariant dymekStron(const std::string& nadawca, const std::string& odbiorca, const NazwaAdresu& nazwa) {
    // No tooltip when neither side has an address.
    if (nadawca.empty() && odbiorca.empty()) return QVariant();
    const auto strona = [&](const std::string& adres) {
        // An empty name lookup is allowed; each address is then shown bare.
        const QString znana = nazwa ? nazwa(adres) : QString();
        return znana.isEmpty() ? q(adres) : QString("%1 (%2)").arg(q(adres), znana);
    };
    QString dymek;
    if (!nadawca.empty()) dymek = Wlasne::tr("Od: %1").arg(strona(nadawca));
    if (!odbiorca.empty()) {
        if (!dymek.isEmpty()) dymek += '\n';
        dymek += Wlasne::tr("Do: %1").arg(strona(odbiorca));
    }
    // Names and addresses come from other nodes: never taken as markup.
    return Qt::mightBeRichText(dymek) ? Qt::convertFromPlainText(dymek, Qt::WhiteSpaceNormal) : dymek;
}
}  // namespace

// Blocks are read in runs of kawalek consecutive indices through czytnik. Each run is cached by
// its number, and kolejnosc keeps the most recently used run first; at most ilePamieci runs are
// kept. For example, with kawalek 100, i = 250 and ile = 260, run 2 is read as blocks 200 to 259.
const Blok* PamiecBlokow::blok(std::size_t i, std::size_t ile) {
    if (i >= ile || !czytnik) return nullptr;
    const std::size_t numer = i / kawalek;
    const std::size_t od = numer * kawalek, doBloku = std::min(od + kawalek, ile);
    auto znaleziony = kawalki.find(numer);
    // A cached run that is too short for i counts as a miss, since it was read when the chain was
    // shorter. It is read again into the same slot.
    if (znaleziony != kawalki.end() && od + znaleziony->second.bloki.size() > i) {
        kolejnosc.splice(kolejnosc.begin(), kolejnosc, znaleziony->second.miejsce);
        return &znaleziony->second.bloki[i - od];
    }
    std::vector<Blok> bloki;
    // A failed or short read returns null and changes nothing in the cache.
    if (!czytnik(od, doBloku, bloki) || bloki.size() != doBloku - od) return nullptr;
    if (znaleziony == kawalki.end()) {
        if (kawalki.size() >= ilePamieci) {
            // At the limit, the least recently used run is dropped before the new one goes in.
            kawalki.erase(kolejnosc.back());
            kolejnosc.pop_back();
        }
        kolejnosc.push_front(numer);
        znaleziony = kawalki.emplace(numer, Kawalek{{}, kolejnosc.begin()}).first;
    } else {
        kolejnosc.splice(kolejnosc.begin(), kolejnosc, znaleziony->second.miejsce);
    }
    znaleziony->second.bloki = std::move(bloki);
    return &znaleziony->second.bloki[i - od];
}

// Drops every run that holds a block at or past wspolne. With kawalek 100 and wspolne 250, runs 0
// and 1 stay and run 2 goes.
void PamiecBlokow::obetnij(std::size_t wspolne) {
    for (auto it = kawalki.begin(); it != kawalki.end();) {
        if ((it->first + 1) * kawalek > wspolne) {
            kolejnosc.erase(it->second.miejsce);
            it = kawalki.erase(it);
        } else {
            ++it;
        }
    }
}

// Translated and split once: a long chain has hundreds of thousands of lines.
// Multi-argument arg(): texts from other nodes may hold "%n" themselves.
struct ModelLancucha::Teksty {
    // Each format is paired with its placeholder count, which picks the arg() overload when the
    // fast split is not possible.
    const WzoryLinii<WzorLinii> wzory{
        WzorLinii(MainWindow::tr("Blok #%1: %2"), 2),
        WzorLinii(MainWindow::tr("Blok #%1: NAGRODA ZA KOPANIE  +%2"), 2),
        WzorLinii(MainWindow::tr("Blok #%1: nagroda dla %2  +%3"), 3),
        WzorLinii(MainWindow::tr("Blok #%1: WYSLANO DO SIEBIE  %2"), 2),
        WzorLinii(MainWindow::tr("Blok #%1: WYSLANO do %2  -%3"), 3),
        WzorLinii(MainWindow::tr("Blok #%1: OTRZYMANO od %2  +%3"), 3),
        WzorLinii(MainWindow::tr("Blok #%1: %2 -> %3  %4"), 4),
    };
    // The genesis note is the same Polish text in every chain; the list shows it translated.
    const std::string opisGenezy = Blockchain().pobierzBloki().front().transakcje.front().opis;
    const QString geneza =
        Wlasne::tr("Blok Genezy - Start sieci %1 (%2)").arg(q(nazwaMonety), q(symbolMonety));
    TekstyWidoku teksty;
};

ModelLancucha::ModelLancucha(std::string wlasnyAdres, NazwaAdresu nazwa, QObject* rodzic)
    : QAbstractListModel(rodzic), wlasny(std::move(wlasnyAdres)), nazwa(std::move(nazwa)),
      teksty(std::make_unique<Teksty>()) {}

ModelLancucha::~ModelLancucha() = default;

// Counts below 255 live in one byte. The byte value 255 means the real count is kept in duze.
std::uint32_t LiczbyWpisow::wBloku(std::size_t b) const {
    if (ile[b] < UINT8_MAX) return ile[b];
    return duze.at(b);
}

// The stored start of the block's group, plus the counts of the blocks before it within that
// group, so the loop adds fewer than grupa counts. przed(ile.size()) is the total.
std::uint32_t LiczbyWpisow::przed(std::size_t b) const {
    if (b == ile.size()) return suma;
    std::uint32_t wynik = przedGrupa[b / grupa];
    for (std::size_t i = b / grupa * grupa; i < b; ++i) wynik += wBloku(i);
    return wynik;
}

// Needs at least one block and k below the total. upper_bound finds the first group that starts
// after k, and the group before it holds k.
std::size_t LiczbyWpisow::blokWpisu(std::uint32_t k) const {
    // The last group that starts at or before entry k, then block by block.
    std::size_t g = static_cast<std::size_t>(std::upper_bound(przedGrupa.begin(), przedGrupa.end(), k) - przedGrupa.begin()) - 1;
    std::uint32_t przedBlokiem = przedGrupa[g];
    std::size_t b = g * grupa;
    while (b + 1 < ile.size() && przedBlokiem + wBloku(b) <= k) przedBlokiem += wBloku(b++);
    return b;
}

// A group start is recorded every grupa blocks. A count of 255 or more is stored as 255, with the
// real value in duze: 300 becomes 255 here and duze[b] = 300.
void LiczbyWpisow::dodaj(std::uint32_t wpisy) {
    const std::size_t b = ile.size();
    if (b % grupa == 0) przedGrupa.push_back(suma);
    ile.push_back(static_cast<std::uint8_t>(std::min<std::uint32_t>(wpisy, UINT8_MAX)));
    if (wpisy >= UINT8_MAX) duze[b] = wpisy;
    suma += wpisy;
}

// Keeps the first bloki blocks. The total is taken before resizing, because przed reads counts
// that are about to go. The ceiling division keeps the start of a partial last group.
void LiczbyWpisow::obetnij(std::size_t bloki) {
    if (bloki >= ile.size()) return;
    suma = przed(bloki);
    ile.resize(bloki);
    przedGrupa.resize((bloki + grupa - 1) / grupa);
    for (auto it = duze.begin(); it != duze.end();) it = it->first >= bloki ? duze.erase(it) : std::next(it);
}

// Drops the blocks from od on, then appends one count per new block. Rows run newest first, so the
// new entries are inserted as rows 0 to n-1.
void ModelLancucha::uzgodnij(std::size_t od, const std::vector<std::uint32_t>& ilosci) {
    obetnij(od);
    std::uint64_t przybywa = 0;
    for (const std::uint32_t ile : ilosci) przybywa += ile;
    if (przybywa > 0) beginInsertRows(QModelIndex(), 0, static_cast<int>(przybywa) - 1);
    for (const std::uint32_t ile : ilosci) liczby.dodaj(ile);
    if (przybywa > 0) endInsertRows();
}

void ModelLancucha::obetnij(std::size_t wspolne) {
    // Nothing to drop when the model holds no block at or past wspolne.
    if (wspolne >= bloki()) return;
    const std::uint32_t zostaje = liczby.przed(wspolne), wszystkie = liczby.wszystkie();
    pamiec.obetnij(wspolne);
    // The removed blocks had no entries, so no rows go and no remove signal is sent. The counts
    // are trimmed all the same.
    if (zostaje == wszystkie) {
        liczby.obetnij(wspolne);
        return;
    }
    // The removed blocks are the newest, so their rows are the top ones, from 0.
    beginRemoveRows(QModelIndex(), 0, static_cast<int>(wszystkie - zostaje) - 1);
    liczby.obetnij(wspolne);
    endRemoveRows();
}

int ModelLancucha::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(liczby.wszystkie());
}

QVariant ModelLancucha::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || (rola != Qt::DisplayRole && rola != Qt::ToolTipRole)) return QVariant();
    const std::uint32_t wszystkie = liczby.wszystkie();
    const auto rzad = static_cast<std::uint32_t>(indeks.row());
    if (rzad >= wszystkie) return QVariant();
    // The newest block first, its entries in stored order.
    const std::size_t b = liczby.blokWpisu(wszystkie - 1 - rzad);
    const std::size_t pozycja = rzad - (wszystkie - liczby.przed(b + 1));
    const Blok* blok = pamiec.blok(b, bloki());
    // A block that cannot be read shows an empty line and no tooltip.
    if (!blok || pozycja >= blok->transakcje.size()) return rola == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    const Transakcja& t = blok->transakcje[pozycja];
    if (rola == Qt::ToolTipRole) return dymekStron(t.nadawca, t.odbiorca, nazwa);
    const QString nr = QString::number(blok->indeks);
    // The genesis line is recognised by index 0 at position 0, no parties, and the standard note.
    // Only then is the translated text shown instead of the stored note.
    if (b == 0 && blok->indeks == 0 && t.opis == teksty->opisGenezy && t.nadawca.empty() && t.odbiorca.empty())
        return teksty->wzory.notatka.wypelnij(nr, teksty->geneza);
    return liniaLancucha(teksty->wzory, t, wlasny, nr, teksty->teksty);
}

ModelOdebranych::ModelOdebranych(const HistoriaWlasna& historia, NazwaAdresu nazwa, QObject* rodzic)
    : QAbstractListModel(rodzic),
      historia(historia),
      nazwa(std::move(nazwa)),
      wzor(MainWindow::tr("Blok #%1: od %2  +%3")),
      pusta(MainWindow::tr("Jeszcze nikt Ci nic nie wyslal.")) {}

// zostalo is the number of history entries that survived the change. Rows pointing at entries at
// or past it are dropped, and the new Otrzymano entries are appended as indices into the history.
void ModelOdebranych::poZmianieHistorii(std::size_t zostalo) {
    const std::vector<WpisHistorii>& wpisy = historia.wpisy();
    std::size_t zostaje = odebrane.size();
    while (zostaje > 0 && odebrane[zostaje - 1] >= zostalo) --zostaje;
    std::vector<std::uint32_t> nowe;
    for (std::size_t i = zostalo; i < wpisy.size(); ++i)
        if (wpisy[i].rodzaj == RodzajHistorii::Otrzymano) nowe.push_back(static_cast<std::uint32_t>(i));
    // From or to the line of its own: the whole list anew.
    if ((zostaje == 0 && !nowe.empty()) || (odebrane.size() > zostaje && zostaje + nowe.size() == 0)) {
        beginResetModel();
        odebrane.resize(zostaje);
        odebrane.insert(odebrane.end(), nowe.begin(), nowe.end());
        endResetModel();
        return;
    }
    if (odebrane.size() > zostaje) {
        // The newest entries are the top rows, so both removal and insertion happen at row 0.
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(odebrane.size() - zostaje) - 1);
        odebrane.resize(zostaje);
        endRemoveRows();
    }
    if (!nowe.empty()) {
        beginInsertRows(QModelIndex(), 0, static_cast<int>(nowe.size()) - 1);
        odebrane.insert(odebrane.end(), nowe.begin(), nowe.end());
        endInsertRows();
    }
}

int ModelOdebranych::rowCount(const QModelIndex& rodzic) const {
    // At least one row, for the placeholder text.
    return rodzic.isValid() ? 0 : std::max<int>(1, static_cast<int>(odebrane.size()));
}

QVariant ModelOdebranych::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || (rola != Qt::DisplayRole && rola != Qt::ToolTipRole)) return QVariant();
    if (odebrane.empty()) return rola == Qt::DisplayRole ? QVariant(pusta) : QVariant();
    const auto rzad = static_cast<std::size_t>(indeks.row());
    if (rzad >= odebrane.size()) return QVariant();
    // Row 0 is the last stored index, the newest receipt.
    const WpisHistorii& wpis = historia.wpisy()[odebrane[odebrane.size() - 1 - rzad]];
    const std::string& nadawca = historia.klucz(wpis);
    if (rola == Qt::ToolTipRole) return dymekStron(nadawca, historia.wlasnyAdres(), nazwa);
    // Three-argument arg() fills all placeholders in one pass, so a "%n" in the sender key is not
    // expanded again.
    return wzor.arg(QString::number(wpis.blok), prefiksKlucza(nadawca), q(formatujKwote(wpis.kwota)) + ' ' + q(symbolMonety));
}
