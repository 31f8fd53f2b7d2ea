// The address book: names for addresses, kept in adresy.txt, on a tab of
// their own and offered on the send tab.
#include <QAbstractButton>
#include <QCollator>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "app/mainwindow.h"
#include "app/own_texts.h"
#include "app/std_text.h"
#include "ui_mainwindow.h"
#include "wallet/address_book.h"

namespace {
// The one message for a rejected name, shared by the form and the send-tab dialog.
QString komunikatZlejNazwy() {
    return Wlasne::tr("Nazwa musi miec od 1 do 64 znakow, bez znakow sterujacych.");
}

// The one message for a failed write of the book, shared by saving, renaming and removing.
QString komunikatBleduZapisu() {
    return Wlasne::tr("Nie udalo sie zapisac pliku adresy.txt (pelny dysk albo brak uprawnien?).");
}

// By name, case aside, as a person looks a name up; the key keeps equal names apart.
void wypelnijTabele(QTableWidget* tabela, const KsiazkaAdresowa& ksiazka) {
    // Sorts a copy, so the book's own order is left as it is.
    std::vector<WpisKsiazki> wpisy = ksiazka.wpisy();
    QCollator porownanie;
    porownanie.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(wpisy.begin(), wpisy.end(), [&porownanie](const WpisKsiazki& a, const WpisKsiazki& b) {
        const int wynik = porownanie.compare(q(a.nazwa), q(b.nazwa));
        // Names that compare equal, case aside, fall back to key order. This keeps the row order
        // the same across refreshes.
        return wynik != 0 ? wynik < 0 : a.klucz < b.klucz;
    });

    // Signals are held while the rows are rebuilt, so the selection handler does not copy a
    // half-built row into the form. The blocker lets them go on return.
    const QSignalBlocker cisza(tabela);
    tabela->clearSelection();
    // The row count is set to the entry count first. setItem then replaces every cell, so no row
    // from an earlier fill lingers.
    tabela->setRowCount(static_cast<int>(wpisy.size()));
    const QFont stalaSzerokosc = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int wiersz = 0; wiersz < static_cast<int>(wpisy.size()); ++wiersz) {
        const WpisKsiazki& wpis = wpisy[static_cast<std::size_t>(wiersz)];
        auto* nazwa = new QTableWidgetItem(q(wpis.nazwa));
        // The key is stored in the name cell's UserRole, so the selection handler and wybranyKlucz
        // read it from column 0 alone.
        nazwa->setData(Qt::UserRole, q(wpis.klucz));
        auto* klucz = new QTableWidgetItem(q(wpis.klucz));
        klucz->setFont(stalaSzerokosc);
        tabela->setItem(wiersz, 0, nazwa);
        tabela->setItem(wiersz, 1, klucz);
    }
}

// The key of the selected row; empty when none is selected.
QString wybranyKlucz(const QTableWidget* tabela) {
    // With SelectRows and SingleSelection, selectedRows(0) holds at most one row.
    const QModelIndexList wiersze = tabela->selectionModel()->selectedRows(0);
    if (wiersze.isEmpty()) return QString();
    return wiersze.first().data(Qt::UserRole).toString();
}
}  // namespace

