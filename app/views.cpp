// Read-only views of the window: overview, chain, received coins, node and
// seed lists, the refresh slots and the chain-file watch.
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/mainwindow.h"
#include "app/window_guard.h"
#include "ledger/amount.h"
#include "ledger/chain_file.h"
#include "ledger/history.h"
#include "network/node_list.h"
#include "ui_mainwindow.h"

namespace {
const std::string plikLancucha = "blockchain.dat";
const std::string plikWezlow = "wezly.dat";
const std::string plikSeedow = "seedy.dat";

QString q(const std::string& tekst) { return QString::fromStdString(tekst); }

// A translated line format split once at its placeholders, so that many lines
// are put together without parsing it again. The result is exactly
// format.arg(a1, ..., an): the format is filled once with marker characters
// and split where they landed.
class WzorLinii {
public:
    WzorLinii(const QString& wzor, int ileArgumentow) : wzor(wzor), ile(ileArgumentow) {
        QString znaczniki[4];
        for (int i = 0; i < ile; ++i) {
            znaczniki[i] = QString(QChar(pierwszyZnacznik + i));
            if (wzor.contains(znaczniki[i])) return;  // such a format is filled the slow way
        }
        QString wypelniony;
        switch (ile) {
        case 2: wypelniony = wzor.arg(znaczniki[0], znaczniki[1]); break;
        case 3: wypelniony = wzor.arg(znaczniki[0], znaczniki[1], znaczniki[2]); break;
        case 4: wypelniony = wzor.arg(znaczniki[0], znaczniki[1], znaczniki[2], znaczniki[3]); break;
        default: return;
        }
        int poczatek = 0;
        for (int i = 0; i < wypelniony.size(); ++i) {
            const int argument = wypelniony.at(i).unicode() - pierwszyZnacznik;
            if (argument < 0 || argument >= ile) continue;
            if (i > poczatek) czesci.push_back({wypelniony.mid(poczatek, i - poczatek), -1});
            czesci.push_back({QString(), argument});
            poczatek = i + 1;
        }
        if (poczatek < wypelniony.size()) czesci.push_back({wypelniony.mid(poczatek), -1});
        podzielony = true;
    }

    QString wypelnij(const QString& a1, const QString& a2, const QString& a3 = QString(),
                     const QString& a4 = QString()) const {
        if (!podzielony) {
            switch (ile) {
            case 2: return wzor.arg(a1, a2);
            case 3: return wzor.arg(a1, a2, a3);
            default: return wzor.arg(a1, a2, a3, a4);
            }
        }
        const QString* argumenty[4] = {&a1, &a2, &a3, &a4};
        int dlugosc = 0;
        for (const Czesc& c : czesci) dlugosc += c.argument < 0 ? c.tekst.size() : argumenty[c.argument]->size();
        QString linia;
        linia.reserve(dlugosc);
        for (const Czesc& c : czesci) linia += c.argument < 0 ? c.tekst : *argumenty[c.argument];
        return linia;
    }

private:
    static constexpr ushort pierwszyZnacznik = 0xE000;  // private use area
    struct Czesc {
        QString tekst;
        int argument;  // -1: the literal text
    };
    QString wzor;
    int ile;
    bool podzielony = false;
    std::vector<Czesc> czesci;
};

// formatujKwote's text without its string building: the sign, the whole
// coins, then "." and the fraction without trailing zeros when there is one.
int zapiszKwote(std::int64_t kwota, char* cel) {
    const std::uint64_t wielkosc = kwota < 0 ? 0 - static_cast<std::uint64_t>(kwota) : static_cast<std::uint64_t>(kwota);
    const std::uint64_t jednostki = static_cast<std::uint64_t>(jednostekNaMonete);
    char* p = cel;
    if (kwota < 0) *p++ = '-';
    char cyfry[24];
    int ile = 0;
    std::uint64_t cale = wielkosc / jednostki;
    do {
        cyfry[ile++] = static_cast<char>('0' + cale % 10);
        cale /= 10;
    } while (cale > 0);
    while (ile > 0) *p++ = cyfry[--ile];
    std::uint64_t ulamek = wielkosc % jednostki;
    if (ulamek > 0) {
        int miejsc = 8;
        while (ulamek % 10 == 0) {
            ulamek /= 10;
            --miejsc;
        }
        *p++ = '.';
        for (int i = miejsc - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + ulamek % 10);
            ulamek /= 10;
        }
        p += miejsc;
    }
    return static_cast<int>(p - cel);
}

