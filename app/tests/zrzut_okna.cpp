// Saves pictures of the window's tabs (QWidget::grab) for a look at the
// layout: zrzut_okna <language code> <output folder>. Works in a temporary
// folder with a small chain, a few nodes and seeds.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <sodium.h>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "ledger/chain_file.h"
#include "network/node_list.h"
#include "wallet/phrase.h"
#include "wallet/wallet.h"

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    if (argc < 3 || sodium_init() < 0) return 2;
    const QString kod = argv[1];
    const QString wyjscie = QDir(argv[2]).absolutePath();
    QDir().mkpath(wyjscie);

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QTranslator tlumacz;
    zainstalujTlumacza(tlumacz, kod);
    QTranslator tlumaczWlasny;
    zainstalujTlumaczaWlasnego(tlumaczWlasny, kod);

    Portfel wlasny;
    wlasny.zapisz("moj_portfel.dat");
    const std::string inny(64, 'c');
    Blockchain lancuch;
    std::vector<Blok> bloki = lancuch.pobierzBloki();
    Transakcja przelew{inny, wlasny.kluczPublicznyHex(), 1250000000, "", ""};
    Transakcja wyslany{wlasny.kluczPublicznyHex(), inny, 250000000, "", ""};
    bloki.emplace_back(1, std::vector<Transakcja>{utworzNagrode(inny, nagrodaZaBlok), przelew}, bloki.back().hash);
    bloki.emplace_back(2, std::vector<Transakcja>{utworzNagrode(wlasny.kluczPublicznyHex(), nagrodaZaBlok), wyslany},
                       bloki.back().hash);
    lancuch.zastapBloki(bloki);
    zapiszLancuchDoPliku(lancuch, "blockchain.dat");
    zapiszWezly("wezly.dat", {{"192.168.1.20", 1700, inny, "Ala"}, {"192.168.1.21", 1701, "", ""}});
    zapiszWezly("seedy.dat", {{"10.0.0.5", 7000, "", ""}});

    MainWindow okno(QString::fromUtf8("Zo\xC5\x9B" "ka"));
    okno.show();
    auto* zakladki = okno.findChild<QTabWidget*>("tabWidget");
    for (int i = 0; i < zakladki->count(); ++i) {
        zakladki->setCurrentIndex(i);
        for (int j = 0; j < 20; ++j) QApplication::processEvents();
        okno.grab().save(QString("%1/%2_%3.png").arg(wyjscie, kod).arg(i + 1));
    }
    okno.hide();

    // The start-up dialogs, as shown before the window.
    auto zapiszDialog = [&](QDialog* dialog, const QString& nazwa) {
        dialog->show();
        for (int j = 0; j < 20; ++j) QApplication::processEvents();
        dialog->grab().save(QString("%1/%2_dialog_%3.png").arg(wyjscie, kod, nazwa));
        dialog->hide();
    };
    QString wybranyKod, nazwa;
    WyborPortfela wybor;
    std::vector<std::string> slowa;
    zapiszDialog(zbudujDialogJezyka(wybranyKod).get(), "jezyk");
    zapiszDialog(zbudujDialogNazwy(nazwa).get(), "nazwa");
    zapiszDialog(zbudujKreatorPortfela(wybor).get(), "kreator");
    zapiszDialog(zbudujDialogFrazy(generujFraze()).get(), "fraza");
    auto odtwarzanie = zbudujDialogOdtwarzania(slowa);
    odtwarzanie->findChild<QLineEdit*>("editFraza")->setText("abandon ability able");
    odtwarzanie->findChild<QPushButton*>("buttonOdtworzPortfel")->click();
    zapiszDialog(odtwarzanie.get(), "odtwarzanie");
    return 0;
}
