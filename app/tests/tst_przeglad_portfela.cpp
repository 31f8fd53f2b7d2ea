// The wallet group of the overview: the QR code of the own address and the
// hint for a wallet that has no recovery phrase. Run at a fractional scale
// (QT_SCALE_FACTOR) to show that the code stays sharp.
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <sodium.h>

#include "app/qr_code.h"
#include "app/tests/test_support.h"
#include "wallet/phrase.h"
#include "wallet/wallet.h"
#include "wallet/wallet_file.h"

namespace {
QString adresPortfela() {
    Portfel portfel;
    return portfel.wczytaj(plikPortfela) ? QString::fromStdString(portfel.kluczPublicznyHex()) : QString();
}

// The 7x7 position mark with its top-left module at (x, y): a dark ring, a
// light ring, a dark 3x3 centre.
bool czyZnacznikPozycji(const KodQR& kod, int x, int y) {
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 7; ++i) {
            const int pierscien = std::min(std::min(i, j), std::min(6 - i, 6 - j));
            if (kod.czyCiemny(x + i, y + j) != (pierscien != 1)) return false;
        }
    return true;
}

QLabel* wskazowka(QWidget* okno) {
    return okno->findChild<QLabel*>("labelBezFrazy");
}
}  // namespace

class TestPrzegladuPortfela : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    void kodAdresu() {
        FolderRoboczy folder;
        MainWindow okno("");
        const QString adres = adresPortfela();
        QCOMPARE(adres.size(), 64);
        auto* kod = okno.findChild<KodQR*>("widgetKodQR");
        QVERIFY(kod);
        QCOMPARE(kod->tekst(), adres);
        // 64 bytes at error correction level M need version 5: 4 * 5 + 17 modules.
        QCOMPARE(kod->liczbaModulow(), 37);
        const int n = kod->liczbaModulow();
        QVERIFY(czyZnacznikPozycji(*kod, 0, 0));
        QVERIFY(czyZnacznikPozycji(*kod, n - 7, 0));
        QVERIFY(czyZnacznikPozycji(*kod, 0, n - 7));
        QVERIFY(!czyZnacznikPozycji(*kod, n - 7, n - 7));

