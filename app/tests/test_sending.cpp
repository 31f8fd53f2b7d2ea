// The send tab: input checks, the confirmation, the transfer mined into a
// block, the broadcast outcome, and the recipient's node taking the chain.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/list_rows.h"
#include "app/mainwindow.h"
#include "ledger/chain_file.h"
#include "test_actions_helpers.h"
#include "test_support/node_process.h"

namespace {
// A 64-character lowercase hexadecimal address that belongs to no wallet in these tests. The tests
// cut it, pad it or upper-case it to build bad and borderline recipients. Its first and last eight
// characters are what the confirmation shows.
const QString obcyAdres = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
// The status expected whenever the recipient is not a well-formed key. The data rows show it takes
// precedence over a bad amount.
const QString komunikatKlucza = "Niepoprawny format klucza publicznego odbiorcy.";
// The status expected for an amount that does not parse, is not above zero, is empty or has more
// than eight decimal places.
const QString komunikatKwoty = "Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku).";
// The final status when the transfer is stored but wezly.dat lists no node. Tests without nodes
// wait for it, because a send still mines a block and ends a broadcast round with nobody to push
// to.
const QString wyslanoBezWezlow =
    "Transakcja zapisana lokalnie. Brak znanych wezlow - dodaj wezel w zakladce Siec, zeby odbiorca ja zobaczyl.";
}  // namespace

// Every test makes its own working folder, writes the user's wallet and starting chain into it,
// and then constructs a MainWindow. It drives the window through widget object names and checks
// labels, lists and the chain file on disk.
class TestWysylania : public QObject {
    Q_OBJECT

    Portfel wlasny;
    QByteArray lancuchStartowy;  // the own address mined one block: balance 50

    // Wallet and chain of the user in the current folder.
    void przygotujFolder() {
        // Tests call this after creating their FolderRoboczy and before constructing the window,
        // so the window opens on a balance of 50 and on bytes equal to lancuchStartowy.
        wlasny.zapisz("moj_portfel.dat");
        zapiszPlik("blockchain.dat", lancuchStartowy);
    }

    // Uses setText rather than key events. In odpowiedzNieNicNieZmienia an earlier error survives
    // such a refill, whereas one typed character clears it in odrzuconeDane.
    static void wpisz(MainWindow& okno, const QString& odbiorca, const QString& kwota) {
        element<QLineEdit>(&okno, "editOdbiorca")->setText(odbiorca);
        element<QLineEdit>(&okno, "editKwota")->setText(kwota);
    }

    // Builds the 12-character prefix plus "..." that block rows use for a counterpart; for example
    // obcyAdres gives "0123456789ab...".
    static QString prefiks(const std::string& adres) { return QString::fromStdString(adres).left(12) + "..."; }

private slots:
    void initTestCase() {
        // Computed once for the whole class from the wallet member's key with one reward block.
        // Every test starts from identical bytes, so comparing the file against them proves that
        // nothing was appended.
        lancuchStartowy = QByteArray::fromStdString(lancuchNaTekst(lancuchZNagrodami(wlasny.kluczPublicznyHex(), 1)));
    }

    // Each row holds a recipient, an amount and the exact red status expected. The rows cover
    // malformed keys, malformed amounts, amounts out of range and the balance limit.
    void odrzuconeDane_data() {
        QTest::addColumn<QString>("odbiorca");
        QTest::addColumn<QString>("kwota");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("pusty odbiorca") << ""
                                        << "1" << komunikatKlucza;
        // 64 hex digits split by an inner space are still rejected. Only surrounding whitespace is
        // trimmed, as odstepyWokolAdresuPominiete shows.
        QTest::newRow("spacja w kluczu") << obcyAdres.left(32) + " " + obcyAdres.mid(32) << "1" << komunikatKlucza;
        // One digit short of the 64 a key needs.
        QTest::newRow("63 cyfry") << obcyAdres.left(63) << "1" << komunikatKlucza;
        QTest::newRow("nie szesnastkowy") << QString(64, 'g') << "1" << komunikatKlucza;
        // Both fields are invalid, yet the key message appears, so the recipient is checked before
        // the amount.
        QTest::newRow("klucz sprawdzany przed kwota") << "abc"
                                                      << "abc" << komunikatKlucza;
        QTest::newRow("zero") << obcyAdres << "0" << komunikatKwoty;
        QTest::newRow("ujemna") << obcyAdres << "-1" << komunikatKwoty;
        QTest::newRow("dziewiec miejsc") << obcyAdres << "1.123456789" << komunikatKwoty;
        QTest::newRow("litery") << obcyAdres << "abc" << komunikatKwoty;
        QTest::newRow("pusta kwota") << obcyAdres << "" << komunikatKwoty;
        // One base unit above the balance of 50. The send mines a block paying a further 50, so
        // this rejection shows the check uses the balance before that reward; otherwise 100 would
        // be available.
        QTest::newRow("jednostka ponad saldo") << obcyAdres << "50.00000001"
                                               << "Za malo srodkow - masz 50 KTB.";
        // Larger than 92233720368.54775807, which is the signed 64-bit maximum 9223372036854775807
        // read with eight decimals. This message appears instead of the balance message.
        QTest::newRow("ponad najwieksza kwote") << obcyAdres << "99999999999"
                                                << "Za duza kwota - najwiecej mozna wpisac 92233720368.54775807 KTB.";
    }

