// The views: chain list classification, received list, node and seed lists
// with the known-recipient box, refresh buttons and the file watch.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <sodium.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/tests/list_rows.h"
#include "app/tests/test_support.h"
#include "app/view_refresh_hold.h"
#include "ledger/amount.h"
#include "ledger/blockchain.h"
#include "ledger/chain_file.h"
#include "network/node_list.h"
#include "test_support/chain_helpers.h"
#include "wallet/wallet.h"

namespace {
// Collects the text of every row in display order, so a whole list can be compared at once with a
// single QStringList.
QStringList teksty(const ListaWidoku& lista) {
    QStringList wynik;
    for (int i = 0; i < lista->count(); ++i) wynik << lista->item(i)->text();
    return wynik;
}

// Builds the shortened form the views show: the first 12 characters plus "...". A shorter key
// stays whole, so "krotki" becomes "krotki...".
QString prefiks(const std::string& klucz) {
    return QString::fromStdString(klucz.substr(0, 12)) + "...";
}

// The genesis block and blocks built directly on it.
void zapiszLancuch(const std::vector<std::vector<Transakcja>>& bloki) {
    // A default Blockchain already holds the genesis block, so the given blocks become numbers #1,
    // #2 and onward.
    Blockchain lancuch;
    lancuch.zastapBloki(dopisz(lancuch.pobierzBloki(), bloki));
    // QVERIFY in a void helper only returns from this helper. A failed save still marks the test
    // failed, but the caller carries on.
    QVERIFY(zapiszLancuchDoPliku(lancuch, "blockchain.dat"));
}

// One coin in the smallest units. 25 * KTB / 10 is 2.5 coins, and an amount of 1 is shown as
// "0.00000001 KTB".
constexpr std::int64_t KTB = jednostekNaMonete;
}  // namespace

class TestWidokow : public QObject {
    Q_OBJECT

    std::string wlasny;
    // Two different halves, so the recipient box's short form can be checked at both ends:
    // "cccccccc...dddddddd".
    const std::string inny = std::string(32, 'c') + std::string(32, 'd');
    const std::string drugi = std::string(64, 'e');
    const std::string trzeci = std::string(64, '7');

