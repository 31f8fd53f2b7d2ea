// The window's node engine: its events come back as the window's signals.
#include "mainwindow.h"

#include "network/node_folder.h"
#include "network/node_engine.h"

namespace {
// Settings shared by every engine the window creates from here on; a function-local static, so it
// is built on first use and the last call to ustawUstawieniaSilnika wins.
UstawieniaWezla& ustawieniaNowychSilnikow() {
    static UstawieniaWezla ustawienia;
    return ustawienia;
}
}  // namespace

// Only replaces the shared copy: an engine that already exists keeps the settings it was given,
// and the change reaches only engines made by later utworzSilnik calls.
void MainWindow::ustawUstawieniaSilnika(const UstawieniaWezla& ustawienia) {
    ustawieniaNowychSilnikow() = ustawienia;
}

void MainWindow::utworzSilnik(OtwartyLancuch otwarty) {
    // A copy, so the window's own address, name and node identifier set below never enter the
    // shared settings.
    UstawieniaWezla ustawienia = ustawieniaNowychSilnikow();
    ustawienia.adres = portfel.kluczPublicznyHex();
    ustawienia.nazwa = nazwaUzytkownika.toStdString();
    ustawienia.identyfikator = identyfikatorWezla;

    // The engine is stopped first in the destructor, so these never outlive the window.
    ZdarzeniaWezla zdarzenia;
    zdarzenia.nasluchGotowy = [this](bool sukces, int port) { emit nasluchGotowy(sukces, port); };
    zdarzenia.wezelWykryty = [this](const std::string& ip, int port) {
        emit wezelWykryty(QString::fromStdString(ip), port);
    };
    zdarzenia.bootstrapZakonczony = [this] { emit bootstrapZakonczony(); };
    zdarzenia.rozgloszono = [this](int sukcesy, int wszystkie, int kontekst) {
        emit rozgloszonoWTle(sukcesy, wszystkie, kontekst);
    };
    zdarzenia.stanRozwidlenia = [this](const InformacjaORozwidleniu& info) {
        emit stanRozwidleniaZmieniony(info.istnieje, info.oIleDluzszy, info.brakujaceSaldo);
    };
    zdarzenia.rundaZakonczona = [this](int sukcesy, int wszystkie, int wstrzymane) {
        emit rundaRozgloszeniaZakonczona(sukcesy, wszystkie, wstrzymane);
    };
    zdarzenia.taktKopania = [this](int wysokosc, std::uint64_t proby, std::int64_t mikrosekundy) {
        // Converted to Qt's fixed-width types for the signal's arguments.
        emit taktKopania(wysokosc, static_cast<quint64>(proby), static_cast<qint64>(mikrosekundy));
    };
    // Emitted on the loop's thread, shown on the window's.
    zdarzenia.kopanieZatrzymane = [this](KoniecKopania koniec, const std::string& powod) {
        emit kopanieZatrzymane(koniec == KoniecKopania::BladZapisu, QString::fromStdString(powod));
    };
    // Queued, so the slot runs from the window's event loop, not inside the engine's call.
    connect(this, &MainWindow::kopanieZatrzymane, this, &MainWindow::naKopanieZatrzymane, Qt::QueuedConnection);
    // A download step reports its progress and also tells the window that the chain changed.
    zdarzenia.pobieranie = [this](int mam, int wszystkie) {
        emit pobieranie(mam, wszystkie);
        emit lancuchOdWezla();
    };
    zdarzenia.lancuchPrzyjety = [this](int) { emit lancuchOdWezla(); };
    zdarzenia.blokWykopany = [this](int wysokosc) { emit blokWykopany(wysokosc); };
    connect(this, &MainWindow::blokWykopany, this, &MainWindow::naBlokWykopany, Qt::QueuedConnection);
    connect(this, &MainWindow::pobieranie, this, &MainWindow::naPobieranie, Qt::QueuedConnection);
    // Built only after every event handler is set; the settings, handlers and opened chain are
    // moved into it.
    silnik = std::make_unique<SilnikWezla>(std::move(ustawienia), std::move(zdarzenia), std::move(otwarty));
    // The tool's mine, send and fork switch in this folder go through this window's node.
    silnik->uruchomSterowanie(plikGniazdaSterowania, portfel);
}
