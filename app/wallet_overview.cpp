// The overview's additions to the wallet group: a QR code of the own address
// and, for a wallet made without a recovery phrase, a lasting hint.
#include "mainwindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/qr_code.h"
#include "app/startup.h"
#include "network/node_folder.h"
#include "ui_mainwindow.h"
#include "app/own_texts.h"

void MainWindow::zbudujPrzegladPortfela() {
    const QString adres = QString::fromStdString(portfel.kluczPublicznyHex());

    labelBezFrazy = new QLabel(ui->groupPortfel);
    labelBezFrazy->setObjectName(QStringLiteral("labelBezFrazy"));
    labelBezFrazy->setWordWrap(true);
    labelBezFrazy->setStyleSheet(QStringLiteral("color: #c0392b;"));
    labelBezFrazy->setText(Wlasne::tr("Ten portfel nie ma frazy odzyskiwania - nie da sie go odtworzyc ze slow. Jedyna "
                                 "kopia klucza jest plik %1: zrob jego kopie zapasowa.")
                               .arg(QString::fromStdString(plikPortfela)));
    ui->layoutGroupPortfel->addWidget(labelBezFrazy);
    // The marker names the wallet by its address: a wallet made later from a
    // phrase in the same folder does not get the hint.
    if (utworzonoPortfelBezFrazy) zapiszMalyPlik(plikPortfelaBezFrazy, adres);
    labelBezFrazy->setVisible(wczytajMalyPlik(plikPortfelaBezFrazy) == adres);

    kodQR = new KodQR(ui->groupPortfel);
    kodQR->setObjectName(QStringLiteral("widgetKodQR"));
    kodQR->ustawTekst(adres);
    kodQR->setToolTip(Wlasne::tr("Kliknij kod, zeby skopiowac klucz."));
    // The code beside the key and balance, not under them: the whole
    // overview fits a 1366x768 screen.
    auto* kolumna = new QVBoxLayout;
    while (QLayoutItem* element = ui->layoutGroupPortfel->takeAt(0)) kolumna->addItem(element);
    auto* wiersz = new QHBoxLayout;
    wiersz->addLayout(kolumna, 1);
    wiersz->addWidget(kodQR, 0, Qt::AlignTop);
    ui->layoutGroupPortfel->addLayout(wiersz);
    connect(kodQR, &KodQR::klikniety, this, &MainWindow::naKopiujKlucz);
}
