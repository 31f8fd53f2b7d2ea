// Mining one block, the mining loop, "Rozglos teraz" and the broadcast
// outcomes, and the window going away while its threads run.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QtTest>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "app/tests/list_rows.h"
#include "app/mainwindow.h"
#include "ledger/chain_file.h"
#include "network/service.h"
#include "network/socket.h"
#include "test_actions_helpers.h"

namespace {
const QString czerwony = "#e74c3c";

// The block count of the loop's counter line, -1 when the line is another text.
int licznikKopania(QWidget* okno) {
    // Matches only the whole counter sentence with plain digits; any other text gives -1.
    static const QRegularExpression wzor("^Aktywne kopanie w petli\\. Wykopano: (\\d+) blokow w tej sesji\\.$");
    const auto dopasowanie = wzor.match(element<QLabel>(okno, "labelStatusKopania")->text());
    return dopasowanie.hasMatch() ? dopasowanie.captured(1).toInt() : -1;
}

// A loopback node that takes one request and keeps the connection open until
// released, then replies with one node line.
class WstrzymanyWezel {
public:
    // The listening socket opens before the thread starts, so a client connecting right after
    // construction waits in the backlog for accept.
    WstrzymanyWezel() : port(wolnyPort()) {
        gniazdo = utworzGniazdoNasluchujace(port);
        watek = std::thread([this] {
            // Takes a single client. A negative result means the destructor shut the socket down
            // while accept was waiting, and the thread ends without replying.
            const int klient = ::accept(gniazdo, nullptr, nullptr);
            if (klient < 0) return;
            odbierzWiadomosc(klient);
            // Set once the request is read, so the test knows a push is in flight.
            odebrano = true;
            while (!zwolniony.load()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The test later looks for this line's name in wezly.dat.
            wyslijWiadomosc(klient, "127.0.0.1 4999 - Pozny\n");
            zamknijGniazdo(klient);
            odpowiedziano = true;
        });
    }
    ~WstrzymanyWezel() {
        // Releases a thread that holds a client, and shutdown wakes a thread still in accept. Only
        // then is joining possible without hanging, and the listener is closed after the join.
        zwolniony = true;
        ::shutdown(gniazdo, SHUT_RDWR);
        watek.join();
        zamknijGniazdo(gniazdo);
    }
    const int port;
    std::atomic<bool> odebrano{false};
    std::atomic<bool> zwolniony{false};
    std::atomic<bool> odpowiedziano{false};

private:
    int gniazdo = -1;
    std::thread watek;
};
}  // namespace

class TestKopania : public QObject {
    Q_OBJECT

private slots:
    void kopBlokDodajeZapisanyBlok() {
        FolderRoboczy folder;
        MainWindow okno("");
        auto* kop = element<QPushButton>(&okno, "buttonKop");

        QString tekstWTrakcie;
        bool aktywnyWTrakcie = true;
        // This zero timer can fire only while the mining inside click() lets events run, so it
        // records the button as it is mid-work.
        QTimer::singleShot(0, &okno, [&] {
            tekstWTrakcie = kop->text();
            aktywnyWTrakcie = kop->isEnabled();
        });
        kop->click();
        QCOMPARE(tekstWTrakcie, QString("Kopanie..."));
        QVERIFY(!aktywnyWTrakcie);
        // By the time click() returns, the block is saved and the broadcast runs in the background
        // with the button still locked.
        QCOMPARE(kop->text(), QString("Rozglaszanie..."));
        QVERIFY(!kop->isEnabled());

        // Genesis plus the newly mined block.
        QCOMPARE(lancuchZPliku("blockchain.dat").wysokosc(), 2);
        QCOMPARE(element<QLabel>(&okno, "labelWysokoscLancucha")->text(),
                 QString("Wysokosc lancucha: 2 blokow (lokalnie)"));
        // The block's 50 KTB reward goes to the window's wallet.
        QCOMPARE(element<QLabel>(&okno, "labelSaldo")->text(), QString("Saldo: 50 KTB"));
        QVERIFY(listaOkna(&okno, "listaBlokow")->item(0)->text().startsWith("Blok #1: NAGRODA ZA KOPANIE"));

        // The button returns once the background broadcast reports. With no nodes known, the send
        // status stays empty.
        QTRY_COMPARE(kop->text(), QString("Kop blok"));
        QVERIFY(kop->isEnabled());
        QCOMPARE(element<QLabel>(&okno, "labelStatusWyslij")->text(), QString());
    }

