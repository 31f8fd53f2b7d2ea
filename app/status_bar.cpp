// The status bar: listening, the last push round, chain height, a chain
// download in progress, the pace of the mining loop and a pointer to a fork
// notice. Filled from the window's own state and the engine's reports;
// nothing here reads a file.
#include "mainwindow.h"
#include "app/view_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <initializer_list>
#include <utility>

#include "network/node_engine.h"
#include "ui_mainwindow.h"
#include "app/own_texts.h"

namespace {
// Reports when a widget is shown or hidden within its parent.
class ObserwatorWidocznosci : public QObject {
public:
    ObserwatorWidocznosci(QWidget* obserwowany, std::function<void(bool)> zmiana)
        : QObject(obserwowany), zmiana(std::move(zmiana)) {
        obserwowany->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::ShowToParent) zmiana(true);
        if (zdarzenie->type() == QEvent::HideToParent) zmiana(false);
        return false;
    }

private:
    std::function<void(bool)> zmiana;
};

QToolButton* przyciskPaska(const QString& nazwa, QWidget* rodzic) {
    auto* przycisk = new QToolButton(rodzic);
    przycisk->setObjectName(nazwa);
    przycisk->setAutoRaise(true);
    return przycisk;
}

// A status bar figure asks for no room of its own: the window's smallest
// width never follows it, and a figure without room ends in "...".
class EtykietaSkracana : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter malarz(this);
        const QRect obszar = contentsRect();
        style()->drawItemText(&malarz, obszar, static_cast<int>(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideRight, obszar.width()), foregroundRole());
    }
};

QLabel* etykietaPaska(const QString& nazwa, const QString& napis, QWidget* rodzic) {
    auto* etykieta = new EtykietaSkracana(napis, rodzic);
    etykieta->setObjectName(nazwa);
    etykieta->setContentsMargins(6, 0, 6, 0);
    return etykieta;
}
}  // namespace