    void odrzuconeDane() {
        QFETCH(QString, odbiorca);
        QFETCH(QString, kwota);
        QFETCH(QString, komunikat);
        FolderRoboczy folder;
        przygotujFolder();
        MainWindow okno("");
        // The row count is taken before the attempt, because a rejected send must add no row to
        // the block list.
        const int linie = listaOkna(&okno, "listaBlokow")->count();
        wpisz(okno, odbiorca, kwota);

        // Ready to answer No, but the expected count of questions is zero, since invalid input
        // must never reach the confirmation.
        Odpowiadacz odpowiadacz(QMessageBox::No);
        element<QPushButton>(&okno, "buttonWyslij")->click();

        auto* status = element<QLabel>(&okno, "labelStatusWyslij");
        QCOMPARE(status->text(), komunikat);
        // The status is coloured red (#c0392b).
        QVERIFY(status->styleSheet().contains("#c0392b"));
        QCOMPARE(odpowiadacz.ilePytan, 0);
        // Both fields keep exactly what was entered, so the user can correct it.
        QCOMPARE(element<QLineEdit>(&okno, "editOdbiorca")->text(), odbiorca);
        QCOMPARE(element<QLineEdit>(&okno, "editKwota")->text(), kwota);
        // The chain file is byte-for-byte the starting chain: nothing was mined or saved.
        QCOMPARE(czytajPlik(QStringLiteral("blockchain.dat")), lancuchStartowy);
        QCOMPARE(listaOkna(&okno, "listaBlokow")->count(), linie);
        QVERIFY(element<QPushButton>(&okno, "buttonWyslij")->isEnabled());
        // The message answers the fields as they were.
        QTest::keyClicks(element<QLineEdit>(&okno, "editKwota"), "1");
        // A single typed character clears the message, so it never describes fields that have
        // changed since.
        QCOMPARE(status->text(), QString());
    }

    // An address pasted with spaces or a line end around it is the address.
    void odstepyWokolAdresuPominiete() {
        FolderRoboczy folder;
        przygotujFolder();
        MainWindow okno("");
        // A leading space and a trailing newline. One question and no error mean the trimmed 64
        // digits passed the key check.
        wpisz(okno, " " + obcyAdres + "\n", "1");
        Odpowiadacz odpowiadacz(QMessageBox::No);
        element<QPushButton>(&okno, "buttonWyslij")->click();
        QCOMPARE(odpowiadacz.ilePytan, 1);
        QCOMPARE(element<QLabel>(&okno, "labelStatusWyslij")->text(), QString());
    }

