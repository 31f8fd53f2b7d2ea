#pragma once
#include <string>

#include "ledger/node_chain.h"
#include "network/control_commands.h"
#include "wallet/wallet.h"

// A user's change of a node's chain: one block mined, a send, the switch to
// the kept fork. The window, the command-line tool and a running node's
// control socket all make them here; the push that follows is the caller's.
// Without `portfel` mining and sending are refused (BrakPortfela); a send
// to a malformed or not normalised address, or of no coins, is refused
// (Odrzucono). Rozglos changes nothing: the caller pushes.
OdpowiedzSterowania wykonajPolecenie(LancuchWezla& lancuch, const Portfel* portfel, const ZadanieSterowania& zadanie,
                                     const std::string& sciezkaRozwidlenia);