    void petlaKopaniaDodajeBlokiIKonczyZaczetyBlok() {
        FolderRoboczy folder;
        MainWindow okno("");
        auto* petla = element<QPushButton>(&okno, "buttonKopWPetli");
        auto* kop = element<QPushButton>(&okno, "buttonKop");
        auto* wyslij = element<QPushButton>(&okno, "buttonWyslij");
        auto* statusWyslij = element<QLabel>(&okno, "labelStatusWyslij");
        // The file timer is idle before the loop and, as the next checks show, active while it
        // runs.
        QVERIFY(!timerPliku(&okno)->isActive());

        petla->click();
        QCOMPARE(petla->text(), QString("Zatrzymaj kopanie"));
        QCOMPARE(licznikKopania(&okno), 0);
        QVERIFY(timerPliku(&okno)->isActive());
        for (QPushButton* przycisk : {kop, wyslij}) {
            QVERIFY(!przycisk->isEnabled());
            QVERIFY(przycisk->toolTip().startsWith("Wylaczone podczas 'Kop w petli'"));
        }
        QCOMPARE(statusWyslij->text(),
                 QString("Wysylanie wylaczone dopoki trwa 'Kop w petli' (zakladka Przeglad) - zatrzymaj je najpierw."));

        // The counter counts the blocks the loop itself mined.
        QTRY_VERIFY_WITH_TIMEOUT(licznikKopania(&okno) >= 2, 60000);

        // Late outcomes of a block or a send do not unlock the loop's lock-out.
        emit okno.rozgloszonoWTle(0, 0, 1);
        // Contexts 0 and 1 are outcomes the window handles, unlike -1, 3 and 7 in
        // nieznanyKontekstNicNieZmienia. Neither may lift the lock-out while the loop runs.
        emit okno.rozgloszonoWTle(0, 0, 0);
        QCOMPARE(kop->text(), QString("Kop blok"));
        QVERIFY(!kop->isEnabled());
        QVERIFY(!wyslij->isEnabled());

        const int przedZatrzymaniem = lancuchZPliku("blockchain.dat").wysokosc();
        petla->click();
        const Blockchain poZatrzymaniu = lancuchZPliku("blockchain.dat");
        // Stopping lets a block already begun finish, so the file may grow between the two reads
        // but must stay valid.
        QVERIFY(poZatrzymaniu.wysokosc() >= przedZatrzymaniem);
        QVERIFY(poZatrzymaniu.czyPoprawny());
        QCOMPARE(element<QLabel>(&okno, "labelWysokoscLancucha")->text(),
                 QString("Wysokosc lancucha: %1 blokow (lokalnie)").arg(poZatrzymaniu.wysokosc()));

        QCOMPARE(petla->text(), QString("Kop w petli"));
        QVERIFY(petla->isEnabled());
        QCOMPARE(element<QLabel>(&okno, "labelStatusKopania")->text(), QString("Nieaktywne."));
        for (QPushButton* przycisk : {kop, wyslij}) {
            QVERIFY(przycisk->isEnabled());
            QCOMPARE(przycisk->toolTip(), QString());
        }
        QCOMPARE(statusWyslij->text(), QString());
        // Without listening, stopping the loop also stops the file timer;
        // zamkniecieOknaZatrzymujeWszystkieWatki shows the case with listening.
        QVERIFY(!timerPliku(&okno)->isActive());

        // The loop's thread is gone: one block of "Kop blok" adds exactly one.
        kop->click();
        QTRY_COMPARE(kop->text(), QString("Kop blok"));
        // A loop thread still running would add blocks beyond this one.
        QCOMPARE(lancuchZPliku("blockchain.dat").wysokosc(), poZatrzymaniu.wysokosc() + 1);
    }

