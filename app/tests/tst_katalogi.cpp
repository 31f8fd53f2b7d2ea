// The built-in catalogues: every source text of the window and the start-up
// is translated in each full catalogue; the Polish one holds only the plural
// forms of the counted texts. The second set, of the project's own texts
// (context Wlasne), and Qt's own catalogue of its standard buttons.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <sodium.h>

#include "app/tests/list_rows.h"
#include "app/startup.h"
#include "app/tests/test_support.h"
#include "wallet/wallet.h"

namespace {
// Source texts in context QObject that each full catalogue must translate. zestawKatalogow asserts
// there are exactly 19, so adding or removing a text here means changing that count too.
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
    ("To jest JEDYNY sposob odzyskania portfela, jesli stracisz ten komputer.\nZapisz te 12 slow w bezpiecznym miejscu "
     "(np. na kartce). Nikomu ich nie pokazuj."),
    "Twoja nazwa:",
    "Utworz nowy portfel",
    "Wersja 0.1",
    "Wpisz 12 slow oddzielonych spacja, w tej samej kolejnosci co przy tworzeniu:",
    "Wpisz fraze odzyskiwania",
    "Wpisz jak mamy Cie nazywac",
    "Zapisalem te slowa - kontynuuj",
    "Zapisz fraze odzyskiwania",
};

// Source texts in context MainWindow. zestawKatalogow asserts there are exactly 77. The entries
// with %Ln also appear in tekstyLiczone, and they are the only ones the Polish catalogue may
// translate.
const char* const tekstyMainWindow[] = {
    "-- wklej recznie ponizej --",
    "1700",
    "Adres IP:",
    "Aktywne kopanie w petli. Wykopano: %Ln blokow w tej sesji.",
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
    "Transakcja wyslana i zapisana. Rozgloszono do %1/%Ln wezlow.",
    "Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %Ln znanych wezlow (offline?). "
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
    "Wysokosc lancucha: %Ln blokow (lokalnie)",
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

// Codes whose window catalogue must translate every text above. pl_PL is absent because the
// sources are already Polish, and polskiTylkoLiczbaMnoga checks it instead.
const QStringList pelneKatalogi{"en_US", "de_DE", "es_ES", "fr_FR", "uk_UA"};

// Returns the %1..%9 markers of a text as a sorted list, so two texts compare equal when they hold
// the same markers in any order. For example, "Blok #%1: %2 -> %3  %4" gives [%1, %2, %3, %4]. A
// translation that drops or doubles a marker no longer matches. %Ln is never collected, because L
// is not a digit 1-9.
QStringList znaczniki(const QString& tekst) {
    // Static, so the pattern is built once and reused by every call.
    static const QRegularExpression znacznik("%[1-9]");
    QStringList lista;
    auto it = znacznik.globalMatch(tekst);
    while (it.hasNext()) lista << it.next().captured();
    // Sorting lets a translation reorder the arguments without failing the comparison.
    lista.sort();
    return lista;
}

// What one .ts file yields: an error text, its language attribute, the Wlasne messages, and the
// forms of every plural message in any context.
struct ZrodloKatalogu {
    QString blad;  // empty when the file was read
    // Taken from the language attribute of the TS element, and compared with the row's code by the
    // tests.
    QString jezyk;
    QMap<QString, QString> wlasne;  // source text -> translation (a plural one: its first form)
    // context + '|' + source text -> the forms of each plural message
    QMap<QString, QStringList> mnogie;
};

// A catalogue's .ts source: the compiled file cannot list its messages.
ZrodloKatalogu wczytajZrodlo(const QString& nazwaPliku) {
    // On an open failure, blad names the file and the reason, and both maps stay empty.
    ZrodloKatalogu wynik;
    // The file is looked up in the directory given by KB_ZRODLA_KATALOGOW.
    QFile plik(QString(KB_ZRODLA_KATALOGOW) + "/" + nazwaPliku);
    if (!plik.open(QIODevice::ReadOnly)) {
        wynik.blad = plik.fileName() + ": " + plik.errorString();
        return wynik;
    }
    QXmlStreamReader xml(&plik);
    QString kontekst, zrodlo;
    bool mnoga = false;
    // The parse relies on element order within the file: a context's name comes before its
    // messages, and a source comes before its translation and numerus forms. kontekst, zrodlo and
    // mnoga carry that state from one element to the next. The loop stops at the end of the
    // document or at the first error.
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) continue;
        const QStringRef nazwa = xml.name();
        // Only the language attribute of the TS element is kept.
        if (nazwa == QLatin1String("TS")) {
            wynik.jezyk = xml.attributes().value("language").toString();
        } else if (nazwa == QLatin1String("name")) {
            kontekst = xml.readElementText();
        } else if (nazwa == QLatin1String("message")) {
            // Reset on every message, so a singular message that follows a plural one is not
            // treated as plural.
            mnoga = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (nazwa == QLatin1String("source")) {
            zrodlo = xml.readElementText();
        } else if (nazwa == QLatin1String("numerusform")) {
            // operator[] creates the list on the first form, and each later form is appended in
            // file order.
            QStringList& formy = wynik.mnogie[kontekst + '|' + zrodlo];
            formy << xml.readElementText();
            // For a plural Wlasne message, wlasne ends up holding the first form. Each insert
            // overwrites with formy.first(), which never changes after the first append.
            if (kontekst == "Wlasne") wynik.wlasne.insert(zrodlo, formy.first());
        } else if (nazwa == QLatin1String("translation")) {
            // A plural message's forms follow as elements of their own.
            if (mnoga) wynik.mnogie.insert(kontekst + '|' + zrodlo, QStringList());
            // A plural translation is not read as text, since its content is child elements. The
            // empty placeholder is replaced by the first form at the numerusform branch.
            if (kontekst == "Wlasne") wynik.wlasne.insert(zrodlo, mnoga ? QString() : xml.readElementText());
        }
    }
    // Empty after a clean parse. After an error, the maps keep whatever was read before it.
    wynik.blad = xml.errorString();
    return wynik;
}

