// The history tab's rows: the own history worded, folded, sorted and filtered.
#include "app/history_model.h"

#include <QDateTime>

#include <algorithm>

#include "app/mainwindow.h"
#include "app/own_texts.h"
#include "app/std_text.h"
#include "ledger/amount.h"
#include "ledger/coin.h"

// Keeps a reference to the history, which must outlive the model; `nazwa` may be empty, and
// tekstStrony and data check it before calling.
ModelHistorii::ModelHistorii(const HistoriaWlasna& historia, NazwaAdresu nazwa, QLocale lokal, QObject* rodzic)
    : QAbstractTableModel(rodzic), historia(historia), nazwa(std::move(nazwa)), lokal(std::move(lokal)) {}

// Any value outside the four kinds yields an empty string.
QString ModelHistorii::tekstRodzaju(RodzajHistorii rodzaj) {
    switch (rodzaj) {
        case RodzajHistorii::Otrzymano:
            return Wlasne::tr("Otrzymano");
        case RodzajHistorii::Wyslano:
            return Wlasne::tr("Wyslano");
        case RodzajHistorii::Wykopano:
            return Wlasne::tr("Wykopano");
        case RodzajHistorii::DoSiebie:
            return Wlasne::tr("Do siebie");
    }
    return QString();
}

// Whole coins grouped the chosen language's way, the rest after its decimal point.
QString ModelHistorii::tekstKwotyZeZnakiem(std::int64_t kwota) const {
    // The magnitude is taken in unsigned arithmetic so the most negative amount does not overflow
    // when negated.
    const std::uint64_t wartosc =
        kwota < 0 ? 0 - static_cast<std::uint64_t>(kwota) : static_cast<std::uint64_t>(kwota);
    const std::uint64_t jednostki = static_cast<std::uint64_t>(jednostekNaMonete);
    QString tekst = lokal.toString(static_cast<qulonglong>(wartosc / jednostki));
    if (const std::uint64_t reszta = wartosc % jednostki; reszta != 0) {
        // The remainder is padded to eight digits and its trailing zeros dropped, e.g. a remainder
        // of 50 becomes "00000050", then "0000005".
        QString ulamek = QString::number(reszta).rightJustified(8, '0');
        while (ulamek.endsWith('0')) ulamek.chop(1);
        tekst += lokal.decimalPoint() + ulamek;
    }
    // Zero gets no sign; the coin symbol always follows.
    const QString znak = kwota > 0 ? QStringLiteral("+") : kwota < 0 ? QStringLiteral("-") : QString();
    return znak + tekst + ' ' + q(symbolMonety);
}

// Only while folding: mined entries of consecutive blocks share a row, e.g. blocks 10, 11, 12 give
// one row, while 10 and 12 give two.
bool ModelHistorii::laczy(const WpisHistorii& poprzedni, const WpisHistorii& nastepny) const {
    return zwijaj && poprzedni.rodzaj == RodzajHistorii::Wykopano && nastepny.rodzaj == RodzajHistorii::Wykopano &&
           nastepny.blok == poprzedni.blok + 1;
}

// Where the groups of the entries from `od` on start; `od` starts one.
std::vector<std::uint32_t> ModelHistorii::grupyOd(std::size_t od) const {
    // Entry `od` always opens a group even if it would join the one before, so callers pass the
    // start of an existing group.
    const std::vector<WpisHistorii>& wpisy = historia.wpisy();
    std::vector<std::uint32_t> grupy;
    for (std::size_t i = od; i < wpisy.size(); ++i)
        if (i == od || !laczy(wpisy[i - 1], wpisy[i])) grupy.push_back(static_cast<std::uint32_t>(i));
    return grupy;
}

