// Refreshes that add only the rows of new blocks: the same rows, tool tips
// and overview as a window built afresh, whichever way the refresh comes and
// however the chain changed; and a load of the file watch that is older than
// a load the window made itself is never shown.
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

#include <atomic>
#include <map>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/list_rows.h"
#include "app/mainwindow.h"
#include "app/view_refresh_hold.h"
#include "ledger/chain_file.h"
#include "test_actions_helpers.h"
#include "test_support/chain_helpers.h"

namespace {
constexpr std::int64_t KTB = 100000000;
const std::string ala = std::string(32, 'a') + std::string(32, '1');
const std::string bolek = std::string(32, 'b') + std::string(32, '2');

bool zapiszBloki(const std::vector<Blok>& bloki) {
    Blockchain lancuch;
    lancuch.zastapBloki(bloki);
    return zapiszLancuchDoPliku(lancuch, "blockchain.dat");
}

// The file's time moved on, so that the watch sees a change however fast the test is.
void przesunCzasPliku() {
    QFile plik("blockchain.dat");
    if (plik.open(QIODevice::ReadWrite))
        plik.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
}

struct Wiersz {
    QString tekst, dymek;
    int typ;
    bool operator==(const Wiersz& inny) const { return tekst == inny.tekst && dymek == inny.dymek && typ == inny.typ; }
};

QList<Wiersz> wiersze(const ListaWidoku& lista) {
    QList<Wiersz> wynik;
    for (int i = 0; i < lista->count(); ++i) wynik.append({lista->item(i)->text(), lista->item(i)->toolTip(), 0});
    return wynik;
}

QString opisz(const QList<Wiersz>& lista) {
    QStringList linie;
    for (const Wiersz& w : lista) linie << w.tekst + " | " + QString(w.dymek).replace('\n', " / ");
    return linie.join('\n');
}

// Marks a row, so that a rebuilt list (its rows removed or reset) is told
// from one added to: the mark follows its row, or is gone.
std::map<const QAbstractItemModel*, QPersistentModelIndex> znaczniki;
void oznacz(const ListaWidoku& lista) {
    znaczniki[lista.model()] = lista->count() > 0 ? QPersistentModelIndex(lista->item(0)->index()) : QPersistentModelIndex();
}
int rzadZnacznika(const ListaWidoku& lista) {
    const QPersistentModelIndex& znacznik = znaczniki[lista.model()];
    return znacznik.isValid() ? znacznik.row() : -1;
}

// Counts the queued calls the window receives.
class LicznikWywolan : public QObject {
public:
    std::atomic<int> ile{0};
    bool eventFilter(QObject*, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::MetaCall) ++ile;
        return false;
    }
};
}  // namespace

class TestOdswiezania : public QObject {
    Q_OBJECT

    Portfel portfel;
    std::string wlasny;
    std::vector<Blok> geneza;

    void porownajZeSwiezymOknem(MainWindow& okno, bool lancuchowa = true) {
        MainWindow swieze("");
        for (const char* nazwa : {"listaBlokow", "listaOdebranych"}) {
            if (!lancuchowa && QString(nazwa) == "listaBlokow") continue;
            const QList<Wiersz> jest = wiersze(listaOkna(&okno, nazwa));
            const QList<Wiersz> oczekiwane = wiersze(listaOkna(&swieze, nazwa));
            if (!(jest == oczekiwane))
                qWarning("%s:\n%s\n--- a oczekiwano:\n%s", nazwa, qPrintable(opisz(jest)),
                         qPrintable(opisz(oczekiwane)));
            QVERIFY(jest == oczekiwane);
        }
        for (const char* nazwa : {"labelSaldo", "labelWysokoscLancucha"})
            QCOMPARE(element<QLabel>(&okno, nazwa)->text(), element<QLabel>(&swieze, nazwa)->text());
    }

private slots:
    void initTestCase() {
        wlasny = portfel.kluczPublicznyHex();
        geneza = Blockchain().pobierzBloki();
    }

    // Every way a chain can change, through every refresh: the result is the
    // window built afresh on the file; added blocks keep the rows there were.
    void odswiezenieJakNoweOkno_data() {
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("droga");
        for (const char* zmiana :
             {"jeden nowy blok", "kilka nowych blokow", "bez zmian", "pierwszy odebrany", "zmieniony wczesniejszy blok",
              "inny dluzszy lancuch", "krotszy lancuch", "nieczytelny plik"})
            for (const char* droga :
                 {"buttonOdswiezLancuch", "buttonOdswiez", "obserwacja pliku", "odebrane, potem lancuch"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(zmiana, droga))) << QString(zmiana) << QString(droga);
    }

