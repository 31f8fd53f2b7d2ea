// The built-in catalogues: every source text of the window and the start-up
// is translated in each full catalogue; the Polish one holds nothing. The
// second set, of the project's own texts (context Wlasne), and Qt's own
// catalogue of its standard buttons.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/startup.h"
#include "app/tests/test_support.h"

namespace {
const char* const tekstyQObject[] = {
    "Blad",
    "Fraza musi miec dokladnie 12 slow (masz %1).",
    "Kontynuuj",
    "Mam fraze odzyskiwania (12 slow)",
    "Nie udalo sie zainicjalizowac libsodium.",
    "Nie udalo sie zainicjalizowac sieci (WSAStartup).",
    "Nie znaleziono portfela w tym folderze. Co chcesz zrobic?",
    "Odtworz portfel",
    "Portfel",
    "Slowo \"%1\" nie jest na liscie BIP39 - sprawdz literowki.",
    "To jest JEDYNY sposob odzyskania portfela, jesli stracisz ten komputer.\nZapisz te 12 slow w bezpiecznym miejscu "
    "(np. na kartce). Nikomu ich nie pokazuj.",
    "Twoja nazwa:",
    "Utworz nowy portfel",
    "Wersja 0.1",
    "Wpisz 12 slow oddzielonych spacja, w tej samej kolejnosci co przy tworzeniu:",
    "Wpisz fraze odzyskiwania",
    "Wpisz jak mamy Cie nazywac",
    "Zapisalem te slowa - kontynuuj",
    "Zapisz fraze odzyskiwania",
};

const char* const tekstyMainWindow[] = {
    "-- wklej recznie ponizej --",
    "1700",
    "Adres IP:",
    "Aktywne kopanie w petli. Wykopano: %1 blokow w tej sesji.",
    "BLAD: nie udalo sie nasluchiwac na porcie %1 (port juz zajety?).",
    "Blok #%1: %2",
    "Blok #%1: %2 -> %3  %4",
    "Blok #%1: NAGRODA ZA KOPANIE  +%2",
    "Blok #%1: OTRZYMANO od %2  +%3",
    "Blok #%1: WYSLANO DO SIEBIE  %2",
    "Blok #%1: WYSLANO do %2  -%3",
    "Blok #%1: nagroda dla %2  +%3",
    "Blok #%1: od %2  +%3",
    "Bloki",
    "Brak znanych wezlow!",
    "Dodaj seed",
    "Dodaj wezel",
    "Kettlebright",
    "Jeszcze nikt Ci nic nie wyslal.",
    "Klucz publiczny odbiorcy:",
    "Kop blok",
    "Kop w petli",
    "Kopanie",
    "Kopanie...",
    "Kopiuj klucz",
    "Kwota:",
    "Lancuch",
    "Moj port:",
    "Na pewno wyslac %1 %2 do %3?\n\nTransakcji w blockchainie NIE da sie cofnac.",
    "Nasluch aktywny na porcie %1.",
    "Nasluchiwanie",
    "Nasluchuj",
    "Nieaktywne.",
    "Nieaktywny.",
    "Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku).",
    "Niepoprawny format klucza publicznego odbiorcy.",
    "Niepoprawny port.",
    "Nowa transakcja",
    "Odebrane",
    "Odswiez",
    "Odswiezono!",
    "Otrzymane od innych",
    "Port:",
    "Portfel",
    "Potwierdz wyslanie",
    "Przeglad",
    "Rozglaszanie...",
    "Rozglos teraz",
    "Rozgloszono: %1/%2",
    "Saldo: %1 %2",
    "Saldo: -",
    "Seedy (stale punkty startowe)",
    "Siec",
    "Skopiowano!",
    "To klucz publiczny - mozna go bezpiecznie udostepniac.",
    "Transakcja wyslana i zapisana. Rozgloszono do %1/%2 wezlow.",
    "Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %1 znanych wezlow (offline?). "
    "Sprobuj \"Rozglos teraz\" w zakladce Siec.",
    "Transakcja zapisana lokalnie. Brak znanych wezlow - dodaj wezel w zakladce Siec, zeby odbiorca ja zobaczyl.",
    "Transakcja zapisana lokalnie. Rozglaszanie do sieci...",
    "Twoj klucz publiczny:\n",
    "Twoj klucz publiczny: -",
    "Uruchamianie nasluchu na porcie %1...",
    "Usun wybrany seed",
    "Usun wybrany wezel",
    "Wykryto nowy wezel w sieci: %1:%2",
    "Wylaczone podczas 'Kop w petli' - dwa watki nie moga naraz zapisywac\nlancucha, zeby nic nie zgubic. Zatrzymaj "
    "kopanie w petli, zeby odblokowac.",
    "Wyslij",
    "Wysokosc lancucha: %1 blokow (lokalnie)",
    "Wysokosc lancucha: -",
    "Wysylanie wylaczone dopoki trwa 'Kop w petli' (zakladka Przeglad) - zatrzymaj je najpierw.",
    "Za malo srodkow - masz %1 %2.",
    "Zatrzymaj kopanie",
    "Zatrzymaj nasluch",
    "Zatrzymywanie...",
    "Znane wezly",
    "Znany odbiorca:",
    "np. 12.5",
};

const QStringList pelneKatalogi{"en_US", "de_DE", "es_ES", "fr_FR", "uk_UA"};

QStringList znaczniki(const QString& tekst) {
    static const QRegularExpression znacznik("%[1-9]");
    QStringList lista;
    auto it = znacznik.globalMatch(tekst);
    while (it.hasNext()) lista << it.next().captured();
    lista.sort();
    return lista;
}

struct ZrodloKatalogu {
    QString blad;  // empty when the file was read
    QString jezyk;
    QMap<QString, QString> wlasne;  // source text -> translation
};

// The catalogue's .ts source: the compiled file cannot list its messages.
ZrodloKatalogu wczytajZrodloWlasne(const QString& kod) {
    ZrodloKatalogu wynik;
    QFile plik(QString(KB_ZRODLA_KATALOGOW) + "/Kettlebright_wlasne_" + kod + ".ts");
    if (!plik.open(QIODevice::ReadOnly)) {
        wynik.blad = plik.fileName() + ": " + plik.errorString();
        return wynik;
    }
    QXmlStreamReader xml(&plik);
    QString kontekst, zrodlo;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) continue;
        const QStringRef nazwa = xml.name();
        if (nazwa == QLatin1String("TS")) {
            wynik.jezyk = xml.attributes().value("language").toString();
        } else if (nazwa == QLatin1String("name")) {
            kontekst = xml.readElementText();
        } else if (nazwa == QLatin1String("source")) {
            zrodlo = xml.readElementText();
        } else if (nazwa == QLatin1String("translation") && kontekst == "Wlasne") {
            wynik.wlasne.insert(zrodlo, xml.readElementText());
        }
    }
    wynik.blad = xml.errorString();
    return wynik;
}
}  // namespace

