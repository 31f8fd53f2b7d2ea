/*
 * Checks the rule state that lets a continuation be validated on its own, past a shared prefix. A
 * seeded generator builds a random valid chain O and cuts it after a prefix P. It then grows a
 * different continuation S on P and puts faults into S. The first test requires that checking S
 * alone, against the state read from O before P's end, prints the same verdict and line as
 * checking P followed by S from scratch, both sequentially and in parallel, and that the random
 * cases reach every rule. The second test walks a hand-built chain forward with dodaj and back
 * with cofnij, comparing balances and remembered signatures with recomputation over each prefix.
 */
#include "ledger/chain_state.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "chain_fixtures.h"
#include "ledger/blockchain.h"
#include "ledger/chain_validation.h"
#include "ledger/coin.h"
#include "ledger/proof_of_work.h"
#include "ledger/signature_bytes.h"
#include "test_support/chain_helpers.h"

namespace {

constexpr int liczbaPortfeli = 3;
// Difficulty used for every block mined and every check in this file.
constexpr int trudnosc = 1;

// Built once from fixed bytes, so addresses and signatures are the same on every run.
const Portfel& portfel(int i) {
    static const Portfel p[liczbaPortfeli] = {portfelZBajtu(41), portfelZBajtu(42), portfelZBajtu(43)};
    return p[i];
}
// The hex public key of each wallet serves as its address.
const std::string& adres(int i) {
    static const std::string a[liczbaPortfeli] = {portfel(0).kluczPublicznyHex(), portfel(1).kluczPublicznyHex(),
                                                  portfel(2).kluczPublicznyHex()};
    return a[i];
}
// Maps an address back to its wallet index, or -1 if it belongs to none of the three.
int ktoryPortfel(const std::string& a) {
    for (int i = 0; i < liczbaPortfeli; ++i)
        if (adres(i) == a) return i;
    return -1;
}

// Endings of the error line each rule prints; the random test counts the cases whose output
// contains each one, to show that every rule is reached.
const std::string kHash = " ma dane niezgodne z jego hashem (ktos je zmienil po fakcie)!\n";
const std::string kPraca = " nie spelnia wymaganej trudnosci (brak dowodu pracy)!\n";
const std::string kLacze = " nie jest poprawnie polaczony z poprzednim blokiem!\n";
const std::string kPodpis = " ma transakcje z NIEPRAWIDLOWYM podpisem (ktos podszywa sie pod nadawce)!\n";
const std::string kPowtorka = " zawiera powtorzona transakcje (ten sam podpis byl juz wczesniej w lancuchu)!\n";
const std::string kUjemna = " zawiera transakcje z ujemna kwota!\n";
const std::string kSaldo =
    " zawiera transakcje wydajaca wiecej niz nadawca faktycznie mial (falszywe saldo / podwojne wydanie)!\n";
const std::string kNagroda = " zawiera niepoprawna nagrode za kopanie (falszywe 'drukowanie' monet znikad)!\n";

// Mines the block again after a change, at the test difficulty.
void przekop(Blok& b) {
    // The stored hash is refreshed from the changed contents before the proof-of-work search
    // starts from nonce 0.
    b.nonce = 0;
    b.hash = b.obliczHash();
    szukajDowoduPracy(b, trudnosc);
}

// Mines bloki[j] again and links and mines every block after it.
void przekopOd(std::vector<Blok>& bloki, std::size_t j) {
    for (std::size_t k = j; k < bloki.size(); ++k) {
        // Block j keeps its link to the unchanged block before it; each later block must be
        // relinked before it is mined, because its predecessor's hash has just changed.
        if (k > j) bloki[k].poprzedniHash = bloki[k - 1].hash;
        przekop(bloki[k]);
    }
}

// Rewards have an empty sender and are skipped, so only signed transfers are returned.
std::vector<Transakcja> przelewyZ(std::vector<Blok>::const_iterator od, std::vector<Blok>::const_iterator doB) {
    std::vector<Transakcja> wynik;
    for (auto b = od; b != doB; ++b)
        for (const Transakcja& t : b->transakcje)
            if (!t.nadawca.empty()) wynik.push_back(t);
    return wynik;
}

// Seeded source of every random choice; the same seed replays the same cases.
class Generator {
public:
    explicit Generator(std::uint32_t ziarno) : los(ziarno) {}

