#include "mainwindow.h"

#include <QEvent>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include "app/chain_models.h"
#include "app/startup.h"
#include "app/view_state.h"
#include "app/window_guard.h"
#include "network/activity_log.h"
#include "wallet/address_book.h"
#include "network/node_folder.h"
#include "network/discovery.h"
#include "network/node_engine.h"
#include "ui_mainwindow.h"

namespace {
// Tab pages that can be taller than a small screen scroll up and down only:
// the page's content still sets the window's smallest width, so nothing is
// cut off at the side. Kept in step with the content as widgets come and go.
class PrzewijaniePionowe : public QObject {
public:
    explicit PrzewijaniePionowe(QScrollArea* przewijanie) : QObject(przewijanie), przewijanie(przewijanie) {
        przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The tab's own background shows through, as on the pages without one.
        przewijanie->viewport()->setAutoFillBackground(false);
        przewijanie->widget()->setAutoFillBackground(false);
        przewijanie->widget()->installEventFilter(this);
        dopasujSzerokosc();
    }

    bool eventFilter(QObject*, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::LayoutRequest) dopasujSzerokosc();
        return false;
    }

private:
    void dopasujSzerokosc() {
        const int szerokosc = przewijanie->widget()->minimumSizeHint().width() +
                              przewijanie->verticalScrollBar()->sizeHint().width() + 2 * przewijanie->frameWidth();
        if (przewijanie->minimumWidth() != szerokosc) przewijanie->setMinimumWidth(szerokosc);
    }

    QScrollArea* przewijanie;
};
}  // namespace

MainWindow::MainWindow(const QString& nazwa, const QString& jezyk, QWidget* parent)
    : MainWindow(nazwa, jezyk, parent, OtwartyLancuch()) {}

MainWindow::MainWindow(const QString& nazwa, const QString& jezyk, OtwartyLancuch otwarty)
    : MainWindow(nazwa, jezyk, nullptr, std::move(otwarty)) {}