    // Writes a freshly generated wallet to a relative path in the current folder and remembers its
    // public key. It must run before a MainWindow is built for the window to load this wallet.
    void zapiszPortfel() {
        Portfel portfel;
        QVERIFY(portfel.zapisz("moj_portfel.dat"));
        wlasny = portfel.kluczPublicznyHex();
    }

private slots:
    // libsodium must be initialised before any wallet makes keys; a negative result means it
    // cannot be used.
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    // One fixture holding every row of the classification, newest block first
    // and the stored order within a block.
    void listaLancucha() {
        FolderRoboczy folder;
        zapiszPortfel();
        // The own address in upper case is not the exact own address. Its row shows as a plain "A
        // -> B" transfer and adds nothing to the balance.
        const std::string wlasnyWielkimi = QString::fromStdString(wlasny).toUpper().toStdString();
        zapiszLancuch({
            {utworzNagrode(inny, 50 * KTB), przelew(drugi, wlasny, KTB / 2), przelew("krotki", "xyz", 7 * KTB)},
            {utworzNagrode(wlasny, 50 * KTB), przelew(wlasny, wlasny, KTB), przelew(wlasny, inny, 25 * KTB / 10),
             przelew(inny, wlasny, 3 * KTB), przelew(drugi, trzeci, 1), przelew(inny, wlasnyWielkimi, 4 * KTB)},
        });
        Blockchain zapisany;
        QVERIFY(wczytajLancuchZPliku(zapisany, "blockchain.dat"));
        // The genesis row's text is not built by the test; it is read back from the first
        // transaction of the stored genesis block.
        const QString geneza = QString::fromStdString(zapisany.pobierzBloki()[0].transakcje[0].opis);

        MainWindow okno("");
        // Rows go newest block first, and within a block keep the stored order. Every entry that
        // neither comes from nor goes to the own address is a plain "from -> to" row.
        QCOMPARE(teksty(listaOkna(&okno, "listaBlokow")),
                 QStringList({
                     "Blok #2: NAGRODA ZA KOPANIE  +50 KTB",
                     "Blok #2: WYSLANO DO SIEBIE  1 KTB",
                     "Blok #2: WYSLANO do " + prefiks(inny) + "  -2.5 KTB",
                     "Blok #2: OTRZYMANO od " + prefiks(inny) + "  +3 KTB",
                     "Blok #2: " + prefiks(drugi) + " -> " + prefiks(trzeci) + "  0.00000001 KTB",
                     "Blok #2: " + prefiks(inny) + " -> " + prefiks(wlasnyWielkimi) + "  4 KTB",
                     "Blok #1: nagroda dla " + prefiks(inny) + "  +50 KTB",
                     "Blok #1: OTRZYMANO od " + prefiks(drugi) + "  +0.5 KTB",
                     "Blok #1: krotki... -> xyz...  7 KTB",
                     "Blok #0: " + geneza,
                 }));
        // Only transfers from others to the exact own address count as received.
        QCOMPARE(
            teksty(listaOkna(&okno, "listaOdebranych")),
            QStringList({"Blok #2: od " + prefiks(inny) + "  +3 KTB", "Blok #1: od " + prefiks(drugi) + "  +0.5 KTB"}));
        // Own entries only: +50 reward, the self-transfer nets 0, -2.5 sent, +3 and +0.5 received,
        // so 50 - 2.5 + 3 + 0.5 = 51.
        QCOMPARE(okno.findChild<QLabel*>("labelSaldo")->text(), QString("Saldo: 51 KTB"));
        // The height counts the genesis block: genesis plus two blocks gives 3.
        QCOMPARE(okno.findChild<QLabel*>("labelWysokoscLancucha")->text(),
                 QString("Wysokosc lancucha: 3 blokow (lokalnie)"));
    }

    // Blocks of very different sizes (one of 300 entries, empty ones around
    // it): every row stands where a list of every line would have it.
    void blokiRoznejWielkosci() {
        FolderRoboczy folder;
        zapiszPortfel();
        std::vector<Transakcja> duzy{utworzNagrode(inny, 50 * KTB)};
        // Transfers of 1 to 299 units, so each row's amount differs and any misplaced row shows.
        for (int i = 1; i < 300; ++i) duzy.push_back(przelew(inny, drugi, i));
        // Indexes 63, 64 and 65 become blocks #64, #65 and #66, because the genesis block is #0.
        std::vector<std::vector<Transakcja>> bloki(130, {utworzNagrode(inny, 50 * KTB)});
        bloki[63] = {};
        bloki[64] = duzy;
        bloki[65] = {};
        zapiszLancuch(bloki);
        MainWindow okno("");
        const QStringList wiersze = teksty(listaOkna(&okno, "listaBlokow"));
        // One genesis row, 127 single-reward blocks (130 less the two empty ones and the large
        // one), and 300 rows from the large block. Empty blocks give no row.
        QCOMPARE(wiersze.size(), 1 + 127 + 300);
        QStringList oczekiwane;
        for (int nr = 130; nr >= 1; --nr) {
            // Blocks #64 and #66 are empty, so the expected list skips them.
            if (nr == 64 || nr == 66) continue;
            if (nr == 65) {
                oczekiwane << QString("Blok #65: nagroda dla %1  +50 KTB").arg(prefiks(inny));
                for (int i = 1; i < 300; ++i)
                    oczekiwane << QString("Blok #65: %1 -> %2  %3 KTB")
                                      .arg(prefiks(inny), prefiks(drugi), QString::fromStdString(formatujKwote(i)));
                continue;
            }
            oczekiwane << QString("Blok #%1: nagroda dla %2  +50 KTB").arg(nr).arg(prefiks(inny));
        }
        // The genesis row comes last; its text is taken from the list itself rather than built
        // here.
        oczekiwane << wiersze.last();
        QCOMPARE(wiersze, oczekiwane);
    }