        // Another address, another code of the same size.
        KodQR inny;
        inny.ustawTekst(QString(64, 'a'));
        QCOMPARE(inny.liczbaModulow(), 37);
        int rozne = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) rozne += kod->czyCiemny(x, y) != inny.czyCiemny(x, y);
        QVERIFY(rozne > 0);
    }

    void rozmiarZaleznyOdTekstu_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("moduly");
        QTest::newRow("pusty") << QString() << 0;
        QTest::newRow("krotki") << QString("ktb") << 21;
        QTest::newRow("100 bajtow") << QString(100, 'f') << 41;
    }
    void rozmiarZaleznyOdTekstu() {
        QFETCH(QString, tekst);
        QFETCH(int, moduly);
        KodQR kod;
        kod.ustawTekst(tekst);
        QCOMPARE(kod.liczbaModulow(), moduly);
        QCOMPARE(kod.sizeHint().isEmpty(), moduly == 0);
    }

    // Only pure black and white, every module the same whole number of
    // device pixels, at whatever size the layout gives.
    void ostryPrzyKazdejSkali_data() {
        QTest::addColumn<int>("bok");
        QTest::newRow("sugerowany") << 0;
        QTest::newRow("najmniejszy") << -1;
        QTest::newRow("nierowny") << 157;
    }
    void ostryPrzyKazdejSkali() {
        QFETCH(int, bok);
        KodQR kod;
        kod.ustawTekst(QString(64, 'c'));
        const QSize rozmiar = bok == 0 ? kod.sizeHint() : bok < 0 ? kod.minimumSizeHint() : QSize(bok, bok);
        kod.resize(rozmiar);
        const QImage obraz = kod.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal skala = kod.devicePixelRatioF();
        QCOMPARE(skala, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());

        // The first dark row is the top edge of the upper position marks.
        int gora = -1;
        for (int y = 0; y < obraz.height() && gora < 0; ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.pixel(x, y) == qRgb(0, 0, 0)) {
                    gora = y;
                    break;
                }
        QVERIFY(gora >= 0);
        int lewa = 0;
        while (obraz.pixel(lewa, gora) != qRgb(0, 0, 0)) ++lewa;
        int dlugosc = 0;
        while (obraz.pixel(lewa + dlugosc, gora) == qRgb(0, 0, 0)) ++dlugosc;
        QCOMPARE(dlugosc % 7, 0);
        const int modul = dlugosc / 7;
        QVERIFY(modul >= 1);

        // The square of the code with its light border.
        const int strona = modul * (kod.liczbaModulow() + 2 * KodQR::cisza);
        const QRect kwadrat(lewa - modul * KodQR::cisza, gora - modul * KodQR::cisza, strona, strona);
        QVERIFY(obraz.rect().contains(kwadrat));
        for (int y = kwadrat.top(); y <= kwadrat.bottom(); ++y)
            for (int x = kwadrat.left(); x <= kwadrat.right(); ++x) {
                const QRgb piksel = obraz.pixel(x, y);
                QVERIFY2(piksel == qRgb(0, 0, 0) || piksel == qRgb(255, 255, 255),
                         qPrintable(QString("piksel %1,%2").arg(x).arg(y)));
                const bool ciemny = kod.czyCiemny((x - kwadrat.left()) / modul - KodQR::cisza,
                                                  (y - kwadrat.top()) / modul - KodQR::cisza);
                QVERIFY2(ciemny == (piksel == qRgb(0, 0, 0)), qPrintable(QString("piksel %1,%2").arg(x).arg(y)));
            }
    }

    // A click on the code does what "Kopiuj klucz" does.
    void klikniecieKopiujeAdres() {
        FolderRoboczy folder;
        MainWindow okno("");
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QGuiApplication::clipboard()->clear();
        auto* kod = okno.findChild<KodQR*>("widgetKodQR");
        QVERIFY(kod->isVisible());
        QTest::mouseClick(kod, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), adresPortfela());
        auto* przycisk = okno.findChild<QPushButton*>("buttonKopiujKlucz");
        QCOMPARE(przycisk->text(), QString("Skopiowano!"));
        QTRY_COMPARE_WITH_TIMEOUT(przycisk->text(), QString("Kopiuj klucz"), 5000);
    }

    // The window's own wallet has no phrase: the hint stays in later windows,
    // and goes once the folder holds a wallet made from a phrase.
    void wskazowkaBezFrazy() {
        FolderRoboczy folder;
        {
            MainWindow okno("");
            QVERIFY(okno.czyUtworzonoPortfelBezFrazy());
            QLabel* etykieta = wskazowka(&okno);
            QVERIFY(etykieta);
            QVERIFY(!etykieta->isHidden());
            QVERIFY(etykieta->wordWrap());
            QCOMPARE(etykieta->text(), QString("Ten portfel nie ma frazy odzyskiwania - nie da sie go odtworzyc ze "
                                               "slow. Jedyna kopia klucza jest plik moj_portfel.dat: zrob jego "
                                               "kopie zapasowa."));
        }
        {
            MainWindow okno("");
            QVERIFY(!okno.czyUtworzonoPortfelBezFrazy());
            QVERIFY(!wskazowka(&okno)->isHidden());
        }
        QVERIFY(QFile::remove("moj_portfel.dat"));
        QVERIFY(utworzPortfelZFrazy(generujFraze()));
        {
            MainWindow okno("");
            QVERIFY(!okno.czyUtworzonoPortfelBezFrazy());
            QVERIFY(wskazowka(&okno)->isHidden());
        }
    }

    void portfelZFrazyBezWskazowki() {
        FolderRoboczy folder;
        QVERIFY(utworzPortfelZFrazy(generujFraze()));
        MainWindow okno("");
        QVERIFY(!okno.czyUtworzonoPortfelBezFrazy());
        QVERIFY(wskazowka(&okno)->isHidden());
        QVERIFY(!QFile::exists(QString::fromStdString(plikPortfelaBezFrazy)));
    }
};

QTEST_MAIN(TestPrzegladuPortfela)
#include "tst_przeglad_portfela.moc"