    // Declining the confirmation leaves the fields, an earlier error, the chain file and the
    // balance exactly as they were.
    void odpowiedzNieNicNieZmienia() {
        FolderRoboczy folder;
        przygotujFolder();
        MainWindow okno("");
        auto* status = element<QLabel>(&okno, "labelStatusWyslij");
        // The error is produced first, without any Odpowiadacz, because invalid input never opens
        // a question.
        wpisz(okno, obcyAdres, "x");
        element<QPushButton>(&okno, "buttonWyslij")->click();
        QCOMPARE(status->text(), komunikatKwoty);

        wpisz(okno, obcyAdres, "12.5");
        Odpowiadacz odpowiadacz(QMessageBox::No);
        element<QPushButton>(&okno, "buttonWyslij")->click();

        QCOMPARE(odpowiadacz.ilePytan, 1);
        QCOMPARE(odpowiadacz.tytul, QString("Potwierdz wyslanie"));
        // The question repeats the amount as entered and shortens the address to its first and
        // last eight characters.
        QCOMPARE(odpowiadacz.tekst, QString("Na pewno wyslac 12.5 KTB do 01234567...89abcdef?\n\n"
                                            "Transakcji w blockchainie NIE da sie cofnac."));
        // The old amount error is still shown: refilling the fields with setText and answering No
        // does not clear it.
        QCOMPARE(status->text(), komunikatKwoty);
        QCOMPARE(element<QLineEdit>(&okno, "editOdbiorca")->text(), obcyAdres);
        QCOMPARE(element<QLineEdit>(&okno, "editKwota")->text(), QString("12.5"));
        QCOMPARE(czytajPlik(QStringLiteral("blockchain.dat")), lancuchStartowy);
        // Still 50, the reward of the single starting block, because nothing was mined.
        QCOMPARE(element<QLabel>(&okno, "labelSaldo")->text(), QString("Saldo: 50 KTB"));
    }

    // "" writes no wezly.dat. "nieczynny" lists a port with nothing listening. "czynny" lists a
    // running WezelTestowy.
    void wyslanieIWynikRozgloszenia_data() {
        QTest::addColumn<QString>("wezly");  // "", "nieczynny" or "czynny"
        QTest::addColumn<QString>("kwota");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("wynik");
        // Sending the whole 50 leaves 50, because the send mines a block whose 50 reward arrives
        // as well: 50 + 50 - 50.
        QTest::newRow("brak wezlow, cale saldo") << ""
                                                 << "50"
                                                 << "Saldo: 50 KTB" << wyslanoBezWezlow;
        // With 12.5 sent, 50 + 50 - 12.5 = 87.5 in both rows with a node; only the broadcast
        // outcome differs between them.
        QTest::newRow("zaden nieosiagniety")
            << "nieczynny"
            << "12.5"
            << "Saldo: 87.5 KTB"
            << "Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z 1 znanych wezlow "
               "(offline?). Sprobuj \"Rozglos teraz\" w zakladce Siec.";
        QTest::newRow("osiagniety") << "czynny"
                                    << "12.5"
                                    << "Saldo: 87.5 KTB"
                                    << "Transakcja wyslana i zapisana. Rozgloszono do 1/1 wezlow.";
    }

