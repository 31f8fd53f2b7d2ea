// The main window right after construction: its widget tree, initial texts,
// title, wallet handling and the copy button.
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include <sodium.h>

#include "app/tests/test_support.h"
#include "wallet/wallet.h"

namespace {
// Items of a box layout in order: widget or layout names, "spacer" for spacers.
QStringList elementy(const QLayout* uklad) {
    QStringList nazwy;
    for (int i = 0; i < uklad->count(); ++i) {
        QLayoutItem* el = uklad->itemAt(i);
        if (el->widget())
            nazwy << el->widget()->objectName();
        else if (el->layout())
            nazwy << el->layout()->objectName();
        else if (el->spacerItem())
            nazwy << "spacer";
    }
    return nazwy;
}

// Rows of a form layout as "label=field".
QStringList wiersze(const QFormLayout* formularz) {
    QStringList nazwy;
    for (int r = 0; r < formularz->rowCount(); ++r)
        nazwy << formularz->itemAt(r, QFormLayout::LabelRole)->widget()->objectName() + "=" +
                     formularz->itemAt(r, QFormLayout::FieldRole)->widget()->objectName();
    return nazwy;
}

template <typename T>
T* znajdz(QWidget* okno, const QString& nazwa) {
    T* w = okno->findChild<T*>(nazwa);
    if (!w) qWarning("missing %s", qPrintable(nazwa));
    return w;
}
}  // namespace