void MainWindow::zbudujPasekStanu() {
    QStatusBar* pasek = statusBar();
    buttonPasekNasluchu = przyciskPaska(QStringLiteral("buttonPasekNasluchu"), pasek);
    labelPasekWezly = etykietaPaska(QStringLiteral("labelPasekWezly"), Wlasne::tr("Wezly: -"), pasek);
    labelPasekWezly->setToolTip(
        Wlasne::tr("Wezly, do ktorych dotarlo ostatnie rozgloszenie lancucha, z wszystkich znanych."));
    labelPasekOdebrany = etykietaPaska(QStringLiteral("labelPasekOdebrany"), QString(), pasek);
    labelPasekOdebrany->setToolTip(Wlasne::tr("Kiedy ostatnio przyjeto lancuch od innego wezla."));
    labelPasekOdebrany->hide();
    labelPasekWysokosc = etykietaPaska(QStringLiteral("labelPasekWysokosc"), QString(), pasek);
    labelPasekPobieranie = etykietaPaska(QStringLiteral("labelPasekPobieranie"), QString(), pasek);
    labelPasekPobieranie->hide();
    labelPasekWczytywanie = etykietaPaska(QStringLiteral("labelPasekWczytywanie"), QString(), pasek);
    labelPasekWczytywanie->setToolTip(Wlasne::tr("Listy okna wczytuja lancuch tego wezla."));
    labelPasekWczytywanie->hide();
    labelPasekKopanie = etykietaPaska(QStringLiteral("labelPasekKopanie"), QString(), pasek);
    buttonPasekRozwidlenia = przyciskPaska(QStringLiteral("buttonPasekRozwidlenia"), pasek);
    buttonPasekRozwidlenia->setText(Wlasne::tr("Rozwidlenie lancucha"));
    buttonPasekRozwidlenia->setStyleSheet(QStringLiteral("color: #c0392b;"));
    buttonPasekRozwidlenia->hide();
    // The mining figures take what room is left, so they are the first to be shortened.
    labelPasekKopanie->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (QWidget* element : std::initializer_list<QWidget*>{buttonPasekNasluchu, labelPasekWezly, labelPasekOdebrany,
                                                            labelPasekWysokosc, labelPasekPobieranie,
                                                            labelPasekWczytywanie, labelPasekKopanie,
                                                            buttonPasekRozwidlenia})
        pasek->addPermanentWidget(element, element == labelPasekKopanie ? 1 : 0);

    connect(buttonPasekNasluchu, &QToolButton::clicked, this, [this] { ui->tabWidget->setCurrentWidget(ui->tabSiec); });
    connect(buttonPasekRozwidlenia, &QToolButton::clicked, this,
            [this] { ui->tabWidget->setCurrentWidget(ui->tabPrzeglad); });

    connect(this, &MainWindow::rundaRozgloszeniaZakonczona, this, &MainWindow::naRundaRozgloszeniaZakonczona);
    connect(this, &MainWindow::taktKopania, this, &MainWindow::naTaktKopania);
    connect(this, &MainWindow::lancuchOdWezla, this, &MainWindow::naLancuchOdWezla);

    // A sender that stops mid-way sends no last piece. The label owns the
    // timer: the window's only direct timer is the file watch.
    timerPobierania = new QTimer(labelPasekPobieranie);
    timerPobierania->setObjectName(QStringLiteral("timerPasekPobieranie"));
    timerPobierania->setSingleShot(true);
    timerPobierania->setInterval(10000);
    connect(timerPobierania, &QTimer::timeout, this, &MainWindow::naKoniecPobierania);

    // The fork notice on the overview decides; the bar shows a short pointer
    // to it with the whole notice as its tool tip.
    QWidget* ramka = labelRozwidlenie->parentWidget();
    QPointer<QToolButton> przycisk = buttonPasekRozwidlenia;
    QPointer<QLabel> opis = labelRozwidlenie;
    auto pokaz = [przycisk, opis](bool widoczne) {
        if (!przycisk || !opis) return;
        przycisk->setToolTip(opis->text());
        przycisk->setVisible(widoczne);
    };
    new ObserwatorWidocznosci(ramka, pokaz);
    pokaz(!ramka->isHidden());

    odswiezPasekNasluchu();
    odswiezPasekStanu();
}

void MainWindow::odswiezPasekNasluchu() {
    const QString wskazowka = Wlasne::tr("Kliknij, zeby otworzyc zakladke Siec.");
    if (nasluchAktywny) {
        buttonPasekNasluchu->setText(Wlasne::tr("Nasluch: port %1").arg(odczytajPort()));
        buttonPasekNasluchu->setToolTip(wskazowka);
    } else if (!ui->buttonNasluchuj->isEnabled()) {
        buttonPasekNasluchu->setText(Wlasne::tr("Nasluch: uruchamianie..."));
        buttonPasekNasluchu->setToolTip(wskazowka);
    } else {
        buttonPasekNasluchu->setText(Wlasne::tr("Nasluch: wylaczony"));
        buttonPasekNasluchu->setToolTip(Wlasne::tr("Bez nasluchu inne wezly nie moga przeslac Ci lancucha ani przelewow.") +
                                        "\n" + wskazowka);
    }
}

void MainWindow::pokazWczytywanie(int mam, int wszystkie) {
    if (mam < 0) {
        labelPasekWczytywanie->hide();
        return;
    }
    labelPasekWczytywanie->setText(
        Wlasne::tr("Wczytywanie lancucha: %1 / %Ln blokow", nullptr, wszystkie).arg(lokal.toString(mam)));
    if (labelPasekWczytywanie->isHidden()) labelPasekWczytywanie->show();
}

