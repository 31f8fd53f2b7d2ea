// Across processes: the window sends coins to a node that runs as a separate
// program in its own folder; that node's chain file then holds the transfer.
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "ledger/chain_file.h"
#include "test_actions_helpers.h"

// Runs one test: the node program in KB_PROGRAM_WEZLA listens on a free port in its own temporary
// folder, the window sends to it, and the node's chain file is then read to check the transfer.
class TestMiedzyProcesami : public QObject {
    Q_OBJECT

private slots:
    void przelewDocieraDoInnegoProcesu() {
        FolderRoboczy folder;
        Portfel wlasny;
        QVERIFY(wlasny.zapisz("moj_portfel.dat"));
        // The own wallet mines one block after genesis, so it has a reward to spend and the chain
        // starts at height 2.
        QVERIFY(zapiszLancuchDoPliku(lancuchZNagrodami(wlasny.kluczPublicznyHex(), 1), "blockchain.dat"));

        QTemporaryDir folderWezla;
        Portfel odbiorca;
        // The receiver's wallet is saved as moj_portfel.dat in the node's working folder before
        // the node starts.
        QVERIFY(odbiorca.zapisz(folderWezla.filePath("moj_portfel.dat").toStdString()));
        const int port = wolnyPort();
        QProcess wezel;
        wezel.setWorkingDirectory(folderWezla.path());
        // Merged channels let one readAll collect both output streams while waiting for the
        // listening line.
        wezel.setProcessChannelMode(QProcess::MergedChannels);
        wezel.start(KB_PROGRAM_WEZLA, {QString::number(port)});
        QVERIFY(wezel.waitForStarted());
        QByteArray wyjscie;
        // Output arrives in pieces, so each poll appends to wyjscie and checks everything read so
        // far; the node gets 10 s.
        QTRY_VERIFY_WITH_TIMEOUT((wyjscie += wezel.readAll()).contains("Nasluchuje na porcie"), 10000);
        QCOMPARE(wezel.state(), QProcess::Running);

        // The window's node list names only this node, so the expected status reports 1/1.
        zapiszPlik("wezly.dat", "127.0.0.1 " + QByteArray::number(port) + " - -\n");
        MainWindow okno("");
        element<QLineEdit>(&okno, "editOdbiorca")->setText(QString::fromStdString(odbiorca.kluczPublicznyHex()));
        element<QLineEdit>(&okno, "editKwota")->setText("3.5");
        {
            // Clicks Yes on the confirmation box the send opens; exactly one question is expected.
            Odpowiadacz odpowiadacz(QMessageBox::Yes);
            element<QPushButton>(&okno, "buttonWyslij")->click();
            QCOMPARE(odpowiadacz.ilePytan, 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(element<QLabel>(&okno, "labelStatusWyslij")->text(),
                                  QString("Transakcja wyslana i zapisana. Rozgloszono do 1/1 wezlow."), 15000);

        const Blockchain uWezla = lancuchZPliku(folderWezla.filePath("blockchain.dat"));
        wezel.kill();
        wezel.waitForFinished();
        // Genesis, the reward block, and one block that holds the transfer.
        QCOMPARE(uWezla.wysokosc(), 3);
        QVERIFY(uWezla.czyPoprawny());
        const Transakcja& przelew = uWezla.pobierzBloki().back().transakcje.back();
        QCOMPARE(przelew.nadawca, wlasny.kluczPublicznyHex());
        QCOMPARE(przelew.odbiorca, odbiorca.kluczPublicznyHex());
        // 3.5 KTB at 100000000 units per coin gives 350000000.
        QCOMPARE(przelew.kwota, std::int64_t{350000000});
        // The receiver had nothing before, so its whole balance is the transfer.
        QCOMPARE(uWezla.obliczSaldo(odbiorca.kluczPublicznyHex()), std::int64_t{350000000});
    }
};

// Defines main, which runs this class through uruchomTestyOkna.
KB_TEST_OKNA(TestMiedzyProcesami)
#include "test_actions_e2e.moc"
