// The address book's tab: adding, renaming and removing through the form,
// the messages of each outcome, the names on the send tab, and keeping the
// recipient of a send.
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>
#include <string>

#include "app/mainwindow.h"
#include "ledger/chain_file.h"
#include "test_actions_helpers.h"

namespace {
// A valid key of 64 lower-case hex characters; shortened to its first and last eight characters it
// reads "01234567...89abcdef", as the combo label in dodanieZFormularza expects.
const QString kluczA = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
// A second valid key of 64 'b' characters, distinct from kluczA; its shortened form
// "bbbbbbbb...bbbbbbbb" is what the rename and removal messages quote.
const QString kluczB = QString(64, 'b');
// The colour the tests look for in the status label's style sheet, which tells an error message
// from a success message.
const QString czerwony = "#c0392b";

// Returns row i as {column 0, column 1}, which the assertions read as name then key; it
// dereferences the items directly, so the row must exist.
QStringList wiersz(QTableWidget* tabela, int i) {
    return {tabela->item(i, 0)->text(), tabela->item(i, 1)->text()};
}

// Gives the next name dialog `nazwa` and accepts it.
void odpowiedzNazwa(const QString& nazwa) {
    // Polls every 10 ms: if no QInputDialog is modal yet, the call reschedules itself, so it must
    // be armed before the click that opens the dialog and keeps retrying until one appears.
    QTimer::singleShot(10, [nazwa] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) return odpowiedzNazwa(nazwa);
        dialog->setTextValue(nazwa);
        dialog->accept();
    });
}
}  // namespace

// Each slot creates a FolderRoboczy before its MainWindow and then reads and writes files such as
// adresy.txt by relative path, so each test starts from its own files.
class TestKsiazkiAdresowej : public QObject {
    Q_OBJECT

    struct Formularz {
        QTableWidget* tabela;
        QLineEdit* klucz;
        QLineEdit* nazwa;
        QPushButton* zapisz;
        QPushButton* usun;
        QLabel* status;
    };

    // Looks up each widget by object name; a renamed widget in the window makes this lookup fail
    // for every test.
    static Formularz formularz(MainWindow& okno) {
        return {element<QTableWidget>(&okno, "tabelaKsiazki"),  element<QLineEdit>(&okno, "editKluczKsiazki"),
                element<QLineEdit>(&okno, "editNazwaKsiazki"),  element<QPushButton>(&okno, "buttonZapiszAdres"),
                element<QPushButton>(&okno, "buttonUsunAdres"), element<QLabel>(&okno, "labelStatusKsiazki")};
    }

private slots:
    // A key pasted with spaces and in capitals, Enter in the name field.
    void dodanieZFormularza() {
        FolderRoboczy folder;
        MainWindow okno("");
        auto* zakladki = element<QTabWidget>(&okno, "tabWidget");
        // The Adresy tab must sit directly after tabLancuch and directly before tabSiec.
        const int strona = zakladki->indexOf(element(&okno, "tabKsiazka"));
        QCOMPARE(zakladki->tabText(strona), QString("Adresy"));
        QCOMPARE(strona, zakladki->indexOf(element(&okno, "tabLancuch")) + 1);
        QCOMPARE(zakladki->indexOf(element(&okno, "tabSiec")), strona + 1);

        Formularz f = formularz(okno);
        // No adresy.txt has been written yet, so the table starts empty.
        QCOMPARE(f.tabela->rowCount(), 0);
        // Two leading spaces, upper-case hex and a trailing newline: the file written below holds
        // the key trimmed and lower-cased.
        f.klucz->setText("  " + kluczA.toUpper() + "\n");
        f.nazwa->setText("  Ala  ");
        // Enter in the name field saves on its own, without a click on Zapisz.
        QTest::keyClick(f.nazwa, Qt::Key_Return);

        // One line per entry: the key, a single space, then the trimmed name, here "Ala" from "
        // Ala  ".
        QCOMPARE(czytajPlik("adresy.txt"), (kluczA + " Ala\n").toUtf8());
        QCOMPARE(f.tabela->rowCount(), 1);
        QCOMPARE(wiersz(f.tabela, 0), QStringList({"Ala", kluczA}));
        QCOMPARE(f.status->text(), QString("Dodano \"Ala\" do ksiazki adresowej."));
        QVERIFY(!f.status->isHidden());
        // A success message is shown without the error colour.
        QVERIFY(!f.status->styleSheet().contains(czerwony));
        // Both fields are emptied after a successful add, ready for the next entry.
        QCOMPARE(f.klucz->text(), QString());
        QCOMPARE(f.nazwa->text(), QString());

        auto* znani = element<QComboBox>(&okno, "comboZnaniOdbiorcy");
        const int pozycja = znani->findData(kluczA);
        // The key must be found at an index above 0, so index 0 is not this entry.
        QVERIFY(pozycja > 0);
        // The label is the name plus the key cut to eight characters at each end: "01234567" and
        // "89abcdef" joined by "...".
        QCOMPARE(znani->itemText(pozycja), QString("Ala (01234567...89abcdef)"));
        // Taken from the combo, the whole key goes into the send field.
        znani->setCurrentIndex(pozycja);
        // setCurrentIndex does not emit activated, so the test emits it itself as a user's pick
        // would; the send field must then hold the full 64-character key, not the shortened label.
        emit znani->activated(pozycja);
        QCOMPARE(element<QLineEdit>(&okno, "editOdbiorca")->text(), kluczA);
    }