void ModelHistorii::poZmianieHistorii(std::size_t zostalo) {
    if (!zwijaj) {
        // One row per entry: the rows are the entries' count.
        const std::size_t zostaje = std::min(zostalo, wpisyWierszami), nowe = historia.wpisy().size();
        // With a filter or sort active the rows are a chosen order, which cannot be patched row by
        // row, so the whole model resets.
        if (wybrane()) {
            beginResetModel();
            wpisyWierszami = nowe;
            zbudujKolejnosc();
            endResetModel();
            return;
        }
        // E.g. 10 rows, 8 kept, 11 entries now: rows 0-1 are removed, then rows 0-2 inserted.
        if (wpisyWierszami > zostaje) {
            beginRemoveRows(QModelIndex(), 0, static_cast<int>(wpisyWierszami - zostaje) - 1);
            wpisyWierszami = zostaje;
            endRemoveRows();
        }
        if (nowe > zostaje) {
            beginInsertRows(QModelIndex(), 0, static_cast<int>(nowe - zostaje) - 1);
            wpisyWierszami = nowe;
            endInsertRows();
        }
        return;
    }
    // The groups before the last one that starts among the kept entries stay;
    // that one is made again (a run of mined blocks may go on, or be cut).
    const std::size_t przed =
        static_cast<std::size_t>(std::lower_bound(poczatki.begin(), poczatki.end(), zostalo) - poczatki.begin());
    // With no group starting among the kept entries, every group is made again from entry 0.
    const std::size_t k = przed > 0 ? przed - 1 : 0;
    const std::vector<std::uint32_t> nowe = grupyOd(przed > 0 ? poczatki[k] : 0);
    if (wybrane()) {
        beginResetModel();
        poczatki.resize(k);
        poczatki.insert(poczatki.end(), nowe.begin(), nowe.end());
        zbudujKolejnosc();
        endResetModel();
        return;
    }
    // Newest first: the changed groups are the top rows. Group k stays a row
    // when it still starts there; only its figures may change.
    const std::size_t stare = poczatki.size() - k;
    // Group k keeps its row only if it still starts at the same entry.
    const std::size_t kZostaje = stare > 0 && !nowe.empty() && poczatki[k] == nowe.front() ? 1 : 0;
    // Every old group from k on is removed and every new one added, except group k when it keeps
    // its row.
    const std::size_t usuniete = stare - kZostaje, dodane = nowe.size() - kZostaje;
    if (usuniete > 0) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(usuniete) - 1);
        poczatki.resize(poczatki.size() - usuniete);
        endRemoveRows();
    }
    if (dodane > 0) {
        beginInsertRows(QModelIndex(), 0, static_cast<int>(dodane) - 1);
        // New groups go after the kept ones in `poczatki`, which shows them as the top rows.
        poczatki.insert(poczatki.end(), nowe.begin() + static_cast<std::ptrdiff_t>(kZostaje), nowe.end());
        endInsertRows();
    }
    if (kZostaje) {
        // Row numbers count from the end of `poczatki`, since the last group is the top row.
        const int rzad = static_cast<int>(poczatki.size() - 1 - k);
        emit dataChanged(index(rzad, 0), index(rzad, IleKolumn - 1));
    }
}

// Both the groups and the unfolded row count are rebuilt, so switching back and forth always
// matches the current history.
void ModelHistorii::ustawZwijanie(bool zwijanie) {
    if (zwijanie == zwijaj) return;
    beginResetModel();
    zwijaj = zwijanie;
    poczatki = zwijaj ? grupyOd(0) : std::vector<std::uint32_t>();
    wpisyWierszami = historia.wpisy().size();
    zbudujKolejnosc();
    endResetModel();
}

std::size_t ModelHistorii::pierwszyWpis(int rzad) const {
    return start(grupa(rzad));
}

// For a folded run of mined blocks this is the run's length; otherwise 1.
std::size_t ModelHistorii::ileWpisow(int rzad) const {
    const std::size_t g = grupa(rzad);
    return koniecGrupy(g) - start(g);
}

// Only the partner column depends on the names, so only it is reported changed.
void ModelHistorii::odswiezNazwy() {
    if (grup() > 0) emit dataChanged(index(0, Strona), index(rowCount() - 1, Strona));
}

// A negative column leaves the chain's order, newest first (see zbudujKolejnosc).
void ModelHistorii::sortuj(int kolumna, Qt::SortOrder porzadek) {
    beginResetModel();
    kolumnaSortowania = kolumna;
    porzadekSortowania = porzadek;
    zbudujKolejnosc();
    endResetModel();
}

// The search text is trimmed; an unchanged filter causes no reset.
void ModelHistorii::ustawFiltr(Rodzaje noweRodzaje, const QString& noweSzukane) {
    const QString tekst = noweSzukane.trimmed();
    if (noweRodzaje == rodzaje && tekst == szukane) return;
    beginResetModel();
    rodzaje = noweRodzaje;
    szukane = tekst;
    zbudujKolejnosc();
    endResetModel();
}