// Loads the book from plikKsiazkiAdresowej, then builds the "Adresy" tab right after the chain
// tab. It also adds a hidden save-recipient button to the send group. The book must exist before
// the table is filled at the end.
void MainWindow::zbudujKsiazkeAdresowa() {
    ksiazka = std::make_unique<KsiazkaAdresowa>(plikKsiazkiAdresowej);
    ksiazka->wczytaj();

    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("tabKsiazka"));
    auto* ukladStrony = new QVBoxLayout(strona);
    auto* grupa = new QGroupBox(Wlasne::tr("Ksiazka adresowa"), strona);
    grupa->setObjectName(QStringLiteral("groupKsiazka"));
    ukladStrony->addWidget(grupa);
    auto* uklad = new QVBoxLayout(grupa);

    tabelaKsiazki = new QTableWidget(0, 2, grupa);
    tabelaKsiazki->setObjectName(QStringLiteral("tabelaKsiazki"));
    tabelaKsiazki->setHorizontalHeaderLabels({Wlasne::tr("Nazwa"), Wlasne::tr("Klucz publiczny")});
    tabelaKsiazki->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelaKsiazki->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelaKsiazki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the form instead of walking its cells.
    tabelaKsiazki->setTabKeyNavigation(false);
    tabelaKsiazki->setWordWrap(false);
    tabelaKsiazki->verticalHeader()->hide();
    // The whole key, always; the name takes what is left but stays readable:
    // a narrow window scrolls the table sideways instead.
    QHeaderView* naglowek = tabelaKsiazki->horizontalHeader();
    naglowek->setSectionResizeMode(0, QHeaderView::Stretch);
    naglowek->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // No column gets narrower than sixteen average characters, so a long name still shows a
    // readable start.
    naglowek->setMinimumSectionSize(tabelaKsiazki->fontMetrics().averageCharWidth() * 16);
    // A few rows even in the smallest window.
    tabelaKsiazki->setMinimumHeight(
        naglowek->sizeHint().height() + 3 * tabelaKsiazki->verticalHeader()->defaultSectionSize() +
        tabelaKsiazki->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * tabelaKsiazki->frameWidth());
    uklad->addWidget(tabelaKsiazki, 1);

    auto* formularz = new QFormLayout;
    editKluczKsiazki = new QLineEdit(grupa);
    editKluczKsiazki->setObjectName(QStringLiteral("editKluczKsiazki"));
    editKluczKsiazki->setPlaceholderText(Wlasne::tr("Klucz publiczny (64 znaki hex)"));
    editNazwaKsiazki = new QLineEdit(grupa);
    editNazwaKsiazki->setObjectName(QStringLiteral("editNazwaKsiazki"));
    editNazwaKsiazki->setPlaceholderText(Wlasne::tr("Nazwa"));
    formularz->addRow(Wlasne::tr("Klucz publiczny:"), editKluczKsiazki);
    formularz->addRow(Wlasne::tr("Nazwa:"), editNazwaKsiazki);
    uklad->addLayout(formularz);

    auto* przyciski = new QHBoxLayout;
    auto* zapisz = new QPushButton(Wlasne::tr("Zapisz"), grupa);
    zapisz->setObjectName(QStringLiteral("buttonZapiszAdres"));
    auto* usun = new QPushButton(Wlasne::tr("Usun wybrany"), grupa);
    usun->setObjectName(QStringLiteral("buttonUsunAdres"));
    przyciski->addWidget(zapisz);
    przyciski->addWidget(usun);
    przyciski->addStretch();
    uklad->addLayout(przyciski);

    labelStatusKsiazki = new QLabel(grupa);
    labelStatusKsiazki->setObjectName(QStringLiteral("labelStatusKsiazki"));
    labelStatusKsiazki->setWordWrap(true);
    // Names are the user's text, never markup.
    labelStatusKsiazki->setTextFormat(Qt::PlainText);
    labelStatusKsiazki->hide();
    uklad->addWidget(labelStatusKsiazki);

    // Tab goes from the table to the key, the name, Zapisz, then Usun.
    QWidget::setTabOrder(tabelaKsiazki, editKluczKsiazki);
    QWidget::setTabOrder(editKluczKsiazki, editNazwaKsiazki);
    QWidget::setTabOrder(editNazwaKsiazki, zapisz);
    QWidget::setTabOrder(zapisz, usun);

    // Placed right after the chain tab; a tab inserted there shifts the later ones by one.
    ui->tabWidget->insertTab(ui->tabWidget->indexOf(ui->tabLancuch) + 1, strona, Wlasne::tr("Adresy"));

    connect(zapisz, &QPushButton::clicked, this, &MainWindow::naZapiszAdres);
    connect(usun, &QPushButton::clicked, this, &MainWindow::naUsunAdres);
    for (QLineEdit* pole : {editKluczKsiazki, editNazwaKsiazki}) {
        // Enter in either field acts as a click on Zapisz.
        connect(pole, &QLineEdit::returnPressed, zapisz, &QPushButton::click);
        // A message answers what was typed: it goes as the typing changes.
        connect(pole, &QLineEdit::textEdited, this, [this] { pokazStatusKsiazki(QString(), false); });
    }
    // The selected entry in the fields: a changed name is a rename.
    connect(tabelaKsiazki, &QTableWidget::itemSelectionChanged, this, [this] {
        const QModelIndexList wiersze = tabelaKsiazki->selectionModel()->selectedRows(0);
        // A cleared selection, such as during wypelnijTabele, leaves the fields as they are.
        if (wiersze.isEmpty()) return;
        editKluczKsiazki->setText(wiersze.first().data(Qt::UserRole).toString());
        editNazwaKsiazki->setText(wiersze.first().data(Qt::DisplayRole).toString());
        pokazStatusKsiazki(QString(), false);
    });

    // Hidden until a recipient is offered for saving. A click asks for a name for
    // odbiorcaDoZapisania, and the button hides only when the save succeeded.
    buttonZapiszOdbiorce = new QPushButton(Wlasne::tr("Zapisz odbiorce w ksiazce adresowej"), ui->groupWyslij);
    buttonZapiszOdbiorce->setObjectName(QStringLiteral("buttonZapiszOdbiorce"));
    buttonZapiszOdbiorce->hide();
    ui->layoutGroupWyslij->insertWidget(ui->layoutGroupWyslij->indexOf(ui->labelStatusWyslij) + 1,
                                        buttonZapiszOdbiorce);
    connect(buttonZapiszOdbiorce, &QPushButton::clicked, this, [this] {
        if (zapiszAdresWKsiazce(odbiorcaDoZapisania)) buttonZapiszOdbiorce->hide();
    });

    // The node list and the views ask the constructor for their first fill.
    wypelnijTabele(tabelaKsiazki, *ksiazka);
}

