#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ledger/blockchain.h"
#include "ledger/node_chain.h"
#include "network/control_commands.h"
#include "network/control_socket.h"
#include "network/discovery.h"
#include "network/fork.h"
#include "network/fork_state.h"
#include "network/node_list.h"
#include "network/pusher.h"
#include "wallet/wallet.h"

// How long the tool's push through a running node is waited for.
constexpr std::chrono::seconds czasNaRozglosDlaNarzedzia{60};

// How long a stopping node gives the pushes in hand to end.
constexpr std::chrono::milliseconds czasNaDokonczenieRozglaszania{300};

struct UstawieniaWezla {
    std::string sciezkaLancucha = plikLancucha;
    std::string sciezkaWezlow = plikWezlow;
    std::string sciezkaSeedow = plikSeedow;
    std::string sciezkaRozwidlenia = plikRozwidlenia;
    std::string adres;          // own wallet address; empty switches the balance test off
    std::string nazwa;          // display name, UTF-8
    std::string identyfikator;  // node identifier of the presence datagrams
    bool wykrywanie = true;
    std::string adresOgloszen = adresRozgloszeniowy;
    int portWykrywaniaUdp = portWykrywania;
    int maksObslug = 8;
    int maksPolaczenRozglaszania = 8;
    // Pauses of the pusher after failures (Rozglaszacz::ustawPrzerwyPoPorazce).
    std::chrono::milliseconds pierwszaPrzerwaRozglaszania = pierwszaPrzerwaPoPorazce;
    std::chrono::milliseconds najdluzszaPrzerwaRozglaszania = najdluzszaPrzerwaPoPorazce;
};

enum class KoniecKopania { BladZapisu, Blad };

// Called on the engine's threads; a front end turns them into its own events.
struct ZdarzeniaWezla {
    std::function<void(bool sukces, int port)> nasluchGotowy;
    std::function<void(const std::string& ip, int port)> wezelWykryty;
    std::function<void()> bootstrapZakonczony;
    std::function<void(int sukcesy, int wszystkie, int kontekst)> rozgloszono;
    std::function<void(int wysokosc)> blokWykopany;
    // The mining loop ended by itself: a block that could not be saved, or an
    // error; `powod` is the console line that says so.
    std::function<void(KoniecKopania koniec, const std::string& powod)> kopanieZatrzymane;
    std::function<void(int wysokosc)> lancuchPrzyjety;
    // A longer chain that lacks own coins was kept as the fork (each time a
    // longer one is kept), with the figures stanRozwidlenia then reports.
    std::function<void(const InformacjaORozwidleniu& rozwidlenie)> rozwidlenie;
    // The kept fork's figures changed as either chain changed; istnieje false:
    // none is kept any more.
    std::function<void(const InformacjaORozwidleniu& rozwidlenie)> stanRozwidlenia;
    // Every push round over the node list: nodes reached out of nodes tried,
    // and the nodes left out because they are in their pause after failures.
    std::function<void(int sukcesy, int wszystkie, int wstrzymane)> rundaZakonczona;
    // After each block of the mining loop: the tries of its proof of work and
    // how long the block took.
    std::function<void(int wysokosc, std::uint64_t proby, std::int64_t mikrosekundy)> taktKopania;
    // A peer sends a longer chain in pieces: blocks held now, of how many.
    std::function<void(int mam, int wszystkie)> pobieranie;
};

// A node's chain opened ahead of its engine: the window opens it while its
// start-up dialogs are shown, so a long chain does not hold the window back.
struct OtwartyLancuch {
    std::unique_ptr<LancuchWezla> lancuch;
    OdczytLancucha wynik = OdczytLancucha::Brak;
};
OtwartyLancuch otworzLancuch(const std::string& sciezka);

// What a running node does: the listening service with its handlers side by
// side, presence, the bootstrap, the mining loop, and one pusher that every
// change of the chain is handed to. Every stop ends within about a second,
// whatever the peers do.
class SilnikWezla {
public:
    // Loads the chain (LancuchWezla::otworz); wynikOtwarcia() tells how it went.
    SilnikWezla(UstawieniaWezla ustawienia, ZdarzeniaWezla zdarzenia);
    // With the chain opened ahead; one of another file is opened anew.
    SilnikWezla(UstawieniaWezla ustawienia, ZdarzeniaWezla zdarzenia, OtwartyLancuch otwarty);
    ~SilnikWezla();
    SilnikWezla(const SilnikWezla&) = delete;
    SilnikWezla& operator=(const SilnikWezla&) = delete;

    // Starts the service on a thread of its own; `nasluchGotowy` reports. Once
    // the port listens: entries naming this node leave the node list, presence
    // starts, and the chain goes to every known node (or to the seeds while
    // the node list is empty).
    void uruchomNasluch(int port);
    void zatrzymajNasluch();
    bool czyNasluchuje() const;

