// The history tab: the own history with dates, kinds, the other side's name,
// filter, search, folded mining runs, and the export to CSV.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/history_model.h"
#include "app/mainwindow.h"
#include "app/own_texts.h"
#include "app/view_state.h"
#include "ledger/history_csv.h"
#include "ui_mainwindow.h"

void MainWindow::zbudujHistorie() {
    // Wraps nazwaAdresu so the model asks for a name each time a row is shown; the address book is
    // tried first, then the node list, and an empty text means no name.
    const NazwaAdresu nazwa = [this](const std::string& adres) { return nazwaAdresu(adres); };
    // The model keeps a reference to the views' history rather than a copy, and the window owns it
    // as parent.
    modelHistorii = new ModelHistorii(stanWidokow().historia, nazwa, lokal, this);

    auto* strona = new QWidget(ui->tabWidget);
    strona->setObjectName(QStringLiteral("tabHistoria"));
    auto* uklad = new QVBoxLayout(strona);
    auto* gora = new QHBoxLayout;
    auto* filtr = new QComboBox(strona);
    filtr->setObjectName(QStringLiteral("comboFiltrHistorii"));
    filtr->addItems({Wlasne::tr("Wszystko"), Wlasne::tr("Otrzymane"), Wlasne::tr("Wyslane"), Wlasne::tr("Wykopane")});
    auto* szukaj = new QLineEdit(strona);
    szukaj->setObjectName(QStringLiteral("editSzukajHistorii"));
    szukaj->setPlaceholderText(Wlasne::tr("Szukaj: nazwa, klucz, kwota"));
    szukaj->setClearButtonEnabled(true);
    auto* zwin = new QCheckBox(Wlasne::tr("Zwin kopanie"), strona);
    zwin->setObjectName(QStringLiteral("checkZwinKopanie"));
    zwin->setToolTip(Wlasne::tr("Nagrody z kolejnych wykopanych blokow w jednym wierszu."));
    auto* eksport = new QPushButton(Wlasne::tr("Eksportuj do CSV..."), strona);
    eksport->setObjectName(QStringLiteral("buttonEksportHistorii"));
    gora->addWidget(filtr);
    gora->addWidget(szukaj, 1);
    gora->addWidget(zwin);
    gora->addWidget(eksport);
    uklad->addLayout(gora);

    tabelaHistorii = new QTableView(strona);
    tabelaHistorii->setObjectName(QStringLiteral("tabelaHistorii"));
    tabelaHistorii->setModel(modelHistorii);
    tabelaHistorii->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelaHistorii->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelaHistorii->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelaHistorii->setWordWrap(false);
    tabelaHistorii->setAlternatingRowColors(true);
    tabelaHistorii->verticalHeader()->hide();
    // One height for every row: a long history stays cheap to lay out.
    tabelaHistorii->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font's line height plus 6 pixels.
    tabelaHistorii->verticalHeader()->setDefaultSectionSize(tabelaHistorii->fontMetrics().height() + 6);
    tabelaHistorii->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabelaHistorii->horizontalHeader()->setSectionResizeMode(ModelHistorii::Strona, QHeaderView::Stretch);
    // Columns as wide as their longest usual texts, the other side takes the rest.
    const QFontMetrics miara = tabelaHistorii->fontMetrics();
    const auto szerokosc = [&](const QString& wzor) { return miara.horizontalAdvance(wzor) + 16; };
    // The model's signed text for a very large negative amount gives the widest amount text
    // usually seen; the Kwota and SaldoPo columns use it.
    const QString kwota = modelHistorii->tekstKwotyZeZnakiem(-9999999999999999);
    tabelaHistorii->setColumnWidth(ModelHistorii::Data,
                                   szerokosc(lokal.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat)));
    tabelaHistorii->setColumnWidth(ModelHistorii::Rodzaj, szerokosc(Wlasne::tr("Wykopano %Ln blokow", nullptr, 888)));
    tabelaHistorii->setColumnWidth(ModelHistorii::Kwota, szerokosc(kwota));
    // A folded run shows a range of two block numbers, so half of that text is enough here. For a
    // range text 184 px wide, szerokosc gives 200, halved to 100, plus 8 makes 108, which is 92
    // plus the same 16 px margin.
    tabelaHistorii->setColumnWidth(ModelHistorii::Blok, szerokosc(lokal.toString(8888888) + " - " + lokal.toString(8888888)) / 2 + 8);
    tabelaHistorii->setColumnWidth(ModelHistorii::SaldoPo, szerokosc(kwota));
    // Newest first until a column is chosen.
    tabelaHistorii->horizontalHeader()->setSortIndicator(-1, Qt::DescendingOrder);
    // Turning sorting on makes the view sort by the current indicator. Because the indicator was
    // set to -1 first, this reaches the model as sortuj(-1, Descending), which is the newest-first
    // order, and not a sort by the date column.
    tabelaHistorii->setSortingEnabled(true);
    tabelaHistorii->setContextMenuPolicy(Qt::CustomContextMenu);
    uklad->addWidget(tabelaHistorii, 1);

    // The tab goes right after the received tab.
    const int poOdebranych = ui->tabWidget->indexOf(ui->tabOdebrane) + 1;
    ui->tabWidget->insertTab(poOdebranych, strona, Wlasne::tr("Historia"));

    const auto filtruj = [this, filtr, szukaj] {
        // The combo's items are in the same order as ModelHistorii::Rodzaje, so the index is cast
        // directly to the enum; reordering either one breaks the filter. The search text is read
        // at each call, so a change of kind applies any typed text at once.
        modelHistorii->ustawFiltr(static_cast<ModelHistorii::Rodzaje>(filtr->currentIndex()), szukaj->text());
    };
    connect(filtr, QOverload<int>::of(&QComboBox::currentIndexChanged), this, filtruj);
    // A long history is searched once typing pauses.
    auto* opoznienie = new QTimer(strona);
    opoznienie->setSingleShot(true);
    opoznienie->setInterval(250);
    // Each edit restarts the single-shot timer, so the filter runs once, 250 ms after the last
    // keystroke.
    connect(szukaj, &QLineEdit::textChanged, opoznienie, QOverload<>::of(&QTimer::start));
    connect(opoznienie, &QTimer::timeout, this, filtruj);
    connect(zwin, &QCheckBox::toggled, this, [this](bool wlaczone) { modelHistorii->ustawZwijanie(wlaczone); });
    connect(eksport, &QPushButton::clicked, this, [this] {
        const QString sciezka = QFileDialog::getSaveFileName(this, Wlasne::tr("Eksport historii"),
                                                             QStringLiteral("historia.csv"),
                                                             Wlasne::tr("Pliki CSV (*.csv)"));
        // An empty path means the dialog was cancelled.
        if (sciezka.isEmpty()) return;
        if (!eksportujHistorie(sciezka))
            QMessageBox::warning(this, Wlasne::tr("Eksport historii"),
                                 Wlasne::tr("Nie udalo sie zapisac pliku %1.").arg(sciezka));
    });
    connect(tabelaHistorii, &QTableView::activated, this,
            [this](const QModelIndex& indeks) { pokazWpisHistorii(indeks.row()); });
    connect(tabelaHistorii, &QWidget::customContextMenuRequested, this, [this](const QPoint& miejsce) {
        // From the keyboard the menu is for the current row.
        QModelIndex indeks = tabelaHistorii->indexAt(miejsce);
        QPoint gdzie = miejsce;
        if (!indeks.isValid()) {
            indeks = tabelaHistorii->currentIndex();
            // The menu is placed at the centre of the current cell, in viewport coordinates,
            // because exec maps the point from the viewport.
            gdzie = tabelaHistorii->visualRect(indeks).center();
        }
        // This happens when nothing is under the cursor and no row is current.
        if (!indeks.isValid()) return;
        const int rzad = indeks.row();
        // The key comes from column 0's RolaKlucza. It is empty when the entry has no other side,
        // and then copying and saving are disabled.
        const QString klucz = modelHistorii->index(rzad, 0).data(ModelHistorii::RolaKlucza).toString();
        QMenu menu(this);
        QAction* kopiuj = menu.addAction(Wlasne::tr("Kopiuj klucz"));
        kopiuj->setEnabled(!klucz.isEmpty());
        QAction* pokaz = menu.addAction(Wlasne::tr("Pokaz caly wpis"));
        QAction* zapisz = menu.addAction(Wlasne::tr("Zapisz adres w ksiazce adresowej..."));
        zapisz->setEnabled(!klucz.isEmpty());
        // exec blocks until the menu closes. It returns null when the menu is dismissed, and then
        // none of the actions below match.
        QAction* wybrana = menu.exec(tabelaHistorii->viewport()->mapToGlobal(gdzie));
        if (wybrana == kopiuj) QGuiApplication::clipboard()->setText(klucz, QClipboard::Clipboard);
        if (wybrana == pokaz) pokazWpisHistorii(rzad);
        if (wybrana == zapisz) zapiszAdresWKsiazce(klucz, nazwaAdresu(klucz.toStdString()));
    });
}

