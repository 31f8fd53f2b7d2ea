// The start-up: settings files, language, name dialog, wallet wizard, the
// refusals, driven through the real sequence with its modal dialogs.
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <sodium.h>
#include <unistd.h>

#include "app/startup.h"
#include "app/tests/test_support.h"
#include "files/folder_lock.h"
#include "test_support/chain_helpers.h"
#include "wallet/phrase.h"
#include "wallet/wallet.h"
#include "wallet/wallet_file.h"

namespace {
// Returns the first push button among the window's descendants whose text equals the caption
// exactly, or null. It is used for a button reached by its caption rather than by an object name.
QPushButton* przyciskOTekscie(QWidget* okno, const QString& tekst) {
    for (QPushButton* p : okno->findChildren<QPushButton*>())
        if (p->text() == tekst) return p;
    return nullptr;
}

// uruchomProgram needs the QApplication itself. QTEST_MAIN creates one for this widget test, so
// the cast of the core instance holds here.
QApplication& aplikacja() {
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

// Only the first line of the wallet file is read. The tests compare it with the address derived
// from a phrase, so that line holds the public key in hex.
QString adresZPliku() {
    return QString::fromUtf8(czytajPlik("moj_portfel.dat")).section('\n', 0, 0);
}

// Closes the name dialog, the wizard and the window without answering them.
Scenariusz::Krok zamknij() {
    // A step for Scenariusz that closes whatever window it is handed, so the start-up sequence
    // sees that dialog dismissed without a choice.
    return [](QWidget* okno) { okno->close(); };
}
}  // namespace

// Each slot either runs the real start-up through uruchomProgram or builds one dialog directly.
// Scenariusz steps answer the modal windows in the order they appear, and czyWszystkieKroki shows
// that each step was reached.
class TestStartu : public QObject {
    Q_OBJECT

private slots:
    // libsodium is initialised once before any wallet code runs; a return of 1 for a repeat call
    // still passes.
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    void malyPlik_data() {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QString>("wartosc");
        // Leading spaces, tabs and the CRLF ending are all trimmed.
        QTest::newRow("trimmed") << QByteArray(" \t Ala ma kota \r\n") << "Ala ma kota";
        QTest::newRow("utf8") << QByteArray(
                                     "Zo\xC5\x9B"
                                     "ka\n")
                              << QString::fromUtf8(
                                     "Zo\xC5\x9B"
                                     "ka");
        // The explicit length of 13 keeps the NUL and what follows it in the array, and reading
        // stops at the NUL.
        QTest::newRow("up to NUL") << QByteArray("en_US\0garbage", 13) << "en_US";
        // A file with only whitespace reads as an empty string, the same as a missing file.
        QTest::newRow("only spaces") << QByteArray("   \n ") << "";
    }
    void malyPlik() {
        QFETCH(QByteArray, tresc);
        QFETCH(QString, wartosc);
        FolderRoboczy folder;
        // Before the file exists, the value is an empty QString.
        QCOMPARE(wczytajMalyPlik("plik.txt"), QString());
        zapiszPlik("plik.txt", tresc);
        QCOMPARE(wczytajMalyPlik("plik.txt"), wartosc);
        // The writer stores UTF-8 with no trailing newline, as the exact byte comparison below
        // requires.
        zapiszMalyPlik("plik.txt", QString::fromUtf8("Zo\xC5\x9B"
                                                     "ka"));
        QCOMPARE(czytajPlik("plik.txt"), QByteArray("Zo\xC5\x9B"
                                                    "ka"));
    }