    // Both bounds are inclusive.
    int liczba(int od, int doW) { return std::uniform_int_distribution<int>(od, doW)(los); }
    std::int64_t kwota(std::int64_t od, std::int64_t doW) {
        return std::uniform_int_distribution<std::int64_t>(od, doW)(los);
    }
    // For example, szansa(35) is true for the 35 draws 0..34 out of 0..99.
    bool szansa(int procent) { return liczba(0, 99) < procent; }
    template <typename T>
    const T& jeden(const std::vector<T>& v) {
        // The vector must not be empty; every caller checks this first.
        return v[static_cast<std::size_t>(liczba(0, static_cast<int>(v.size()) - 1))];
    }

    // A signed transfer with a note no other transfer of the run has.
    Transakcja przelew(int nadawca, int odbiorca, std::int64_t kwota) {
        // The counter gives each transfer a distinct note, so two transfers with the same parties
        // and amount still differ and do not count as replays.
        return utworzIPodpiszTransakcje(portfel(nadawca), adres(odbiorca), kwota, "n" + std::to_string(licznik++));
    }

    // Appends `ile` valid blocks: a reward for a random wallet, then up to
    // three transfers their senders can pay, now and then one of `obce`
    // (signed transfers the chain does not hold) as it is.
    void dopiszPoprawne(std::vector<Blok>& bloki, int ile, const std::vector<Transakcja>& obce, bool& zObcym) {
        std::int64_t salda[liczbaPortfeli];
        // Balances start from the whole given chain and are updated as each transfer is added, so
        // no transfer spends more than its sender holds.
        for (int i = 0; i < liczbaPortfeli; ++i) salda[i] = obliczSaldoOd(bloki, 0, adres(i));
        // X may hold the same transfer twice, so the signatures placed in this call are tracked to
        // keep a replay out of blocks that must stay valid.
        std::set<std::string> uzyte;
        for (int k = 0; k < ile; ++k) {
            std::vector<Transakcja> t;
            const int gornik = liczba(0, liczbaPortfeli - 1);
            t.push_back(utworzNagrode(adres(gornik), nagrodaZaBlok));
            salda[gornik] += nagrodaZaBlok;
            for (int n = liczba(0, 3); n > 0; --n) {
                if (!obce.empty() && szansa(35)) {
                    const Transakcja& o = jeden(obce);
                    const int s = ktoryPortfel(o.nadawca), r = ktoryPortfel(o.odbiorca);
                    // A foreign transfer is used only if its sender can pay it at this point and
                    // its signature is not yet in this run; otherwise the slot falls through to a
                    // new transfer.
                    if (salda[s] >= o.kwota && uzyte.insert(o.podpis).second) {
                        t.push_back(o);
                        salda[s] -= o.kwota;
                        salda[r] += o.kwota;
                        zObcym = true;
                        continue;
                    }
                }
                const int s = liczba(0, liczbaPortfeli - 1), r = liczba(0, liczbaPortfeli - 1);
                // The amount is the whole balance in 20% of draws, otherwise uniform in [0,
                // balance], so zero amounts and emptied wallets occur but no transfer exceeds the
                // balance.
                const std::int64_t ile = szansa(20) ? salda[s] : kwota(0, salda[s]);
                t.push_back(przelew(s, r, ile));
                salda[s] -= ile;
                salda[r] += ile;
            }
            // The index is the block's position in the chain, and it links to the current last
            // hash.
            Blok b(static_cast<std::int32_t>(bloki.size()), std::move(t), bloki.back().hash);
            szukajDowoduPracy(b, trudnosc);
            bloki.push_back(std::move(b));
        }
    }

private:
    std::mt19937 los;
    int licznik = 0;
};

// A random valid chain O, cut after a prefix P (O = P + X); a continuation S
// of P, with transfers of X now and then, and faults put into it.
struct Przypadek {
    std::vector<Blok> wlasny;  // O
    std::size_t wspolne = 0;   // |P|
    std::vector<Blok> dalsze;  // S
    bool zObcym = false;       // S holds a transfer signed in X
    std::string opis;
};

// Builds one case: O gains 0 to 6 valid blocks after genesis, P is its first 1 to |O| blocks, X
// may gain replays, and S gets 0 to 5 valid blocks on P, drawing on X's transfers, before faults
// go in. opis records each choice for the trace.
Przypadek losujPrzypadek(Generator& g, const std::vector<Blok>& geneza) {
    Przypadek p;
    p.wlasny = geneza;
    bool nieuzywane = false;
    g.dopiszPoprawne(p.wlasny, g.liczba(0, 6), {}, nieuzywane);
    // The range [1, |O|] keeps genesis in P, so wlasny[wspolne - 1] always exists; |P| = |O|
    // leaves X empty.
    p.wspolne = static_cast<std::size_t>(g.liczba(1, static_cast<int>(p.wlasny.size())));
    const auto koniecP = p.wlasny.begin() + static_cast<std::ptrdiff_t>(p.wspolne);
    const std::vector<Transakcja> wP = przelewyZ(p.wlasny.begin(), koniecP);
    p.opis = "|O|=" + std::to_string(p.wlasny.size()) + " |P|=" + std::to_string(p.wspolne);

    // The own part after P need not be valid (a chain loaded from a file):
    // it may repeat a transfer of P or one of its own.
    if (p.wspolne < p.wlasny.size()) {
        Blok& x = p.wlasny[static_cast<std::size_t>(
            g.liczba(static_cast<int>(p.wspolne), static_cast<int>(p.wlasny.size()) - 1))];
        if (!wP.empty() && g.szansa(20)) {
            // Appended without mining again, because X only feeds the rule state and is never
            // checked itself.
            x.transakcje.push_back(g.jeden(wP));
            p.opis += " X powtarza P";
        }
        const std::vector<Transakcja> wX = przelewyZ(koniecP, p.wlasny.end());
        if (!wX.empty() && g.szansa(15)) {
            x.transakcje.push_back(g.jeden(wX));
            p.opis += " X powtarza X";
        }
    }
    std::set<std::string> podpisyP;
    for (const Transakcja& t : wP) podpisyP.insert(t.podpis);
    // Transfers of X whose signature P does not hold, so using one in S does not replay P.
    std::vector<Transakcja> obce;
    for (const Transakcja& t : przelewyZ(koniecP, p.wlasny.end()))
        if (!podpisyP.count(t.podpis)) obce.push_back(t);

    // S is grown on a copy of P and P is then cut off, so block indices in S continue from |P|.
    std::vector<Blok> lancuch(p.wlasny.begin(), koniecP);
    g.dopiszPoprawne(lancuch, g.liczba(0, 5), obce, p.zObcym);
    p.dalsze.assign(lancuch.begin() + static_cast<std::ptrdiff_t>(p.wspolne), lancuch.end());
    std::vector<Blok>& S = p.dalsze;
    p.opis += " |S|=" + std::to_string(S.size());
    // With no blocks in S there is nothing to put a fault into.
    if (S.empty()) return p;

    auto losowyBlok = [&] {
        // The first block of S, whose link and state rest on P, is picked in 40% of draws;
        // otherwise the pick is uniform.
        return static_cast<std::size_t>(g.szansa(40) ? 0 : g.liczba(0, static_cast<int>(S.size()) - 1));
    };
    auto wstaw = [&](std::size_t j, Transakcja t) {
        auto& tr = S[j].transakcje;
        // The position ranges over [0, size], so the end is allowed; mining again from j leaves
        // only the transaction rule broken.
        tr.insert(tr.begin() + g.liczba(0, static_cast<int>(tr.size())), std::move(t));
        przekopOd(S, j);
    };
    // The balance of wallet s before transaction `pozycja` of S[j].
    auto saldoPrzed = [&](int s, std::size_t j, std::size_t pozycja) {
        // Rebuilds P, the blocks of S before j, and S[j] cut to its first pozycja transactions,
        // then sums the wallet's balance over them.
        std::vector<Blok> przed(p.wlasny.begin(), koniecP);
        przed.insert(przed.end(), S.begin(), S.begin() + static_cast<std::ptrdiff_t>(j));
        przed.push_back(S[j]);
        przed.back().transakcje.resize(pozycja);
        return obliczSaldoOd(przed, 0, adres(s));
    };

    // Faults inside blocks: each block is mined again and the ones after it linked anew.
    for (int n = g.szansa(70) ? g.liczba(1, 2) : 0; n > 0; --n) {
        const std::size_t j = losowyBlok();
        const int rodzaj = g.liczba(0, 7);
        p.opis += " [" + std::to_string(j) + ":";
        switch (rodzaj) {
            case 0: {
                const int s = g.liczba(0, 2), r = g.liczba(0, 2);
                // A zero-amount transfer is signed, and then its note changes, so the signature no
                // longer matches its contents.
                Transakcja t = g.przelew(s, r, 0);
                t.opis += "x";
                wstaw(j, t);
                p.opis += "podpis]";
                break;
            }
            case 1:
                if (wP.empty()) {
                    p.opis += "-]";
                    break;
                }
                // A transfer already in P: a replay.
                wstaw(j, g.jeden(wP));
                p.opis += "powtorka z P]";
                break;
            case 2:
                if (obce.empty()) {
                    p.opis += "-]";
                    break;
                }
                // Not a replay as far as P goes, but the sender's balance at that position may not
                // cover it, so the verdict can go either way.
                wstaw(j, g.jeden(obce));
                p.opis += "przelew z X]";
                break;
            case 3: {
                const std::vector<Transakcja> wS = przelewyZ(S.begin(), S.end());
                if (wS.empty()) {
                    p.opis += "-]";
                    break;
                }
                // A transfer already in S, inserted before or after its first copy.
                wstaw(j, g.jeden(wS));
                p.opis += "powtorka w S]";
                break;
            }
            case 4: {
                const int s = g.liczba(0, 2), r = g.liczba(0, 2);
                // Amount from -1 down to -nagrodaZaBlok.
                const std::int64_t kwota = -g.kwota(1, nagrodaZaBlok);
                wstaw(j, g.przelew(s, r, kwota));
                p.opis += "ujemna]";
                break;
            }
            case 5: {
                // Exactly the balance (valid) or one unit more, at a random place.
                auto& tr = S[j].transakcje;
                const std::size_t pozycja = static_cast<std::size_t>(g.liczba(0, static_cast<int>(tr.size())));
                const int s = g.liczba(0, 2), r = g.liczba(0, 2);
                const bool zaDuzo = g.szansa(60);
                // For example, a balance of 50 gives an amount of 51 (over by one) or 50 (exactly
                // enough).
                const std::int64_t saldo = saldoPrzed(s, j, pozycja);
                tr.insert(tr.begin() + static_cast<std::ptrdiff_t>(pozycja), g.przelew(s, r, saldo + (zaDuzo ? 1 : 0)));
                przekopOd(S, j);
                p.opis += zaDuzo ? "saldo+1]" : "cale saldo]";
                break;
            }
            case 6:
                // A second reward in a block that already has one.
                wstaw(j, utworzNagrode(adres(g.liczba(0, 2)), nagrodaZaBlok));
                p.opis += "druga nagroda]";
                break;
            case 7:
                for (Transakcja& t : S[j].transakcje)
                    if (t.nadawca.empty() && !t.odbiorca.empty()) t.kwota += g.szansa(50) ? 1 : -1;
                przekopOd(S, j);
                p.opis += "kwota nagrody]";
                break;
        }
    }

    // Then at most one fault of a block's own rules, left as it is.
    if (g.szansa(35)) {
        const std::size_t j = losowyBlok();
        p.opis += " [" + std::to_string(j) + ":";
        switch (g.liczba(0, 2)) {
            case 0:
                // The timestamp changes but the hash does not, so the stored hash disagrees with
                // the contents.
                ++S[j].znacznikCzasu;
                p.opis += "hash]";
                break;
            case 1:
                // The nonce is bumped until the hash no longer starts with '0', so the hash
                // matches the contents but fails difficulty 1.
                do {
                    ++S[j].nonce;
                    S[j].hash = S[j].obliczHash();
                } while (S[j].hash[0] == '0');
                p.opis += "praca]";
                break;
            case 2: {
                // Wrong predecessors: two fixed strings and the hash two blocks back, taken from
                // S[j-1]'s own link or, for j = 0, from P's second-to-last block.
                std::vector<std::string> inne = {"0", std::string(64, 'f')};
                if (j > 0) inne.push_back(S[j - 1].poprzedniHash);
                if (j == 0 && p.wspolne >= 2) inne.push_back(p.wlasny[p.wspolne - 2].hash);
                // The own block this one replaces: a link to the removed part.
                if (j == 0 && p.wspolne < p.wlasny.size()) inne.push_back(p.wlasny[p.wspolne].hash);
                S[j].poprzedniHash = g.jeden(inne);
                // Mined again after relinking, so only the link rule fails.
                przekop(S[j]);
                p.opis += "lacze]";
                break;
            }
        }
    }
    return p;
}

TEST(DalszeBloki, SameVerdictAndLineAsTheWalkOverTheWholeChain) {
    Generator g(20240611);
    // Genesis as a fresh Blockchain holds it; every case starts from it.
    const std::vector<Blok> geneza = Blockchain().pobierzBloki();
    std::map<std::string, int> reguly;  // rule text -> cases that failed on it
    int poprawnych = 0, poprawnychZObcym = 0;
    for (int numer = 0; numer < 300; ++numer) {
        const Przypadek p = losujPrzypadek(g, geneza);
        SCOPED_TRACE("case " + std::to_string(numer) + ": " + p.opis);

        StanRegul stan;
        // The state takes all of O, including the unchecked X. przed then rewinds it to just
        // before position |P|, with P's last hash as the one S[0] must link to.
        for (const Blok& b : p.wlasny) stan.dodaj(b);
        const StanPrzed przed = stan.przed(p.wlasny, p.wspolne, p.wlasny[p.wspolne - 1].hash);
        std::vector<Blok> calosc(p.wlasny.begin(), p.wlasny.begin() + static_cast<std::ptrdiff_t>(p.wspolne));
        calosc.insert(calosc.end(), p.dalsze.begin(), p.dalsze.end());

        std::string linia;
        // Both checkers run in each mode; linia keeps the parallel output, which the asserts make
        // equal to the sequential one.
        for (const bool rownolegle : {false, true}) {
            bool wCalosci = false, dalej = false;
            const std::string oczekiwana = wyjscieZ([&] { wCalosci = sprawdzLancuch(calosc, trudnosc, rownolegle); });
            const std::string wyjscie =
                wyjscieZ([&] { dalej = sprawdzDalszeBloki(p.dalsze, trudnosc, rownolegle, przed); });
            ASSERT_EQ(dalej, wCalosci) << "parallel " << rownolegle;
            ASSERT_EQ(wyjscie, oczekiwana) << "parallel " << rownolegle;
            linia = wyjscie;
        }
        // No output is counted as a valid chain.
        if (linia.empty()) {
            ++poprawnych;
            if (p.zObcym) ++poprawnychZObcym;
        }
        for (const std::string& regula : {kHash, kPraca, kLacze, kPodpis, kPowtorka, kUjemna, kSaldo, kNagroda})
            if (linia.find(regula) != std::string::npos) ++reguly[regula];
    }
    // The cases reach every rule, and valid chains that reuse transfers of the removed part.
    for (const std::string& regula : {kHash, kPraca, kLacze, kPodpis, kPowtorka, kUjemna, kSaldo, kNagroda})
        EXPECT_GE(reguly[regula], 3) << regula;
    // At least 30 of the 300 cases must be valid, and 3 of those must carry a transfer taken from
    // X.
    EXPECT_GE(poprawnych, 30);
    EXPECT_GE(poprawnychZObcym, 3);
}

// A chain built by hand whose signatures decode in two spellings, repeat,
// or do not decode at all, and whose balances wrap.
std::vector<Blok> lancuchDlaStanu() {
    std::vector<Blok> bloki = Blockchain().pobierzBloki();
    const Transakcja ab = utworzIPodpiszTransakcje(portfel(0), adres(1), 7, "");
    Transakcja abWielkie = ab;
    // Upper case hex gives the same bytes as ab's signature in a different spelling.
    for (char& c : abWielkie.podpis) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Transakcja niedekodowalny = przelew(adres(2), adres(0), 3);
    niedekodowalny.podpis = "zz";
    // The smallest int64 amount makes the balances wrap.
    const Transakcja min = utworzIPodpiszTransakcje(portfel(1), adres(2), std::numeric_limits<std::int64_t>::min(), "");
    // The fourth block repeats ab and min.
    bloki = dopisz(bloki, {{utworzNagrode(adres(0), nagrodaZaBlok), ab},
                           {utworzNagrode(adres(1), nagrodaZaBlok), min, niedekodowalny},
                           {abWielkie, przelew(adres(0), "", 1)},
                           {ab, min}});
    return bloki;
}

TEST(StanRegulBlokow, AddAndTakeOffFollowTheChainBalancesAndSignatures) {
    const std::vector<Blok> bloki = lancuchDlaStanu();
    std::vector<BajtyPodpisu> podpisy;
    for (const Transakcja& t : przelewyZ(bloki.begin(), bloki.end())) {
        BajtyPodpisu b;
        if (bajtyPodpisu(t.podpis, b)) podpisy.push_back(b);
    }
    // Five decodable signatures, repeats included; the vector is not deduplicated.
    ASSERT_EQ(podpisy.size(), 5u);
    // "nikt" never appears in the chain, so its balance must match the recomputed one.
    const std::vector<std::string> adresy = {adres(0), adres(1), adres(2), "nikt"};

    // What a state holding bloki[0, k) must say.
    auto zgodny = [&](const StanRegul& stan, std::size_t k) {
        SCOPED_TRACE("blocks " + std::to_string(k));
        const std::vector<Blok> czesc(bloki.begin(), bloki.begin() + static_cast<std::ptrdiff_t>(k));
        for (const std::string& a : adresy) EXPECT_EQ(stan.saldo(a), obliczSaldoOd(czesc, 0, a)) << a;
        std::set<BajtyPodpisu> w;
        for (const Transakcja& t : przelewyZ(czesc.begin(), czesc.end())) {
            BajtyPodpisu b;
            if (bajtyPodpisu(t.podpis, b)) w.insert(b);
        }
        // Signatures are compared as decoded bytes, so both spellings of ab's signature count as
        // one.
        for (const BajtyPodpisu& b : podpisy) EXPECT_EQ(stan.czyPodpis(b), w.count(b) != 0);
    };

    StanRegul stan;
    zgodny(stan, 0);
    for (std::size_t k = 0; k < bloki.size(); ++k) {
        stan.dodaj(bloki[k]);
        zgodny(stan, k + 1);
    }
    Blockchain c;
    c.zastapBloki(bloki);
    // Cross-checks the state against Blockchain's own balance for wallet 2, which receives min.
    EXPECT_EQ(stan.saldo(adres(2)), c.obliczSaldo(adres(2)));

    // The state before each position, read from the full one.
    for (std::size_t k = 1; k <= bloki.size(); ++k) {
        SCOPED_TRACE("before " + std::to_string(k));
        // The state read at k must hold exactly what bloki[0, k) holds.
        const StanPrzed przed = stan.przed(bloki, k, bloki[k - 1].hash);
        EXPECT_EQ(przed.hashOstatniego, bloki[k - 1].hash);
        const std::vector<Blok> czesc(bloki.begin(), bloki.begin() + static_cast<std::ptrdiff_t>(k));
        for (const std::string& a : adresy) EXPECT_EQ(przed.saldo(a), obliczSaldoOd(czesc, 0, a)) << a;
        std::set<BajtyPodpisu> w;
        for (const Transakcja& t : przelewyZ(czesc.begin(), czesc.end())) {
            BajtyPodpisu b;
            if (bajtyPodpisu(t.podpis, b)) w.insert(b);
        }
        for (const BajtyPodpisu& b : podpisy) EXPECT_EQ(przed.bylPodpis(b), w.count(b) != 0);
    }

    // Blocks come off in reverse order. After block 4 is taken off, the signatures of ab and min
    // must stay, because blocks 1 and 2 still hold them.
    for (std::size_t k = bloki.size(); k > 0; --k) {
        stan.cofnij(bloki[k - 1]);
        zgodny(stan, k - 1);
    }

    // A block added and taken off again, on top of a chain that already holds its signature.
    stan.wyczysc();
    for (std::size_t k = 0; k < 2; ++k) stan.dodaj(bloki[k]);
    // bloki[4] repeats ab, which block 1 already holds. After it is taken off, ab must remain and
    // min must be absent, as in the two-block prefix.
    stan.dodaj(bloki[4]);
    stan.cofnij(bloki[4]);
    zgodny(stan, 2);
}

}  // namespace