bool ModelHistorii::pasuje(std::size_t g) const {
    const std::vector<WpisHistorii>& wpisy = historia.wpisy();
    // A group is judged by its last entry, so a folded run counts as mined; entries to oneself
    // match only when all kinds are shown.
    const WpisHistorii& ostatni = wpisy[koniecGrupy(g) - 1];
    if (rodzaje != Rodzaje::Wszystkie) {
        const RodzajHistorii chciany = rodzaje == Rodzaje::Otrzymane ? RodzajHistorii::Otrzymano
                                       : rodzaje == Rodzaje::Wyslane ? RodzajHistorii::Wyslano
                                                                     : RodzajHistorii::Wykopano;
        if (ostatni.rodzaj != chciany) return false;
    }
    if (szukane.isEmpty()) return true;
    // Summed in unsigned arithmetic so the total wraps instead of overflowing as a signed number.
    std::uint64_t suma = 0;
    for (std::size_t i = start(g); i < koniecGrupy(g); ++i) suma += static_cast<std::uint64_t>(wpisy[i].kwota);
    const auto kwota = static_cast<std::int64_t>(suma);
    const std::string& klucz = historia.klucz(ostatni);
    // Matches the partner text, the full key, the signed amount as shown and its formatujKwote
    // form, all ignoring case.
    return tekstStrony(ostatni).contains(szukane, Qt::CaseInsensitive) ||
           q(klucz).contains(szukane, Qt::CaseInsensitive) ||
           tekstKwotyZeZnakiem(kwota).contains(szukane, Qt::CaseInsensitive) ||
           q(formatujKwote(kwota)).contains(szukane, Qt::CaseInsensitive);
}

void ModelHistorii::zbudujKolejnosc() {
    kolejnosc.clear();
    // Without a filter or sort the rows map straight to groups and the order is not needed.
    if (!wybrane()) {
        kolejnosc.shrink_to_fit();
        return;
    }
    // Each partner's text once: a long history has few partners, and a name
    // is looked up in the book and the node list.
    std::vector<QString> strony;
    // While `tekstyStron` is filled, tekstStrony answers from it; Zapomnij empties it on every
    // return, so later data calls look names up afresh.
    for (std::size_t k = 0; k < historia.klucze().size(); ++k) {
        WpisHistorii wpis;
        wpis.strona = static_cast<std::int32_t>(k);
        strony.push_back(tekstStrony(wpis));
    }
    tekstyStron = std::move(strony);
    struct Zapomnij {
        std::vector<QString>& teksty;
        ~Zapomnij() { teksty.clear(); }
    } zapomnij{tekstyStron};
    // Oldest first before a stable sort: equal rows keep the order of the chain.
    for (std::size_t g = 0; g < grup(); ++g)
        if (pasuje(g)) kolejnosc.push_back(static_cast<std::uint32_t>(g));
    // No sort column: reversing the oldest-first list shows the newest first.
    if (kolumnaSortowania < 0) {
        std::reverse(kolejnosc.begin(), kolejnosc.end());
        return;
    }
    const std::vector<WpisHistorii>& wpisy = historia.wpisy();
    // One figure per row, the last entry of its group (sums for the amount).
    std::vector<std::int64_t> klucze(grup());
    // The running balance goes over every group, filtered out or not, so the balance after each
    // row counts all earlier entries.
    std::int64_t saldo = 0;
    std::vector<QString> teksty;
    // Texts are made only when sorting by partner.
    if (kolumnaSortowania == Strona) teksty.resize(grup());
    for (std::size_t g = 0; g < grup(); ++g) {
        const WpisHistorii& ostatni = wpisy[koniecGrupy(g) - 1];
        switch (kolumnaSortowania) {
            case Data:
                klucze[g] = ostatni.czas;
                break;
            case Rodzaj:
                klucze[g] = static_cast<std::int64_t>(ostatni.rodzaj);
                break;
            case Strona:
                teksty[g] = tekstStrony(ostatni);
                break;
            case Kwota: {
                std::uint64_t suma = 0;
                for (std::size_t i = start(g); i < koniecGrupy(g); ++i) suma += static_cast<std::uint64_t>(wpisy[i].kwota);
                klucze[g] = static_cast<std::int64_t>(suma);
                break;
            }
            case Blok:
                klucze[g] = ostatni.blok;
                break;
            default:
                // The balances summed in one pass, as the history sums them.
                for (std::size_t i = start(g); i < koniecGrupy(g); ++i)
                    saldo = static_cast<std::int64_t>(static_cast<std::uint64_t>(saldo) +
                                                      static_cast<std::uint64_t>(wpisy[i].kwota));
                klucze[g] = saldo;
        }
    }
    // Stable sort, so rows with equal keys stay oldest first in both directions.
    const bool rosnaco = porzadekSortowania == Qt::AscendingOrder;
    if (kolumnaSortowania == Strona)
        std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](std::uint32_t a, std::uint32_t b) {
            const int wynik = QString::localeAwareCompare(teksty[a], teksty[b]);
            return rosnaco ? wynik < 0 : wynik > 0;
        });
    else
        std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](std::uint32_t a, std::uint32_t b) {
            return rosnaco ? klucze[a] < klucze[b] : klucze[a] > klucze[b];
        });
}

