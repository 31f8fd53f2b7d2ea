// Read-only views of the window: overview, chain, received coins, node and
// seed lists, the refresh slots and the chain-file watch.
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/mainwindow.h"
#include "app/view_refresh_hold.h"
#include "app/window_guard.h"
#include "ledger/amount.h"
#include "ledger/history.h"
#include "ledger/node_chain.h"
#include "network/node_engine.h"
#include "network/node_list.h"
#include "ui_mainwindow.h"
#include "app/own_texts.h"

namespace {
QString q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// The first 12 characters and "...".
QString prefiksKlucza(const std::string& klucz) {
    return q(klucz).left(12) + "...";
}

// The name the node list gives the owner of a non-empty address; empty when none.
QString nazwaWezla(const std::vector<WpisWezla>& wezly, const std::string& adres) {
    for (const WpisWezla& wpis : wezly)
        if (wpis.adres == adres && !wpis.nazwa.empty()) return q(wpis.nazwa);
    return QString();
}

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
            case 2:
                wypelniony = wzor.arg(znaczniki[0], znaczniki[1]);
                break;
            case 3:
                wypelniony = wzor.arg(znaczniki[0], znaczniki[1], znaczniki[2]);
                break;
            case 4:
                wypelniony = wzor.arg(znaczniki[0], znaczniki[1], znaczniki[2], znaczniki[3]);
                break;
            default:
                return;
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
                case 2:
                    return wzor.arg(a1, a2);
                case 3:
                    return wzor.arg(a1, a2, a3);
                default:
                    return wzor.arg(a1, a2, a3, a4);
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

// Display texts of one refresh. A chain repeats its keys and many of its
// amounts, so each text is made once and shared; the caches stay small.
class TekstyWidoku {
public:
    QString opis(const std::string& opis) const { return q(opis); }

