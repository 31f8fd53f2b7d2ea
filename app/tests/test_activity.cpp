// The overview's activity list: coins received in blocks another process
// appended, a chain replaced by a longer one without the own blocks, a mining
// loop stopped by a failed save; entries kept in the folder for the next
// window, worded in its language; and the loop's counter of its own blocks.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "ledger/chain_file.h"
#include "test_actions_helpers.h"
#include "test_support/chain_helpers.h"

namespace {
constexpr std::int64_t KTB = 100000000;
const std::string ala = std::string(32, 'a') + std::string(32, '1');
const std::string bolek = std::string(32, 'b') + std::string(32, '2');

bool zapiszBloki(const std::vector<Blok>& bloki, const QString& sciezka = "blockchain.dat") {
    Blockchain lancuch;
    lancuch.zastapBloki(bloki);
    return zapiszLancuchDoPliku(lancuch, sciezka.toStdString());
}

// The sentences of the list, newest first, without their times.
QStringList zdania(QWidget* okno) {
    auto* lista = element<QListWidget>(okno, "listaAktywnosci");
    QStringList wynik;
    for (int i = 0; i < lista->count(); ++i) wynik << lista->item(i)->text().section("  ", 1);
    return wynik;
}

// The loop's counter, -1 while the line says something else.
int licznikKopania(QWidget* okno) {
    static const QRegularExpression wzor("^Aktywne kopanie w petli\\. Wykopano: (.+) blokow w tej sesji\\.$");
    const auto dopasowanie = wzor.match(element<QLabel>(okno, "labelStatusKopania")->text());
    // Digits grouped as the language writes them.
    return dopasowanie.hasMatch() ? dopasowanie.captured(1).remove(QRegularExpression("\\D")).toInt() : -1;
}

void obudzObserwacje(MainWindow& okno) {
    QFile plik("blockchain.dat");
    if (plik.open(QIODevice::ReadWrite))
        plik.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    QMetaObject::invokeMethod(&okno, "naSprawdzZmianyPliku");
}
}  // namespace

class TestAktywnosci : public QObject {
    Q_OBJECT

    Portfel portfel;
    std::string wlasny;
    std::vector<Blok> geneza;

private slots:
    void initTestCase() {
        wlasny = portfel.kluczPublicznyHex();
        geneza = Blockchain().pobierzBloki();
        zarejestrujKatalogi();
    }

    // A payment in blocks the tool appended: one line each, with the node
    // list's name or the short key; the own reward and own sends are not
    // received. The chain there was before the window is no activity.
    void otrzymaneWDopisanychBlokach_data() {
        QTest::addColumn<bool>("dopisane");
        QTest::addColumn<QString>("droga");
        for (bool dopisane : {true, false})
            for (const char* droga : {"buttonOdswiez", "obserwacja pliku"})
                QTest::newRow(qPrintable(QString(dopisane ? "dopisane, %1" : "plik na nowo, %1").arg(droga)))
                    << dopisane << QString(droga);
    }

    void otrzymaneWDopisanychBlokach() {
        QFETCH(bool, dopisane);
        QFETCH(QString, droga);
        FolderRoboczy folder;
        QVERIFY(portfel.zapisz("moj_portfel.dat"));
        zapiszPlik("wezly.dat", QByteArray::fromStdString("127.0.0.1 7000 " + ala + " Ala\n"));
        const std::vector<Blok> poczatkowe =
            dopisz(geneza, {{utworzNagrode(ala, 50 * KTB), przelew(ala, wlasny, 9 * KTB)}});
        QVERIFY(zapiszBloki(poczatkowe));

        MainWindow okno("");
        QCOMPARE(zdania(&okno), QStringList());

        const std::vector<Blok> dluzszy = dopisz(
            poczatkowe,
            {{utworzNagrode(wlasny, 50 * KTB), przelew(wlasny, bolek, KTB)},
             {utworzNagrode(bolek, 50 * KTB), przelew(ala, wlasny, 4 * KTB), przelew(bolek, wlasny, 15 * KTB / 10)}});
        if (dopisane) {
            // As the tool appends: the same file, grown by the new records.
            const QByteArray przed = czytajPlik("blockchain.dat");
            QVERIFY(zapiszBloki(dluzszy, "dluzszy.dat"));
            const QByteArray po = czytajPlik("dluzszy.dat");
            QVERIFY(po.startsWith(przed));
            QFile plik("blockchain.dat");
            QVERIFY(plik.open(QIODevice::Append));
            QCOMPARE(plik.write(po.mid(przed.size())), po.size() - przed.size());
        } else {
            QVERIFY(zapiszBloki(dluzszy));
        }
        if (droga == "obserwacja pliku") {
            obudzObserwacje(okno);
            QTRY_COMPARE(element<QPushButton>(&okno, "buttonOdswiezLancuch")->text(), QString("Odswiezono!"));
        } else {
            element<QPushButton>(&okno, qPrintable(droga))->click();
        }
        QCOMPARE(zdania(&okno), QStringList({"Otrzymano 1.5 KTB od bbbbbbbb...22222222 w bloku #3.",
                                             "Otrzymano 4 KTB od Ala w bloku #3."}));
        auto* lista = element<QListWidget>(&okno, "listaAktywnosci");
        QCOMPARE(lista->item(0)->toolTip(), QString::fromStdString(bolek));
        // Each line starts with its local time, as the window's language writes it.
        QVERIFY(lista->item(0)->text().startsWith(
            QLocale(QLocale::Polish)
                .toString(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch()).date(),
                          QLocale::ShortFormat)));