    void rozgloscTerazPokazujeWynik() {
        FolderRoboczy folder;
        WezelTestowy wezel;
        QVERIFY(wezel.czyGotowy());
        // A free port nobody listens on, used as the dead entry in the node list.
        const int nieczynny = wolnyPort();
        MainWindow okno("");
        auto* rozglos = element<QPushButton>(&okno, "buttonRozgloscTeraz");

        rozglos->click();
        QCOMPARE(rozglos->text(), QString("Rozglaszanie..."));
        QVERIFY(!rozglos->isEnabled());
        // With no wezly.dat the button shows the no-nodes text and is clickable again. Within 5 s
        // it returns to its label.
        QTRY_COMPARE(rozglos->text(), QString("Brak znanych wezlow!"));
        QVERIFY(rozglos->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(rozglos->text(), QString("Rozglos teraz"), 5000);

        zapiszPlik("wezly.dat",
                   QByteArray::fromStdString(wezel.linia() + "\n127.0.0.1 " + std::to_string(nieczynny) + " - -\n"));
        rozglos->click();
        // One of two nodes was reached: the live test node took one request and the dead port
        // counted as a failure.
        QTRY_COMPARE_WITH_TIMEOUT(rozglos->text(), QString("Rozgloszono: 1/2"), 15000);
        QVERIFY(rozglos->isEnabled());
        QCOMPARE(wezel.ileZadan(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rozglos->text(), QString("Rozglos teraz"), 5000);
    }

    // A peer that failed is in its pause; once it is back, "Rozglos teraz"
    // reaches it at once.
    void rozgloscTerazDocieraDoWezlaKtoryWrocil() {
        FolderRoboczy folder;
        const int port = wolnyPort();
        zapiszPlik("wezly.dat", QByteArray("127.0.0.1 ") + QByteArray::number(port) + " - -\n");
        MainWindow okno("");
        auto* rozglos = element<QPushButton>(&okno, "buttonRozgloscTeraz");
        rozglos->click();
        // Nothing listens on the port yet, so the first push fails.
        QTRY_COMPARE_WITH_TIMEOUT(rozglos->text(), QString("Rozgloszono: 0/1"), 15000);

        // A node now listens on the very port that just failed; the second click must reach it.
        WezelTestowy wezel({}, port);
        QVERIFY(wezel.czyGotowy());
        rozglos->click();
        QTRY_COMPARE_WITH_TIMEOUT(rozglos->text(), QString("Rozgloszono: 1/1"), 15000);
        QCOMPARE(wezel.ileZadan(), 1);
    }

    void nieznanyKontekstNicNieZmienia() {
        FolderRoboczy folder;
        MainWindow okno("");
        QWidget* elementy[] = {element(&okno, "buttonKop"), element(&okno, "buttonWyslij"),
                               element(&okno, "buttonRozgloscTeraz")};
        // Send is disabled by hand to prove that an unknown context does not re-enable it.
        element<QPushButton>(&okno, "buttonWyslij")->setEnabled(false);
        // None of these contexts is one the window handles; each must leave every button, label
        // and enabled state as it was.
        for (int kontekst : {-1, 3, 7}) {
            emit okno.rozgloszonoWTle(1, 2, kontekst);
            QCoreApplication::processEvents();
            QCOMPARE(element<QPushButton>(&okno, "buttonKop")->text(), QString("Kop blok"));
            QCOMPARE(element<QPushButton>(&okno, "buttonRozgloscTeraz")->text(), QString("Rozglos teraz"));
            QCOMPARE(element<QLabel>(&okno, "labelStatusWyslij")->text(), QString());
            QVERIFY(elementy[0]->isEnabled());
            QVERIFY(!elementy[1]->isEnabled());
            QVERIFY(elementy[2]->isEnabled());
        }
    }

    void zamkniecieOknaZatrzymujeWszystkieWatki() {
        FolderRoboczy folder;
        const int port = wolnyPort();
        // Held in a unique_ptr so the test can destroy the window at a chosen moment.
        auto okno = std::make_unique<MainWindow>("Ala");
        element<QLineEdit>(okno.get(), "editPortNasluchu")->setText(QString::number(port));
        element<QPushButton>(okno.get(), "buttonNasluchuj")->click();
        QTRY_COMPARE(element<QPushButton>(okno.get(), "buttonNasluchuj")->text(), QString("Zatrzymaj nasluch"));

        // With listening on, stopping the loop leaves the file watch running.
        auto* petla = element<QPushButton>(okno.get(), "buttonKopWPetli");
        petla->click();
        QTRY_VERIFY_WITH_TIMEOUT(lancuchZPliku("blockchain.dat").wysokosc() >= 2, 60000);
        petla->click();
        // Unlike the case without listening, the file timer stays active after the loop stops.
        QVERIFY(timerPliku(okno.get())->isActive());

        petla->click();
        const int przedZamknieciem = lancuchZPliku("blockchain.dat").wysokosc();
        // Restarts the loop and waits for a further saved block, so the mining thread is busy when
        // the window is destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(lancuchZPliku("blockchain.dat").wysokosc() > przedZamknieciem, 60000);
        okno.reset();

        // The engine joined its threads as it went: nothing adds to the file any more.
        QVERIFY(czyPortTcpWolny(port));
        QVERIFY(czyPortUdpWolny(portObecnosciOkien()));
        QVERIFY(lancuchZPliku("blockchain.dat").czyPoprawny());
    }

    void rozgloszenieKonczaceSiePoZamknieciuOkna() {
        FolderRoboczy folder;
        WstrzymanyWezel wezel;
        zapiszPlik("wezly.dat", QByteArray("127.0.0.1 ") + QByteArray::number(wezel.port) + " - -\n");
        auto okno = std::make_unique<MainWindow>("");
        element<QPushButton>(okno.get(), "buttonRozgloscTeraz")->click();
        // Waits until the held node has read the request, so the push is in flight.
        QTRY_VERIFY(wezel.odebrano.load());

        // Closing abandons the push in flight: the window goes at once, the
        // late reply is never merged and nothing reaches the gone window.
        QElapsedTimer zegar;
        zegar.start();
        okno.reset();
        qInfo("window closed in %lld ms with a push in flight", static_cast<long long>(zegar.elapsed()));
        // Destroying the window must not wait for the held connection; 5 s is the bound.
        QVERIFY(zegar.elapsed() < 5000);
        // Released only after the window is gone, so the reply arrives late.
        wezel.zwolniony = true;
        QTRY_VERIFY(wezel.odpowiedziano.load());
        // The reply's node line never reached the node list file.
        QVERIFY(!czytajPlik("wezly.dat").contains("Pozny"));
        QCoreApplication::sendPostedEvents();
        // Delivers anything still queued, so an event aimed at the destroyed window would run
        // inside this test.
        QCoreApplication::processEvents();
    }
};

KB_TEST_OKNA(TestKopania)
#include "test_actions_mining.moc"
