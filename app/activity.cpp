// The activity list on the overview: coins received, chains adopted or
// switched to, forks found and a mining loop stopped by a failed save, kept
// in the folder and worded in the language of the window that shows them.
#include <QDateTime>
#include <QGroupBox>
#include <QListWidget>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <unordered_map>
#include <unordered_set>

#include "app/mainwindow.h"
#include "app/own_texts.h"
#include "ledger/history.h"
#include "network/activity_log.h"
#include "network/node_folder.h"
#include "network/node_list.h"
#include "ui_mainwindow.h"

namespace {
std::int64_t teraz() {
    return QDateTime::currentSecsSinceEpoch();
}

// Transfers to `wlasny` from another key in blocks [od, end).
template <typename Dzialanie>
void dlaOdebranych(const std::vector<Blok>& bloki, std::size_t od, const std::string& wlasny, Dzialanie dzialanie) {
    for (std::size_t i = od; i < bloki.size(); ++i)
        for (const Transakcja& t : bloki[i].transakcje)
            if (czyOdebrany(t, wlasny)) dzialanie(bloki[i], t);
}

WpisAktywnosci wpisOtrzymania(const Blok& blok, const Transakcja& t) {
    WpisAktywnosci wpis;
    wpis.czas = teraz();
    wpis.rodzaj = RodzajAktywnosci::Otrzymano;
    wpis.kwota = t.kwota;
    wpis.blok = blok.indeks;
    wpis.nadawca = t.nadawca;
    return wpis;
}
}  // namespace

void MainWindow::zbudujAktywnosc() {
    auto* grupa = new QGroupBox(Wlasne::tr("Aktywnosc"), ui->zawartoscPrzeglad);
    grupa->setObjectName(QStringLiteral("groupAktywnosc"));
    auto* uklad = new QVBoxLayout(grupa);
    listaAktywnosci = new QListWidget(grupa);
    listaAktywnosci->setObjectName(QStringLiteral("listaAktywnosci"));
    // Long sentences wrap instead of scrolling sideways.
    listaAktywnosci->setWordWrap(true);
    listaAktywnosci->setTextElideMode(Qt::ElideNone);
    listaAktywnosci->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listaAktywnosci->setResizeMode(QListView::Adjust);
    listaAktywnosci->setAlternatingRowColors(true);
    // It takes the room the page has left, down to three lines, so the page
    // needs no scrolling for it.
    listaAktywnosci->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    listaAktywnosci->setMinimumHeight(listaAktywnosci->fontMetrics().height() * 3 + 2 * listaAktywnosci->frameWidth());
    uklad->addWidget(listaAktywnosci);
    // Above the page's closing spacer, taking the room left.
    ui->layoutPrzeglad->insertWidget(ui->layoutPrzeglad->count() - 1, grupa, 1);

    aktywnosc = std::make_unique<DziennikAktywnosci>(plikAktywnosci);
    aktywnosc->wczytaj();
    pokazAktywnosc();
}

void MainWindow::dodajAktywnosc(const std::vector<WpisAktywnosci>& wpisy) {
    if (!aktywnosc || wpisy.empty()) return;
    std::vector<WpisAktywnosci> nowe = wpisy;
    for (WpisAktywnosci& wpis : nowe)
        if (wpis.czas == 0) wpis.czas = teraz();
    // A failed save keeps the entries shown; the next save writes them too.
    aktywnosc->dodaj(nowe);
    pokazAktywnosc();

    if (isActiveWindow() || !QSystemTrayIcon::isSystemTrayAvailable()) return;
    QStringList otrzymane;
    for (const WpisAktywnosci& wpis : nowe)
        if (wpis.rodzaj == RodzajAktywnosci::Otrzymano)
            otrzymane << tekstAktywnosci(wpis, nazwaZnanegoWezla(wpis.nadawca));
    if (otrzymane.isEmpty()) return;
    if (!ikonaPowiadomien) {
        QIcon ikona = windowIcon();
        if (ikona.isNull()) ikona = style()->standardIcon(QStyle::SP_DriveNetIcon);
        ikonaPowiadomien = new QSystemTrayIcon(ikona, this);
        ikonaPowiadomien->setToolTip(windowTitle());
    }
    ikonaPowiadomien->show();
    ikonaPowiadomien->showMessage(Wlasne::tr("Otrzymano monety"), otrzymane.join('\n'));
}

void MainWindow::pokazAktywnosc() {
    listaAktywnosci->clear();
    // The node list is read once for all the lines.
    std::unordered_map<std::string, QString> nazwy;
    for (const WpisWezla& wezel : znaneWezly())
        if (!wezel.adres.empty() && !wezel.nazwa.empty())
            nazwy.emplace(wezel.adres, QString::fromStdString(wezel.nazwa));
    const auto& wpisy = aktywnosc->wpisy();
    for (auto it = wpisy.rbegin(); it != wpisy.rend(); ++it) {
        const QString czas = lokal.toString(QDateTime::fromSecsSinceEpoch(it->czas), QLocale::ShortFormat);
        const auto nazwa = nazwy.find(it->nadawca);
        const QString tekst = tekstAktywnosci(*it, nazwa == nazwy.end() ? QString() : nazwa->second);
        auto* wiersz = new QListWidgetItem(QString("%1  %2").arg(czas, tekst), listaAktywnosci);
        if (!it->nadawca.empty()) wiersz->setToolTip(QString::fromStdString(it->nadawca));
    }
}

