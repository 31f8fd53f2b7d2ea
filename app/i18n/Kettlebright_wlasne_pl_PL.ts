<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Wlasne</name>
    <message>
        <source>Folder &quot;%1&quot; jest juz uzywany przez inny uruchomiony program Kettlebright.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiuj slowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku &quot;%1&quot; w tym folderze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik portfela &quot;%1&quot; jest uszkodzony i zostal pozostawiony bez zmian. Przywroc go z kopii albo przenies w inne miejsce, zeby utworzyc lub odtworzyc portfel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym lancuchem (oddaj wlasne nagrody z zastapionych blokow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przelacz lancuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przelacz na dluzszy lancuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Przelaczyc na lancuch dluzszy o %Ln blokow? Stracisz %1 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>
            <numerusform>Przelaczyc na lancuch dluzszy o %Ln blok? Stracisz %1 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</numerusform>
            <numerusform>Przelaczyc na lancuch dluzszy o %Ln bloki? Stracisz %1 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</numerusform>
            <numerusform>Przelaczyc na lancuch dluzszy o %Ln blokow? Stracisz %1 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln blokow, ale brakuje w nim %1 Twojego salda.</source>
        <translation>
            <numerusform>Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln blok, ale brakuje w nim %1 Twojego salda.</numerusform>
            <numerusform>Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln bloki, ale brakuje w nim %1 Twojego salda.</numerusform>
            <numerusform>Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln blokow, ale brakuje w nim %1 Twojego salda.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skopiowano!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - blok nie zostal dodany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane: nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac transakcji w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - nic nie wyslano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie mozna odczytac pliku &quot;%1&quot; - brak uprawnien. Zostal pozostawiony bez zmian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; nie jest zwyklym plikiem (np. FIFO, urzadzenie albo folder) - Kettlebright go nie odczyta ani nie nadpisze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udalo sie odczytac pliku &quot;%1&quot; (blad odczytu). Zostal pozostawiony bez zmian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie mozna utworzyc pliku blokady &quot;%1&quot; w folderze &quot;%2&quot; (folder tylko do odczytu albo brak uprawnien).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odbiorca: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelny adres odbiorcy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wezly: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wezly, do ktorych dotarlo ostatnie rozgloszenie lancucha, z wszystkich znanych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozwidlenie lancucha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknij, zeby otworzyc zakladke Siec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nasluch: port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nasluch: uruchamianie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nasluch: wylaczony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez nasluchu inne wezly nie moga przeslac Ci lancucha ani przelewow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wysokosc: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopanie: wylaczone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopanie: pierwszy blok...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wezly: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopanie: %1 blokow/min, %2 prob/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wezly: %1/%2, wstrzymane: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstrzymane: wezly, ktore ostatnio nie odpowiedzialy. Rozglaszanie w tle pomija je do konca przerwy i nie liczy ich, &quot;Rozglos teraz&quot; probuje ich od razu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Pobieranie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Pobieranie lancucha: %1 / %Ln blok</numerusform>
            <numerusform>Pobieranie lancucha: %1 / %Ln bloki</numerusform>
            <numerusform>Pobieranie lancucha: %1 / %Ln blokow</numerusform>
        </translation>
    </message>
    <message>
        <source>Ten portfel nie ma frazy odzyskiwania - nie da sie go odtworzyc ze slow. Jedyna kopia klucza jest plik %1: zrob jego kopie zapasowa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknij kod, zeby skopiowac klucz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portfel bez frazy odzyskiwania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreator portfela zostal zamkniety, wiec utworzono portfel z losowym kluczem, BEZ frazy odzyskiwania.

Tego portfela nie da sie odtworzyc ze slow. Jedyna kopia klucza jest plik %1 w tym folderze - zrob jego kopie zapasowa i nie usuwaj go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Lista byla pelna (%Ln wpisow) - dodano %1 w miejsce %2.</source>
        <translation>
            <numerusform>Lista byla pelna (%Ln wpis) - dodano %1 w miejsce %2.</numerusform>
            <numerusform>Lista byla pelna (%Ln wpisy) - dodano %1 w miejsce %2.</numerusform>
            <numerusform>Lista byla pelna (%Ln wpisow) - dodano %1 w miejsce %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1 (pelny dysk albo brak uprawnien?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane przez blad programu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz adres IP wezla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niepoprawny port - wpisz liczbe od 1 do 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 jest juz na liscie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za duza kwota - najwiecej mozna wpisac %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozgloszono do seedow: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blok Genezy - Start sieci %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktywnosc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otrzymano %1 od %2 w bloku #%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przyjeto inny lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przelaczono na dluzszy lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utracone wlasne nagrody: %1 (zastapione bloki z Twoja nagroda: %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znaleziono dluzszy lancuch (dodatkowe bloki: %1), w ktorym brakuje %2 Twojego salda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otrzymano monety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym i przelacz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podazanie za najdluzszym lancuchem: wezel sam przechodzi na dluzszy poprawny lancuch; wlasne nagrody z zastapionych blokow moga przepasc, otrzymane platnosci pozostaja chronione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma juz dluzszego lancucha, na ktory mozna przelaczyc - zostajesz przy swoim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiedy ostatnio przyjeto lancuch od innego wezla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancuch od wezla: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otrzymano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyslano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykopano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do siebie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Twoj adres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druga strona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kwota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saldo po</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Wykopano %Ln blokow</source>
        <translation>
            <numerusform>Wykopano %Ln blok</numerusform>
            <numerusform>Wykopano %Ln bloki</numerusform>
            <numerusform>Wykopano %Ln blokow</numerusform>
        </translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otrzymane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyslane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykopane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szukaj: nazwa, klucz, kwota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwin kopanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrody z kolejnych wykopanych blokow w jednym wierszu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj do CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksport historii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiuj klucz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaz caly wpis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz adres w ksiazce adresowej...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodzaj: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druga strona: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(bez nazwy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klucz: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kwota: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blok: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saldo po: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpis historii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listy okna wczytuja lancuch tego wezla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Wczytywanie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Wczytywanie lancucha: %1 / %Ln blok</numerusform>
            <numerusform>Wczytywanie lancucha: %1 / %Ln bloki</numerusform>
            <numerusform>Wczytywanie lancucha: %1 / %Ln blokow</numerusform>
        </translation>
    </message>
    <message>
        <source>Adresy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klucz publiczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klucz publiczny (64 znaki hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klucz publiczny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usun wybrany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodano &quot;%1&quot; do ksiazki adresowej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmieniono nazwe adresu %1 na &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niepoprawny klucz publiczny - wpisz 64 znaki szesnastkowe (0-9, a-f).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie wybrano wpisu - zaznacz adres w tabeli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunac &quot;%1&quot; (%2) z ksiazki adresowej?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunieto &quot;%1&quot; z ksiazki adresowej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tego adresu nie ma juz w ksiazce adresowej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz odbiorce w ksiazce adresowej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ksiazka adresowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa dla adresu %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa musi miec od 1 do 64 znakow, bez znakow sterujacych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku adresy.txt (pelny dysk albo brak uprawnien?).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
