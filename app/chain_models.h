#pragma once
#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ledger/block.h"

class HistoriaWlasna;

// Blocks [od, doBloku) of the chain the views show, read when a row needs
// them; false when they cannot be read as the views know them.
using CzytnikBlokow = std::function<bool(std::size_t od, std::size_t doBloku, std::vector<Blok>& bloki)>;

// The names the window knows for an address (empty when none).
using NazwaAdresu = std::function<QString(const std::string& adres)>;

// Parsed blocks around the rows on screen, in pieces of `kawalek` blocks; a
// few pieces are kept, the least recently used one goes first.
class PamiecBlokow {
public:
    static constexpr std::size_t kawalek = 64;
    static constexpr std::size_t ilePamieci = 8;  // 512 blocks: more rows than a screen shows

    void ustawCzytnik(CzytnikBlokow czytnik) { this->czytnik = std::move(czytnik); }
    // Block `i` of the first `ile` blocks; null when it cannot be read.
    const Blok* blok(std::size_t i, std::size_t ile);
    // Forgets the blocks from `wspolne` on.
    void obetnij(std::size_t wspolne);

private:
    struct Kawalek {
        std::vector<Blok> bloki;
        std::list<std::size_t>::iterator miejsce;
    };
    CzytnikBlokow czytnik;
    std::unordered_map<std::size_t, Kawalek> kawalki;
    std::list<std::size_t> kolejnosc;  // most recently used first
};

// How many entries each block holds, in about a byte a block: a count of its
// own per block (a block of 255 entries or more also in a map), and how many
// came before every 64th block.
class LiczbyWpisow {
public:
    std::size_t bloki() const { return ile.size(); }
    std::uint32_t wszystkie() const { return suma; }
    // Entries of the blocks before block `b` (b <= bloki()).
    std::uint32_t przed(std::size_t b) const;
    std::uint32_t wBloku(std::size_t b) const;
    // The block that holds entry `k` (0: the oldest).
    std::size_t blokWpisu(std::uint32_t k) const;
    void dodaj(std::uint32_t wpisy);
    void obetnij(std::size_t bloki);

private:
    static constexpr std::size_t grupa = 64;
    std::vector<std::uint8_t> ile;
    std::unordered_map<std::size_t, std::uint32_t> duze;
    std::vector<std::uint32_t> przedGrupa;  // przedGrupa[g]: entries before block g * grupa
    std::uint32_t suma = 0;
};

// The chain list: one row per entry, newest block first, a block's entries
// in stored order, worded from the own address's point of view. Rows are made
// when shown; the model keeps only the number of entries of each block.
class ModelLancucha : public QAbstractListModel {
    Q_OBJECT
public:
    ModelLancucha(std::string wlasnyAdres, NazwaAdresu nazwa, QObject* rodzic = nullptr);
    ~ModelLancucha() override;

    void ustawCzytnik(CzytnikBlokow czytnik) { pamiec.ustawCzytnik(std::move(czytnik)); }
    std::size_t bloki() const { return liczby.bloki(); }
    // Keeps the rows of the first `od` blocks and adds those of the blocks
    // that follow them, `ilosci` entries each.
    void uzgodnij(std::size_t od, const std::vector<std::uint32_t>& ilosci);

    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;

private:
    void obetnij(std::size_t wspolne);
    struct Teksty;
    std::string wlasny;
    NazwaAdresu nazwa;
    LiczbyWpisow liczby;
    mutable PamiecBlokow pamiec;
    std::unique_ptr<Teksty> teksty;
};

// The received list over the own history: one row per transfer from someone
// else, newest first; a line of its own while there is none.
class ModelOdebranych : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModelOdebranych(const HistoriaWlasna& historia, NazwaAdresu nazwa, QObject* rodzic = nullptr);

    // After the history dropped entries past `zostalo` or gained some.
    void poZmianieHistorii(std::size_t zostalo);
    // True while the only row is the line that nothing came yet.
    bool pusty() const { return odebrane.empty(); }

    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;

private:
    const HistoriaWlasna& historia;
    NazwaAdresu nazwa;
    std::vector<std::uint32_t> odebrane;  // history entries, oldest first
    QString wzor, pusta;
};