    void odswiezenieJakNoweOkno() {
        QFETCH(QString, zmiana);
        QFETCH(QString, droga);
        FolderRoboczy folder;
        QVERIFY(portfel.zapisz("moj_portfel.dat"));
        zapiszPlik("wezly.dat",
                   QByteArray::fromStdString("127.0.0.1 7000 " + ala + " Ala\n127.0.0.1 7001 " + bolek + " -\n"));

        const std::vector<std::vector<Transakcja>> bezOdebranych = {
            {utworzNagrode(ala, 50 * KTB), przelew(ala, bolek, 3 * KTB)},
            {utworzNagrode(wlasny, 50 * KTB), przelew(wlasny, ala, 25 * KTB / 10), przelew(wlasny, wlasny, KTB)},
        };
        std::vector<Blok> poczatkowe = dopisz(geneza, bezOdebranych);
        if (zmiana != "pierwszy odebrany")
            poczatkowe = dopisz(poczatkowe, {{utworzNagrode(bolek, 50 * KTB), przelew(ala, wlasny, 4 * KTB)}});
        const std::vector<std::vector<Transakcja>> kolejne = {
            {utworzNagrode(wlasny, 50 * KTB), przelew(bolek, wlasny, KTB / 2)},
            {utworzNagrode(ala, 50 * KTB)},
            {utworzNagrode(ala, 50 * KTB), przelew(ala, bolek, 7 * KTB), przelew(bolek, wlasny, 1)},
        };
        QVERIFY(zapiszBloki(poczatkowe));
        const QByteArray tekstPoczatkowy = czytajPlik("blockchain.dat");

        MainWindow okno("");
        auto bloki = listaOkna(&okno, "listaBlokow");
        auto odebrane = listaOkna(&okno, "listaOdebranych");
        oznacz(bloki);
        oznacz(odebrane);
        const QList<Wiersz> lancuchPrzed = wiersze(bloki);

        int noweWiersze = -1;  // -1: earlier blocks changed, the rows are made anew
        int noweOdebrane = -1;
        if (zmiana == "jeden nowy blok" || zmiana == "pierwszy odebrany") {
            QVERIFY(zapiszBloki(dopisz(poczatkowe, {kolejne[0]})));
            noweWiersze = 2;
            noweOdebrane = zmiana == "pierwszy odebrany" ? -1 : 1;
        } else if (zmiana == "kilka nowych blokow") {
            QVERIFY(zapiszBloki(dopisz(poczatkowe, kolejne)));
            noweWiersze = 6;
            noweOdebrane = 2;
        } else if (zmiana == "bez zmian") {
            QVERIFY(zapiszBloki(poczatkowe));
            noweWiersze = noweOdebrane = 0;
        } else if (zmiana == "zmieniony wczesniejszy blok") {
            std::vector<Blok> inne = dopisz(geneza, {bezOdebranych[0]});
            inne = dopisz(inne, {{utworzNagrode(wlasny, 50 * KTB), przelew(wlasny, ala, 3 * KTB)}});
            QVERIFY(zapiszBloki(dopisz(inne, {{utworzNagrode(bolek, 50 * KTB), przelew(ala, wlasny, 4 * KTB)}})));
        } else if (zmiana == "inny dluzszy lancuch") {
            QVERIFY(zapiszBloki(dopisz(geneza, {kolejne[2], kolejne[1], kolejne[0], kolejne[2], kolejne[0]})));
        } else if (zmiana == "krotszy lancuch") {
            QVERIFY(zapiszBloki(std::vector<Blok>(poczatkowe.begin(), poczatkowe.end() - 1)));
        } else if (zmiana == "nieczytelny plik") {
            // A load that fails leaves the chain as it was.
            zapiszPlik("blockchain.dat", "=== BLOK ===\nnie liczba\n");
            noweWiersze = noweOdebrane = 0;
        }
        const QByteArray tekstPo = czytajPlik("blockchain.dat");
        const QByteArray oczekiwany = zmiana == "nieczytelny plik" ? tekstPoczatkowy : tekstPo;

        if (droga == "obserwacja pliku") {
            przesunCzasPliku();
            QMetaObject::invokeMethod(&okno, "naSprawdzZmianyPliku");
            QTRY_COMPARE(element<QPushButton>(&okno, "buttonOdswiezLancuch")->text(), QString("Odswiezono!"));
        } else if (droga == "odebrane, potem lancuch") {
            element<QPushButton>(&okno, "buttonOdswiezOdebrane")->click();
            QVERIFY(wiersze(bloki) == lancuchPrzed);
            zapiszPlik("blockchain.dat", oczekiwany);
            porownajZeSwiezymOknem(okno, false);
            if (QTest::currentTestFailed()) return;
            zapiszPlik("blockchain.dat", tekstPo);
            element<QPushButton>(&okno, "buttonOdswiezLancuch")->click();
        } else {
            element<QPushButton>(&okno, qPrintable(droga))->click();
        }

        zapiszPlik("blockchain.dat", oczekiwany);
        porownajZeSwiezymOknem(okno);
        if (noweWiersze >= 0) QCOMPARE(rzadZnacznika(bloki), noweWiersze);
        if (noweOdebrane >= 0) QCOMPARE(rzadZnacznika(odebrane), noweOdebrane);
    }