MainWindow::MainWindow(const QString& nazwa, const QString& jezyk, QWidget* parent, OtwartyLancuch otwarty)
    : QMainWindow(parent),
      ui(std::make_unique<Ui_MainWindow>()),
      straznik(std::make_shared<StraznikOkna>()),
      lokal(lokalJezyka(jezyk)) {
    straznik->okno = this;
    // The counts in translated texts (%Ln) are written in the default locale.
    QLocale::setDefault(lokal);

    ui->setupUi(this);
    for (QScrollArea* przewijanie : {ui->scrollPrzeglad, ui->scrollWyslij, ui->scrollSiec})
        new PrzewijaniePionowe(przewijanie);
    // One line per entry: uniform heights keep long chain lists cheap to lay out.
    ui->listaBlokow->setUniformItemSizes(true);
    ui->listaOdebranych->setUniformItemSizes(true);
    ui->listaBlokow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->listaOdebranych->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->labelStatusNasluchu->setText(formatujStatus("#e74c3c", tr("Nieaktywny.")));

    nazwaUzytkownika = nazwa;
    if (!nazwaUzytkownika.isEmpty()) setWindowTitle("Kettlebright - " + nazwaUzytkownika);

    connect(ui->buttonKop, &QPushButton::clicked, this, &MainWindow::naKopBlok);
    connect(ui->buttonOdswiez, &QPushButton::clicked, this, &MainWindow::naOdswiez);
    connect(ui->buttonWyslij, &QPushButton::clicked, this, &MainWindow::naWyslij);
    connect(ui->buttonOdswiezLancuch, &QPushButton::clicked, this, &MainWindow::naOdswiezLancuch);
    connect(ui->buttonDodajWezel, &QPushButton::clicked, this, &MainWindow::naDodajWezel);
    connect(ui->buttonDodajSeed, &QPushButton::clicked, this, &MainWindow::naDodajSeed);
    connect(ui->buttonUsunWezel, &QPushButton::clicked, this, &MainWindow::naUsunWezel);
    connect(ui->buttonUsunSeed, &QPushButton::clicked, this, &MainWindow::naUsunSeed);
    connect(ui->buttonRozgloscTeraz, &QPushButton::clicked, this, &MainWindow::naRozgloscTeraz);
    connect(ui->buttonNasluchuj, &QPushButton::clicked, this, &MainWindow::naNasluchuj);
    connect(ui->buttonKopWPetli, &QPushButton::clicked, this, &MainWindow::naKopWPetli);
    connect(ui->buttonKopiujKlucz, &QPushButton::clicked, this, &MainWindow::naKopiujKlucz);
    connect(ui->buttonOdswiezOdebrane, &QPushButton::clicked, this, &MainWindow::naOdswiezOdebrane);
    connect(ui->comboZnaniOdbiorcy, QOverload<int>::of(&QComboBox::activated), this,
            &MainWindow::naWybranoZnanegoOdbiorce);

    ui->editKwota->setPlaceholderText(tr("np. 12.5"));
    // Enter in the amount acts as the button, so not while it is disabled.
    connect(ui->editKwota, &QLineEdit::returnPressed, ui->buttonWyslij, &QPushButton::click);
    connect(ui->editOdbiorca, &QLineEdit::textEdited, this, &MainWindow::naZmianaPolaWysylki);
    connect(ui->editKwota, &QLineEdit::textEdited, this, &MainWindow::naZmianaPolaWysylki);
    connect(ui->comboZnaniOdbiorcy, QOverload<int>::of(&QComboBox::activated), this, &MainWindow::naZmianaPolaWysylki);
    // Enter in either field of a node or a seed adds it.
    for (QLineEdit* pole : {ui->editIpWezla, ui->editPortWezla})
        connect(pole, &QLineEdit::returnPressed, ui->buttonDodajWezel, &QPushButton::click);
    for (QLineEdit* pole : {ui->editIpSeeda, ui->editPortSeeda})
        connect(pole, &QLineEdit::returnPressed, ui->buttonDodajSeed, &QPushButton::click);
    // Tab moves between the fields and buttons, not onto the pages' scroll areas.
    for (QScrollArea* przewijanie : {ui->scrollPrzeglad, ui->scrollWyslij, ui->scrollSiec})
        przewijanie->setFocusPolicy(Qt::NoFocus);
    auto* zamknij = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(zamknij, &QShortcut::activated, this, &QWidget::close);

    connect(this, &MainWindow::nasluchGotowy, this, &MainWindow::naNasluchGotowy);
    connect(this, &MainWindow::wezelWykryty, this, &MainWindow::naWezelWykryty);
    connect(this, &MainWindow::rozgloszonoWTle, this, &MainWindow::naRozgloszonoWTle);
    connect(this, &MainWindow::bootstrapZakonczony, this, &MainWindow::naBootstrapZakonczony);

    identyfikatorWezla = nowyIdentyfikatorWezla();

    // A wallet file that exists but cannot be read is never overwritten: it may
    // be the only copy of the user's key. The start-up refuses to run on it.
    if (!portfel.wczytaj(plikPortfela) && !QFileInfo::exists(QString::fromStdString(plikPortfela)))
        utworzonoPortfelBezFrazy = portfel.zapisz(plikPortfela);

    utworzSilnik(std::move(otwarty));
    zbudujKsiazkeAdresowa();
    zbudujModeleWidokow();
    zbudujFormyList();
    zbudujRozwidlenie();
    zbudujPrzegladPortfela();
    zbudujAktywnosc();
    zbudujPasekStanu();
    wczytajZapamietanyNasluch();

    odswiezWidoki();
    odswiezWezly();
    odswiezSeedy();

    ostatniaZmianaPliku = czasZmianyPlikuLancucha();

    timerPliku = new QTimer(this);
    connect(timerPliku, &QTimer::timeout, this, &MainWindow::naSprawdzZmianyPliku);
    pokazZapisaneRozwidlenie();
    przywrocUkladOkna();
}

MainWindow::~MainWindow() {
    {
        std::lock_guard<std::mutex> blokada(straznik->mutex);
        straznik->okno = nullptr;
    }
    // The refresh thread reads the engine's chain.
    if (watekOdswiezania.joinable()) watekOdswiezania.join();
    silnik.reset();
    ui.reset();
}

void MainWindow::wznowObserwacjePliku() {
    if (!timerPliku->isActive()) timerPliku->start(1000);
}

void MainWindow::wstrzymajObserwacjePliku() {
    if (!nasluchAktywny && !kopanieWPetliAktywne) timerPliku->stop();
}
