// The window on its node engine: stopping and closing stay prompt whatever
// the peers do, the stored fork notice with its switch, and the choice to
// follow the longest chain.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "app/mainwindow.h"
#include "ledger/chain_file.h"
#include "network/control_commands.h"
#include "network/control_socket.h"
#include "network/socket.h"
#include "test_actions_helpers.h"

namespace {
// The node list line of a silent peer.
QByteArray linia(const MilczacyWezel& wezel) {
    // The address, the peer's port, then two fields written as "-".
    return "127.0.0.1 " + QByteArray::number(wezel.port()) + " - -\n";
}

int polaczNaPetli(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// True when the peer closed the connection without sending anything within the limit.
bool czyZamkniete(int gniazdo, int limitMs) {
    // Waits up to limitMs for the socket to become readable; a timeout or poll error gives false,
    // and a limit of 0 checks without waiting.
    pollfd pfd{gniazdo, POLLIN, 0};
    if (::poll(&pfd, 1, limitMs) != 1) return false;
    char bajt;
    // A readable socket whose recv returns 0 (closed by the peer) or an error counts as closed; a
    // received byte means data arrived, so false.
    return ::recv(gniazdo, &bajt, 1, 0) <= 0;
}

// Reads blockchain.dat afresh on each call, so it shows what the window has written so far, not
// its memory.
int wysokoscPliku() {
    return lancuchZPliku("blockchain.dat").wysokosc();
}
}  // namespace

class TestSilnikaOkna : public QObject {
    Q_OBJECT

private slots:
    // Each push waits up to the silence bound on a peer that never answers;
    // none of that may reach the loop, its stop or the window's close.
    void kopanieIZamkniecieZMilczacymiWezlami() {
        FolderRoboczy folder;
        MilczacyWezel wezly[3];
        // The three silent peers are listed in the node file before the window starts.
        zapiszPlik("wezly.dat", linia(wezly[0]) + linia(wezly[1]) + linia(wezly[2]));
        auto okno = std::make_unique<MainWindow>("");
        auto* petla = element<QPushButton>(okno.get(), "buttonKopWPetli");

        petla->click();
        // Starts the mining loop and waits up to 30 s until each of the three peers has been
        // connected to.
        QTRY_VERIFY_WITH_TIMEOUT(wezly[0].ilePolaczen() > 0 && wezly[1].ilePolaczen() > 0 && wezly[2].ilePolaczen() > 0,
                                 30000);
        // Each of these blocks is handed to the pusher while the peers hold their connections.
        const int poPolaczeniach = wysokoscPliku();
        // At least 5 more blocks must reach the file within 60 s while the connections are held,
        // so the mining loop does not wait for the pushes.
        QTRY_VERIFY_WITH_TIMEOUT(wysokoscPliku() >= poPolaczeniach + 5, 60000);
        // Each peer still has exactly one connection: the later blocks reuse it rather than
        // opening new ones.
        for (const auto& wezel : wezly) QCOMPARE(wezel.ilePolaczen(), 1);

        QElapsedTimer zegar;
        zegar.start();
        // The second click stops the loop; it must return in under 3 s while the peers still hold
        // their connections.
        petla->click();
        const qint64 zatrzymanie = zegar.elapsed();
        qInfo("\"Zatrzymaj kopanie\" took %lld ms", static_cast<long long>(zatrzymanie));
        QVERIFY(zatrzymanie < 3000);
        QCOMPARE(petla->text(), QString("Kop w petli"));
        // The chain left in the file after the stop must still be valid.
        QVERIFY(lancuchZPliku("blockchain.dat").czyPoprawny());

        zegar.restart();
        // reset() destroys the window; its destruction is timed as the close.
        okno.reset();
        const qint64 zamkniecie = zegar.elapsed();
        qInfo("closing the window took %lld ms", static_cast<long long>(zamkniecie));
        QVERIFY(zamkniecie < 3000);
    }

