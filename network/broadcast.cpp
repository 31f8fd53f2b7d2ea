/*
 * Pushes this node's chain and node list to other nodes and merges the node lists they reply with.
 * wyslijZadanieWymiany frames one request on an open socket and reads one reply. rozglosDoWezla
 * does this for a single address. rozglosDoWszystkichWezlow runs up to polaczenNaRaz worker
 * threads over the list, and each stores its result in that entry's slot. The calling thread then
 * takes the slots in list order, prints each captured console text and merges all replies with one
 * dodajWezly call.
 */
#include "network/broadcast.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "console/console.h"
#include "ledger/chain_file.h"
#include "network/node_list.h"
#include "network/socket.h"

bool wyslijZadanieWymiany(int gniazdo, std::string_view tekstLancucha, std::string_view wlasnaLinia,
                          std::string_view tekstListy, std::vector<WpisWezla>& odpowiedz, WymianaZRoznica& roznica,
                          const Przerwanie* przerwanie) {
    char prefiks[16];
    // Only the chain text's length is given, as ten zero-padded digits: 1234 bytes gives
    // "0000001234".
    std::snprintf(prefiks, sizeof prefiks, "%010zu", tekstLancucha.size());
    if (!wyslijWiadomoscWCzesciach(gniazdo, {prefiks, tekstLancucha, wlasnaLinia, tekstListy, roznica.znacznik},
                                   przerwanie))
        return false;
    OpcjeOdbioru opcje;
    opcje.przerwanie = przerwanie;
    opcje.maksDlugosc = maksDlugoscOdpowiedzi;
    bool zerwane = false;
    opcje.zerwane = &zerwane;
    const std::string tekst = odbierzWiadomosc(gniazdo, opcje);
    // Tells the caller whether any reply frame came.
    roznica.odpowiedzNiepusta = !tekst.empty();
    // maStan is set only when the caller gave a stan to fill and the reply held such a line.
    roznica.maStan = roznica.stan && znajdzStanWezla(tekst, *roznica.stan);
    odpowiedz = parsujOsiagalneWezly(tekst);
    // A node that closes without reading the request (one that refuses the
    // connection) resets it; one that read it and has nothing to say does not.
    return !zerwane;
}

bool wyslijZadanieWymiany(int gniazdo, std::string_view tekstLancucha, std::string_view wlasnaLinia,
                          std::string_view tekstListy, std::vector<WpisWezla>& odpowiedz,
                          const Przerwanie* przerwanie) {
    // An empty znacznik and no stan: the plain request.
    WymianaZRoznica bez;
    return wyslijZadanieWymiany(gniazdo, tekstLancucha, wlasnaLinia, tekstListy, odpowiedz, bez, przerwanie);
}

void dolaczOdpowiedz(std::vector<WpisWezla>& zebrane, std::vector<WpisWezla>&& odpowiedz) {
    // Room left up to 2 * maksWezlow; the min keeps the subtraction from wrapping when zebrane
    // already holds that many, and then nothing is added.
    const std::size_t miejsce = 2 * maksWezlow - std::min(2 * maksWezlow, zebrane.size());
    const std::size_t ile = std::min(miejsce, odpowiedz.size());
    // Entries past the room are dropped from the end of the reply.
    zebrane.insert(zebrane.end(), std::make_move_iterator(odpowiedz.begin()),
                   std::make_move_iterator(odpowiedz.begin() + static_cast<std::ptrdiff_t>(ile)));
}

namespace {

// The request over a new connection.
bool wyslijZadanie(const std::string& tekstLancucha, const std::string& tekstListy, const std::string& ip, int port,
                   std::vector<WpisWezla>& odpowiedz) {
    Gniazdo gniazdo(polaczZWezlem(ip, port));
    // When the connection fails, nothing is sent and the try counts as undelivered.
    return gniazdo.czyOtwarte() && wyslijZadanieWymiany(gniazdo.uchwyt(), tekstLancucha, {}, tekstListy, odpowiedz);
}

}  // namespace

bool rozglosDoWezla(const Blockchain& lancuch, const std::string& ip, int port, const std::string& sciezkaWezlow,
                    int wlasnyPort) {
    std::vector<WpisWezla> odpowiedz;
    if (!wyslijZadanie(lancuchNaTekst(lancuch), formatujListeWezlow(wczytajOsiagalneWezly(sciezkaWezlow)), ip, port,
                       odpowiedz)) {
        return false;
    }
    // The list is merged only when the reply had entries; an empty reply still counts as
    // delivered.
    if (!odpowiedz.empty()) dodajWezly(sciezkaWezlow, odpowiedz, wlasnyPort);
    return true;
}

