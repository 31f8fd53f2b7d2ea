// The window's refreshes on the 100,000-block chain against their floors: a
// full rebuild, and the refresh after one new block; and how busy the window
// thread is while the mining loop runs at that height.
#include <benchmark/benchmark.h>
#include <sodium.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwindow.h"
#include "bench_chain.h"
#include "chain_generator.h"
#include "files/data_files.h"
#include "floors.h"
#include "ledger/chain_file.h"
#include "ledger/coin.h"
#include "wallet/wallet.h"

namespace {

// Times the queued calls delivered to one object: the file watch hands the
// loaded chain to the window that way.
class AplikacjaZPomiarem : public QApplication {
public:
    using QApplication::QApplication;
    QObject* cel = nullptr;
    std::function<void(qint64)> poWywolaniu;

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override {
        if (odbiorca != cel || zdarzenie->type() != QEvent::MetaCall || !poWywolaniu)
            return QApplication::notify(odbiorca, zdarzenie);
        QElapsedTimer zegar;
        zegar.start();
        const bool wynik = QApplication::notify(odbiorca, zdarzenie);
        poWywolaniu(zegar.nsecsElapsed());
        return wynik;
    }
};

// A temporary working folder with the test chain and the wallet; the window
// works on relative names, so the process changes into it while it lives.
class FolderOkna {
public:
    FolderOkna() : poprzedni(QDir::currentPath()) {
        lancuchTestowy();
        const std::string cel = katalog.path().toStdString();
        std::filesystem::copy_file(sciezkaLancuchaTestowego(), cel + "/" + plikLancucha);
        portfelUczestnika().zapisz(cel + "/moj_portfel.dat");
        QDir::setCurrent(katalog.path());
    }
    ~FolderOkna() { QDir::setCurrent(poprzedni); }
    FolderOkna(const FolderOkna&) = delete;
    FolderOkna& operator=(const FolderOkna&) = delete;

private:
    QTemporaryDir katalog;
    QString poprzedni;
};

// Lets the shown window lay out and paint what the last step changed.
void dokonczZdarzenia(benchmark::State& state) {
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
}

void BM_PodlogaWczytania(benchmark::State& state) {
    FolderOkna folder;
    std::size_t linii = 0;
    for (auto _ : state) linii = wczytajIPodzielNaLinie(plikLancucha);
    if (linii == 0) state.SkipWithError("cannot read");
    state.counters["linie"] = static_cast<double>(linii);
}
BENCHMARK(BM_PodlogaWczytania)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floor of the list: a fresh QListWidget, uniform item sizes, the prepared
// lines in one addItems. Dropping the widget is not timed.
void BM_PodlogaListy(benchmark::State& state) {
    QStringList linie;
    for (const std::string& linia : przygotowaneLinieLancucha(lancuchTestowy())) linie << QString::fromStdString(linia);
    for (auto _ : state) {
        auto lista = std::make_unique<QListWidget>();
        lista->setUniformItemSizes(true);
        lista->show();
        lista->addItems(linie);
        dokonczZdarzenia(state);
        state.PauseTiming();
        lista.reset();
        state.ResumeTiming();
    }
    state.counters["linie"] = linie.size();
}
BENCHMARK(BM_PodlogaListy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WczytajLancuch(benchmark::State& state) {
    FolderOkna folder;
    Blockchain lancuch;
    for (auto _ : state) {
        if (!wczytajLancuchZPliku(lancuch, plikLancucha)) state.SkipWithError("cannot load");
    }
}
BENCHMARK(BM_WczytajLancuch)->Unit(benchmark::kMillisecond)->UseRealTime();

// Two chains of the test chain's length that differ in block 1, taking turns
// in the file (linked in and renamed over it, as the writers replace it): a
// refresh after each change rebuilds every row.
class DwaLancuchy {
public:
    DwaLancuchy() {
        std::filesystem::create_hard_link(plikLancucha, "lancuch_a.dat");
        Blockchain drugi = lancuchTestowy();
        drugi.ustawKwote(1, 0, drugi.pobierzBloki()[1].transakcje[0].kwota + 1);
        zapiszLancuchDoPliku(drugi, "lancuch_b.dat");
    }

    void zamien() {
        drugi = !drugi;
        std::filesystem::remove("nowy.dat");
        std::filesystem::create_hard_link(drugi ? "lancuch_b.dat" : "lancuch_a.dat", "nowy.dat");
        std::filesystem::rename("nowy.dat", plikLancucha);
    }

private:
    bool drugi = false;
};

// A refresh slot of the shown window, invoked as the button would, after the
// chain in the file was replaced by the other one; the paint that follows it
// is not timed.
void przebudowaOkna(benchmark::State& state, const char* slot, const char* lista) {
    FolderOkna folder;
    DwaLancuchy lancuchy;
    MainWindow okno("");
    okno.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        lancuchy.zamien();
        state.ResumeTiming();
        if (!QMetaObject::invokeMethod(&okno, slot, Qt::DirectConnection)) state.SkipWithError("no such slot");
        dokonczZdarzenia(state);
    }
    if (auto* widok = okno.findChild<QListView*>(lista)) state.counters["linie"] = widok->model()->rowCount();
}

void BM_OdswiezLancuchOkna(benchmark::State& state) {
    przebudowaOkna(state, "naOdswiezLancuch", "listaBlokow");
}
BENCHMARK(BM_OdswiezLancuchOkna)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reload, received list and overview only: the rest of a full refresh is the chain list.
void BM_OdswiezOdebraneOkna(benchmark::State& state) {
    przebudowaOkna(state, "naOdswiezOdebrane", "listaOdebranych");
}
BENCHMARK(BM_OdswiezOdebraneOkna)->Unit(benchmark::kMillisecond)->UseRealTime();

// The chain tab's refresh after one more block was saved to the file, the
// step the mining loop and every adopted chain make; the paint is not timed.
void BM_OdswiezPoJednymBloku(benchmark::State& state) {
    FolderOkna folder;
    Blockchain lancuch = lancuchTestowy();
    const std::string gornik = portfelUczestnika().kluczPublicznyHex();
    MainWindow okno("");
    okno.show();
    QApplication::processEvents();
    auto* lista = okno.findChild<QListView*>("listaBlokow");
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Blok> bloki;
        lancuch.zamienBloki(bloki);
        bloki.emplace_back(static_cast<std::int32_t>(bloki.size()),
                           std::vector<Transakcja>{utworzNagrode(gornik, nagrodaZaBlok)}, bloki.back().hash);
        lancuch.zamienBloki(bloki);
        if (!zapiszLancuchDoPliku(lancuch, plikLancucha)) state.SkipWithError("cannot save");
        state.ResumeTiming();
        QMetaObject::invokeMethod(&okno, "naOdswiezLancuch", Qt::DirectConnection);
        dokonczZdarzenia(state);
    }
    if (!lista || lista->model()->index(0, 0).data().toString() !=
                      QString("Blok #%1: NAGRODA ZA KOPANIE  +50 KTB").arg(lancuch.wysokosc() - 1))
        state.SkipWithError("the new block is not shown");
    state.counters["linie"] = lista ? lista->model()->rowCount() : 0;
}
BENCHMARK(BM_OdswiezPoJednymBloku)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's own mining loop ("Kop w petli") at the chain's height with the
// file watch running. Each tick of the watch is timed around the window's own
// slot (the same slot on the same timer, in a wrapper); the ticks that rebuilt
// the chain list are the refreshes. A 20 ms probe timer shows how late the
// event loop answers at worst.
void BM_OknoPodczasKopaniaWPetli(benchmark::State& state) {
    const int sekund = static_cast<int>(state.range(0));
    FolderOkna folder;
    MainWindow okno("");
    okno.show();
    QApplication::processEvents();
    auto* przycisk = okno.findChild<QPushButton*>("buttonKopWPetli");
    auto* lista = okno.findChild<QListView*>("listaBlokow");
    QTimer* timerPliku = nullptr;
    for (QTimer* t : okno.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        if (QObject::disconnect(t, &QTimer::timeout, &okno, nullptr)) timerPliku = t;
    if (!przycisk || !lista || !timerPliku) {
        state.SkipWithError("widgets or file watch not found");
        return;
    }

    QElapsedTimer zegar;
    zegar.start();
    bool odswiezyl = false;
    qint64 zajety = 0, zajetyOdswiezanie = 0, najdluzszeOdswiezenie = 0;
    int odswiezen = 0, tykniec = 0;
    qint64 najwiekszeSpoznienie = 0;

    QObject kontekst;
    QObject::connect(lista->model(), &QAbstractItemModel::rowsInserted, &kontekst, [&] { odswiezyl = true; });
    // A refresh runs either inside the tick or, loaded off the window thread,
    // in a queued call to the window afterwards: both are window-thread time.
    const auto policz = [&](qint64 dlugosc) {
        zajety += dlugosc;
        if (odswiezyl) {
            ++odswiezen;
            zajetyOdswiezanie += dlugosc;
            najdluzszeOdswiezenie = std::max(najdluzszeOdswiezenie, dlugosc);
        }
        odswiezyl = false;
    };
    QObject::connect(timerPliku, &QTimer::timeout, &kontekst, [&] {
        odswiezyl = false;
        const qint64 start = zegar.nsecsElapsed();
        QMetaObject::invokeMethod(&okno, "naSprawdzZmianyPliku", Qt::DirectConnection);
        ++tykniec;
        policz(zegar.nsecsElapsed() - start);
    });
    auto* aplikacja = static_cast<AplikacjaZPomiarem*>(QCoreApplication::instance());
    aplikacja->cel = &okno;
    aplikacja->poWywolaniu = policz;

    constexpr int okresSondy = 20;
    QTimer sonda;
    sonda.setTimerType(Qt::PreciseTimer);
    qint64 ostatniaSonda = 0;
    QObject::connect(&sonda, &QTimer::timeout, &kontekst, [&] {
        const qint64 teraz = zegar.nsecsElapsed();
        najwiekszeSpoznienie = std::max(najwiekszeSpoznienie, teraz - ostatniaSonda - okresSondy * 1000000LL);
        ostatniaSonda = teraz;
    });

    const int wysokoscPrzed = [] {
        Blockchain c;
        wczytajLancuchZPliku(c, plikLancucha);
        return c.wysokosc();
    }();
    qint64 trwalo = 0;
    {
        CichaKonsola cicho;
        for (auto _ : state) {
            przycisk->click();  // start
            ostatniaSonda = zegar.nsecsElapsed();
            sonda.start(okresSondy);
            const qint64 start = zegar.nsecsElapsed();
            QEventLoop petla;
            QTimer::singleShot(sekund * 1000, &petla, &QEventLoop::quit);
            petla.exec();
            trwalo = zegar.nsecsElapsed() - start;
            sonda.stop();
            przycisk->click();  // stop, joins the loop's thread
        }
    }
    aplikacja->poWywolaniu = nullptr;
    aplikacja->cel = nullptr;
    Blockchain po;
    wczytajLancuchZPliku(po, plikLancucha);

    const double ms = 1e-6;
    state.counters["bloki_wykopane"] = po.wysokosc() - wysokoscPrzed;
    state.counters["tykniecia"] = tykniec;
    state.counters["odswiezenia"] = odswiezen;
    state.counters["ms_na_odswiezenie"] = odswiezen ? zajetyOdswiezanie * ms / odswiezen : 0.0;
    state.counters["ms_najdluzsze"] = najdluzszeOdswiezenie * ms;
    state.counters["ulamek_zajety"] = trwalo ? static_cast<double>(zajety) / static_cast<double>(trwalo) : 0.0;
    state.counters["ms_spoznienie_sondy_max"] = najwiekszeSpoznienie * ms;
}
BENCHMARK(BM_OknoPodczasKopaniaWPetli)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Console output as usual, plus the goal's ratio from the times of this run
// (medians when repeated).
class RaportZeStosunkiem : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& przebiegi) override {
        ConsoleReporter::ReportRuns(przebiegi);
        for (const Run& przebieg : przebiegi) {
            if (przebieg.error_occurred) continue;
            const std::string nazwa = przebieg.run_name.function_name;
            const bool mediana = przebieg.run_type == Run::RT_Aggregate && przebieg.aggregate_name == "median";
            if (przebieg.run_type == Run::RT_Iteration && !mediany.count(nazwa))
                czasy[nazwa] = przebieg.GetAdjustedRealTime();
            if (mediana) {
                czasy[nazwa] = przebieg.GetAdjustedRealTime();
                mediany[nazwa] = true;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto czas = [this](const char* nazwa) {
            const auto it = czasy.find(nazwa);
            return it == czasy.end() ? 0.0 : it->second;
        };
        const double wczytanie = czas("BM_PodlogaWczytania");
        const double lista = czas("BM_PodlogaListy");
        const double odswiezenie = czas("BM_OdswiezLancuchOkna");
        const double poBloku = czas("BM_OdswiezPoJednymBloku");
        if (wczytanie > 0 && lista > 0 && odswiezenie > 0) {
            std::printf(
                "\nfull refresh %.1f ms; load floor %.1f ms; list floor %.1f ms\n"
                "full refresh / (load floor + list floor) = %.2f (goal <= 2)\n"
                "full refresh / (2 x load floor + list floor) = %.2f (goal <= 1)\n",
                odswiezenie, wczytanie, lista, odswiezenie / (wczytanie + lista),
                odswiezenie / (2 * wczytanie + lista));
        }
        if (wczytanie > 0 && poBloku > 0) {
            std::printf("refresh after one block %.1f ms; / load floor = %.2f (goal <= 1.2)\n", poBloku,
                        poBloku / wczytanie);
        }
    }

private:
    std::map<std::string, double> czasy;
    std::map<std::string, bool> mediany;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (sodium_init() < 0) return 1;
    AplikacjaZPomiarem aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RaportZeStosunkiem raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    return 0;
}