    // Sorted by name whatever the file's order; a selected row is renamed by Zapisz.
    void zmianaNazwyPrzezWybor() {
        FolderRoboczy folder;
        // The file lists zenon before Bartek; the table must still show Bartek first, since 'B'
        // sorts before 'z'.
        zapiszPlik("adresy.txt", (kluczB + " zenon\n" + kluczA + " Bartek\n").toUtf8());
        MainWindow okno("");
        Formularz f = formularz(okno);
        QCOMPARE(wiersz(f.tabela, 0), QStringList({"Bartek", kluczA}));
        QCOMPARE(wiersz(f.tabela, 1), QStringList({"zenon", kluczB}));

        // Selecting a row copies its key and name into the form fields.
        f.tabela->selectRow(1);
        QCOMPARE(f.klucz->text(), kluczB);
        QCOMPARE(f.nazwa->text(), QString("zenon"));
        f.nazwa->setText("Adam");
        // Zapisz with a key already in the book renames that entry instead of adding a second line
        // for the same key.
        f.zapisz->click();

        QCOMPARE(f.status->text(), QString("Zmieniono nazwe adresu bbbbbbbb...bbbbbbbb na \"Adam\"."));
        // The renamed line keeps its place at the top of the file; only the table is re-sorted.
        QCOMPARE(czytajPlik("adresy.txt"), (kluczB + " Adam\n" + kluczA + " Bartek\n").toUtf8());
        QCOMPARE(f.tabela->rowCount(), 2);
        // "Adam" now sorts before "Bartek" and so moves from row 1 to row 0.
        QCOMPARE(wiersz(f.tabela, 0), QStringList({"Adam", kluczB}));
        auto* znani = element<QComboBox>(&okno, "comboZnaniOdbiorcy");
        // The recipient combo picks up the new name too, with the key shortened the same way.
        QCOMPARE(znani->itemText(znani->findData(kluczB)), QString("Adam (bbbbbbbb...bbbbbbbb)"));
    }

