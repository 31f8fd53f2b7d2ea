// The history tab over a small chain with every kind of own entry: the rows
// and their columns, folded mining runs, the kind filter and the search, a
// column sort that holds as blocks come, a fork that took own blocks away,
// and the export read back.
#include <QComboBox>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

#include "app/mainwindow.h"
#include "ledger/chain_file.h"
#include "test_actions_helpers.h"
#include "test_support/chain_helpers.h"

namespace {
// Amounts are counted in units of 1/100000000 KTB, so 50 * KTB is shown as "50 KTB" and 25 * KTB /
// 10 as "2,5 KTB".
constexpr std::int64_t KTB = 100000000;
// Ala's key is 32 'a' followed by 32 '1', so the search text "aaaa1111" only matches across the
// point where the two halves meet.
const std::string ala = std::string(32, 'a') + std::string(32, '1');
// Bolek appears only in entries that are not the owner's, so his key never shows in the history
// rows.
const std::string bolek = std::string(32, 'b') + std::string(32, '2');

// The blocks are taken by value, so the times can be rewritten without changing the caller's
// chain. The loop starts at 1, so the genesis block keeps its own time and block i gets 1765000000
// + 60 * i.
bool zapiszBloki(std::vector<Blok> bloki) {
    // Fixed times, one minute apart, so the dates can be told.
    for (std::size_t i = 1; i < bloki.size(); ++i) bloki[i].znacznikCzasu = 1765000000 + 60 * static_cast<std::int64_t>(i);
    Blockchain lancuch;
    lancuch.zastapBloki(bloki);
    return zapiszLancuchDoPliku(lancuch, "blockchain.dat");
}

// Builds the date the table should show for block blok, from the same time formula as zapiszBloki,
// in the Polish short format.
QString data(std::int64_t blok) {
    return QLocale(QLocale::Polish, QLocale::Poland)
        .toString(QDateTime::fromSecsSinceEpoch(1765000000 + 60 * blok), QLocale::ShortFormat);
}

// The shown rows, each as its columns joined by " | ".
QStringList wiersze(MainWindow& okno) {
    auto* tabela = element<QTableView>(&okno, "tabelaHistorii");
    QStringList wynik;
    // The rows are read through the view's model, so they come in the order the view is given
    // after sorting or filtering.
    for (int r = 0; r < tabela->model()->rowCount(); ++r) {
        QStringList kolumny;
        for (int k = 0; k < tabela->model()->columnCount(); ++k) kolumny << tabela->model()->index(r, k).data().toString();
        wynik << kolumny.join(" | ");
    }
    return wynik;
}

// Fields of an RFC 4180 text, line by line.
QList<QStringList> czytajCsv(const QByteArray& tekst) {
    // Starts with one empty line so that the first field has a list to go into.
    QList<QStringList> linie{{}};
    QString pole;
    bool wCudzyslowie = false;
    const QString t = QString::fromUtf8(tekst);
    for (int i = 0; i < t.size(); ++i) {
        const QChar z = t[i];
        if (wCudzyslowie) {
            // Inside quotes, a doubled quote stands for one literal quote; i skips the second
            // quote.
            if (z == '"' && i + 1 < t.size() && t[i + 1] == '"') pole += '"', ++i;
            else if (z == '"') wCudzyslowie = false;
            else pole += z;
        } else if (z == '"') {
            wCudzyslowie = true;
        } else if (z == ',') {
            linie.last() << pole;
            pole.clear();
        } else if (z == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            linie.last() << pole;
            pole.clear();
            linie.append(QStringList());
            ++i;
        } else {
            pole += z;
        }
    }
    // A text that ends with CRLF leaves an empty last line, which is dropped here.
    if (linie.last().isEmpty()) linie.removeLast();
    return linie;
}
}  // namespace

class TestHistorii : public QObject {
    Q_OBJECT

    Portfel portfel;
    // The wallet's public key in hex, used as the owner's address in every own entry.
    std::string wlasny;
    // Genesis plus four blocks, built once in initTestCase and written to the file again before
    // each test.
    std::vector<Blok> lancuch;

private slots:
    void initTestCase() {
        wlasny = portfel.kluczPublicznyHex();
        // Own balance by block: 1: +50 = 50; 2: +50 = 100 (Ala to Bolek is not own); 3: +4 from
        // Ala = 104; 4: reward 154, then -2.5 = 151.5, then the transfer to self keeps 151.5.
        lancuch = dopisz(Blockchain().pobierzBloki(),
                         {
                             {utworzNagrode(wlasny, 50 * KTB)},
                             {utworzNagrode(wlasny, 50 * KTB), przelew(ala, bolek, KTB)},
                             {utworzNagrode(bolek, 50 * KTB), przelew(ala, wlasny, 4 * KTB)},
                             {utworzNagrode(wlasny, 50 * KTB), przelew(wlasny, ala, 25 * KTB / 10),
                              przelew(wlasny, wlasny, KTB)},
                         });
    }