    void pustaListaOdebranych() {
        FolderRoboczy folder;
        zapiszPortfel();
        // Only an own reward and a transfer to self, so nothing counts as received and the
        // placeholder row is shown.
        zapiszLancuch({{utworzNagrode(wlasny, 50 * KTB), przelew(wlasny, wlasny, KTB)}});
        MainWindow okno("");
        QCOMPARE(teksty(listaOkna(&okno, "listaOdebranych")),
                 QStringList{"Jeszcze nikt Ci nic nie wyslal."});
    }

    // A "%n" inside a text from another node must not be taken as a placeholder.
    void tekstZProcentemNiePodmieniany() {
        FolderRoboczy folder;
        zapiszPortfel();
        // "%3%2" is shorter than 12 characters, so the row shows it whole with "..." after it. If
        // the row were built with chained QString::arg calls, these markers could be replaced by
        // later arguments.
        zapiszLancuch({{utworzNagrode("%3%2", 50 * KTB)}});
        MainWindow okno("");
        QCOMPARE(listaOkna(&okno, "listaBlokow")->item(0)->text(),
                 QString("Blok #1: nagroda dla %3%2...  +50 KTB"));
    }

    void listyWezlowISeedow() {
        FolderRoboczy folder;
        // Each entry is IP, port, address, name. A name is shown as "name - ip:port" in front of
        // the endpoint.
        zapiszWezly("wezly.dat",
                    {{"10.0.0.5", 7000, "", ""}, {"127.0.0.1", 1701, inny, "Ala"}, {"192.168.1.2", 1800, drugi, ""}});
        zapiszWezly("seedy.dat", {{"10.1.1.1", 1700, trzeci, "Seed"}, {"10.1.1.2", 1800, "", ""}});
        MainWindow okno("");

        struct Wiersz {
            QString tekst, ip;
            int port;
        };
        // Besides the text, each row must carry the IP under Qt::UserRole and the port under
        // Qt::UserRole + 1.
        auto sprawdz = [](const QListWidget* lista, const QList<Wiersz>& oczekiwane) {
            QCOMPARE(lista->count(), oczekiwane.size());
            for (int i = 0; i < lista->count(); ++i) {
                QCOMPARE(lista->item(i)->text(), oczekiwane[i].tekst);
                QCOMPARE(lista->item(i)->data(Qt::UserRole).toString(), oczekiwane[i].ip);
                QCOMPARE(lista->item(i)->data(Qt::UserRole + 1).toInt(), oczekiwane[i].port);
            }
        };
        sprawdz(okno.findChild<QListWidget*>("listaWezlow"), {{"10.0.0.5:7000", "10.0.0.5", 7000},
                                                              {"Ala - 127.0.0.1:1701", "127.0.0.1", 1701},
                                                              {"192.168.1.2:1800", "192.168.1.2", 1800}});
        sprawdz(okno.findChild<QListWidget*>("listaSeedow"),
                {{"10.1.1.1:1700", "10.1.1.1", 1700}, {"10.1.1.2:1800", "10.1.1.2", 1800}});

        // Only nodes with an address become known recipients.
        auto* odbiorcy = okno.findChild<QComboBox*>("comboZnaniOdbiorcy");
        // Index 0 plus the two nodes that have an address. The seed with an address is not offered
        // as a recipient.
        QCOMPARE(odbiorcy->count(), 3);
        // The recipient text ends with the first and last eight characters of the address in
        // brackets, and the full address is kept as item data.
        QCOMPARE(odbiorcy->itemText(1), QString("Ala - 127.0.0.1:1701 (cccccccc...dddddddd)"));
        QCOMPARE(odbiorcy->itemData(1, Qt::UserRole).toString(), QString::fromStdString(inny));
        QCOMPARE(odbiorcy->itemText(2), QString("192.168.1.2:1800 (eeeeeeee...eeeeeeee)"));
        QCOMPARE(odbiorcy->itemData(2, Qt::UserRole).toString(), QString::fromStdString(drugi));
        // Filling the box leaves its first entry current.
        QCOMPARE(odbiorcy->currentIndex(), 0);
    }

