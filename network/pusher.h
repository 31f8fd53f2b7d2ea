#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ledger/blockchain.h"
#include "ledger/node_chain.h"
#include "network/node_list.h"

// What a node says of itself in the requests it sends.
struct WlasnyWpis {
    int port = -1;            // own port for the self test; -1: none
    bool nasluchuje = false;  // listening: the own entry goes first in every request's list
    std::string adres;
    std::string nazwa;
};

// Pushes to one node start at least this far apart: a miner making many
// blocks a second sends each peer the newest chain a few times a second
// instead of making it validate and save every block.
constexpr std::chrono::milliseconds odstepPchniec{100};

// A failed node's pause after its first failure in a row, doubling with each
// further one up to the longest.
constexpr std::chrono::milliseconds pierwszaPrzerwaPoPorazce{5000};
constexpr std::chrono::milliseconds najdluzszaPrzerwaPoPorazce{30 * 60 * 1000};

// A push's whole conversation (connect, request, reply) ends after this long
// plus the time its request takes at the lowest rate a peer is allowed to
// read it: a slow target holds a connection of the pusher only that long.
constexpr std::chrono::milliseconds podstawowyCzasRozmowy{15000};
constexpr std::uint64_t najnizszeTempoOdbioru = 64 * 1024;  // bytes a second

// A node never heard from gets at most this much at first contact: the whole
// chain when it is that small, else only this node's state. Whoever named the
// node (it may be a host that runs no node at all), only its answer brings more.
constexpr std::size_t maksPierwszegoKontaktu = 64 * 1024;

// What one node gets in a window: at most one whole chain and a piece, or
// this much when that is more; one host (all its ports) gets first contacts of
// the size above together, and whole chains and the pieces of a download
// within the same bound. A request naming many ports of a host, or a sender
// claiming many, does not make a node send its chain over and over.
constexpr std::chrono::milliseconds oknoLimitu{60 * 1000};
constexpr std::uint64_t najmniejszyLimitOkna = 16u << 20;

// One per process: pushes the newest chain it was handed to the known nodes,
// side by side on a few connections, at most one connection per node at a
// time. A node still busy with an older chain gets exactly one more push with
// the then-newest chain, so a slow or dead node delays nobody else and stale
// chains never queue up. Callers hand a chain over and go on.
//
// Nodes whose last push got through go first, and one connection is always
// kept for them. Nodes that are not on the list (the senders this node
// answers back) share a quarter of the connections, so they never hold those
// the pushes to the list's nodes need. A node that failed is left out of rounds for a pause that
// doubles with each failure in a row, and is tried again with the newest
// chain when its pause ends; rounds the user asked for try it at once. A round
// reads the node list once; the replies are merged into it in one write when a
// round ends, with the nodes that answered moved to its front.
class Rozglaszacz {
public:
    // Nodes reached out of nodes tried; `wstrzymane` nodes of the round were
    // in their pause and not tried, so they are in neither count.
    using WynikRundy = std::function<void(int sukcesy, int wszystkie, int wstrzymane)>;

    explicit Rozglaszacz(std::string sciezkaWezlow, int maksPolaczen = 8);

    // The pause after the first failure in a row, and the longest one.
    void ustawPrzerwyPoPorazce(std::chrono::milliseconds pierwsza, std::chrono::milliseconds najdluzsza);
    // The bound of one conversation (podstawowyCzasRozmowy and najnizszeTempoOdbioru).
    void ustawCzasRozmowy(std::chrono::milliseconds podstawowy, std::uint64_t bajtowNaSekunde);
    // How long a node's or a host's window lasts and the least it may get in
    // one (oknoLimitu and najmniejszyLimitOkna).
    void ustawOknoLimitu(std::chrono::milliseconds okno, std::uint64_t najmniejszyLimit);
    ~Rozglaszacz();
    Rozglaszacz(const Rozglaszacz&) = delete;
    Rozglaszacz& operator=(const Rozglaszacz&) = delete;

    void ustawWlasnyWpis(const WlasnyWpis& wpis);

    // The seed list file: a round over an empty node list goes to the seeds.
    void ustawSeedy(std::string sciezkaSeedow);

    // A round over every entry of the node list file; `poRundzie` (optional,
    // on a pusher thread) gets how many were reached out of how many, once
    // each has been sent this chain or a newer one.
    void rozglos(std::shared_ptr<const LancuchDoWyslania> lancuch, WynikRundy poRundzie = {});
    void rozglos(std::shared_ptr<const Blockchain> lancuch, WynikRundy poRundzie = {});

    // The same round asked for by the user: every entry is tried now, in its
    // pause or not. A success ends the pause; a failure counts as one more in
    // a row, so a dead node is not tried more often in the background.
    void rozglosTeraz(std::shared_ptr<const LancuchDoWyslania> lancuch, WynikRundy poRundzie = {});
    void rozglosTeraz(std::shared_ptr<const Blockchain> lancuch, WynikRundy poRundzie = {});

    // The same round over the given nodes only; they leave their pause.
    void rozglosDo(std::shared_ptr<const LancuchDoWyslania> lancuch, std::vector<WpisWezla> cele,
                   WynikRundy poRundzie = {});
    void rozglosDo(std::shared_ptr<const Blockchain> lancuch, std::vector<WpisWezla> cele, WynikRundy poRundzie = {});

    // The chain for a sender that is behind: like rozglosDo, but a sender
    // that is on no list gets no more than the share of connections kept
    // for such nodes.
    void odpowiedzNadawcy(std::shared_ptr<const LancuchDoWyslania> lancuch, WpisWezla nadawca);

    // What a node said of its chain (it speaks the exchange by difference,
    // or not): the points it holds. A node known to hold the newest chain's
    // tip is not pushed to in background rounds.
    void zglosStanWezla(const std::string& ip, int port, bool roznice, std::vector<PunktLancucha> punkty);

    // The entries of `lista` that answered a push or contacted this node
    // since it started: the ones it passes on to others.
    std::vector<WpisWezla> sprawdzone(std::vector<WpisWezla> lista) const;

    // The node has just contacted this one: it leaves its pause after failures
    // and gets what it still needs at once.
    void zglosOdzew(const std::string& ip, int port);

    // Gives the work in hand up to `naDokonczenie` to end (so a last block
    // still reaches the nodes that answer), then abandons the pushes in
    // flight; no round result is reported after it returns.
    void zatrzymaj(std::chrono::milliseconds naDokonczenie = std::chrono::milliseconds(0));

private:
    struct Stan;
    void pracuj();
    struct Wiedza;
    struct Wysylka;
    Wysylka wyslijDoWezla(const std::shared_ptr<const LancuchDoWyslania>& lancuch, std::uint64_t generacja,
                          const std::string& ip, int port, const Wiedza& wiedza);

    std::unique_ptr<Stan> stan;
};