    void dialogJezyka() {
        // The preset value is overwritten while the dialog is built, so pl_PL is the default even
        // when the dialog is closed unanswered.
        QString kod = "xx";
        auto dialog = zbudujDialogJezyka(kod);
        QCOMPARE(kod, QString("pl_PL"));
        QCOMPARE(dialog->windowTitle(), QString("Wybierz jezyk / Choose language"));
        const QList<QPushButton*> przyciski = dialog->findChildren<QPushButton*>();
        // There is one button per entry of jezykiInterfejsu, in the same order. The fifth, index
        // 4, sets fr_FR and accepts the dialog.
        QCOMPARE(przyciski.size(), 6);
        for (int i = 0; i < 6; ++i) QCOMPARE(przyciski[i]->text(), QString::fromUtf8(jezykiInterfejsu[i].przycisk));
        przyciski[4]->click();
        QCOMPARE(kod, QString("fr_FR"));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    // Every start reads jezyk.txt; the dialog appears only when it is missing
    // or blank, and the catalogue decides the language of the next dialogs.
    void jezykPrzyStarcie_data() {
        QTest::addColumn<bool>("plikIstnieje");
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QString>("wybor");  // button to click, empty: close the dialog
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QByteArray>("zapisany");
        QTest::addColumn<QString>("etykietaNazwy");
        // A missing file with the dialog closed still saves pl_PL and shows the Polish label. A
        // blank file shows the dialog and saves the choice.
        QTest::newRow("missing, closed") << false << QByteArray() << "" << true << QByteArray("pl_PL")
                                         << "Twoja nazwa:";
        QTest::newRow("blank, English") << true << QByteArray("   \n") << "en_US" << true << QByteArray("en_US")
                                        << "Your name:";
        // A file that is present and not blank skips the dialog and is left exactly as written,
        // line break included; reading it trims.
        QTest::newRow("en_US with line break")
            << true << QByteArray("en_US\n") << "" << false << QByteArray("en_US\n") << "Your name:";
        // xx_YY has no catalogue, so the labels stay Polish, as with pl_PL.
        QTest::newRow("no catalogue") << true << QByteArray("xx_YY") << "" << false << QByteArray("xx_YY")
                                      << "Twoja nazwa:";
        QTest::newRow("Polish") << true << QByteArray("pl_PL") << "" << false << QByteArray("pl_PL") << "Twoja nazwa:";
    }
    void jezykPrzyStarcie() {
        QFETCH(bool, plikIstnieje);
        QFETCH(QByteArray, tresc);
        QFETCH(QString, wybor);
        QFETCH(bool, dialog);
        QFETCH(QByteArray, zapisany);
        QFETCH(QString, etykietaNazwy);
        FolderRoboczy folder;
        // Without this, the row starts with no jezyk.txt.
        if (plikIstnieje) zapiszPlik("jezyk.txt", tresc);

        bool bylDialogJezyka = false;
        QStringList etykiety;
        std::deque<Scenariusz::Krok> kroki;
        if (dialog) {
            // Steps capture by reference so their results survive uruchomProgram. The window title
            // tells this step that the language dialog, not the name dialog, came first.
            kroki.push_back([&](QWidget* okno) {
                bylDialogJezyka = okno->windowTitle() == "Wybierz jezyk / Choose language";
                if (wybor.isEmpty())
                    okno->close();
                else
                    okno->findChild<QPushButton*>("buttonJezyk_" + wybor)->click();
            });
        }
        // The next window is the name dialog. Its label texts show which catalogue was loaded by
        // then.
        kroki.push_back([&](QWidget* okno) {
            for (QLabel* l : okno->findChildren<QLabel*>()) etykiety << l->text();
            okno->close();
        });
        // The wizard, the message about the wallet without a phrase, the window.
        kroki.push_back(zamknij());
        kroki.push_back(zamknij());
        kroki.push_back(zamknij());
        Scenariusz scenariusz(std::move(kroki));
        // The run ends with exit code 0 once the main window is closed.
        QCOMPARE(uruchomProgram(aplikacja()), 0);
        // Fails if any step was never reached, for example when the language dialog did not
        // appear.
        QVERIFY(scenariusz.czyWszystkieKroki());
        QCOMPARE(bylDialogJezyka, dialog);
        QVERIFY2(etykiety.contains(etykietaNazwy), qPrintable(etykiety.join('|')));
        // Compared byte for byte, so a present, non-blank file is never rewritten.
        QCOMPARE(czytajPlik("jezyk.txt"), zapisany);
    }

    void dialogNazwy() {
        FolderRoboczy folder;
        zapiszPlik("nazwa_uzytkownika.txt", "  Basia \n");
        QString nazwa;
        auto dialog = zbudujDialogNazwy(nazwa);
        auto* pole = dialog->findChild<QLineEdit*>("editNazwa");
        auto* dalej = dialog->findChild<QPushButton*>("buttonKontynuuj");
        // The field is prefilled from nazwa_uzytkownika.txt with the surrounding spaces trimmed.
        QCOMPARE(pole->text(), QString("Basia"));
        QCOMPARE(pole->placeholderText(), QString("Wpisz jak mamy Cie nazywac"));
        QVERIFY(dalej->isEnabled());
        QVERIFY(dialog->minimumWidth() >= 320);

        // A name of only whitespace disables the continue button; any non-space character enables
        // it.
        pole->setText(" \t  ");
        QVERIFY(!dalej->isEnabled());
        pole->setText("  Celina Nowak ");
        QVERIFY(dalej->isEnabled());
        // Clicking saves the trimmed name with no newline and accepts the dialog.
        dalej->click();
        QCOMPARE(nazwa, QString("Celina Nowak"));
        QCOMPARE(czytajPlik("nazwa_uzytkownika.txt"), QByteArray("Celina Nowak"));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));

