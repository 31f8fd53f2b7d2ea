// The activity list on the overview: coins received, chains adopted or
// switched to, forks found and a mining loop stopped by a failed save, kept
// in the folder and worded in the language of the window that shows them.
#include <QDateTime>
#include <QGroupBox>
#include <QListWidget>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <set>
#include <tuple>
#include <unordered_map>

#include "app/mainwindow.h"
#include "app/own_texts.h"
#include "app/view_state.h"
#include "ledger/history.h"
#include "network/activity_log.h"
#include "network/node_folder.h"
#include "network/node_list.h"
#include "ui_mainwindow.h"

namespace {
// Current time as whole seconds since the Unix epoch; it stamps activity entries that arrive
// without a time of their own.
std::int64_t teraz() {
    return QDateTime::currentSecsSinceEpoch();
}

}  // namespace

// Builds the activity group on the overview page, then opens the log at plikAktywnosci, reads it
// and fills the list. dodajAktywnosc and pokazAktywnosc use both aktywnosc and listaAktywnosci, so
// this must run before either of them.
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
    // Three text lines plus the frame on both sides. For example, a 16-pixel line and a 1-pixel
    // frame give 16*3 + 2 = 50 pixels.
    listaAktywnosci->setMinimumHeight(listaAktywnosci->fontMetrics().height() * 3 + 2 * listaAktywnosci->frameWidth());
    uklad->addWidget(listaAktywnosci);
    // Above the page's closing spacer, taking the room left.
    ui->layoutPrzeglad->insertWidget(ui->layoutPrzeglad->count() - 1, grupa, 1);

    aktywnosc = std::make_unique<DziennikAktywnosci>(plikAktywnosci);
    aktywnosc->wczytaj();
    pokazAktywnosc();
}

// Puts a batch into the log and onto the list. If the window is in the background, it also raises
// a tray message for the coins received. It returns at once on an empty batch, or when
// zbudujAktywnosc has not yet made the log.
void MainWindow::dodajAktywnosc(const std::vector<WpisAktywnosci>& wpisy) {
    if (!aktywnosc || wpisy.empty()) return;
    std::vector<WpisAktywnosci> nowe = wpisy;
    // Only entries with a zero time are stamped, so entries that carry their own time keep it.
    for (WpisAktywnosci& wpis : nowe)
        if (wpis.czas == 0) wpis.czas = teraz();
    // A failed save keeps the entries shown; the next save writes them too.
    aktywnosc->dodaj(nowe);
    pokazAktywnosc();

    // An active window already shows the list. Without a system tray there is nowhere to show the
    // message.
    if (isActiveWindow() || !QSystemTrayIcon::isSystemTrayAvailable()) return;
    QStringList otrzymane;
    for (const WpisAktywnosci& wpis : nowe)
        if (wpis.rodzaj == RodzajAktywnosci::Otrzymano)
            otrzymane << tekstAktywnosci(wpis, nazwaZnanegoWezla(wpis.nadawca));
    if (otrzymane.isEmpty()) return;
    // The tray icon is made on the first message and reused after that; the window owns it. It
    // uses the window icon, or the standard network-drive icon when the window has none.
    if (!ikonaPowiadomien) {
        QIcon ikona = windowIcon();
        if (ikona.isNull()) ikona = style()->standardIcon(QStyle::SP_DriveNetIcon);
        ikonaPowiadomien = new QSystemTrayIcon(ikona, this);
        ikonaPowiadomien->setToolTip(windowTitle());
    }
    ikonaPowiadomien->show();
    // The message body has one line per received entry, worded the same way as in the list.
    ikonaPowiadomien->showMessage(Wlasne::tr("Otrzymano monety"), otrzymane.join('\n'));
}

