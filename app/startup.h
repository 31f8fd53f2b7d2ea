#pragma once
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class QDialog;
class QLocale;
class QTranslator;

struct JezykInterfejsu {
    const char* kod;
    const char* przycisk;  // UTF-8
};
extern const std::array<JezykInterfejsu, 6> jezykiInterfejsu;
// How the language of `kod` writes numbers; Polish for a code not offered,
// whose window stays Polish.
QLocale lokalJezyka(const QString& kod);

// The small settings files (network/node_folder.h) as UTF-8 texts.
QString wczytajMalyPlik(const std::string& sciezka);
bool zapiszMalyPlik(const std::string& sciezka, const QString& tekst);

// Dialog builders write their result into the variable they are given; the
// zapytaj.../uruchom... functions run them modally and apply the result.
std::unique_ptr<QDialog> zbudujDialogJezyka(QString& wybranyKod);
QString zapytajOJezyk();  // shows the dialog, stores the code in jezyk.txt

// Resources in a static library need an explicit reference to be linked in.
void zarejestrujKatalogi();
// Loads and installs the catalogue of `kod`; false for unknown codes. Polish has
// one too, for the plural forms of the counted texts.
bool zainstalujTlumacza(QTranslator& tlumacz, const QString& kod);
// The second catalogue, of the texts in the context "Wlasne"; false for unknown
// codes. Loaded beside the first, never instead of it.
bool zainstalujTlumaczaWlasnego(QTranslator& tlumacz, const QString& kod);
// Qt's own texts (standard dialog buttons) from the system's translations, for
// the language part of `kod`; false for English and when the file is missing.
bool zainstalujTlumaczaQt(QTranslator& tlumacz, const QString& kod);

std::unique_ptr<QDialog> zbudujDialogNazwy(QString& nazwa);
QString zapytajONazwe();

enum class WyborPortfela { Brak, Utworz, Odtworz };
std::unique_ptr<QDialog> zbudujKreatorPortfela(WyborPortfela& wybor);
std::unique_ptr<QDialog> zbudujDialogFrazy(const std::vector<std::string>& fraza);
std::unique_ptr<QDialog> zbudujDialogOdtwarzania(std::vector<std::string>& slowa);

// The message of the restore rule for a typed text, or the empty text (and the
// words in `slowa`) when the phrase is valid.
QString sprawdzFrazeZPola(const QString& tekst, std::vector<std::string>& slowa);

void utworzNowyPortfel();
void odtworzPortfelZFrazy();
void uruchomKreatorPortfela();

// True when the wallet file exists but does not hold a readable key pair.
bool czyPortfelUszkodzony();

void pokazBladKrytyczny(const QString& tekst);

// Everything after the application object: returns the exit code.
int uruchomProgram(QApplication& aplikacja);
