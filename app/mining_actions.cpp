// Mining one block, the mining loop and the background broadcast.
#include "mainwindow.h"

#include <QCoreApplication>
#include <QTimer>

#include <string>

#include "network/activity_log.h"
#include "network/node_engine.h"
#include "ui_mainwindow.h"
#include "app/own_texts.h"

namespace {
// Shared by the single-block path as the message for any answer other than Wykonano.
QString tekstNieudanegoZapisuBloku() {
    return Wlasne::tr("Nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - blok nie "
        "zostal dodany.");
}
}  // namespace

// Mines one block synchronously through the engine with push context 1. The button stays disabled
// after a success, and naRozgloszonoWTle gives it back once the push reports.
void MainWindow::naKopBlok() {
    ui->buttonKop->setEnabled(false);
    ui->buttonKop->setText(tr("Kopanie..."));
    // Lets the disabled button and its new label paint before wykonaj runs on this thread.
    QCoreApplication::processEvents();

    // Mined and pushed as the tool's `mine` is, the push reported with context 1.
    const OdpowiedzSterowania odpowiedz = silnik->wykonaj({PolecenieSterowania::Kop, {}, 0}, 1, odczytajPort());

    // Called on both outcomes, before the result is checked.
    pokazZmianyLancucha();
    // Every result other than Wykonano is reported as a failed write of the chain file.
    if (odpowiedz.skutek != SkutekSterowania::Wykonano) {
        ui->labelStatusKopania->setText(formatujStatus("#e74c3c", tekstNieudanegoZapisuBloku()));
        ui->buttonKop->setText(tr("Kop blok"));
        ui->buttonKop->setEnabled(true);
        return;
    }
    // The button stays disabled; case 1 of naRozgloszonoWTle restores its label, and re-enables it
    // unless the loop is running.
    ui->buttonKop->setText(tr("Rozglaszanie..."));
}

// Toggles the engine's mining loop. The start branch locks single mining and sending and resets
// the session counters; the stop branch stops the engine and undoes each of those changes.
void MainWindow::naKopWPetli() {
    if (!kopanieWPetliAktywne) {
        // The session's block count starts at zero on every start.
        wykopaneWPetli = 0;
        // The loop's blocks are pushed with the port in the field at the start.
        silnik->ustawWlasnyPort(odczytajPort());
        silnik->uruchomKopanie();
        kopanieWPetliAktywne = true;

        // The same explanation is set as the tooltip of both buttons it disables.
        const QString komunikat =
            tr("Wylaczone podczas 'Kop w petli' - dwa watki nie moga naraz zapisywac\n"
               "lancucha, zeby nic nie zgubic. Zatrzymaj kopanie w petli, zeby odblokowac.");
        ui->buttonKop->setEnabled(false);
        ui->buttonKop->setToolTip(komunikat);
        ui->buttonWyslij->setEnabled(false);
        ui->buttonWyslij->setToolTip(komunikat);
        pokazStatusWysylki(
            tr("Wysylanie wylaczone dopoki trwa 'Kop w petli' (zakladka Przeglad) - zatrzymaj je najpierw."),
            StatusWysylki::Uwaga);
        ui->buttonKopWPetli->setText(tr("Zatrzymaj kopanie"));
        // The count goes through tr's plural argument, 0 at the start of a session.
        ui->labelStatusKopania->setText(tr("Aktywne kopanie w petli. Wykopano: %Ln blokow w tej sesji.", nullptr, 0));
        // Resumed here and paused again by the stop branch.
        wznowObserwacjePliku();
        blokiWPetli = 0;
        probyWPetli = 0;
        czasBlokowWPetliUs = 0;
        // steady_clock is monotonic, so changes to the wall clock do not skew the loop's elapsed
        // time.
        startPetli = std::chrono::steady_clock::now();
        odswiezPasekStanu();
        return;
    }

    // The disabled button also marks a stop under way, and naKopanieZatrzymane checks that.
    ui->buttonKopWPetli->setEnabled(false);
    ui->buttonKopWPetli->setText(tr("Zatrzymywanie..."));
    // Paints the disabled button and its new label before zatrzymajKopanie is called.
    QCoreApplication::processEvents();

    silnik->zatrzymajKopanie();

    kopanieWPetliAktywne = false;
    wstrzymajObserwacjePliku();
    ui->buttonKop->setEnabled(true);
    ui->buttonKop->setToolTip(QString());
    ui->buttonWyslij->setEnabled(true);
    ui->buttonWyslij->setToolTip(QString());
    // Clears the notice put up by the start branch.
    ui->labelStatusWyslij->setText(QString());
    ui->buttonKopWPetli->setText(tr("Kop w petli"));
    ui->buttonKopWPetli->setEnabled(true);
    ui->labelStatusKopania->setText(tr("Nieaktywne."));
    naOdswiezLancuch();
}

