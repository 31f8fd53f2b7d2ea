/*
 * Runs the start-up sequence and provides the dialogs it uses. uruchomProgram takes the folder
 * lock, installs translators, asks for the language if none is saved, initialises libsodium and
 * the network, and refuses to go on when a data file or the wallet file is unusable. It opens the
 * chain on another thread while the name dialog and, when there is no wallet file, the wallet
 * wizard are shown. Then it builds the main window with that chain. Each dialog builder returns an
 * owned QDialog whose button lambdas write into a variable the caller passes by reference, so that
 * variable must outlive exec(). Small settings go through wczytajMalyPlik and zapiszMalyPlik.
 */
#include "app/startup.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <sodium.h>

#include <future>

#include "app/mainwindow.h"
#include "network/fork.h"
#include "network/node_engine.h"
#include "network/node_folder.h"
#include "network/socket.h"
#include "wallet/phrase.h"
#include "wallet/wallet.h"
#include "wallet/wallet_file.h"
#include "app/own_texts.h"

// Each entry pairs a locale code, used in catalogue file names and in lokalJezyka, with the label
// of its button, given as UTF-8 bytes and read with fromUtf8.
const std::array<JezykInterfejsu, 6> jezykiInterfejsu = {{
    {"pl_PL", "\xF0\x9F\x87\xB5\xF0\x9F\x87\xB1 Polski"},
    {"en_US", "\xF0\x9F\x87\xAC\xF0\x9F\x87\xA7 English"},
    {"de_DE", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA Deutsch"},
    {"es_ES", "\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8 Espa\xC3\xB1ol"},
    {"fr_FR",
     "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 Fran\xC3\xA7"
     "ais"},
    {"uk_UA",
     "\xF0\x9F\x87\xBA\xF0\x9F\x87\xA6 "
     "\xD0\xA3\xD0\xBA\xD1\x80\xD0\xB0\xD1\x97\xD0\xBD\xD1\x81\xD1\x8C\xD0\xBA\xD0\xB0"},
}};

// Only codes listed in the table get their own locale; any other code, an empty one included,
// falls back to Polish (Poland).
QLocale lokalJezyka(const QString& kod) {
    for (const JezykInterfejsu& jezyk : jezykiInterfejsu)
        if (kod == QLatin1String(jezyk.kod)) return QLocale(kod);
    return QLocale(QLocale::Polish, QLocale::Poland);
}

QString wczytajMalyPlik(const std::string& sciezka) {
    return QString::fromStdString(wczytajUstawienie(sciezka));
}

bool zapiszMalyPlik(const std::string& sciezka, const QString& tekst) {
    return zapiszUstawienie(sciezka, tekst.toStdString());
}

// Closing the dialog without a click leaves wybranyKod at pl_PL. Each button's lambda writes the
// caller's QString by reference, so that string must stay alive while the dialog runs.
std::unique_ptr<QDialog> zbudujDialogJezyka(QString& wybranyKod) {
    wybranyKod = "pl_PL";
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle("Wybierz jezyk / Choose language");
    dialog->setMinimumWidth(320);  // room for the title
    auto* uklad = new QVBoxLayout(dialog.get());
    uklad->addWidget(new QLabel("Wybierz jezyk / Choose language:"));
    for (const JezykInterfejsu& jezyk : jezykiInterfejsu) {
        auto* przycisk = new QPushButton(QString::fromUtf8(jezyk.przycisk));
        przycisk->setObjectName(QString("buttonJezyk_") + jezyk.kod);
        uklad->addWidget(przycisk);
        const QString kod = jezyk.kod;
        QDialog* d = dialog.get();
        QObject::connect(przycisk, &QPushButton::clicked, d, [&wybranyKod, kod, d] {
            wybranyKod = kod;
            d->accept();
        });
    }
    return dialog;
}

QString zapytajOJezyk() {
    QString kod;
    std::unique_ptr<QDialog> dialog = zbudujDialogJezyka(kod);
    dialog->exec();
    // The code is saved even when the dialog was closed, so the fallback pl_PL is remembered and
    // the question is not asked again.
    zapiszMalyPlik(plikJezyka, kod);
    return kod;
}

void zarejestrujKatalogi() {
    Q_INIT_RESOURCE(katalogi);
}

namespace {
// The built-in catalogue `nazwa` followed by `kod`; false for unknown codes. The
// Polish ones hold only the plural forms of the counted texts.
bool wczytajKatalog(QTranslator& tlumacz, const QString& nazwa, const QString& kod) {
    // An empty code means no language is chosen, so nothing is loaded and the caller's translator
    // stays empty.
    if (kod.isEmpty()) return false;
    zarejestrujKatalogi();
    // The resource path is ":/i18n/" followed by the catalogue name and the code; load fails for a
    // code with no such file.
    return tlumacz.load(":/i18n/" + nazwa + kod);
}
}  // namespace

// Returns true only when the catalogue both loads and installs.
bool zainstalujTlumacza(QTranslator& tlumacz, const QString& kod) {
    return wczytajKatalog(tlumacz, QStringLiteral("Kettlebright_GUI_"), kod) &&
           QCoreApplication::installTranslator(&tlumacz);
}

bool zainstalujTlumaczaWlasnego(QTranslator& tlumacz, const QString& kod) {
    if (!wczytajKatalog(tlumacz, QStringLiteral("Kettlebright_wlasne_"), kod)) return false;
    // installTranslator reports an empty catalogue as a failure, yet installs it.
    QCoreApplication::installTranslator(&tlumacz);
    return true;
}

// Only the language part before the first underscore is used; for example "uk_UA" looks for
// qtbase_uk.qm in Qt's translations folder. English is skipped, and anything that is not 2 or 3
// lowercase letters is rejected before it becomes part of a path.
bool zainstalujTlumaczaQt(QTranslator& tlumacz, const QString& kod) {
    const QString jezyk = kod.section('_', 0, 0);
    static const QRegularExpression kodJezyka("^[a-z]{2,3}$");
    if (jezyk == "en" || !kodJezyka.match(jezyk).hasMatch()) return false;
    const QString plik =
        QDir(QLibraryInfo::location(QLibraryInfo::TranslationsPath)).filePath("qtbase_" + jezyk + ".qm");
    if (!QFileInfo::exists(plik) || !tlumacz.load(plik)) return false;
    return QCoreApplication::installTranslator(&tlumacz);
}

namespace {
QLabel* etykietaWysrodkowana(const QString& tekst) {
    auto* etykieta = new QLabel(tekst);
    etykieta->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return etykieta;
}

void pogrub(QLabel* etykieta, int rozmiar) {
    QFont czcionka = etykieta->font();
    czcionka.setPointSize(rozmiar);
    // A weight of 75 makes the font bold.
    czcionka.setWeight(75);
    etykieta->setFont(czcionka);
}
}  // namespace

// The field starts with the saved name, and Continue is enabled only while the trimmed text is not
// empty. A click saves the trimmed name and closes the dialog; closing the window instead leaves
// nazwa empty and saves nothing.
std::unique_ptr<QDialog> zbudujDialogNazwy(QString& nazwa) {
    auto dialog = std::make_unique<QDialog>();
    QDialog* d = dialog.get();
    d->setWindowTitle("Kettlebright");
    d->setMinimumWidth(320);
    auto* uklad = new QVBoxLayout(d);

    QLabel* tytul = etykietaWysrodkowana("Kettlebright (KTB)");
    pogrub(tytul, 20);
    uklad->addWidget(tytul);
    uklad->addWidget(etykietaWysrodkowana(QObject::tr("Wersja 0.1")));
    uklad->addWidget(new QLabel(QObject::tr("Twoja nazwa:")));
    auto* pole = new QLineEdit(wczytajMalyPlik(plikNazwyUzytkownika));
    pole->setObjectName("editNazwa");
    pole->setPlaceholderText(QObject::tr("Wpisz jak mamy Cie nazywac"));
    uklad->addWidget(pole);
    uklad->addStretch();
    auto* przycisk = new QPushButton(QObject::tr("Kontynuuj"));
    przycisk->setObjectName("buttonKontynuuj");
    uklad->addWidget(przycisk);

    auto sprawdz = [pole, przycisk] { przycisk->setEnabled(!pole->text().trimmed().isEmpty()); };
    sprawdz();
    QObject::connect(pole, &QLineEdit::textChanged, przycisk, sprawdz);
    QObject::connect(przycisk, &QPushButton::clicked, d, [&nazwa, pole, d] {
        nazwa = pole->text().trimmed();
        zapiszMalyPlik(plikNazwyUzytkownika, nazwa);
        d->accept();
    });
    d->adjustSize();
    return dialog;
}

QString zapytajONazwe() {
    QString nazwa;
    std::unique_ptr<QDialog> dialog = zbudujDialogNazwy(nazwa);
    dialog->exec();
    return nazwa;
}

// Closing the wizard without a choice leaves wybor at Brak, and the caller then does neither
// follow-up.
std::unique_ptr<QDialog> zbudujKreatorPortfela(WyborPortfela& wybor) {
    wybor = WyborPortfela::Brak;
    auto dialog = std::make_unique<QDialog>();
    QDialog* d = dialog.get();
    d->setWindowTitle(QObject::tr("Portfel"));
    auto* uklad = new QVBoxLayout(d);
    uklad->addWidget(new QLabel(QObject::tr("Nie znaleziono portfela w tym folderze. Co chcesz zrobic?")));
    auto* utworz = new QPushButton(QObject::tr("Utworz nowy portfel"));
    utworz->setObjectName("buttonUtworzPortfel");
    auto* odtworz = new QPushButton(QObject::tr("Mam fraze odzyskiwania (12 slow)"));
    odtworz->setObjectName("buttonMamFraze");
    uklad->addWidget(utworz);
    uklad->addWidget(odtworz);
    QObject::connect(utworz, &QPushButton::clicked, d, [&wybor, d] {
        wybor = WyborPortfela::Utworz;
        d->accept();
    });
    QObject::connect(odtworz, &QPushButton::clicked, d, [&wybor, d] {
        wybor = WyborPortfela::Odtworz;
        d->accept();
    });
    return dialog;
}

std::unique_ptr<QDialog> zbudujDialogFrazy(const std::vector<std::string>& fraza) {
    auto dialog = std::make_unique<QDialog>();
    QDialog* d = dialog.get();
    d->setWindowTitle(QObject::tr("Zapisz fraze odzyskiwania"));
    d->setMinimumWidth(440);
    auto* uklad = new QVBoxLayout(d);
    auto* ostrzezenie =
        new QLabel(QObject::tr("To jest JEDYNY sposob odzyskania portfela, jesli stracisz ten komputer.\n"
                               "Zapisz te 12 slow w bezpiecznym miejscu (np. na kartce). Nikomu ich nie pokazuj."));
    ostrzezenie->setWordWrap(true);
    uklad->addWidget(ostrzezenie);
    // Numbered: restoring needs the words in exactly this order.
    auto* ramka = new QFrame;
    ramka->setObjectName("ramkaFrazy");
    ramka->setStyleSheet("#ramkaFrazy { border: 1px solid gray; }");
    auto* siatka = new QGridLayout(ramka);
    siatka->setContentsMargins(10, 10, 10, 10);
    siatka->setHorizontalSpacing(6);
    siatka->setVerticalSpacing(8);
    const int kolumny = 3;
    for (int i = 0; i < int(fraza.size()); ++i) {
        auto* numer = new QLabel(QString("%1.").arg(i + 1));
        numer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* slowo = new QLabel(QString::fromStdString(fraza[i]));
        slowo->setObjectName(QString("labelSlowo%1").arg(i + 1));
        pogrub(slowo, 12);
        slowo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Three words per row, each word taking a number column and a word column; for example
        // word 5 (i = 4) goes to row 1, columns 2 and 3.
        const int wiersz = i / kolumny;
        const int kolumna = 2 * (i % kolumny);
        siatka->addWidget(numer, wiersz, kolumna);
        siatka->addWidget(slowo, wiersz, kolumna + 1);
        siatka->setColumnStretch(kolumna + 1, 1);
    }
    uklad->addWidget(ramka);

    auto* kopiuj = new QPushButton(Wlasne::tr("Kopiuj slowa"));
    kopiuj->setObjectName("buttonKopiujFraze");
    // The phrase is joined once, outside the lambda, and the lambda captures the copy.
    const QString tekstFrazy = QString::fromStdString(polaczSlowa(fraza));
    QObject::connect(kopiuj, &QPushButton::clicked, kopiuj, [kopiuj, tekstFrazy] {
        QGuiApplication::clipboard()->setText(tekstFrazy, QClipboard::Clipboard);
        kopiuj->setText(Wlasne::tr("Skopiowano!"));
        // The label goes back after 1.2 s; with kopiuj as the timer's context, the reset is
        // dropped if the button is destroyed first.
        QTimer::singleShot(1200, kopiuj, [kopiuj] { kopiuj->setText(Wlasne::tr("Kopiuj slowa")); });
    });
    auto* wierszKopiowania = new QHBoxLayout;
    wierszKopiowania->addStretch();
    wierszKopiowania->addWidget(kopiuj);
    uklad->addLayout(wierszKopiowania);
    auto* dalej = new QPushButton(QObject::tr("Zapisalem te slowa - kontynuuj"));
    // Enter continues; copying takes a deliberate click.
    kopiuj->setAutoDefault(false);
    dalej->setDefault(true);
    QObject::connect(dalej, &QPushButton::clicked, d, &QDialog::accept);
    uklad->addWidget(dalej);
    return dialog;
}

// The text is lowercased before the check. The result is empty on success, and only then are the
// checked words written to slowa.
QString sprawdzFrazeZPola(const QString& tekst, std::vector<std::string>& slowa) {
    const SprawdzenieFrazy wynik = sprawdzWpisanaFraze(tekst.toLower().toUtf8().toStdString());
    switch (wynik.blad) {
        case SprawdzenieFrazy::Blad::Brak:
            slowa = wynik.slowa;
            return QString();
        case SprawdzenieFrazy::Blad::ZlaLiczbaSlow:
            return QObject::tr("Fraza musi miec dokladnie 12 slow (masz %1).")
                .arg(QString::fromStdString(wynik.argument));
        case SprawdzenieFrazy::Blad::SlowoSpozaListy:
            // A word outside the list leaves the switch and gets the message below, built from the
            // offending word.
            break;
    }
    return QObject::tr("Slowo \"%1\" nie jest na liscie BIP39 - sprawdz literowki.")
        .arg(QString::fromStdString(wynik.argument));
}

// A wrong phrase shows its message under the field and keeps the dialog open. Only a valid phrase
// fills slowa and accepts, so slowa is still empty after the window is closed.
std::unique_ptr<QDialog> zbudujDialogOdtwarzania(std::vector<std::string>& slowa) {
    slowa.clear();
    auto dialog = std::make_unique<QDialog>();
    QDialog* d = dialog.get();
    d->setWindowTitle(QObject::tr("Wpisz fraze odzyskiwania"));
    d->setMinimumWidth(440);
    auto* uklad = new QVBoxLayout(d);
    uklad->addWidget(
        new QLabel(QObject::tr("Wpisz 12 slow oddzielonych spacja, w tej samej kolejnosci co przy tworzeniu:")));
    auto* pole = new QLineEdit;
    pole->setObjectName("editFraza");
    uklad->addWidget(pole);
    auto* blad = new QLabel;
    blad->setObjectName("labelBladFrazy");
    blad->setWordWrap(true);
    uklad->addWidget(blad);
    auto* przycisk = new QPushButton(QObject::tr("Odtworz portfel"));
    przycisk->setObjectName("buttonOdtworzPortfel");
    uklad->addWidget(przycisk);
    QObject::connect(przycisk, &QPushButton::clicked, d, [&slowa, pole, blad, d] {
        std::vector<std::string> sprawdzone;
        const QString komunikat = sprawdzFrazeZPola(pole->text(), sprawdzone);
        if (!komunikat.isEmpty()) {
            blad->setText(komunikat);
            return;
        }
        slowa = std::move(sprawdzone);
        d->accept();
    });
    return dialog;
}

void utworzNowyPortfel() {
    const std::vector<std::string> fraza = generujFraze();
    if (!utworzPortfelZFrazy(fraza)) {
        // A phrase that does not belong to any saved wallet must not be shown:
        // the user would write down words that restore nothing.
        pokazBladKrytyczny(Wlasne::tr("Nie udalo sie zapisac pliku \"%1\" w tym folderze.")
                               .arg(QString::fromStdString(plikPortfela)));
        return;
    }
    std::unique_ptr<QDialog> dialog = zbudujDialogFrazy(fraza);
    dialog->exec();
}

// The dialog is shown again whenever a valid phrase cannot be saved as a wallet. Closing it leaves
// slowa empty and ends the loop without a wallet.
void odtworzPortfelZFrazy() {
    for (;;) {
        std::vector<std::string> slowa;
        std::unique_ptr<QDialog> dialog = zbudujDialogOdtwarzania(slowa);
        dialog->exec();
        if (slowa.empty() || utworzPortfelZFrazy(slowa)) return;
    }
}

void uruchomKreatorPortfela() {
    WyborPortfela wybor = WyborPortfela::Brak;
    std::unique_ptr<QDialog> kreator = zbudujKreatorPortfela(wybor);
    kreator->exec();
    // The wizard is destroyed before the next dialog opens, so its window does not stay behind it.
    kreator.reset();
    if (wybor == WyborPortfela::Utworz) utworzNowyPortfel();
    if (wybor == WyborPortfela::Odtworz) odtworzPortfelZFrazy();
}

// A missing file is not corrupt; only an existing file that Portfel cannot load counts.
bool czyPortfelUszkodzony() {
    if (!QFileInfo::exists(QString::fromStdString(plikPortfela))) return false;
    Portfel proba;
    return !proba.wczytaj(plikPortfela);
}

void pokazBladKrytyczny(const QString& tekst) {
    QMessageBox::critical(nullptr, QObject::tr("Blad"), tekst);
}

namespace {
// Said once, when the window has made the wallet; the overview keeps a hint.
void pokazPortfelBezFrazy(QWidget* okno) {
    QMessageBox::warning(
        okno, Wlasne::tr("Portfel bez frazy odzyskiwania"),
        Wlasne::tr("Kreator portfela zostal zamkniety, wiec utworzono portfel z losowym kluczem, BEZ frazy odzyskiwania.\n\n"
            "Tego portfela nie da sie odtworzyc ze slow. Jedyna kopia klucza jest plik %1 w tym folderze - zrob "
            "jego kopie zapasowa i nie usuwaj go.")
            .arg(QString::fromStdString(plikPortfela)));
}

// Each of these files is checked before start-up goes on; a missing file passes.
const std::vector<std::string> plikiDanych = {plikLancucha, plikPortfela, plikWezlow, plikSeedow};

// Why a data file that exists cannot be used; empty when it can (or is missing).
QString komunikatPlikuDanych(const std::string& plik) {
    const QString nazwa = QString::fromStdString(plik);
    switch (zbadajPlik(plik)) {
        case StanPliku::Zwykly:
        case StanPliku::Brak:
            break;
        case StanPliku::BrakDostepu:
            return Wlasne::tr("Nie mozna odczytac pliku \"%1\" - brak uprawnien. Zostal pozostawiony bez zmian.")
                .arg(nazwa);
        case StanPliku::NieZwykly:
            return Wlasne::tr(
                       "Plik \"%1\" nie jest zwyklym plikiem (np. FIFO, urzadzenie albo folder) - Kettlebright "
                       "go nie odczyta ani nie nadpisze.")
                .arg(nazwa);
        case StanPliku::BladOdczytu:
            return Wlasne::tr("Nie udalo sie odczytac pliku \"%1\" (blad odczytu). Zostal pozostawiony bez zmian.")
                .arg(nazwa);
    }
    return QString();
}
}  // namespace

// The order matters: lock, translators, libsodium, network, file checks, then the chain is opened
// in the background while the dialogs run. Each failure after the network is up calls zamknijSiec
// before returning 1.
int uruchomProgram(QApplication& aplikacja) {
    QString jezyk = wczytajMalyPlik(plikJezyka);
    // Two programs in one folder would overwrite each other's chain and lists.
    const BlokadaFolderu blokada(".");
    QTranslator tlumacz;
    QTranslator tlumaczWlasny;
    QTranslator tlumaczQt;
    // Qt's catalogue first: the last installed is searched first.
    auto zainstalujTlumaczy = [&](const QString& kod) {
        zainstalujTlumaczaQt(tlumaczQt, kod);
        zainstalujTlumacza(tlumacz, kod);
        zainstalujTlumaczaWlasnego(tlumaczWlasny, kod);
    };
    // Without the lock, the saved language is installed first so the error appears in it; the lock
    // object tells a lock file that could not be made apart from a folder already in use.
    if (!blokada.czyZablokowany()) {
        zainstalujTlumaczy(jezyk);
        if (blokada.czyBrakPlikuBlokady()) {
            pokazBladKrytyczny(Wlasne::tr("Nie mozna utworzyc pliku blokady \"%1\" w folderze \"%2\" (folder tylko "
                                           "do odczytu albo brak uprawnien).")
                                   .arg(QString::fromStdString(plikBlokadyFolderu), QDir::currentPath()));
        } else {
            pokazBladKrytyczny(
                Wlasne::tr("Folder \"%1\" jest juz uzywany przez inny uruchomiony program Kettlebright.")
                    .arg(QDir::currentPath()));
        }
        return 1;
    }
    // Saves killed half-way leave their temporary files; only the holder of
    // the folder removes them.
    usunPorzuconeZapisyFolderu();
    // Only a run with no saved language shows the language dialog; its choice is then installed
    // for the rest of start-up.
    if (jezyk.isEmpty()) jezyk = zapytajOJezyk();
    zainstalujTlumaczy(jezyk);

    if (sodium_init() < 0) {
        pokazBladKrytyczny(QObject::tr("Nie udalo sie zainicjalizowac libsodium."));
        return 1;
    }
    if (!inicjalizujSiec()) {
        pokazBladKrytyczny(QObject::tr("Nie udalo sie zainicjalizowac sieci (WSAStartup)."));
        return 1;
    }
    // The first unusable file stops start-up with its own message; later files are not checked.
    for (const std::string& plik : plikiDanych) {
        const QString komunikat = komunikatPlikuDanych(plik);
        if (komunikat.isEmpty()) continue;
        pokazBladKrytyczny(komunikat);
        zamknijSiec();
        return 1;
    }
    if (czyPortfelUszkodzony()) {
        pokazBladKrytyczny(Wlasne::tr("Plik portfela \"%1\" jest uszkodzony i zostal pozostawiony bez zmian. "
                                       "Przywroc go z kopii albo przenies w inne miejsce, zeby utworzyc lub "
                                       "odtworzyc portfel.")
                               .arg(QString::fromStdString(plikPortfela)));
        zamknijSiec();
        return 1;
    }

    // A long chain opens while the dialogs are shown, not after them.
    std::future<OtwartyLancuch> otwieranie = std::async(std::launch::async, [] { return otworzLancuch(plikLancucha); });
    const QString nazwa = zapytajONazwe();
    if (!QFileInfo::exists(QString::fromStdString(plikPortfela))) uruchomKreatorPortfela();

    // get() waits here until the chain has finished opening, if it has not already.
    auto okno = std::make_unique<MainWindow>(nazwa, jezyk, otwieranie.get());
    okno->show();
    if (okno->czyUtworzonoPortfelBezFrazy()) pokazPortfelBezFrazy(okno.get());
    const int wynik = aplikacja.exec();
    // The network is shut down after the event loop ends and before the window is destroyed.
    zamknijSiec();
    okno.reset();
    return wynik;
}