QString MainWindow::tekstAktywnosci(const WpisAktywnosci& wpis, const QString& nazwaNadawcy) const {
    const auto zmianaSalda = [](std::int64_t kwota) { return (kwota > 0 ? "+" : "") + tekstKwoty(kwota); };
    switch (wpis.rodzaj) {
        case RodzajAktywnosci::Otrzymano: {
            QString od = nazwaNadawcy;
            if (od.isEmpty()) od = wpis.nadawca.empty() ? "-" : skrocKlucz(QString::fromStdString(wpis.nadawca));
            return Wlasne::tr("Otrzymano %1 od %2 w bloku #%3.")
                .arg(tekstKwoty(wpis.kwota), od, QString::number(wpis.blok));
        }
        case RodzajAktywnosci::PrzyjetoLancuch:
        case RodzajAktywnosci::PrzelaczonoLancuch: {
            const QString wysokoscPrzed = lokal.toString(static_cast<qlonglong>(wpis.wysokoscPrzed));
            const QString wysokoscPo = lokal.toString(static_cast<qlonglong>(wpis.wysokoscPo));
            QString tekst = wpis.rodzaj == RodzajAktywnosci::PrzyjetoLancuch
                                ? Wlasne::tr("Przyjeto inny lancuch: wysokosc %1 -> %2, zmiana salda: %3.")
                                : Wlasne::tr("Przelaczono na dluzszy lancuch: wysokosc %1 -> %2, zmiana salda: %3.");
            tekst = tekst.arg(wysokoscPrzed, wysokoscPo, zmianaSalda(wpis.kwota));
            if (wpis.utraconeBloki > 0)
                tekst += ' ' + Wlasne::tr("Utracone wlasne nagrody: %1 (zastapione bloki z Twoja nagroda: %2).")
                                   .arg(tekstKwoty(wpis.utraconeNagrody),
                                        lokal.toString(static_cast<qlonglong>(wpis.utraconeBloki)));
            return tekst;
        }
        case RodzajAktywnosci::Rozwidlenie:
            return Wlasne::tr("Znaleziono dluzszy lancuch (dodatkowe bloki: %1), w ktorym brakuje %2 Twojego salda.")
                .arg(lokal.toString(static_cast<qlonglong>(wpis.dluzszyO)), tekstKwoty(wpis.kwota));
        case RodzajAktywnosci::KopanieBezZapisu:
            return Wlasne::tr(
                "Kopanie w petli zatrzymane: nie udalo sie zapisac bloku w pliku blockchain.dat (pelny "
                "dysk albo brak uprawnien?).");
    }
    return QString();
}

void MainWindow::odnotujDopisane(const std::vector<Blok>& nowe) {
    std::vector<WpisAktywnosci> wpisy;
    dlaOdebranych(nowe, 0, portfel.kluczPublicznyHex(),
                  [&](const Blok& blok, const Transakcja& t) { wpisy.push_back(wpisOtrzymania(blok, t)); });
    dodajAktywnosc(wpisy);
}

void MainWindow::odnotujZastapienie(const std::vector<Blok>& nowe, std::size_t zachowane, std::int64_t saldoPrzed,
                                    std::int64_t saldoPo) {
    const std::string wlasny = portfel.kluczPublicznyHex();
    const std::vector<Blok>& stare = lancuch.pobierzBloki();
    WpisAktywnosci zmiana;
    zmiana.czas = teraz();
    zmiana.rodzaj = przelaczenieLancucha ? RodzajAktywnosci::PrzelaczonoLancuch : RodzajAktywnosci::PrzyjetoLancuch;
    zmiana.wysokoscPrzed = static_cast<std::int64_t>(stare.size());
    zmiana.wysokoscPo = static_cast<std::int64_t>(nowe.size());
    zmiana.kwota =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(saldoPo) - static_cast<std::uint64_t>(saldoPrzed));
    // Transfers to us in the replaced blocks were already listed as received.
    std::unordered_set<std::string> znane;
    for (std::size_t i = zachowane; i < stare.size(); ++i) {
        bool nagroda = false;
        for (const Transakcja& t : stare[i].transakcje) {
            if (rodzajWpisu(t, wlasny) == RodzajWpisu::MojaNagroda) {
                nagroda = true;
                zmiana.utraconeNagrody += t.kwota;
            }
            if (czyOdebrany(t, wlasny)) znane.insert(tekstDoPodpisu(t) + '|' + t.podpis);
        }
        if (nagroda) ++zmiana.utraconeBloki;
    }
    std::vector<WpisAktywnosci> wpisy;
    dlaOdebranych(nowe, zachowane, wlasny, [&](const Blok& blok, const Transakcja& t) {
        if (!znane.count(tekstDoPodpisu(t) + '|' + t.podpis)) wpisy.push_back(wpisOtrzymania(blok, t));
    });
    // All old blocks kept: the chain only grew (a file written anew, say).
    const bool zastapione = zachowane < stare.size();
    if (zastapione && (zmiana.wysokoscPrzed != zmiana.wysokoscPo || zmiana.kwota != 0 || zmiana.utraconeBloki > 0))
        wpisy.push_back(zmiana);
    dodajAktywnosc(wpisy);
}

void MainWindow::zapiszRozwidlenieWAktywnosci(int oIleDluzszy, std::int64_t brakujaceSaldo) {
    WpisAktywnosci wpis;
    wpis.rodzaj = RodzajAktywnosci::Rozwidlenie;
    wpis.dluzszyO = oIleDluzszy;
    wpis.kwota = brakujaceSaldo;
    dodajAktywnosc({wpis});
}
