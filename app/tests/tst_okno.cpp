// The main window right after construction: the widgets other code finds by
// name, the initial state, title, wallet handling and the copy button.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <sodium.h>

#include "app/tests/list_rows.h"
#include "app/tests/test_support.h"
#include "wallet/wallet.h"

namespace {
// Looks the widget up by object name and type with findChild, which searches all descendants. On a
// miss it logs the name before returning null, because most callers dereference the result at once
// and the log would otherwise not say which widget was absent.
template <typename T>
T* znajdz(QWidget* okno, const QString& nazwa) {
    T* w = okno->findChild<T*>(nazwa);
    if (!w) qWarning("missing %s", qPrintable(nazwa));
    return w;
}
}  // namespace

// Each slot builds its own MainWindow inside a fresh FolderRoboczy, so no slot sees files such as
// moj_portfel.dat or okno.txt left by another.
class TestOkna : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every other slot. sodium_init returns 0 on first success and 1 when already
    // initialised, so both pass and only -1 fails.
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    // The names and kinds the window's tests and the screenshot tool find
    // widgets by; a renamed widget shows here rather than as a failed lookup.
    void nazwaneElementy() {
        FolderRoboczy folder;
        MainWindow okno("");
        auto* zakladki = znajdz<QTabWidget>(&okno, "tabWidget");
        QVERIFY(zakladki);
        const QStringList strony{"tabPrzeglad", "tabWyslij", "tabOdebrane", "tabHistoria",
                                 "tabLancuch", "tabKsiazka", "tabSiec"};
        // The count is compared first, so the loop below never indexes past the last tab. The
        // order of the list is the order of the pages, so moving a tab fails here.
        QCOMPARE(zakladki->count(), strony.size());
        for (int i = 0; i < strony.size(); ++i) QCOMPARE(zakladki->widget(i)->objectName(), strony[i]);

        // Each pair is an object name and the exact class name. className reports the most derived
        // class, so a subclass such as a custom button fails this check even though
        // findChild<QPushButton*> would still find it.
        const QList<QPair<const char*, const char*>> rodzaje{
            {"buttonKopiujKlucz", "QPushButton"},
            {"buttonKop", "QPushButton"},
            {"buttonOdswiez", "QPushButton"},
            {"buttonKopWPetli", "QPushButton"},
            {"buttonWyslij", "QPushButton"},
            {"buttonOdswiezOdebrane", "QPushButton"},
            {"buttonOdswiezLancuch", "QPushButton"},
            {"buttonNasluchuj", "QPushButton"},
            {"buttonUsunWezel", "QPushButton"},
            {"buttonRozgloscTeraz", "QPushButton"},
            {"buttonDodajWezel", "QPushButton"},
            {"buttonDodajSeed", "QPushButton"},
            {"buttonUsunSeed", "QPushButton"},
            {"buttonPrzelaczNaRozwidlenie", "QPushButton"},
            {"buttonPasekNasluchu", "QToolButton"},
            {"buttonPasekRozwidlenia", "QToolButton"},
            {"checkPodazajZaNajdluzszym", "QCheckBox"},
            {"comboZnaniOdbiorcy", "QComboBox"},
            {"editOdbiorca", "QLineEdit"},
            {"editKwota", "QLineEdit"},
            {"editPortNasluchu", "QLineEdit"},
            {"editIpWezla", "QLineEdit"},
            {"editPortWezla", "QLineEdit"},
            {"editIpSeeda", "QLineEdit"},
            {"editPortSeeda", "QLineEdit"},
            {"labelKlucz", "QLabel"},
            {"labelSaldo", "QLabel"},
            {"labelWysokoscLancucha", "QLabel"},
            {"labelStatusKopania", "QLabel"},
            {"labelStatusWyslij", "QLabel"},
            {"labelStatusNasluchu", "QLabel"},
            {"labelRozwidlenie", "QLabel"},
            {"labelPasekWezly", "QLabel"},
            {"labelPasekWysokosc", "QLabel"},
            {"labelPasekKopanie", "QLabel"},
            {"labelPasekPobieranie", "QLabel"},
            {"listaOdebranych", "QListView"},
            {"listaBlokow", "QListView"},
            {"tabelaHistorii", "QTableView"},
            {"comboFiltrHistorii", "QComboBox"},
            {"editSzukajHistorii", "QLineEdit"},
            {"checkZwinKopanie", "QCheckBox"},
            {"buttonEksportHistorii", "QPushButton"},
            {"listaWezlow", "QListWidget"},
            {"listaSeedow", "QListWidget"},
            {"scrollSiec", "QScrollArea"},
        };
        for (const auto& r : rodzaje) {
            QWidget* w = okno.findChild<QWidget*>(r.first);
            // Checked before the class comparison dereferences the pointer, with the name as the
            // failure message.
            QVERIFY2(w, r.first);
            QCOMPARE(w->metaObject()->className(), r.second);
        }
        // Only its existence is fixed here; its kind may change.
        QVERIFY(okno.findChild<QWidget*>("ramkaRozwidlenia"));
    }

    void stanPoKonstrukcji() {
        FolderRoboczy folder;
        MainWindow okno("");
        // With no okno.txt in the folder, the window opens on the first tab, tabPrzeglad.
        QCOMPARE(znajdz<QTabWidget>(&okno, "tabWidget")->currentIndex(), 0);
        // The listening status is rich text: a red dot as an HTML entity inside a span, followed
        // by the words.
        QCOMPARE(znajdz<QLabel>(&okno, "labelStatusNasluchu")->text(),
                 QString("<span style='color:#e74c3c;'>&#9679;</span> Nieaktywny."));
        QCOMPARE(znajdz<QLabel>(&okno, "labelStatusKopania")->text(), QString("Nieaktywne."));
        QCOMPARE(znajdz<QLineEdit>(&okno, "editPortNasluchu")->text(), QString("1700"));
        QCOMPARE(znajdz<QLabel>(&okno, "labelSaldo")->text(), QString("Saldo: 0 KTB"));
        QCOMPARE(znajdz<QLabel>(&okno, "labelWysokoscLancucha")->text(),
                 QString("Wysokosc lancucha: 1 blokow (lokalnie)"));
        // One row, block #0, matches the height of 1 in the label above: the local chain starts
        // with its first block only.
        QCOMPARE(listaOkna(&okno, "listaBlokow")->count(), 1);
        QVERIFY(listaOkna(&okno, "listaBlokow")->item(0)->text().startsWith("Blok #0: "));
        auto* odbiorcy = znajdz<QComboBox>(&okno, "comboZnaniOdbiorcy");
        // The known-recipient list starts with only the manual-entry placeholder.
        QCOMPARE(odbiorcy->count(), 1);
        QCOMPARE(odbiorcy->itemText(0), QString("-- wklej recznie ponizej --"));
        QCOMPARE(odbiorcy->itemData(0, Qt::UserRole).toString(), QString());
        // The file watch runs only while listening or the mining loop runs.
        auto* timer = okno.findChild<QTimer*>();
        // findChild without a name returns the first QTimer found among the window's descendants,
        // and the test takes that one to be the file watch.
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
    }

    // The tab kept by its name; a number from before is a place among the
    // five tabs the window had then.
    void zapamietanaZakladka_data() {
        // Each row saves okno.txt before the window is built. Only the last field, the tab,
        // differs between rows.
        QTest::addColumn<QByteArray>("zapisany");
        QTest::addColumn<QString>("otwarta");
        QTest::newRow("nazwa") << QByteArray("20 20 900 600 0 tabHistoria") << "tabHistoria";
        // A bare number counts among five tabs, so 4 maps to tabSiec, although index 4 among the
        // seven tabs listed above is tabLancuch.
        QTest::newRow("dawny numer") << QByteArray("20 20 900 600 0 4") << "tabSiec";
        // An unknown name and a number past those five both fall back to the first tab.
        QTest::newRow("nieznana") << QByteArray("20 20 900 600 0 tabNiema") << "tabPrzeglad";
        QTest::newRow("dawny poza zakresem") << QByteArray("20 20 900 600 0 9") << "tabPrzeglad";
    }

    void zapamietanaZakladka() {
        QFETCH(QByteArray, zapisany);
        QFETCH(QString, otwarta);
        FolderRoboczy folder;
        zapiszPlik("okno.txt", zapisany);
        {
            MainWindow okno("");
            QCOMPARE(znajdz<QTabWidget>(&okno, "tabWidget")->currentWidget()->objectName(), otwarta);
            znajdz<QTabWidget>(&okno, "tabWidget")->setCurrentWidget(znajdz<QWidget>(&okno, "tabKsiazka"));
            // Closing, and then leaving the block, which destroys the window, both happen before
            // the file is read. The check therefore holds whether saving is tied to close or to
            // destruction.
            okno.close();
        }
        // The tab is saved as its object name, not as its index.
        QVERIFY(czytajPlik("okno.txt").endsWith(" tabKsiazka"));
    }

    void tytul_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("tytul");
        // An empty name gives the bare program name. A non-empty one, including non-ASCII UTF-8,
        // follows it unchanged after " - ".
        QTest::newRow("no name") << ""
                                 << "Kettlebright";
        QTest::newRow("name") << QString::fromUtf8(
                                     "Ala \xC5\x81\xC3\xB3"
                                     "dz")
                              << QString::fromUtf8(
                                     "Kettlebright - Ala \xC5\x81\xC3\xB3"
                                     "dz");
    }
    void tytul() {
        QFETCH(QString, nazwa);
        QFETCH(QString, tytul);
        FolderRoboczy folder;
        MainWindow okno(nazwa);
        QCOMPARE(okno.windowTitle(), tytul);
    }

    // A missing wallet is created during construction, and the overview shows
    // the address of the saved pair.
    void brakujacyPortfelPowstaje() {
        FolderRoboczy folder;
        QVERIFY(!QFile::exists("moj_portfel.dat"));
        MainWindow okno("");
        // A separate Portfel reads the file the constructor wrote, so the label is compared
        // against what is on disk rather than against the window's memory.
        Portfel zapisany;
        QVERIFY(zapisany.wczytaj("moj_portfel.dat"));
        const QString adres = QString::fromStdString(zapisany.kluczPublicznyHex());
        auto* klucz = znajdz<QLabel>(&okno, "labelKlucz");
        // The label shortens the 64-character hex key to its first 8 and last 8 characters around
        // "...", 19 characters in all; the tooltip carries the whole key.
        QCOMPARE(klucz->text(), "Twoj klucz publiczny:\n" + adres.left(8) + "..." + adres.right(8));
        QCOMPARE(klucz->toolTip(), adres + "\n\nTo klucz publiczny - mozna go bezpiecznie udostepniac.");
    }

    void istniejacyPortfelWczytany() {
        FolderRoboczy folder;
        Portfel wlasny;
        // Saved before the window is built, so construction must load this pair rather than make a
        // new one.
        QVERIFY(wlasny.zapisz("moj_portfel.dat"));
        const QByteArray przed = czytajPlik("moj_portfel.dat");
        MainWindow okno("");
        QVERIFY(znajdz<QLabel>(&okno, "labelKlucz")
                    ->toolTip()
                    .startsWith(QString::fromStdString(wlasny.kluczPublicznyHex())));
        // Byte-for-byte equality shows that loading does not rewrite the file.
        QCOMPARE(czytajPlik("moj_portfel.dat"), przed);
    }

    // Saving a fresh pair over a damaged wallet would destroy the user's key.
    void uszkodzonyPortfelNieNadpisany() {
        FolderRoboczy folder;
        // This content is written by the test, not by Portfel, and it must come back unchanged.
        const QByteArray uszkodzony = QByteArray(64, 'a') + "\n" + QByteArray(127, 'b') + "\n";
        zapiszPlik("moj_portfel.dat", uszkodzony);
        { MainWindow okno(""); }
        QCOMPARE(czytajPlik("moj_portfel.dat"), uszkodzony);
    }

    void kopiujKlucz() {
        FolderRoboczy folder;
        MainWindow okno("");
        Portfel zapisany;
        QVERIFY(zapisany.wczytaj("moj_portfel.dat"));
        auto* przycisk = znajdz<QPushButton>(&okno, "buttonKopiujKlucz");
        // The button copies the full key, not the shortened text shown in labelKlucz.
        przycisk->click();
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard),
                 QString::fromStdString(zapisany.kluczPublicznyHex()));
        QCOMPARE(przycisk->text(), QString("Skopiowano!"));
        // QTRY polls while running the event loop, so the timer that restores the caption can
        // fire; it must do so within 5 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(przycisk->text(), QString("Kopiuj klucz"), 5000);
    }

    // Tab goes from field to field, never onto a page's scroll area; Ctrl+Q closes.
    void klawiatura() {
        FolderRoboczy folder;
        MainWindow okno("");
        okno.show();
        // Key events are sent only after the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // NoFocus on each page's scroll area is what keeps Tab from stopping on it.
        for (const char* nazwa : {"scrollPrzeglad", "scrollWyslij", "scrollSiec"})
            QCOMPARE(znajdz<QWidget>(&okno, nazwa)->focusPolicy(), Qt::NoFocus);
        QTest::keyClick(&okno, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!okno.isVisible());
    }
};

// QTEST_MAIN builds main, which creates the application object and runs each private slot in
// declaration order, with each *_data slot feeding the rows of its test.
QTEST_MAIN(TestOkna)
#include "tst_okno.moc"