// Display texts of one refresh. A chain repeats its keys and many of its
// amounts, so each text is made once and shared; the caches stay small.
class TekstyWidoku {
public:
    explicit TekstyWidoku(QString (*prefiksKlucza)(const std::string&)) : prefiksWolny(prefiksKlucza) {}

    // "%1 %2": the amount, then the ticker.
    const QString& kwota(std::int64_t kwota) {
        // Rewards repeat, transfers rarely: a small table instead of a map.
        Kwota& miejsce = kwoty[static_cast<std::uint64_t>(kwota) % kwoty.size()];
        if (!miejsce.tekst.isNull() && miejsce.wartosc == kwota) return miejsce.tekst;
        char tekst[32];
        const int dlugosc = zapiszKwote(kwota, tekst);
        QString wynik;
        wynik.reserve(dlugosc + 1 + symbol.size());
        wynik += QLatin1String(tekst, dlugosc);
        wynik += QLatin1Char(' ');
        wynik += symbol;
        miejsce.wartosc = kwota;
        miejsce.tekst = std::move(wynik);
        return miejsce.tekst;
    }

    // The first 12 characters and "...".
    const QString& prefiks(const std::string& klucz) {
        const std::string poczatek = klucz.substr(0, 12);
        bool ascii = true;
        for (char z : poczatek) ascii = ascii && static_cast<unsigned char>(z) < 0x80;
        if (!ascii) {
            // Other characters take more than one byte: the whole key decides.
            inny = prefiksWolny(klucz);
            return inny;
        }
        auto znaleziony = prefiksy.find(poczatek);
        if (znaleziony != prefiksy.end()) return znaleziony->second;
        if (prefiksy.size() >= limit) prefiksy.clear();
        QString wynik = QString::fromLatin1(poczatek.data(), static_cast<int>(poczatek.size())) + "...";
        return prefiksy.emplace(poczatek, std::move(wynik)).first->second;
    }

private:
    static constexpr std::size_t limit = 4096;
    QString (*prefiksWolny)(const std::string&);
    const QString symbol = q(symbolMonety);
    struct Kwota {
        std::int64_t wartosc = 0;
        QString tekst;
    };
    std::array<Kwota, 64> kwoty;
    std::unordered_map<std::string, QString> prefiksy;
    QString inny;
};
}  // namespace

QString MainWindow::dodajWielokropek(const QString& tekst) { return tekst + "..."; }

QString MainWindow::formatujStatus(const QString& kolor, const QString& tekst) {
    return QString("<span style='color:%1;'>&#9679;</span> %2").arg(kolor, tekst);
}

QString MainWindow::skrocKlucz(const QString& klucz) {
    return dodajWielokropek(klucz.left(8)) + klucz.right(8);
}

QString MainWindow::prefiksKlucza(const std::string& klucz) { return dodajWielokropek(q(klucz).left(12)); }

QString MainWindow::tekstKwoty(std::int64_t kwota) {
    return QString("%1 %2").arg(q(formatujKwote(kwota)), q(symbolMonety));
}

void MainWindow::odswiezPrzeglad() {
    const std::string adres = portfel.kluczPublicznyHex();
    ui->labelKlucz->setText(tr("Twoj klucz publiczny:\n") + skrocKlucz(q(adres)));
    ui->labelKlucz->setToolTip(q(adres) + "\n\n" + tr("To klucz publiczny - mozna go bezpiecznie udostepniac."));
    ui->labelSaldo->setText(
        tr("Saldo: %1 %2").arg(q(formatujKwote(lancuch.obliczSaldo(adres))), q(symbolMonety)));
    ui->labelWysokoscLancucha->setText(tr("Wysokosc lancucha: %1 blokow (lokalnie)").arg(lancuch.wysokosc()));
    if (kopanieWPetliAktywne)
        ui->labelStatusKopania->setText(tr("Aktywne kopanie w petli. Wykopano: %1 blokow w tej sesji.")
                                            .arg(lancuch.wysokosc() - wysokoscNaStarcieKopania));
}

