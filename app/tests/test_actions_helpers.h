// Shared pieces of the window action tests: the windows' presence kept on
// loopback, an in-process peer node on loopback, and an answerer for the
// confirmation question; the working folder, ports and file helpers of
// test_support.
#pragma once
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ledger/blockchain.h"
#include "test_support/ports.h"
#include "test_support/window_files.h"
#include "test_support/working_folder.h"
#include "wallet/wallet.h"

class MainWindow;

// The presence port of the test's windows: their engines announce to
// 127.0.0.1 on it, a UDP port free when the test started, so presence never
// leaves the machine and tests side by side do not hear each other.
int portObecnosciOkien();

int uruchomTestyOkna(int argc, char** argv, const std::function<int(int, char**)>& testy);

#define KB_TEST_OKNA(Klasa)                                       \
    int main(int argc, char** argv) {                             \
        return uruchomTestyOkna(argc, argv, [](int n, char** a) { \
            Klasa t;                                              \
            return QTest::qExec(&t, n, a);                        \
        });                                                       \
    }

// Runs the event loop until a zero timer set now has fired, so every zero
// timer set before it (what a window puts off until its start-up ends) has run.
void przetworzOdlozone();

// True when something can listen on the port again (the previous owner closed it).
bool czyPortTcpWolny(int port);
bool czyPortUdpWolny(int port);

Blockchain lancuchZPliku(const QString& sciezka);

// A chain where `adres` mined `bloki` blocks after the genesis block.
Blockchain lancuchZNagrodami(const std::string& adres, int bloki);

// A listening node in its own temporary folder, files by absolute paths.
class WezelTestowy {
public:
    // `znaneWezly`: lines of its wezly.dat, without the line end; `port` 0: a free one.
    explicit WezelTestowy(const std::vector<std::string>& znaneWezly = {}, int port = 0);
    ~WezelTestowy();
    WezelTestowy(const WezelTestowy&) = delete;
    WezelTestowy& operator=(const WezelTestowy&) = delete;

    bool czyGotowy() const { return gotowy; }
    int port() const { return portWezla; }
    std::string adres() const { return portfel.kluczPublicznyHex(); }
    const Portfel& wlasnyPortfel() const { return portfel; }
    int ileZadan() const { return zadania.load(); }
    QString sciezka(const QString& nazwa) const { return katalog.filePath(nazwa); }
    std::string linia() const { return "127.0.0.1 " + std::to_string(portWezla) + " - -"; }

private:
    QTemporaryDir katalog;
    Portfel portfel;
    int portWezla = 0;
    bool gotowy = false;
    std::atomic<bool> stop{false};
    std::atomic<int> zadania{0};
    std::thread watek;
};

// Answers the next question box with `odpowiedz`, polling from single-shot
// timers on the window thread; polling ends with the object.
class Odpowiadacz : public QObject {
public:
    // `przedOdpowiedzia` (optional) runs when a question shows, before the answer.
    explicit Odpowiadacz(QMessageBox::StandardButton odpowiedz, std::function<void()> przedOdpowiedzia = {});
    int ilePytan = 0;
    QString tytul;
    QString tekst;

private:
    void sprawdz();
    QMessageBox::StandardButton odpowiedz;
    std::function<void()> przedOdpowiedzia;
};

template <typename T = QWidget>
T* element(QWidget* okno, const char* nazwa) {
    T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
    if (!w) qFatal("brak elementu %s", nazwa);
    return w;
}

QTimer* timerPliku(MainWindow* okno);

QString tekstStatusu(const QString& kolor, const QString& tekst);

// Grabs the window to $KB_ZRZUTY/<nazwa>.png when that variable is set.
void zapiszZrzut(QWidget* okno, const QString& nazwa);