// Refreshes everything that shows names: the table, the node list, and the block and received
// lists. Those two lists are only repainted, since they word their rows when they are painted.
void MainWindow::odswiezKsiazkeAdresowa() {
    wypelnijTabele(tabelaKsiazki, *ksiazka);
    odswiezWezly();
    ui->listaBlokow->viewport()->update();
    ui->listaOdebranych->viewport()->update();
}

void MainWindow::pokazStatusKsiazki(const QString& tekst, bool blad) {
    // Red for errors, green otherwise; pokazStatusListy then shows the text.
    labelStatusKsiazki->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(blad ? "#c0392b" : "#1e8449")));
    pokazStatusListy(labelStatusKsiazki, tekst);
}

void MainWindow::naZapiszAdres() {
    // The key is trimmed and lowercased before the book checks it. It is written back so the field
    // shows the form that was checked.
    const QString klucz = editKluczKsiazki->text().trimmed().toLower();
    editKluczKsiazki->setText(klucz);
    // The name goes as typed; the book's ustaw judges both the name and the key.
    const WynikUstawienia wynik = ksiazka->ustaw(klucz.toStdString(), editNazwaKsiazki->text().toStdString());
    switch (wynik) {
        case WynikUstawienia::Dodano:
        case WynikUstawienia::Zmieniono: {
            // The message shows the name as the book now holds it, read back by key.
            const QString nazwa = q(ksiazka->nazwa(klucz.toStdString()));
            // The fields are emptied only on success. After an error they keep what was typed, so
            // it can be corrected.
            editKluczKsiazki->clear();
            editNazwaKsiazki->clear();
            odswiezKsiazkeAdresowa();
            pokazStatusKsiazki(wynik == WynikUstawienia::Dodano
                                   ? Wlasne::tr("Dodano \"%1\" do ksiazki adresowej.").arg(nazwa)
                                   : Wlasne::tr("Zmieniono nazwe adresu %1 na \"%2\".").arg(skrocKlucz(klucz), nazwa),
                               false);
            return;
        }
        case WynikUstawienia::ZlyKlucz:
            pokazStatusKsiazki(Wlasne::tr("Niepoprawny klucz publiczny - wpisz 64 znaki szesnastkowe (0-9, a-f)."),
                               true);
            return;
        case WynikUstawienia::ZlaNazwa:
            pokazStatusKsiazki(komunikatZlejNazwy(), true);
            return;
        case WynikUstawienia::BladZapisu:
            // Falls through to the write-error message below, which also covers any result value
            // not listed.
            break;
    }
    pokazStatusKsiazki(komunikatBleduZapisu(), true);
}

