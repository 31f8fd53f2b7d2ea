// The built-in catalogues: every source text of the window and the start-up
// is translated in each full catalogue; the Polish one holds nothing.
#include <QDir>
#include <QTranslator>
#include <QtTest>

#include "app/startup.h"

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
    "To jest JEDYNY sposob odzyskania portfela, jesli stracisz ten komputer.\nZapisz te 12 slow w bezpiecznym miejscu (np. na kartce). Nikomu ich nie pokazuj.",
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
    "Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %1 znanych wezlow (offline?). Sprobuj \"Rozglos teraz\" w zakladce Siec.",
    "Transakcja zapisana lokalnie. Brak znanych wezlow - dodaj wezel w zakladce Siec, zeby odbiorca ja zobaczyl.",
    "Transakcja zapisana lokalnie. Rozglaszanie do sieci...",
    "Twoj klucz publiczny:\n",
    "Twoj klucz publiczny: -",
    "Uruchamianie nasluchu na porcie %1...",
    "Usun wybrany seed",
    "Usun wybrany wezel",
    "Wykryto nowy wezel w sieci: %1:%2",
    "Wylaczone podczas 'Kop w petli' - dwa watki nie moga naraz zapisywac\nlancucha, zeby nic nie zgubic. Zatrzymaj kopanie w petli, zeby odblokowac.",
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
        QCOMPARE(QDir(":/i18n").entryList(QDir::Files, QDir::Name), oczekiwane);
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
        const QRegularExpression znacznik("%[1-9]");
        auto znaczniki = [&](const QString& tekst) {
            QStringList lista;
            auto it = znacznik.globalMatch(tekst);
            while (it.hasNext()) lista << it.next().captured();
            lista.sort();
            return lista;
        };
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
};

QTEST_MAIN(TestKatalogow)
#include "tst_katalogi.moc"
