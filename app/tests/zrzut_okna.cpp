// Pictures of the whole screen with each tab and dialog of the program, for a
// look at layout and translation: zrzut_okna <language code> <output folder>
// [file name prefix]. Runs on a real X display with a window manager, which
// app/tests/zrzuty_okna.sh sets up (Xvfb, openbox). The start-up runs as the
// user meets it, in the language of jezyk.txt: a wallet restored from a phrase
// over a small chain with nodes, seeds and a stored fork; then a new wallet;
// then the wizard closed; then the refusals. Prints the window's minimum size
// and exits with 1 when the window does not fit the screen (or needs more than
// 700 px of height), 3 when a dialog did not appear.
// Needs xvfb and openbox (apt-get install xvfb openbox), through the script.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "files/folder_lock.h"
#include "ledger/chain_file.h"
#include "network/fork.h"
#include "network/node_list.h"
#include "test_support/chain_helpers.h"
#include "wallet/phrase.h"
#include "wallet/wallet.h"

namespace {
// A 1366x768 screen less a 40 px taskbar, with the window manager's title bar.
constexpr int limitWysokosciOkna = 700;

QString wyjscie;
QString prefiks;
QStringList zapisane;
bool zaDuze = false;

void czekaj(int ms) {
    QElapsedTimer zegar;
    zegar.start();
    while (zegar.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void zrzut(const QString& nazwa) {
    czekaj(400);  // the window manager maps and frames the window, Qt paints it
    const QString plik = QString("%1/%2%3.png").arg(wyjscie, prefiks, nazwa);
    if (QGuiApplication::primaryScreen()->grabWindow(0).save(plik)) zapisane << plik;
}

QWidget* glowneOkno() {
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow*>(okno) && okno->isVisible()) return okno;
    return nullptr;
}

// Runs `akcja` once the next dialog (or, when none is modal, the main window)
// is shown; the one that was handled last is skipped while it closes.
QPointer<QWidget> ostatnie;
void gdyPokazane(std::function<void(QWidget*)> akcja) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, akcja] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno) okno = glowneOkno();
        if (!okno || okno == ostatnie || !okno->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        ostatnie = okno;
        akcja(okno);
    });
    timer->start(20);
}

template <typename T>
T* element(QWidget* okno, const char* nazwa) {
    T* w = okno->findChild<T*>(nazwa);
    if (!w) {
        std::fprintf(stderr, "missing %s\n", nazwa);
        std::exit(3);
    }
    return w;
}

QAbstractButton* przycisk(QWidget* okno, QMessageBox::StandardButton rodzaj) {
    auto* pudelko = qobject_cast<QMessageBox*>(okno);
    if (!pudelko || !pudelko->button(rodzaj)) {
        std::fprintf(stderr, "expected a message box, got %s\n", qPrintable(okno->windowTitle()));
        std::exit(3);
    }
    return pudelko->button(rodzaj);
}

// Each refusal shows one message box and ends the start-up.
void zrzutKomunikatu(const QString& nazwa) {
    gdyPokazane([nazwa](QWidget* okno) {
        zrzut(nazwa);
        przycisk(okno, QMessageBox::Ok)->click();
    });
}

void przygotujFolder(const QString& sciezka, const QString& kod) {
    QDir().mkpath(sciezka);
    QDir::setCurrent(sciezka);
    zapiszMalyPlik("jezyk.txt", kod);
}