    // A chain longer than one piece: the window shows at once and the views
    // fill from the background with a progress line; the first load is no
    // activity, and the result is the same as a window's that loaded all.
    void dlugiLancuchWczytujeSieWTle() {
        FolderRoboczy folder;
        QVERIFY(portfel.zapisz("moj_portfel.dat"));
        // Three pieces: the first before the window shows, two from the background.
        std::vector<std::vector<Transakcja>> bloki(12000, {utworzNagrode(bolek, 50 * KTB)});
        for (std::size_t i = 0; i < bloki.size(); i += 1000) bloki[i].push_back(przelew(ala, wlasny, KTB));
        bloki.back() = {utworzNagrode(wlasny, 50 * KTB)};
        QVERIFY(zapiszBloki(dopisz(geneza, bloki)));

        MainWindow okno("");
        auto* wczytywanie = element<QLabel>(&okno, "labelPasekWczytywanie");
        auto lista = listaOkna(&okno, "listaBlokow");
        QVERIFY(lista->count() < 12000 + 12 + 1);
        QCOMPARE(element<QLabel>(&okno, "labelSaldo")->text(), QString("Saldo: 62 KTB"));
        QTRY_VERIFY_WITH_TIMEOUT(lista->count() == 12000 + 12 + 1 && wczytywanie->isHidden(), 60000);
        QCOMPARE(lista->item(0)->text(), QString("Blok #12000: NAGRODA ZA KOPANIE  +50 KTB"));
        QCOMPARE(listaOkna(&okno, "listaOdebranych")->count(), 12);
        QCOMPARE(element<QLabel>(&okno, "labelSaldo")->text(), QString("Saldo: 62 KTB"));
        QCOMPARE(element<QListWidget>(&okno, "listaAktywnosci")->count(), 0);
        // A refresh meanwhile waits for the load; afterwards it takes only what is new.
        element<QPushButton>(&okno, "buttonOdswiezLancuch")->click();
        QCOMPARE(lista->count(), 12000 + 12 + 1);
    }

    // The window's own block: its rows are added to the lists as they are.
    void kopBlokDodajeWiersze() {
        FolderRoboczy folder;
        QVERIFY(portfel.zapisz("moj_portfel.dat"));
        QVERIFY(zapiszBloki(dopisz(geneza, {{utworzNagrode(ala, 50 * KTB), przelew(ala, wlasny, 4 * KTB)}})));
        MainWindow okno("");
        auto bloki = listaOkna(&okno, "listaBlokow");
        auto odebrane = listaOkna(&okno, "listaOdebranych");
        oznacz(bloki);
        oznacz(odebrane);

        element<QPushButton>(&okno, "buttonKop")->click();
        QCOMPARE(rzadZnacznika(bloki), 1);
        QCOMPARE(rzadZnacznika(odebrane), 0);
        porownajZeSwiezymOknem(okno);
        QTRY_COMPARE(element<QPushButton>(&okno, "buttonKop")->text(), QString("Kop blok"));
    }