QStringList MainWindow::linieLancucha(const Blockchain& lancuch, const std::string& wlasny) {
    const std::vector<Blok>& bloki = lancuch.pobierzBloki();
    // Translated and split once: a long chain has hundreds of thousands of lines.
    // Multi-argument arg(): texts from other nodes may hold "%n" themselves.
    const WzorLinii notatka(tr("Blok #%1: %2"), 2);
    const WzorLinii mojaNagroda(tr("Blok #%1: NAGRODA ZA KOPANIE  +%2"), 2);
    const WzorLinii cudzaNagroda(tr("Blok #%1: nagroda dla %2  +%3"), 3);
    const WzorLinii doSiebie(tr("Blok #%1: WYSLANO DO SIEBIE  %2"), 2);
    const WzorLinii wyslano(tr("Blok #%1: WYSLANO do %2  -%3"), 3);
    const WzorLinii otrzymano(tr("Blok #%1: OTRZYMANO od %2  +%3"), 3);
    const WzorLinii miedzyInnymi(tr("Blok #%1: %2 -> %3  %4"), 4);
    TekstyWidoku teksty(&MainWindow::prefiksKlucza);

    std::size_t ileLinii = 0;
    for (const Blok& blok : bloki) ileLinii += blok.transakcje.size();
    QStringList linie;
    linie.reserve(static_cast<int>(ileLinii));
    for (auto blok = bloki.rbegin(); blok != bloki.rend(); ++blok) {
        const QString nr = QString::number(blok->indeks);
        for (const Transakcja& t : blok->transakcje) {
            switch (rodzajWpisu(t, wlasny)) {
            case RodzajWpisu::Notatka:
                linie << notatka.wypelnij(nr, q(t.opis));
                break;
            case RodzajWpisu::MojaNagroda:
                linie << mojaNagroda.wypelnij(nr, teksty.kwota(t.kwota));
                break;
            case RodzajWpisu::CudzaNagroda:
                linie << cudzaNagroda.wypelnij(nr, teksty.prefiks(t.odbiorca), teksty.kwota(t.kwota));
                break;
            case RodzajWpisu::DoSiebie:
                linie << doSiebie.wypelnij(nr, teksty.kwota(t.kwota));
                break;
            case RodzajWpisu::Wyslano:
                linie << wyslano.wypelnij(nr, teksty.prefiks(t.odbiorca), teksty.kwota(t.kwota));
                break;
            case RodzajWpisu::Otrzymano:
                linie << otrzymano.wypelnij(nr, teksty.prefiks(t.nadawca), teksty.kwota(t.kwota));
                break;
            case RodzajWpisu::MiedzyInnymi: {
                const QString nadawca = teksty.prefiks(t.nadawca);
                linie << miedzyInnymi.wypelnij(nr, nadawca, teksty.prefiks(t.odbiorca), teksty.kwota(t.kwota));
                break;
            }
            }
        }
    }
    return linie;
}

void MainWindow::odswiezLancuch() {
    ui->listaBlokow->clear();
    ui->listaBlokow->addItems(linieLancucha(lancuch, portfel.kluczPublicznyHex()));
}

QStringList MainWindow::linieOdebranych(const Blockchain& lancuch, const std::string& wlasny) {
    const std::vector<Blok>& bloki = lancuch.pobierzBloki();
    const WzorLinii odebrany(tr("Blok #%1: od %2  +%3"), 3);
    TekstyWidoku teksty(&MainWindow::prefiksKlucza);
    QStringList linie;
    for (auto blok = bloki.rbegin(); blok != bloki.rend(); ++blok) {
        for (const Transakcja& t : blok->transakcje) {
            if (!czyOdebrany(t, wlasny)) continue;
            linie << odebrany.wypelnij(QString::number(blok->indeks), teksty.prefiks(t.nadawca), teksty.kwota(t.kwota));
        }
    }
    if (linie.isEmpty()) linie << tr("Jeszcze nikt Ci nic nie wyslal.");
    return linie;
}

void MainWindow::odswiezOdebrane() {
    ui->listaOdebranych->clear();
    ui->listaOdebranych->addItems(linieOdebranych(lancuch, portfel.kluczPublicznyHex()));
}

namespace {
QListWidgetItem* wierszWezla(const QString& etykieta, const WpisWezla& wpis) {
    auto* wiersz = new QListWidgetItem(etykieta);
    wiersz->setData(Qt::UserRole, QString::fromStdString(wpis.ip));
    wiersz->setData(Qt::UserRole + 1, wpis.port);
    return wiersz;
}
}  // namespace