    void uruchomKopanie();
    // Waits for the block in progress; pushes in flight go on.
    void zatrzymajKopanie();
    bool czyKopie() const;

    // The node's chain: every change of it goes through this object.
    LancuchWezla& lancuch() { return lancuchWezla; }
    OdczytLancucha wynikOtwarcia() const { return otwarcie; }

    // A push the user asked for: hands a chain to the pusher, which tries
    // every known node now, even one in its pause after failures (the
    // engine's own pushes leave those out); `rozgloszono` reports the round
    // with `kontekst`. wlasnyPort is the self test's port while not listening
    // (-1: none).
    void rozglos(const Blockchain& lancuch, int kontekst, int wlasnyPort);
    // The same with the node's own chain.
    void rozglos(int kontekst, int wlasnyPort);
    // One push to each seed; `bootstrapZakonczony` when all were tried.
    void uruchomBootstrap(std::vector<WpisWezla> seedy, int wlasnyPort);

    void ustawPodazanieZaNajdluzszym(bool wlaczone);
    // The self test's port while not listening (-1: none).
    void ustawWlasnyPort(int port);

    // Takes the command-line tool's mine, send and fork switch
    // (network/control_commands.h) on the Unix socket at `sciezka` and does
    // them on this node's chain, each followed by a push (kontekst -1).
    // `portfel` names the miner and signs sends; without one both are
    // refused. False, with a console line, when the socket could not be made.
    bool uruchomSterowanie(const std::string& sciezka, std::optional<Portfel> portfel);
    void zatrzymajSterowanie();

    // The node and seed lists, and the user's edits of them: the same
    // changes as the tool's `nodes` and `seeds` commands.
    std::vector<WpisWezla> wezly() const;
    std::vector<WpisWezla> seedy() const;
    WynikZmianyListy dodajWezel(const std::string& ip, int port, WpisWezla* zastapiony = nullptr);
    WynikZmianyListy dodajSeed(const std::string& ip, int port, WpisWezla* zastapiony = nullptr);
    WynikZmianyListy usunWezel(const std::string& ip, int port);
    WynikZmianyListy usunSeed(const std::string& ip, int port);
    // The kept fork against the node's chain, for the own address, computed
    // now (a fork no longer longer, or lacking nothing, is dropped).
    InformacjaORozwidleniu rozwidlenie();

    // The front end's mine, send or fork switch: the same change as the
    // tool's (node_commands.h), with the wallet given to uruchomSterowanie,
    // then a push of the changed chain reported with `kontekst`.
    OdpowiedzSterowania wykonaj(const ZadanieSterowania& zadanie, int kontekst, int wlasnyPort);

private:
    std::string obsluzZadanie(std::string&& zadanie, const std::string& ipNadawcy, int port);
    void ustawWlasnyWpis(int port, bool nasluchujacy);
    void bootstrap(std::shared_ptr<const LancuchDoWyslania> lancuch, std::vector<WpisWezla> seedy);
    void poGotowosci(int port);
    void oglaszajWPetli(int port);
    void rozglosLancuch(std::shared_ptr<const LancuchDoWyslania> lancuch, int kontekst, int wlasnyPort);
    std::string obsluzSterowanie(const std::string& zadanie);
    void rozglosIZaczekaj(std::int32_t& sukcesy, std::int32_t& wszystkie);
    // After any change of the chain or the fork file: `znalezione` when a
    // fork was just kept.
    InformacjaORozwidleniu przeliczRozwidlenie(bool znalezione);

    const UstawieniaWezla ustawienia;
    const ZdarzeniaWezla zdarzenia;
    // Before the pusher: pushes in flight read the chain's text from it.
    OtwartyLancuch otwartyLancuch;
    LancuchWezla& lancuchWezla;
    OdczytLancucha otwarcie;
    Rozglaszacz rozglaszacz;
    // Over a computation of the fork's figures and its reports, so that
    // reports never come out of order.
    std::mutex mutexRozwidlenia;
    StanRozwidlenia stanRozwidlenia;

    std::atomic<bool> zatrzymajNasluchFlaga{false};
    std::atomic<bool> nasluchuje{false};
    std::atomic<int> portNasluchu{-1};
    std::mutex mutexWlasnegoWpisu;  // over changes of nasluchuje and the own entry
    std::thread watekNasluchu;
    std::mutex mutexObecnosci;
    std::vector<std::thread> watkiObecnosci;

    std::atomic<bool> zatrzymajKopanieFlaga{false};
    std::thread watekKopania;

    std::atomic<bool> podazajZaNajdluzszym{false};

    std::atomic<int> ostatniWlasnyPort{-1};  // the self test's port the front end last gave
    std::optional<Portfel> portfelSterowania;
    SerwerSterowania sterowanie;
};
