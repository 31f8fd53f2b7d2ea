// A longer chain refused because it lacks some of the own balance: a notice
// on the overview that lets the user switch to it, and the choice to follow
// the longest chain by itself.
#include "mainwindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "app/startup.h"
#include "network/node_folder.h"
#include "network/fork.h"
#include "network/node_engine.h"
#include "ui_mainwindow.h"
#include "app/own_texts.h"

void MainWindow::zbudujRozwidlenie() {
    auto* ramka = new QWidget(ui->tabPrzeglad);
    ramka->setObjectName(QStringLiteral("ramkaRozwidlenia"));
    auto* uklad = new QHBoxLayout(ramka);
    uklad->setContentsMargins(0, 0, 0, 0);
    labelRozwidlenie = new QLabel(ramka);
    labelRozwidlenie->setObjectName(QStringLiteral("labelRozwidlenie"));
    labelRozwidlenie->setWordWrap(true);
    labelRozwidlenie->setStyleSheet(QStringLiteral("color: #c0392b;"));
    buttonPrzelaczNaRozwidlenie = new QPushButton(Wlasne::tr("Przelacz na dluzszy lancuch"), ramka);
    buttonPrzelaczNaRozwidlenie->setObjectName(QStringLiteral("buttonPrzelaczNaRozwidlenie"));
    uklad->addWidget(labelRozwidlenie, 1);
    uklad->addWidget(buttonPrzelaczNaRozwidlenie);
    ui->layoutPrzeglad->insertWidget(0, ramka);
    ramka->hide();
    connect(buttonPrzelaczNaRozwidlenie, &QPushButton::clicked, this, &MainWindow::naPrzelaczNaRozwidlenie);
    connect(this, &MainWindow::rozwidlenieWykryte, this, &MainWindow::naRozwidlenieWykryte);

    checkPodazajZaNajdluzszym = new QCheckBox(
        Wlasne::tr("Podazaj za najdluzszym lancuchem (oddaj wlasne nagrody z zastapionych blokow)"), ui->groupNasluch);
    checkPodazajZaNajdluzszym->setObjectName(QStringLiteral("checkPodazajZaNajdluzszym"));
    ui->layoutGroupNasluch->addWidget(checkPodazajZaNajdluzszym);
    const bool podazaj = wczytajMalyPlik(plikPodazania).section('\n', 0, 0).trimmed() == QLatin1String("1");
    checkPodazajZaNajdluzszym->setChecked(podazaj);
    silnik->ustawPodazanieZaNajdluzszym(podazaj);
    connect(checkPodazajZaNajdluzszym, &QCheckBox::toggled, this, &MainWindow::naPodazajZaNajdluzszym);
}

void MainWindow::pokazZapisaneRozwidlenie() {
    const InformacjaORozwidleniu info = silnik->rozwidlenie();
    if (info.istnieje) naRozwidlenieWykryte(info.oIleDluzszy, info.brakujaceSaldo);
}

void MainWindow::naRozwidlenieWykryte(int oIleDluzszy, qint64 brakujaceSaldo) {
    labelRozwidlenie->setText(
        Wlasne::tr("Rozwidlenie: siec zna poprawny lancuch dluzszy o %1 blokow, ale brakuje w nim %2 Twojego salda.")
            .arg(oIleDluzszy)
            .arg(tekstKwoty(brakujaceSaldo)));
    labelRozwidlenie->parentWidget()->show();
}

void MainWindow::naPrzelaczNaRozwidlenie() {
    const InformacjaORozwidleniu info = silnik->rozwidlenie();
    const auto odpowiedz = QMessageBox::question(
        this, Wlasne::tr("Przelacz lancuch"),
        Wlasne::tr("Przelaczyc na lancuch dluzszy o %1 blokow? Stracisz %2 swojego salda (nagrody za bloki, ktorych "
              "tamten lancuch nie ma).")
            .arg(info.oIleDluzszy)
            .arg(tekstKwoty(info.brakujaceSaldo)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (odpowiedz != QMessageBox::Yes) return;

    // The tool's `fork switch` does the same, pushing the chain it switched to.
    const SkutekSterowania skutek =
        silnik->wykonaj({PolecenieSterowania::PrzelaczRozwidlenie, {}, 0}, -1, odczytajPort()).skutek;
    pokazZmianyLancucha();
    if (skutek == SkutekSterowania::Wykonano) {
        labelRozwidlenie->parentWidget()->hide();
        return;
    }
    QString komunikat;
    switch (skutek) {
        case SkutekSterowania::NiePoprawne:
            komunikat = Wlasne::tr("Zapisany dluzszy lancuch nie jest poprawny - usunieto go.");
            break;
        case SkutekSterowania::BrakRozwidlenia:
        case SkutekSterowania::NieDluzsze:
            komunikat = Wlasne::tr("Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.");
            break;
        default:
            komunikat = Wlasne::tr("Nie udalo sie zapisac lancucha - zostaje przy swoim.");
            break;
    }
    if (skutek != SkutekSterowania::BladZapisu) labelRozwidlenie->parentWidget()->hide();
    QMessageBox::information(this, Wlasne::tr("Przelacz lancuch"), komunikat);
}

void MainWindow::naPodazajZaNajdluzszym(bool wlaczone) {
    zapiszMalyPlik(plikPodazania, wlaczone ? QStringLiteral("1\n") : QStringLiteral("0\n"));
    silnik->ustawPodazanieZaNajdluzszym(wlaczone);
}
