#pragma once
#include <QLocale>
#include <QMainWindow>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ledger/blockchain.h"
#include "wallet/wallet.h"

class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QSystemTrayIcon;
class QPushButton;
class QTimer;
class QToolButton;
class KodQR;
class Ui_MainWindow;
class SilnikWezla;
struct UstawieniaWezla;
struct OtwartyLancuch;
struct StraznikOkna;
struct StanWidokow;
struct ZmianaWidokow;
struct ZmianyLancucha;
class ModelLancucha;
class ModelOdebranych;
class ModelHistorii;
class QTableView;
struct WpisWezla;
class DziennikAktywnosci;
class KsiazkaAdresowa;
struct WpisAktywnosci;
struct Blok;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // `jezyk`: the chosen language's code; numbers are written its way (Polish
    // for an empty or unknown code, whose texts stay Polish too).
    explicit MainWindow(const QString& nazwa, const QString& jezyk = QString(), QWidget* parent = nullptr);
    // With the node's chain opened ahead (during the start-up dialogs).
    MainWindow(const QString& nazwa, const QString& jezyk, OtwartyLancuch otwarty);
    MainWindow(const QString& nazwa, const QString& jezyk, QWidget* parent, OtwartyLancuch otwarty);
    ~MainWindow() override;

    // The engine settings of the windows made from now on, in place of the
    // defaults; each window still sets its own address, name and identifier.
    static void ustawUstawieniaSilnika(const UstawieniaWezla& ustawienia);

    // The node list, and the name it gives the owner of an address (empty when none).
    std::vector<WpisWezla> znaneWezly() const;
    QString nazwaZnanegoWezla(const std::string& adres) const;
    // The name for an address: the address book's, else the node list's; empty when none.
    QString nazwaAdresu(const std::string& adres) const;

    // True when this window made the wallet (no recovery phrase exists for it).
    bool czyUtworzonoPortfelBezFrazy() const { return utworzonoPortfelBezFrazy; }
    // True while the file watch loads the chain on its own thread.
    bool wczytujeWTle() const { return odswiezanieWToku.load(); }

signals:
    void nasluchGotowy(bool sukces, int port);
    void wezelWykryty(QString ip, int port);
    void rozgloszonoWTle(int sukcesy, int wszystkie, int kontekst);
    void bootstrapZakonczony();
    // The kept fork's figures changed (istnieje false: none is kept any more).
    void stanRozwidleniaZmieniony(bool istnieje, int oIleDluzszy, qint64 brakujaceSaldo);
    void kopanieZatrzymane(bool bladZapisu, QString powod);
    void rundaRozgloszeniaZakonczona(int sukcesy, int wszystkie, int wstrzymane);
    void taktKopania(int wysokosc, quint64 proby, qint64 mikrosekundy);
    void pobieranie(int mam, int wszystkie);
    // A peer's chain (or a piece of it) was taken in.
    void lancuchOdWezla();
    void blokWykopany(int wysokosc);