void MainWindow::odswiezPasekStanu() {
    const std::int64_t wysokosc = wczytywaniePoczatkowe ? silnik->lancuch().wysokosc()
                                                        : static_cast<std::int64_t>(stanWidokow().bloki());
    labelPasekWysokosc->setText(Wlasne::tr("Wysokosc: %1").arg(lokal.toString(wysokosc)));
    // While blocks come in, the mining ticks write the figures.
    if (!kopanieWPetliAktywne)
        labelPasekKopanie->setText(Wlasne::tr("Kopanie: wylaczone"));
    else if (blokiWPetli == 0)
        labelPasekKopanie->setText(Wlasne::tr("Kopanie: pierwszy blok..."));
}

void MainWindow::naRundaRozgloszeniaZakonczona(int sukcesy, int wszystkie, int wstrzymane) {
    const QString opis = Wlasne::tr("Wezly, do ktorych dotarlo ostatnie rozgloszenie lancucha, z wszystkich znanych.");
    if (wstrzymane == 0) {
        labelPasekWezly->setText(Wlasne::tr("Wezly: %1/%2").arg(lokal.toString(sukcesy), lokal.toString(wszystkie)));
        labelPasekWezly->setToolTip(opis);
        return;
    }
    labelPasekWezly->setText(Wlasne::tr("Wezly: %1/%2, wstrzymane: %3")
                                 .arg(lokal.toString(sukcesy), lokal.toString(wszystkie), lokal.toString(wstrzymane)));
    labelPasekWezly->setToolTip(opis + "\n" +
                                Wlasne::tr("Wstrzymane: wezly, ktore ostatnio nie odpowiedzialy. Rozglaszanie w tle "
                                      "pomija je do konca przerwy i nie liczy ich, \"Rozglos teraz\" probuje "
                                      "ich od razu."));
}

void MainWindow::naTaktKopania(int, quint64 proby, qint64 mikrosekundy) {
    // A tick queued before the loop was stopped belongs to no session.
    if (!kopanieWPetliAktywne) return;
    ++blokiWPetli;
    probyWPetli += proby;
    czasBlokowWPetliUs += mikrosekundy;
    const double sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - startPetli).count();
    const double blokowNaMinute = sekundy > 0 ? blokiWPetli * 60.0 / sekundy : 0;
    const qint64 probNaSekunde =
        czasBlokowWPetliUs > 0 ? static_cast<qint64>(probyWPetli * 1e6 / static_cast<double>(czasBlokowWPetliUs)) : 0;
    labelPasekKopanie->setText(tekstKopania(blokowNaMinute, probNaSekunde));
}

QString MainWindow::tekstKopania(double blokowNaMinute, qint64 probNaSekunde) const {
    return Wlasne::tr("Kopanie: %1 blokow/min, %2 prob/s")
        .arg(lokal.toString(blokowNaMinute, 'f', 1), lokal.toString(probNaSekunde));
}

void MainWindow::naPobieranie(int mam, int wszystkie) {
    if (mam >= wszystkie) {
        naKoniecPobierania();
        return;
    }
    // Pieces may come many times a second: only the text changes.
    labelPasekPobieranie->setText(
        Wlasne::tr("Pobieranie lancucha: %1 / %Ln blokow", nullptr, wszystkie).arg(lokal.toString(mam)));
    if (labelPasekPobieranie->isHidden()) labelPasekPobieranie->show();
    timerPobierania->start();
}

void MainWindow::naKoniecPobierania() {
    timerPobierania->stop();
    if (labelPasekPobieranie->isHidden()) return;
    labelPasekPobieranie->hide();
    // The window's copy of the chain catches up with the file watch; the node's is current now.
    labelPasekWysokosc->setText(Wlasne::tr("Wysokosc: %1").arg(lokal.toString(silnik->lancuch().wysokosc())));
}

void MainWindow::naLancuchOdWezla() {
    labelPasekOdebrany->setText(
        Wlasne::tr("Lancuch od wezla: %1").arg(lokal.toString(QTime::currentTime(), QLocale::ShortFormat)));
    if (labelPasekOdebrany->isHidden()) labelPasekOdebrany->show();
}
