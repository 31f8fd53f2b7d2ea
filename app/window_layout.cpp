// The window's place, size and current tab, kept in the folder between runs.
#include "mainwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include "app/startup.h"
#include "network/node_folder.h"
#include "ui_mainwindow.h"

namespace {
// Room left for the window's frame and title bar, which the size excludes.
constexpr int ramkaOkna = 40;
}  // namespace

void MainWindow::przywrocUkladOkna() {
    QStringList pola = wczytajMalyPlik(plikUkladuOkna).split(' ', Qt::SkipEmptyParts);
    // The tab by its name; a number is the place among the five tabs the window had before.
    QString zakladka = pola.size() == 6 ? pola.takeLast() : QString();
    static const QStringList dawneZakladki{"tabPrzeglad", "tabWyslij", "tabOdebrane", "tabLancuch", "tabSiec"};
    bool numer = false;
    const int dawny = zakladka.toInt(&numer);
    if (numer) zakladka = dawny >= 0 && dawny < dawneZakladki.size() ? dawneZakladki[dawny] : QString();
    QVector<int> liczby;
    for (const QString& pole : pola) {
        bool ok = false;
        liczby.append(pole.toInt(&ok));
        if (!ok) liczby.clear();
        if (!ok) break;
    }
    if (liczby.size() == 5 && liczby[2] > 0 && liczby[3] > 0) {
        const QRect zapisany(liczby[0], liczby[1], liczby[2], liczby[3]);
        // Only where a screen still shows it: screens come and go.
        for (QScreen* ekran : QGuiApplication::screens()) {
            const QRect dostepny = ekran->availableGeometry();
            if (!dostepny.intersects(zapisany)) continue;
            resize(zapisany.size().boundedTo(dostepny.size()));
            move(zapisany.topLeft());
            if (liczby[4] == 1) setWindowState(windowState() | Qt::WindowMaximized);
            for (int i = 0; i < ui->tabWidget->count(); ++i)
                if (!zakladka.isEmpty() && ui->tabWidget->widget(i)->objectName() == zakladka)
                    ui->tabWidget->setCurrentIndex(i);
            return;
        }
    }
    QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran) return;
    const QRect dostepny = ekran->availableGeometry();
    const QSize rozmiar = sizeHint().expandedTo(QSize(960, 680)).boundedTo(dostepny.size() - QSize(0, ramkaOkna));
    resize(rozmiar);
    move(dostepny.center() - QPoint(rozmiar.width() / 2, (rozmiar.height() + ramkaOkna) / 2));
}

void MainWindow::zapiszUkladOkna() const {
    const QRect zwykly = isMaximized() ? normalGeometry() : QRect(pos(), size());
    zapiszMalyPlik(plikUkladuOkna, QStringLiteral("%1 %2 %3 %4 %5 %6")
                                       .arg(zwykly.x())
                                       .arg(zwykly.y())
                                       .arg(zwykly.width())
                                       .arg(zwykly.height())
                                       .arg(isMaximized() ? 1 : 0)
                                       .arg(ui->tabWidget->currentWidget()->objectName()));
}

void MainWindow::closeEvent(QCloseEvent* zdarzenie) {
    zapiszUkladOkna();
    QMainWindow::closeEvent(zdarzenie);
}