    // Each row pairs a key and a name with the expected message; key rows use the valid name "Ala"
    // and name rows the valid kluczA, so each row fails on one field only.
    void odrzuconeDane_data() {
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("komunikat");
        const QString zlyKlucz = "Niepoprawny klucz publiczny - wpisz 64 znaki szesnastkowe (0-9, a-f).";
        const QString zlaNazwa = "Nazwa musi miec od 1 do 64 znakow, bez znakow sterujacych.";
        QTest::newRow("pusty klucz") << ""
                                     << "Ala" << zlyKlucz;
        // One character short of the required 64.
        QTest::newRow("63 znaki") << kluczA.left(63) << "Ala" << zlyKlucz;
        // 'g' lies outside the hex digits 0-9, a-f.
        QTest::newRow("nie szesnastkowy") << QString(64, 'g') << "Ala" << zlyKlucz;
        // 65 characters with a space at position 32: unlike the surrounding whitespace trimmed in
        // dodanieZFormularza, an inner space makes the key invalid.
        QTest::newRow("spacja w srodku") << kluczA.left(32) + " " + kluczA.mid(32) << "Ala" << zlyKlucz;
        // Only spaces, so the trimmed name is empty and falls below the 1-character minimum.
        QTest::newRow("pusta nazwa") << kluczA << "   " << zlaNazwa;
        QTest::newRow("znak sterujacy") << kluczA << "Ala\x01" << zlaNazwa;
        // One character over the 64-character limit.
        QTest::newRow("65 znakow") << kluczA << QString(65, 'x') << zlaNazwa;
    }

    void odrzuconeDane() {
        QFETCH(QString, klucz);
        QFETCH(QString, nazwa);
        QFETCH(QString, komunikat);
        FolderRoboczy folder;
        MainWindow okno("");
        Formularz f = formularz(okno);
        f.klucz->setText(klucz);
        f.nazwa->setText(nazwa);
        f.zapisz->click();

        QCOMPARE(f.status->text(), komunikat);
        // A rejection is shown in the error colour, and no file is created.
        QVERIFY(f.status->styleSheet().contains(czerwony));
        QVERIFY(!f.status->isHidden());
        QVERIFY(!QFile::exists("adresy.txt"));
        QCOMPARE(f.tabela->rowCount(), 0);
        // The name field keeps what was typed, so the user can correct it rather than retype it.
        QCOMPARE(f.nazwa->text(), nazwa);
        // The message answers the fields as they were.
        QTest::keyClicks(f.nazwa, "a");
        // A single typed character hides the message, since it no longer matches the fields.
        QVERIFY(f.status->isHidden());
    }

    // A book file that is there but cannot be read is never overwritten.
    void bladZapisuPokazany() {
        FolderRoboczy folder;
        // Creating a directory named adresy.txt leaves the name taken by something the window can
        // neither load nor replace.
        QVERIFY(QDir().mkdir("adresy.txt"));
        MainWindow okno("");
        Formularz f = formularz(okno);
        f.klucz->setText(kluczA);
        f.nazwa->setText("Ala");
        f.zapisz->click();
        QCOMPARE(f.status->text(),
                 QString("Nie udalo sie zapisac pliku adresy.txt (pelny dysk albo brak uprawnien?)."));
        // After the failed save the table stays empty and the key field keeps its text for a
        // retry.
        QCOMPARE(f.tabela->rowCount(), 0);
        QCOMPARE(f.klucz->text(), kluczA);
    }

