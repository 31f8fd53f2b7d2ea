/*
 * Implements the shared test helpers. A main forces offscreen Qt unless a platform is set, starts
 * sodium and the network, and sends the window engines' presence to loopback on a free UDP port
 * before any window exists. Ports are probed by binding a fresh socket. A chain can be loaded from
 * a file or built from mined blocks. A peer node is served on its own thread. Modal message boxes
 * are answered by a polling object on the window thread.
 */
#include "test_actions_helpers.h"

#include <QPushButton>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sodium.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "app/mainwindow.h"
#include "ledger/chain_file.h"
#include "network/node_engine.h"
#include "network/service.h"
#include "network/socket.h"

namespace {
// Holds -1 until uruchomTestyOkna picks the port; portObecnosciOkien reads it.
int portObecnosci = -1;

bool czyPortWolny(int typ, int port) {
    const int s = ::socket(AF_INET, typ, 0);
    if (s < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    // A port counts as free when a fresh socket of that type binds it on all interfaces; the
    // socket is closed at once.
    const bool wolny = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return wolny;
}
}  // namespace

int portObecnosciOkien() {
    return portObecnosci;
}

int uruchomTestyOkna(int argc, char** argv, const std::function<int(int, char**)>& testy) {
    // Offscreen unless the environment already chose a platform, so the tests run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    // Both must succeed before any test runs; either failure makes the process exit with 1.
    if (sodium_init() < 0 || !inicjalizujSiec()) return 1;
    // The port is chosen once for the whole run and stored in the settings that every window
    // engine gets. This must happen before the tests create any window.
    portObecnosci = wolnyPort(SOCK_DGRAM);
    if (portObecnosci < 0) return 1;
    UstawieniaWezla ustawienia;
    ustawienia.adresOgloszen = "127.0.0.1";
    ustawienia.portWykrywaniaUdp = portObecnosci;
    MainWindow::ustawUstawieniaSilnika(ustawienia);
    const int wynik = testy(argc, argv);
    // The network is closed only after every test has returned.
    zamknijSiec();
    return wynik;
}

void przetworzOdlozone() {
    bool wykonany = false;
    QTimer::singleShot(0, [&wykonany] { wykonany = true; });
    while (!wykonany) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool czyPortTcpWolny(int port) {
    return czyPortWolny(SOCK_STREAM, port);
}
bool czyPortUdpWolny(int port) {
    return czyPortWolny(SOCK_DGRAM, port);
}

Blockchain lancuchZPliku(const QString& sciezka) {
    Blockchain lancuch;
    wczytajLancuchZPliku(lancuch, sciezka.toStdString());
    return lancuch;
}

Blockchain lancuchZNagrodami(const std::string& adres, int bloki) {
    Blockchain lancuch;
    // Each pass mines one block that pays adres and holds no other transaction; bloki 1 gives
    // height 2.
    for (int i = 0; i < bloki; ++i) lancuch.wykopBlok(adres, {});
    return lancuch;
}

WezelTestowy::WezelTestowy(const std::vector<std::string>& znaneWezly, int port) {
    QByteArray lista;
    for (const std::string& linia : znaneWezly) lista += QByteArray::fromStdString(linia) + "\n";
    // wezly.dat is written only when lines were given; with none, the node's folder has no such
    // file.
    if (!lista.isEmpty()) zapiszPlik(sciezka("wezly.dat"), lista);
    portWezla = port != 0 ? port : wolnyPort();

    std::promise<bool> otwarty;
    std::future<bool> wynik = otwarty.get_future();
    const std::string lancuchPlik = sciezka("blockchain.dat").toStdString();
    const std::string wezlyPlik = sciezka("wezly.dat").toStdString();
    // The paths are copied into the thread. The chain lives on the thread and is loaded there from
    // the node's own folder.
    watek = std::thread([this, lancuchPlik, wezlyPlik, otwarty = std::move(otwarty)]() mutable {
        Blockchain lancuch;
        wczytajLancuchZPliku(lancuch, lancuchPlik);
        const std::string wlasnyAdres = portfel.kluczPublicznyHex();
        obslugujPolaczeniaWPetli(
            portWezla, [this] { return stop.load(); },
            [&](const std::string& zadanie) {
                // Counted before the request is handled, for ileZadan.
                ++zadania;
                return obsluzZadanieWymiany(lancuch, zadanie, portWezla, lancuchPlik, wezlyPlik, wlasnyAdres);
            },
            [&](bool ok) { otwarty.set_value(ok); });
    });
    // gotowy stays false when the thread reports failure or does not report within 10 s.
    gotowy = wynik.wait_for(std::chrono::seconds(10)) == std::future_status::ready && wynik.get();
}

WezelTestowy::~WezelTestowy() {
    // The loop polls stop through its callback; join waits until the loop sees it and returns.
    stop.store(true);
    if (watek.joinable()) watek.join();
}

Odpowiadacz::Odpowiadacz(QMessageBox::StandardButton odpowiedz, std::function<void()> przedOdpowiedzia)
    : odpowiedz(odpowiedz), przedOdpowiedzia(std::move(przedOdpowiedzia)) {
    // The first check runs once control reaches an event loop, which can be the loop of a modal
    // box opened by the next click.
    QTimer::singleShot(0, this, [this] { sprawdz(); });
}

void Odpowiadacz::sprawdz() {
    // Only a QMessageBox that is the active modal widget counts; its title and text are kept for
    // the test.
    if (auto* pytanie = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++ilePytan;
        tytul = pytanie->windowTitle();
        tekst = pytanie->text();
        if (przedOdpowiedzia) przedOdpowiedzia();
        // A box without the wanted button is rejected, so its modal loop still ends.
        if (QAbstractButton* przycisk = pytanie->button(odpowiedz)) {
            przycisk->click();
        } else {
            pytanie->reject();
        }
    }
    // Rechecks every 10 ms after each check. The timer's context is this object, so polling stops
    // when the object is destroyed.
    QTimer::singleShot(10, this, [this] { sprawdz(); });
}

QTimer* timerPliku(MainWindow* okno) {
    const QList<QTimer*> timery = okno->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    // Exactly one direct child timer is expected; any other count aborts the whole run.
    if (timery.size() != 1) qFatal("oczekiwano jednego timera okna, jest %d", int(timery.size()));
    return timery.front();
}

QString tekstStatusu(const QString& kolor, const QString& tekst) {
    // The coloured dot markup that status labels hold, used to compare a label's full text.
    return QString("<span style='color:%1;'>&#9679;</span> %2").arg(kolor, tekst);
}

void zapiszZrzut(QWidget* okno, const QString& nazwa) {
    const QString folder = qEnvironmentVariable("KB_ZRZUTY");
    // Nothing is saved unless KB_ZRZUTY names a folder.
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    okno->grab().save(QDir(folder).filePath(nazwa + ".png"));
}