int ModelHistorii::rowCount(const QModelIndex& rodzic) const {
    if (rodzic.isValid()) return 0;
    // Unfiltered and unsorted, there is one row per group.
    return static_cast<int>(wybrane() ? kolejnosc.size() : grup());
}

int ModelHistorii::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : IleKolumn;
}

QString ModelHistorii::tekstStrony(const WpisHistorii& wpis) const {
    // Entries to oneself have a fixed text, whatever their partner index.
    if (wpis.rodzaj == RodzajHistorii::DoSiebie) return Wlasne::tr("(Twoj adres)");
    if (wpis.strona >= 0 && static_cast<std::size_t>(wpis.strona) < tekstyStron.size())
        return tekstyStron[static_cast<std::size_t>(wpis.strona)];
    const std::string& klucz = historia.klucz(wpis);
    if (klucz.empty()) return QString();
    const QString znana = nazwa ? nazwa(klucz) : QString();
    // Without a known name the key is shortened to its first and last 8 characters; an empty key
    // gives an empty text.
    return znana.isEmpty() ? q(klucz).left(8) + "..." + q(klucz).right(8) : znana;
}

QVariant ModelHistorii::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    // Only horizontal display headers have text.
    if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole) return QVariant();
    switch (sekcja) {
        case Data:
            return Wlasne::tr("Data");
        case Rodzaj:
            return Wlasne::tr("Rodzaj");
        case Strona:
            return Wlasne::tr("Druga strona");
        case Kwota:
            return Wlasne::tr("Kwota");
        case Blok:
            return Wlasne::tr("Blok");
        case SaldoPo:
            return Wlasne::tr("Saldo po");
    }
    return QVariant();
}

QVariant ModelHistorii::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= rowCount()) return QVariant();
    const std::size_t g = grupa(indeks.row());
    const std::vector<WpisHistorii>& wpisy = historia.wpisy();
    const std::size_t pierwszy = start(g), koniec = koniecGrupy(g);
    // Returns nothing when the group's range does not fit the current history.
    if (pierwszy >= koniec || koniec > wpisy.size()) return QVariant();
    const WpisHistorii& ostatni = wpisy[koniec - 1];
    const std::size_t ile = koniec - pierwszy;
    // The sum is made only when the amount column asks for it.
    const auto suma = [&] {
        std::uint64_t s = 0;
        for (std::size_t i = pierwszy; i < koniec; ++i) s += static_cast<std::uint64_t>(wpisy[i].kwota);
        return static_cast<std::int64_t>(s);
    };
    switch (rola) {
        case RolaKlucza:
            return q(historia.klucz(ostatni));
        case Qt::TextAlignmentRole:
            // Amount and the columns after it in the enum are right-aligned.
            return indeks.column() >= Kwota ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::ToolTipRole: {
            if (indeks.column() != Strona) return QVariant();
            const std::string& klucz = historia.klucz(ostatni);
            if (klucz.empty()) return QVariant();
            const QString znana = nazwa ? nazwa(klucz) : QString();
            return znana.isEmpty() ? q(klucz) : QString("%1\n%2").arg(znana, q(klucz));
        }
        case Qt::DisplayRole:
            break;
        default:
            return QVariant();
    }
    switch (indeks.column()) {
        case Data:
            return lokal.toString(QDateTime::fromSecsSinceEpoch(ostatni.czas), QLocale::ShortFormat);
        case Rodzaj:
            // A folded run of mined blocks shows how many blocks it holds instead of its kind.
            return ile > 1 ? Wlasne::tr("Wykopano %Ln blokow", nullptr, static_cast<int>(ile))
                           : tekstRodzaju(ostatni.rodzaj);
        case Strona:
            return tekstStrony(ostatni);
        case Kwota:
            return tekstKwotyZeZnakiem(suma());
        case Blok:
            // A folded run shows its first and last block.
            return ile > 1 ? QString("%1 - %2").arg(lokal.toString(wpisy[pierwszy].blok), lokal.toString(ostatni.blok))
                           : lokal.toString(ostatni.blok);
        case SaldoPo: {
            // The balance drops the plus sign but keeps a minus.
            const QString tekst = tekstKwotyZeZnakiem(historia.saldoPo(koniec - 1));
            return tekst.startsWith('+') ? tekst.mid(1) : tekst;
        }
    }
    return QVariant();
}