// Rebuilds the whole list from the log. The log is walked from its end, so the newest entry comes
// first. Each line is the short local date and time, two spaces, then the entry's text.
void MainWindow::pokazAktywnosc() {
    listaAktywnosci->clear();
    // The node list is read once for all the lines.
    std::unordered_map<std::string, QString> nazwy;
    // Only nodes with both an address and a name go into the map. On a repeated address, emplace
    // keeps the first name.
    for (const WpisWezla& wezel : znaneWezly())
        if (!wezel.adres.empty() && !wezel.nazwa.empty())
            nazwy.emplace(wezel.adres, QString::fromStdString(wezel.nazwa));
    const auto& wpisy = aktywnosc->wpisy();
    for (auto it = wpisy.rbegin(); it != wpisy.rend(); ++it) {
        const QString czas = lokal.toString(QDateTime::fromSecsSinceEpoch(it->czas), QLocale::ShortFormat);
        const auto nazwa = nazwy.find(it->nadawca);
        const QString tekst = tekstAktywnosci(*it, nazwa == nazwy.end() ? QString() : nazwa->second);
        auto* wiersz = new QListWidgetItem(QString("%1  %2").arg(czas, tekst), listaAktywnosci);
        // Entries with a sender get the full sender key as their tooltip; the line itself may show
        // a name or a shortened key.
        if (!it->nadawca.empty()) wiersz->setToolTip(QString::fromStdString(it->nadawca));
    }
}

// Words one entry in the window's language. A non-empty sender name passed in wins. Otherwise the
// shortened key is used, or "-" when the entry has no sender.
QString MainWindow::tekstAktywnosci(const WpisAktywnosci& wpis, const QString& nazwaNadawcy) const {
    // Only a gain gets a leading plus. A loss keeps whatever sign tekstKwoty writes, and zero gets
    // no sign.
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
            // The lost-rewards sentence is added only when replaced blocks held own rewards that
            // the new chain does not keep.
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
    // Reached only for a kind value outside the cases listed above.
    return QString();
}

// Records the state before a chain change so that zakonczZmiane can compare against it: the
// current height and balance, and whether this is the first load. On the first load the version
// equals a default-constructed WersjaLancucha.
void MainWindow::rozpocznijZmiane(ZmianaWidokow& zmiana) {
    const StanWidokow& stan = stanWidokow();
    zmiana.rozpoczeta = true;
    // The first load shows what was there before the window: no activity.
    zmiana.bezAktywnosci = stan.wersja == WersjaLancucha();
    zmiana.wysokoscPrzed = stan.bloki();
    zmiana.saldoPrzed = stan.saldo();
}

// Called when the blocks from height od upward are being replaced. It marks the change as a
// replacement. Unless this is the first load, it also copies the own history entries of those
// blocks into zastapione.
void MainWindow::zapamietajZastapione(ZmianaWidokow& zmiana, std::size_t od) {
    zmiana.zastapiono = true;
    if (zmiana.bezAktywnosci) return;
    const HistoriaWlasna& historia = stanWidokow().historia;
    const std::vector<WpisHistorii>& wpisy = historia.wpisy();
    // Walks back from the end while the entries belong to blocks at or above od, so i stops at the
    // first entry of the replaced range. This relies on the history being ordered by block.
    std::size_t i = wpisy.size();
    while (i > 0 && static_cast<std::size_t>(wpisy[i - 1].blok) >= od) --i;
    // Older pieces of the same change replaced later blocks: kept in chain order.
    zmiana.zastapione.insert(zmiana.zastapione.begin(), wpisy.begin() + static_cast<std::ptrdiff_t>(i), wpisy.end());
}