// Reads the source of the own-text (context Wlasne) catalogue for a language code.
ZrodloKatalogu wczytajZrodloWlasne(const QString& kod) {
    return wczytajZrodlo("Kettlebright_wlasne_" + kod + ".ts");
}

// Plural forms Qt knows for each language of the window.
int ileForm(const QString& kod) {
    // 3 for Polish and Ukrainian, 2 for every other code. formyMnogie requires each plural message
    // to have exactly this many forms.
    return kod == "pl_PL" || kod == "uk_UA" ? 3 : 2;
}

// Names one counted message by context and source text. Both must match the catalogue byte for
// byte.
struct Liczony {
    const char* kontekst;
    const char* tekst;
};

// The window's counted texts: numerus messages in every catalogue, Polish included.
const Liczony tekstyLiczone[] = {
    {"MainWindow", "Wysokosc lancucha: %Ln blokow (lokalnie)"},
    {"MainWindow", "Aktywne kopanie w petli. Wykopano: %Ln blokow w tej sesji."},
    {"MainWindow", "Transakcja wyslana i zapisana. Rozgloszono do %1/%Ln wezlow."},
    {"MainWindow",
     "Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %Ln znanych wezlow (offline?). "
     "Sprobuj \"Rozglos teraz\" w zakladce Siec."},
    {"Wlasne", "Pobieranie lancucha: %1 / %Ln blokow"},
    {"Wlasne", "Lista byla pelna (%Ln wpisow) - dodano %1 w miejsce %2."},
    {"Wlasne", "Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln blokow, ale brakuje w nim %1 Twojego salda."},
    {"Wlasne",
     "Przelaczyc na lancuch dluzszy o %Ln blokow? Stracisz %1 swojego salda (nagrody za bloki, ktorych tamten "
     "lancuch nie ma)."},
};

// Linear search: true only when both the context (compared with qstrcmp) and the whole text match
// one entry of tekstyLiczone.
bool czyLiczony(const char* kontekst, const QString& tekst) {
    for (const Liczony& l : tekstyLiczone)
        if (qstrcmp(l.kontekst, kontekst) == 0 && tekst == QLatin1String(l.tekst)) return true;
    return false;
}
}  // namespace

