// Saves that fail on a full disk, and data files the start-up refuses to use.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "files/folder_lock.h"
#include "test_actions_helpers.h"
#include "test_support/small_disk.h"

namespace {
// The colour passed to tekstStatusu for the mining status errors in this file.
const QString czerwony = "#e74c3c";

// The working folder while the object lives.
class WFolderze {
public:
    // Makes folder the current directory and restores the previous one on destruction; the result
    // of setCurrent is not checked.
    explicit WFolderze(const QString& folder) : poprzedni(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WFolderze() { QDir::setCurrent(poprzedni); }

private:
    QString poprzedni;
};

// The start-up in the working folder: its exit code and the text of the
// message box it showed (answered with OK).
int uruchomStart(QString& komunikat) {
    // Created before the start-up runs, so each message box it shows is answered with Ok and its
    // text is kept.
    Odpowiadacz odpowiadacz(QMessageBox::Ok);
    const int kod = uruchomProgram(*qApp);
    komunikat = odpowiadacz.tekst;
    return kod;
}
}  // namespace

class TestPlikow : public QObject {
    Q_OBJECT

private slots:
    // "Kop blok", a send and the mining loop on a disk that has filled up.
    void pelnyDyskJestPokazanyAPetlaStaje() {
        // A disk of 256 KiB; the test is skipped, with the helper's reason, when it cannot be
        // mounted.
        MalyDysk dysk(256 * 1024);
        if (!dysk.czyZamontowany())
            QSKIP(qPrintable("no small disk for this test: " + QString::fromStdString(dysk.powod())));
        // Every file the window writes by relative path now lands on the small disk.
        WFolderze wFolderze(QString::fromStdString(dysk.sciezka));
        {
            MainWindow okno("");
            auto* kop = element<QPushButton>(&okno, "buttonKop");
            auto* petla = element<QPushButton>(&okno, "buttonKopWPetli");
            auto* wyslij = element<QPushButton>(&okno, "buttonWyslij");
            kop->click();
            QTRY_COMPARE(kop->text(), QString("Kop blok"));
            // The first mine succeeds while space is left: height 2.
            QCOMPARE(lancuchZPliku("blockchain.dat").wysokosc(), 2);
            MalyDysk::dopelnijDoStrony("blockchain.dat");
            // The file's bytes are captured here, before the disk is filled, and must be unchanged
            // at the end.
            const QByteArray lancuch = czytajPlik("blockchain.dat");
            dysk.zapelnij();

            kop->click();
            QCOMPARE(element<QLabel>(&okno, "labelStatusKopania")->text(),
                     tekstStatusu(czerwony,
                                  "Nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak "
                                  "uprawnien?) - blok nie zostal dodany."));
            // After the failed write the button is back to its idle text and enabled, and the
            // height label still shows 2.
            QCOMPARE(kop->text(), QString("Kop blok"));
            QVERIFY(kop->isEnabled());
            QCOMPARE(element<QLabel>(&okno, "labelWysokoscLancucha")->text(),
                     QString("Wysokosc lancucha: 2 blokow (lokalnie)"));

            element<QLineEdit>(&okno, "editOdbiorca")->setText(QString(64, 'c'));
            element<QLineEdit>(&okno, "editKwota")->setText("1");
            {
                Odpowiadacz tak(QMessageBox::Yes);
                wyslij->click();
                QCOMPARE(tak.ilePytan, 1);
            }
            QCOMPARE(element<QLabel>(&okno, "labelStatusWyslij")->text(),
                     QString("Nie udalo sie zapisac transakcji w pliku blockchain.dat (pelny dysk albo brak "
                             "uprawnien?) - nic nie wyslano."));
            QVERIFY(wyslij->isEnabled());
            // The send button stays enabled and the amount is kept, so the send can be retried.
            QCOMPARE(element<QLineEdit>(&okno, "editKwota")->text(), QString("1"));

            petla->click();
            // The loop must stop itself on a failed block write within 60 s, showing that cause.
            QTRY_COMPARE_WITH_TIMEOUT(element<QLabel>(&okno, "labelStatusKopania")->text(),
                                      tekstStatusu(czerwony,
                                                   "Kopanie w petli zatrzymane: nie udalo sie zapisac bloku w "
                                                   "pliku blockchain.dat (pelny dysk albo brak uprawnien?)."),
                                      60000);
            QCOMPARE(petla->text(), QString("Kop w petli"));
            QVERIFY(petla->isEnabled());
            QVERIFY(kop->isEnabled());
            QVERIFY(wyslij->isEnabled());
            // The window's file timer must be stopped, and the file must hold the same bytes as
            // before the disk filled.
            QVERIFY(!timerPliku(&okno)->isActive());
            QCOMPARE(czytajPlik("blockchain.dat"), lancuch);
        }
    }

