/*
 * Sends one request to the node running in this folder over its control socket file and turns the
 * answer into a Zlecenie.
 */
#include "node/running_node.h"

#include "console/console.h"
#include "files/data_files.h"
#include "ledger/chain_file.h"
#include "network/control_socket.h"
#include "node/data_folder.h"
#include "node/output.h"

Zlecenie zlecWezlowi(const ZadanieSterowania& zadanie, OdpowiedzSterowania& odpowiedz) {
    std::string tekst;
    switch (wywolajSterowanie(plikGniazdaSterowania, zakodujZadanie(zadanie), tekst)) {
        case WynikSterowania::BrakWezla:
            return Zlecenie::BrakWezla;
        case WynikSterowania::BrakOdpowiedzi:
            wypiszBlad(komunikatWezlaBezOdpowiedzi);
            return Zlecenie::Blad;
        case WynikSterowania::Odpowiedz:
            break;
    }
    // A reply that does not parse counts the same as no reply.
    if (!odczytajOdpowiedz(tekst, odpowiedz)) {
        wypiszBlad(komunikatWezlaBezOdpowiedzi);
        return Zlecenie::Blad;
    }
    // The node's console text is written before its outcome is checked, so it shows even when the
    // command then fails.
    if (!odpowiedz.konsola.empty()) wypiszNaKonsole(odpowiedz.konsola);
    if (odpowiedz.skutek == SkutekSterowania::BrakPortfela) {
        wypiszBlad(komunikatWezlaBezPortfela);
        return Zlecenie::Blad;
    }
    if (odpowiedz.skutek == SkutekSterowania::Odrzucono) {
        wypiszBlad(komunikatOdrzuconegoPolecenia);
        return Zlecenie::Blad;
    }
    return Zlecenie::Wykonane;
}
