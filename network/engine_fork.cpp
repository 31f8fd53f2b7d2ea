// The engine's kept fork: its figures computed again after every change of
// either chain, and reported when they change.
#include "network/node_engine.h"

InformacjaORozwidleniu SilnikWezla::rozwidlenie() {
    return przeliczRozwidlenie(false);
}

InformacjaORozwidleniu SilnikWezla::przeliczRozwidlenie(bool znalezione) {
    std::lock_guard<std::mutex> blokada(mutexRozwidlenia);
    InformacjaORozwidleniu informacja;
    const bool zmiana = stanRozwidlenia.przelicz(lancuchWezla, informacja);
    if (znalezione && informacja.istnieje && zdarzenia.rozwidlenie) zdarzenia.rozwidlenie(informacja);
    if (zmiana && zdarzenia.stanRozwidlenia) zdarzenia.stanRozwidlenia(informacja);
    return informacja;
}
