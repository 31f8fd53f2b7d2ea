// The status bar (listening, the last push round, height, mining pace) and
// listening remembered in the folder across windows.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "ledger/chain_file.h"
#include "network/fork.h"
#include "test_actions_helpers.h"

namespace {
// Colours that tekstStatusu wraps around the listening status: red for inactive or failed, green
// for active.
const QString czerwony = "#e74c3c";
const QString zielony = "#27ae60";

// Status-bar items are either a QToolButton or a QLabel. The button is tried first, and otherwise
// element looks for a label of that name.
QString tekst(MainWindow& okno, const char* nazwa) {
    if (auto* przycisk = okno.findChild<QToolButton*>(nazwa)) return przycisk->text();
    return element<QLabel>(&okno, nazwa)->text();
}

// The green status label expected once listening on the given port has started.
QString aktywny(int port) {
    return tekstStatusu(zielony, QString("Nasluch aktywny na porcie %1.").arg(port));
}
}  // namespace

// Each test makes a fresh folder and window and checks the status-bar texts against the actions
// taken in other tabs.
class TestPaskaStanu : public QObject {
    Q_OBJECT

private slots:
    void nasluchNaPasku() {
        FolderRoboczy folder;
        MainWindow okno("");
        // In a fresh folder nothing is listening and no round has run. The height is 1, mining is
        // off and the fork pointer is hidden.
        QCOMPARE(tekst(okno, "buttonPasekNasluchu"), QString("Nasluch: wylaczony"));
        QCOMPARE(tekst(okno, "labelPasekWezly"), QString("Wezly: -"));
        QCOMPARE(tekst(okno, "labelPasekWysokosc"), QString("Wysokosc: 1"));
        QCOMPARE(tekst(okno, "labelPasekKopanie"), QString("Kopanie: wylaczone"));
        QVERIFY(element(&okno, "buttonPasekRozwidlenia")->isHidden());

        const int port = wolnyPort();
        element<QLineEdit>(&okno, "editPortNasluchu")->setText(QString::number(port));
        auto* nasluchuj = element<QPushButton>(&okno, "buttonNasluchuj");
        nasluchuj->click();
        // The bar changes at once to starting. The port number appears only after listening has
        // begun.
        QCOMPARE(tekst(okno, "buttonPasekNasluchu"), QString("Nasluch: uruchamianie..."));
        QTRY_COMPARE(tekst(okno, "buttonPasekNasluchu"), QString("Nasluch: port %1").arg(port));
        okno.show();
        zapiszZrzut(&okno, "pasek_stanu_nasluch");

        auto* zakladki = element<QTabWidget>(&okno, "tabWidget");
        QCOMPARE(zakladki->currentWidget(), element(&okno, "tabPrzeglad"));
        // Clicking the listening item jumps from the overview to the network tab.
        element<QToolButton>(&okno, "buttonPasekNasluchu")->click();
        QCOMPARE(zakladki->currentWidget(), element(&okno, "tabSiec"));

        // A second click stops listening, and the bar returns to off.
        nasluchuj->click();
        QCOMPARE(tekst(okno, "buttonPasekNasluchu"), QString("Nasluch: wylaczony"));
    }

    // Nodes reached out of those tried, from the round of "Rozglos teraz".
    void rundaRozgloszeniaNaPasku() {
        FolderRoboczy folder;
        WezelTestowy wezel;
        QVERIFY(wezel.czyGotowy());
        // A free port with nothing listening, so one of the two pushes fails: 1/2.
        const int martwy = wolnyPort();
        zapiszPlik("wezly.dat",
                   QByteArray::fromStdString(wezel.linia() + "\n127.0.0.1 " + std::to_string(martwy) + " - -\n"));
        MainWindow okno("");
        element<QPushButton>(&okno, "buttonRozgloscTeraz")->click();
        QTRY_COMPARE_WITH_TIMEOUT(tekst(okno, "labelPasekWezly"), QString("Wezly: 1/2"), 15000);
        // The live node received the one push.
        QCOMPARE(wezel.ileZadan(), 1);
    }

