#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <stdexcept>
#include <sys/socket.h>

#include "helpers.h"
#include "network/node_engine.h"
#include "network/node_list.h"

namespace {

// A push or bootstrap click while listening starts sets the self test's port;
// whatever the order, the node then keeps telling peers where it listens.
TEST(SilnikUsterki, PortZKliknieciaNieNadpisujeWpisuNasluchu) {
    FolderTymczasowy folder;
    UstawieniaWezla ustawienia = ustawieniaWFolderze(folder);
    ustawienia.nazwa = std::string(60, 'n');
    const int innyPort = wolnyPort(SOCK_STREAM);

    std::mutex mutex;
    std::condition_variable zmiana;
    int gotowe = 0;
    int rundy = 0;
    ZdarzeniaWezla zdarzenia;
    zdarzenia.nasluchGotowy = [&](bool sukces, int) {
        EXPECT_TRUE(sukces);
        std::lock_guard<std::mutex> blokada(mutex);
        ++gotowe;
        zmiana.notify_all();
    };
    zdarzenia.rozgloszono = [&](int, int, int) {
        std::lock_guard<std::mutex> blokada(mutex);
        ++rundy;
        zmiana.notify_all();
    };
    SilnikWezla silnik(ustawienia, zdarzenia);

    // Checked after the capture of the engine's console lines, so that a
    // failure shows.
    std::string blad;
    const std::string konsola = wyjscieZ([&] {
        for (int runda = 1; runda <= 25 && blad.empty(); ++runda) {
            // An empty list while listening starts, so that the push below is
            // the only one; a peer of its own each round, so that no pause or
            // limit of the pusher carries over.
            zapiszWezly(ustawienia.sciezkaWezlow, {});
            SztucznyWezel peer;
            const int port = wolnyPort(SOCK_STREAM);
            std::atomic<bool> dalej{true};
            std::thread klikniecia([&] {
                while (dalej.load()) silnik.ustawWlasnyPort(innyPort);
            });
            silnik.uruchomNasluch(port);
            bool gotowy = false;
            {
                std::unique_lock<std::mutex> blokada(mutex);
                gotowy = zmiana.wait_for(blokada, std::chrono::seconds(10), [&] { return gotowe == runda; });
            }
            dalej.store(false);
            klikniecia.join();
            if (!gotowy) {
                blad = "no ready in round " + std::to_string(runda);
                break;
            }

            // rozglos sets the self test's port too.
            zapiszWezly(ustawienia.sciezkaWezlow, {{"127.0.0.1", peer.port(), "", ""}});
            silnik.rozglos(runda, innyPort);
            {
                std::unique_lock<std::mutex> blokada(mutex);
                if (!zmiana.wait_for(blokada, std::chrono::seconds(30), [&] { return rundy >= runda; })) {
                    blad = "no push in round " + std::to_string(runda) + ", requests " +
                           std::to_string(peer.odebrane().size());
                    break;
                }
            }
            const std::vector<std::string> odebrane = peer.odebrane();
            if (odebrane.empty() ||
                odebrane.back().find("127.0.0.1 " + std::to_string(port) + " ") == std::string::npos)
                blad = "round " + std::to_string(runda) + ", port " + std::to_string(port) + ":\n" +
                       (odebrane.empty() ? std::string() : odebrane.back().substr(0, 300));
        }
        silnik.zatrzymajNasluch();
    });
    EXPECT_EQ(blad, "") << konsola.substr(konsola.size() - std::min<std::size_t>(konsola.size(), 2000));
}

// A mining loop ended by an error says so, like one ended by a failed save.
TEST(SilnikUsterki, KopaniePrzerwaneBledemJestZgloszone) {
    FolderTymczasowy folder;
    std::promise<std::string> powod;
    std::future<std::string> zatrzymanie = powod.get_future();
    ZdarzeniaWezla zdarzenia;
    zdarzenia.kopanieZatrzymane = [&](KoniecKopania koniec, const std::string& tekst) {
        powod.set_value(koniec == KoniecKopania::Blad ? tekst : "");
    };
    zdarzenia.blokWykopany = [](int) { throw std::runtime_error("awaria odbiorcy"); };
    SilnikWezla silnik(ustawieniaWFolderze(folder), zdarzenia);
    std::future_status zgloszone = std::future_status::timeout;
    const std::string konsola = wyjscieZ([&] {
        silnik.uruchomKopanie();
        zgloszone = zatrzymanie.wait_for(std::chrono::seconds(60));
        silnik.zatrzymajKopanie();
    });
    ASSERT_EQ(zgloszone, std::future_status::ready) << konsola;
    EXPECT_EQ(zatrzymanie.get(), "Kopanie zatrzymane: blad (awaria odbiorcy).");
    EXPECT_FALSE(silnik.czyKopie());
    EXPECT_NE(konsola.find("BLAD: kopanie przerwane (awaria odbiorcy)."), std::string::npos) << konsola;
}

}  // namespace