std::pair<int, int> rozglosDoWszystkichWezlow(const Blockchain& lancuch, const std::string& sciezkaWezlow,
                                              int wlasnyPort) {
    const std::vector<WpisWezla> wezly = wczytajOsiagalneWezly(sciezkaWezlow);
    // No entries: nothing is connected and (0, 0) is returned.
    if (wezly.empty()) return {0, 0};
    const std::string tekstLancucha = lancuchNaTekst(lancuch);
    const std::string tekstListy = formatujListeWezlow(wezly);

    // Side by side, so a silent node holds up no other; each try's console
    // lines are kept and written here in the list's order, where a capture
    // on the caller's thread takes them.
    struct Proba {
        bool gotowa = false;
        bool dostarczono = false;
        std::vector<WpisWezla> odpowiedz;
        std::string konsola;
        std::exception_ptr blad;
    };
    // One slot per entry; only the worker that took index i writes slot i, under the mutex.
    std::vector<Proba> proby(wezly.size());
    std::mutex mutex;
    std::condition_variable gotowa;
    std::size_t nastepna = 0;
    // Workers take the next index under the mutex, so each entry is tried once. Exceptions are
    // caught and stored because one escaping a std::thread would end the program.
    auto pracuj = [&] {
        for (;;) {
            std::size_t i;
            {
                std::lock_guard<std::mutex> blokada(mutex);
                if (nastepna == wezly.size()) return;
                i = nastepna++;
            }
            Proba wynik;
            try {
                PrzechwytKonsoli przechwyt;
                const WpisWezla& wezel = wezly[i];
                const std::string cel = wezel.ip + ":" + std::to_string(wezel.port);
                wynik.dostarczono = wyslijZadanie(tekstLancucha, tekstListy, wezel.ip, wezel.port, wynik.odpowiedz);
                wypiszNaKonsole(wynik.dostarczono ? "Rozgloszono do " + cel + "\n"
                                                  : "Nie udalo sie rozglosic do " + cel + " (offline?)\n");
                wynik.konsola = przechwyt.tekst();
            } catch (...) {
                wynik.blad = std::current_exception();
            }
            // Set before the slot is moved in under the lock; the waiting thread reads it under
            // the same mutex.
            wynik.gotowa = true;
            {
                std::lock_guard<std::mutex> blokada(mutex);
                proby[i] = std::move(wynik);
            }
            // Only the calling thread waits on this variable, so one wake-up is enough.
            gotowa.notify_one();
        }
    };
    std::vector<std::thread> watki;
    // Joins every started thread when the function is left, the rethrow included; destroying a
    // joinable std::thread would end the program. It is declared after proby, mutex and the rest,
    // so it is destroyed first and the workers end before what they use.
    struct Dolaczenie {
        std::vector<std::thread>& watki;
        ~Dolaczenie() {
            for (std::thread& watek : watki) watek.join();
        }
    } dolaczenie{watki};
    // As many threads as entries, but no more than polaczenNaRaz.
    for (std::size_t i = 0; i < std::min(wezly.size(), polaczenNaRaz); ++i) watki.emplace_back(pracuj);

    std::vector<WpisWezla> odpowiedzi;
    int sukcesy = 0;
    std::exception_ptr blad;
    for (Proba& proba : proby) {
        {
            std::unique_lock<std::mutex> blokada(mutex);
            // Slots are waited for in list order, so the output follows the list even when later
            // tries finish first.
            gotowa.wait(blokada, [&] { return proba.gotowa; });
        }
        // A failed try prints nothing, but the remaining slots are still waited for; only the
        // first exception is kept.
        if (proba.blad) {
            if (!blad) blad = proba.blad;
            continue;
        }
        wypiszNaKonsole(proba.konsola);
        if (!proba.dostarczono) continue;
        ++sukcesy;
        dolaczOdpowiedz(odpowiedzi, std::move(proba.odpowiedz));
    }
    // Rethrown only after every try ended and before any merge, so a failure leaves the node list
    // file unchanged.
    if (blad) std::rethrow_exception(blad);
    if (!odpowiedzi.empty()) dodajWezly(sciezkaWezlow, odpowiedzi, wlasnyPort);
    return {sukcesy, static_cast<int>(wezly.size())};
}