class TestOkna : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sodium_init() >= 0); }

    void drzewoWidzetow() {
        FolderRoboczy folder;
        MainWindow okno("");
        QCOMPARE(okno.objectName(), QString("MainWindow"));
        QCOMPARE(okno.size(), QSize(700, 500));
        QCOMPARE(okno.centralWidget()->objectName(), QString("centralwidget"));
        QCOMPARE(okno.menuBar()->objectName(), QString("menubar"));
        QCOMPARE(okno.menuBar()->geometry(), QRect(0, 0, 700, 18));
        QVERIFY(okno.menuBar()->actions().isEmpty());
        QCOMPARE(okno.statusBar()->objectName(), QString("statusbar"));

        auto* zakladki = znajdz<QTabWidget>(&okno, "tabWidget");
        QVERIFY(zakladki);
        const QStringList strony{"tabPrzeglad", "tabWyslij", "tabOdebrane", "tabLancuch", "tabSiec"};
        const QStringList teksty{"Przeglad", "Wyslij", "Odebrane", "Lancuch", "Siec"};
        QCOMPARE(zakladki->count(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(zakladki->widget(i)->objectName(), strony[i]);
            QCOMPARE(zakladki->tabText(i), teksty[i]);
        }

        // Box layouts: owner widget, orientation and items in order.
        struct Uklad {
            const char* nazwa;
            const char* wlasciciel;
            bool pionowy;
            QStringList elementy;
        };
        const QList<Uklad> uklady{
            {"verticalLayout", "centralwidget", true, {"tabWidget"}},
            {"layoutPrzeglad",
             "zawartoscPrzeglad",
             true,
             {"ramkaRozwidlenia", "groupPortfel", "groupKopanie", "spacer"}},
            {"layoutGroupPortfel",
             "groupPortfel",
             true,
             {"labelKlucz", "buttonKopiujKlucz", "labelSaldo", "labelWysokoscLancucha", "labelBezFrazy",
              "widgetKodQR"}},
            {"layoutGroupKopanie",
             "groupKopanie",
             true,
             {"layoutPrzegladPrzyciski", "buttonKopWPetli", "labelStatusKopania"}},
            {"layoutPrzegladPrzyciski", "groupKopanie", false, {"buttonKop", "buttonOdswiez"}},
            {"layoutWyslij", "zawartoscWyslij", true, {"groupWyslij", "spacer"}},
            {"layoutGroupWyslij", "groupWyslij", true, {"formularzWyslij", "buttonWyslij", "labelStatusWyslij"}},
            {"layoutOdebrane", "tabOdebrane", true, {"groupOdebrane"}},
            {"layoutGroupOdebrane", "groupOdebrane", true, {"buttonOdswiezOdebrane", "listaOdebranych"}},
            {"layoutLancuch", "tabLancuch", true, {"groupLancuch"}},
            {"layoutGroupLancuch", "groupLancuch", true, {"buttonOdswiezLancuch", "listaBlokow"}},
            {"layoutSiec", "zawartoscSiec", true, {"groupNasluch", "groupZnaneWezly", "groupDodajWezel", "groupSeedy"}},
            {"layoutGroupNasluch",
             "groupNasluch",
             true,
             {"formularzNasluch", "buttonNasluchuj", "labelStatusNasluchu", "checkPodazajZaNajdluzszym"}},
            {"layoutGroupZnaneWezly",
             "groupZnaneWezly",
             true,
             {"listaWezlow", "buttonUsunWezel", "buttonRozgloscTeraz"}},
            {"layoutGroupDodajWezel", "groupDodajWezel", true, {"formularzWezel", "buttonDodajWezel"}},
            {"layoutGroupSeedy",
             "groupSeedy",
             true,
             {"listaSeedow", "formularzSeed", "buttonDodajSeed", "buttonUsunSeed"}},
        };
        for (const Uklad& u : uklady) {
            auto* uklad = okno.findChild<QBoxLayout*>(u.nazwa);
            QVERIFY2(uklad, u.nazwa);
            QCOMPARE(uklad->parentWidget()->objectName(), QString(u.wlasciciel));
            QCOMPARE(uklad->direction(), u.pionowy ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
            QCOMPARE(elementy(uklad), u.elementy);
        }
        // Pages whose content can be taller than a small screen hold it in a
        // scroll area: the page's layout holds the area, the area the content.
        for (const QString strona : {"Przeglad", "Wyslij", "Siec"}) {
            auto* uklad = okno.findChild<QBoxLayout*>("layoutStrona" + strona);
            QVERIFY(uklad);
            QCOMPARE(uklad->parentWidget()->objectName(), "tab" + strona);
            QCOMPARE(elementy(uklad), QStringList{"scroll" + strona});
            auto* przewijanie = znajdz<QScrollArea>(&okno, "scroll" + strona);
            QVERIFY(przewijanie->widgetResizable());
            QCOMPARE(przewijanie->widget()->objectName(), "zawartosc" + strona);
        }
        for (const char* tab : {"layoutPrzeglad", "layoutWyslij"}) {
            QLayoutItem* ostatni = okno.findChild<QLayout*>(tab)->itemAt(okno.findChild<QLayout*>(tab)->count() - 1);
            QSpacerItem* odstep = ostatni->spacerItem();
            QCOMPARE(odstep->sizeHint(), QSize(20, 40));
            QCOMPARE(odstep->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(odstep->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        }

        const QList<QPair<const char*, QStringList>> formularze{
            {"formularzWyslij",
             {"labelZnanyOdbiorca=comboZnaniOdbiorcy", "labelOdbiorca=editOdbiorca", "labelKwota=editKwota"}},
            {"formularzNasluch", {"labelPortNasluchu=editPortNasluchu"}},
            {"formularzWezel", {"labelIpWezla=editIpWezla", "labelPortWezla=editPortWezla"}},
            {"formularzSeed", {"labelIpSeeda=editIpSeeda", "labelPortSeeda=editPortSeeda"}},
        };
        for (const auto& f : formularze) {
            auto* formularz = okno.findChild<QFormLayout*>(f.first);
            QVERIFY2(formularz, f.first);
            QCOMPARE(wiersze(formularz), f.second);
        }

        // Kinds and initial texts of the named widgets.
        const QList<QPair<const char*, const char*>> rodzaje{
            {"groupPortfel", "QGroupBox"},       {"groupKopanie", "QGroupBox"},    {"groupWyslij", "QGroupBox"},
            {"groupOdebrane", "QGroupBox"},      {"groupLancuch", "QGroupBox"},    {"groupNasluch", "QGroupBox"},
            {"groupZnaneWezly", "QGroupBox"},    {"groupDodajWezel", "QGroupBox"}, {"groupSeedy", "QGroupBox"},
            {"comboZnaniOdbiorcy", "QComboBox"}, {"editOdbiorca", "QLineEdit"},    {"editKwota", "QLineEdit"},
            {"editPortNasluchu", "QLineEdit"},   {"editIpWezla", "QLineEdit"},     {"editPortWezla", "QLineEdit"},
            {"editIpSeeda", "QLineEdit"},        {"editPortSeeda", "QLineEdit"},   {"listaOdebranych", "QListWidget"},
            {"listaBlokow", "QListWidget"},      {"listaWezlow", "QListWidget"},   {"listaSeedow", "QListWidget"},
        };
        for (const auto& r : rodzaje) {
            QWidget* w = okno.findChild<QWidget*>(r.first);
            QVERIFY2(w, r.first);
            QCOMPARE(w->metaObject()->className(), r.second);
        }
        const QList<QPair<const char*, const char*>> tytuly{
            {"groupPortfel", "Portfel"},
            {"groupKopanie", "Kopanie"},
            {"groupWyslij", "Nowa transakcja"},
            {"groupOdebrane", "Otrzymane od innych"},
            {"groupLancuch", "Bloki"},
            {"groupNasluch", "Nasluchiwanie"},
            {"groupZnaneWezly", "Znane wezly"},
            {"groupDodajWezel", "Dodaj wezel"},
            {"groupSeedy", "Seedy (stale punkty startowe)"},
        };
        for (const auto& t : tytuly) QCOMPARE(znajdz<QGroupBox>(&okno, t.first)->title(), QString(t.second));
        const QList<QPair<const char*, const char*>> przyciski{
            {"buttonKopiujKlucz", "Kopiuj klucz"},
            {"buttonKop", "Kop blok"},
            {"buttonOdswiez", "Odswiez"},
            {"buttonKopWPetli", "Kop w petli"},
            {"buttonWyslij", "Wyslij"},
            {"buttonOdswiezOdebrane", "Odswiez"},
            {"buttonOdswiezLancuch", "Odswiez"},
            {"buttonNasluchuj", "Nasluchuj"},
            {"buttonUsunWezel", "Usun wybrany wezel"},
            {"buttonRozgloscTeraz", "Rozglos teraz"},
            {"buttonDodajWezel", "Dodaj wezel"},
            {"buttonDodajSeed", "Dodaj seed"},
            {"buttonUsunSeed", "Usun wybrany seed"},
        };
        for (const auto& p : przyciski) QCOMPARE(znajdz<QPushButton>(&okno, p.first)->text(), QString(p.second));
        const QList<QPair<const char*, const char*>> etykiety{
            {"labelZnanyOdbiorca", "Znany odbiorca:"},
            {"labelOdbiorca", "Klucz publiczny odbiorcy:"},
            {"labelKwota", "Kwota:"},
            {"labelPortNasluchu", "Moj port:"},
            {"labelIpWezla", "Adres IP:"},
            {"labelPortWezla", "Port:"},
            {"labelIpSeeda", "Adres IP:"},
            {"labelPortSeeda", "Port:"},
            {"labelStatusKopania", "Nieaktywne."},
            {"labelStatusWyslij", ""},
        };
        for (const auto& e : etykiety) QCOMPARE(znajdz<QLabel>(&okno, e.first)->text(), QString(e.second));

        auto* klucz = znajdz<QLabel>(&okno, "labelKlucz");
        QVERIFY(klucz->wordWrap());
        QCOMPARE(klucz->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QVERIFY(znajdz<QLabel>(&okno, "labelStatusWyslij")->wordWrap());
        const QFont saldo = znajdz<QLabel>(&okno, "labelSaldo")->font();
        QCOMPARE(saldo.pointSize(), 16);
        QCOMPARE(saldo.weight(), 75);
    }

    void stanPoKonstrukcji() {
        FolderRoboczy folder;
        MainWindow okno("");
        QCOMPARE(znajdz<QTabWidget>(&okno, "tabWidget")->currentIndex(), 0);
        QCOMPARE(znajdz<QLabel>(&okno, "labelStatusNasluchu")->text(),
                 QString("<span style='color:#e74c3c;'>&#9679;</span> Nieaktywny."));
        QCOMPARE(znajdz<QLabel>(&okno, "labelStatusKopania")->text(), QString("Nieaktywne."));
        QCOMPARE(znajdz<QLineEdit>(&okno, "editPortNasluchu")->text(), QString("1700"));
        QCOMPARE(znajdz<QLineEdit>(&okno, "editKwota")->placeholderText(), QString("np. 12.5"));
        QCOMPARE(znajdz<QLabel>(&okno, "labelSaldo")->text(), QString("Saldo: 0 KTB"));
        QCOMPARE(znajdz<QLabel>(&okno, "labelWysokoscLancucha")->text(),
                 QString("Wysokosc lancucha: 1 blokow (lokalnie)"));
        QCOMPARE(znajdz<QListWidget>(&okno, "listaBlokow")->count(), 1);
        QVERIFY(znajdz<QListWidget>(&okno, "listaBlokow")->item(0)->text().startsWith("Blok #0: "));
        auto* odbiorcy = znajdz<QComboBox>(&okno, "comboZnaniOdbiorcy");
        QCOMPARE(odbiorcy->count(), 1);
        QCOMPARE(odbiorcy->itemText(0), QString("-- wklej recznie ponizej --"));
        QCOMPARE(odbiorcy->itemData(0, Qt::UserRole).toString(), QString());
        // The file watch runs only while listening or the mining loop runs.
        auto* timer = okno.findChild<QTimer*>();
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
    }

    void tytul_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("no name") << ""
                                 << "Kettlebright";
        QTest::newRow("name") << QString::fromUtf8(
                                     "Ala \xC5\x81\xC3\xB3"
                                     "dz")
                              << QString::fromUtf8(
                                     "Kettlebright - Ala \xC5\x81\xC3\xB3"
                                     "dz");
    }
    void tytul() {
        QFETCH(QString, nazwa);
        QFETCH(QString, tytul);
        FolderRoboczy folder;
        MainWindow okno(nazwa);
        QCOMPARE(okno.windowTitle(), tytul);
    }

    // A missing wallet is created during construction, and the overview shows
    // the address of the saved pair.
    void brakujacyPortfelPowstaje() {
        FolderRoboczy folder;
        QVERIFY(!QFile::exists("moj_portfel.dat"));
        MainWindow okno("");
        Portfel zapisany;
        QVERIFY(zapisany.wczytaj("moj_portfel.dat"));
        const QString adres = QString::fromStdString(zapisany.kluczPublicznyHex());
        auto* klucz = znajdz<QLabel>(&okno, "labelKlucz");
        QCOMPARE(klucz->text(), "Twoj klucz publiczny:\n" + adres.left(8) + "..." + adres.right(8));
        QCOMPARE(klucz->toolTip(), adres + "\n\nTo klucz publiczny - mozna go bezpiecznie udostepniac.");
    }

    void istniejacyPortfelWczytany() {
        FolderRoboczy folder;
        Portfel wlasny;
        QVERIFY(wlasny.zapisz("moj_portfel.dat"));
        const QByteArray przed = czytajPlik("moj_portfel.dat");
        MainWindow okno("");
        QVERIFY(znajdz<QLabel>(&okno, "labelKlucz")
                    ->toolTip()
                    .startsWith(QString::fromStdString(wlasny.kluczPublicznyHex())));
        QCOMPARE(czytajPlik("moj_portfel.dat"), przed);
    }

    // Saving a fresh pair over a damaged wallet would destroy the user's key.
    void uszkodzonyPortfelNieNadpisany() {
        FolderRoboczy folder;
        const QByteArray uszkodzony = QByteArray(64, 'a') + "\n" + QByteArray(127, 'b') + "\n";
        zapiszPlik("moj_portfel.dat", uszkodzony);
        { MainWindow okno(""); }
        QCOMPARE(czytajPlik("moj_portfel.dat"), uszkodzony);
    }

    void kopiujKlucz() {
        FolderRoboczy folder;
        MainWindow okno("");
        Portfel zapisany;
        QVERIFY(zapisany.wczytaj("moj_portfel.dat"));
        auto* przycisk = znajdz<QPushButton>(&okno, "buttonKopiujKlucz");
        przycisk->click();
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard),
                 QString::fromStdString(zapisany.kluczPublicznyHex()));
        QCOMPARE(przycisk->text(), QString("Skopiowano!"));
        QTRY_COMPARE_WITH_TIMEOUT(przycisk->text(), QString("Kopiuj klucz"), 5000);
    }
};

QTEST_MAIN(TestOkna)
#include "tst_okno.moc"