    // A node that knows only its seeds pushes to them, and says so.
    void rundaDoSeedow() {
        FolderRoboczy folder;
        WezelTestowy seed;
        QVERIFY(seed.czyGotowy());
        // Only seedy.dat is written, with no wezly.dat.
        zapiszPlik("seedy.dat", QByteArray::fromStdString(seed.linia() + "\n"));
        MainWindow okno("");
        element<QPushButton>(&okno, "buttonRozgloscTeraz")->click();
        // The button itself reports the seed round.
        QTRY_COMPARE_WITH_TIMEOUT(element<QPushButton>(&okno, "buttonRozgloscTeraz")->text(),
                                  QString("Rozgloszono do seedow: 1/1"), 15000);
        QCOMPARE(tekst(okno, "labelPasekWezly"), QString("Wezly: 1/1"));
        QCOMPARE(seed.ileZadan(), 1);
    }

    // The mining loop's rounds leave out the node that has just failed and
    // the bar counts it apart.
    void wstrzymaneWezlyNaPasku() {
        FolderRoboczy folder;
        // One unreachable node, so the first round reaches 0 of 1.
        zapiszPlik("wezly.dat", QByteArray("127.0.0.1 ") + QByteArray::number(wolnyPort()) + " - -\n");
        MainWindow okno("");
        element<QPushButton>(&okno, "buttonRozgloscTeraz")->click();
        QTRY_COMPARE_WITH_TIMEOUT(tekst(okno, "labelPasekWezly"), QString("Wezly: 0/1"), 15000);

        auto* petla = element<QPushButton>(&okno, "buttonKopWPetli");
        petla->click();
        // The loop's round skips the node that just failed, trying 0 and holding 1 back; mining a
        // block may take up to 60 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(tekst(okno, "labelPasekWezly"), QString("Wezly: 0/0, wstrzymane: 1"), 60000);
        // The tooltip points the user to "Rozglos teraz".
        QVERIFY(element<QLabel>(&okno, "labelPasekWezly")->toolTip().contains("\"Rozglos teraz\""));
        petla->click();
    }

    void kopanieNaPasku() {
        FolderRoboczy folder;
        MainWindow okno("");
        // A tick outside a running loop counts for nothing.
        emit okno.taktKopania(2, 1000, 1000);
        QTRY_COMPARE(tekst(okno, "labelPasekKopanie"), QString("Kopanie: wylaczone"));

        auto* petla = element<QPushButton>(&okno, "buttonKopWPetli");
        // Baseline width, taken before mining texts appear in the bar.
        const int szerokosc = okno.minimumSizeHint().width();
        petla->click();
        // Until the first block is in, the label shows a placeholder instead of rates.
        QCOMPARE(tekst(okno, "labelPasekKopanie"), QString("Kopanie: pierwszy blok..."));
        // Numbers the Polish way: a comma, and a space between thousands.
        const QRegularExpression tempo(QString::fromUtf8("^Kopanie: ([0-9\u00a0]+,[0-9]) blokow/min, ([0-9\u00a0]+) prob/s$"));
        QTRY_VERIFY_WITH_TIMEOUT(tempo.match(tekst(okno, "labelPasekKopanie")).hasMatch(), 60000);
        const QRegularExpressionMatch liczby = tempo.match(tekst(okno, "labelPasekKopanie"));
        const QLocale polski(QLocale::Polish, QLocale::Poland);
        // Parsed the Polish way: both rates are above zero.
        QVERIFY(polski.toDouble(liczby.captured(1)) > 0);
        QVERIFY(polski.toLongLong(liczby.captured(2)) > 0);
        // However large the figures, the window needs no more room.
        emit okno.taktKopania(3, 99999999999ULL, 1);
        QCOMPARE(okno.minimumSizeHint().width(), szerokosc);
        // Each block of the loop is pushed to the (no) known nodes.
        QTRY_COMPARE(tekst(okno, "labelPasekWezly"), QString("Wezly: 0/0"));
        QCOMPARE(okno.minimumSizeHint().width(), szerokosc);

        petla->click();
        QCOMPARE(tekst(okno, "labelPasekKopanie"), QString("Kopanie: wylaczone"));

        // Nor do the overview's figures after a long run: they wrap.
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCoreApplication::processEvents();
        // Width of the shown window before the overview labels get very long texts.
        const int pokazane = okno.minimumSizeHint().width();
        element<QLabel>(&okno, "labelStatusKopania")
            ->setText("Aktywne kopanie w petli. Wykopano: 999 999 999 999 blokow w tej sesji, 99 999 999 999 prob.");
        element<QLabel>(&okno, "labelWysokoscLancucha")->setText("Wysokosc lancucha: 999 999 999 blokow (lokalnie)");
        element<QLabel>(&okno, "labelSaldo")->setText("Saldo: 92233720368.54775807 KTB");
        QCoreApplication::processEvents();  // the layouts take in the new texts
        // The long texts wrap, so the minimum width stays the same.
        QCOMPARE(okno.minimumSizeHint().width(), pokazane);
        const int wysokosc = lancuchZPliku("blockchain.dat").wysokosc();
        // The loop mined at least one block on top of the fresh chain's height of 1.
        QVERIFY(wysokosc >= 2);
        QCOMPARE(tekst(okno, "labelPasekWysokosc"), QString("Wysokosc: %1").arg(wysokosc));
    }

