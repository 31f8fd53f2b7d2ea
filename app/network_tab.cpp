// The network tab: listening, presence threads, bootstrap, node and seed lists.
#include "mainwindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "files/data_files.h"
#include "network/node_engine.h"
#include "network/node_list.h"
#include "ui_mainwindow.h"

namespace {
const QString czerwony = QStringLiteral("#e74c3c");
const QString pomaranczowy = QStringLiteral("#f39c12");
const QString zielony = QStringLiteral("#27ae60");

bool czyPoprawnyPort(const QString& tekst, int& port) {
    bool ok = false;
    port = tekst.toInt(&ok, 10);
    return ok && port >= 1 && port <= 65535;
}

enum class Wpis { pominiety, zlyAdres, poprawny };

// Adds the node or seed typed into the two fields to the list file and clears
// the fields. An empty address or a bad port is ignored silently; an address
// no socket could reach gets a message.
Wpis dodajWpisZPol(QLineEdit* poleIp, QLineEdit* polePortu, const std::string& sciezka) {
    int port = 0;
    if (poleIp->text().isEmpty() || !czyPoprawnyPort(polePortu->text(), port)) return Wpis::pominiety;
    const std::string ip = poleIp->text().toStdString();
    if (!czyAdresIPv4(ip)) return Wpis::zlyAdres;
    dodajWezel(sciezka, ip, port, "", "");
    poleIp->clear();
    polePortu->clear();
    return Wpis::poprawny;
}

QString komunikatZlegoAdresu() {
    return QCoreApplication::translate("Wlasne", "Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.");
}

void zapamietajNasluch(int port, bool wlaczony) {
    zapiszMalyPlik(plikNasluchu, QString("%1 %2").arg(port).arg(wlaczony ? 1 : 0));
}

// False when no row is current.
bool usunWybrany(const QListWidget* lista, const std::string& sciezka) {
    const QListWidgetItem* wiersz = lista->currentItem();
    if (!wiersz) return false;
    usunWezel(sciezka, wiersz->data(Qt::UserRole).toString().toStdString(), wiersz->data(Qt::UserRole + 1).toInt());
    return true;
}
}  // namespace

void MainWindow::naNasluchuj() {
    if (nasluchAktywny) {
        ui->buttonNasluchuj->setEnabled(false);
        ui->buttonNasluchuj->setText(tr("Zatrzymywanie..."));
        QCoreApplication::processEvents();

        silnik->zatrzymajNasluch();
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
    if (!czyPoprawnyPort(ui->editPortNasluchu->text(), port)) {
        ui->labelStatusNasluchu->setText(formatujStatus(czerwony, tr("Niepoprawny port.")));
        return;
    }
    ui->editPortNasluchu->setEnabled(false);
    ui->buttonNasluchuj->setEnabled(false);
    ui->labelStatusNasluchu->setText(
        formatujStatus(pomaranczowy, tr("Uruchamianie nasluchu na porcie %1...").arg(port)));
    odswiezPasekNasluchu();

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
    const QStringList czesci = wczytajMalyPlik(plikNasluchu).split(' ', Qt::SkipEmptyParts);
    int port = 0;
    if (czesci.size() != 2 || !czyPoprawnyPort(czesci[0], port)) return;
    ui->editPortNasluchu->setText(QString::number(port));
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

void MainWindow::uruchomBootstrapZSeedowWTle() {
    if (!wczytajWezly(plikWezlow).empty()) return;
    std::vector<WpisWezla> seedy = wczytajWezly(plikSeedow);
    if (seedy.empty()) return;

    silnik->uruchomBootstrap(std::move(seedy), odczytajPort());
}

void MainWindow::naDodajWezel() {
    const Wpis wpis = dodajWpisZPol(ui->editIpWezla, ui->editPortWezla, plikWezlow);
    if (wpis == Wpis::zlyAdres) ui->labelStatusNasluchu->setText(formatujStatus(czerwony, komunikatZlegoAdresu()));
    if (wpis == Wpis::poprawny) odswiezWezly();
}

void MainWindow::naDodajSeed() {
    const Wpis wpis = dodajWpisZPol(ui->editIpSeeda, ui->editPortSeeda, plikSeedow);
    if (wpis == Wpis::zlyAdres) ui->labelStatusNasluchu->setText(formatujStatus(czerwony, komunikatZlegoAdresu()));
    if (wpis != Wpis::poprawny) return;
    odswiezSeedy();
    uruchomBootstrapZSeedowWTle();
}

void MainWindow::naUsunWezel() {
    if (usunWybrany(ui->listaWezlow, plikWezlow)) odswiezWezly();
}

void MainWindow::naUsunSeed() {
    if (usunWybrany(ui->listaSeedow, plikSeedow)) odswiezSeedy();
}
