// The address book: names for addresses, kept in adresy.txt.
#include <QInputDialog>
#include <QMessageBox>

#include "app/mainwindow.h"
#include "app/own_texts.h"
#include "wallet/address_book.h"

void MainWindow::zbudujKsiazkeAdresowa() {
    ksiazka = std::make_unique<KsiazkaAdresowa>(plikKsiazkiAdresowej);
    ksiazka->wczytaj();
}

void MainWindow::odswiezKsiazkeAdresowa() {}

bool MainWindow::zapiszAdresWKsiazce(const QString& adres, const QString& podpowiedz) {
    if (!ksiazka) return false;
    bool ok = false;
    const QString nazwa = QInputDialog::getText(this, Wlasne::tr("Ksiazka adresowa"),
                                                Wlasne::tr("Nazwa dla adresu %1:").arg(skrocKlucz(adres)),
                                                QLineEdit::Normal, podpowiedz, &ok);
    if (!ok) return false;
    switch (ksiazka->ustaw(adres.trimmed().toLower().toStdString(), nazwa.toStdString())) {
        case WynikUstawienia::Dodano:
        case WynikUstawienia::Zmieniono:
            odswiezKsiazkeAdresowa();
            return true;
        case WynikUstawienia::ZlyKlucz:
            QMessageBox::warning(this, Wlasne::tr("Ksiazka adresowa"), tr("Niepoprawny format klucza publicznego odbiorcy."));
            return false;
        case WynikUstawienia::ZlaNazwa:
            QMessageBox::warning(this, Wlasne::tr("Ksiazka adresowa"),
                                 Wlasne::tr("Nazwa musi miec od 1 do 64 znakow, bez znakow sterujacych."));
            return false;
        case WynikUstawienia::BladZapisu:
            break;
    }
    QMessageBox::warning(this, Wlasne::tr("Ksiazka adresowa"),
                         Wlasne::tr("Nie udalo sie zapisac pliku adresy.txt (pelny dysk albo brak uprawnien?)."));
    return false;
}
