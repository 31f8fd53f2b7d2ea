#pragma once
#include <functional>
#include <string>

constexpr int portWykrywania = 1699;
inline const std::string adresRozgloszeniowy = "255.255.255.255";
constexpr int okresOgloszenSekundy = 5;

bool wyslijDatagramRozgloszeniowy(int port, const std::string& dane,
                                  const std::string& adresDocelowy = adresRozgloszeniowy);

// "KTB1 <id> <port> <adres|-> <nazwa|->" to the destination (broadcast by default).
bool ogloszObecnosc(int port, const std::string& identyfikator, const std::string& adres,
                    const std::string& nazwa, const std::string& adresDocelowy = adresRozgloszeniowy,
                    int portDocelowy = portWykrywania);

using ObslugaDatagramu = std::function<void(const std::string& wiadomosc, const std::string& ipNadawcy)>;
void odbierajDatagramyWPetli(int port, const std::function<bool()>& stop, const ObslugaDatagramu& obsluga);

using FunkcjaZnalezienia = std::function<void(const std::string& ip, int port)>;

// Handles one presence datagram: adds a new sender to the list and reports it.
void obsluzDatagramObecnosci(const std::string& wiadomosc, const std::string& ipNadawcy,
                             const std::string& wlasnyIdentyfikator, const std::string& sciezkaWezlow,
                             const FunkcjaZnalezienia& znaleziono);

void nasluchujObecnosciWPetli(int wlasnyPort, const std::string& identyfikator, const std::string& sciezkaWezlow,
                              const std::function<bool()>& stop, const FunkcjaZnalezienia& znaleziono,
                              int portUdp = portWykrywania);

std::string lokalnyAdresIP();
// 8 random lowercase hexadecimal digits (libsodium's generator), made once per run.
std::string nowyIdentyfikatorWezla();
bool czyToMojWezel(const std::string& ip, int port, int wlasnyPort);
int usunSiebieZListyWezlow(const std::string& sciezka, int wlasnyPort);