// The main window: every tab, the window at its smallest and maximised, the
// send confirmation, the fork confirmation and its outcome.
void obejrzyjOkno(QWidget* okno, const std::string& odbiorca) {
    auto* zakladki = element<QTabWidget>(okno, "tabWidget");
    // Named by tab, so that a new tab does not rename the others' pictures.
    for (int i = 0; i < zakladki->count(); ++i) {
        zakladki->setCurrentIndex(i);
        zrzut(QString("okno_%1").arg(zakladki->widget(i)->objectName()));
    }
    element<QScrollArea>(okno, "scrollSiec")->verticalScrollBar()->setValue(1 << 20);
    zrzut("okno_tabSiec_dol");

    const QSize najmniejsze = okno->minimumSizeHint().expandedTo(okno->minimumSize());
    const QRect dostepne = okno->screen()->availableGeometry();
    QTextStream(stdout) << prefiks << "minimum window size " << najmniejsze.width() << "x" << najmniejsze.height()
                        << ", screen available " << dostepne.width() << "x" << dostepne.height() << "\n";
    if (najmniejsze.height() > std::min(limitWysokosciOkna, dostepne.height()) ||
        najmniejsze.width() > dostepne.width()) {
        QTextStream(stdout) << "the window does not fit: at most " << limitWysokosciOkna
                            << " px of height and the screen's width\n";
        zaDuze = true;
    }
    const QSize domyslne = okno->size();
    okno->resize(najmniejsze);
    element<QScrollArea>(okno, "scrollSiec")->verticalScrollBar()->setValue(0);
    zrzut("okno_tabSiec_najmniejsze");
    okno->showMaximized();
    zrzut("okno_tabSiec_max");
    okno->showNormal();
    okno->resize(domyslne);

    zakladki->setCurrentWidget(element<QWidget>(okno, "tabWyslij"));
    element<QLineEdit>(okno, "editOdbiorca")->setText(QString::fromStdString(odbiorca));
    element<QLineEdit>(okno, "editKwota")->setText("2.5");
    gdyPokazane([](QWidget* pytanie) {
        zrzut("potwierdzenie_wyslania");
        przycisk(pytanie, QMessageBox::No)->click();
    });
    element<QPushButton>(okno, "buttonWyslij")->click();

    zakladki->setCurrentIndex(0);
    gdyPokazane([](QWidget* pytanie) {
        zrzut("potwierdzenie_rozwidlenia");
        // The stored fork is not mined, so the switch reports it invalid.
        gdyPokazane([](QWidget* wynik) {
            zrzut("rozwidlenie_wynik");
            przycisk(wynik, QMessageBox::Ok)->click();
        });
        przycisk(pytanie, QMessageBox::Yes)->click();
    });
    element<QPushButton>(okno, "buttonPrzelaczNaRozwidlenie")->click();
    okno->close();
}

// Restore from a phrase into a folder with a chain, nodes, seeds and a fork.
void startZOdtworzeniem(const QString& folder, const QString& kod) {
    przygotujFolder(folder, kod);
    const std::vector<std::string> fraza = generujFraze();
    const std::string wlasny = adresZFrazy(fraza);
    const std::string inny(64, 'c');
    Blockchain lancuch;
    std::vector<Blok> bloki = lancuch.pobierzBloki();
    const std::vector<Blok> poczatek = bloki;
    Transakcja przelew{inny, wlasny, 1250000000, "", ""};
    Transakcja wyslany{wlasny, inny, 250000000, "", ""};
    bloki.emplace_back(1, std::vector<Transakcja>{utworzNagrode(inny, nagrodaZaBlok), przelew}, bloki.back().hash);
    bloki.emplace_back(2, std::vector<Transakcja>{utworzNagrode(wlasny, nagrodaZaBlok), wyslany}, bloki.back().hash);
    lancuch.zastapBloki(bloki);
    zapiszLancuchDoPliku(lancuch, "blockchain.dat");
    std::vector<Blok> obce = poczatek;
    for (int i = 1; i <= 3; ++i)
        obce.emplace_back(i, std::vector<Transakcja>{utworzNagrode(inny, nagrodaZaBlok)}, obce.back().hash);
    Blockchain rozwidlenie;
    rozwidlenie.zastapBloki(obce);
    zapiszLancuchDoPliku(rozwidlenie, plikRozwidlenia);
    zapiszWezly("wezly.dat", {{"192.168.1.20", 1700, inny, "Ala"}, {"192.168.1.21", 1701, "", ""}});
    zapiszWezly("seedy.dat", {{"10.0.0.5", 7000, "", ""}});

    gdyPokazane([fraza, inny](QWidget* nazwa) {
        element<QLineEdit>(nazwa, "editNazwa")
            ->setText(QString::fromUtf8("Zo\xC5\x9B"
                                        "ka"));
        zrzut("dialog_nazwa");
        gdyPokazane([fraza, inny](QWidget* kreator) {
            zrzut("dialog_kreator");
            gdyPokazane([fraza, inny](QWidget* odtwarzanie) {
                auto* pole = element<QLineEdit>(odtwarzanie, "editFraza");
                pole->setText("abandon ability able");
                element<QPushButton>(odtwarzanie, "buttonOdtworzPortfel")->click();
                zrzut("dialog_odtwarzanie");
                pole->setText(QString::fromStdString(polaczSlowa(fraza)));
                gdyPokazane([inny](QWidget* okno) { obejrzyjOkno(okno, inny); });
                element<QPushButton>(odtwarzanie, "buttonOdtworzPortfel")->click();
            });
            element<QPushButton>(kreator, "buttonMamFraze")->click();
        });
        element<QPushButton>(nazwa, "buttonKontynuuj")->click();
    });
    uruchomProgram(*qApp);
}