private slots:
    // Takes gotoweOdswiezenie and shows it.
    void odbierzOdswiezenieZTla();
    void naNasluchGotowy(bool sukces, int port);
    void naWezelWykryty(QString ip, int port);
    void naKopBlok();
    void naOdswiez();
    void naWyslij();
    void naOdswiezLancuch();
    void naDodajWezel();
    void naRozgloscTeraz();
    void naNasluchuj();
    void naKopWPetli();
    void naKopanieZatrzymane(bool bladZapisu, const QString& powod);
    void naSprawdzZmianyPliku();
    void naKopiujKlucz();
    void naOdswiezOdebrane();
    void naWybranoZnanegoOdbiorce(int indeks);
    void naZmianaPolaWysylki();
    void naRozgloszonoWTle(int sukcesy, int wszystkie, int kontekst);
    void naDodajSeed();
    void naBootstrapZakonczony();
    void naUsunWezel();
    void naUsunSeed();
    void naStanRozwidlenia(bool istnieje, int oIleDluzszy, qint64 brakujaceSaldo);
    void naPrzelaczNaRozwidlenie();
    void naPodazajIPrzelacz();
    void naPodazajZaNajdluzszym(bool wlaczone);
    void naRundaRozgloszeniaZakonczona(int sukcesy, int wszystkie, int wstrzymane);
    void naTaktKopania(int wysokosc, quint64 proby, qint64 mikrosekundy);
    void naPobieranie(int mam, int wszystkie);
    void naKoniecPobierania();
    void naLancuchOdWezla();
    void naBlokWykopany();

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    // The place, size and tab the window had when last closed in this
    // folder; the first time, a size that shows the whole overview.
    void przywrocUkladOkna();
    void zapiszUkladOkna() const;

    // Views (refresh of the overview, chain, received, node and seed lists).
    // The chain and received lists are models over what the views know of
    // the node's chain (StanWidokow), brought up to date through the chain
    // owner (LancuchWezla::zmianyOd) only; rows read their blocks from it.
    void zbudujModeleWidokow();
    void odswiezWidoki();
    // After the node's chain changed through the engine: takes in what it
    // gained (only the added blocks when it grew) and shows it. `przelaczenie`:
    // the user's own fork switch made the change (so the activity list says).
    void pokazZmianyLancucha(bool przelaczenie = false);
    void odswiezWezly();
    void odswiezSeedy();
    // Adds the node or seed typed into the two fields through the engine;
    // true when it was added (the fields are cleared), else says why in the
    // form's own line.
    bool dodajZPol(QLineEdit* poleIp, QLineEdit* polePortu, bool seed);
    // Removes the current row of the node or seed list; false when none is current.
    bool usunWybrany(bool seed);
    void zbudujFormyList();
    static void pokazStatusListy(QLabel* linia, const QString& komunikat);
    static QString formatujStatus(const QString& kolor, const QString& tekst);
    // Display forms of keys and amounts shared by the views and the actions.
    static QString skrocKlucz(const QString& klucz);  // first 8 + "..." + last 8
    static QString tekstKwoty(std::int64_t kwota);    // "%1 %2": amount, ticker
    StanWidokow& stanWidokow();
    bool przyjmijZmianyLancucha(ZmianyLancucha& zmiany, ZmianaWidokow& zmiana);
    void wczytajLancuchDoWidokow();  // the refresh slots' load
    void pokazPrzeglad();
    void pokazListy(bool wLancuchu, bool wOdebranych);
    // Blocks a load takes from the chain owner at a time: a few MB parsed.
    static constexpr std::size_t kawalekWczytywania = 5000;
    // The views take in a long chain from the background after the window shows.
    bool wczytywaniePoczatkowe = false;
    // The status bar's line while they do; -1: hidden.
    void pokazWczytywanie(int mam, int wszystkie);

    // The send tab's status line: red for errors, green for success, amber otherwise.
    enum class StatusWysylki { Blad, Sukces, Uwaga };
    void pokazStatusWysylki(const QString& tekst, StatusWysylki rodzaj);

    // Background work.
    void uruchomRozgloszenieWTle(int kontekst);
    void uruchomBootstrapZSeedowWTle();
    int odczytajPort() const;

    // The chain file is watched only while the service or the mining loop runs.
    void wznowObserwacjePliku();
    void wstrzymajObserwacjePliku();

    // The node engine runs the service, presence, the mining loop and every push.
    void utworzSilnik(OtwartyLancuch otwarty);
    // Fork notice on the overview and the follow-longest choice on the network tab.
    void zbudujRozwidlenie();
    void pokazZapisaneRozwidlenie();
    // The switch itself, once the user chose it; false when nothing changed.
    void przelaczNaZachowane();
    // Status bar: listening, the last push round, height, a download, mining, fork.
    void zbudujPasekStanu();
    void odswiezPasekNasluchu();
    void odswiezPasekStanu();  // height and mining, with every overview refresh
    QString tekstKopania(double blokowNaMinute, qint64 probNaSekunde) const;
    // QR code of the address and the hint for a wallet without a phrase.
    void zbudujPrzegladPortfela();
    // Listening is remembered in the folder and resumed at the next start.
    void wczytajZapamietanyNasluch();
    // Last-modified time of the chain file in ms since the epoch, 0 when missing.
    qint64 czasZmianyPlikuLancucha() const;
    // The file watch (and the start on a long chain) loads a changed chain on
    // a thread of its own, in pieces, so a long chain does not stall the
    // window; the window only takes them in.
    void odswiezLancuchWTle();
    struct OdswiezenieZTla;
    void pokazOdswiezenieZTla(OdswiezenieZTla& wynik);
    // The load thread's pieces, handed over under the guard's mutex (a lock
    // the thread checker sees, unlike Qt's event queue).
    std::vector<std::shared_ptr<OdswiezenieZTla>> gotoweOdswiezenia;
    std::unique_ptr<ZmianaWidokow> zmianaWTle;  // the change the pieces so far belong to

    std::unique_ptr<Ui_MainWindow> ui;
    QString nazwaUzytkownika;
    Portfel portfel;
    ModelLancucha* modelLancucha = nullptr;
    ModelOdebranych* modelOdebranych = nullptr;
    bool nasluchAktywny = false;
    std::string identyfikatorWezla;
    bool kopanieWPetliAktywne = false;
    int wykopaneWPetli = 0;  // blocks the mining loop mined since its start
    QTimer* timerPliku = nullptr;
    qint64 ostatniaZmianaPliku = 0;

    // Detached threads emit through this; the destructor clears it, so a
    // late result is dropped instead of reaching a destroyed window.
    std::shared_ptr<StraznikOkna> straznik;

    std::thread watekOdswiezania;
    std::atomic<bool> odswiezanieWToku{false};
    // What the lists show; the file watch's thread compares its load with it.
    std::shared_ptr<StanWidokow> widoki;

    QLabel* labelStatusWezla = nullptr;  // the add-node form's messages
    QLabel* labelStatusSeeda = nullptr;
    QLabel* labelRozwidlenie = nullptr;
    QPushButton* buttonPrzelaczNaRozwidlenie = nullptr;
    QPushButton* buttonPodazajZaNajdluzszym = nullptr;
    bool zapamietaneRozwidlenie = false;  // the activity list has this fork
    std::optional<std::chrono::steady_clock::time_point> rozwidlenieWAktywnosci;  // its last line about one
    QCheckBox* checkPodazajZaNajdluzszym = nullptr;

    QToolButton* buttonPasekNasluchu = nullptr;
    QLabel* labelPasekWezly = nullptr;
    QLabel* labelPasekWysokosc = nullptr;
    QLabel* labelPasekPobieranie = nullptr;
    QLabel* labelPasekWczytywanie = nullptr;
    QLabel* labelPasekOdebrany = nullptr;
    // Hides the download when its progress stops coming.
    QTimer* timerPobierania = nullptr;
    QLocale lokal;
    QLabel* labelPasekKopanie = nullptr;
    QToolButton* buttonPasekRozwidlenia = nullptr;
    KodQR* kodQR = nullptr;
    QLabel* labelBezFrazy = nullptr;
    bool utworzonoPortfelBezFrazy = false;
    // The mining loop since its start, for the status bar.
    int blokiWPetli = 0;
    quint64 probyWPetli = 0;
    qint64 czasBlokowWPetliUs = 0;
    std::chrono::steady_clock::time_point startPetli;

    // Activity list on the overview (activity.cpp): what changed the balance
    // and the chain, kept in the folder, newest shown first.
    void zbudujAktywnosc();
    void dodajAktywnosc(const std::vector<WpisAktywnosci>& wpisy);
    void pokazAktywnosc();
    // `nazwaNadawcy`: the node list's name for a sender, empty for none.
    QString tekstAktywnosci(const WpisAktywnosci& wpis, const QString& nazwaNadawcy) const;
    // A change of the views as the activity list tells it: its start, the own
    // entries of blocks it replaces (before they go), and its end.
    void rozpocznijZmiane(ZmianaWidokow& zmiana);
    void zapamietajZastapione(ZmianaWidokow& zmiana, std::size_t od);
    void zakonczZmiane(const ZmianaWidokow& zmiana);
    // A fork found: blocks longer than the own chain, own balance it lacks.
    void zapiszRozwidlenieWAktywnosci(int oIleDluzszy, std::int64_t brakujaceSaldo);
    std::unique_ptr<DziennikAktywnosci> aktywnosc;
    QListWidget* listaAktywnosci = nullptr;
    QSystemTrayIcon* ikonaPowiadomien = nullptr;
    bool przelaczenieLancucha = false;

    // History tab (history_tab.cpp): the own entries with dates, names,
    // filter, search, folded mining runs, the whole entry and the export.
    void zbudujHistorie();
    void pokazWpisHistorii(int rzad);
    ModelHistorii* modelHistorii = nullptr;
    QTableView* tabelaHistorii = nullptr;