    void init() {
        // A fresh working folder is made first; the wallet, node list and chain are written after
        // it, and cleanup releases it.
        folder = std::make_unique<FolderRoboczy>();
        QVERIFY(portfel.zapisz("moj_portfel.dat"));
        // The node list names Ala's key "Ala", so the history shows that name instead of the key.
        zapiszPlik("wezly.dat", QByteArray::fromStdString("127.0.0.1 7000 " + ala + " Ala\n"));
        QVERIFY(zapiszBloki(lancuch));
    }
    void cleanup() { folder.reset(); }

    void wierszeKazdegoRodzaju() {
        MainWindow okno("");
        // The columns are date, kind, name, amount, block and balance after. Within block 4 the
        // later entries come first, so the transfer to self tops the list.
        QCOMPARE(wiersze(okno),
                 QStringList({data(4) + " | Do siebie | (Twoj adres) | 0 KTB | 4 | 151,5 KTB",
                              data(4) + " | Wyslano | Ala | -2,5 KTB | 4 | 151,5 KTB",
                              data(4) + " | Wykopano |  | +50 KTB | 4 | 154 KTB",
                              data(3) + " | Otrzymano | Ala | +4 KTB | 3 | 104 KTB",
                              data(2) + " | Wykopano |  | +50 KTB | 2 | 100 KTB",
                              data(1) + " | Wykopano |  | +50 KTB | 1 | 50 KTB"}));
        auto* tabela = element<QTableView>(&okno, "tabelaHistorii");
        // The tool tip on the name column gives the name, then the full key on the next line.
        QCOMPARE(tabela->model()->index(1, 2).data(Qt::ToolTipRole).toString(), "Ala\n" + QString::fromStdString(ala));

        // Mining runs folded: blocks 1 and 2 in one row, block 4 alone (an entry lies between).
        element<QCheckBox>(&okno, "checkZwinKopanie")->setChecked(true);
        // Folding takes six rows to five: blocks 1 and 2 merge, but block 4's reward stays alone
        // because block 3's receipt lies between them.
        QCOMPARE(wiersze(okno).size(), 5);
        // The folded row shows block 2's date, the summed amount 100, the range "1 - 2" and the
        // balance after block 2.
        QCOMPARE(wiersze(okno).last(), data(2) + " | Wykopano 2 blokow |  | +100 KTB | 1 - 2 | 100 KTB");
        element<QCheckBox>(&okno, "checkZwinKopanie")->setChecked(false);
        QCOMPARE(wiersze(okno).size(), 6);
    }