// Test slots for the built-in catalogues. Each slot loads or installs its own translators as
// locals, so what one slot installs is scoped to that slot's variables.
class TestKatalogow : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test slot.
    void initTestCase() { zarejestrujKatalogi(); }

    // Each language offered at start-up has its catalogue, and no other is built in.
    void zestawKatalogow() {
        QStringList kody;
        // The codes offered at start-up decide which compiled files must exist.
        for (const JezykInterfejsu& jezyk : jezykiInterfejsu) kody << jezyk.kod;
        QStringList oczekiwane;
        for (const QString& kod : kody) oczekiwane << "Kettlebright_GUI_" + kod + ".qm";
        // Sorted so the list compares equal with entryList's name order.
        oczekiwane.sort();
        QCOMPARE(QDir(":/i18n").entryList({"Kettlebright_GUI_*"}, QDir::Files, QDir::Name), oczekiwane);
        // Same names for the second set. replaceInStrings keeps the sorted order, since only the
        // shared prefix changes.
        oczekiwane.replaceInStrings("Kettlebright_GUI_", "Kettlebright_wlasne_");
        QCOMPARE(QDir(":/i18n").entryList({"Kettlebright_wlasne_*"}, QDir::Files, QDir::Name), oczekiwane);
        // The directory must hold exactly the two sets. Any extra file, such as a catalogue for a
        // language not offered, fails this count.
        QCOMPARE(QDir(":/i18n").entryList(QDir::Files).size(), 2 * oczekiwane.size());
        // Guards the array sizes, so a text cannot be dropped from the checks unnoticed.
        QCOMPARE(sizeof(tekstyQObject) / sizeof(*tekstyQObject), size_t(19));
        QCOMPARE(sizeof(tekstyMainWindow) / sizeof(*tekstyMainWindow), size_t(77));
    }

    void pelnyKatalog_data() {
        QTest::addColumn<QString>("kod");
        // One row per full catalogue, named after its code.
        for (const QString& kod : pelneKatalogi) QTest::newRow(qPrintable(kod)) << kod;
    }
    void pelnyKatalog() {
        QFETCH(QString, kod);
        QTranslator tlumacz;
        // Loads the compiled catalogue from resources, and its declared language must equal the
        // row's code.
        QVERIFY(tlumacz.load(":/i18n/Kettlebright_GUI_" + kod));
        QCOMPARE(tlumacz.language(), kod);
        // Missing texts are collected so that one failure lists all of them, rather than stopping
        // at the first.
        QStringList brakujace;
        for (const char* tekst : tekstyQObject)
            if (tlumacz.translate("QObject", tekst).isEmpty()) brakujace << QString("QObject: ") + tekst;
        for (const char* tekst : tekstyMainWindow)
            if (tlumacz.translate("MainWindow", tekst).isEmpty()) brakujace << QString("MainWindow: ") + tekst;
        QVERIFY2(brakujace.isEmpty(), qPrintable(brakujace.join('\n')));
        // These two texts must translate to themselves. An empty result would mean they are absent
        // from the catalogue.
        QCOMPARE(tlumacz.translate("MainWindow", "Kettlebright"), QString("Kettlebright"));
        QCOMPARE(tlumacz.translate("MainWindow", "1700"), QString("1700"));

        // Placeholders survive translation, so arg() fills every one of them.
        for (const char* tekst : tekstyMainWindow)
            QVERIFY2(znaczniki(tlumacz.translate("MainWindow", tekst)) == znaczniki(tekst), tekst);
        // The same marker check for QObject texts. Equal sorted lists mean arg() will fill every
        // marker of the translation.
        for (const char* tekst : tekstyQObject)
            QVERIFY2(znaczniki(tlumacz.translate("QObject", tekst)) == znaczniki(tekst), tekst);
    }

    void angielskieTekstyStartu() {
        QTranslator tlumacz;
        // Spot checks of exact English wording for three start-up texts.
        QVERIFY(tlumacz.load(":/i18n/Kettlebright_GUI_en_US"));
        QCOMPARE(tlumacz.translate("QObject", "Twoja nazwa:"), QString("Your name:"));
        QCOMPARE(tlumacz.translate("QObject", "Slowo \"%1\" nie jest na liscie BIP39 - sprawdz literowki."),
                 QString("The word \"%1\" is not on the BIP39 list - check for typos."));
        QCOMPARE(tlumacz.translate("QObject", "Zapisalem te slowa - kontynuuj"),
                 QString("I've saved these words - continue"));
    }

    // The Polish catalogue holds the plural forms of the counted texts and nothing else.
    void polskiTylkoLiczbaMnoga() {
        QTranslator tlumacz;
        QVERIFY(tlumacz.load(":/i18n/Kettlebright_GUI_pl_PL"));
        QCOMPARE(tlumacz.language(), QString("pl_PL"));
        for (const char* tekst : tekstyMainWindow)
            QVERIFY2(tlumacz.translate("MainWindow", tekst).isEmpty() != czyLiczony("MainWindow", tekst), tekst);
        // No QObject text may be translated in the Polish catalogue.
        for (const char* tekst : tekstyQObject) QVERIFY(tlumacz.translate("QObject", tekst).isEmpty());
    }

    // The start-up installs a catalogue only for a known code.
    void instalacjaTlumacza() {
        // An unknown code and an empty code both make zainstalujTlumacza return false, and tr()
        // keeps returning the source.
        for (const QString& kod : {QString("xx_YY"), QString()}) {
            QTranslator tlumacz;
            QVERIFY(!zainstalujTlumacza(tlumacz, kod));
            QCOMPARE(QObject::tr("Twoja nazwa:"), QString("Twoja nazwa:"));
        }
        {
            QTranslator polski;
            // Polish installs successfully, yet the QObject text stays the source because that
            // catalogue holds no QObject messages.
            QVERIFY(zainstalujTlumacza(polski, "pl_PL"));
            QCOMPARE(QObject::tr("Twoja nazwa:"), QString("Twoja nazwa:"));
        }
        QTranslator ukrainski;
        QVERIFY(zainstalujTlumacza(ukrainski, "uk_UA"));
        // With Ukrainian installed, the same call now returns a translation.
        QVERIFY(QObject::tr("Twoja nazwa:") != QString("Twoja nazwa:"));
        // A text absent from the catalogue falls back to its source.
        QCOMPARE(QObject::tr("Tego tekstu nie ma w katalogu"), QString("Tego tekstu nie ma w katalogu"));
    }

    // Every catalogue of the own texts holds the Polish one's messages; the
    // five full ones translate each, keeping its placeholders.
    void katalogWlasny_data() {
        QTest::addColumn<QString>("kod");
        // One row for every language offered at start-up, Polish included.
        for (const JezykInterfejsu& jezyk : jezykiInterfejsu) QTest::newRow(jezyk.kod) << QString(jezyk.kod);
    }
    void katalogWlasny() {
        QFETCH(QString, kod);
        const ZrodloKatalogu polski = wczytajZrodloWlasne("pl_PL");
        const ZrodloKatalogu zrodlo = wczytajZrodloWlasne(kod);
        QVERIFY2(polski.blad.isEmpty(), qPrintable(polski.blad));
        QVERIFY2(zrodlo.blad.isEmpty(), qPrintable(zrodlo.blad));
        // An empty Polish set would make the key comparison below pass for any file.
        QVERIFY(!polski.wlasne.isEmpty());
        QCOMPARE(zrodlo.jezyk, kod);
        // Every language's own catalogue holds exactly the same Wlasne messages as the Polish one.
        QCOMPARE(zrodlo.wlasne.keys(), polski.wlasne.keys());

        QTranslator tlumacz;
        QVERIFY(tlumacz.load(":/i18n/Kettlebright_wlasne_" + kod));
        QCOMPARE(tlumacz.language(), kod);
        // Polish compiled output must translate exactly the plural own texts and leave the rest to
        // their source.
        if (kod == "pl_PL") {
            for (const QString& tekst : polski.wlasne.keys())
                QVERIFY2(tlumacz.translate("Wlasne", tekst.toUtf8().constData()).isEmpty() !=
                             polski.mnogie.contains("Wlasne|" + tekst),
                         qPrintable(tekst));
            // The remaining checks would fail for Polish, whose singular texts are meant to stay
            // untranslated.
            return;
        }
        for (const QString& tekst : polski.wlasne.keys()) {
            const QString przeklad = tlumacz.translate("Wlasne", tekst.toUtf8().constData());
            // Every other language must translate each own text, with its markers unchanged.
            QVERIFY2(!przeklad.isEmpty(), qPrintable("untranslated: " + tekst));
            QVERIFY2(znaczniki(przeklad) == znaczniki(tekst), qPrintable(tekst + " -> " + przeklad));
        }
    }

    // The second catalogue goes in beside the first and leaves it working; a
    // code without one installs nothing.
    void instalacjaTlumaczaWlasnego() {
        for (const QString& kod : {QString("xx_YY"), QString()}) {
            QTranslator tlumacz;
            QVERIFY(!zainstalujTlumaczaWlasnego(tlumacz, kod));
            // removeTranslator returning false shows that a failed install left nothing
            // registered.
            QVERIFY(!QCoreApplication::removeTranslator(&tlumacz));
        }
        QTranslator czesci, wlasny;
        QVERIFY(zainstalujTlumacza(czesci, "de_DE"));
        QVERIFY(zainstalujTlumaczaWlasnego(wlasny, "de_DE"));
        // With the own catalogue installed after the window one, QObject texts still come from the
        // window catalogue.
        QCOMPARE(QObject::tr("Twoja nazwa:"), czesci.translate("QObject", "Twoja nazwa:"));
        const ZrodloKatalogu niemiecki = wczytajZrodloWlasne("de_DE");
        QVERIFY2(niemiecki.blad.isEmpty(), qPrintable(niemiecki.blad));
        // Each own text, asked through the application, gives exactly the translation written in
        // the German .ts file.
        for (auto it = niemiecki.wlasne.cbegin(); it != niemiecki.wlasne.cend(); ++it)
            QCOMPARE(QCoreApplication::translate("Wlasne", it.key().toUtf8().constData()), it.value());
        // Returns true only if the own catalogue really was installed.
        QVERIFY(QCoreApplication::removeTranslator(&wlasny));
    }

    // Every plural message has as many forms as its language has, none empty,
    // each writing the count and the source's other placeholders.
    void formyMnogie_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        // One row per language and per set, with the .ts file name built from the set name and the
        // code.
        for (const JezykInterfejsu& jezyk : jezykiInterfejsu)
            for (const char* zestaw : {"GUI", "wlasne"})
                QTest::addRow("%s %s", zestaw, jezyk.kod)
                    << QString("Kettlebright_%1_%2.ts").arg(zestaw, jezyk.kod) << QString(jezyk.kod);
    }
    void formyMnogie() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        const ZrodloKatalogu zrodlo = wczytajZrodlo(plik);
        QVERIFY2(zrodlo.blad.isEmpty(), qPrintable(zrodlo.blad));
        // The set is told apart by the file name.
        const bool wlasny = plik.contains("_wlasne_");
        // The counted texts of this file's set must be plural messages in it.
        for (const Liczony& l : tekstyLiczone)
            if ((QLatin1String(l.kontekst) == "Wlasne") == wlasny)
                QVERIFY2(zrodlo.mnogie.contains(QString(l.kontekst) + '|' + l.tekst), l.tekst);
        for (auto it = zrodlo.mnogie.cbegin(); it != zrodlo.mnogie.cend(); ++it) {
            // The source text is the part after the context's '|' separator.
            const QString tekst = it.key().section('|', 1);
            // The number of forms must equal what ileForm gives for the language, for example 3
            // for uk_UA and 2 for de_DE.
            QVERIFY2(it.value().size() == ileForm(kod), qPrintable(it.key()));
            for (const QString& forma : it.value()) {
                // Each form must print the count itself. znaczniki ignores %Ln, so the next line
                // only compares %1..%9.
                QVERIFY2(forma.contains("%Ln"), qPrintable(forma));
                QVERIFY2(znaczniki(forma) == znaczniki(tekst), qPrintable(forma));
            }
        }
    }

    // A counted text through the catalogues the program installs, Polish included.
    void liczbaMnoga_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("kontekst");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("oczekiwane");  // n = 1, 2, 5, 22
        const QString wysokosc = "Wysokosc lancucha: %Ln blokow (lokalnie)";
        const QString pobieranie = "Pobieranie lancucha: %1 / %Ln blokow";
        // Builds the four expected strings for n = 1, 2, 5, 22 as prefix + number + space + word +
        // suffix. For example, Polish with n = 5 gives "Wysokosc lancucha: 5 blokow (lokalnie)".
        auto odmiana = [](const QString& przed, const QStringList& slowa, const QString& po) {
            QStringList wynik;
            const int liczby[] = {1, 2, 5, 22};
            for (int i = 0; i < 4; ++i) wynik << przed + QString::number(liczby[i]) + ' ' + slowa[i] + po;
            return wynik;
        };
        QTest::newRow("pl_PL") << "pl_PL" << "MainWindow" << wysokosc
                               << odmiana("Wysokosc lancucha: ", {"blok", "bloki", "blokow", "bloki"}, " (lokalnie)");
        QTest::newRow("en_US") << "en_US" << "MainWindow" << wysokosc
                               << odmiana("Chain height: ", {"block", "blocks", "blocks", "blocks"}, " (local)");
        QTest::newRow("de_DE") << "de_DE" << "MainWindow" << wysokosc
                               << odmiana(QString::fromUtf8("Blockchain-Höhe: "),
                                          {"Block", QString::fromUtf8("Blöcke"), QString::fromUtf8("Blöcke"),
                                           QString::fromUtf8("Blöcke")},
                                          " (lokal)");
        QTest::newRow("es_ES") << "es_ES" << "MainWindow" << wysokosc
                               << odmiana("Altura de la cadena: ", {"bloque", "bloques", "bloques", "bloques"},
                                          " (local)");
        QTest::newRow("fr_FR") << "fr_FR" << "MainWindow" << wysokosc
                               << odmiana(QString::fromUtf8("Hauteur de la chaîne\u00a0: "),
                                          {"bloc", "blocs", "blocs", "blocs"}, " (local)");
        const QString blok = QString::fromUtf8("блок"), bloki = QString::fromUtf8("блоки"),
                      blokow = QString::fromUtf8("блоків");
        QTest::newRow("uk_UA") << "uk_UA" << "MainWindow" << wysokosc
                               << odmiana(QString::fromUtf8("Висота ланцюга: "), {blok, bloki, blokow, bloki},
                                          QString::fromUtf8(" (локально)"));
        QTest::newRow("pl_PL wlasne") << "pl_PL" << "Wlasne" << pobieranie
                                      << odmiana("Pobieranie lancucha: %1 / ", {"blok", "bloki", "blokow", "bloki"}, "");
        QTest::newRow("en_US wlasne") << "en_US" << "Wlasne" << pobieranie
                                      << odmiana("Downloading the chain: %1 / ", {"block", "blocks", "blocks", "blocks"},
                                                 "");
        QTest::newRow("uk_UA wlasne") << "uk_UA" << "Wlasne" << pobieranie
                                      << odmiana(QString::fromUtf8("Завантаження ланцюга: %1 / "),
                                                 {blok, bloki, blokow, bloki}, "");
    }
    void liczbaMnoga() {
        QFETCH(QString, kod);
        QFETCH(QString, kontekst);
        QFETCH(QString, tekst);
        QFETCH(QStringList, oczekiwane);
        QTranslator czesci, wlasny;
        // Both sets are installed, as the program does, so one lookup finds either context.
        QVERIFY(zainstalujTlumacza(czesci, kod));
        QVERIFY(zainstalujTlumaczaWlasnego(wlasny, kod));
        QStringList wynik;
        for (int n : {1, 2, 5, 22})
            wynik << QCoreApplication::translate(kontekst.toLatin1().constData(), tekst.toUtf8().constData(), nullptr, n);
        QCOMPARE(wynik, oczekiwane);
    }

    // The genesis note is chain data, the same Polish text in every chain; the
    // chain list shows it in the chosen language.
    void genezaPoAngielsku() {
        // libsodium must initialise before a wallet is created.
        QVERIFY(sodium_init() >= 0);
        FolderRoboczy folder;
        // Saves a new wallet under that name before the window is built.
        QVERIFY(Portfel().zapisz("moj_portfel.dat"));
        QTranslator czesci, wlasny;
        QVERIFY(zainstalujTlumacza(czesci, "en_US"));
        QVERIFY(zainstalujTlumaczaWlasnego(wlasny, "en_US"));
        // A window built with the English code, after both English catalogues are installed.
        MainWindow okno("", "en_US");
        auto lista = listaOkna(&okno, "listaBlokow");
        QCOMPARE(lista->count(), 1);
        // The chain holds only the genesis block, and its row is shown in English.
        QCOMPARE(lista->item(0)->text(), QString("Block #0: Genesis block - launch of the Kettlebright (KTB) network"));
    }

    // Qt's own button texts follow the chosen language (package
    // qttranslations5-l10n); English and unknown codes keep Qt's built-in ones.
    void przyciskiQt_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("zainstalowany");
        QTest::addColumn<QString>("tak");
        QTest::addColumn<QString>("nie");
        // Rows with true expect Qt's own catalogue to be installed and the buttons translated.
        QTest::newRow("de_DE") << "de_DE" << true << "Ja"
                               << "Nein";
        QTest::newRow("uk_UA") << "uk_UA" << true << QString::fromUtf8("Так") << QString::fromUtf8("Ні");
        QTest::newRow("pl_PL") << "pl_PL" << true << "Tak"
                               << "Nie";
        // English needs no Qt catalogue, so nothing is installed and Qt's built-in texts remain.
        QTest::newRow("en_US") << "en_US" << false << "Yes"
                               << "No";
        QTest::newRow("unknown") << "xx_YY" << false << "Yes"
                                 << "No";
        // A code containing a path component must not load anything.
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
        // The return value must match the row's expectation, including false for English.
        QCOMPARE(zainstalujTlumaczaQt(tlumacz, kod), zainstalowany);
        // The box is built after the install, so its standard buttons take their texts from
        // whatever is installed now.
        QMessageBox pudelko(QMessageBox::Question, "Kettlebright", "?", QMessageBox::Yes | QMessageBox::No);
        // remove('&') strips the mnemonic marker before comparing.
        QCOMPARE(pudelko.button(QMessageBox::Yes)->text().remove('&'), tak);
        QCOMPARE(pudelko.button(QMessageBox::No)->text().remove('&'), nie);
    }

    // The real start-up in German: while its dialogs show, the window's, the
    // own and Qt's catalogues are all in place; none is left once it returns.
    void startPoNiemiecku() {
        const ZrodloKatalogu niemiecki = wczytajZrodloWlasne("de_DE");
        QVERIFY2(niemiecki.blad.isEmpty(), qPrintable(niemiecki.blad));
        QVERIFY(!niemiecki.wlasne.isEmpty());
        // The first own text serves as a probe of whether the own catalogue is in place.
        const QByteArray wlasny = niemiecki.wlasne.firstKey().toUtf8();
        QTranslator czesci;
        // Loaded only to supply the expected German text; it is never installed.
        QVERIFY(czesci.load(":/i18n/Kettlebright_GUI_de_DE"));

        FolderRoboczy folder;
        // Writes de_DE to jezyk.txt, making the start-up run in German.
        zapiszPlik("jezyk.txt", "de_DE");
        QString nazwa, tekstWlasny, tak;
        // The scenario answers each window the start-up shows. The first step records three
        // translations while the first dialog is open, then closes it. The lambdas capture these
        // locals by reference, and the scenario lives until the end of the slot.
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
        // Runs the real start-up, which must return 0 once every window is closed.
        QCOMPARE(uruchomProgram(*qApp), 0);
        // All four steps ran, and the time limit did not cut the run short.
        QVERIFY(scenariusz.czyWszystkieKroki());
        QCOMPARE(nazwa, czesci.translate("QObject", "Twoja nazwa:"));
        QCOMPARE(tekstWlasny, niemiecki.wlasne.first());
        QCOMPARE(tak, QString("Ja"));
        // After the start-up returns, the own text is back to its source, so that catalogue is no
        // longer installed.
        QCOMPARE(QCoreApplication::translate("Wlasne", wlasny.constData()), QString::fromUtf8(wlasny));
        // The window catalogue is gone too.
        QCOMPARE(QObject::tr("Twoja nazwa:"), QString("Twoja nazwa:"));
    }
};

QTEST_MAIN(TestKatalogow)
#include "tst_katalogi.moc"
