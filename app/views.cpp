// Read-only views of the window: overview, chain, received coins, node and
// seed lists, the refresh slots and the chain-file watch.
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QTableView>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/chain_models.h"
#include "app/history_model.h"
#include "app/mainwindow.h"
#include "app/std_text.h"
#include "app/view_refresh_hold.h"
#include "app/view_state.h"
#include "app/window_guard.h"
#include "ledger/amount.h"
#include "ledger/node_chain.h"
#include "network/node_engine.h"
#include "network/node_list.h"
#include "wallet/address_book.h"
#include "ui_mainwindow.h"

namespace {
// The name the node list gives the owner of a non-empty address; empty when none.
QString nazwaWezla(const std::vector<WpisWezla>& wezly, const std::string& adres) {
    for (const WpisWezla& wpis : wezly)
        if (wpis.adres == adres && !wpis.nazwa.empty()) return q(wpis.nazwa);
    return QString();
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

QString MainWindow::nazwaAdresu(const std::string& adres) const {
    if (adres.empty()) return QString();
    if (ksiazka) {
        const std::string& nazwa = ksiazka->nazwa(adres);
        if (!nazwa.empty()) return q(nazwa);
    }
    return nazwaZnanegoWezla(adres);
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
    if (!widoki) widoki = std::make_shared<StanWidokow>(portfel.kluczPublicznyHex());
    return *widoki;
}

void MainWindow::zbudujModeleWidokow() {
    StanWidokow& stan = stanWidokow();
    const NazwaAdresu nazwa = [this](const std::string& adres) { return nazwaAdresu(adres); };
    modelLancucha = new ModelLancucha(portfel.kluczPublicznyHex(), nazwa, this);
    // Rows read the blocks the views know, not newer ones they have not taken in.
    modelLancucha->ustawCzytnik([this](std::size_t od, std::size_t doBloku, std::vector<Blok>& bloki) {
        return silnik->lancuch().czytaj(stanWidokow().wersja, od, doBloku, bloki);
    });
    modelOdebranych = new ModelOdebranych(stan.historia, nazwa, this);
    ui->listaBlokow->setModel(modelLancucha);
    ui->listaOdebranych->setModel(modelOdebranych);
    zbudujHistorie();
}

void MainWindow::pokazPrzeglad() {
    // While the views still load a long chain, the figures are the node's own.
    const bool wczytywanie = wczytywaniePoczatkowe;
    const std::int64_t saldo =
        wczytywanie ? silnik->lancuch().saldo(portfel.kluczPublicznyHex()) : stanWidokow().saldo();
    const std::int64_t wysokosc =
        wczytywanie ? silnik->lancuch().wysokosc() : static_cast<std::int64_t>(stanWidokow().bloki());
    const std::string adres = portfel.kluczPublicznyHex();
    ui->labelKlucz->setText(tr("Twoj klucz publiczny:\n") + skrocKlucz(q(adres)));
    ui->labelKlucz->setToolTip(q(adres) + "\n\n" + tr("To klucz publiczny - mozna go bezpiecznie udostepniac."));
    ui->labelSaldo->setText(tr("Saldo: %1 %2").arg(q(formatujKwote(saldo)), q(symbolMonety)));
    ui->labelWysokoscLancucha->setText(
        tr("Wysokosc lancucha: %Ln blokow (lokalnie)", nullptr, static_cast<int>(wysokosc)));
    if (kopanieWPetliAktywne)
        ui->labelStatusKopania->setText(tr("Aktywne kopanie w petli. Wykopano: %Ln blokow w tej sesji.", nullptr,
                                           wykopaneWPetli));
    odswiezPasekStanu();
}

void MainWindow::naBlokWykopany() {
    // A block queued before the loop was stopped belongs to no session.
    if (!kopanieWPetliAktywne) return;
    ++wykopaneWPetli;
    pokazPrzeglad();
}

// Takes in a piece of what the chain owner gained since the views' version:
// blocks that follow those the views hold, or that replace the views' blocks
// from zmiany.od on. False when the file could not be read.
bool MainWindow::przyjmijZmianyLancucha(ZmianyLancucha& zmiany, ZmianaWidokow& zmiana) {
    StanWidokow& stan = stanWidokow();
    if (!zmiany.odczytane) return false;
    if (!zmiana.rozpoczeta) rozpocznijZmiane(zmiana);
    if (zmiany.od < stan.bloki()) {
        zapamietajZastapione(zmiana, zmiany.od);
        stan.historia.obetnij(zmiany.od);
        if (zmiany.od < stan.odOczekujacych) {
            stan.odOczekujacych = zmiany.od;
            stan.oczekujace.clear();
        } else {
            stan.oczekujace.resize(zmiany.od - stan.odOczekujacych);
        }
    }
    const std::size_t zostalo = stan.historia.wpisy().size();
    zmiana.pierwszyNowy = std::min(zmiana.pierwszyNowy, zostalo);
    for (const Blok& blok : zmiany.bloki) {
        stan.historia.dodaj(blok);
        stan.oczekujace.push_back(static_cast<std::uint32_t>(blok.transakcje.size()));
    }
    stan.wersja = zmiany.wersja;
    modelOdebranych->poZmianieHistorii(zostalo);
    modelHistorii->poZmianieHistorii(zostalo);
    return true;
}

// The refresh slots' load, through the node's chain owner, in pieces; left to
// the load under way in the background while the views take in a long chain.
void MainWindow::wczytajLancuchDoWidokow() {
    if (wczytywaniePoczatkowe) return;
    ZmianaWidokow zmiana;
    for (;;) {
        ZmianyLancucha zmiany = silnik->lancuch().zmianyOd(stanWidokow().wersja, kawalekWczytywania);
        if (!przyjmijZmianyLancucha(zmiany, zmiana) || zmiany.bloki.size() < kawalekWczytywania) break;
    }
    zakonczZmiane(zmiana);
}

void MainWindow::odswiezWidoki() {
    // The first piece now; a longer chain fills the views from the background.
    ZmianaWidokow zmiana;
    ZmianyLancucha zmiany = silnik->lancuch().zmianyOd(stanWidokow().wersja, kawalekWczytywania);
    const bool calosc = !przyjmijZmianyLancucha(zmiany, zmiana) || zmiany.bloki.size() < kawalekWczytywania;
    zakonczZmiane(zmiana);
    if (!calosc) {
        wczytywaniePoczatkowe = true;
        // Still the first load: what the chain held before the window is no activity.
        zmianaWTle = std::make_unique<ZmianaWidokow>();
        zmianaWTle->rozpoczeta = zmianaWTle->bezAktywnosci = true;
        odswiezLancuchWTle();
    }
    pokazPrzeglad();
    pokazListy(true, true);
}

void MainWindow::pokazListy(bool wLancuchu, bool wOdebranych) {
    // The received list follows the history as it changes.
    (void)wOdebranych;
    if (!wLancuchu) return;
    StanWidokow& stan = stanWidokow();
    modelLancucha->uzgodnij(stan.odOczekujacych, stan.oczekujace);
    stan.odOczekujacych = stan.bloki();
    std::vector<std::uint32_t>().swap(stan.oczekujace);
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
    // Then the address book's, each key once.
    if (ksiazka)
        for (const WpisKsiazki& wpis : ksiazka->wpisy()) {
            const QString adres = q(wpis.klucz);
            if (ui->comboZnaniOdbiorcy->findData(adres, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
                continue;
            ui->comboZnaniOdbiorcy->addItem(QString("%1 (%2)").arg(q(wpis.nazwa), skrocKlucz(adres)), adres);
        }

    const int indeks =
        ui->comboZnaniOdbiorcy->findData(wybrany, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (indeks > 0) ui->comboZnaniOdbiorcy->setCurrentIndex(indeks);
    // The history shows names from the node list too.
    if (tabelaHistorii) tabelaHistorii->viewport()->update();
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
    pokazPrzeglad();
    pokazListy(true, true);
}

void MainWindow::naOdswiez() {
    wczytajLancuchDoWidokow();
    pokazPrzeglad();
    pokazListy(true, true);
    pokazOdswiezono(this, ui->buttonOdswiez);
}

void MainWindow::naOdswiezLancuch() {
    wczytajLancuchDoWidokow();
    pokazListy(true, false);
    pokazPrzeglad();
    pokazListy(false, true);
    pokazOdswiezono(this, ui->buttonOdswiezLancuch);
}

void MainWindow::naOdswiezOdebrane() {
    wczytajLancuchDoWidokow();
    pokazListy(false, true);
    pokazPrzeglad();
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

// A piece of the chain read on the load thread.
struct MainWindow::OdswiezenieZTla {
    WersjaLancucha od;  // the views' version the piece follows
    ZmianyLancucha zmiany;
    std::size_t wszystkie = 0;  // the chain's height when it was read
    bool ostatni = false;       // no more pieces follow
};

void MainWindow::naSprawdzZmianyPliku() {
    // A load still under way: this change is seen again at the next tick.
    if (odswiezanieWToku.load()) return;
    const qint64 czas = czasZmianyPlikuLancucha();
    if (czas == ostatniaZmianaPliku) return;
    ostatniaZmianaPliku = czas;
    odswiezLancuchWTle();
}

// Reads what the chain gained in pieces on a thread of its own; the window
// takes each in as it comes. At most two pieces wait for the window.
void MainWindow::odswiezLancuchWTle() {
    if (watekOdswiezania.joinable()) watekOdswiezania.join();
    odswiezanieWToku = true;
    watekOdswiezania = std::thread([straznik = straznik, wezel = &silnik->lancuch(), od = stanWidokow().wersja,
                                    wToku = &odswiezanieWToku] {
        WersjaLancucha wersja = od;
        for (bool dalej = true; dalej;) {
            auto kawalek = std::make_shared<OdswiezenieZTla>();
            kawalek->od = wersja;
            kawalek->zmiany = wezel->zmianyOd(wersja, kawalekWczytywania);
            kawalek->wszystkie = static_cast<std::size_t>(wezel->wysokosc());
            kawalek->ostatni =
                !kawalek->zmiany.odczytane || kawalek->zmiany.bloki.size() < kawalekWczytywania;
            wersja = kawalek->zmiany.wersja;
            {
                std::function<void()> postoj;
                {
                    std::lock_guard<std::mutex> blokada(mutexPostoju);
                    postoj = postojOdswiezania;
                }
                if (postoj) postoj();
            }
            bool zywe = false;
            emitujDoOkna(straznik, [&](MainWindow& okno) {
                zywe = true;
                okno.gotoweOdswiezenia.push_back(kawalek);
                QMetaObject::invokeMethod(&okno, "odbierzOdswiezenieZTla", Qt::QueuedConnection);
            });
            dalej = zywe && !kawalek->ostatni;
            // Bounded memory: the next piece is read once the window took this one in.
            while (dalej) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                std::lock_guard<std::mutex> blokada(straznik->mutex);
                if (!straznik->okno) dalej = false;
                else if (straznik->okno->gotoweOdswiezenia.size() < 2) break;
            }
        }
        // Cleared last: the window joins this thread before it goes away.
        *wToku = false;
    });
}

void MainWindow::odbierzOdswiezenieZTla() {
    std::vector<std::shared_ptr<OdswiezenieZTla>> kawalki;
    {
        std::lock_guard<std::mutex> blokada(straznik->mutex);
        kawalki.swap(gotoweOdswiezenia);
    }
    for (const auto& kawalek : kawalki) pokazOdswiezenieZTla(*kawalek);
}

// As naOdswiezLancuch, piece by piece, with the load made beforehand.
void MainWindow::pokazOdswiezenieZTla(OdswiezenieZTla& wynik) {
    StanWidokow& stan = stanWidokow();
    // The window loaded by itself meanwhile: what it shows is as new or newer
    // unless the chain changed again since.
    if (wynik.od != stan.wersja) {
        if (wynik.ostatni && wynik.zmiany.wersja != stan.wersja && !wczytywaniePoczatkowe) naOdswiezLancuch();
        return;
    }
    if (!zmianaWTle) zmianaWTle = std::make_unique<ZmianaWidokow>();
    const bool wziete = przyjmijZmianyLancucha(wynik.zmiany, *zmianaWTle);
    if (wziete && !wynik.ostatni) {
        pokazListy(true, true);
        pokazWczytywanie(static_cast<int>(stan.bloki()), static_cast<int>(wynik.wszystkie));
        return;
    }
    zakonczZmiane(*zmianaWTle);
    zmianaWTle.reset();
    const bool poczatkowe = wczytywaniePoczatkowe;
    if (poczatkowe) {
        wczytywaniePoczatkowe = false;
        pokazWczytywanie(-1, -1);
#ifdef __GLIBC__
        // The pieces were parsed on the load thread: its arena gives their memory back.
        malloc_trim(0);
#endif
    }
    // A file that could not be read leaves the views as they are.
    if (wziete) {
        pokazListy(true, false);
        pokazPrzeglad();
        pokazListy(false, true);
    }
    if (!poczatkowe) pokazOdswiezono(this, ui->buttonOdswiezLancuch);
}