    // A chain coming in pieces: blocks held of the chain's length, grouped the
    // way the window's language writes numbers (no catalogue is installed
    // here, so the text stays Polish); hidden when the last piece is in, or
    // when progress stops coming, and the height is written anew.
    void pobieranieNaPasku_data() {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<int>("mam");
        QTest::addColumn<int>("wszystkie");
        QTest::addColumn<QString>("napis");  // empty: hidden at once
        // The non-breaking space that Polish grouping puts between thousands.
        const QString spacja(QChar(0x00a0));
        // An empty language gives Polish grouping: 120000 becomes "120 000" with non-breaking
        // spaces.
        QTest::newRow("polski") << "" << 120000 << 1000000
                                << "Pobieranie lancucha: 120" + spacja + "000 / 1" + spacja + "000" + spacja +
                                       "000 blokow";
        // Below 1000 nothing is grouped.
        QTest::newRow("bez tysiecy") << "pl_PL" << 0 << 999 << "Pobieranie lancucha: 0 / 999 blokow";
        // German groups thousands with dots.
        QTest::newRow("niemiecki") << "de_DE" << 120000 << 1000000 << "Pobieranie lancucha: 120.000 / 1.000.000 blokow";
        // An unknown language falls back to the Polish style.
        QTest::newRow("nieznany jezyk") << "xx_YY" << 15000 << 20000
                                        << "Pobieranie lancucha: 15" + spacja + "000 / 20" + spacja + "000 blokow";
        // Held equals total, so the label hides at once and no text is checked.
        QTest::newRow("ostatni kawalek") << "" << 1000000 << 1000000 << QString();
        // More held than the total also hides the label.
        QTest::newRow("ponad dlugosc") << "" << 7 << 5 << QString();
    }

