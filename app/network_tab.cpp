// The network tab: listening, presence threads, bootstrap, node and seed lists.
#include "mainwindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "network/node_engine.h"
#include "network/node_list.h"
#include "ui_mainwindow.h"
#include "app/own_texts.h"

namespace {
// Status colours: red for errors and the inactive state, orange while starting, green on success.
const QString czerwony = QStringLiteral("#e74c3c");
const QString pomaranczowy = QStringLiteral("#f39c12");
const QString zielony = QStringLiteral("#27ae60");

// port is written even when the check fails; "0", "65536" and "" are all rejected, "65535" is
// accepted.
bool czyPoprawnyPort(const QString& tekst, int& port) {
    bool ok = false;
    port = tekst.toInt(&ok, 10);
    return ok && port >= 1 && port <= 65535;
}

// Shared by the field check and by komunikatDodania's Niepoprawny result.
QString komunikatZlegoAdresu() {
    return Wlasne::tr("Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.");
}

// Why the node or seed typed into the two fields cannot be added; empty
// when it can (ip and port then hold it).
QString bladPol(const QLineEdit* poleIp, const QLineEdit* polePortu, std::string& ip, int& port) {
    // The checks run in order (empty, IPv4, port) and return the first failure; port is only set
    // once the address has passed.
    ip = poleIp->text().trimmed().toStdString();
    if (ip.empty()) return Wlasne::tr("Wpisz adres IP wezla.");
    if (!czyAdresIPv4(ip)) return komunikatZlegoAdresu();
    if (!czyPoprawnyPort(polePortu->text().trimmed(), port))
        return Wlasne::tr("Niepoprawny port - wpisz liczbe od 1 do 65535.");
    return QString();
}

// Why an add changed nothing, or whose place a new entry took; empty when
// the entry was simply added.
QString komunikatDodania(WynikZmianyListy wynik, const QString& wpis, const QString& plik,
                         const WpisWezla& zastapiony = {}) {
    switch (wynik) {
        case WynikZmianyListy::Dodano:
            return QString();
        case WynikZmianyListy::Zastapiono:
            // The limit maksWezlow picks the plural form; %1 is the new entry and %2 the replaced
            // one, as ip:port.
            return Wlasne::tr("Lista byla pelna (%Ln wpisow) - dodano %1 w miejsce %2.", nullptr,
                              static_cast<int>(maksWezlow))
                .arg(wpis, QString("%1:%2").arg(QString::fromStdString(zastapiony.ip)).arg(zastapiony.port));
        case WynikZmianyListy::JuzJest:
            return Wlasne::tr("%1 jest juz na liscie.").arg(wpis);
        case WynikZmianyListy::Niepoprawny:
            return komunikatZlegoAdresu();
        // Every other result, BladZapisu included, is reported as a failed save of plik;
        // usunWybrany relies on this.
        default:
            return Wlasne::tr("Nie udalo sie zapisac pliku %1 (pelny dysk albo brak uprawnien?).").arg(plik);
    }
}

void zapamietajNasluch(int port, bool wlaczony) {
    // Stored as "port flag", for example "5000 1", and parsed back by wczytajZapamietanyNasluch.
    zapiszMalyPlik(plikNasluchu, QString("%1 %2").arg(port).arg(wlaczony ? 1 : 0));
}

// The address and port of the current row; false when no row is current.
bool wybranyWpis(const QListWidget* lista, std::string& ip, int& port) {
    const QListWidgetItem* wiersz = lista->currentItem();
    if (!wiersz) return false;
    // Each row is expected to carry the ip under Qt::UserRole and the port under Qt::UserRole + 1.
    ip = wiersz->data(Qt::UserRole).toString().toStdString();
    port = wiersz->data(Qt::UserRole + 1).toInt();
    return true;
}
}  // namespace