    void usuniecieZPotwierdzeniem() {
        FolderRoboczy folder;
        zapiszPlik("adresy.txt", (kluczA + " Ala\n" + kluczB + " Bob\n").toUtf8());
        MainWindow okno("");
        Formularz f = formularz(okno);
        {
            Odpowiadacz odpowiadacz(QMessageBox::Yes);
            f.usun->click();
            // With no row selected, Usun asks no question at all and only shows the hint in the
            // status label.
            QCOMPARE(odpowiadacz.ilePytan, 0);
        }
        QCOMPARE(f.status->text(), QString("Nie wybrano wpisu - zaznacz adres w tabeli."));

        f.tabela->selectRow(1);
        {
            QMessageBox::StandardButton domyslny = QMessageBox::NoButton;
            // The callback runs while the question is open and records its default button, which
            // must be No so that Enter alone does not remove the entry.
            Odpowiadacz odpowiadacz(QMessageBox::No, [&domyslny] {
                auto* pytanie = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                domyslny = pytanie->standardButton(pytanie->defaultButton());
            });
            f.usun->click();
            QCOMPARE(odpowiadacz.ilePytan, 1);
            QCOMPARE(odpowiadacz.tekst, QString("Usunac \"Bob\" (bbbbbbbb...bbbbbbbb) z ksiazki adresowej?"));
            QCOMPARE(domyslny, QMessageBox::No);
        }
        // Answering No leaves both the table and the file untouched.
        QCOMPARE(f.tabela->rowCount(), 2);
        QCOMPARE(czytajPlik("adresy.txt"), (kluczA + " Ala\n" + kluczB + " Bob\n").toUtf8());

        {
            // Row 1 is still selected from before, so Yes removes Bob.
            Odpowiadacz odpowiadacz(QMessageBox::Yes);
            f.usun->click();
            QCOMPARE(odpowiadacz.ilePytan, 1);
        }
        QCOMPARE(f.status->text(), QString("Usunieto \"Bob\" z ksiazki adresowej."));
        // Only Ala's line remains, unchanged.
        QCOMPARE(czytajPlik("adresy.txt"), (kluczA + " Ala\n").toUtf8());
        QCOMPARE(f.tabela->rowCount(), 1);
        QCOMPARE(f.klucz->text(), QString());
        // The removed key is also gone from the recipient combo, so findData returns -1.
        QCOMPARE(element<QComboBox>(&okno, "comboZnaniOdbiorcy")->findData(kluczB), -1);
    }

    // A line the book cannot take stays where it was through the window's changes.
    void uszkodzonaLiniaZostaje() {
        FolderRoboczy folder;
        // A line that is not a key followed by a name; the table shows only the one valid entry.
        const QByteArray uszkodzona = "to nie jest wpis\n";
        zapiszPlik("adresy.txt", (kluczA + " Ala\n").toUtf8() + uszkodzona);
        MainWindow okno("");
        Formularz f = formularz(okno);
        QCOMPARE(f.tabela->rowCount(), 1);
        f.tabela->selectRow(0);
        f.nazwa->setText("Alicja");
        // Key_Enter, the keypad key, in the key field saves the rename just as Return does in the
        // name field.
        QTest::keyClick(f.klucz, Qt::Key_Enter);
        f.klucz->setText(kluczB);
        f.nazwa->setText("Bob");
        f.zapisz->click();
        // The unusable line keeps its place between the renamed first entry and the newly appended
        // one.
        QCOMPARE(czytajPlik("adresy.txt"), (kluczA + " Alicja\n").toUtf8() + uszkodzona + (kluczB + " Bob\n").toUtf8());
    }

