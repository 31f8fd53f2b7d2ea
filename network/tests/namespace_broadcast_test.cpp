/*
 * Checks that a presence announcement sent by ogloszObecnosc actually crosses a network link. It
 * builds two network namespaces joined by a veth pair and runs the listener and the announcer on
 * separate threads, each inside its own namespace. DwiePrzestrzenie creates the namespaces in its
 * constructor and deletes them in its destructor. wejdz switches only the calling thread, so each
 * std::async task enters its namespace before it opens any socket. The listener reports the first
 * sender through a promise, and the main thread then stops both loops and checks the reported
 * address, the port and the node file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <sched.h>
#include <unistd.h>

#include "helpers.h"
#include "network/discovery.h"

namespace {

using namespace std::chrono_literals;

// A zero exit status is the only success; a command that fails, or a shell that cannot run, gives
// false.
bool wykonaj(const std::string& polecenie) {
    return std::system((polecenie + " >/dev/null 2>&1").c_str()) == 0;
}

// Two network namespaces joined by a veth pair, with addresses of their own;
// the announcing side routes everything, limited broadcast included, into
// the pair. Removed (with the pair) by the destructor.
class DwiePrzestrzenie {
public:
    DwiePrzestrzenie() {
        // The process id in every name keeps namespaces and interfaces from two concurrent test
        // processes apart.
        const std::string pid = std::to_string(getpid());
        nadawca = "ktb-a-" + pid;
        odbiorca = "ktb-b-" + pid;
        if (!wykonaj("ip netns add " + nadawca)) {
            blad = "cannot create a network namespace (needs root and iproute2)";
            return;
        }
        // Each flag is set as soon as its namespace exists, so the destructor deletes exactly what
        // was created even when a later step fails and blad is set.
        utworzonoNadawce = true;
        if (!wykonaj("ip netns add " + odbiorca)) {
            blad = "cannot create a second network namespace";
            return;
        }
        utworzonoOdbiorce = true;
        const std::string va = "ktba" + pid, vb = "ktbb" + pid;
        // The steps run in order because addresses and link states need the veth pair to exist
        // first; the first failing command stops the rest and is named in blad.
        const std::vector<std::string> kroki = {
            "ip link add " + va + " netns " + nadawca + " type veth peer name " + vb + " netns " + odbiorca,
            "ip -n " + nadawca + " addr add " + adresNadawcy + "/24 dev " + va,
            "ip -n " + odbiorca + " addr add 198.18.0.2/24 dev " + vb,
            "ip -n " + nadawca + " link set lo up",
            "ip -n " + odbiorca + " link set lo up",
            "ip -n " + nadawca + " link set " + va + " up",
            "ip -n " + odbiorca + " link set " + vb + " up",
            "ip -n " + nadawca + " route add default dev " + va,
        };
        for (const auto& krok : kroki) {
            if (!wykonaj(krok)) {
                blad = "namespace set-up failed: " + krok;
                return;
            }
        }
    }
    ~DwiePrzestrzenie() {
        // Deleting a namespace also removes the veth end inside it, which takes the peer end with
        // it.
        if (utworzonoNadawce) wykonaj("ip netns del " + nadawca);
        if (utworzonoOdbiorce) wykonaj("ip netns del " + odbiorca);
    }

    // Moves the calling thread (only it) into the namespace.
    static bool wejdz(const std::string& nazwa) {
        int fd = open(("/var/run/netns/" + nazwa).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        bool ok = setns(fd, CLONE_NEWNET) == 0;
        // The descriptor is needed only for the setns call; the thread stays in the namespace
        // after it is closed.
        close(fd);
        return ok;
    }

    std::string nadawca, odbiorca, blad;
    const std::string adresNadawcy = "198.18.0.1";

private:
    bool utworzonoNadawce = false;
    bool utworzonoOdbiorce = false;
};

TEST(RozgloszenieWPrzestrzeniach, OgloszenieDocieraDoSasiadaNaDomyslnyAdres) {
    if (geteuid() != 0) GTEST_SKIP() << "real broadcast needs root to create network namespaces";
    DwiePrzestrzenie siec;
    // Failing set-up skips the test instead of failing it, because it depends on root and iproute2
    // rather than on the code under test.
    if (!siec.blad.empty()) GTEST_SKIP() << "real broadcast not exercised: " << siec.blad;

    FolderTymczasowy folder;
    const std::string sciezka = folder.plik("wezly.dat");
    std::atomic<bool> stop{false};
    std::promise<std::pair<std::string, int>> znaleziony;
    auto wynikZnalezienia = znaleziony.get_future();
    std::atomic<bool> juzZnaleziony{false};

    auto nasluch = std::async(std::launch::async, [&] {
        if (!DwiePrzestrzenie::wejdz(siec.odbiorca)) return false;
        nasluchujObecnosciWPetli(
            7000, "ffffffff", sciezka, [&] { return stop.load(); },
            [&](const std::string& ip, int port) {
                // exchange lets only the first report reach set_value, since a second set_value on
                // the same promise throws std::future_error.
                if (!juzZnaleziony.exchange(true)) znaleziony.set_value({ip, port});
            });
        return true;
    });
    auto ogloszenia = std::async(std::launch::async, [&] {
        if (!DwiePrzestrzenie::wejdz(siec.nadawca)) return false;
        bool wyslano = false;
        // Up to 200 sends 50 ms apart, about 10 s, stopping once the listener has reported;
        // wyslano stays true if any single send succeeded.
        for (int i = 0; i < 200 && !juzZnaleziony; ++i) {
            wyslano = ogloszObecnosc(7000, "1a2b3c4d", "", "Biuro") || wyslano;
            std::this_thread::sleep_for(50ms);
        }
        return wyslano;
    });

    const bool dotarlo = wynikZnalezienia.wait_for(15s) == std::future_status::ready;
    // Both flags are set even on a timeout, so both loops end and the get() calls below return
    // instead of blocking.
    stop = true;
    juzZnaleziony = true;
    EXPECT_TRUE(ogloszenia.get()) << "no announcement could be sent";
    EXPECT_TRUE(nasluch.get()) << "could not enter the namespace";
    ASSERT_TRUE(dotarlo) << "the broadcast did not reach the other namespace";
    EXPECT_EQ(wynikZnalezienia.get(), std::make_pair(siec.adresNadawcy, 7000));
    // The stored line has "-" for the empty owner, followed by the announced name.
    EXPECT_EQ(czytajPlik(sciezka), siec.adresNadawcy + " 7000 - Biuro\n");
}

}  // namespace