// Toggles listening. A stop is done here synchronously; a start is only requested here, and
// naNasluchGotowy finishes it.
void MainWindow::naNasluchuj() {
    if (nasluchAktywny) {
        ui->buttonNasluchuj->setEnabled(false);
        ui->buttonNasluchuj->setText(tr("Zatrzymywanie..."));
        // Paints "Zatrzymywanie..." before zatrzymajNasluch is called.
        QCoreApplication::processEvents();

        silnik->zatrzymajNasluch();
        // Saved as off, so the next start of the program does not listen by itself; the port field
        // was disabled while listening, so it still holds the listening port.
        zapamietajNasluch(odczytajPort(), false);

        nasluchAktywny = false;
        wstrzymajObserwacjePliku();
        ui->editPortNasluchu->setEnabled(true);
        ui->buttonNasluchuj->setText(tr("Nasluchuj"));
        ui->buttonNasluchuj->setEnabled(true);
        ui->labelStatusNasluchu->setText(formatujStatus(czerwony, tr("Nieaktywny.")));
        odswiezPasekNasluchu();
        return;
    }

    int port = 0;
    // A port that is not valid changes nothing but the status.
    if (!czyPoprawnyPort(ui->editPortNasluchu->text(), port)) {
        ui->labelStatusNasluchu->setText(formatujStatus(czerwony, tr("Niepoprawny port.")));
        return;
    }
    // The field and button stay disabled until naNasluchGotowy answers; the field stays disabled
    // while listening.
    ui->editPortNasluchu->setEnabled(false);
    ui->buttonNasluchuj->setEnabled(false);
    ui->labelStatusNasluchu->setText(
        formatujStatus(pomaranczowy, tr("Uruchamianie nasluchu na porcie %1...").arg(port)));
    odswiezPasekNasluchu();

    // The result comes back through naNasluchGotowy.
    silnik->uruchomNasluch(port);
}

void MainWindow::naNasluchGotowy(bool sukces, int port) {
    if (!sukces) {
        silnik->zatrzymajNasluch();
        nasluchAktywny = false;
        ui->editPortNasluchu->setEnabled(true);
        ui->buttonNasluchuj->setText(tr("Nasluchuj"));
        ui->buttonNasluchuj->setEnabled(true);
        ui->labelStatusNasluchu->setText(
            formatujStatus(czerwony, tr("BLAD: nie udalo sie nasluchiwac na porcie %1 (port juz zajety?).").arg(port)));
        odswiezPasekNasluchu();
        return;
    }

    nasluchAktywny = true;
    // Saved as on only after a success, so a port that failed is not tried again automatically at
    // the next start.
    zapamietajNasluch(port, true);
    ui->buttonNasluchuj->setText(tr("Zatrzymaj nasluch"));
    ui->buttonNasluchuj->setEnabled(true);
    ui->labelStatusNasluchu->setText(formatujStatus(zielony, tr("Nasluch aktywny na porcie %1.").arg(port)));
    wznowObserwacjePliku();
    // The engine has already dropped entries naming this node, started
    // presence and pushed the chain to the known nodes or the seeds.
    odswiezWezly();
    odswiezPasekNasluchu();
}

void MainWindow::wczytajZapamietanyNasluch() {
    // Exactly two parts with a valid port are needed; anything else leaves the field as it was.
    const QStringList czesci = wczytajMalyPlik(plikNasluchu).split(' ', Qt::SkipEmptyParts);
    int port = 0;
    if (czesci.size() != 2 || !czyPoprawnyPort(czesci[0], port)) return;
    ui->editPortNasluchu->setText(QString::number(port));
    // The port is restored either way, but only a flag of exactly "1" starts listening.
    if (czesci[1] != QLatin1String("1")) return;
    // Once the start-up has shown the window, as a click on the button would.
    QTimer::singleShot(0, this, [this] {
        if (!nasluchAktywny && ui->buttonNasluchuj->isEnabled()) ui->buttonNasluchuj->click();
    });
}

void MainWindow::naWezelWykryty(QString ip, int port) {
    odswiezWezly();
    ui->labelStatusNasluchu->setText(tr("Wykryto nowy wezel w sieci: %1:%2").arg(ip).arg(port));
}

void MainWindow::naBootstrapZakonczony() {
    odswiezWezly();
}

// Bootstraps only when the engine knows no nodes and has at least one seed; the seed list is
// copied and moved into the call.
void MainWindow::uruchomBootstrapZSeedowWTle() {
    if (!silnik->wezly().empty()) return;
    std::vector<WpisWezla> seedy = silnik->seedy();
    if (seedy.empty()) return;

    silnik->uruchomBootstrap(std::move(seedy), odczytajPort());
}