// Coins received in the blocks the change brought; after a replacement, the
// balance change and the own rewards lost with the replaced blocks.
void MainWindow::zakonczZmiane(const ZmianaWidokow& zmiana) {
    // Nothing is reported when rozpocznijZmiane was not called for this change, or on the first
    // load.
    if (!zmiana.rozpoczeta || zmiana.bezAktywnosci) return;
    const StanWidokow& stan = stanWidokow();
    const HistoriaWlasna& historia = stan.historia;
    // Transfers to us in replaced blocks were already listed as received;
    // a reward kept by the new chain (the same block again) is not lost.
    std::multiset<std::pair<std::int32_t, std::int64_t>> znaneOdebrane;
    std::set<std::tuple<std::int32_t, std::int64_t, std::int64_t>> noweNagrody;
    for (const WpisHistorii& w : zmiana.zastapione)
        if (w.rodzaj == RodzajHistorii::Otrzymano) znaneOdebrane.insert({w.strona, w.kwota});
    std::vector<WpisAktywnosci> wpisy;
    // Starts at pierwszyNowy, clamped to the history size, so a start past the end yields no
    // entries.
    for (std::size_t i = std::min(zmiana.pierwszyNowy, historia.wpisy().size()); i < historia.wpisy().size(); ++i) {
        const WpisHistorii& w = historia.wpisy()[i];
        // New rewards are noted before the Otrzymano test skips the entry. The loss count below
        // needs every reward, not only transfers.
        if (w.rodzaj == RodzajHistorii::Wykopano) noweNagrody.insert({w.blok, w.czas, w.kwota});
        if (w.rodzaj != RodzajHistorii::Otrzymano) continue;
        // Same sender and amount as a transfer already listed from a replaced block: that match is
        // used up and not reported again. For example, replaced blocks held 5 from A and the new
        // blocks hold 5 from A twice: one is skipped and one is reported.
        const auto znany = znaneOdebrane.find({w.strona, w.kwota});
        if (znany != znaneOdebrane.end()) {
            znaneOdebrane.erase(znany);
            continue;
        }
        WpisAktywnosci wpis;
        wpis.czas = teraz();
        wpis.rodzaj = RodzajAktywnosci::Otrzymano;
        wpis.kwota = w.kwota;
        wpis.blok = w.blok;
        wpis.nadawca = historia.klucz(w);
        wpisy.push_back(wpis);
    }
    if (zmiana.zastapiono) {
        WpisAktywnosci zmianaLancucha;
        zmianaLancucha.czas = teraz();
        zmianaLancucha.rodzaj =
            przelaczenieLancucha ? RodzajAktywnosci::PrzelaczonoLancuch : RodzajAktywnosci::PrzyjetoLancuch;
        zmianaLancucha.wysokoscPrzed = static_cast<std::int64_t>(zmiana.wysokoscPrzed);
        zmianaLancucha.wysokoscPo = static_cast<std::int64_t>(stan.bloki());
        // The difference is taken in unsigned arithmetic and cast back, so it wraps rather than
        // overflowing a signed value. For example, 100 before and 70 after gives -30.
        zmianaLancucha.kwota = static_cast<std::int64_t>(static_cast<std::uint64_t>(stan.saldo()) -
                                                         static_cast<std::uint64_t>(zmiana.saldoPrzed));
        // Counts distinct blocks. zastapione is in chain order, so consecutive rewards in the same
        // block count once: entries for blocks 7, 7 and 9 give 2.
        std::int32_t ostatniBlok = -1;
        for (const WpisHistorii& w : zmiana.zastapione) {
            // A reward with the same block, time and amount in the new chain is the same block
            // again and is not counted as lost.
            if (w.rodzaj != RodzajHistorii::Wykopano || noweNagrody.count({w.blok, w.czas, w.kwota})) continue;
            zmianaLancucha.utraconeNagrody += w.kwota;
            if (w.blok != ostatniBlok) ++zmianaLancucha.utraconeBloki;
            ostatniBlok = w.blok;
        }
        // A replacement that changed neither the height nor the balance, and lost no rewards, is
        // left out.
        if (zmianaLancucha.wysokoscPrzed != zmianaLancucha.wysokoscPo || zmianaLancucha.kwota != 0 ||
            zmianaLancucha.utraconeBloki > 0)
            wpisy.push_back(zmianaLancucha);
    }
    dodajAktywnosc(wpisy);
}

// Records a longer chain that is missing part of the balance. czas is not set here; dodajAktywnosc
// stamps it when it is zero.
void MainWindow::zapiszRozwidlenieWAktywnosci(int oIleDluzszy, std::int64_t brakujaceSaldo) {
    WpisAktywnosci wpis;
    wpis.rodzaj = RodzajAktywnosci::Rozwidlenie;
    wpis.dluzszyO = oIleDluzszy;
    wpis.kwota = brakujaceSaldo;
    dodajAktywnosc({wpis});
}