    void zatrzymanieNasluchuZTrzymanymPolaczeniem() {
        FolderRoboczy folder;
        const int port = wolnyPort();
        MainWindow okno("");
        auto* nasluchuj = element<QPushButton>(&okno, "buttonNasluchuj");
        element<QLineEdit>(&okno, "editPortNasluchu")->setText(QString::number(port));
        nasluchuj->click();
        // The button text changing is awaited, since listening may not start within the click
        // itself.
        QTRY_COMPARE(nasluchuj->text(), QString("Zatrzymaj nasluch"));

        // This connection sends nothing and stays open, so the service holds it.
        const int trzymane = polaczNaPetli(port);
        QVERIFY(trzymane >= 0);
        // Accepted in order: once a later connection is served, the held one is too.
        const int pozniejsze = polaczNaPetli(port);
        QVERIFY(pozniejsze >= 0);
        QVERIFY(wyslijWiadomosc(pozniejsze, "x"));
        // The later connection sends "x" and must be closed by the service within 5 s.
        QVERIFY(czyZamkniete(pozniejsze, 5000));
        ::close(pozniejsze);
        // The held connection is checked at once, with no wait, and must still be open.
        QVERIFY(!czyZamkniete(trzymane, 0));

        QElapsedTimer zegar;
        zegar.start();
        // Stopping must not wait for the held client; it returns within 3 s and then closes that
        // connection within 1 s.
        nasluchuj->click();
        const qint64 zatrzymanie = zegar.elapsed();
        qInfo("\"Zatrzymaj nasluch\" took %lld ms with a held connection", static_cast<long long>(zatrzymanie));
        QVERIFY(zatrzymanie < 3000);
        QCOMPARE(nasluchuj->text(), QString("Nasluchuj"));
        QVERIFY(czyZamkniete(trzymane, 1000));
        ::close(trzymane);
        // Connections the service closed linger in TIME_WAIT; a restart binds with SO_REUSEADDR.
        const int ponownie = utworzGniazdoNasluchujace(port);
        QVERIFY(ponownie >= 0);
        zamknijGniazdo(ponownie);
    }

    void rozwidlenieIPrzelaczenie() {
        FolderRoboczy folder;
        Portfel wlasny;
        QVERIFY(wlasny.zapisz("moj_portfel.dat"));
        Blockchain baza;
        // Both chains grow from the same base: the own chain gains one block mined to the own
        // wallet, the fork two blocks to another key.
        Blockchain lancuch = baza;
        lancuch.wykopBlok(wlasny.kluczPublicznyHex(), {});
        Blockchain rozwidlenie = baza;
        rozwidlenie.wykopBlok(std::string(64, 'b'), {});
        rozwidlenie.wykopBlok(std::string(64, 'b'), {});
        QVERIFY(zapiszLancuchDoPliku(lancuch, "blockchain.dat"));
        QVERIFY(zapiszLancuchDoPliku(rozwidlenie, "rozwidlenie.dat"));

        MainWindow okno("");
        auto* ramka = element(&okno, "ramkaRozwidlenia");
        auto* przelacz = element<QPushButton>(&okno, "buttonPrzelaczNaRozwidlenie");
        QVERIFY(!ramka->isHidden());
        // The fork is one block longer (3 against 2) and lacks the own block, whose 50 KTB the
        // label reports as missing.
        QCOMPARE(element<QLabel>(&okno, "labelRozwidlenie")->text(),
                 QString("Rozwidlenie: siec zna poprawny lancuch dluzszy o 1 blokow, ale brakuje w nim 50 KTB "
                         "Twojego salda."));

        {
            Odpowiadacz odpowiadacz(QMessageBox::No);
            przelacz->click();
            QCOMPARE(odpowiadacz.ilePytan, 1);
            QVERIFY2(odpowiadacz.tekst.startsWith("Przelaczyc na lancuch dluzszy o 1 blokow? Stracisz 50 KTB"),
                     qPrintable(odpowiadacz.tekst));
        }
        // Answering No keeps the own chain at height 2 and leaves the notice visible.
        QCOMPARE(wysokoscPliku(), 2);
        QVERIFY(!ramka->isHidden());

        {
            Odpowiadacz odpowiadacz(QMessageBox::Yes);
            przelacz->click();
            QCOMPARE(odpowiadacz.ilePytan, 1);
        }
        // Answering Yes replaces the file with the fork's blocks, height 3, and deletes
        // rozwidlenie.dat.
        QCOMPARE(wysokoscPliku(), 3);
        QCOMPARE(lancuchZPliku("blockchain.dat").pobierzBloki(), rozwidlenie.pobierzBloki());
        QVERIFY(ramka->isHidden());
        QVERIFY(!QFile::exists("rozwidlenie.dat"));
        // No block on the fork pays the own key, so the balance drops to 0.
        QCOMPARE(element<QLabel>(&okno, "labelSaldo")->text(), QString("Saldo: 0 KTB"));

        MainWindow nastepne("");
        // A new window on the same folder shows no notice, since the fork file is gone.
        QVERIFY(element(&nastepne, "ramkaRozwidlenia")->isHidden());
    }