// Adds a hidden, word-wrapped red status label directly below each add button, and clears and
// hides it as soon as the user edits either of that form's fields.
void MainWindow::zbudujFormyList() {
    const auto zbuduj = [](QVBoxLayout* uklad, QPushButton* przycisk, const char* nazwa,
                               std::initializer_list<QLineEdit*> pola) {
        auto* linia = new QLabel(przycisk->parentWidget());
        linia->setObjectName(QString::fromLatin1(nazwa));
        linia->setWordWrap(true);
        linia->setStyleSheet(QStringLiteral("color: %1;").arg(czerwony));
        linia->hide();
        uklad->insertWidget(uklad->indexOf(przycisk) + 1, linia);
        // A message answers what was typed: it goes as the typing changes.
        for (QLineEdit* pole : pola)
            QObject::connect(pole, &QLineEdit::textEdited, linia, [linia] {
                linia->clear();
                linia->hide();
            });
        return linia;
    };
    labelStatusWezla = zbuduj(ui->layoutGroupDodajWezel, ui->buttonDodajWezel, "labelStatusWezla",
                              {ui->editIpWezla, ui->editPortWezla});
    labelStatusSeeda =
        zbuduj(ui->layoutGroupSeedy, ui->buttonDodajSeed, "labelStatusSeeda", {ui->editIpSeeda, ui->editPortSeeda});
}

void MainWindow::pokazStatusListy(QLabel* linia, const QString& komunikat) {
    linia->setText(komunikat);
    linia->setVisible(!komunikat.isEmpty());
}

bool MainWindow::dodajZPol(QLineEdit* poleIp, QLineEdit* polePortu, bool seed) {
    QLabel* linia = seed ? labelStatusSeeda : labelStatusWezla;
    std::string ip;
    int port = 0;
    QString komunikat = bladPol(poleIp, polePortu, ip, port);
    // Starts as Niepoprawny, so an error from the fields leaves dodano false without asking the
    // engine.
    WynikZmianyListy wynik = WynikZmianyListy::Niepoprawny;
    if (komunikat.isEmpty()) {
        WpisWezla zastapiony;
        wynik = seed ? silnik->dodajSeed(ip, port, &zastapiony) : silnik->dodajWezel(ip, port, &zastapiony);
        komunikat = komunikatDodania(wynik, QString("%1:%2").arg(QString::fromStdString(ip)).arg(port),
                                     QString::fromStdString(seed ? plikSeedow : plikWezlow), zastapiony);
    }
    // Taking another entry's place is done, and says so without the colour of a failure.
    const bool dodano = wynik == WynikZmianyListy::Dodano || wynik == WynikZmianyListy::Zastapiono;
    linia->setStyleSheet(QStringLiteral("color: %1;").arg(dodano ? zielony : czerwony));
    pokazStatusListy(linia, komunikat);
    // On failure the fields keep their text so it can be corrected.
    if (!dodano) return false;
    poleIp->clear();
    polePortu->clear();
    return true;
}

void MainWindow::naDodajWezel() {
    if (dodajZPol(ui->editIpWezla, ui->editPortWezla, false)) odswiezWezly();
}

void MainWindow::naDodajSeed() {
    if (!dodajZPol(ui->editIpSeeda, ui->editPortSeeda, true)) return;
    odswiezSeedy();
    // A new seed starts a bootstrap, which returns early when nodes are already known.
    uruchomBootstrapZSeedowWTle();
}

void MainWindow::naUsunWezel() {
    if (usunWybrany(false)) odswiezWezly();
}

void MainWindow::naUsunSeed() {
    if (usunWybrany(true)) odswiezSeedy();
}

// Returns true whenever a row was selected, even if the list could not be saved, so the caller
// still refreshes. Only BladZapisu shows a message; every other result passes silently.
bool MainWindow::usunWybrany(bool seed) {
    std::string ip;
    int port = 0;
    if (!wybranyWpis(seed ? ui->listaSeedow : ui->listaWezlow, ip, port)) return false;
    const WynikZmianyListy wynik = seed ? silnik->usunSeed(ip, port) : silnik->usunWezel(ip, port);
    if (wynik == WynikZmianyListy::BladZapisu)
        pokazStatusListy(seed ? labelStatusSeeda : labelStatusWezla,
                         komunikatDodania(wynik, QString(), QString::fromStdString(seed ? plikSeedow : plikWezlow)));
    return true;
}