    // Rebuilding the node list keeps the chosen recipient while it is still
    // listed; otherwise the first entry is current and the field keeps its text.
    void wyborOdbiorcyPrzyPrzebudowie() {
        FolderRoboczy folder;
        zapiszWezly("wezly.dat", {{"127.0.0.1", 1701, inny, "Ala"}, {"192.168.1.2", 1800, drugi, ""}});
        MainWindow okno("");
        auto* odbiorcy = okno.findChild<QComboBox*>("comboZnaniOdbiorcy");
        auto* pole = okno.findChild<QLineEdit*>("editOdbiorca");
        // Index 2 is the node holding the address in drugi.
        odbiorcy->setCurrentIndex(2);
        pole->setText("wpisane recznie");

        okno.findChild<QLineEdit*>("editIpWezla")->setText("10.9.9.9");
        okno.findChild<QLineEdit*>("editPortWezla")->setText("7001");
        // Adding a node without an address rebuilds the list and the box. The chosen recipient is
        // still listed, so it stays current.
        okno.findChild<QPushButton*>("buttonDodajWezel")->click();
        QCOMPARE(okno.findChild<QListWidget*>("listaWezlow")->count(), 3);
        QCOMPARE(odbiorcy->currentData(Qt::UserRole).toString(), QString::fromStdString(drugi));

        auto* wezly = okno.findChild<QListWidget*>("listaWezlow");
        // Row 1 is the node whose address is the chosen recipient, as the next check confirms.
        wezly->setCurrentRow(1);
        QCOMPARE(wezly->currentItem()->text(), QString("192.168.1.2:1800"));
        okno.findChild<QPushButton*>("buttonUsunWezel")->click();
        QCOMPARE(wezly->count(), 2);
        // Once the chosen recipient is gone, the box falls back to index 0 and holds only the
        // first entry and Ala.
        QCOMPARE(odbiorcy->currentIndex(), 0);
        QCOMPARE(odbiorcy->count(), 2);
        QCOMPARE(pole->text(), QString("wpisane recznie"));
    }

    // Each refresh button reloads the file and says "Odswiezono!" for a while;
    // the received tab's button leaves the chain list alone.
    void przyciskiOdswiezania() {
        FolderRoboczy folder;
        zapiszPortfel();
        // The window opens before a chain file exists, so the chain list starts with a single row.
        MainWindow okno("");
        auto bloki = listaOkna(&okno, "listaBlokow");
        auto odebrane = listaOkna(&okno, "listaOdebranych");
        auto* saldo = okno.findChild<QLabel*>("labelSaldo");

        zapiszLancuch({{utworzNagrode(inny, 50 * KTB), przelew(inny, wlasny, 2 * KTB)}});
        auto* przyciskOdebranych = okno.findChild<QPushButton*>("buttonOdswiezOdebrane");
        // This button reloads the file for the received list and the balance only. The chain list
        // keeps its single row.
        przyciskOdebranych->click();
        QCOMPARE(odebrane->count(), 1);
        QVERIFY(odebrane->item(0)->text().startsWith("Blok #1: od "));
        QCOMPARE(saldo->text(), QString("Saldo: 2 KTB"));
        QCOMPARE(bloki->count(), 1);
        QCOMPARE(przyciskOdebranych->text(), QString("Odswiezono!"));

        // Both remaining buttons must refresh the chain list, the received list and the balance
        // together.
        for (const char* nazwa : {"buttonOdswiez", "buttonOdswiezLancuch"}) {
            zapiszLancuch({{utworzNagrode(inny, 50 * KTB)}, {utworzNagrode(wlasny, 50 * KTB)}});
            auto* przycisk = okno.findChild<QPushButton*>(nazwa);
            przycisk->click();
            QCOMPARE(bloki->count(), 3);
            QCOMPARE(saldo->text(), QString("Saldo: 50 KTB"));
            QCOMPARE(odebrane->item(0)->text(), QString("Jeszcze nikt Ci nic nie wyslal."));
            QCOMPARE(przycisk->text(), QString("Odswiezono!"));
            // With no added blocks, a reload shrinks the list back to the genesis row, so a
            // refresh also removes rows.
            zapiszLancuch({});
            przycisk->click();
            QCOMPARE(bloki->count(), 1);
        }
        // The "Odswiezono!" label is temporary; each button must return to "Odswiez" within five
        // seconds.
        for (const char* nazwa : {"buttonOdswiez", "buttonOdswiezLancuch", "buttonOdswiezOdebrane"})
            QTRY_COMPARE_WITH_TIMEOUT(okno.findChild<QPushButton*>(nazwa)->text(), QString("Odswiez"), 5000);
    }

