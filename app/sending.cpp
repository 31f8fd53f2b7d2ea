// The send tab.
#include "mainwindow.h"

#include <QMessageBox>

#include <cstdint>
#include <string>

#include "ledger/amount.h"
#include "ledger/chain_file.h"
#include "ledger/coin.h"
#include "ledger/transaction.h"
#include "ui_mainwindow.h"
#include "wallet/wallet.h"

void MainWindow::naWyslij() {
    const std::string wpisany = ui->editOdbiorca->text().toStdString();
    if (!czyPoprawnyKlucz(wpisany)) {
        ui->labelStatusWyslij->setText(tr("Niepoprawny format klucza publicznego odbiorcy."));
        return;
    }
    const std::string odbiorca = normalizujKlucz(wpisany);

    bool ok = false;
    const std::int64_t kwota = parsujKwote(ui->editKwota->text().toStdString(), ok);
    if (!ok || kwota <= 0) {
        ui->labelStatusWyslij->setText(tr("Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku)."));
        return;
    }

    const std::string adres = portfel.kluczPublicznyHex();
    const QString symbol = QString::fromStdString(symbolMonety);
    const std::int64_t saldo = lancuch.obliczSaldo(adres);
    if (saldo < kwota) {
        ui->labelStatusWyslij->setText(
            tr("Za malo srodkow - masz %1 %2.").arg(QString::fromStdString(formatujKwote(saldo)), symbol));
        return;
    }

    const auto odpowiedz = QMessageBox::question(
        this, tr("Potwierdz wyslanie"),
        tr("Na pewno wyslac %1 %2 do %3?\n\nTransakcji w blockchainie NIE da sie cofnac.")
            .arg(QString::fromStdString(formatujKwote(kwota)), symbol, skrocKlucz(QString::fromStdString(odbiorca))),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (odpowiedz != QMessageBox::Yes) return;

    const Transakcja przelew = utworzIPodpiszTransakcje(portfel, odbiorca, kwota, "");
    wykopBlokIZapisz(lancuch, adres, "blockchain.dat", {przelew});

    ui->editOdbiorca->clear();
    ui->editKwota->clear();
    ui->buttonWyslij->setEnabled(false);
    ui->labelStatusWyslij->setText(tr("Transakcja zapisana lokalnie. Rozglaszanie do sieci..."));
    odswiezPrzeglad();
    odswiezLancuch();
    odswiezOdebrane();
    uruchomRozgloszenieWTle(0);
}

void MainWindow::naWybranoZnanegoOdbiorce(int indeks) {
    const QString adres = ui->comboZnaniOdbiorcy->itemData(indeks, Qt::UserRole).toString();
    if (!adres.isEmpty()) ui->editOdbiorca->setText(adres);
}
