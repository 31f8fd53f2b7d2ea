#pragma once
#include <QAbstractTableModel>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>
#include <vector>

#include "app/chain_models.h"
#include "ledger/own_history.h"

// The history tab's rows over the own history, newest first: one per entry,
// or with `zwijaj` one per run of rewards mined in consecutive blocks.
class ModelHistorii : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolumna { Data, Rodzaj, Strona, Kwota, Blok, SaldoPo, IleKolumn };
    // Raw values for sorting and filtering.
    enum Rola { RolaSortowania = Qt::UserRole + 1, RolaRodzaju, RolaKlucza, RolaSzukania };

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

    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override;
    int columnCount(const QModelIndex& rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola = Qt::DisplayRole) const override;

    // Texts shared with the export and the entry dialog.
    static QString tekstRodzaju(RodzajHistorii rodzaj);
    QString tekstKwotyZeZnakiem(std::int64_t kwota) const;

private:
    // Rows start at these entries, oldest first; the last row ends at the history's end.
    std::vector<std::uint32_t> poczatki;
    std::vector<std::uint32_t> grupyOd(std::size_t od) const;
    bool laczy(const WpisHistorii& poprzedni, const WpisHistorii& nastepny) const;
    // The row's group of entries: the index into poczatki.
    std::size_t grupa(int rzad) const {
        return kolumnaSortowania >= 0 ? kolejnosc[static_cast<std::size_t>(rzad)]
                                      : poczatki.size() - 1 - static_cast<std::size_t>(rzad);
    }
    std::size_t koniecGrupy(std::size_t g) const {
        return g + 1 < poczatki.size() ? poczatki[g + 1] : historia.wpisy().size();
    }
    QString tekstStrony(const WpisHistorii& wpis) const;
    void zbudujKolejnosc();
    std::vector<std::uint32_t> kolejnosc;  // rows' groups when sorted by a column
    int kolumnaSortowania = -1;
    Qt::SortOrder porzadekSortowania = Qt::DescendingOrder;

    const HistoriaWlasna& historia;
    NazwaAdresu nazwa;
    QLocale lokal;
    bool zwijaj = false;
};

// The history as the tab shows it: one kind or all, and rows whose name, key
// or amount hold the searched text.
class FiltrHistorii : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum class Rodzaje { Wszystkie, Otrzymane, Wyslane, Wykopane };
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void ustawRodzaje(Rodzaje rodzaje);
    void ustawSzukane(const QString& tekst);
    // The rows keep the source's order, which sorts itself: quicker on a long history.
    void sort(int kolumna, Qt::SortOrder porzadek = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int wiersz, const QModelIndex& rodzic) const override;

private:
    Rodzaje rodzaje = Rodzaje::Wszystkie;
    QString szukane;
};