    // The watch reloads only when the file's time changed; a missing file
    // changes nothing.
    void obserwacjaPliku() {
        FolderRoboczy folder;
        zapiszPortfel();
        MainWindow okno("");
        auto bloki = listaOkna(&okno, "listaBlokow");
        // The slot is called by name, as a timer would call it. With the file unchanged, nothing
        // reloads and the button keeps its normal text.
        QMetaObject::invokeMethod(&okno, "naSprawdzZmianyPliku");
        QCOMPARE(okno.findChild<QPushButton*>("buttonOdswiezLancuch")->text(), QString("Odswiez"));

        zapiszLancuch({{utworzNagrode(wlasny, 50 * KTB)}});
        QCOMPARE(bloki->count(), 1);
        // The file now exists with a new time, so the watch starts a load.
        QMetaObject::invokeMethod(&okno, "naSprawdzZmianyPliku");
        // The changed file is loaded off the window thread, then shown.
        QTRY_COMPARE(bloki->count(), 2);
        QCOMPARE(okno.findChild<QPushButton*>("buttonOdswiezLancuch")->text(), QString("Odswiezono!"));
        QCOMPARE(okno.findChild<QLabel*>("labelSaldo")->text(), QString("Saldo: 50 KTB"));

        // A new chain under the old time: the watch does not see it.
        const QDateTime czas = QFileInfo("blockchain.dat").lastModified();
        zapiszLancuch({{utworzNagrode(wlasny, 50 * KTB)}, {utworzNagrode(wlasny, 50 * KTB)}});
        {
            QFile plik("blockchain.dat");
            // The file is opened for writing because setFileTime needs an open file. Leaving the
            // block closes it before the watch looks.
            QVERIFY(plik.open(QIODevice::ReadWrite));
            QVERIFY(plik.setFileTime(czas, QFileDevice::FileModificationTime));
        }
        // A load the watch started would be held at its end, still under way.
        std::atomic<bool> zwolniony{false};
        // The hook keeps any background load from finishing until released, so wczytujeWTle would
        // still report true if the watch had started one.
        ustawPostojOdswiezaniaWTle([&] {
            while (!zwolniony) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        QMetaObject::invokeMethod(&okno, "naSprawdzZmianyPliku");
        const bool wczytywal = okno.wczytujeWTle();
        // The hold is released and the hook cleared before checking, so a failed QVERIFY cannot
        // leave a load waiting forever.
        zwolniony = true;
        ustawPostojOdswiezaniaWTle({});
        QVERIFY(!wczytywal);
        // The two-block chain under the old time was not loaded, so the list still shows the
        // earlier two rows.
        QCOMPARE(bloki->count(), 2);
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, with initTestCase first.
QTEST_MAIN(TestWidokow)
#include "tst_widoki.moc"
