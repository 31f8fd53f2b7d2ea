#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

constexpr int portWykrywania = 1699;
inline const std::string adresRozgloszeniowy = "255.255.255.255";
constexpr int okresOgloszenSekundy = 5;

bool wyslijDatagramRozgloszeniowy(int port, const std::string& dane,
                                  const std::string& adresDocelowy = adresRozgloszeniowy);

// "KTB1 <id> <port> <adres|-> <nazwa|->" to the destination (broadcast by default).
bool ogloszObecnosc(int port, const std::string& identyfikator, const std::string& adres, const std::string& nazwa,
                    const std::string& adresDocelowy = adresRozgloszeniowy, int portDocelowy = portWykrywania);

using ObslugaDatagramu = std::function<void(const std::string& wiadomosc, const std::string& ipNadawcy)>;
void odbierajDatagramyWPetli(int port, const std::function<bool()>& stop, const ObslugaDatagramu& obsluga);

using FunkcjaZnalezienia = std::function<void(const std::string& ip, int port)>;

// Handles one presence datagram: adds a new sender to the list and reports it.
void obsluzDatagramObecnosci(const std::string& wiadomosc, const std::string& ipNadawcy,
                             const std::string& wlasnyIdentyfikator, const std::string& sciezkaWezlow,
                             const FunkcjaZnalezienia& znaleziono);

// New entries one source address may add through presence per minute.
constexpr int maksNowychZAdresuNaMinute = 3;

// Counts what each source address added within the last minute, for at most
// maksAdresow addresses at once (a flood of forged sources adds nothing
// while all of them are within their minute).
class LimitObecnosci {
public:
    using Zegar = std::chrono::steady_clock;
    static constexpr std::size_t maksAdresow = 4096;

    bool czyMozeDodac(const std::string& ip, Zegar::time_point teraz);
    void policzDodany(const std::string& ip, Zegar::time_point teraz);

private:
    void usunStare(Zegar::time_point teraz);
    std::unordered_map<std::string, std::vector<Zegar::time_point>> dodane;
};

// The same; a sender past its limit is ignored.
void obsluzDatagramObecnosci(const std::string& wiadomosc, const std::string& ipNadawcy,
                             const std::string& wlasnyIdentyfikator, const std::string& sciezkaWezlow,
                             const FunkcjaZnalezienia& znaleziono, LimitObecnosci& limit);

void nasluchujObecnosciWPetli(int wlasnyPort, const std::string& identyfikator, const std::string& sciezkaWezlow,
                              const std::function<bool()>& stop, const FunkcjaZnalezienia& znaleziono,
                              int portUdp = portWykrywania);

std::string lokalnyAdresIP();
// 8 random lowercase hexadecimal digits (libsodium's generator), made once per run.
std::string nowyIdentyfikatorWezla();
bool czyToMojWezel(const std::string& ip, int port, int wlasnyPort);
int usunSiebieZListyWezlow(const std::string& sciezka, int wlasnyPort);