void MainWindow::odswiezWezly() {
    ui->listaWezlow->clear();
    const QString wybrany = ui->comboZnaniOdbiorcy->currentData(Qt::UserRole).toString();
    ui->comboZnaniOdbiorcy->clear();
    ui->comboZnaniOdbiorcy->addItem(tr("-- wklej recznie ponizej --"), QString());

    for (const WpisWezla& wpis : wczytajWezly(plikWezlow)) {
        QString etykieta = q(wpis.ip) + ":" + QString::number(wpis.port);
        if (!wpis.nazwa.empty()) etykieta = QString::fromStdString(wpis.nazwa) + " - " + etykieta;
        ui->listaWezlow->addItem(wierszWezla(etykieta, wpis));
        if (!wpis.adres.empty()) {
            const QString adres = q(wpis.adres);
            ui->comboZnaniOdbiorcy->addItem(QString("%1 (%2)").arg(etykieta, skrocKlucz(adres)), adres);
        }
    }

    const int indeks = ui->comboZnaniOdbiorcy->findData(wybrany, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (indeks > 0) ui->comboZnaniOdbiorcy->setCurrentIndex(indeks);
}

void MainWindow::odswiezSeedy() {
    ui->listaSeedow->clear();
    for (const WpisWezla& wpis : wczytajWezly(plikSeedow))
        ui->listaSeedow->addItem(wierszWezla(q(wpis.ip) + ":" + QString::number(wpis.port), wpis));
}

namespace {
// "Odswiezono!" for a second on the clicked button; bound to the window so a
// closed window drops it.
void pokazOdswiezono(QMainWindow* okno, QPushButton* przycisk) {
    przycisk->setText(MainWindow::tr("Odswiezono!"));
    QTimer::singleShot(1000, okno, [przycisk] { przycisk->setText(MainWindow::tr("Odswiez")); });
}
}  // namespace

void MainWindow::naOdswiez() {
    wczytajLancuchZPliku(lancuch, plikLancucha);
    odswiezPrzeglad();
    odswiezLancuch();
    odswiezOdebrane();
    pokazOdswiezono(this, ui->buttonOdswiez);
}

void MainWindow::naOdswiezLancuch() {
    wczytajLancuchZPliku(lancuch, plikLancucha);
    odswiezLancuch();
    odswiezPrzeglad();
    odswiezOdebrane();
    pokazOdswiezono(this, ui->buttonOdswiezLancuch);
}

void MainWindow::naOdswiezOdebrane() {
    wczytajLancuchZPliku(lancuch, plikLancucha);
    odswiezOdebrane();
    odswiezPrzeglad();
    pokazOdswiezono(this, ui->buttonOdswiezOdebrane);
}

void MainWindow::naKopiujKlucz() {
    QGuiApplication::clipboard()->setText(q(portfel.kluczPublicznyHex()), QClipboard::Clipboard);
    ui->buttonKopiujKlucz->setText(tr("Skopiowano!"));
    QTimer::singleShot(1200, this, [this] { ui->buttonKopiujKlucz->setText(tr("Kopiuj klucz")); });
}

qint64 MainWindow::czasZmianyPlikuLancucha() {
    const QFileInfo info(q(plikLancucha));
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
}

struct MainWindow::OdswiezenieZTla {
    bool wczytano = false;
    Blockchain lancuch;
    QStringList linieLancucha;
    QStringList linieOdebranych;
};

void MainWindow::naSprawdzZmianyPliku() {
    // A load still under way: this change is seen again at the next tick.
    if (odswiezanieWToku.load()) return;
    const qint64 czas = czasZmianyPlikuLancucha();
    if (czas == ostatniaZmianaPliku) return;
    ostatniaZmianaPliku = czas;
    odswiezLancuchWTle();
}

void MainWindow::odswiezLancuchWTle() {
    if (watekOdswiezania.joinable()) watekOdswiezania.join();
    odswiezanieWToku = true;
    watekOdswiezania = std::thread([straznik = straznik, wlasny = portfel.kluczPublicznyHex(),
                                    wToku = &odswiezanieWToku] {
        auto wynik = std::make_shared<OdswiezenieZTla>();
        wynik->wczytano = wczytajLancuchZPliku(wynik->lancuch, plikLancucha);
        if (wynik->wczytano) {
            wynik->linieLancucha = linieLancucha(wynik->lancuch, wlasny);
            wynik->linieOdebranych = linieOdebranych(wynik->lancuch, wlasny);
        }
        emitujDoOkna(straznik, [&](MainWindow& okno) {
            QMetaObject::invokeMethod(&okno, [&okno, wynik] { okno.pokazOdswiezenieZTla(*wynik); },
                                      Qt::QueuedConnection);
        });
        // Cleared last: the window joins this thread before it goes away.
        *wToku = false;
    });
}

// The same as naOdswiezLancuch, with the load and the lines made beforehand.
void MainWindow::pokazOdswiezenieZTla(OdswiezenieZTla& wynik) {
    if (!wynik.wczytano) {
        naOdswiezLancuch();
        return;
    }
    lancuch = std::move(wynik.lancuch);
    ui->listaBlokow->clear();
    ui->listaBlokow->addItems(wynik.linieLancucha);
    odswiezPrzeglad();
    ui->listaOdebranych->clear();
    ui->listaOdebranych->addItems(wynik.linieOdebranych);
    pokazOdswiezono(this, ui->buttonOdswiezLancuch);
}