    void wyslanieIWynikRozgloszenia() {
        QFETCH(QString, wezly);
        QFETCH(QString, kwota);
        QFETCH(QString, saldo);
        QFETCH(QString, wynik);
        FolderRoboczy folder;
        przygotujFolder();
        std::unique_ptr<WezelTestowy> wezel;
        // The node must report ready before its line goes into wezly.dat, because the window reads
        // that file when it is constructed.
        if (wezly == "czynny") {
            wezel = std::make_unique<WezelTestowy>();
            QVERIFY(wezel->czyGotowy());
            zapiszPlik("wezly.dat", QByteArray::fromStdString(wezel->linia() + "\n"));
        } else if (wezly == "nieczynny") {
            // A port that wolnyPort found free, so the single listed node cannot be reached.
            zapiszPlik("wezly.dat", "127.0.0.1 " + QByteArray::number(wolnyPort()) + " - -\n");
        }
        MainWindow okno("");
        auto* wyslij = element<QPushButton>(&okno, "buttonWyslij");
        auto* status = element<QLabel>(&okno, "labelStatusWyslij");
        wpisz(okno, obcyAdres, kwota);

        // Yes confirms, so the window stores the transfer, mines its block and starts
        // broadcasting.
        Odpowiadacz odpowiadacz(QMessageBox::Yes);
        wyslij->click();
        QCOMPARE(odpowiadacz.ilePytan, 1);
        // Right after the click the transfer is already stored, while the broadcast has only
        // begun.
        QCOMPARE(status->text(), QString("Transakcja zapisana lokalnie. Rozglaszanie do sieci..."));
        // The button stays disabled until the broadcast round ends; it is checked enabled again
        // after the outcome.
        QVERIFY(!wyslij->isEnabled());
        QCOMPARE(element<QLineEdit>(&okno, "editOdbiorca")->text(), QString());
        QCOMPARE(element<QLineEdit>(&okno, "editKwota")->text(), QString());
        QCOMPARE(element<QLabel>(&okno, "labelSaldo")->text(), saldo);
        // The new block's row shows the shortened recipient followed by the amount as a debit.
        QVERIFY(listaOkna(&okno, "listaBlokow")
                    ->item(1)
                    ->text()
                    .startsWith("Blok #2: WYSLANO do 0123456789ab...  -"));

        const Blockchain zapisany = lancuchZPliku("blockchain.dat");
        // Height 3: the two starting blocks plus block #2, which the send mined synchronously
        // before the click returned.
        QCOMPARE(zapisany.wysokosc(), 3);
        QVERIFY(zapisany.czyPoprawny());

        // Up to 15 seconds for the outcome, since a push to an unreachable node has to fail first.
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), wynik, 15000);
        QVERIFY(wyslij->isEnabled());
        // The live node received exactly one request, the single push of the new chain.
        if (wezel) QCOMPARE(wezel->ileZadan(), 1);
    }

    void odbiorcaPrzyjmujeLancuchIWidziPrzelew() {
        FolderRoboczy folder;
        przygotujFolder();
        WezelTestowy odbiorca;
        QVERIFY(odbiorca.czyGotowy());
        // Puts the node's wallet into the node's folder, so that a window opened there later
        // recognises the received coins as its own.
        QVERIFY(odbiorca.wlasnyPortfel().zapisz(odbiorca.sciezka("moj_portfel.dat").toStdString()));
        zapiszPlik("wezly.dat", QByteArray::fromStdString(odbiorca.linia() + "\n"));

        MainWindow okno("Ala");
        wpisz(okno, QString::fromStdString(odbiorca.adres()), "7.25");
        {
            Odpowiadacz odpowiadacz(QMessageBox::Yes);
            element<QPushButton>(&okno, "buttonWyslij")->click();
        }
        QTRY_COMPARE_WITH_TIMEOUT(element<QLabel>(&okno, "labelStatusWyslij")->text(),
                                  QString("Transakcja wyslana i zapisana. Rozgloszono do 1/1 wezlow."), 15000);

        // The window is shown only so the screenshot captures the send tab after sending.
        okno.show();
        element<QTabWidget>(&okno, "tabWidget")->setCurrentWidget(element(&okno, "tabWyslij"));
        zapiszZrzut(&okno, "wyslij_po_wyslaniu");

        const Blockchain uOdbiorcy = lancuchZPliku(odbiorca.sciezka("blockchain.dat"));
        QCOMPARE(uOdbiorcy.wysokosc(), 3);
        QVERIFY(uOdbiorcy.czyPoprawny());
        // 7.25 KTB is 725000000 base units, eight decimal places.
        QCOMPARE(uOdbiorcy.obliczSaldo(odbiorca.adres()), 725000000);

        // The recipient's own window, started in the recipient's folder.
        QDir::setCurrent(odbiorca.sciezka(""));
        {
            MainWindow oknoOdbiorcy("");
            auto odebrane = listaOkna(&oknoOdbiorcy, "listaOdebranych");
            QCOMPARE(odebrane->count(), 1);
            // The received list names the sender by its 12-character prefix and shows the amount
            // as a credit.
            QCOMPARE(odebrane->item(0)->text(),
                     QString("Blok #2: od %1  +7.25 KTB").arg(prefiks(wlasny.kluczPublicznyHex())));
        }
        // Returns to the test's own folder before the folder object goes out of scope.
        QDir::setCurrent(QString::fromStdString(folder.sciezka()));
    }

    void wyslanieDoSiebie() {
        FolderRoboczy folder;
        przygotujFolder();
        MainWindow okno("");
        Odpowiadacz odpowiadacz(QMessageBox::Yes);

        wpisz(okno, QString::fromStdString(wlasny.kluczPublicznyHex()), "10");
        element<QPushButton>(&okno, "buttonWyslij")->click();
        // A payment to one's own key is labelled as such without a sign. The balance is 50 + 50
        // from the new block, with the 10 both leaving and arriving: 100.
        QCOMPARE(listaOkna(&okno, "listaBlokow")->item(1)->text(),
                 QString("Blok #2: WYSLANO DO SIEBIE  10 KTB"));
        QCOMPARE(element<QLabel>(&okno, "labelSaldo")->text(), QString("Saldo: 100 KTB"));
        QTRY_COMPARE(element<QLabel>(&okno, "labelStatusWyslij")->text(), wyslanoBezWezlow);
    }

    // Addresses are compared as exact text: a recipient kept in capitals
    // would never see the coins.
    void adresWielkimiLiteramiTrafiaDoOdbiorcy() {
        FolderRoboczy folder;
        przygotujFolder();
        MainWindow okno("");
        Odpowiadacz odpowiadacz(QMessageBox::Yes);

        // Upper-case input. The confirmation, the block row and the stored transaction all show it
        // in lower case.
        wpisz(okno, obcyAdres.toUpper(), "1");
        element<QPushButton>(&okno, "buttonWyslij")->click();
        QCOMPARE(odpowiadacz.ilePytan, 1);
        QCOMPARE(odpowiadacz.tekst, QString("Na pewno wyslac 1 KTB do 01234567...89abcdef?\n\n"
                                            "Transakcji w blockchainie NIE da sie cofnac."));
        QCOMPARE(listaOkna(&okno, "listaBlokow")->item(1)->text(),
                 QString("Blok #2: WYSLANO do 0123456789ab...  -1 KTB"));

        const Blockchain zapisany = lancuchZPliku("blockchain.dat");
        // The last transaction of the newest block names the lowercase address.
        QCOMPARE(zapisany.pobierzBloki().back().transakcje.back().odbiorca, obcyAdres.toStdString());
        // 1 KTB, 100000000 base units, is credited to the lowercase address.
        QCOMPARE(zapisany.obliczSaldo(obcyAdres.toStdString()), std::int64_t(100000000));
        QVERIFY(zapisany.czyPoprawny());
        QTRY_COMPARE(element<QLabel>(&okno, "labelStatusWyslij")->text(), wyslanoBezWezlow);
    }

    // Signed again, the same payment would repeat its signature, which
    // validation refuses: the repeat carries a tag in its note, unseen.
    void tenSamPrzelewDrugiRazDostajeZnacznik() {
        FolderRoboczy folder;
        przygotujFolder();
        MainWindow okno("");
        Odpowiadacz odpowiadacz(QMessageBox::Yes);
        // Same recipient and amount twice. Each pass waits for the round to end so the button is
        // enabled again for the next click.
        for (int i = 0; i < 2; ++i) {
            wpisz(okno, obcyAdres, "1");
            element<QPushButton>(&okno, "buttonWyslij")->click();
            QTRY_COMPARE(element<QLabel>(&okno, "labelStatusWyslij")->text(), wyslanoBezWezlow);
        }
        QCOMPARE(odpowiadacz.ilePytan, 2);

        const Blockchain zapisany = lancuchZPliku("blockchain.dat");
        // Two sends mined two blocks on top of the starting two: height 4.
        QCOMPARE(zapisany.wysokosc(), 4);
        QVERIFY(zapisany.czyPoprawny());
        // Both payments count: 2 KTB, or 200000000 units.
        QCOMPARE(zapisany.obliczSaldo(obcyAdres.toStdString()), std::int64_t(200000000));
        const auto& bloki = zapisany.pobierzBloki();
        // The first payment carries an empty note. Only the repeat gets the tag whose form the
        // pattern below checks.
        QCOMPARE(bloki[2].transakcje.back().opis, std::string());
        const QString znacznik = QString::fromStdString(bloki[3].transakcje.back().opis);
        QVERIFY2(QRegularExpression("^#[0-9]+-[0-9]{6}$").match(znacznik).hasMatch(), qPrintable(znacznik));

        auto lista = listaOkna(&okno, "listaBlokow");
        // The newer block's row comes before the older one's in the list.
        QCOMPARE(lista->item(1)->text(), QString("Blok #3: WYSLANO do 0123456789ab...  -1 KTB"));
        QCOMPARE(lista->item(3)->text(), QString("Blok #2: WYSLANO do 0123456789ab...  -1 KTB"));
    }

    // The command-line tool sends beside the running window, then the window
    // sends the same amount to the same address: the window decides on the
    // chain the tool left, so the two are different transfers and the chain
    // stays valid (deciding on its own older copy it signed the tool's
    // transfer again, which every node refuses as a replay).
    void wyslanieObokNarzedziaDajeDwaRozne() {
        FolderRoboczy folder;
        przygotujFolder();
        MainWindow okno("");
        // Runs the node program's send command in the same folder while the window is open. The
        // program appends its own block to blockchain.dat.
        const WynikProcesu narzedzie =
            uruchomWezel(QDir::currentPath().toStdString(), {"send", obcyAdres.toStdString(), "1"});
        // On failure the message carries the program's output and errors.
        QVERIFY2(narzedzie.kod == 0, (narzedzie.wyjscie + narzedzie.bledy).c_str());
        Odpowiadacz tak(QMessageBox::Yes);
        wpisz(okno, obcyAdres, "1");
        element<QPushButton>(&okno, "buttonWyslij")->click();
        QTRY_COMPARE(element<QLabel>(&okno, "labelStatusWyslij")->text(), wyslanoBezWezlow);

        const Blockchain zapisany = lancuchZPliku("blockchain.dat");
        // The program's block plus the window's block: height 4.
        QCOMPARE(zapisany.wysokosc(), 4);
        QVERIFY(zapisany.czyPoprawny());
        QCOMPARE(zapisany.obliczSaldo(obcyAdres.toStdString()), std::int64_t(200000000));
        // The two signatures differ, so the window signed a new transfer rather than the program's
        // again.
        QVERIFY(zapisany.pobierzBloki()[2].transakcje.back().podpis != zapisany.pobierzBloki()[3].transakcje.back().podpis);
        // Three reward blocks of 50 minus two payments of 1 gives 148.
        QCOMPARE(element<QLabel>(&okno, "labelSaldo")->text(), QString("Saldo: 148 KTB"));
    }

    // The balance the confirmation showed is checked again at the send: the
    // tool switched to a fork without the own coins meanwhile.
    void saldoZmienionePoPotwierdzeniuDajeZaMaloSrodkow() {
        FolderRoboczy folder;
        przygotujFolder();
        // Three reward blocks, all paid to obcyAdres, so the own key holds nothing on this fork.
        const Blockchain rozwidlenie = lancuchZNagrodami(obcyAdres.toStdString(), 3);
        zapiszPlik("rozwidlenie.dat", QByteArray::fromStdString(lancuchNaTekst(rozwidlenie)));
        MainWindow okno("");
        // The callback runs when the question appears, before Yes is given, and switches the
        // folder's chain to the fork through the program.
        Odpowiadacz tak(QMessageBox::Yes, [&] {
            const WynikProcesu narzedzie = uruchomWezel(QDir::currentPath().toStdString(), {"fork", "switch"});
            QVERIFY2(narzedzie.kod == 0, (narzedzie.wyjscie + narzedzie.bledy).c_str());
        });
        // 50 fits the balance when the question is asked; after the switch the balance is 0.
        wpisz(okno, obcyAdres, "50");
        element<QPushButton>(&okno, "buttonWyslij")->click();
        QCOMPARE(tak.ilePytan, 1);
        QCOMPARE(element<QLabel>(&okno, "labelStatusWyslij")->text(), QString("Za malo srodkow - masz 0 KTB."));
        // The chain file equals the fork, so no block was appended after the failed recheck.
        QCOMPARE(lancuchZPliku("blockchain.dat").pobierzBloki(), rozwidlenie.pobierzBloki());
    }

    void znanyOdbiorcaWypelniaPole() {
        FolderRoboczy folder;
        // Two node lines, of which only the first carries an address and a name; the box ends up
        // with two entries.
        zapiszPlik("wezly.dat", "127.0.0.1 7000 " + obcyAdres.toLatin1() + " Bob\n127.0.0.1 7001 - -\n");
        MainWindow okno("");
        auto* lista = element<QComboBox>(&okno, "comboZnaniOdbiorcy");
        auto* pole = element<QLineEdit>(&okno, "editOdbiorca");
        QCOMPARE(lista->count(), 2);
        pole->setText("wpisany recznie");

        // Entry 0 leaves a hand-typed recipient alone; entry 1 copies the address from the first
        // line.
        emit lista->activated(0);
        QCOMPARE(pole->text(), QString("wpisany recznie"));
        emit lista->activated(1);
        QCOMPARE(pole->text(), obcyAdres);
    }

    // Enter in the amount field is the "Wyslij" button: the same checks, the
    // same question, and nothing while the button is disabled.
    void enterWKwocieWysyla() {
        FolderRoboczy folder;
        przygotujFolder();
        MainWindow okno("");
        auto* kwota = element<QLineEdit>(&okno, "editKwota");
        auto* status = element<QLabel>(&okno, "labelStatusWyslij");

        wpisz(okno, obcyAdres, "x");
        // Return with a bad amount gives the same error as the button.
        QTest::keyClick(kwota, Qt::Key_Return);
        QCOMPARE(status->text(), komunikatKwoty);

        Odpowiadacz odpowiadacz(QMessageBox::Yes);
        wpisz(okno, obcyAdres, "2");
        // The keypad Enter key also sends. Height 3 right afterwards shows the block was mined
        // before the key event returned.
        QTest::keyClick(kwota, Qt::Key_Enter);
        QCOMPARE(odpowiadacz.ilePytan, 1);
        QCOMPARE(odpowiadacz.tekst, QString("Na pewno wyslac 2 KTB do 01234567...89abcdef?\n\n"
                                            "Transakcji w blockchainie NIE da sie cofnac."));
        QCOMPARE(lancuchZPliku("blockchain.dat").wysokosc(), 3);

        // Until the broadcast has ended the button is disabled, and so is Enter.
        wpisz(okno, obcyAdres, "1");
        // Still disabled because the broadcast of the previous send is running.
        QVERIFY(!element<QPushButton>(&okno, "buttonWyslij")->isEnabled());
        QTest::keyClick(kwota, Qt::Key_Return);
        // Return in that state opens no question, and the chain height below stays at 3.
        QCOMPARE(odpowiadacz.ilePytan, 1);
        QTRY_COMPARE(status->text(), wyslanoBezWezlow);
        QCOMPARE(lancuchZPliku("blockchain.dat").wysokosc(), 3);
    }

    // Below the question: the known node's name and the whole address that
    // will be stored; after the send the known-recipient box is back at its
    // first entry.
    void potwierdzeniePodajeNazweIPelnyAdres() {
        FolderRoboczy folder;
        przygotujFolder();
        // A node with an address and the name "Bob" on a free port, so its broadcast fails and the
        // button returns after the failure.
        zapiszPlik("wezly.dat", "127.0.0.1 " + QByteArray::number(wolnyPort()) + " " + obcyAdres.toLatin1() + " Bob\n");
        MainWindow okno("");
        auto* lista = element<QComboBox>(&okno, "comboZnaniOdbiorcy");
        auto* wyslij = element<QPushButton>(&okno, "buttonWyslij");
        const QString nieznany = QString(64, 'e');

        QStringList opisy;
        // Every 10 ms the timer looks for a modal QMessageBox, records the informative text below
        // the question and clicks Yes.
        QTimer sprawdzanie;
        connect(&sprawdzanie, &QTimer::timeout, [&] {
            if (auto* pytanie = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                opisy << pytanie->informativeText();
                pytanie->button(QMessageBox::Yes)->click();
            }
        });
        sprawdzanie.start(10);

        // Selects Bob's entry the way the user would, so the recipient field receives Bob's
        // address.
        lista->setCurrentIndex(1);
        emit lista->activated(1);
        element<QLineEdit>(&okno, "editKwota")->setText("1");
        wyslij->click();
        // The box is back at entry 0 as soon as the send has been confirmed.
        QCOMPARE(lista->currentIndex(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(wyslij->isEnabled(), 15000);

        // An unknown address of 64 'e' characters, typed in capitals. Its description shows it in
        // lower case and without a name line.
        wpisz(okno, nieznany.toUpper(), "1");
        wyslij->click();
        // Two descriptions in order: the known node with its name and full address, then the
        // unknown one with the full address only.
        QCOMPARE(opisy, QStringList({"Odbiorca: Bob\nPelny adres odbiorcy: " + obcyAdres,
                                     "Pelny adres odbiorcy: " + nieznany}));
        QTRY_VERIFY_WITH_TIMEOUT(wyslij->isEnabled(), 15000);
    }
};

KB_TEST_OKNA(TestWysylania)
#include "test_sending.moc"