    void pobieranieNaPasku() {
        QFETCH(QString, jezyk);
        QFETCH(int, mam);
        QFETCH(int, wszystkie);
        QFETCH(QString, napis);
        FolderRoboczy folder;
        MainWindow okno("", jezyk);
        auto* etykieta = element<QLabel>(&okno, "labelPasekPobieranie");
        auto* wysokosc = element<QLabel>(&okno, "labelPasekWysokosc");
        // The quiet-period timer is found by object name and must exist.
        auto* cisza = okno.findChild<QTimer*>("timerPasekPobieranie");
        QVERIFY(cisza);
        QVERIFY(etykieta->isHidden());

        // The first progress report makes the label visible.
        emit okno.pobieranie(1, 2000000);
        QTRY_VERIFY(!etykieta->isHidden());
        // Sentinel text to detect when the height is written again.
        wysokosc->setText("stara");
        emit okno.pobieranie(mam, wszystkie);
        if (!napis.isEmpty()) {
            QTRY_COMPARE(etykieta->text(), napis);
            QVERIFY(!etykieta->isHidden());
            // The height is not rewritten while the download continues.
            QCOMPARE(wysokosc->text(), QString("stara"));
            // No more pieces: the quiet period ends it, cut short here.
            QVERIFY(cisza->isActive());
            // A zero interval lets the timer fire on the next event-loop pass instead of waiting
            // out the quiet period.
            cisza->setInterval(0);
        }
        QTRY_VERIFY(etykieta->isHidden());
        QVERIFY(!cisza->isActive());
        // After hiding, the height is rewritten from the chain: 1 in an empty folder.
        QCOMPARE(wysokosc->text(), QString("Wysokosc: 1"));
    }

    // A pointer to the overview's fork notice, shown exactly while the notice is.
    void rozwidlenieNaPasku() {
        FolderRoboczy folder;
        // A longer chain of another miner, kept by an earlier run, lacking the own block.
        Portfel wlasny;
        QVERIFY(wlasny.zapisz("moj_portfel.dat"));
        // The own chain has one reward block, height 2. The fork has three reward blocks for
        // another key, height 4, and is written to plikRozwidlenia.
        QVERIFY(zapiszLancuchDoPliku(lancuchZNagrodami(wlasny.kluczPublicznyHex(), 1), "blockchain.dat"));
        QVERIFY(zapiszLancuchDoPliku(lancuchZNagrodami(std::string(64, 'c'), 3), plikRozwidlenia));
        MainWindow okno("");
        auto* przycisk = element<QToolButton>(&okno, "buttonPasekRozwidlenia");
        auto* opis = element<QLabel>(&okno, "labelRozwidlenie");
        // The window opens already knowing the longer fork, so the pointer is visible with the
        // notice's text as its tooltip.
        QVERIFY(!przycisk->isHidden());
        QCOMPARE(przycisk->text(), QString("Rozwidlenie lancucha"));
        QCOMPARE(przycisk->toolTip(), opis->text());

        emit okno.stanRozwidleniaZmieniony(true, 5, 5000000000);
        // The notice now mentions the count 5, and the tooltip follows it.
        QVERIFY(opis->text().contains(" 5 "));
        QCOMPARE(przycisk->toolTip(), opis->text());

        auto* zakladki = element<QTabWidget>(&okno, "tabWidget");
        zakladki->setCurrentWidget(element(&okno, "tabSiec"));
        // Clicking the pointer goes to the overview, where the notice is.
        przycisk->click();
        QCOMPARE(zakladki->currentWidget(), element(&okno, "tabPrzeglad"));

        {
            Odpowiadacz odpowiadacz(QMessageBox::Yes);
            // Yes accepts the switch to the fork.
            element<QPushButton>(&okno, "buttonPrzelaczNaRozwidlenie")->click();
        }
        // After the switch the notice's panel and the pointer are hidden, and the height is the
        // fork's 4.
        QVERIFY(opis->parentWidget()->isHidden());
        QVERIFY(przycisk->isHidden());
        QCOMPARE(tekst(okno, "labelPasekWysokosc"), QString("Wysokosc: 4"));

        // Any true report shows the pointer again, and false hides it.
        emit okno.stanRozwidleniaZmieniony(true, 2, 5000000000);
        QVERIFY(!przycisk->isHidden());
        emit okno.stanRozwidleniaZmieniony(false, 0, 0);
        QVERIFY(przycisk->isHidden());
    }

