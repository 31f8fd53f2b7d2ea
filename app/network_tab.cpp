// The network tab: listening, presence threads, bootstrap, node and seed lists.
#include "mainwindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/window_guard.h"
#include "ledger/chain_file.h"
#include "network/broadcast.h"
#include "network/discovery.h"
#include "network/node_list.h"
#include "network/service.h"
#include "ui_mainwindow.h"

namespace {
const std::string plikLancucha = "blockchain.dat";
const std::string plikWezlow = "wezly.dat";
const std::string plikSeedow = "seedy.dat";

const QString czerwony = QStringLiteral("#e74c3c");
const QString pomaranczowy = QStringLiteral("#f39c12");
const QString zielony = QStringLiteral("#27ae60");

bool czyPoprawnyPort(const QString& tekst, int& port) {
    bool ok = false;
    port = tekst.toInt(&ok, 10);
    return ok && port >= 1 && port <= 65535;
}

// An address with white space in it would split its line in the list file
// into other fields.
bool czyAdresBezOdstepow(const QString& ip) {
    for (const QChar znak : ip) {
        if (znak.isSpace()) return false;
    }
    return !ip.isEmpty();
}

// Reads a node or seed from the two fields; false leaves the fields as typed.
bool odczytajWpis(const QLineEdit* poleIp, const QLineEdit* polePortu, std::string& ip, int& port) {
    if (!czyAdresBezOdstepow(poleIp->text()) || !czyPoprawnyPort(polePortu->text(), port)) return false;
    ip = poleIp->text().toStdString();
    return true;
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

        zatrzymajNasluch.store(true);
        if (watekNasluchu.joinable()) watekNasluchu.join();
        if (watekNasluchuObecnosci.joinable()) watekNasluchuObecnosci.join();
        if (watekOgloszenObecnosci.joinable()) watekOgloszenObecnosci.join();

        nasluchAktywny = false;
        wstrzymajObserwacjePliku();
        ui->editPortNasluchu->setEnabled(true);
        ui->buttonNasluchuj->setText(tr("Nasluchuj"));
        ui->buttonNasluchuj->setEnabled(true);
        ui->labelStatusNasluchu->setText(formatujStatus(czerwony, tr("Nieaktywny.")));
        return;
    }

    int port = 0;
    if (!czyPoprawnyPort(ui->editPortNasluchu->text(), port)) {
        ui->labelStatusNasluchu->setText(formatujStatus(czerwony, tr("Niepoprawny port.")));
        return;
    }
    ui->editPortNasluchu->setEnabled(false);
    ui->buttonNasluchuj->setEnabled(false);
    ui->labelStatusNasluchu->setText(formatujStatus(pomaranczowy, tr("Uruchamianie nasluchu na porcie %1...").arg(port)));

    zatrzymajNasluch.store(false);
    const std::string adres = portfel.kluczPublicznyHex();
    if (watekNasluchu.joinable()) watekNasluchu.join();
    watekNasluchu = std::thread([this, port, adres] {
        Blockchain wlasny;
        wczytajLancuchZPliku(wlasny, plikLancucha);
        nasluchujIPrzyjmujLancuchyWPetli(
            wlasny, port, plikLancucha, plikWezlow, [this] { return zatrzymajNasluch.load(); },
            [this, port](bool sukces) { emit nasluchGotowy(sukces, port); }, adres);
    });
}

void MainWindow::naNasluchGotowy(bool sukces, int port) {
    if (!sukces) {
        if (watekNasluchu.joinable()) watekNasluchu.join();
        nasluchAktywny = false;
        ui->editPortNasluchu->setEnabled(true);
        ui->buttonNasluchuj->setText(tr("Nasluchuj"));
        ui->buttonNasluchuj->setEnabled(true);
        ui->labelStatusNasluchu->setText(
            formatujStatus(czerwony, tr("BLAD: nie udalo sie nasluchiwac na porcie %1 (port juz zajety?).").arg(port)));
        return;
    }

    nasluchAktywny = true;
    ui->buttonNasluchuj->setText(tr("Zatrzymaj nasluch"));
    ui->buttonNasluchuj->setEnabled(true);
    ui->labelStatusNasluchu->setText(formatujStatus(zielony, tr("Nasluch aktywny na porcie %1.").arg(port)));
    wznowObserwacjePliku();
    if (usunSiebieZListyWezlow(plikWezlow, port) > 0) odswiezWezly();
    uruchomBootstrapZSeedowWTle();

    const std::string identyfikator = identyfikatorWezla;
    const std::string adres = portfel.kluczPublicznyHex();
    const std::string nazwa = nazwaUzytkownika.toStdString();
    if (watekNasluchuObecnosci.joinable()) watekNasluchuObecnosci.join();
    watekNasluchuObecnosci = std::thread([this, port, identyfikator] {
        nasluchujObecnosciWPetli(
            port, identyfikator, plikWezlow, [this] { return zatrzymajNasluch.load(); },
            [this](const std::string& ip, int portWezla) {
                emit wezelWykryty(QString::fromStdString(ip), portWezla);
            });
    });
    if (watekOgloszenObecnosci.joinable()) watekOgloszenObecnosci.join();
    watekOgloszenObecnosci = std::thread([this, port, identyfikator, adres, nazwa] {
        using namespace std::chrono_literals;
        while (!zatrzymajNasluch.load()) {
            ogloszObecnosc(port, identyfikator, adres, nazwa);
            for (int pauza = 0; pauza < 50; ++pauza) {
                if (zatrzymajNasluch.load()) return;
                std::this_thread::sleep_for(100ms);  // resumes after a signal
            }
        }
    });
}

void MainWindow::naWezelWykryty(QString ip, int port) {
    odswiezWezly();
    ui->labelStatusNasluchu->setText(tr("Wykryto nowy wezel w sieci: %1:%2").arg(ip).arg(port));
}

void MainWindow::naBootstrapZakonczony() { odswiezWezly(); }

void MainWindow::uruchomBootstrapZSeedowWTle() {
    if (!wczytajWezly(plikWezlow).empty()) return;
    std::vector<WpisWezla> seedy = wczytajWezly(plikSeedow);
    if (seedy.empty()) return;

    Blockchain kopia = lancuch;
    const int port = odczytajPort();
    std::thread([kopia = std::move(kopia), seedy = std::move(seedy), port, straznik = straznik] {
        for (const WpisWezla& seed : seedy) rozglosDoWezla(kopia, seed.ip, seed.port, plikWezlow, port);
        emitujDoOkna(straznik, [](MainWindow& okno) { emit okno.bootstrapZakonczony(); });
    }).detach();
}

void MainWindow::naDodajWezel() {
    std::string ip;
    int port = 0;
    if (!odczytajWpis(ui->editIpWezla, ui->editPortWezla, ip, port)) return;
    dodajWezel(plikWezlow, ip, port, "", "");
    ui->editIpWezla->clear();
    ui->editPortWezla->clear();
    odswiezWezly();
}

void MainWindow::naDodajSeed() {
    std::string ip;
    int port = 0;
    if (!odczytajWpis(ui->editIpSeeda, ui->editPortSeeda, ip, port)) return;
    dodajWezel(plikSeedow, ip, port, "", "");
    ui->editIpSeeda->clear();
    ui->editPortSeeda->clear();
    odswiezSeedy();
    uruchomBootstrapZSeedowWTle();
}

void MainWindow::naUsunWezel() {
    if (usunWybrany(ui->listaWezlow, plikWezlow)) odswiezWezly();
}

void MainWindow::naUsunSeed() {
    if (usunWybrany(ui->listaSeedow, plikSeedow)) odswiezSeedy();
}
