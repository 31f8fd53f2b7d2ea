// The network tab: the port field, starting and stopping the listening
// service, presence, the node and seed lists and the bootstrap from seeds.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <string>

#include "app/mainwindow.h"
#include "network/discovery.h"
#include "test_actions_helpers.h"

namespace {
// Status colours as the tests expect them: red for an error or "Nieaktywny.", orange while
// starting, green while listening.
const QString czerwony = "#e74c3c";
const QString pomaranczowy = "#f39c12";
const QString zielony = "#27ae60";

// The texts of the list's items, top to bottom.
QStringList wiersze(QListWidget* lista) {
    QStringList tekst;
    for (int i = 0; i < lista->count(); ++i) tekst << lista->item(i)->text();
    return tekst;
}
}  // namespace

class TestSieci : public QObject {
    Q_OBJECT

    static void zatrzymajJesliAktywny(MainWindow& okno) {
        // The button is disabled while a start is in progress, so the wait lasts until the start
        // ends. It is clicked only when its text offers to stop, so after a failed start nothing
        // happens.
        auto* przycisk = element<QPushButton>(&okno, "buttonNasluchuj");
        QTRY_VERIFY_WITH_TIMEOUT(przycisk->isEnabled(), 10000);
        if (przycisk->text() == "Zatrzymaj nasluch") przycisk->click();
    }

private slots:
    void portNasluchu_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("przyjety");
        // 0 and 65536 are just outside 1 to 65535; letters and an empty field are refused too.
        QTest::newRow("0") << "0" << false;
        QTest::newRow("65536") << "65536" << false;
        QTest::newRow("litery") << "abc" << false;
        QTest::newRow("pusty") << "" << false;
        // Both limits of the range are accepted.
        QTest::newRow("1") << "1" << true;
        QTest::newRow("65535") << "65535" << true;
    }

    void portNasluchu() {
        QFETCH(QString, port);
        QFETCH(bool, przyjety);
        FolderRoboczy folder;
        MainWindow okno("");
        auto* pole = element<QLineEdit>(&okno, "editPortNasluchu");
        auto* przycisk = element<QPushButton>(&okno, "buttonNasluchuj");
        auto* status = element<QLabel>(&okno, "labelStatusNasluchu");
        pole->setText(port);
        przycisk->click();

        // A refused port shows the red message and leaves the field and button enabled, with
        // nothing started.
        if (!przyjety) {
            QCOMPARE(status->text(), tekstStatusu(czerwony, "Niepoprawny port."));
            QVERIFY(pole->isEnabled());
            QVERIFY(przycisk->isEnabled());
            QCOMPARE(przycisk->text(), QString("Nasluchuj"));
            return;
        }
        // An accepted port shows the orange starting text and disables both controls at once,
        // before the outcome is known.
        QCOMPARE(status->text(),
                 tekstStatusu(pomaranczowy, QString("Uruchamianie nasluchu na porcie %1...").arg(port)));
        QVERIFY(!pole->isEnabled());
        QVERIFY(!przycisk->isEnabled());
        // Port 1 needs root and 65535 may be taken: either outcome is the listening's own.
        QTRY_VERIFY(przycisk->isEnabled());
        const QStringList wyniki = {
            tekstStatusu(zielony, QString("Nasluch aktywny na porcie %1.").arg(port)),
            tekstStatusu(czerwony,
                         QString("BLAD: nie udalo sie nasluchiwac na porcie %1 (port juz zajety?).").arg(port))};
        // QVERIFY2 prints the actual text when it is neither outcome.
        QVERIFY2(wyniki.contains(status->text()), qPrintable(status->text()));
        // The service is stopped so that the next data row starts without it.
        zatrzymajJesliAktywny(okno);
    }

    void zajetyPortDajeBlad() {
        FolderRoboczy folder;
        ZajetyPort zajety;
        // The test only means something if the port is really held, hence this check first.
        QVERIFY(zajety.zajety);
        MainWindow okno("");
        auto* pole = element<QLineEdit>(&okno, "editPortNasluchu");
        auto* przycisk = element<QPushButton>(&okno, "buttonNasluchuj");
        pole->setText(QString::number(zajety.port));
        przycisk->click();

        QTRY_COMPARE(
            element<QLabel>(&okno, "labelStatusNasluchu")->text(),
            tekstStatusu(czerwony,
                         QString("BLAD: nie udalo sie nasluchiwac na porcie %1 (port juz zajety?).").arg(zajety.port)));
        // After the failure the controls are usable again and the file timer is not running.
        QVERIFY(pole->isEnabled());
        QVERIFY(przycisk->isEnabled());
        QCOMPARE(przycisk->text(), QString("Nasluchuj"));
        QVERIFY(!timerPliku(&okno)->isActive());
    }

    void startGotowoscIZatrzymanie() {
        FolderRoboczy folder;
        const int port = wolnyPort();
        // Nodes the seed knows and the announced one: free ports, nobody answers there.
        const int znajomy = wolnyPort(), drugi = wolnyPort(), biuro = wolnyPort();
        // The seed knows two nodes: one with a key and the name Znajomy, and one with "-" for
        // both, which is listed as the bare address.
        WezelTestowy seed({"127.0.0.1 " + std::to_string(znajomy) + " " + std::string(64, 'a') + " Znajomy",
                           "127.0.0.1 " + std::to_string(drugi) + " - -"});
        QVERIFY(seed.czyGotowy());
        // This node's own entry, which the start removes.
        zapiszPlik("wezly.dat", "127.0.0.1 " + QByteArray::number(port) + " - -\n");
        zapiszPlik("seedy.dat", QByteArray::fromStdString(seed.linia() + "\n"));

        MainWindow okno("Ala");
        auto* pole = element<QLineEdit>(&okno, "editPortNasluchu");
        auto* przycisk = element<QPushButton>(&okno, "buttonNasluchuj");
        auto* status = element<QLabel>(&okno, "labelStatusNasluchu");
        auto* wezly = element<QListWidget>(&okno, "listaWezlow");
        // Only the own entry is listed before the start.
        QCOMPARE(wezly->count(), 1);
        pole->setText(QString::number(port));
        przycisk->click();

        // Starting is asynchronous, hence the wait for the green text.
        QTRY_COMPARE(status->text(), tekstStatusu(zielony, QString("Nasluch aktywny na porcie %1.").arg(port)));
        QCOMPARE(przycisk->text(), QString("Zatrzymaj nasluch"));
        QVERIFY(przycisk->isEnabled());
        QVERIFY(!pole->isEnabled());
        // The file timer runs only while listening.
        QVERIFY(timerPliku(&okno)->isActive());

        // Own entry gone, so the node list was empty: the seed is contacted
        // and the nodes it knows arrive.
        QTRY_COMPARE(wiersze(wezly),
                     QStringList({QString("Znajomy - 127.0.0.1:%1").arg(znajomy), QString("127.0.0.1:%1").arg(drugi)}));
        // The seed was asked once.
        QCOMPARE(seed.ileZadan(), 1);
        // The own entry, with this port, is no longer in the file.
        QVERIFY(!czytajPlik("wezly.dat").contains("127.0.0.1 " + QByteArray::number(port) + " "));

        // The window is shown and switched to the network tab for the screenshot.
        okno.show();
        element<QTabWidget>(&okno, "tabWidget")->setCurrentWidget(element(&okno, "tabSiec"));
        zapiszZrzut(&okno, "siec_nasluch_dwa_wezly");

        // Another node's announcement reaches the presence listener.
        QVERIFY(ogloszObecnosc(biuro, "1a2b3c4d", "", "Biuro", "127.0.0.1", portObecnosciOkien()));
        QTRY_COMPARE(status->text(), QString("Wykryto nowy wezel w sieci: 127.0.0.1:%1").arg(biuro));
        QCOMPARE(wezly->item(2)->text(), QString("Biuro - 127.0.0.1:%1").arg(biuro));

        // Stopping turns the status red, stops the timer and frees both the TCP port and the UDP
        // presence port.
        przycisk->click();
        QCOMPARE(status->text(), tekstStatusu(czerwony, "Nieaktywny."));
        QCOMPARE(przycisk->text(), QString("Nasluchuj"));
        QVERIFY(przycisk->isEnabled());
        QVERIFY(pole->isEnabled());
        QVERIFY(!timerPliku(&okno)->isActive());
        QVERIFY(czyPortTcpWolny(port));
        QVERIFY(czyPortUdpWolny(portObecnosciOkien()));

        // A new start shows the coloured texts again.
        przycisk->click();
        // Starting again gives the same green text as the first start.
        QTRY_COMPARE(status->text(), tekstStatusu(zielony, QString("Nasluch aktywny na porcie %1.").arg(port)));
        zatrzymajJesliAktywny(okno);
    }

    void dodawanieIUsuwanieWezlow_data() {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("komunikat");
        const QString adres = "Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.";
        const QString zlyPort = "Niepoprawny port - wpisz liczbe od 1 do 65535.";
        // An empty address has its own message; every other malformed address shares the one in
        // adres.
        QTest::newRow("pusty adres") << "" << "7000" << "Wpisz adres IP wezla.";
        QTest::newRow("odstep w adresie") << "127.0.0.1 80" << "7000" << adres;
        QTest::newRow("nazwa hosta") << "localhost" << "7000" << adres;
        QTest::newRow("trzy liczby") << "10.0.0" << "7000" << adres;
        QTest::newRow("liczba ponad 255") << "10.0.0.256" << "7000" << adres;
        QTest::newRow("IPv6") << "::1" << "7000" << adres;
        QTest::newRow("pusty port") << "127.0.0.1" << "" << zlyPort;
        QTest::newRow("port literami") << "127.0.0.1" << "x" << zlyPort;
        QTest::newRow("port 0") << "127.0.0.1" << "0" << zlyPort;
        QTest::newRow("port 65536") << "127.0.0.1" << "65536" << zlyPort;
        // With both fields wrong, the address message is shown, so the address is checked first.
        QTest::newRow("zly adres i zly port") << "localhost" << "0" << adres;
    }

    // Refused input keeps the fields as typed, with the reason in the form's
    // own line (the listening line is left alone) until a field changes;
    // valid entries are listed (spaces around them dropped), a second time
    // with a message, and removed by the selected row.
    void dodawanieIUsuwanieWezlow() {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, komunikat);
        FolderRoboczy folder;
        MainWindow okno("");
        auto* status = element<QLabel>(&okno, "labelStatusNasluchu");
        const QString nieaktywny = tekstStatusu(czerwony, "Nieaktywny.");
        // Object names for one form; the node form and the seed form are driven by the same steps.
        struct Lista {
            const char *poleIp, *polePortu, *dodaj, *usun, *lista, *plik, *linia;
        };
        // Nodes first, so that the seeds added later find a node list and no
        // bootstrap starts.
        for (const Lista& l : {Lista{"editIpWezla", "editPortWezla", "buttonDodajWezel", "buttonUsunWezel", "listaWezlow",
                                     "wezly.dat", "labelStatusWezla"},
                               Lista{"editIpSeeda", "editPortSeeda", "buttonDodajSeed", "buttonUsunSeed", "listaSeedow",
                                     "seedy.dat", "labelStatusSeeda"}}) {
            auto* poleIp = element<QLineEdit>(&okno, l.poleIp);
            auto* polePortu = element<QLineEdit>(&okno, l.polePortu);
            auto* lista = element<QListWidget>(&okno, l.lista);
            auto* linia = element<QLabel>(&okno, l.linia);
            auto dodaj = [&](const QString& a, const QString& p) {
                poleIp->setText(a);
                polePortu->setText(p);
                element<QPushButton>(&okno, l.dodaj)->click();
            };

            // A refused entry writes no file, lists nothing and leaves the listening status at
            // "Nieaktywny.".
            dodaj(ip, port);
            QCOMPARE(linia->text(), komunikat);
            QCOMPARE(status->text(), nieaktywny);
            QCOMPARE(poleIp->text(), ip);
            QCOMPARE(polePortu->text(), port);
            QVERIFY(!QFile::exists(l.plik));
            QCOMPARE(lista->count(), 0);
            // Typing one character into a field clears the form's message line.
            QTest::keyClicks(polePortu, "1");
            QCOMPARE(linia->text(), QString());

            // The surrounding spaces are dropped and both fields are cleared after a successful
            // add.
            dodaj(" 127.0.0.1 ", "1");
            QCOMPARE(poleIp->text(), QString());
            QCOMPARE(polePortu->text(), QString());
            dodaj("127.0.0.2", "65535");
            QCOMPARE(wiersze(lista), QStringList({"127.0.0.1:1", "127.0.0.2:65535"}));
            // Each line holds the address, the port and "-" for both the key and the name.
            QCOMPARE(czytajPlik(l.plik), QByteArray("127.0.0.1 1 - -\n127.0.0.2 65535 - -\n"));
            // Adding the same address and port again leaves the list as it is and shows a message.
            dodaj("127.0.0.2", "65535");
            QCOMPARE(linia->text(), QString("127.0.0.2:65535 jest juz na liscie."));

            // With no current row, removing does nothing.
            element<QPushButton>(&okno, l.usun)->click();  // no current row
            QCOMPARE(lista->count(), 2);
            lista->setCurrentRow(0);
            element<QPushButton>(&okno, l.usun)->click();
            QCOMPARE(wiersze(lista), QStringList({"127.0.0.2:65535"}));
            QCOMPARE(czytajPlik(l.plik), QByteArray("127.0.0.2 65535 - -\n"));
        }
    }

    // The user's entry gets into a full list and says whose place it took; Enter in a field adds like the button.
    void pelnaListaIEnter() {
        FolderRoboczy folder;
        QByteArray pelna;
        // 1000 entries on port 7000: i / 250 gives the third number 0 to 3, and i % 250 + 1 gives
        // the last number 1 to 250.
        for (int i = 0; i < 1000; ++i) pelna += "10.0." + QByteArray::number(i / 250) + "." + QByteArray::number(i % 250 + 1) + " 7000 - -\n";
        zapiszPlik("wezly.dat", pelna);
        MainWindow okno("");
        auto* poleIp = element<QLineEdit>(&okno, "editIpWezla");
        auto* polePortu = element<QLineEdit>(&okno, "editPortWezla");
        poleIp->setText("127.0.0.1");
        polePortu->setText("7001");
        // Return in the port field adds the entry, as the button does.
        QTest::keyClick(polePortu, Qt::Key_Return);
        // The user's entry gets in: the last entry of the address with the most entries leaves.
        QCOMPARE(element<QLabel>(&okno, "labelStatusWezla")->text(),
                 QString("Lista byla pelna (1\u00a0000 wpisow) - dodano 127.0.0.1:7001 w miejsce 10.0.2.1:7000."));
        QCOMPARE(poleIp->text(), QString());
        QByteArray oczekiwana = pelna;
        // The replaced line leaves the file and the new entry is appended at the end.
        oczekiwana.replace("10.0.2.1 7000 - -\n", "").append("127.0.0.1 7001 - -\n");
        QCOMPARE(czytajPlik("wezly.dat"), oczekiwana);
        poleIp->setText("127.0.0.1");
        polePortu->setText("7001");

        // The file is emptied while the fields still hold the entry. The expected single line
        // shows that the add starts from the emptied file, not from the 1000 listed rows.
        zapiszPlik("wezly.dat", "");
        // Return in the address field adds the entry too.
        QTest::keyClick(poleIp, Qt::Key_Return);
        QCOMPARE(czytajPlik("wezly.dat"), QByteArray("127.0.0.1 7001 - -\n"));
        QCOMPARE(poleIp->text(), QString());
    }

    void seedStartujeBootstrapTylkoPrzyPustejLiscie() {
        FolderRoboczy folder;
        const int znajomy = wolnyPort();
        // This seed knows a single node, named Znajomy.
        WezelTestowy seed({"127.0.0.1 " + std::to_string(znajomy) + " - Znajomy"});
        WezelTestowy drugiSeed;
        QVERIFY(seed.czyGotowy() && drugiSeed.czyGotowy());
        // Held by pointer so that the window can be destroyed partway through the test.
        auto okno = std::make_unique<MainWindow>("");
        auto* wezly = element<QListWidget>(okno.get(), "listaWezlow");

        auto dodajSeed = [&](const WezelTestowy& s) {
            element<QLineEdit>(okno.get(), "editIpSeeda")->setText("127.0.0.1");
            element<QLineEdit>(okno.get(), "editPortSeeda")->setText(QString::number(s.port()));
            element<QPushButton>(okno.get(), "buttonDodajSeed")->click();
        };
        // The node list is empty, so adding a seed starts a bootstrap even though listening is
        // off.
        dodajSeed(seed);  // listening is off
        QTRY_COMPARE(wiersze(wezly), QStringList({QString("Znajomy - 127.0.0.1:%1").arg(znajomy)}));
        QCOMPARE(seed.ileZadan(), 1);

        // The node list now has an entry, so adding the second seed starts no bootstrap.
        dodajSeed(drugiSeed);
        QCOMPARE(element<QListWidget>(okno.get(), "listaSeedow")->count(), 2);
        // A bootstrap is handed to the pusher at once, and a closing window's
        // engine lets the pushes in hand end first.
        okno.reset();
        QCOMPARE(drugiSeed.ileZadan(), 0);
        QCOMPARE(seed.ileZadan(), 1);
    }
};

KB_TEST_OKNA(TestSieci)
#include "test_network_tab.moc"