    // Tool tips: both addresses in full with the node list's names as they
    // are when shown; a name is never taken as markup.
    void dymkiWierszy() {
        FolderRoboczy folder;
        QVERIFY(portfel.zapisz("moj_portfel.dat"));
        zapiszPlik("wezly.dat", QByteArray::fromStdString("127.0.0.1 7000 " + ala + " Ala\n"));
        QVERIFY(zapiszBloki(
            dopisz(geneza, {{utworzNagrode(bolek, 50 * KTB), przelew(ala, wlasny, 4 * KTB), przelew(ala, bolek, 1)}})));
        MainWindow okno("");
        auto bloki = listaOkna(&okno, "listaBlokow");
        const QString a = QString::fromStdString(ala), b = QString::fromStdString(bolek);
        const QString w = QString::fromStdString(wlasny);
        QCOMPARE(bloki->item(0)->toolTip(), "Do: " + b);
        QCOMPARE(bloki->item(1)->toolTip(), "Od: " + a + " (Ala)\nDo: " + w);
        QCOMPARE(bloki->item(2)->toolTip(), "Od: " + a + " (Ala)\nDo: " + b);
        QCOMPARE(bloki->item(3)->toolTip(), QString());  // the genesis note names nobody
        QCOMPARE(listaOkna(&okno, "listaOdebranych")->item(0)->toolTip(), "Od: " + a + " (Ala)\nDo: " + w);

        // Only a first line that looks like markup would be taken as such.
        zapiszPlik("wezly.dat", QByteArray::fromStdString("127.0.0.1 7001 " + bolek + " <b>Bolek</b>\n"));
        QCOMPARE(bloki->item(2)->toolTip(), "Od: " + a + "\nDo: " + b + " (<b>Bolek</b>)");
        QCOMPARE(bloki->item(0)->toolTip(),
                 Qt::convertFromPlainText("Do: " + b + " (<b>Bolek</b>)", Qt::WhiteSpaceNormal));
    }

    // "Zatrzymaj kopanie" while the file watch is loading: the watch read the
    // file before the loop's last blocks, the window loads it after the loop
    // stopped; the watch's older result, arriving last, must not be shown.
    void zatrzymanieKopaniaWTrakcieWczytywaniaObserwacji() {
        FolderRoboczy folder;
        QVERIFY(portfel.zapisz("moj_portfel.dat"));
        QVERIFY(zapiszBloki(dopisz(geneza, {{utworzNagrode(ala, 50 * KTB)}})));
        MainWindow okno("");
        auto* petla = element<QPushButton>(&okno, "buttonKopWPetli");
        auto bloki = listaOkna(&okno, "listaBlokow");

        std::atomic<bool> wstrzymany{false}, zwolniony{false};
        ustawPostojOdswiezaniaWTle([&] {
            wstrzymany = true;
            while (!zwolniony) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        petla->click();
        QTRY_VERIFY_WITH_TIMEOUT(lancuchZPliku("blockchain.dat").wysokosc() > 2, 60000);
        przesunCzasPliku();
        QMetaObject::invokeMethod(&okno, "naSprawdzZmianyPliku");
        QTRY_VERIFY_WITH_TIMEOUT(wstrzymany.load(), 30000);
        // The held load is at most this long; the loop goes on past it.
        const int wczytane = lancuchZPliku("blockchain.dat").wysokosc();
        QTRY_VERIFY_WITH_TIMEOUT(lancuchZPliku("blockchain.dat").wysokosc() > wczytane, 60000);

        petla->click();
        const Blockchain koncowy = lancuchZPliku("blockchain.dat");
        QVERIFY(koncowy.wysokosc() > wczytane);
        const QString wysokosc = QString("Wysokosc lancucha: %1 blokow (lokalnie)").arg(koncowy.wysokosc());
        QCOMPARE(element<QLabel>(&okno, "labelWysokoscLancucha")->text(), wysokosc);
        QCOMPARE(bloki->count(), koncowy.wysokosc());  // one reward per block, and the genesis note
        QCoreApplication::sendPostedEvents();          // what the stopped loop had queued is delivered

        LicznikWywolan licznik;
        okno.installEventFilter(&licznik);
        zwolniony = true;
        QTRY_VERIFY(licznik.ile.load() > 0);
        okno.removeEventFilter(&licznik);
        ustawPostojOdswiezaniaWTle({});

        QCOMPARE(element<QLabel>(&okno, "labelWysokoscLancucha")->text(), wysokosc);
        QCOMPARE(bloki->count(), koncowy.wysokosc());
        porownajZeSwiezymOknem(okno);
    }
};

KB_TEST_OKNA(TestOdswiezania)
#include "test_refresh.moc"
