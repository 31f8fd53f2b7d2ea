// The window as its chain grows, on prefixes of the generator's chain at
// 100,000 and 1,000,000 blocks (as many as the file holds): the time from
// constructing the main window to its being shown, the time until its views
// hold the whole chain, the chain tab's refresh after one new block against
// the load floor, and the window process's memory against `serve` on the same
// folder.
//
//     kettlebright_window_height_bench CHAIN_FILE [HEIGHT...]
//     kettlebright_window_height_bench --prepare FOLDER CHAIN_FILE HEIGHT
//
// The second form only writes the prefix and the participant's wallet into
// FOLDER, for a look at the window by hand.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include <sodium.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwindow.h"
#include "bench_chain.h"
#include "chain_generator.h"
#include "chain_prefixes.h"
#include "files/file_read.h"
#include "floors.h"
#include "ledger/node_chain.h"
#include "network/node_engine.h"
#include "test_support/node_process.h"

namespace {

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Pomiar {
    int wysokosc = 0;
    double plikMb = 0, podlogaMs = 0;
    double pokazaneMs = 0, kompletneMs = 0, pokazanePoDialogachMs = 0;
    double odswiezenieMs = 0;
    double rssOknaMb = 0, szczytOknaMb = 0, rssServeMb = 0, szczytServeMb = 0;
    int wierszeLancucha = 0, wierszeHistorii = 0;
};

// In a process of its own (the benchmark holds the whole chain file): the
// window on the folder, its figures on one line of standard output.
// With `wczesniej` the chain is opened first, as the program does while its
// start-up dialogs are shown, and the clock starts after it.
int zmierzOkno(const std::string& folder, int wysokosc, bool wczesniej) {
    QDir::setCurrent(QString::fromStdString(folder));
    OtwartyLancuch otwarty;
    if (wczesniej) otwarty = otworzLancuch("blockchain.dat");
    QElapsedTimer zegar;
    zegar.start();
    auto okno = std::make_unique<MainWindow>("", QString(), std::move(otwarty));
    okno->show();
    while (!okno->isVisible()) QApplication::processEvents();
    QApplication::processEvents();
    const double pokazane = zegar.nsecsElapsed() / 1e6;
    const double rssPokazanego = poleProc(static_cast<int>(getpid()), "status", "VmRSS:") / 1024.0;
    auto* wczytywanie = okno->findChild<QLabel*>("labelPasekWczytywanie");
    auto* lista = okno->findChild<QListView*>("listaBlokow");
    // Complete once the load line is gone and the list holds the last block.
    const QString ostatni = QString("Blok #%1:").arg(wysokosc - 1);
    while (!(wczytywanie && wczytywanie->isHidden() && lista &&
             lista->model()->index(0, 0).data().toString().startsWith(ostatni))) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (zegar.elapsed() > 600000) {
            std::fprintf(stderr, "the views did not show block %d within 10 minutes\n", wysokosc - 1);
            return 1;
        }
    }
    const double kompletne = zegar.nsecsElapsed() / 1e6;
    const int pid = static_cast<int>(getpid());
    if (std::getenv("KB_POKAZ_PAMIEC"))
        std::fprintf(stderr, "RSS when shown %.0f MB\n", rssPokazanego);
    const double rss = poleProc(pid, "status", "VmRSS:") / 1024.0, szczyt = poleProc(pid, "status", "VmHWM:") / 1024.0;

    // One block more from another writer of the file, then the chain tab's refresh.
    std::vector<double> odswiezenia;
    {
        CichaKonsola cicho;
        LancuchWezla drugi("blockchain.dat");
        drugi.otworz();
        for (int i = 0; i < 3; ++i) {
            drugi.wykop(portfelUczestnika().kluczPublicznyHex());
            QElapsedTimer t;
            t.start();
            QMetaObject::invokeMethod(okno.get(), "naOdswiezLancuch", Qt::DirectConnection);
            odswiezenia.push_back(t.nsecsElapsed() / 1e6);
            QApplication::processEvents();
        }
    }
    if (!lista->model()->index(0, 0).data().toString().startsWith(QString("Blok #%1:").arg(wysokosc + 2)))
        std::fprintf(stderr, "the new blocks are not shown\n");
    std::printf("%f %f %d %d %f %f %f\n", pokazane, kompletne, lista->model()->rowCount(),
                okno->findChild<QTableView*>("tabelaHistorii")->model()->rowCount(), mediana(odswiezenia), rss, szczyt);
    return 0;
}

