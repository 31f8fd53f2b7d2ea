// The user's view and edits of the node and seed lists, and of the kept fork.
#include "network/node_engine.h"

// Each call passes the configured node list path to wczytajWezly; seedy does the same with the
// seed path.
std::vector<WpisWezla> SilnikWezla::wezly() const {
    return wczytajWezly(ustawienia.sciezkaWezlow);
}

std::vector<WpisWezla> SilnikWezla::seedy() const {
    return wczytajWezly(ustawienia.sciezkaSeedow);
}

// The leading :: picks the free function dodajWezel, not this member; both name fields are passed
// empty, and zastapiony is passed through.
WynikZmianyListy SilnikWezla::dodajWezel(const std::string& ip, int port, WpisWezla* zastapiony) {
    return ::dodajWezel(ustawienia.sciezkaWezlow, ip, port, "", "", zastapiony);
}

WynikZmianyListy SilnikWezla::dodajSeed(const std::string& ip, int port, WpisWezla* zastapiony) {
    return ::dodajWezel(ustawienia.sciezkaSeedow, ip, port, "", "", zastapiony);
}

WynikZmianyListy SilnikWezla::usunWezel(const std::string& ip, int port) {
    return ::usunWezel(ustawienia.sciezkaWezlow, ip, port);
}

WynikZmianyListy SilnikWezla::usunSeed(const std::string& ip, int port) {
    return ::usunWezel(ustawienia.sciezkaSeedow, ip, port);
}