// The row's entries: each one in full, or a folded run summed up.
void MainWindow::pokazWpisHistorii(int rzad) {
    // This guard drops an invalid index's -1 and any row past the model's count.
    if (rzad < 0 || rzad >= modelHistorii->rowCount()) return;
    const HistoriaWlasna& historia = stanWidokow().historia;
    const std::size_t pierwszy = modelHistorii->pierwszyWpis(rzad);
    const std::size_t ile = modelHistorii->ileWpisow(rzad);
    // Entries are stored oldest first, so the last entry of the row's range is the newest one of a
    // folded run. Its time becomes the dialog's date.
    const WpisHistorii& ostatni = historia.wpisy()[pierwszy + ile - 1];
    // Kind, amount, block and balance are read from the table's own texts. This way a folded run
    // shows the same summed amount and block range as its row.
    const auto kolumna = [&](int k) { return modelHistorii->index(rzad, k).data().toString(); };
    QStringList linie;
    linie << Wlasne::tr("Data: %1").arg(lokal.toString(QDateTime::fromSecsSinceEpoch(ostatni.czas), QLocale::LongFormat))
          << Wlasne::tr("Rodzaj: %1").arg(kolumna(ModelHistorii::Rodzaj));
    // An empty key means no other side, and then the name and key lines are left out.
    const std::string& klucz = historia.klucz(ostatni);
    if (!klucz.empty()) {
        const QString nazwa = nazwaAdresu(klucz);
        linie << Wlasne::tr("Druga strona: %1").arg(nazwa.isEmpty() ? Wlasne::tr("(bez nazwy)") : nazwa)
              << Wlasne::tr("Klucz: %1").arg(QString::fromStdString(klucz));
    }
    linie << Wlasne::tr("Kwota: %1").arg(kolumna(ModelHistorii::Kwota))
          << Wlasne::tr("Blok: %1").arg(kolumna(ModelHistorii::Blok))
          << Wlasne::tr("Saldo po: %1").arg(kolumna(ModelHistorii::SaldoPo));
    QMessageBox okno(QMessageBox::Information, Wlasne::tr("Wpis historii"), linie.join('\n'), QMessageBox::Close, this);
    okno.setObjectName(QStringLiteral("oknoWpisuHistorii"));
    // Names come from other nodes: plain text only.
    okno.setTextFormat(Qt::PlainText);
    okno.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    okno.exec();
}

