#pragma once
#include <QAbstractTableModel>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <vector>

#include "app/chain_models.h"
#include "ledger/own_history.h"

// The history tab's rows over the own history, newest first: one per entry,
// or with `zwijaj` one per run of rewards mined in consecutive blocks; sorted
// by a column and filtered here, not by a proxy: a long history keeps one
// vector of shown rows at most, and new entries cost no pass over it while
// neither is set.
class ModelHistorii : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { Data, Rodzaj, Strona, Kwota, Blok, SaldoPo, IleKolumn };
    // The other side's whole key (empty for none).
    enum Rola { RolaKlucza = Qt::UserRole + 1 };

    ModelHistorii(const HistoriaWlasna& historia, NazwaAdresu nazwa, QLocale lokal, QObject* rodzic = nullptr);

    // After the history dropped entries past `zostalo` or gained some.
    void poZmianieHistorii(std::size_t zostalo);
    void ustawZwijanie(bool zwijaj);
    bool zwijanie() const { return zwijaj; }
    // The history's entries a row stands for: [pierwszy, pierwszy + ile).
    std::size_t pierwszyWpis(int rzad) const;
    std::size_t ileWpisow(int rzad) const;
    // Names changed (the address book or the node list): rows show them anew.
    void odswiezNazwy();
    // Rows in the order of a column (-1: newest first); kept as rows come.
    void sortuj(int kolumna, Qt::SortOrder porzadek);
    void sort(int kolumna, Qt::SortOrder porzadek = Qt::AscendingOrder) override { sortuj(kolumna, porzadek); }
    // Rows of one kind or all, and whose name, key or amount hold `szukane` (any case).
    enum class Rodzaje { Wszystkie, Otrzymane, Wyslane, Wykopane };
    void ustawFiltr(Rodzaje rodzaje, const QString& szukane);

    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override;
    int columnCount(const QModelIndex& rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola = Qt::DisplayRole) const override;

    // Texts shared with the export and the entry dialog.
    static QString tekstRodzaju(RodzajHistorii rodzaj);
    QString tekstKwotyZeZnakiem(std::int64_t kwota) const;

private:
    // Folded, rows start at these entries, oldest first; the last row ends
    // at the history's end. Otherwise each of the first wpisyWierszami entries is a row.
    std::vector<std::uint32_t> poczatki;
    std::size_t wpisyWierszami = 0;
    std::size_t grup() const { return zwijaj ? poczatki.size() : wpisyWierszami; }
    std::size_t start(std::size_t g) const { return zwijaj ? poczatki[g] : g; }
    std::vector<std::uint32_t> grupyOd(std::size_t od) const;
    bool laczy(const WpisHistorii& poprzedni, const WpisHistorii& nastepny) const;
    // The row's group of entries: the index into poczatki.
    std::size_t grupa(int rzad) const {
        return wybrane() ? kolejnosc[static_cast<std::size_t>(rzad)]
                         : grup() - 1 - static_cast<std::size_t>(rzad);
    }
    // Rows sorted or filtered: shown through kolejnosc.
    bool wybrane() const { return kolumnaSortowania >= 0 || rodzaje != Rodzaje::Wszystkie || !szukane.isEmpty(); }
    bool pasuje(std::size_t g) const;
    std::size_t koniecGrupy(std::size_t g) const {
        if (!zwijaj) return g + 1;
        return g + 1 < poczatki.size() ? poczatki[g + 1] : historia.wpisy().size();
    }
    QString tekstStrony(const WpisHistorii& wpis) const;
    std::vector<QString> tekstyStron;  // while the rows are sorted or filtered: each partner's text
    void zbudujKolejnosc();
    std::vector<std::uint32_t> kolejnosc;  // rows' groups when sorted or filtered
    int kolumnaSortowania = -1;
    Qt::SortOrder porzadekSortowania = Qt::DescendingOrder;
    Rodzaje rodzaje = Rodzaje::Wszystkie;
    QString szukane;

    const HistoriaWlasna& historia;
    NazwaAdresu nazwa;
    QLocale lokal;
    bool zwijaj = false;
};