public:
    // The history as the tab shows it (filtered, in its order) to a CSV file; false when it could not be written.
    bool eksportujHistorie(const QString& sciezka);

private:
    // Address book (address_book_tab.cpp): names for addresses kept in the
    // folder, on a tab of their own and used wherever an address is shown.
    void zbudujKsiazkeAdresowa();
    void odswiezKsiazkeAdresowa();
    // Asks for a name for `adres` (`podpowiedz`: the name offered) and keeps
    // it in the book; true when it was kept.
    bool zapiszAdresWKsiazce(const QString& adres, const QString& podpowiedz = QString());
    std::unique_ptr<KsiazkaAdresowa> ksiazka;
    void naZapiszAdres();
    void naUsunAdres();
    void pokazStatusKsiazki(const QString& tekst, bool blad);
    class QTableWidget* tabelaKsiazki = nullptr;
    QLineEdit* editKluczKsiazki = nullptr;
    QLineEdit* editNazwaKsiazki = nullptr;
    QLabel* labelStatusKsiazki = nullptr;
    // On the send tab after a send to a key the book has no name for.
    QPushButton* buttonZapiszOdbiorce = nullptr;
    QString odbiorcaDoZapisania;

    // Last, so it is stopped before anything its callbacks could reach.
    std::unique_ptr<SilnikWezla> silnik;
};