    // The notice, the bar's pointer and the switch follow the own chain: own
    // mining shrinks the lead, a fork gone is said plainly at the click, and
    // the notice's second button turns following on and switches.
    void rozwidlenieNadazaZaLancuchem() {
        FolderRoboczy folder;
        Portfel wlasny;
        QVERIFY(wlasny.zapisz("moj_portfel.dat"));
        const Blockchain rozwidlenie = lancuchZNagrodami(std::string(64, 'b'), 3);
        QVERIFY(zapiszLancuchDoPliku(lancuchZNagrodami(wlasny.kluczPublicznyHex(), 1), "blockchain.dat"));
        QVERIFY(zapiszLancuchDoPliku(rozwidlenie, "rozwidlenie.dat"));

        MainWindow okno("");
        auto* ramka = element(&okno, "ramkaRozwidlenia");
        auto* opis = element<QLabel>(&okno, "labelRozwidlenie");
        auto* pasek = element(&okno, "buttonPasekRozwidlenia");
        // A 3-block fork against an own chain of 1 gives a lead of 2 blocks and 50 KTB missing.
        QVERIFY(opis->text().contains("dluzszy o 2 blokow") && opis->text().contains("50 KTB"));

        // Mining one own block cuts the lead to 1 and raises the missing amount to 100 KTB, two
        // own rewards.
        element<QPushButton>(&okno, "buttonKop")->click();
        QVERIFY2(opis->text().contains("dluzszy o 1 blokow") && opis->text().contains("100 KTB"),
                 qPrintable(opis->text()));
        // The bar's tooltip repeats the notice text word for word.
        QCOMPARE(pasek->toolTip(), opis->text());
        {
            Odpowiadacz odpowiadacz(QMessageBox::No);
            element<QPushButton>(&okno, "buttonPrzelaczNaRozwidlenie")->click();
            QVERIFY2(odpowiadacz.tekst.startsWith("Przelaczyc na lancuch dluzszy o 1 blokow? Stracisz 100 KTB"),
                     qPrintable(odpowiadacz.tekst));
        }

        // This one button switches to the fork at once, ticks the checkbox and stores "1" in
        // podazaj_za_najdluzszym.txt; notice and bar are then hidden.
        element<QPushButton>(&okno, "buttonPodazajZaNajdluzszym")->click();
        QCOMPARE(lancuchZPliku("blockchain.dat").pobierzBloki(), rozwidlenie.pobierzBloki());
        QVERIFY(element<QCheckBox>(&okno, "checkPodazajZaNajdluzszym")->isChecked());
        QCOMPARE(czytajPlik("podazaj_za_najdluzszym.txt").trimmed(), QByteArray("1"));
        QVERIFY(ramka->isHidden());
        QVERIFY(pasek->isHidden());

        // A fork that went away between the notice and the click.
        QVERIFY(zapiszLancuchDoPliku(lancuchZNagrodami(std::string(64, 'c'), 5), "rozwidlenie.dat"));
        // Following is turned off before mining, so the new 5-block fork is shown in the notice
        // (checked just after the mining) instead of being taken.
        element<QCheckBox>(&okno, "checkPodazajZaNajdluzszym")->setChecked(false);
        // Enabled again once the first block's push was reported.
        QTRY_VERIFY(element<QPushButton>(&okno, "buttonKop")->isEnabled());
        element<QPushButton>(&okno, "buttonKop")->click();
        QVERIFY(!ramka->isHidden());
        // Deleting the fork file before the click makes the switch answer with a single Ok box and
        // hide the notice.
        QFile::remove("rozwidlenie.dat");
        {
            Odpowiadacz odpowiadacz(QMessageBox::Ok);
            element<QPushButton>(&okno, "buttonPrzelaczNaRozwidlenie")->click();
            QCOMPARE(odpowiadacz.ilePytan, 1);
            QVERIFY2(odpowiadacz.tekst.startsWith("Nie ma juz dluzszego lancucha"), qPrintable(odpowiadacz.tekst));
        }
        QVERIFY(ramka->isHidden());
    }

