// The send tab.
#include "mainwindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTextDocument>

#include <cstdint>
#include <string>

#include "ledger/amount.h"
#include "network/node_engine.h"
#include "ledger/coin.h"
#include "ui_mainwindow.h"
#include "wallet/wallet.h"
#include "app/own_texts.h"

namespace {
// Below the question: the known node's name, then the whole address.
QString opisOdbiorcy(const std::string& odbiorca, const QString& nazwa) {
    QString opis;
    if (!nazwa.isEmpty()) opis = Wlasne::tr("Odbiorca: %1").arg(nazwa) + "\n";
    opis += Wlasne::tr("Pelny adres odbiorcy: %1").arg(QString::fromStdString(odbiorca));
    // A name from another node is never taken as markup.
    return Qt::mightBeRichText(opis) ? Qt::convertFromPlainText(opis, Qt::WhiteSpaceNormal) : opis;
}
}  // namespace

void MainWindow::naWyslij() {
    const std::string wpisany = ui->editOdbiorca->text().toStdString();
    if (!czyPoprawnyKlucz(wpisany)) {
        ui->labelStatusWyslij->setText(tr("Niepoprawny format klucza publicznego odbiorcy."));
        return;
    }
    const std::string odbiorca = normalizujKlucz(wpisany);

    bool ok = false;
    const std::int64_t kwota = parsujKwote(ui->editKwota->text().toStdString(), ok);
    if (!ok || kwota <= 0) {
        ui->labelStatusWyslij->setText(tr("Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku)."));
        return;
    }

    const std::string adres = portfel.kluczPublicznyHex();
    const QString symbol = QString::fromStdString(symbolMonety);
    // The node keeps every balance; no walk over the chain.
    const std::int64_t saldo = silnik->lancuch().saldo(adres);
    if (saldo < kwota) {
        ui->labelStatusWyslij->setText(
            tr("Za malo srodkow - masz %1 %2.").arg(QString::fromStdString(formatujKwote(saldo)), symbol));
        return;
    }

    QMessageBox pytanie(
        QMessageBox::Question, tr("Potwierdz wyslanie"),
        tr("Na pewno wyslac %1 %2 do %3?\n\nTransakcji w blockchainie NIE da sie cofnac.")
            .arg(QString::fromStdString(formatujKwote(kwota)), symbol, skrocKlucz(QString::fromStdString(odbiorca))),
        QMessageBox::Yes | QMessageBox::No, this);
    pytanie.setDefaultButton(QMessageBox::No);
    pytanie.setInformativeText(opisOdbiorcy(odbiorca, nazwaZnanegoWezla(odbiorca)));
    pytanie.exec();
    if (pytanie.standardButton(pytanie.clickedButton()) != QMessageBox::Yes) return;

    // Checked again, signed, mined and appended in one step on the node's
    // current chain: the balance may have changed since the question.
    // The tool's `send` does the same; the push is reported with context 0.
    const OdpowiedzSterowania odpowiedz =
        silnik->wykonaj({PolecenieSterowania::Wyslij, odbiorca, kwota}, 0, odczytajPort());
    if (odpowiedz.skutek == SkutekSterowania::ZaMaloSrodkow) {
        ui->labelStatusWyslij->setText(
            tr("Za malo srodkow - masz %1 %2.").arg(QString::fromStdString(formatujKwote(odpowiedz.saldo)), symbol));
        pokazZmianyLancucha();
        return;
    }
    if (odpowiedz.skutek != SkutekSterowania::Wykonano) {
        ui->labelStatusWyslij->setText(Wlasne::tr("Nie udalo sie zapisac transakcji w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - "
            "nic nie wyslano."));
        pokazZmianyLancucha();
        return;
    }

    ui->editOdbiorca->clear();
    ui->editKwota->clear();
    ui->comboZnaniOdbiorcy->setCurrentIndex(0);
    ui->buttonWyslij->setEnabled(false);
    ui->labelStatusWyslij->setText(tr("Transakcja zapisana lokalnie. Rozglaszanie do sieci..."));
    pokazZmianyLancucha();
}

void MainWindow::naWybranoZnanegoOdbiorce(int indeks) {
    const QString adres = ui->comboZnaniOdbiorcy->itemData(indeks, Qt::UserRole).toString();
    if (!adres.isEmpty()) ui->editOdbiorca->setText(adres);
}