class TestKatalogow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zarejestrujKatalogi(); }

    // Each language offered at start-up has its catalogue, and no other is built in.
    void zestawKatalogow() {
        QStringList kody;
        for (const JezykInterfejsu& jezyk : jezykiInterfejsu) kody << jezyk.kod;
        QStringList oczekiwane;
        for (const QString& kod : kody) oczekiwane << "Kettlebright_GUI_" + kod + ".qm";
        oczekiwane.sort();
        QCOMPARE(QDir(":/i18n").entryList({"Kettlebright_GUI_*"}, QDir::Files, QDir::Name), oczekiwane);
        oczekiwane.replaceInStrings("Kettlebright_GUI_", "Kettlebright_wlasne_");
        QCOMPARE(QDir(":/i18n").entryList({"Kettlebright_wlasne_*"}, QDir::Files, QDir::Name), oczekiwane);
        QCOMPARE(QDir(":/i18n").entryList(QDir::Files).size(), 2 * oczekiwane.size());
        QCOMPARE(sizeof(tekstyQObject) / sizeof(*tekstyQObject), size_t(19));
        QCOMPARE(sizeof(tekstyMainWindow) / sizeof(*tekstyMainWindow), size_t(77));
    }

    void pelnyKatalog_data() {
        QTest::addColumn<QString>("kod");
        for (const QString& kod : pelneKatalogi) QTest::newRow(qPrintable(kod)) << kod;
    }
    void pelnyKatalog() {
        QFETCH(QString, kod);
        QTranslator tlumacz;
        QVERIFY(tlumacz.load(":/i18n/Kettlebright_GUI_" + kod));
        QCOMPARE(tlumacz.language(), kod);
        QStringList brakujace;
        for (const char* tekst : tekstyQObject)
            if (tlumacz.translate("QObject", tekst).isEmpty()) brakujace << QString("QObject: ") + tekst;
        for (const char* tekst : tekstyMainWindow)
            if (tlumacz.translate("MainWindow", tekst).isEmpty()) brakujace << QString("MainWindow: ") + tekst;
        QVERIFY2(brakujace.isEmpty(), qPrintable(brakujace.join('\n')));
        QCOMPARE(tlumacz.translate("MainWindow", "Kettlebright"), QString("Kettlebright"));
        QCOMPARE(tlumacz.translate("MainWindow", "1700"), QString("1700"));

        // Placeholders survive translation, so arg() fills every one of them.
        for (const char* tekst : tekstyMainWindow)
            QVERIFY2(znaczniki(tlumacz.translate("MainWindow", tekst)) == znaczniki(tekst), tekst);
        for (const char* tekst : tekstyQObject)
            QVERIFY2(znaczniki(tlumacz.translate("QObject", tekst)) == znaczniki(tekst), tekst);
    }

    void angielskieTekstyStartu() {
        QTranslator tlumacz;
        QVERIFY(tlumacz.load(":/i18n/Kettlebright_GUI_en_US"));
        QCOMPARE(tlumacz.translate("QObject", "Twoja nazwa:"), QString("Your name:"));
        QCOMPARE(tlumacz.translate("QObject", "Slowo \"%1\" nie jest na liscie BIP39 - sprawdz literowki."),
                 QString("The word \"%1\" is not on the BIP39 list - check for typos."));
        QCOMPARE(tlumacz.translate("QObject", "Zapisalem te slowa - kontynuuj"),
                 QString("I've saved these words - continue"));
    }

    void polskiBezTekstow() {
        QTranslator tlumacz;
        QVERIFY(tlumacz.load(":/i18n/Kettlebright_GUI_pl_PL"));
        QVERIFY(tlumacz.isEmpty());
        QCOMPARE(tlumacz.language(), QString("pl_PL"));
        for (const char* tekst : tekstyMainWindow) QVERIFY(tlumacz.translate("MainWindow", tekst).isEmpty());
    }

    // The start-up installs a catalogue only for a known code other than pl_PL.
    void instalacjaTlumacza() {
        for (const QString& kod : {QString("pl_PL"), QString("xx_YY"), QString()}) {
            QTranslator tlumacz;
            QVERIFY(!zainstalujTlumacza(tlumacz, kod));
            QCOMPARE(QObject::tr("Twoja nazwa:"), QString("Twoja nazwa:"));
        }
        QTranslator ukrainski;
        QVERIFY(zainstalujTlumacza(ukrainski, "uk_UA"));
        QVERIFY(QObject::tr("Twoja nazwa:") != QString("Twoja nazwa:"));
        QCOMPARE(QObject::tr("Tego tekstu nie ma w katalogu"), QString("Tego tekstu nie ma w katalogu"));
    }

    // Every catalogue of the own texts holds the Polish one's messages; the
    // five full ones translate each, keeping its placeholders.
    void katalogWlasny_data() {
        QTest::addColumn<QString>("kod");
        for (const JezykInterfejsu& jezyk : jezykiInterfejsu) QTest::newRow(jezyk.kod) << QString(jezyk.kod);
    }
    void katalogWlasny() {
        QFETCH(QString, kod);
        const ZrodloKatalogu polski = wczytajZrodloWlasne("pl_PL");
        const ZrodloKatalogu zrodlo = wczytajZrodloWlasne(kod);
        QVERIFY2(polski.blad.isEmpty(), qPrintable(polski.blad));
        QVERIFY2(zrodlo.blad.isEmpty(), qPrintable(zrodlo.blad));
        QVERIFY(!polski.wlasne.isEmpty());
        QCOMPARE(zrodlo.jezyk, kod);
        QCOMPARE(zrodlo.wlasne.keys(), polski.wlasne.keys());

        QTranslator tlumacz;
        QVERIFY(tlumacz.load(":/i18n/Kettlebright_wlasne_" + kod));
        QCOMPARE(tlumacz.language(), kod);
        if (kod == "pl_PL") {
            QVERIFY(tlumacz.isEmpty());
            return;
        }
        for (const QString& tekst : polski.wlasne.keys()) {
            const QString przeklad = tlumacz.translate("Wlasne", tekst.toUtf8().constData());
            QVERIFY2(!przeklad.isEmpty(), qPrintable("untranslated: " + tekst));
            QVERIFY2(znaczniki(przeklad) == znaczniki(tekst), qPrintable(tekst + " -> " + przeklad));
        }
    }

    // The second catalogue goes in beside the first and leaves it working; a
    // code without one installs nothing.
    void instalacjaTlumaczaWlasnego() {
        for (const QString& kod : {QString("pl_PL"), QString("xx_YY"), QString()}) {
            QTranslator tlumacz;
            QVERIFY(!zainstalujTlumaczaWlasnego(tlumacz, kod));
            QVERIFY(!QCoreApplication::removeTranslator(&tlumacz));
        }
        QTranslator czesci, wlasny;
        QVERIFY(zainstalujTlumacza(czesci, "de_DE"));
        QVERIFY(zainstalujTlumaczaWlasnego(wlasny, "de_DE"));
        QCOMPARE(QObject::tr("Twoja nazwa:"), czesci.translate("QObject", "Twoja nazwa:"));
        const ZrodloKatalogu niemiecki = wczytajZrodloWlasne("de_DE");
        QVERIFY2(niemiecki.blad.isEmpty(), qPrintable(niemiecki.blad));
        for (auto it = niemiecki.wlasne.cbegin(); it != niemiecki.wlasne.cend(); ++it)
            QCOMPARE(QCoreApplication::translate("Wlasne", it.key().toUtf8().constData()), it.value());
        QVERIFY(QCoreApplication::removeTranslator(&wlasny));
    }

    // Qt's own button texts follow the chosen language (package
    // qttranslations5-l10n); English and unknown codes keep Qt's built-in ones.
    void przyciskiQt_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("zainstalowany");
        QTest::addColumn<QString>("tak");
        QTest::addColumn<QString>("nie");
        QTest::newRow("de_DE") << "de_DE" << true << "Ja"
                               << "Nein";
        QTest::newRow("uk_UA") << "uk_UA" << true << QString::fromUtf8("Так") << QString::fromUtf8("Ні");
        QTest::newRow("pl_PL") << "pl_PL" << true << "Tak"
                               << "Nie";
        QTest::newRow("en_US") << "en_US" << false << "Yes"
                               << "No";
        QTest::newRow("unknown") << "xx_YY" << false << "Yes"
                                 << "No";
        QTest::newRow("path in code") << "../de_DE" << false << "Yes"
                                      << "No";
        QTest::newRow("empty") << "" << false << "Yes"
                               << "No";
    }
    void przyciskiQt() {
        QFETCH(QString, kod);
        QFETCH(bool, zainstalowany);
        QFETCH(QString, tak);
        QFETCH(QString, nie);
        QTranslator tlumacz;
        QCOMPARE(zainstalujTlumaczaQt(tlumacz, kod), zainstalowany);
        QMessageBox pudelko(QMessageBox::Question, "Kettlebright", "?", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(pudelko.button(QMessageBox::Yes)->text().remove('&'), tak);
        QCOMPARE(pudelko.button(QMessageBox::No)->text().remove('&'), nie);
    }

    // The real start-up in German: while its dialogs show, the window's, the
    // own and Qt's catalogues are all in place; none is left once it returns.
    void startPoNiemiecku() {
        const ZrodloKatalogu niemiecki = wczytajZrodloWlasne("de_DE");
        QVERIFY2(niemiecki.blad.isEmpty(), qPrintable(niemiecki.blad));
        QVERIFY(!niemiecki.wlasne.isEmpty());
        const QByteArray wlasny = niemiecki.wlasne.firstKey().toUtf8();
        QTranslator czesci;
        QVERIFY(czesci.load(":/i18n/Kettlebright_GUI_de_DE"));

        FolderRoboczy folder;
        zapiszPlik("jezyk.txt", "de_DE");
        QString nazwa, tekstWlasny, tak;
        Scenariusz scenariusz({
            [&](QWidget* okno) {
                nazwa = QObject::tr("Twoja nazwa:");
                tekstWlasny = QCoreApplication::translate("Wlasne", wlasny.constData());
                QMessageBox pudelko(QMessageBox::Question, "Kettlebright", "?", QMessageBox::Yes | QMessageBox::No);
                tak = pudelko.button(QMessageBox::Yes)->text().remove('&');
                okno->close();
            },
            [](QWidget* okno) { okno->close(); },
            [](QWidget* okno) { okno->close(); },  // the wallet made without a phrase
            [](QWidget* okno) { okno->close(); },
        });
        QCOMPARE(uruchomProgram(*qApp), 0);
        QVERIFY(scenariusz.czyWszystkieKroki());
        QCOMPARE(nazwa, czesci.translate("QObject", "Twoja nazwa:"));
        QCOMPARE(tekstWlasny, niemiecki.wlasne.first());
        QCOMPARE(tak, QString("Ja"));
        QCOMPARE(QCoreApplication::translate("Wlasne", wlasny.constData()), QString::fromUtf8(wlasny));
        QCOMPARE(QObject::tr("Twoja nazwa:"), QString("Twoja nazwa:"));
    }
};

QTEST_MAIN(TestKatalogow)
#include "tst_katalogi.moc"
