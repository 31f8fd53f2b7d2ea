#pragma once
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "test_support/ports.h"
#include "test_support/temp_folder.h"

bool czyIstnieje(const std::string& sciezka);

struct WynikProcesu {
    int kod = -1;
    std::string wyjscie;  // standard output
    std::string bledy;    // standard error
};

// Runs kettlebright-node --datadir folder args..., feeding `wejscie` on its
// standard input; killed after a generous bound.
WynikProcesu uruchomWezel(const std::string& folder, const std::vector<std::string>& argumenty,
                          const std::string& wejscie = "");

// The same with another copy of the program (for a user who cannot reach the
// build folder).
WynikProcesu uruchomWezelZProgramu(const std::string& program, const std::string& folder,
                                   const std::vector<std::string>& argumenty);

// Where the kettlebright-node under test is.
std::string programWezla();

// Same, without --datadir.
WynikProcesu uruchomWezelBezFolderu(const std::vector<std::string>& argumenty);

// The lines of a text, without their line ends.
std::vector<std::string> linie(const std::string& tekst);

// kettlebright-node running in the background, its output in a log file.
class ProcesWezla {
public:
    ProcesWezla(const std::string& folder, const std::vector<std::string>& argumenty);
    ~ProcesWezla();  // kills a process still running
    ProcesWezla(const ProcesWezla&) = delete;
    ProcesWezla& operator=(const ProcesWezla&) = delete;

    std::string log() const;
    bool czekajNaLog(const std::string& tekst, std::chrono::milliseconds limit) const;
    // Until serve says it listens on `port`.
    bool czekajNaNasluch(const std::string& port, std::chrono::milliseconds limit) const;
    void sygnal(int numer) const;
    // The exit code, or -1 when it has not ended within the limit.
    int czekajNaKoniec(std::chrono::milliseconds limit);
    pid_t identyfikator() const { return pid; }

private:
    pid_t pid = -1;
    std::string sciezkaLogu;
};

// Polls a condition until it holds or the limit passes.
template <typename Warunek>
bool czekajAz(Warunek warunek, std::chrono::milliseconds limit) {
    const auto koniec = std::chrono::steady_clock::now() + limit;
    while (!warunek()) {
        if (std::chrono::steady_clock::now() >= koniec) return false;
        struct timespec t {
            0, 50 * 1000 * 1000
        };
        nanosleep(&t, nullptr);
    }
    return true;
}

// The height of the chain in a chain file, read from the index of its last
// record; 0 when the file is missing or holds no record.
int wysokoscPliku(const std::string& sciezka);

// A data folder with a free port for its node, which serve runs on demand.
struct FolderZWezlem {
    FolderTymczasowy folder;
    std::string port = std::to_string(wolnyPort());
    std::optional<ProcesWezla> proces;

    std::string plikLancucha() const { return folder.plik("blockchain.dat"); }

    // serve --port P --no-discovery with the options; true once it listens
    // (20 s at most). A node still running is killed first.
    bool uruchom(std::vector<std::string> opcje = {});
    // SIGTERM; the exit code, -1 when it has not ended within the limit.
    int zatrzymaj(std::chrono::milliseconds limit = std::chrono::seconds(10));
    std::string log() const { return proces ? proces->log() : std::string(); }
};
