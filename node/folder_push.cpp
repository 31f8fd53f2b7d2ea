/*
 * Pushes the folder's chain, asking the node running in this folder to broadcast it when one
 * answers. When none runs, it opens the chain file and runs a pusher of its own over the known
 * nodes and seeds. That path waits for the single round's callback through a promise before
 * stopping the pusher.
 */
#include "node/folder_push.h"

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "files/data_files.h"
#include "ledger/node_chain.h"
#include "network/pusher.h"
#include "node/data_folder.h"
#include "node/output.h"
#include "node/running_node.h"

namespace {

// Pieces of a download still in hand when the round has ended go on this long.
constexpr std::chrono::seconds naDokonczenie{60};

}  // namespace

bool rozglosLancuchFolderu(int wlasnyPort, std::optional<std::pair<int, int>>& liczby) {
    // Cleared first, so an error or a round still going on in the node leaves it empty.
    liczby.reset();
    OdpowiedzSterowania odpowiedz;
    switch (zlecWezlowi({PolecenieSterowania::Rozglos, {}, 0}, odpowiedz)) {
        case Zlecenie::Blad:
            return false;
        case Zlecenie::Wykonane:
            // A negative rozgloszono means the node's round had not ended; liczby stays empty but
            // the call still succeeds.
            if (odpowiedz.rozgloszono >= 0) liczby = std::make_pair(odpowiedz.rozgloszono, odpowiedz.wezlow);
            return true;
        case Zlecenie::BrakWezla:
            break;
    }
    LancuchWezla lancuch(plikLancucha);
    if (!otworzLancuchLubZglos(lancuch)) return false;
    Rozglaszacz rozglaszacz(plikWezlow);
    rozglaszacz.ustawSeedy(plikSeedow);
    WlasnyWpis wlasny;
    wlasny.port = wlasnyPort;
    rozglaszacz.ustawWlasnyWpis(wlasny);
    auto wynik = std::make_shared<std::promise<std::pair<int, int>>>();
    std::future<std::pair<int, int>> przyszly = wynik->get_future();
    // The callback holds its own copy of the shared_ptr, which keeps the promise alive for it; its
    // third count is ignored.
    rozglaszacz.rozglosTeraz(lancuch.doWyslania(), [wynik](int s, int n, int) { wynik->set_value({s, n}); });
    // Blocks until the round's callback sets the pair.
    liczby = przyszly.get();
    rozglaszacz.zatrzymaj(naDokonczenie);
    return true;
}

bool rozglosIWypisz(int wlasnyPort) {
    std::optional<std::pair<int, int>> liczby;
    if (!rozglosLancuchFolderu(wlasnyPort, liczby)) return false;
    if (!liczby) {
        wypiszLinie("Rozglaszanie trwa w tle.");
        return true;
    }
    wypiszLinie("Rozgloszono: " + std::to_string(liczby->first) + "/" + std::to_string(liczby->second));
    return true;
}
