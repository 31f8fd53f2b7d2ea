#pragma once
#include <mutex>
#include <string>
#include <vector>

struct WpisWezla {
    std::string ip;
    int port = 0;
    std::string adres;
    std::string nazwa;
};

bool operator==(const WpisWezla& a, const WpisWezla& b);

// A dotted IPv4 address, the only form the socket layer can connect to.
bool czyAdresIPv4(const std::string& tekst);

std::string pustyZamiastMyslnika(const std::string& tekst);
bool parsujLinieWezla(const std::string& linia, WpisWezla& wpis);
std::vector<WpisWezla> parsujListeWezlow(const std::string& tekst);
std::string formatujLinieWezla(const WpisWezla& wpis);
std::string formatujListeWezlow(const std::vector<WpisWezla>& lista);

std::vector<WpisWezla> wczytajWezly(const std::string& sciezka);
void zapiszWezly(const std::string& sciezka, const std::vector<WpisWezla>& lista);
void dodajWezel(const std::string& sciezka, const std::string& ip, int port, const std::string& adres,
                const std::string& nazwa);
// Merges a received list in one load and at most one write, with the result of
// dodajWezel for each entry in order; entries whose ip is not a dotted IPv4
// address and those that czyToMojWezel finds to be this node (under
// wlasnyPort) are skipped. Returns how many were appended.
int dodajWezly(const std::string& sciezka, const std::vector<WpisWezla>& lista, int wlasnyPort);
void usunWezel(const std::string& sciezka, const std::string& ip, int port);

// Serialises every load-change-write of a list file in this process.
std::mutex& mutexListWezlow();