void MainWindow::naUsunAdres() {
    const QString klucz = wybranyKlucz(tabelaKsiazki);
    // An empty key means no row is selected; wybranyKlucz returns empty then.
    if (klucz.isEmpty()) {
        pokazStatusKsiazki(Wlasne::tr("Nie wybrano wpisu - zaznacz adres w tabeli."), true);
        return;
    }
    const QString nazwa = q(ksiazka->nazwa(klucz.toStdString()));
    QMessageBox pytanie(QMessageBox::Question, Wlasne::tr("Ksiazka adresowa"),
                        Wlasne::tr("Usunac \"%1\" (%2) z ksiazki adresowej?").arg(nazwa, skrocKlucz(klucz)),
                        QMessageBox::Yes | QMessageBox::No, this);
    // Plain text, so a name holding markup is shown literally. No is the default, so Enter does
    // not remove.
    pytanie.setTextFormat(Qt::PlainText);
    pytanie.setDefaultButton(QMessageBox::No);
    pytanie.exec();
    // Closing the box without Yes, such as with Escape, counts as No.
    if (pytanie.standardButton(pytanie.clickedButton()) != QMessageBox::Yes) return;

    switch (ksiazka->usun(klucz.toStdString())) {
        case WynikUsuniecia::Usunieto:
            editKluczKsiazki->clear();
            editNazwaKsiazki->clear();
            odswiezKsiazkeAdresowa();
            pokazStatusKsiazki(Wlasne::tr("Usunieto \"%1\" z ksiazki adresowej.").arg(nazwa), false);
            return;
        // The entry was already gone. The table is refreshed so it stops showing it.
        case WynikUsuniecia::Brak:
            odswiezKsiazkeAdresowa();
            pokazStatusKsiazki(Wlasne::tr("Tego adresu nie ma juz w ksiazce adresowej."), true);
            return;
        case WynikUsuniecia::BladZapisu:
            break;
    }
    pokazStatusKsiazki(komunikatBleduZapisu(), true);
}

// Asks for a name with podpowiedz prefilled. It returns true only when the book accepted and saved
// it. It returns false without asking when the book has not been built, and false when the dialog
// is cancelled.
bool MainWindow::zapiszAdresWKsiazce(const QString& adres, const QString& podpowiedz) {
    if (!ksiazka) return false;
    bool ok = false;
    const QString nazwa = QInputDialog::getText(this, Wlasne::tr("Ksiazka adresowa"),
                                                Wlasne::tr("Nazwa dla adresu %1:").arg(skrocKlucz(adres)),
                                                QLineEdit::Normal, podpowiedz, &ok);
    if (!ok) return false;
    // The address gets the same trim and lowercasing as the form's key.
    switch (ksiazka->ustaw(adres.trimmed().toLower().toStdString(), nazwa.toStdString())) {
        case WynikUstawienia::Dodano:
        case WynikUstawienia::Zmieniono:
            odswiezKsiazkeAdresowa();
            return true;
        case WynikUstawienia::ZlyKlucz:
            QMessageBox::warning(this, Wlasne::tr("Ksiazka adresowa"),
                                 tr("Niepoprawny format klucza publicznego odbiorcy."));
            return false;
        case WynikUstawienia::ZlaNazwa:
            QMessageBox::warning(this, Wlasne::tr("Ksiazka adresowa"), komunikatZlejNazwy());
            return false;
        case WynikUstawienia::BladZapisu:
            break;
    }
    QMessageBox::warning(this, Wlasne::tr("Ksiazka adresowa"), komunikatBleduZapisu());
    return false;
}