        // A second FolderRoboczy gives a folder with no name file, so the field starts empty and
        // the button disabled.
        FolderRoboczy pusty;
        QString druga;
        auto bezPliku = zbudujDialogNazwy(druga);
        QVERIFY(bezPliku->findChild<QLineEdit*>("editNazwa")->text().isEmpty());
        QVERIFY(!bezPliku->findChild<QPushButton*>("buttonKontynuuj")->isEnabled());
    }

    void komunikatyFrazy_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("komunikat");
        const QString dwanascie =
            "abandon ability able about above absent absorb abstract absurd abuse access accident";
        // Word counts are reported as counted, 0 for empty text.
        QTest::newRow("empty") << ""
                               << "Fraza musi miec dokladnie 12 slow (masz 0).";
        QTest::newRow("11 words") << dwanascie.section(' ', 0, 10) << "Fraza musi miec dokladnie 12 slow (masz 11).";
        QTest::newRow("13 words") << dwanascie + " zoo"
                                  << "Fraza musi miec dokladnie 12 slow (masz 13).";
        // The first word is lowercased but keeps its comma, so it fails the BIP39 word-list check
        // rather than the count.
        QTest::newRow("comma kept in word")
            << "Abandon, ability able about above absent absorb abstract absurd abuse access accident"
            << "Slowo \"abandon,\" nie jest na liscie BIP39 - sprawdz literowki.";
        // Capitals and surrounding whitespace are accepted; an empty message means success.
        QTest::newRow("valid in capitals") << "  " + dwanascie.toUpper() + "\t"
                                           << "";
    }
    void komunikatyFrazy() {
        QFETCH(QString, tekst);
        QFETCH(QString, komunikat);
        std::vector<std::string> slowa;
        QCOMPARE(sprawdzFrazeZPola(tekst, slowa), komunikat);
        // The vector is filled with the 12 words only on success and stays empty on every error.
        QCOMPARE(slowa.size(), komunikat.isEmpty() ? size_t(12) : size_t(0));
    }

    // First start: create a wallet; the file exists before the phrase is
    // shown, and the numbered words, like the copied text, restore exactly the
    // saved pair.
    void utworzeniePortfela() {
        FolderRoboczy folder;
        zapiszPlik("jezyk.txt", "pl_PL");
        bool portfelPrzedFraza = false;
        QStringList fraza;
        QString skopiowana;
        QString tytul;
        bool przyciskNieaktywny = false;
        // There are four steps: the name dialog, the wizard titled Portfel, the phrase dialog and
        // the main window.
        Scenariusz scenariusz({
            [&](QWidget* okno) {
                auto* pole = okno->findChild<QLineEdit*>("editNazwa");
                // Read before typing: with no name file, the button starts disabled.
                przyciskNieaktywny = !okno->findChild<QPushButton*>("buttonKontynuuj")->isEnabled();
                // The padded name is trimmed to Ala, which both the title and the name file show
                // afterwards.
                pole->setText("  Ala ");
                okno->findChild<QPushButton*>("buttonKontynuuj")->click();
            },
            [&](QWidget* okno) {
                QCOMPARE(okno->windowTitle(), QString("Portfel"));
                okno->findChild<QPushButton*>("buttonUtworzPortfel")->click();
            },
            [&](QWidget* okno) {
                // Checked while the phrase dialog is open, so the wallet file already exists
                // before the user sees the words.
                portfelPrzedFraza = QFile::exists("moj_portfel.dat");
                for (int i = 1; i <= 12; ++i) fraza << okno->findChild<QLabel*>(QString("labelSlowo%1").arg(i))->text();
                // There are exactly twelve word labels, numbered from 1.
                QVERIFY(!okno->findChild<QLabel*>("labelSlowo13"));
                auto* kopiuj = okno->findChild<QPushButton*>("buttonKopiujFraze");
                QCOMPARE(kopiuj->text(), QString("Kopiuj slowa"));
                kopiuj->click();
                skopiowana = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
                // This button is reached by its caption.
                przyciskOTekscie(okno, "Zapisalem te slowa - kontynuuj")->click();
            },
            [&](QWidget* okno) {
                tytul = okno->windowTitle();
                okno->close();
            },
        });
        QCOMPARE(uruchomProgram(aplikacja()), 0);
        QVERIFY(scenariusz.czyWszystkieKroki());
        QVERIFY(przyciskNieaktywny);
        QVERIFY(portfelPrzedFraza);
        // Joining the labels with spaces and splitting again gives the twelve words. The address
        // they derive must equal the first line of the saved file.
        const std::vector<std::string> slowa = podzielNaSlowa(fraza.join(' ').toStdString());
        QCOMPARE(slowa.size(), size_t(12));
        QCOMPARE(adresZPliku(), QString::fromStdString(adresZFrazy(slowa)));
        // The copied text is the bare words joined by single spaces.
        QCOMPARE(skopiowana, fraza.join(' '));
        QCOMPARE(tytul, QString("Kettlebright - Ala"));
        QCOMPARE(czytajPlik("nazwa_uzytkownika.txt"), QByteArray("Ala"));
    }

    // Restore: a wrong count keeps the dialog open with the message; the
    // phrase typed in capitals with extra spaces restores that phrase's pair.
    void odtworzeniePortfela() {
        FolderRoboczy folder;
        zapiszPlik("jezyk.txt", "pl_PL");
        const std::vector<std::string> fraza = generujFraze();
        const QString tekst = QString::fromStdString(polaczSlowa(fraza));
        QString bladPoJedenastu;
        bool otwartyPoJedenastu = false;
        QString tytul;
        // The name dialog is closed first, so no name is saved and the title stays bare. The
        // wizard's phrase option then opens the entry dialog.
        Scenariusz scenariusz({
            zamknij(),
            [&](QWidget* okno) { okno->findChild<QPushButton*>("buttonMamFraze")->click(); },
            [&](QWidget* okno) {
                QCOMPARE(okno->windowTitle(), QString("Wpisz fraze odzyskiwania"));
                auto* pole = okno->findChild<QLineEdit*>("editFraza");
                auto* przycisk = okno->findChild<QPushButton*>("buttonOdtworzPortfel");
                // With eleven words, the click must leave the dialog open and show the count
                // message.
                pole->setText(tekst.section(' ', 0, 10));
                przycisk->click();
                bladPoJedenastu = okno->findChild<QLabel*>("labelBladFrazy")->text();
                otwartyPoJedenastu = okno->isVisible();
                // Every single space becomes two spaces, a tab and a space, and the whole phrase
                // is uppercased and padded; it must still give the same twelve words.
                pole->setText("   " + tekst.toUpper().replace(" ", "  \t ") + "  ");
                przycisk->click();
            },
            [&](QWidget* okno) {
                tytul = okno->windowTitle();
                okno->close();
            },
        });
        QCOMPARE(uruchomProgram(aplikacja()), 0);
        QVERIFY(scenariusz.czyWszystkieKroki());
        QCOMPARE(bladPoJedenastu, QString("Fraza musi miec dokladnie 12 slow (masz 11)."));
        QVERIFY(otwartyPoJedenastu);
        // The restored file holds the address of the generated phrase.
        QCOMPARE(adresZPliku(), QString::fromStdString(adresZFrazy(fraza)));
        QCOMPARE(tytul, QString("Kettlebright"));
        QVERIFY(!QFile::exists("nazwa_uzytkownika.txt"));
    }

    // The wizard closed without a choice: the window makes a random wallet.
    void kreatorZamkniety() {
        // Sequence: name dialog closed, wizard closed, a warning message box, then the main
        // window.
        FolderRoboczy folder;
        zapiszPlik("jezyk.txt", "pl_PL");
        // Such a wallet has no recovery phrase: said once, then a lasting hint.
        QString tytul, tekst;
        bool wskazowka = false;
        Scenariusz scenariusz({zamknij(), zamknij(),
                               [&](QWidget* okno) {
                                   auto* pudelko = qobject_cast<QMessageBox*>(okno);
                                   QVERIFY(pudelko);
                                   QCOMPARE(pudelko->icon(), QMessageBox::Warning);
                                   tytul = pudelko->windowTitle();
                                   tekst = pudelko->text();
                                   // Accepting the box lets start-up continue to the window.
                                   pudelko->accept();
                               },
                               [&](QWidget* okno) {
                                   auto* etykieta = okno->findChild<QLabel*>("labelBezFrazy");
                                   // isVisibleTo asks whether the label would show whenever the
                                   // window does, independent of the window's own state.
                                   wskazowka = etykieta && etykieta->isVisibleTo(okno);
                                   okno->close();
                               }});
        QCOMPARE(uruchomProgram(aplikacja()), 0);
        QVERIFY(scenariusz.czyWszystkieKroki());
        Portfel portfel;
        QVERIFY(portfel.wczytaj("moj_portfel.dat"));
        QCOMPARE(tytul, QString("Portfel bez frazy odzyskiwania"));
        QVERIFY(tekst.contains("BEZ frazy odzyskiwania"));
        QVERIFY(tekst.contains("moj_portfel.dat"));
        QVERIFY(wskazowka);

        // The next start says nothing more; the hint stays.
        Scenariusz drugi({zamknij(), [&](QWidget* okno) {
                              // The second start goes from the closed name dialog straight to the
                              // main window. There is no wizard, since the wallet now exists, and
                              // no message box.
                              QVERIFY(qobject_cast<MainWindow*>(okno));
                              auto* etykieta = okno->findChild<QLabel*>("labelBezFrazy");
                              wskazowka = etykieta && etykieta->isVisibleTo(okno);
                              okno->close();
                          }});
        QCOMPARE(uruchomProgram(aplikacja()), 0);
        QVERIFY(drugi.czyWszystkieKroki());
        QVERIFY(wskazowka);
    }

    // A damaged wallet is the user's key in an unknown state: refuse to start
    // and leave it exactly as it is.
    void uszkodzonyPortfel() {
        FolderRoboczy folder;
        // en_US makes the refusal text English; the check for the Polish word below shows the
        // message was translated.
        zapiszPlik("jezyk.txt", "en_US");
        const QByteArray uszkodzony = "abcd\nnot hex at all\n";
        zapiszPlik("moj_portfel.dat", uszkodzony);
        QString tytul, tekst;
        // The only window is the error box: start-up stops before the name dialog.
        Scenariusz scenariusz({[&](QWidget* okno) {
            auto* pudelko = qobject_cast<QMessageBox*>(okno);
            QVERIFY(pudelko);
            QCOMPARE(pudelko->icon(), QMessageBox::Critical);
            tytul = pudelko->windowTitle();
            tekst = pudelko->text();
            pudelko->accept();
        }});
        // The refusal gives exit code 1.
        QCOMPARE(uruchomProgram(aplikacja()), 1);
        QVERIFY(scenariusz.czyWszystkieKroki());
        QCOMPARE(tytul, QString("Error"));
        QVERIFY(tekst.contains("\"moj_portfel.dat\""));
        QVERIFY(tekst.contains("damaged and was left untouched"));
        QVERIFY2(!tekst.contains("uszkodzony"), qPrintable(tekst));
        QCOMPARE(czytajPlik("moj_portfel.dat"), uszkodzony);
        // No name file exists, so nothing was written before the refusal.
        QVERIFY(!QFile::exists("nazwa_uzytkownika.txt"));
    }

    // A second program in the same folder is refused before it writes
    // anything, in the language already chosen there.
    void folderZajety_data() {
        QTest::addColumn<QByteArray>("jezyk");
        QTest::addColumn<QString>("jest");
        QTest::addColumn<QString>("brak");
        QTest::newRow("no language yet") << QByteArray() << "jest juz uzywany"
                                         << "already in use";
        QTest::newRow("English") << QByteArray("en_US") << "already in use"
                                 << "jest juz uzywany";
    }
    void folderZajety() {
        QFETCH(QByteArray, jezyk);
        QFETCH(QString, jest);
        QFETCH(QString, brak);
        FolderRoboczy folder;
        if (!jezyk.isEmpty()) zapiszPlik("jezyk.txt", jezyk);
        // The test holds the folder's lock itself, so the start below finds the folder taken.
        const BlokadaFolderu pierwszy(".");
        QVERIFY(pierwszy.czyZablokowany());
        QString tekst;
        Scenariusz scenariusz({[&](QWidget* okno) {
            auto* pudelko = qobject_cast<QMessageBox*>(okno);
            QVERIFY(pudelko);
            tekst = pudelko->text();
            pudelko->accept();
        }});
        // Refused with exit code 1 after its only window, the message box.
        QCOMPARE(uruchomProgram(aplikacja()), 1);
        QVERIFY(scenariusz.czyWszystkieKroki());
        // The message language comes from jezyk.txt when present and is Polish otherwise, with no
        // language dialog shown first.
        QVERIFY2(tekst.contains(jest) && !tekst.contains(brak), qPrintable(tekst));
        QStringList pliki{QString::fromStdString(plikBlokadyFolderu)};
        if (!jezyk.isEmpty()) pliki << "jezyk.txt";
        pliki.sort();
        // Hidden files are listed too, so the folder must hold only the lock file and, when the
        // row wrote it, jezyk.txt: the refused start created nothing.
        QStringList sa = QDir(".").entryList(QDir::Files | QDir::Hidden);
        sa.sort();
        QCOMPARE(sa, pliki);
    }

    // When the new wallet cannot be saved, its phrase must not be shown.
    void frazaNiepokazanaGdyZapisSieNieUdal() {
        FolderRoboczy folder;
        // The test makes a folder, enters it and removes it. The current directory then no longer
        // exists, and a file created there by relative name cannot be saved.
        const QString znikajacy = QDir::current().absoluteFilePath("znikajacy");
        QVERIFY(QDir().mkdir(znikajacy));
        QVERIFY(QDir::setCurrent(znikajacy));
        QVERIFY(::rmdir(znikajacy.toLocal8Bit().constData()) == 0);
        QString tekst;
        bool fraza = false;
        Scenariusz scenariusz({[&](QWidget* okno) {
            // Only one window may appear; finding labelSlowo1 in it would mean the phrase was
            // shown.
            fraza = okno->findChild<QLabel*>("labelSlowo1") != nullptr;
            if (auto* pudelko = qobject_cast<QMessageBox*>(okno)) tekst = pudelko->text();
            okno->close();
        }});
        // Called directly rather than through uruchomProgram, so only the creation step runs.
        utworzNowyPortfel();
        QVERIFY(scenariusz.czyWszystkieKroki());
        QVERIFY(!fraza);
        // The failure message names the wallet file.
        QVERIFY(tekst.contains("moj_portfel.dat"));
    }
};

// QTEST_MAIN creates the QApplication that aplikacja() returns and runs the slots in order.
QTEST_MAIN(TestStartu)
#include "tst_start.moc"