bool MainWindow::eksportujHistorie(const QString& sciezka) {
    const HistoriaWlasna& historia = stanWidokow().historia;
    // Entries of the DoSiebie kind are exported with the wallet's own key and name instead of a
    // partner's.
    const std::string wlasny = portfel.kluczPublicznyHex();
    // Names and kinds once each: a long history has few partners.
    std::vector<std::string> nazwy;
    // nazwy is built in the order of historia.klucze(), so an entry's strona indexes it directly.
    for (const std::string& klucz : historia.klucze()) nazwy.push_back(nazwaAdresu(klucz).toStdString());
    const std::string nazwaWlasna = nazwaAdresu(wlasny).toStdString();
    // This array is indexed by the kind's integer value; the loop fills the text for each of the
    // four kinds listed.
    std::string rodzaje[4];
    for (const RodzajHistorii r : {RodzajHistorii::Otrzymano, RodzajHistorii::Wyslano, RodzajHistorii::Wykopano,
                                   RodzajHistorii::DoSiebie})
        rodzaje[static_cast<int>(r)] = ModelHistorii::tekstRodzaju(r).toStdString();
    std::vector<WierszCsvHistorii> wiersze;
    // The loop walks the model's rows, so the file follows the tab's current filter and order.
    for (int rzad = 0; rzad < modelHistorii->rowCount(); ++rzad) {
        const std::size_t pierwszy = modelHistorii->pierwszyWpis(rzad);
        // A folded run gives each of its entries, newest first as the rows.
        for (std::size_t i = pierwszy + modelHistorii->ileWpisow(rzad); i-- > pierwszy;) {
            const WpisHistorii& wpis = historia.wpisy()[i];
            const bool doSiebie = wpis.rodzaj == RodzajHistorii::DoSiebie;
            // The name is the own name for DoSiebie, the partner's cached name when strona is 0 or
            // more, and empty otherwise.
            const std::string& nazwa =
                doSiebie ? nazwaWlasna : wpis.strona >= 0 ? nazwy[static_cast<std::size_t>(wpis.strona)] : std::string();
            // The balance after an entry comes from the history by the entry's index, and not from
            // the row, so each entry of a folded run gets its own balance.
            wiersze.push_back({wpis.czas, rodzaje[static_cast<int>(wpis.rodzaj)], doSiebie ? wlasny : historia.klucz(wpis),
                               nazwa, wpis.kwota, wpis.blok, historia.saldoPo(i)});
        }
    }
    // The writer's result is returned; the export button's handler shows a warning when it is
    // false.
    return zapiszCsvHistorii(sciezka.toStdString(), wiersze);
}
