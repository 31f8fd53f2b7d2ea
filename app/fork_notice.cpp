// A longer chain refused because it lacks some of the own balance: a notice
// on the overview that lets the user switch to it, and the choice to follow
// the longest chain by itself.
#include "mainwindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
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
    auto* pionowy = new QVBoxLayout(ramka);
    pionowy->setContentsMargins(0, 0, 0, 0);
    auto* uklad = new QHBoxLayout;
    pionowy->addLayout(uklad);
    labelRozwidlenie = new QLabel(ramka);
    labelRozwidlenie->setObjectName(QStringLiteral("labelRozwidlenie"));
    labelRozwidlenie->setWordWrap(true);
    labelRozwidlenie->setStyleSheet(QStringLiteral("color: #c0392b;"));
    buttonPrzelaczNaRozwidlenie = new QPushButton(Wlasne::tr("Przelacz na dluzszy lancuch"), ramka);
    buttonPrzelaczNaRozwidlenie->setObjectName(QStringLiteral("buttonPrzelaczNaRozwidlenie"));
    buttonPodazajZaNajdluzszym = new QPushButton(Wlasne::tr("Podazaj za najdluzszym i przelacz"), ramka);
    buttonPodazajZaNajdluzszym->setObjectName(QStringLiteral("buttonPodazajZaNajdluzszym"));
    uklad->addWidget(labelRozwidlenie, 1);
    uklad->addWidget(buttonPrzelaczNaRozwidlenie);
    uklad->addWidget(buttonPodazajZaNajdluzszym);
    auto* opisPodazania = new QLabel(
        Wlasne::tr("Podazanie za najdluzszym lancuchem: wezel sam przechodzi na dluzszy poprawny lancuch; wlasne "
                   "nagrody z zastapionych blokow moga przepasc, otrzymane platnosci pozostaja chronione."),
        ramka);
    opisPodazania->setObjectName(QStringLiteral("labelOpisPodazania"));
    opisPodazania->setWordWrap(true);
    pionowy->addWidget(opisPodazania);
    ui->layoutPrzeglad->insertWidget(0, ramka);
    ramka->hide();
    connect(buttonPrzelaczNaRozwidlenie, &QPushButton::clicked, this, &MainWindow::naPrzelaczNaRozwidlenie);
    connect(buttonPodazajZaNajdluzszym, &QPushButton::clicked, this, &MainWindow::naPodazajIPrzelacz);
    connect(this, &MainWindow::stanRozwidleniaZmieniony, this, &MainWindow::naStanRozwidlenia);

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
    // Kept by an earlier run: found then, not now.
    zapamietaneRozwidlenie = info.istnieje;
    naStanRozwidlenia(info.istnieje, info.oIleDluzszy, info.brakujaceSaldo);
}

// The engine computes the figures after every change of either chain; the
// notice, the status bar's pointer and the switch all show its latest.
void MainWindow::naStanRozwidlenia(bool istnieje, int oIleDluzszy, qint64 brakujaceSaldo) {
    QWidget* ramka = labelRozwidlenie->parentWidget();
    if (!istnieje) {
        zapamietaneRozwidlenie = false;
        ramka->hide();
        return;
    }
    // While two miners race, forks come and go many times a minute: one line
    // says it, not hundreds.
    const auto teraz = std::chrono::steady_clock::now();
    if (!zapamietaneRozwidlenie && (!rozwidlenieWAktywnosci || teraz - *rozwidlenieWAktywnosci > std::chrono::minutes(10))) {
        zapiszRozwidlenieWAktywnosci(oIleDluzszy, brakujaceSaldo);
        rozwidlenieWAktywnosci = teraz;
    }
    zapamietaneRozwidlenie = true;
    labelRozwidlenie->setText(Wlasne::tr("Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln blokow, ale brakuje w "
                                         "nim %1 Twojego salda.",
                                         nullptr, oIleDluzszy)
                                  .arg(tekstKwoty(brakujaceSaldo)));
    if (buttonPasekRozwidlenia) buttonPasekRozwidlenia->setToolTip(labelRozwidlenie->text());
    ramka->show();
}

void MainWindow::naPrzelaczNaRozwidlenie() {
    // Computed anew at the click: the notice may be a moment old.
    const InformacjaORozwidleniu info = silnik->rozwidlenie();
    naStanRozwidlenia(info.istnieje, info.oIleDluzszy, info.brakujaceSaldo);
    if (!info.istnieje) {
        QMessageBox::information(this, Wlasne::tr("Przelacz lancuch"),
                                 Wlasne::tr("Nie ma juz dluzszego lancucha, na ktory mozna przelaczyc - zostajesz "
                                            "przy swoim."));
        return;
    }
    const auto odpowiedz = QMessageBox::question(
        this, Wlasne::tr("Przelacz lancuch"),
        Wlasne::tr("Przelaczyc na lancuch dluzszy o %Ln blokow? Stracisz %1 swojego salda (nagrody za bloki, ktorych "
                   "tamten lancuch nie ma).",
                   nullptr, info.oIleDluzszy)
            .arg(tekstKwoty(info.brakujaceSaldo)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (odpowiedz != QMessageBox::Yes) return;
    przelaczNaZachowane();
}

void MainWindow::naPodazajIPrzelacz() {
    // The checkbox saves the choice and hands it to the engine.
    checkPodazajZaNajdluzszym->setChecked(true);
    przelaczNaZachowane();
}

void MainWindow::przelaczNaZachowane() {
    // The tool's `fork switch` does the same, pushing the chain it switched to.
    const SkutekSterowania skutek =
        silnik->wykonaj({PolecenieSterowania::PrzelaczRozwidlenie, {}, 0}, -1, odczytajPort()).skutek;
    // wykonaj has computed the fork's figures anew: the notice follows them.
    pokazZmianyLancucha(skutek == SkutekSterowania::Wykonano);
    if (skutek == SkutekSterowania::Wykonano) return;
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
    QMessageBox::information(this, Wlasne::tr("Przelacz lancuch"), komunikat);
}

void MainWindow::naPodazajZaNajdluzszym(bool wlaczone) {
    zapiszMalyPlik(plikPodazania, wlaczone ? QStringLiteral("1\n") : QStringLiteral("0\n"));
    silnik->ustawPodazanieZaNajdluzszym(wlaczone);
}
