/*
 * Remembers signature keys in a process-wide, two-generation set behind one mutex. kluczPodpisu
 * builds a length-prefixed byte string from a transfer with wejscieKlucza and digests it with
 * SHA-256. sprawdzWPamieciPodpisow looks keys up and promotes keys found only in the older
 * generation. zapamietajPodpisy inserts new keys.
 */
#include "signature_cache.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include "crypto/sha256.h"

namespace {

struct HashKlucza {
    // The key is already a SHA-256 digest, so its first size_t bytes serve directly as the hash.
    std::size_t operator()(const KluczPodpisu& k) const noexcept {
        std::size_t h;
        std::memcpy(&h, k.data(), sizeof h);
        return h;
    }
};

using Zbior = std::unordered_set<KluczPodpisu, HashKlucza>;

// Two generations: new keys go to `biezace`; when it is full it becomes
// `poprzednie` and the old `poprzednie` is dropped. A key found in
// `poprzednie` moves up, so what is used stays.
struct Pamiec {
    std::mutex mutex;
    Zbior biezace;
    Zbior poprzednie;

    void dodaj(const KluczPodpisu& k) {
        // Once biezace holds 200000 keys, it becomes poprzednie, the old poprzednie is discarded,
        // and biezace starts empty.
        if (biezace.size() >= pojemnoscPamieciPodpisow / 2) {
            poprzednie.swap(biezace);
            biezace.clear();
        }
        biezace.insert(k);
    }
};

// Never destroyed: threads still validating at exit must not find it gone.
Pamiec& pamiec() {
    static Pamiec* p = new Pamiec;
    return *p;
}

void dopiszDlugosc(std::string& wejscie, std::uint64_t dlugosc) {
    // Writes eight bytes, most significant first; 300 gives 00 00 00 00 00 00 01 2c.
    for (int i = 0; i < 8; ++i) wejscie.push_back(static_cast<char>(dlugosc >> (56 - 8 * i)));
}

}  // namespace

void wejscieKlucza(const Transakcja& t, std::string& wejscie) {
    char kwota[24];
    // An int64 needs at most 20 characters in decimal including the sign, so 24 are enough.
    const auto koniec = std::to_chars(kwota, kwota + sizeof kwota, t.kwota).ptr;
    const std::size_t dlugoscKwoty = static_cast<std::size_t>(koniec - kwota);

    wejscie.clear();
    dopiszDlugosc(wejscie, t.nadawca.size());
    wejscie += t.nadawca;
    // tekstDoPodpisu without a temporary: nadawca|odbiorca|kwota|opis
    dopiszDlugosc(wejscie, t.nadawca.size() + t.odbiorca.size() + dlugoscKwoty + t.opis.size() + 3);
    wejscie += t.nadawca;
    wejscie += '|';
    wejscie += t.odbiorca;
    wejscie += '|';
    wejscie.append(kwota, dlugoscKwoty);
    wejscie += '|';
    wejscie += t.opis;
    dopiszDlugosc(wejscie, t.podpis.size());
    wejscie += t.podpis;
}

KluczPodpisu kluczPodpisu(const Transakcja& t) {
    std::string wejscie;
    wejscieKlucza(t, wejscie);
    Sha256Kontekst k;
    k.dopisz(wejscie);
    return k.wynik();
}

void sprawdzWPamieciPodpisow(const KluczPodpisu* klucze, std::size_t ile, unsigned char* znane) {
    Pamiec& p = pamiec();
    std::lock_guard<std::mutex> blokada(p.mutex);
    for (std::size_t i = 0; i < ile; ++i) {
        if (p.biezace.count(klucze[i]) != 0) {
            znane[i] = 1;
        } else if (p.poprzednie.count(klucze[i]) != 0) {
            znane[i] = 1;
            // Adding the promoted key can itself rotate the generations.
            p.dodaj(klucze[i]);
        } else {
            znane[i] = 0;
        }
    }
}

void zapamietajPodpisy(const KluczPodpisu* klucze, std::size_t ile) {
    Pamiec& p = pamiec();
    std::lock_guard<std::mutex> blokada(p.mutex);
    for (std::size_t i = 0; i < ile; ++i) {
        // Only biezace is checked, so a key found only in poprzednie is copied up into biezace.
        if (p.biezace.count(klucze[i]) == 0) p.dodaj(klucze[i]);
    }
}

std::size_t rozmiarPamieciPodpisow() {
    Pamiec& p = pamiec();
    std::lock_guard<std::mutex> blokada(p.mutex);
    return p.biezace.size() + p.poprzednie.size();
}

void wyczyscPamiecPodpisow() {
    Pamiec& p = pamiec();
    std::lock_guard<std::mutex> blokada(p.mutex);
    p.biezace = Zbior();
    p.poprzednie = Zbior();
}
