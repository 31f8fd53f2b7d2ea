// The send tab.
#include "mainwindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdint>
#include <limits>
#include <string>

#include "ledger/amount.h"
#include "network/node_engine.h"
#include "ledger/coin.h"
#include "ui_mainwindow.h"
#include "wallet/wallet.h"
#include "app/own_texts.h"

namespace {
// Digits with at most 8 places after one point or comma: a number that only
// too large a value keeps parsujKwote from taking.
bool czyZapisKwoty(const QString& tekst) {
    static const QRegularExpression zapis(QStringLiteral("^[0-9]+([.,][0-9]{1,8})?$"));
    return zapis.match(tekst).hasMatch();
}

// Below the question: the address's name, then the whole address.
QString opisOdbiorcy(const std::string& odbiorca, const QString& nazwa) {
    QString opis;
    if (!nazwa.isEmpty()) opis = Wlasne::tr("Odbiorca: %1").arg(nazwa) + "\n";
    opis += Wlasne::tr("Pelny adres odbiorcy: %1").arg(QString::fromStdString(odbiorca));
    // A name from another node is never taken as markup.
    return Qt::mightBeRichText(opis) ? Qt::convertFromPlainText(opis, Qt::WhiteSpaceNormal) : opis;
}
}  // namespace

void MainWindow::naWyslij() {
    buttonZapiszOdbiorce->hide();
    // A pasted address often brings a space or a line end with it.
    const std::string wpisany = ui->editOdbiorca->text().trimmed().toStdString();
    if (!czyPoprawnyKlucz(wpisany)) {
        pokazStatusWysylki(tr("Niepoprawny format klucza publicznego odbiorcy."), StatusWysylki::Blad);
        return;
    }
    const std::string odbiorca = normalizujKlucz(wpisany);

    bool ok = false;
    const QString tekstKwoty = ui->editKwota->text().trimmed();
    const std::int64_t kwota = parsujKwote(tekstKwoty.toStdString(), ok);
    if (!ok && czyZapisKwoty(tekstKwoty)) {
        pokazStatusWysylki(Wlasne::tr("Za duza kwota - najwiecej mozna wpisac %1 %2.")
                               .arg(QString::fromStdString(formatujKwote(std::numeric_limits<std::int64_t>::max())),
                                    QString::fromStdString(symbolMonety)),
                           StatusWysylki::Blad);
        return;
    }
    if (!ok || kwota <= 0) {
        pokazStatusWysylki(tr("Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku)."), StatusWysylki::Blad);
        return;
    }

    const std::string adres = portfel.kluczPublicznyHex();
    const QString symbol = QString::fromStdString(symbolMonety);
    // The node keeps every balance; no walk over the chain.
    const std::int64_t saldo = silnik->lancuch().saldo(adres);
    if (saldo < kwota) {
        pokazStatusWysylki(tr("Za malo srodkow - masz %1 %2.").arg(QString::fromStdString(formatujKwote(saldo)), symbol),
                           StatusWysylki::Blad);
        return;
    }

    QMessageBox pytanie(
        QMessageBox::Question, tr("Potwierdz wyslanie"),
        tr("Na pewno wyslac %1 %2 do %3?\n\nTransakcji w blockchainie NIE da sie cofnac.")
            .arg(QString::fromStdString(formatujKwote(kwota)), symbol, skrocKlucz(QString::fromStdString(odbiorca))),
        QMessageBox::Yes | QMessageBox::No, this);
    pytanie.setDefaultButton(QMessageBox::No);
    pytanie.setInformativeText(opisOdbiorcy(odbiorca, nazwaAdresu(odbiorca)));
    pytanie.exec();
    if (pytanie.standardButton(pytanie.clickedButton()) != QMessageBox::Yes) return;

    // Checked again, signed, mined and appended in one step on the node's
    // current chain: the balance may have changed since the question.
    // The tool's `send` does the same; the push is reported with context 0.
    const OdpowiedzSterowania odpowiedz =
        silnik->wykonaj({PolecenieSterowania::Wyslij, odbiorca, kwota}, 0, odczytajPort());
    if (odpowiedz.skutek == SkutekSterowania::ZaMaloSrodkow) {
        pokazStatusWysylki(
            tr("Za malo srodkow - masz %1 %2.").arg(QString::fromStdString(formatujKwote(odpowiedz.saldo)), symbol),
            StatusWysylki::Blad);
        pokazZmianyLancucha();
        return;
    }
    if (odpowiedz.skutek != SkutekSterowania::Wykonano) {
        pokazStatusWysylki(Wlasne::tr("Nie udalo sie zapisac transakcji w pliku blockchain.dat (pelny dysk albo brak "
                                      "uprawnien?) - nic nie wyslano."),
                           StatusWysylki::Blad);
        pokazZmianyLancucha();
        return;
    }

    ui->editOdbiorca->clear();
    ui->editKwota->clear();
    ui->comboZnaniOdbiorcy->setCurrentIndex(0);
    ui->buttonWyslij->setEnabled(false);
    pokazStatusWysylki(tr("Transakcja zapisana lokalnie. Rozglaszanie do sieci..."), StatusWysylki::Sukces);
    pokazZmianyLancucha();
    if (odbiorca != adres && nazwaAdresu(odbiorca).isEmpty()) {
        odbiorcaDoZapisania = QString::fromStdString(odbiorca);
        buttonZapiszOdbiorce->show();
    }
}

void MainWindow::pokazStatusWysylki(const QString& tekst, StatusWysylki rodzaj) {
    const char* kolor = rodzaj == StatusWysylki::Blad ? "#c0392b" : rodzaj == StatusWysylki::Sukces ? "#1e8449" : "#b9770e";
    ui->labelStatusWyslij->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(kolor)));
    ui->labelStatusWyslij->setText(tekst);
}

void MainWindow::naZmianaPolaWysylki() {
    buttonZapiszOdbiorce->hide();
    // What the status said was about the fields as they were; not the loop's notice.
    if (ui->buttonWyslij->isEnabled()) ui->labelStatusWyslij->clear();
}

void MainWindow::naWybranoZnanegoOdbiorce(int indeks) {
    const QString adres = ui->comboZnaniOdbiorcy->itemData(indeks, Qt::UserRole).toString();
    if (!adres.isEmpty()) ui->editOdbiorca->setText(adres);
}