    void filtrISzukanie_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QString>("szukane");
        QTest::addColumn<QStringList>("bloki");  // of the rows left, newest first
        // The filter index follows the combo box order: 0 all, 1 received, 2 sent, 3 mined.
        QTest::newRow("wszystko") << 0 << "" << QStringList{"4", "4", "4", "3", "2", "1"};
        QTest::newRow("otrzymane") << 1 << "" << QStringList{"3"};
        QTest::newRow("wyslane") << 2 << "" << QStringList{"4"};
        QTest::newRow("wykopane") << 3 << "" << QStringList{"4", "2", "1"};
        // The lowercase "ala" still matches the name "Ala", in the sent row of block 4 and the
        // received row of block 3.
        QTest::newRow("nazwa") << 0 << "ala" << QStringList{"4", "3"};
        QTest::newRow("klucz") << 0 << "aaaa1111" << QStringList{"4", "3"};
        // "2.5", written with a dot, matches the row shown as "-2,5 KTB".
        QTest::newRow("kwota") << 0 << "2.5" << QStringList{"4"};
        // The kind filter and the search apply together.
        QTest::newRow("wyslane do ali") << 2 << "Ala" << QStringList{"4"};
        QTest::newRow("nic") << 0 << "zzz" << QStringList{};
    }

    void filtrISzukanie() {
        QFETCH(int, rodzaj);
        QFETCH(QString, szukane);
        QFETCH(QStringList, bloki);
        MainWindow okno("");
        element<QComboBox>(&okno, "comboFiltrHistorii")->setCurrentIndex(rodzaj);
        element<QLineEdit>(&okno, "editSzukajHistorii")->setText(szukane);
        auto* tabela = element<QTableView>(&okno, "tabelaHistorii");
        QStringList jest;
        // The lambda reads the block column again on each try, until the filtered rows match or
        // the wait times out.
        QTRY_VERIFY([&] {
            jest.clear();
            for (int r = 0; r < tabela->model()->rowCount(); ++r) jest << tabela->model()->index(r, 4).data().toString();
            return jest == bloki;
        }());
    }

    // A column sort holds as blocks come; a fork that replaced own blocks
    // takes their entries away and the balances after follow.
    void sortowanieIRozwidlenie() {
        MainWindow okno("");
        auto* tabela = element<QTableView>(&okno, "tabelaHistorii");
        // Sorted by amount, ascending: -2.5 is the smallest amount at this point.
        tabela->sortByColumn(3, Qt::AscendingOrder);
        QCOMPARE(tabela->model()->index(0, 3).data().toString(), QString("-2,5 KTB"));

        // Block 5 brings +3 from Bolek and block 6 sends -7 to Bolek. Their rewards go to Bolek,
        // so only two rows are added, making 8.
        QVERIFY(zapiszBloki(dopisz(lancuch, {{utworzNagrode(bolek, 50 * KTB), przelew(bolek, wlasny, 3 * KTB)},
                                             {utworzNagrode(bolek, 50 * KTB), przelew(wlasny, bolek, 7 * KTB)}})));
        element<QPushButton>(&okno, "buttonOdswiezLancuch")->click();
        // -7 now heads the list, so the amount sort held through the refresh.
        QCOMPARE(tabela->model()->index(0, 3).data().toString(), QString("-7 KTB"));
        QCOMPARE(tabela->model()->rowCount(), 8);

        // Another chain from block 2 on: the own rewards of blocks 2 and 4 and
        // the later entries are gone.
        std::vector<Blok> inny(lancuch.begin(), lancuch.begin() + 2);
        // Keeps genesis and block 1, then five Bolek blocks 2 to 6; block 6 adds +1 from Ala. Own
        // balance: 50, then 51.
        inny = dopisz(inny, {{utworzNagrode(bolek, 50 * KTB)}, {utworzNagrode(bolek, 50 * KTB)},
                             {utworzNagrode(bolek, 50 * KTB)}, {utworzNagrode(bolek, 50 * KTB)},
                             {utworzNagrode(bolek, 50 * KTB), przelew(ala, wlasny, KTB)}});
        QVERIFY(zapiszBloki(inny));
        element<QPushButton>(&okno, "buttonOdswiezLancuch")->click();
        // Column -1 drops the column sort, so the rows come back newest first, as compared next.
        tabela->sortByColumn(-1, Qt::DescendingOrder);
        QCOMPARE(wiersze(okno), QStringList({data(6) + " | Otrzymano | Ala | +1 KTB | 6 | 51 KTB",
                                             data(1) + " | Wykopano |  | +50 KTB | 1 | 50 KTB"}));
    }

    // What the tab shows, filtered, in the file: ISO dates, eight places.
    void eksport() {
        MainWindow okno("");
        // Index 2 is the sent kind: only block 4's transfer to Ala.
        element<QComboBox>(&okno, "comboFiltrHistorii")->setCurrentIndex(2);
        QVERIFY(okno.eksportujHistorie("historia.csv"));
        QFile plik("historia.csv");
        QVERIFY(plik.open(QIODevice::ReadOnly));
        const QList<QStringList> linie = czytajCsv(plik.readAll());
        // One header line and one data line.
        QCOMPARE(linie.size(), 2);
        QCOMPARE(linie[0], QStringList({"data", "rodzaj", "klucz", "nazwa", "kwota", "blok", "saldo_po"}));
        // The file holds the UTC time in ISO form, not the local short date the table shows.
        const QString czas = QDateTime::fromSecsSinceEpoch(1765000000 + 60 * 4, Qt::UTC).toString(Qt::ISODate);
        // Amounts use a dot and eight decimals; the key is written in full next to the name.
        QCOMPARE(linie[1], QStringList({czas, "Wyslano", QString::fromStdString(ala), "Ala", "-2.50000000", "4",
                                        "151.50000000"}));
        // Writing into a folder that does not exist returns false.
        QVERIFY(!okno.eksportujHistorie("brak/folderu/historia.csv"));
    }

private:
    std::unique_ptr<FolderRoboczy> folder;
};

KB_TEST_OKNA(TestHistorii)
#include "test_history.moc"