void startZNowymPortfelem(const QString& folder, const QString& kod) {
    przygotujFolder(folder, kod);
    gdyPokazane([](QWidget* nazwa) {
        element<QLineEdit>(nazwa, "editNazwa")->setText("Ala");
        gdyPokazane([](QWidget* kreator) {
            gdyPokazane([](QWidget* fraza) {
                zrzut("dialog_fraza");
                element<QPushButton>(fraza, "buttonKopiujFraze")->click();
                zrzut("dialog_fraza_skopiowana");
                gdyPokazane([](QWidget* okno) { okno->close(); });
                fraza->findChildren<QPushButton*>().last()->click();
            });
            element<QPushButton>(kreator, "buttonUtworzPortfel")->click();
        });
        element<QPushButton>(nazwa, "buttonKontynuuj")->click();
    });
    uruchomProgram(*qApp);
}

// The wizard closed: the window makes a wallet that has no recovery phrase.
void startBezPortfela(const QString& folder, const QString& kod) {
    przygotujFolder(folder, kod);
    gdyPokazane([](QWidget* nazwa) {
        element<QLineEdit>(nazwa, "editNazwa")->setText("Ala");
        gdyPokazane([](QWidget* kreator) {
            gdyPokazane([](QWidget* nastepne) {
                if (!qobject_cast<QMessageBox*>(nastepne)) {
                    zrzut("okno_1_bez_frazy");
                    nastepne->close();
                    return;
                }
                zrzut("portfel_bez_frazy");
                gdyPokazane([](QWidget* okno) {
                    zrzut("okno_1_bez_frazy");
                    okno->close();
                });
                przycisk(nastepne, QMessageBox::Ok)->click();
            });
            kreator->close();
        });
        element<QPushButton>(nazwa, "buttonKontynuuj")->click();
    });
    uruchomProgram(*qApp);
}

void odmowy(const QString& baza, const QString& kod) {
    przygotujFolder(baza + "/uszkodzony", kod);
    zapiszMalyPlik("moj_portfel.dat", "abcd\nnot hex\n");
    zrzutKomunikatu("blad_uszkodzony_portfel");
    uruchomProgram(*qApp);

    przygotujFolder(baza + "/folder_zamiast_pliku", kod);
    QDir().mkdir("blockchain.dat");
    zrzutKomunikatu("blad_plik_niezwykly");
    uruchomProgram(*qApp);

    przygotujFolder(baza + "/zajety", kod);
    {
        const BlokadaFolderu pierwszy(".");
        zrzutKomunikatu("blad_folder_zajety");
        uruchomProgram(*qApp);
    }

    // A folder removed under the program: the new wallet cannot be saved.
    QDir().mkpath(baza + "/znikajacy");
    QDir::setCurrent(baza + "/znikajacy");
    ::rmdir(qPrintable(QDir::currentPath()));
    QTranslator tlumacz, wlasny, qt;
    zainstalujTlumaczaQt(qt, kod);
    zainstalujTlumacza(tlumacz, kod);
    zainstalujTlumaczaWlasnego(wlasny, kod);
    zrzutKomunikatu("blad_zapisu_portfela");
    utworzNowyPortfel();
}
}  // namespace

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    if (argc < 3 || sodium_init() < 0) {
        std::fprintf(stderr, "usage: zrzut_okna <language code> <output folder> [prefix]\n");
        return 2;
    }
    const QString kod = argv[1];
    wyjscie = QDir(argv[2]).absolutePath();
    prefiks = kod + "_" + (argc > 3 ? QString(argv[3]) : QString());
    QDir().mkpath(wyjscie);
    QTimer::singleShot(180000, [] {
        std::fprintf(stderr, "a dialog did not appear in time\n");
        std::exit(3);
    });

    QTemporaryDir folder;
    QString wybranyKod;
    std::unique_ptr<QDialog> jezyk = zbudujDialogJezyka(wybranyKod);
    jezyk->show();
    zrzut("dialog_jezyk");
    jezyk.reset();

    startZOdtworzeniem(folder.path() + "/odtworzony", kod);
    startZNowymPortfelem(folder.path() + "/nowy", kod);
    startBezPortfela(folder.path() + "/bez_portfela", kod);
    odmowy(folder.path(), kod);

    QDir::setCurrent(QDir::tempPath());
    for (const QString& plik : zapisane) QTextStream(stdout) << plik << "\n";
    return zaDuze ? 1 : 0;
}