// The loop ended by itself: the same way back to idle as a stop, then why.
void MainWindow::naKopanieZatrzymane(bool bladZapisu, const QString& powod) {
    // A failed write is logged even when a stop is already under way and the rest is skipped.
    if (bladZapisu) {
        WpisAktywnosci wpis;
        wpis.rodzaj = RodzajAktywnosci::KopanieBezZapisu;
        dodajAktywnosc({wpis});
    }
    // A stop already under way (its button disabled) finishes by itself.
    if (!kopanieWPetliAktywne || !ui->buttonKopWPetli->isEnabled()) return;
    // Takes the stop branch, since the loop is active and its button enabled; that branch sets
    // "Nieaktywne.", which the next line replaces with the reason.
    naKopWPetli();
    // powod is HTML-escaped, so its text cannot turn into markup in the label.
    ui->labelStatusKopania->setText(formatujStatus(
        "#e74c3c", bladZapisu ? Wlasne::tr("Kopanie w petli zatrzymane: nie udalo sie zapisac bloku w "
                                           "pliku blockchain.dat (pelny dysk albo brak uprawnien?).")
                              : Wlasne::tr("Kopanie w petli zatrzymane przez blad programu: %1").arg(powod.toHtmlEscaped())));
}

// Context 2 routes the result to this tab's button in naRozgloszonoWTle.
void MainWindow::naRozgloscTeraz() {
    ui->buttonRozgloscTeraz->setEnabled(false);
    ui->buttonRozgloscTeraz->setText(tr("Rozglaszanie..."));
    uruchomRozgloszenieWTle(2);
}

// The context is passed through to the engine and comes back as naRozgloszonoWTle's kontekst: 0
// for a send, 1 for a single block, 2 for this button.
void MainWindow::uruchomRozgloszenieWTle(int kontekst) {
    silnik->rozglos(kontekst, odczytajPort());
}

void MainWindow::naRozgloszonoWTle(int sukcesy, int wszystkie, int kontekst) {
    // While the loop runs it alone writes the chain; its stop enables the buttons.
    switch (kontekst) {
        // Single block.
        case 1:
            ui->buttonKop->setText(tr("Kop blok"));
            // The loop's stop enables the button, so it stays off while the loop runs.
            if (!kopanieWPetliAktywne) ui->buttonKop->setEnabled(true);
            break;
        // "Rozglos teraz" button.
        case 2:
            // A node that knows no other node pushes to its seeds.
            if (wszystkie == 0)
                ui->buttonRozgloscTeraz->setText(tr("Brak znanych wezlow!"));
            else if (silnik->wezly().empty())
                ui->buttonRozgloscTeraz->setText(
                    Wlasne::tr("Rozgloszono do seedow: %1/%2").arg(lokal.toString(sukcesy), lokal.toString(wszystkie)));
            else
                ui->buttonRozgloscTeraz->setText(
                    tr("Rozgloszono: %1/%2").arg(lokal.toString(sukcesy), lokal.toString(wszystkie)));
            ui->buttonRozgloscTeraz->setEnabled(true);
            // Puts the label back after 2 s; with this as the timer's context, the lambda is
            // dropped if the window is gone.
            QTimer::singleShot(2000, this, [this] { ui->buttonRozgloscTeraz->setText(tr("Rozglos teraz")); });
            break;
        // Sending.
        case 0:
            if (!kopanieWPetliAktywne) ui->buttonWyslij->setEnabled(true);
            if (wszystkie == 0) {
                pokazStatusWysylki(tr("Transakcja zapisana lokalnie. Brak znanych wezlow - dodaj wezel w zakladce Siec, "
                                      "zeby odbiorca ja zobaczyl."),
                                   StatusWysylki::Uwaga);
            } else if (sukcesy == 0) {
                // The count of known nodes fills %Ln and picks its plural form.
                pokazStatusWysylki(
                    tr("Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %Ln znanych "
                       "wezlow (offline?). Sprobuj \"Rozglos teraz\" w zakladce Siec.",
                       nullptr, wszystkie),
                    StatusWysylki::Blad);
            } else {
                // tr replaces %Ln with wszystkie and arg then fills %1; for example 2 of 3 gives
                // "Rozgloszono do 2/3".
                pokazStatusWysylki(
                    tr("Transakcja wyslana i zapisana. Rozgloszono do %1/%Ln wezlow.", nullptr, wszystkie)
                        .arg(lokal.toString(sukcesy)),
                    StatusWysylki::Sukces);
            }
            break;
        // Any other context changes nothing.
        default:
            break;
    }
}

// Returns -1 when the field is not a base-10 integer; unlike czyPoprawnyPort it checks no range,
// so "70000" comes back as 70000.
int MainWindow::odczytajPort() const {
    bool ok = false;
    const int port = ui->editPortNasluchu->text().toInt(&ok, 10);
    return ok ? port : -1;
}