Pomiar zmierz(const char* program, std::string_view tekst, const std::vector<std::size_t>& poczatki, int wysokosc) {
    Pomiar m;
    m.wysokosc = wysokosc;
    const std::string_view prefiks = tekst.substr(0, poczatki[static_cast<std::size_t>(wysokosc)]);
    m.plikMb = prefiks.size() / 1e6;

    FolderTymczasowy robocze;
    const std::string plik = robocze.plik("blockchain.dat");
    zapiszZSynchronizacja(plik, prefiks);
    portfelUczestnika().zapisz(robocze.plik("moj_portfel.dat"));
    std::vector<double> podlogi;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        wczytajIPodzielNaLinie(plik);
        podlogi.push_back(t.nsecsElapsed() / 1e6);
    }
    m.podlogaMs = mediana(podlogi);

    // The first window adds three blocks to the folder.
    for (const char* tryb : {"--window", "--window-after-dialogs"}) {
        const int teraz = std::string(tryb) == "--window" ? wysokosc : wysokosc + 3;
        const std::string polecenie =
            std::string(program) + " " + tryb + " " + robocze.sciezka + " " + std::to_string(teraz);
        Pomiar p;
        if (FILE* okno = popen(polecenie.c_str(), "r")) {
            if (std::fscanf(okno, "%lf %lf %d %d %lf %lf %lf", &p.pokazaneMs, &p.kompletneMs, &p.wierszeLancucha,
                            &p.wierszeHistorii, &p.odswiezenieMs, &p.rssOknaMb, &p.szczytOknaMb) != 7)
                std::fprintf(stderr, "the window's figures did not come\n");
            pclose(okno);
        }
        if (std::string(tryb) == "--window") {
            const int wys = m.wysokosc;
            const double mb = m.plikMb, podloga = m.podlogaMs;
            m = p;
            m.wysokosc = wys;
            m.plikMb = mb;
            m.podlogaMs = podloga;
        } else {
            m.pokazanePoDialogachMs = p.pokazaneMs;
        }
    }

    FolderZWezlem wezel;
    zapiszZSynchronizacja(wezel.plikLancucha(), prefiks);
    if (!wezel.uruchom()) {
        std::fprintf(stderr, "serve did not start:\n%s", wezel.log().c_str());
        return m;
    }
    m.rssServeMb = poleProc(wezel.proces->identyfikator(), "status", "VmRSS:") / 1024.0;
    m.szczytServeMb = poleProc(wezel.proces->identyfikator(), "status", "VmHWM:") / 1024.0;
    wezel.zatrzymaj();
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help" || (std::string(argv[1]) == "--prepare" && argc != 5)) {
        std::fprintf(stderr,
                     "usage: kettlebright_window_height_bench CHAIN_FILE [HEIGHT...]\n"
                     "       kettlebright_window_height_bench --prepare FOLDER CHAIN_FILE HEIGHT\n");
        return 2;
    }
    if (sodium_init() < 0) return 1;
    const std::string tryb = argv[1];
    if ((tryb == "--window" || tryb == "--window-after-dialogs") && argc == 4) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        int qtArgc = 1;
        QApplication aplikacja(qtArgc, argv);
        return zmierzOkno(argv[2], std::atoi(argv[3]), tryb == "--window-after-dialogs");
    }
    if (std::string(argv[1]) == "--prepare") {
        ZawartoscPliku plik;
        std::vector<std::size_t> poczatki;
        const int wysokosc = std::atoi(argv[4]);
        if (!wczytajRekordy(argv[3], plik, poczatki)) return 1;
        if (wysokosc < 1 || static_cast<std::size_t>(wysokosc) >= poczatki.size()) return 2;
        const std::string folder = argv[2];
        zapiszZSynchronizacja(folder + "/blockchain.dat", plik.widok().substr(0, poczatki[static_cast<std::size_t>(wysokosc)]));
        return portfelUczestnika().zapisz(folder + "/moj_portfel.dat") ? 0 : 1;
    }
    ZawartoscPliku plik;
    std::vector<std::size_t> poczatki;
    if (!wczytajRekordy(argv[1], plik, poczatki)) return 1;
    const int rekordow = static_cast<int>(poczatki.size()) - 1;
    std::vector<int> wysokosci;
    for (int i = 2; i < argc; ++i) wysokosci.push_back(std::atoi(argv[i]));
    if (wysokosci.empty()) wysokosci = {100000, 1000000};

    std::vector<Pomiar> pomiary;
    for (const int wysokosc : wysokosci) {
        if (wysokosc > rekordow || wysokosc < 2) continue;
        std::fprintf(stderr, "height %d...\n", wysokosc);
        pomiary.push_back(zmierz(argv[0], plik.widok(), poczatki, wysokosc));
    }
    std::printf("| height | file MB | window shown ms (after dialogs that took the chain's open) | views complete ms | chain rows / history rows | refresh after "
                "one block ms (load floor ms) | window RSS MB (peak) | serve RSS MB (peak) | window / serve |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    for (const Pomiar& m : pomiary)
        std::printf("| %d | %.1f | %.0f (%.0f) | %.0f | %d / %d | %.2f (%.0f) | %.0f (%.0f) | %.0f (%.0f) | %.2fx |\n", m.wysokosc,
                    m.plikMb, m.pokazaneMs, m.pokazanePoDialogachMs, m.kompletneMs, m.wierszeLancucha, m.wierszeHistorii, m.odswiezenieMs,
                    m.podlogaMs, m.rssOknaMb, m.szczytOknaMb, m.rssServeMb, m.szczytServeMb,
                    m.rssServeMb > 0 ? m.rssOknaMb / m.rssServeMb : 0);
    return 0;
}