    // Each refusal names its real cause; nothing is read or replaced.
    void startOdmawiaPlikowKtorychNieMoznaUzyc() {
        // A case's name, the setup run inside its fresh folder, and a fragment its message must
        // contain.
        struct Przypadek {
            const char* nazwa;
            std::function<void()> przygotuj;
            QString fragment;
        };
        const std::vector<Przypadek> przypadki = {
            {"lock file", [] { QDir().mkdir(QString::fromStdString(plikBlokadyFolderu)); },
             "Nie mozna utworzyc pliku blokady \".kettlebright.lock\" w folderze"},
            {"FIFO chain", [] { QCOMPARE(::mkfifo("blockchain.dat", 0644), 0); },
             "Plik \"blockchain.dat\" nie jest zwyklym plikiem"},
            {"/dev/zero node list", [] { std::filesystem::create_symlink("/dev/zero", "wezly.dat"); },
             "Plik \"wezly.dat\" nie jest zwyklym plikiem"},
            {"folder wallet", [] { QDir().mkdir("moj_portfel.dat"); },
             "Plik \"moj_portfel.dat\" nie jest zwyklym plikiem"},
        };
        for (const Przypadek& p : przypadki) {
            FolderRoboczy folder;
            zapiszPlik("jezyk.txt", "pl_PL");
            // Left by a save that was killed; removed once the folder is held.
            zapiszPlik("blockchain.dat.tmp.999999999.0", "x");
            p.przygotuj();
            QString komunikat;
            // Every refusal ends the start-up with exit code 1.
            QCOMPARE(uruchomStart(komunikat), 1);
            QVERIFY2(komunikat.contains(p.fragment), qPrintable(QString(p.nazwa) + ": " + komunikat));
            // The message must not contain "uzywany", whatever the case.
            QVERIFY2(!komunikat.contains("uzywany"), p.nazwa);
            QCOMPARE(QFile::exists("blockchain.dat.tmp.999999999.0"), QString(p.nazwa) == "lock file");
            // No nazwa_uzytkownika.txt is created by a refused start.
            QVERIFY(!QFile::exists("nazwa_uzytkownika.txt"));
        }
    }

    // Root reads everything: the start-up runs as "nobody" here.
    void nieczytelnyPortfelNieJestUszkodzony() {
        if (::geteuid() != 0) QSKIP("needs root to take another user's view");
        FolderRoboczy folder;
        ::chmod(".", 0777);
        zapiszPlik("jezyk.txt", "pl_PL");
        Portfel portfel;
        QVERIFY(portfel.zapisz("moj_portfel.dat"));  // mode 0600, owned by root
        QString komunikat;
        int kod = 0;
        // The group id is changed first: once the effective user id is no longer root, setegid
        // would be refused.
        QVERIFY(::setegid(65534) == 0 && ::seteuid(65534) == 0);
        kod = uruchomStart(komunikat);
        // Restored in reverse order for the same reason: the user id must be root again before the
        // group id can be reset.
        QVERIFY(::seteuid(0) == 0 && ::setegid(0) == 0);
        QCOMPARE(kod, 1);
        // The wallet exists but is unreadable to this user, and the message reports missing
        // permissions rather than a damaged file.
        QCOMPARE(komunikat, QString("Nie mozna odczytac pliku \"moj_portfel.dat\" - brak uprawnien. Zostal "
                                    "pozostawiony bez zmian."));
    }
};

KB_TEST_OKNA(TestPlikow)
#include "test_files_window.moc"
