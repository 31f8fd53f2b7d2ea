// Read-only views of the window: overview, chain, received coins, node and
// seed lists, the refresh slots and the chain-file watch.
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include "app/mainwindow.h"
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

void MainWindow::odswiezLancuch() {
    const std::string wlasny = portfel.kluczPublicznyHex();
    const std::vector<Blok>& bloki = lancuch.pobierzBloki();
    // Translated once: a long chain has hundreds of thousands of lines.
    const QString notatka = tr("Blok #%1: %2");
    const QString mojaNagroda = tr("Blok #%1: NAGRODA ZA KOPANIE  +%2");
    const QString cudzaNagroda = tr("Blok #%1: nagroda dla %2  +%3");
    const QString doSiebie = tr("Blok #%1: WYSLANO DO SIEBIE  %2");
    const QString wyslano = tr("Blok #%1: WYSLANO do %2  -%3");
    const QString otrzymano = tr("Blok #%1: OTRZYMANO od %2  +%3");
    const QString miedzyInnymi = tr("Blok #%1: %2 -> %3  %4");

    QStringList linie;
    for (auto blok = bloki.rbegin(); blok != bloki.rend(); ++blok) {
        const QString nr = QString::number(blok->indeks);
        for (const Transakcja& t : blok->transakcje) {
            const QString kwota = tekstKwoty(t.kwota);
            // Multi-argument arg(): texts from other nodes may hold "%n" themselves.
            switch (rodzajWpisu(t, wlasny)) {
            case RodzajWpisu::Notatka:
                linie << notatka.arg(nr, q(t.opis));
                break;
            case RodzajWpisu::MojaNagroda:
                linie << mojaNagroda.arg(nr, kwota);
                break;
            case RodzajWpisu::CudzaNagroda:
                linie << cudzaNagroda.arg(nr, prefiksKlucza(t.odbiorca), kwota);
                break;
            case RodzajWpisu::DoSiebie:
                linie << doSiebie.arg(nr, kwota);
                break;
            case RodzajWpisu::Wyslano:
                linie << wyslano.arg(nr, prefiksKlucza(t.odbiorca), kwota);
                break;
            case RodzajWpisu::Otrzymano:
                linie << otrzymano.arg(nr, prefiksKlucza(t.nadawca), kwota);
                break;
            case RodzajWpisu::MiedzyInnymi:
                linie << miedzyInnymi.arg(nr, prefiksKlucza(t.nadawca), prefiksKlucza(t.odbiorca), kwota);
                break;
            }
        }
    }
    ui->listaBlokow->clear();
    ui->listaBlokow->addItems(linie);
}

void MainWindow::odswiezOdebrane() {
    const std::string wlasny = portfel.kluczPublicznyHex();
    const std::vector<Blok>& bloki = lancuch.pobierzBloki();
    const QString odebrany = tr("Blok #%1: od %2  +%3");
    QStringList linie;
    for (auto blok = bloki.rbegin(); blok != bloki.rend(); ++blok) {
        for (const Transakcja& t : blok->transakcje) {
            if (!czyOdebrany(t, wlasny)) continue;
            linie << odebrany.arg(QString::number(blok->indeks), prefiksKlucza(t.nadawca), tekstKwoty(t.kwota));
        }
    }
    if (linie.isEmpty()) linie << tr("Jeszcze nikt Ci nic nie wyslal.");
    ui->listaOdebranych->clear();
    ui->listaOdebranych->addItems(linie);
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

void MainWindow::naSprawdzZmianyPliku() {
    const qint64 czas = czasZmianyPlikuLancucha();
    if (czas == ostatniaZmianaPliku) return;
    ostatniaZmianaPliku = czas;
    naOdswiezLancuch();
}