    void podazanieZaNajdluzszymZapamietane() {
        FolderRoboczy folder;
        // The first pass turns following on from unchecked, the second turns it off; each time a
        // fresh window must load the stored state.
        for (bool wlaczone : {true, false}) {
            {
                // The inner scope destroys this window before the next one is built in the same
                // folder.
                MainWindow okno("");
                auto* pole = element<QCheckBox>(&okno, "checkPodazajZaNajdluzszym");
                QCOMPARE(pole->isChecked(), !wlaczone);
                pole->click();
                QCOMPARE(pole->isChecked(), wlaczone);
            }
            MainWindow nastepne("");
            QCOMPARE(element<QCheckBox>(&nastepne, "checkPodazajZaNajdluzszym")->isChecked(), wlaczone);
        }
    }

    // The command-line tool's mine reaches the window's node, which mines for
    // the window's wallet; the socket goes with the window.
    void kopanieNarzedziaPrzezOkno() {
        FolderRoboczy folder;
        Portfel wlasny;
        QVERIFY(wlasny.zapisz("moj_portfel.dat"));
        {
            MainWindow okno("");
            const int naStarcie = wysokoscPliku();
            std::string tekst;
            // Sends the Kop request through the control socket file the window serves and expects
            // a reply rather than a connection failure.
            QCOMPARE(wywolajSterowanie(plikGniazdaSterowania, zakodujZadanie({PolecenieSterowania::Kop, {}, 0}), tekst),
                     WynikSterowania::Odpowiedz);
            OdpowiedzSterowania odpowiedz;
            QVERIFY(odczytajOdpowiedz(tekst, odpowiedz));
            QCOMPARE(odpowiedz.skutek, SkutekSterowania::Wykonano);
            // rfind with position 0 tests that the console text starts with "Kopanie bloku ".
            QVERIFY2(odpowiedz.konsola.rfind("Kopanie bloku ", 0) == 0, odpowiedz.konsola.c_str());
            QCOMPARE(wysokoscPliku(), naStarcie + 1);
            // The first transaction of the new block pays the window's own wallet.
            QCOMPARE(lancuchZPliku("blockchain.dat").pobierzBloki().back().transakcje.front().odbiorca,
                     wlasny.kluczPublicznyHex());
        }
        // Once the window is destroyed, the control socket file must no longer exist.
        QVERIFY(!QFile::exists(QString::fromStdString(plikGniazdaSterowania)));
    }
};

KB_TEST_OKNA(TestSilnikaOkna)
#include "test_engine_window.moc"