    // "%1 %2": the amount, then the ticker.
    const QString& kwota(std::int64_t kwota) {
        // Rewards repeat, transfers rarely: a small table instead of a map.
        Kwota& miejsce = kwoty[static_cast<std::uint64_t>(kwota) % kwoty.size()];
        if (!miejsce.tekst.isNull() && miejsce.wartosc == kwota) return miejsce.tekst;
        char tekst[najdluzszaKwota];
        const int dlugosc = static_cast<int>(zapiszKwote(kwota, tekst));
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
            inny = prefiksKlucza(klucz);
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

// What the chain and received lists show: the chain owner's blocks up to
// `wersja`, of which the lists hold the rows of the first `wLancuchu` and
// `wOdebranych` blocks (-1: rebuild it).
struct StanWidokow {
    WersjaLancucha wersja;
    int bloki = 0;           // blocks of lancuch
    std::int64_t saldo = 0;  // own balance in lancuch
    int wLancuchu = -1;
    int wOdebranych = -1;
};

namespace {
// A row of the chain or received list. Its tool tip gives both addresses in
// full with the names the node list has for them when it is shown.
class WierszHistorii : public QListWidgetItem {
public:
    WierszHistorii(const QString& tekst, QString nadawca, QString odbiorca)
        : QListWidgetItem(tekst, nullptr, QListWidgetItem::UserType),
          nadawca(std::move(nadawca)),
          odbiorca(std::move(odbiorca)) {}

    QVariant data(int rola) const override {
        if (rola != Qt::ToolTipRole) return QListWidgetItem::data(rola);
        if (nadawca.isEmpty() && odbiorca.isEmpty()) return QVariant();
        // The names the node list has now, through the window's node.
        const auto* okno = listWidget() ? qobject_cast<const MainWindow*>(listWidget()->window()) : nullptr;
        const std::vector<WpisWezla> wezly = okno ? okno->znaneWezly() : std::vector<WpisWezla>();
        QString dymek;
        if (!nadawca.isEmpty()) dymek = Wlasne::tr("Od: %1").arg(strona(wezly, nadawca));
        if (!odbiorca.isEmpty()) {
            if (!dymek.isEmpty()) dymek += '\n';
            dymek += Wlasne::tr("Do: %1").arg(strona(wezly, odbiorca));
        }
        // Names and addresses come from other nodes: never taken as markup.
        return Qt::mightBeRichText(dymek) ? Qt::convertFromPlainText(dymek, Qt::WhiteSpaceNormal) : dymek;
    }

private:
    static QString strona(const std::vector<WpisWezla>& wezly, const QString& adres) {
        const QString nazwa = nazwaWezla(wezly, adres.toStdString());
        return nazwa.isEmpty() ? adres : QString("%1 (%2)").arg(adres, nazwa);
    }

    QString nadawca, odbiorca;
};

using Wiersze = std::vector<std::unique_ptr<QListWidgetItem>>;

// Full address texts of one build, shared by its rows; a small table.
class Adresy {
public:
    const QString& tekst(const std::string& adres) {
        if (adres.empty()) return pusty;
        Miejsce& m = miejsca[std::hash<std::string_view>{}(std::string_view(adres).substr(0, 16)) % miejsca.size()];
        if (m.tekst.isNull() || m.adres != adres) {
            m.adres = adres;
            m.tekst = q(adres);
        }
        return m.tekst;
    }

private:
    struct Miejsce {
        std::string adres;
        QString tekst;
    };
    std::array<Miejsce, 256> miejsca;
    const QString pusty;
};

enum class Lista { Lancuch, Odebrane };

// Rows of the blocks [od, doBloku): newest block first, a block's
// transactions in stored order.
Wiersze zbudujWiersze(Lista lista, const std::vector<Blok>& bloki, std::size_t od, std::size_t doBloku,
                      const std::string& wlasny) {
    // Translated and split once: a long chain has hundreds of thousands of lines.
    // Multi-argument arg(): texts from other nodes may hold "%n" themselves.
    const WzoryLinii<WzorLinii> wzory{
        WzorLinii(MainWindow::tr("Blok #%1: %2"), 2),
        WzorLinii(MainWindow::tr("Blok #%1: NAGRODA ZA KOPANIE  +%2"), 2),
        WzorLinii(MainWindow::tr("Blok #%1: nagroda dla %2  +%3"), 3),
        WzorLinii(MainWindow::tr("Blok #%1: WYSLANO DO SIEBIE  %2"), 2),
        WzorLinii(MainWindow::tr("Blok #%1: WYSLANO do %2  -%3"), 3),
        WzorLinii(MainWindow::tr("Blok #%1: OTRZYMANO od %2  +%3"), 3),
        WzorLinii(MainWindow::tr("Blok #%1: %2 -> %3  %4"), 4),
    };
    const WzorLinii odebrany(MainWindow::tr("Blok #%1: od %2  +%3"), 3);
    // The genesis note is the same Polish text in every chain; the list shows it translated.
    static const std::string opisGenezy = Blockchain().pobierzBloki().front().transakcje.front().opis;
    const QString geneza =
        od == 0 ? Wlasne::tr("Blok Genezy - Start sieci %1 (%2)").arg(q(nazwaMonety), q(symbolMonety)) : QString();
    TekstyWidoku teksty;
    Adresy adresy;

    Wiersze wiersze;
    if (lista == Lista::Lancuch) {
        std::size_t ile = 0;
        for (std::size_t i = od; i < doBloku; ++i) ile += bloki[i].transakcje.size();
        wiersze.reserve(ile);
    }
    for (std::size_t i = doBloku; i-- > od;) {
        const Blok& blok = bloki[i];
        const QString nr = QString::number(blok.indeks);
        for (const Transakcja& t : blok.transakcje) {
            QString linia;
            if (lista == Lista::Odebrane) {
                if (!czyOdebrany(t, wlasny)) continue;
                linia = odebrany.wypelnij(nr, teksty.prefiks(t.nadawca), teksty.kwota(t.kwota));
            } else if (i == 0 && blok.indeks == 0 && t.opis == opisGenezy && t.nadawca.empty() && t.odbiorca.empty()) {
                linia = wzory.notatka.wypelnij(nr, geneza);
            } else {
                linia = liniaLancucha(wzory, t, wlasny, nr, teksty);
            }
            wiersze.push_back(
                std::make_unique<WierszHistorii>(linia, adresy.tekst(t.nadawca), adresy.tekst(t.odbiorca)));
        }
    }
    return wiersze;
}

// The received list shows this line alone while no row is due.
bool czyTylkoPustaOdebranych(const QListWidget* lista) {
    return lista->count() == 1 && lista->item(0)->type() != QListWidgetItem::UserType;
}

// Brings a list to the first `stan.bloki` blocks of the chain: the rows of the
// blocks it does not hold yet go on top, or all rows anew when it must be
// rebuilt (or `gotowe` holds them, built beforehand).
void pokazWiersze(QListWidget* lista, Lista rodzaj, int& pokazane, const StanWidokow& stan,
                  const std::vector<Blok>& bloki, const std::string& wlasny, Wiersze* gotowe = nullptr) {
    const int ile = static_cast<int>(bloki.size());
    Wiersze nowe;
    if (gotowe || pokazane < 0 || pokazane > ile) {
        lista->clear();
        nowe = gotowe ? std::move(*gotowe) : zbudujWiersze(rodzaj, bloki, 0, bloki.size(), wlasny);
    } else if (pokazane < ile) {
        nowe = zbudujWiersze(rodzaj, bloki, static_cast<std::size_t>(pokazane), bloki.size(), wlasny);
        if (!nowe.empty() && rodzaj == Lista::Odebrane && czyTylkoPustaOdebranych(lista)) lista->clear();
    }
    int rzad = 0;
    for (auto& wiersz : nowe) lista->insertItem(rzad++, wiersz.release());
    if (rodzaj == Lista::Odebrane && lista->count() == 0)
        lista->addItem(MainWindow::tr("Jeszcze nikt Ci nic nie wyslal."));
    pokazane = stan.bloki == ile ? ile : -1;
}

// Appends `nowe`, the blocks the chain owner added after those of lancuch.
void dopiszBloki(Blockchain& lancuch, StanWidokow& stan, std::vector<Blok>& nowe, const std::string& wlasny) {
    stan.saldo = obliczSaldoOd(nowe, 0, wlasny, stan.saldo);
    std::vector<Blok> bloki;
    lancuch.zamienBloki(bloki);
    for (Blok& blok : nowe) bloki.push_back(std::move(blok));
    lancuch.zamienBloki(bloki);
    stan.bloki = lancuch.wysokosc();
}

// The number of first blocks two chains share.
std::size_t wspolnePoczatki(const std::vector<Blok>& a, const std::vector<Blok>& b) {
    const std::size_t ile = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < ile && a[i] == b[i]) ++i;
    return i;
}

std::mutex mutexPostoju;
std::function<void()> postojOdswiezania;
}  // namespace

void ustawPostojOdswiezaniaWTle(std::function<void()> postoj) {
    std::lock_guard<std::mutex> blokada(mutexPostoju);
    postojOdswiezania = std::move(postoj);
}

std::vector<WpisWezla> MainWindow::znaneWezly() const {
    return silnik->wezly();
}

QString MainWindow::nazwaZnanegoWezla(const std::string& adres) const {
    if (adres.empty()) return QString();
    return nazwaWezla(silnik->wezly(), adres);
}

QString MainWindow::formatujStatus(const QString& kolor, const QString& tekst) {
    return QString("<span style='color:%1;'>&#9679;</span> %2").arg(kolor, tekst);
}

QString MainWindow::skrocKlucz(const QString& klucz) {
    return klucz.left(8) + "..." + klucz.right(8);
}

QString MainWindow::tekstKwoty(std::int64_t kwota) {
    return QString("%1 %2").arg(q(formatujKwote(kwota)), q(symbolMonety));
}

StanWidokow& MainWindow::stanWidokow() {
    if (!widoki) widoki = std::make_shared<StanWidokow>();
    return *widoki;
}

void MainWindow::pokazPrzeglad(std::int64_t saldo) {
    const std::string adres = portfel.kluczPublicznyHex();
    ui->labelKlucz->setText(tr("Twoj klucz publiczny:\n") + skrocKlucz(q(adres)));
    ui->labelKlucz->setToolTip(q(adres) + "\n\n" + tr("To klucz publiczny - mozna go bezpiecznie udostepniac."));
    ui->labelSaldo->setText(tr("Saldo: %1 %2").arg(q(formatujKwote(saldo)), q(symbolMonety)));
    ui->labelWysokoscLancucha->setText(tr("Wysokosc lancucha: %Ln blokow (lokalnie)", nullptr, lancuch.wysokosc()));
    if (kopanieWPetliAktywne)
        ui->labelStatusKopania->setText(tr("Aktywne kopanie w petli. Wykopano: %Ln blokow w tej sesji.", nullptr,
                                           wykopaneWPetli));
    odswiezPasekStanu();
}

void MainWindow::naBlokWykopany() {
    // A block queued before the loop was stopped belongs to no session.
    if (!kopanieWPetliAktywne) return;
    ++wykopaneWPetli;
    pokazPrzeglad(stanWidokow().saldo);
}

// Takes in what the chain owner gained since the views' version: the added
// blocks only, or a chain that changed earlier blocks, whose rows are kept
// for the blocks both share.
void MainWindow::przyjmijZmianyLancucha(ZmianyLancucha& zmiany) {
    StanWidokow& stan = stanWidokow();
    if (!zmiany.odczytane) return;
    const std::string wlasny = portfel.kluczPublicznyHex();
    // The first load shows what was there before the window: no activity.
    const bool pierwsze = stan.wersja == WersjaLancucha();
    stan.wersja = zmiany.wersja;
    if (zmiany.dopisane) {
        if (!zmiany.bloki.empty()) {
            if (!pierwsze) odnotujDopisane(zmiany.bloki);
            dopiszBloki(lancuch, stan, zmiany.bloki, wlasny);
        }
        return;
    }
    const int zachowane = static_cast<int>(wspolnePoczatki(lancuch.pobierzBloki(), zmiany.bloki));
    const std::int64_t saldo = obliczSaldoOd(zmiany.bloki, 0, wlasny);
    if (!pierwsze) odnotujZastapienie(zmiany.bloki, zachowane, stan.saldo, saldo);
    lancuch.zastapBloki(std::move(zmiany.bloki));
    stan.bloki = lancuch.wysokosc();
    stan.saldo = saldo;
    if (stan.wLancuchu > zachowane) stan.wLancuchu = -1;
    if (stan.wOdebranych > zachowane) stan.wOdebranych = -1;
}

// The refresh slots' load, through the node's chain owner.
void MainWindow::wczytajLancuchDoWidokow() {
    ZmianyLancucha zmiany = silnik->lancuch().zmianyOd(stanWidokow().wersja);
    przyjmijZmianyLancucha(zmiany);
}

void MainWindow::odswiezWidoki() {
    wczytajLancuchDoWidokow();
    pokazPrzeglad(stanWidokow().saldo);
    pokazListy(true, true);
}

void MainWindow::pokazListy(bool wLancuchu, bool wOdebranych) {
    StanWidokow& stan = stanWidokow();
    const std::string wlasny = portfel.kluczPublicznyHex();
    if (wLancuchu) pokazWiersze(ui->listaBlokow, Lista::Lancuch, stan.wLancuchu, stan, lancuch.pobierzBloki(), wlasny);
    if (wOdebranych)
        pokazWiersze(ui->listaOdebranych, Lista::Odebrane, stan.wOdebranych, stan, lancuch.pobierzBloki(), wlasny);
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

    for (const WpisWezla& wpis : silnik->wezly()) {
        QString etykieta = q(wpis.ip) + ":" + QString::number(wpis.port);
        if (!wpis.nazwa.empty()) etykieta = QString::fromStdString(wpis.nazwa) + " - " + etykieta;
        ui->listaWezlow->addItem(wierszWezla(etykieta, wpis));
        if (!wpis.adres.empty()) {
            const QString adres = q(wpis.adres);
            ui->comboZnaniOdbiorcy->addItem(QString("%1 (%2)").arg(etykieta, skrocKlucz(adres)), adres);
        }
    }

    const int indeks =
        ui->comboZnaniOdbiorcy->findData(wybrany, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (indeks > 0) ui->comboZnaniOdbiorcy->setCurrentIndex(indeks);
}

void MainWindow::odswiezSeedy() {
    ui->listaSeedow->clear();
    for (const WpisWezla& wpis : silnik->seedy())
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

void MainWindow::pokazZmianyLancucha(bool przelaczenie) {
    przelaczenieLancucha = przelaczenie;
    wczytajLancuchDoWidokow();
    przelaczenieLancucha = false;
    pokazPrzeglad(stanWidokow().saldo);
    pokazListy(true, true);
}

void MainWindow::naOdswiez() {
    wczytajLancuchDoWidokow();
    pokazPrzeglad(stanWidokow().saldo);
    pokazListy(true, true);
    pokazOdswiezono(this, ui->buttonOdswiez);
}

void MainWindow::naOdswiezLancuch() {
    wczytajLancuchDoWidokow();
    pokazListy(true, false);
    pokazPrzeglad(stanWidokow().saldo);
    pokazListy(false, true);
    pokazOdswiezono(this, ui->buttonOdswiezLancuch);
}

void MainWindow::naOdswiezOdebrane() {
    wczytajLancuchDoWidokow();
    pokazListy(false, true);
    pokazPrzeglad(stanWidokow().saldo);
    pokazOdswiezono(this, ui->buttonOdswiezOdebrane);
}

void MainWindow::naKopiujKlucz() {
    QGuiApplication::clipboard()->setText(q(portfel.kluczPublicznyHex()), QClipboard::Clipboard);
    ui->buttonKopiujKlucz->setText(tr("Skopiowano!"));
    QTimer::singleShot(1200, this, [this] { ui->buttonKopiujKlucz->setText(tr("Kopiuj klucz")); });
}

qint64 MainWindow::czasZmianyPlikuLancucha() const {
    const QFileInfo info(q(silnik->lancuch().sciezka()));
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
}

struct MainWindow::OdswiezenieZTla {
    WersjaLancucha od;  // the views' version the load started from
    ZmianyLancucha zmiany;
    Blockchain lancuch;                          // a whole chain: its blocks
    std::int64_t saldo = 0;                      // a whole chain: own balance in it
    bool wiersze = false;                        // a whole chain: all rows made
    Wiersze wierszeLancucha, wierszeOdebranych;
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
    watekOdswiezania = std::thread([straznik = straznik, wezel = &silnik->lancuch(), od = stanWidokow().wersja,
                                    ostatni = lancuch.pobierzBloki().back(), n = lancuch.pobierzBloki().size(),
                                    wlasny = portfel.kluczPublicznyHex(),
                                    wToku = &odswiezanieWToku] {
        auto wynik = std::make_shared<OdswiezenieZTla>();
        wynik->od = od;
        wynik->zmiany = wezel->zmianyOd(od);
        if (wynik->zmiany.odczytane && !wynik->zmiany.dopisane) {
            wynik->lancuch.zastapBloki(std::move(wynik->zmiany.bloki));
            const std::vector<Blok>& bloki = wynik->lancuch.pobierzBloki();
            wynik->saldo = wynik->lancuch.obliczSaldo(wlasny);
            // A file written anew with the same blocks first: the window adds rows.
            if (bloki.size() < n || !(bloki[n - 1] == ostatni)) {
                wynik->wierszeLancucha = zbudujWiersze(Lista::Lancuch, bloki, 0, bloki.size(), wlasny);
                wynik->wierszeOdebranych = zbudujWiersze(Lista::Odebrane, bloki, 0, bloki.size(), wlasny);
                wynik->wiersze = true;
            }
        }
        {
            std::function<void()> postoj;
            {
                std::lock_guard<std::mutex> blokada(mutexPostoju);
                postoj = postojOdswiezania;
            }
            if (postoj) postoj();
        }
        emitujDoOkna(straznik, [&](MainWindow& okno) {
            okno.gotoweOdswiezenie = wynik;
            QMetaObject::invokeMethod(&okno, "odbierzOdswiezenieZTla", Qt::QueuedConnection);
        });
        // Cleared last: the window joins this thread before it goes away.
        *wToku = false;
    });
}

void MainWindow::odbierzOdswiezenieZTla() {
    std::shared_ptr<OdswiezenieZTla> wynik;
    {
        std::lock_guard<std::mutex> blokada(straznik->mutex);
        wynik = std::move(gotoweOdswiezenie);
    }
    if (wynik) pokazOdswiezenieZTla(*wynik);
}

// The same as naOdswiezLancuch, with the load (and for a changed chain the
// rows) made beforehand.
void MainWindow::pokazOdswiezenieZTla(OdswiezenieZTla& wynik) {
    StanWidokow& stan = stanWidokow();
    // The window loaded by itself meanwhile: what it shows is as new or newer
    // unless the chain changed again since.
    if (wynik.od != stan.wersja) {
        if (wynik.zmiany.wersja != stan.wersja) naOdswiezLancuch();
        return;
    }
    // A file that could not be read leaves the views as they are.
    if (!wynik.zmiany.odczytane) {
        pokazOdswiezono(this, ui->buttonOdswiezLancuch);
        return;
    }
    const std::string wlasny = portfel.kluczPublicznyHex();
    bool gotowe = false;
    const bool pierwsze = stan.wersja == WersjaLancucha();
    stan.wersja = wynik.zmiany.wersja;
    if (wynik.zmiany.dopisane) {
        if (!wynik.zmiany.bloki.empty()) {
            if (!pierwsze) odnotujDopisane(wynik.zmiany.bloki);
            dopiszBloki(lancuch, stan, wynik.zmiany.bloki, wlasny);
        }
    } else {
        const int zachowane = static_cast<int>(wspolnePoczatki(lancuch.pobierzBloki(), wynik.lancuch.pobierzBloki()));
        if (!pierwsze) odnotujZastapienie(wynik.lancuch.pobierzBloki(), zachowane, stan.saldo, wynik.saldo);
        lancuch = std::move(wynik.lancuch);
        stan.bloki = lancuch.wysokosc();
        stan.saldo = wynik.saldo;
        if (stan.wLancuchu > zachowane) stan.wLancuchu = -1;
        if (stan.wOdebranych > zachowane) stan.wOdebranych = -1;
        gotowe = wynik.wiersze && (stan.wLancuchu < 0 || stan.wOdebranych < 0);
    }
    pokazWiersze(ui->listaBlokow, Lista::Lancuch, stan.wLancuchu, stan, lancuch.pobierzBloki(), wlasny,
                 gotowe ? &wynik.wierszeLancucha : nullptr);
    pokazPrzeglad(stan.saldo);
    pokazWiersze(ui->listaOdebranych, Lista::Odebrane, stan.wOdebranych, stan, lancuch.pobierzBloki(), wlasny,
                 gotowe ? &wynik.wierszeOdebranych : nullptr);
    pokazOdswiezono(this, ui->buttonOdswiezLancuch);
}