    // The port and the on/off state outlive the window: a new window in the
    // same folder shows the port and listens again, until listening is stopped.
    void zapamietanyNasluch() {
        FolderRoboczy folder;
        const int port = wolnyPort();
        {
            MainWindow okno("");
            element<QLineEdit>(&okno, "editPortNasluchu")->setText(QString::number(port));
            element<QPushButton>(&okno, "buttonNasluchuj")->click();
            QTRY_COMPARE(element<QLabel>(&okno, "labelStatusNasluchu")->text(), aktywny(port));
        }  // closed while listening
        // Closing while listening leaves the port and 1 in nasluch.txt.
        QCOMPARE(czytajPlik("nasluch.txt"), QByteArray::number(port) + " 1");
        {
            MainWindow okno("");
            QCOMPARE(element<QLineEdit>(&okno, "editPortNasluchu")->text(), QString::number(port));
            // The new window starts listening again without a click.
            QTRY_COMPARE(element<QLabel>(&okno, "labelStatusNasluchu")->text(), aktywny(port));
            QCOMPARE(tekst(okno, "buttonPasekNasluchu"), QString("Nasluch: port %1").arg(port));
            auto* nasluchuj = element<QPushButton>(&okno, "buttonNasluchuj");
            // The test waits for the button to be enabled before clicking it to stop.
            QTRY_VERIFY(nasluchuj->isEnabled());
            nasluchuj->click();
        }
        // Stopping listening records 0.
        QCOMPARE(czytajPlik("nasluch.txt"), QByteArray::number(port) + " 0");
        {
            MainWindow okno("");
            QCOMPARE(element<QLineEdit>(&okno, "editPortNasluchu")->text(), QString::number(port));
            // Deferred work is processed; the window still stays inactive.
            przetworzOdlozone();
            QCOMPARE(element<QLabel>(&okno, "labelStatusNasluchu")->text(), tekstStatusu(czerwony, "Nieaktywny."));
            // Nothing holds the port any more.
            QVERIFY(czyPortTcpWolny(port));
        }
    }

    void zapamietanyPortZajety() {
        FolderRoboczy folder;
        ZajetyPort zajety;
        // The port is held by the test while the stored state says listening is on.
        QVERIFY(zajety.zajety);
        zapiszPlik("nasluch.txt", QByteArray::number(zajety.port) + " 1");
        MainWindow okno("");
        QTRY_COMPARE(
            element<QLabel>(&okno, "labelStatusNasluchu")->text(),
            tekstStatusu(czerwony,
                         QString("BLAD: nie udalo sie nasluchiwac na porcie %1 (port juz zajety?).").arg(zajety.port)));
        // After the failure the port field is editable again.
        QVERIFY(element<QLineEdit>(&okno, "editPortNasluchu")->isEnabled());
        QCOMPARE(tekst(okno, "buttonPasekNasluchu"), QString("Nasluch: wylaczony"));
        // Still on: the next start tries again.
        QCOMPARE(czytajPlik("nasluch.txt"), QByteArray::number(zajety.port) + " 1");
    }

    // Rows: letters, port 0, port 65536, a missing state, an extra field and an empty file.
    void zapamietanyNasluchNieczytelny_data() {
        QTest::addColumn<QByteArray>("tresc");
        QTest::newRow("litery") << QByteArray("abc 1");
        QTest::newRow("port 0") << QByteArray("0 1");
        QTest::newRow("port 65536") << QByteArray("65536 1");
        QTest::newRow("bez stanu") << QByteArray("1701");
        QTest::newRow("za duzo") << QByteArray("1701 1 1");
        QTest::newRow("pusty") << QByteArray("");
    }

    void zapamietanyNasluchNieczytelny() {
        QFETCH(QByteArray, tresc);
        FolderRoboczy folder;
        zapiszPlik("nasluch.txt", tresc);
        MainWindow okno("");
        przetworzOdlozone();
        // Any unreadable file gives the port 1700, an inactive status and an enabled button.
        QCOMPARE(element<QLineEdit>(&okno, "editPortNasluchu")->text(), QString("1700"));
        QCOMPARE(element<QLabel>(&okno, "labelStatusNasluchu")->text(), tekstStatusu(czerwony, "Nieaktywny."));
        QVERIFY(element<QPushButton>(&okno, "buttonNasluchuj")->isEnabled());
    }
};

KB_TEST_OKNA(TestPaskaStanu)
#include "test_status_bar.moc"