        // Nothing new: no line.
        element<QPushButton>(&okno, "buttonOdswiez")->click();
        QCOMPARE(lista->count(), 2);
    }

    // A longer chain that lacks the own blocks: one line with the heights,
    // the balance change and the rewards lost, and the payment it brings.
    // A file rewritten with the same blocks changes nothing. A new window on
    // the folder shows the lines again, in its own language.
    void zastapienieDluzszymLancuchem() {
        FolderRoboczy folder;
        QVERIFY(portfel.zapisz("moj_portfel.dat"));
        zapiszPlik("wezly.dat", QByteArray::fromStdString("127.0.0.1 7000 " + ala + " Ala\n"));
        const std::vector<Blok> wspolne = dopisz(geneza, {{utworzNagrode(ala, 50 * KTB)}});
        QVERIFY(zapiszBloki(dopisz(wspolne, {{utworzNagrode(wlasny, 50 * KTB)},
                                             {utworzNagrode(bolek, 50 * KTB)},
                                             {utworzNagrode(wlasny, 50 * KTB), przelew(wlasny, ala, 2 * KTB)}})));
        {
            MainWindow okno("");
            const std::vector<Blok> dluzszy =
                dopisz(wspolne, {{utworzNagrode(ala, 50 * KTB)},
                                 {utworzNagrode(ala, 50 * KTB), przelew(ala, wlasny, 3 * KTB)},
                                 {utworzNagrode(ala, 50 * KTB)},
                                 {utworzNagrode(ala, 50 * KTB)}});
            QVERIFY(zapiszBloki(dluzszy));
            element<QPushButton>(&okno, "buttonOdswiez")->click();
            const QStringList oczekiwane = {
                "Przyjeto inny lancuch: wysokosc 5 -> 6, zmiana salda: -95 KTB. Utracone wlasne nagrody: 100 KTB "
                "(zastapione bloki z Twoja nagroda: 2).",
                "Otrzymano 3 KTB od Ala w bloku #3."};
            QCOMPARE(zdania(&okno), oczekiwane);
            QCOMPARE(element<QLabel>(&okno, "labelSaldo")->text(), QString("Saldo: 3 KTB"));
            okno.resize(800, 1000);
            zapiszZrzut(&okno, "przeglad_aktywnosc");

            QVERIFY(zapiszBloki(dluzszy));
            obudzObserwacje(okno);
            QTRY_COMPARE(element<QPushButton>(&okno, "buttonOdswiezLancuch")->text(), QString("Odswiezono!"));
            QCOMPARE(zdania(&okno), oczekiwane);
        }
        QVERIFY(QFile::exists("aktywnosc.txt"));

        QTranslator tlumacz;
        QVERIFY(zainstalujTlumaczaWlasnego(tlumacz, "en_US"));
        MainWindow angielskie("", "en_US");
        QCoreApplication::removeTranslator(&tlumacz);
        QCOMPARE(
            zdania(&angielskie),
            QStringList({"Adopted another chain: height 5 -> 6, balance change: -95 KTB. Own rewards lost: 100 KTB "
                         "(replaced blocks with your reward: 2).",
                         "Received 3 KTB from Ala in block #3."}));
    }

    // A loop stopped by a failed save leaves a line; one stopped by an error
    // that is no save does not.
    void kopanieZatrzymaneBledemZapisu() {
        FolderRoboczy folder;
        MainWindow okno("");
        emit okno.kopanieZatrzymane(false, "blad");
        emit okno.kopanieZatrzymane(true, "zapis");
        QTRY_COMPARE(zdania(&okno),
                     QStringList({"Kopanie w petli zatrzymane: nie udalo sie zapisac bloku w pliku blockchain.dat "
                                  "(pelny dysk albo brak uprawnien?)."}));
    }

    // The loop's counter counts the blocks the loop mined, not how far the
    // chain grew: blocks another process added before the start are not its.
    void licznikPetliToWlasneBloki() {
        FolderRoboczy folder;
        QVERIFY(portfel.zapisz("moj_portfel.dat"));
        QVERIFY(zapiszBloki(dopisz(geneza, {{utworzNagrode(ala, 50 * KTB)}})));
        MainWindow okno("");
        // Far more than the loop mines before the test stops it.
        QVERIFY(
            zapiszBloki(dopisz(geneza, std::vector<std::vector<Transakcja>>(1000, {utworzNagrode(ala, 50 * KTB)}))));

        auto* petla = element<QPushButton>(&okno, "buttonKopWPetli");
        petla->click();
        QTRY_VERIFY_WITH_TIMEOUT(licznikKopania(&okno) >= 1, 60000);
        const int licznik = licznikKopania(&okno);
        petla->click();
        const Blockchain koncowy = lancuchZPliku("blockchain.dat");
        int wlasne = 0;
        for (const Blok& blok : koncowy.pobierzBloki())
            wlasne += !blok.transakcje.empty() && blok.transakcje.front().odbiorca == wlasny;
        QVERIFY2(licznik <= wlasne, qPrintable(QString("licznik %1, wlasnych blokow %2").arg(licznik).arg(wlasne)));
    }
};

KB_TEST_OKNA(TestAktywnosci)
#include "test_activity.moc"
