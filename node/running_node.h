#pragma once
#include <string>

#include "ledger/blockchain.h"
#include "network/control_commands.h"

// The window or serve running in this folder, reached over its control
// socket: the writing commands hand their change to it.
inline const std::string komunikatWezlaBezOdpowiedzi = "Uruchomiony wezel w tym folderze nie odpowiada.";
inline const std::string komunikatWezlaBezPortfela =
    "Uruchomiony wezel w tym folderze dziala bez portfela - zatrzymaj go i uruchom ponownie, zeby wczytal plik "
    "portfela.";
inline const std::string komunikatOdrzuconegoPolecenia = "Uruchomiony wezel w tym folderze odrzucil polecenie.";

enum class Zlecenie {
    BrakWezla,  // nothing runs here: the command works on the files
    Wykonane,   // the node answered; its console lines were written
    Blad,       // reported on standard error
};

// Hands `zadanie` to the node running here and writes the console lines it
// printed meanwhile, as the command would have printed them. A node that does
// not answer, or answers BrakPortfela or Odrzucono, is a Blad; every other
// answer is Wykonane, its outcome in `odpowiedz`.
Zlecenie zlecWezlowi(const ZadanieSterowania& zadanie, OdpowiedzSterowania& odpowiedz);