    // Tab walks the table and the form in order and leaves the table in one step.
    void klawiaturaPrzechodziPoFormularzu() {
        FolderRoboczy folder;
        zapiszPlik("adresy.txt", (kluczA + " Ala\n" + kluczB + " Bob\n").toUtf8());
        MainWindow okno("");
        // Focus and Tab handling need a shown, active window; without that, focusWidget could be
        // null.
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // The address book tab is made current so its widgets are visible and can take focus.
        element<QTabWidget>(&okno, "tabWidget")->setCurrentWidget(element(&okno, "tabKsiazka"));
        Formularz f = formularz(okno);
        f.tabela->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.tabela);
        // Expected order after the table: key, name, Zapisz, Usun; each Tab is sent to whatever
        // widget holds focus at that moment.
        const QList<QWidget*> kolejne = {f.klucz, f.nazwa, f.zapisz, f.usun};
        for (QWidget* nastepny : kolejne) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), nastepny);
        }
        // The picture with a rename's message.
        f.tabela->selectRow(0);
        // Row 0's fields are saved unchanged, which gives the rename message.
        f.zapisz->click();
        zapiszZrzut(&okno, "ksiazka_adresowa");
    }

    // After a send to a key without a name the recipient can be kept; the
    // name then shows in the confirmation and the chain list.
    void zapisOdbiorcyPoWyslaniu() {
        FolderRoboczy folder;
        Portfel wlasny;
        QVERIFY(wlasny.zapisz("moj_portfel.dat"));
        // The wallet and chain files are written before the MainWindow is built; the sends below
        // depend on them.
        zapiszPlik("blockchain.dat",
                   QByteArray::fromStdString(lancuchNaTekst(lancuchZNagrodami(wlasny.kluczPublicznyHex(), 1))));
        MainWindow okno("");
        auto* odbiorca = element<QLineEdit>(&okno, "editOdbiorca");
        auto* kwota = element<QLineEdit>(&okno, "editKwota");
        auto* wyslij = element<QPushButton>(&okno, "buttonWyslij");
        auto* zapiszOdbiorce = element<QPushButton>(&okno, "buttonZapiszOdbiorce");
        // The keep-recipient button starts hidden and is shown only after a send to a key that is
        // not in the book.
        QVERIFY(zapiszOdbiorce->isHidden());
        QCOMPARE(zapiszOdbiorce->text(), QString("Zapisz odbiorce w ksiazce adresowej"));

        // Fills the recipient and an amount of 1, answers the confirmation Yes and, when opis is
        // non-null, copies the box's informative text while it is open; exactly one question is
        // expected per send.
        const auto wyslijDo = [&](const QString& klucz, QString* opis) {
            odbiorca->setText(klucz);
            kwota->setText("1");
            Odpowiadacz odpowiadacz(QMessageBox::Yes, [opis] {
                if (opis) *opis = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->informativeText();
            });
            wyslij->click();
            QCOMPARE(odpowiadacz.ilePytan, 1);
        };

        wyslijDo(kluczA, nullptr);
        QVERIFY(!zapiszOdbiorce->isHidden());
        // Typing into the fields is about the next send.
        QTest::keyClicks(kwota, "2");
        QVERIFY(zapiszOdbiorce->isHidden());
        // The send button can stay disabled for a while after a send, so the test waits up to 15 s
        // before sending again.
        QTRY_VERIFY_WITH_TIMEOUT(wyslij->isEnabled(), 15000);

        wyslijDo(kluczB, nullptr);
        // The button now refers to the latest recipient, kluczB, not kluczA.
        QVERIFY(!zapiszOdbiorce->isHidden());
        okno.show();
        element<QTabWidget>(&okno, "tabWidget")->setCurrentWidget(element(&okno, "tabWyslij"));
        zapiszZrzut(&okno, "wyslij_zapisz_odbiorce");
        // Armed before the click, because the click opens a modal name dialog and does not return
        // until it is answered.
        odpowiedzNazwa("Bob");
        zapiszOdbiorce->click();
        QVERIFY(zapiszOdbiorce->isHidden());
        // Only kluczB's line is written; kluczA from the first send was never kept.
        QCOMPARE(czytajPlik("adresy.txt"), (kluczB + " Bob\n").toUtf8());
        QCOMPARE(wiersz(element<QTableWidget>(&okno, "tabelaKsiazki"), 0), QStringList({"Bob", kluczB}));
        // The chain list names the recipient without a reload.
        const QAbstractItemModel* bloki = element<QListView>(&okno, "listaBlokow")->model();
        // Counts the rows whose tooltip holds "key (Bob)"; exactly one is expected, since a single
        // send to kluczB has been made so far.
        int nazwane = 0;
        for (int i = 0; i < bloki->rowCount(); ++i)
            nazwane += bloki->index(i, 0).data(Qt::ToolTipRole).toString().contains(kluczB + " (Bob)");
        QCOMPARE(nazwane, 1);

        QTRY_VERIFY_WITH_TIMEOUT(wyslij->isEnabled(), 15000);
        QString opis;
        wyslijDo(kluczB, &opis);
        // With the name now in the book, the confirmation opens with the recipient's name.
        QVERIFY2(opis.startsWith("Odbiorca: Bob\n"), qPrintable(opis));
        // The recipient already has a name, so the button stays hidden.
        QVERIFY(zapiszOdbiorce->isHidden());
    }
};

KB_TEST_OKNA(TestKsiazkiAdresowej)
#include "test_address_book_tab.moc"
