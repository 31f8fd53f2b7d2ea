<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Wlasne</name>
    <message>
        <source>Folder &quot;%1&quot; jest juz uzywany przez inny uruchomiony program Kettlebright.</source>
        <translation>Der Ordner „%1“ wird bereits von einem anderen laufenden Kettlebright verwendet.</translation>
    </message>
    <message>
        <source>Kopiuj slowa</source>
        <translation>Wörter kopieren</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku &quot;%1&quot; w tym folderze.</source>
        <translation>Die Datei „%1“ konnte in diesem Ordner nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation>Ungültige IP-Adresse des Knotens – geben Sie eine IPv4-Adresse ein, z. B. 192.168.1.20.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation>Die Blockchain konnte nicht gespeichert werden – Ihre eigene bleibt bestehen.</translation>
    </message>
    <message>
        <source>Plik portfela &quot;%1&quot; jest uszkodzony i zostal pozostawiony bez zmian. Przywroc go z kopii albo przenies w inne miejsce, zeby utworzyc lub odtworzyc portfel.</source>
        <translation>Die Wallet-Datei „%1“ ist beschädigt und wurde unverändert gelassen. Stellen Sie sie aus einer Sicherung wieder her oder verschieben Sie sie an einen anderen Ort, um eine Wallet zu erstellen oder wiederherzustellen.</translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym lancuchem (oddaj wlasne nagrody z zastapionych blokow)</source>
        <translation>Der längsten Blockchain folgen (eigene Belohnungen aus ersetzten Blöcken aufgeben)</translation>
    </message>
    <message>
        <source>Przelacz lancuch</source>
        <translation>Blockchain wechseln</translation>
    </message>
    <message>
        <source>Przelacz na dluzszy lancuch</source>
        <translation>Zur längeren Blockchain wechseln</translation>
    </message>
    <message numerus="yes">
        <source>Przelaczyc na lancuch dluzszy o %Ln blokow? Stracisz %1 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>
            <numerusform>Zur Blockchain wechseln, die %Ln Block länger ist? Sie verlieren %1 Ihres Guthabens (Belohnungen für Blöcke, die diese Blockchain nicht enthält).</numerusform>
            <numerusform>Zur Blockchain wechseln, die %Ln Blöcke länger ist? Sie verlieren %1 Ihres Guthabens (Belohnungen für Blöcke, die diese Blockchain nicht enthält).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln blokow, ale brakuje w nim %1 Twojego salda.</source>
        <translation>
            <numerusform>Fork: Das Netzwerk kennt eine gültige Blockchain, die %Ln Block länger ist, der aber %1 Ihres Guthabens fehlen.</numerusform>
            <numerusform>Fork: Das Netzwerk kennt eine gültige Blockchain, die %Ln Blöcke länger ist, der aber %1 Ihres Guthabens fehlen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skopiowano!</source>
        <translation>Kopiert!</translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation>Die gespeicherte längere Blockchain ist ungültig – sie wurde gelöscht.</translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation>Die gespeicherte Blockchain ist nicht mehr länger als Ihre – Ihre eigene bleibt bestehen.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - blok nie zostal dodany.</source>
        <translation>Der Block konnte nicht in der Datei blockchain.dat gespeichert werden (Datenträger voll oder keine Berechtigung?) - der Block wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane: nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?).</source>
        <translation>Mining in Schleife angehalten: ein Block konnte nicht in der Datei blockchain.dat gespeichert werden (Datenträger voll oder keine Berechtigung?).</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac transakcji w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - nic nie wyslano.</source>
        <translation>Die Transaktion konnte nicht in der Datei blockchain.dat gespeichert werden (Datenträger voll oder keine Berechtigung?) - nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>Nie mozna odczytac pliku &quot;%1&quot; - brak uprawnien. Zostal pozostawiony bez zmian.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden - keine Berechtigung. Sie wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; nie jest zwyklym plikiem (np. FIFO, urzadzenie albo folder) - Kettlebright go nie odczyta ani nie nadpisze.</source>
        <translation>&quot;%1&quot; ist keine reguläre Datei (z. B. ein FIFO, ein Gerät oder ein Ordner) - Kettlebright wird sie weder lesen noch überschreiben.</translation>
    </message>
    <message>
        <source>Nie udalo sie odczytac pliku &quot;%1&quot; (blad odczytu). Zostal pozostawiony bez zmian.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht gelesen werden (Lesefehler). Sie wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Nie mozna utworzyc pliku blokady &quot;%1&quot; w folderze &quot;%2&quot; (folder tylko do odczytu albo brak uprawnien).</source>
        <translation>Die Sperrdatei &quot;%1&quot; kann im Ordner &quot;%2&quot; nicht angelegt werden (schreibgeschützter Ordner oder keine Berechtigung).</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>Von: %1</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>An: %1</translation>
    </message>
    <message>
        <source>Odbiorca: %1</source>
        <translation>Empfänger: %1</translation>
    </message>
    <message>
        <source>Pelny adres odbiorcy: %1</source>
        <translation>Vollständige Empfängeradresse: %1</translation>
    </message>
    <message>
        <source>Wezly: -</source>
        <translation>Knoten: -</translation>
    </message>
    <message>
        <source>Wezly, do ktorych dotarlo ostatnie rozgloszenie lancucha, z wszystkich znanych.</source>
        <translation>Knoten, die die letzte Verbreitung der Blockchain erreicht hat, von allen bekannten Knoten.</translation>
    </message>
    <message>
        <source>Rozwidlenie lancucha</source>
        <translation>Blockchain-Fork</translation>
    </message>
    <message>
        <source>Kliknij, zeby otworzyc zakladke Siec.</source>
        <translation>Klicken, um den Reiter Netzwerk zu öffnen.</translation>
    </message>
    <message>
        <source>Nasluch: port %1</source>
        <translation>Empfang: Port %1</translation>
    </message>
    <message>
        <source>Nasluch: uruchamianie...</source>
        <translation>Empfang: wird gestartet...</translation>
    </message>
    <message>
        <source>Nasluch: wylaczony</source>
        <translation>Empfang: aus</translation>
    </message>
    <message>
        <source>Bez nasluchu inne wezly nie moga przeslac Ci lancucha ani przelewow.</source>
        <translation>Ohne Empfang können andere Knoten Ihnen weder die Blockchain noch Überweisungen senden.</translation>
    </message>
    <message>
        <source>Wysokosc: %1</source>
        <translation>Höhe: %1</translation>
    </message>
    <message>
        <source>Kopanie: wylaczone</source>
        <translation>Mining: aus</translation>
    </message>
    <message>
        <source>Kopanie: pierwszy blok...</source>
        <translation>Mining: erster Block...</translation>
    </message>
    <message>
        <source>Wezly: %1/%2</source>
        <translation>Knoten: %1/%2</translation>
    </message>
    <message>
        <source>Kopanie: %1 blokow/min, %2 prob/s</source>
        <translation>Mining: %1 Blöcke/min, %2 Versuche/s</translation>
    </message>
    <message>
        <source>Wezly: %1/%2, wstrzymane: %3</source>
        <translation>Knoten: %1/%2, pausiert: %3</translation>
    </message>
    <message>
        <source>Wstrzymane: wezly, ktore ostatnio nie odpowiedzialy. Rozglaszanie w tle pomija je do konca przerwy i nie liczy ich, &quot;Rozglos teraz&quot; probuje ich od razu.</source>
        <translation>Pausiert: Knoten, die zuletzt nicht geantwortet haben. Die Verbreitung im Hintergrund überspringt sie bis zum Ende ihrer Pause und zählt sie nicht mit; „Jetzt verbreiten“ versucht sie sofort.</translation>
    </message>
    <message numerus="yes">
        <source>Pobieranie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Blockchain wird heruntergeladen: %1 / %Ln Block</numerusform>
            <numerusform>Blockchain wird heruntergeladen: %1 / %Ln Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>Ten portfel nie ma frazy odzyskiwania - nie da sie go odtworzyc ze slow. Jedyna kopia klucza jest plik %1: zrob jego kopie zapasowa.</source>
        <translation>Diese Wallet hat keine Wiederherstellungsphrase - sie kann nicht aus Wörtern wiederhergestellt werden. Die einzige Kopie des Schlüssels ist die Datei %1: Legen Sie eine Sicherungskopie davon an.</translation>
    </message>
    <message>
        <source>Kliknij kod, zeby skopiowac klucz.</source>
        <translation>Klicken Sie auf den Code, um den Schlüssel zu kopieren.</translation>
    </message>
    <message>
        <source>Portfel bez frazy odzyskiwania</source>
        <translation>Wallet ohne Wiederherstellungsphrase</translation>
    </message>
    <message>
        <source>Kreator portfela zostal zamkniety, wiec utworzono portfel z losowym kluczem, BEZ frazy odzyskiwania.

Tego portfela nie da sie odtworzyc ze slow. Jedyna kopia klucza jest plik %1 w tym folderze - zrob jego kopie zapasowa i nie usuwaj go.</source>
        <translation>Der Wallet-Assistent wurde geschlossen, daher wurde eine Wallet mit einem zufälligen Schlüssel erstellt, OHNE Wiederherstellungsphrase.

Diese Wallet kann nicht aus Wörtern wiederhergestellt werden. Die einzige Kopie des Schlüssels ist die Datei %1 in diesem Ordner - legen Sie eine Sicherungskopie davon an und löschen Sie sie nicht.</translation>
    </message>
    <message numerus="yes">
        <source>Lista byla pelna (%Ln wpisow) - dodano %1 w miejsce %2.</source>
        <translation>
            <numerusform>Die Liste war voll (%Ln Eintrag) – %1 wurde anstelle von %2 hinzugefügt.</numerusform>
            <numerusform>Die Liste war voll (%Ln Einträge) – %1 wurde anstelle von %2 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1 (pelny dysk albo brak uprawnien?).</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden (Datenträger voll oder keine Berechtigung?).</translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane przez blad programu: %1</source>
        <translation>Mining in Schleife durch einen Programmfehler angehalten: %1</translation>
    </message>
    <message>
        <source>Wpisz adres IP wezla.</source>
        <translation>Geben Sie die IP-Adresse des Knotens ein.</translation>
    </message>
    <message>
        <source>Niepoprawny port - wpisz liczbe od 1 do 65535.</source>
        <translation>Ungültiger Port – geben Sie eine Zahl von 1 bis 65535 ein.</translation>
    </message>
    <message>
        <source>%1 jest juz na liscie.</source>
        <translation>%1 steht bereits auf der Liste.</translation>
    </message>
    <message>
        <source>Za duza kwota - najwiecej mozna wpisac %1 %2.</source>
        <translation>Der Betrag ist zu groß – höchstens %1 %2 können eingegeben werden.</translation>
    </message>
    <message>
        <source>Rozgloszono do seedow: %1/%2</source>
        <translation>An Seed-Knoten verbreitet: %1/%2</translation>
    </message>
    <message>
        <source>Blok Genezy - Start sieci %1 (%2)</source>
        <translation>Genesis-Block - Start des Netzwerks %1 (%2)</translation>
    </message>
    <message>
        <source>Aktywnosc</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Otrzymano %1 od %2 w bloku #%3.</source>
        <translation>%1 von %2 in Block #%3 erhalten.</translation>
    </message>
    <message>
        <source>Przyjeto inny lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation>Andere Blockchain übernommen: Höhe %1 -&gt; %2, Guthabenänderung: %3.</translation>
    </message>
    <message>
        <source>Przelaczono na dluzszy lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation>Zur längeren Blockchain gewechselt: Höhe %1 -&gt; %2, Guthabenänderung: %3.</translation>
    </message>
    <message>
        <source>Utracone wlasne nagrody: %1 (zastapione bloki z Twoja nagroda: %2).</source>
        <translation>Verlorene eigene Belohnungen: %1 (ersetzte Blöcke mit Ihrer Belohnung: %2).</translation>
    </message>
    <message>
        <source>Znaleziono dluzszy lancuch (dodatkowe bloki: %1), w ktorym brakuje %2 Twojego salda.</source>
        <translation>Längere Blockchain gefunden (zusätzliche Blöcke: %1), der %2 Ihres Guthabens fehlen.</translation>
    </message>
    <message>
        <source>Otrzymano monety</source>
        <translation>Münzen erhalten</translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym i przelacz</source>
        <translation>Der längsten folgen und wechseln</translation>
    </message>
    <message>
        <source>Podazanie za najdluzszym lancuchem: wezel sam przechodzi na dluzszy poprawny lancuch; wlasne nagrody z zastapionych blokow moga przepasc, otrzymane platnosci pozostaja chronione.</source>
        <translation>Der längsten Kette folgen: Der Knoten wechselt selbst zu einer längeren gültigen Kette; eigene Belohnungen ersetzter Blöcke können verloren gehen, erhaltene Zahlungen bleiben geschützt.</translation>
    </message>
    <message>
        <source>Nie ma juz dluzszego lancucha, na ktory mozna przelaczyc - zostajesz przy swoim.</source>
        <translation>Es gibt keine längere Kette mehr, zu der gewechselt werden kann - Sie behalten Ihre eigene.</translation>
    </message>
    <message>
        <source>Kiedy ostatnio przyjeto lancuch od innego wezla.</source>
        <translation>Wann zuletzt eine Kette von einem anderen Knoten übernommen wurde.</translation>
    </message>
    <message>
        <source>Lancuch od wezla: %1</source>
        <translation>Kette von einem Knoten: %1</translation>
    </message>
    <message>
        <source>Otrzymano</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Wyslano</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Wykopano</source>
        <translation>Gemint</translation>
    </message>
    <message>
        <source>Do siebie</source>
        <translation>An sich selbst</translation>
    </message>
    <message>
        <source>(Twoj adres)</source>
        <translation>(deine Adresse)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Druga strona</source>
        <translation>Gegenseite</translation>
    </message>
    <message>
        <source>Kwota</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Saldo po</source>
        <translation>Saldo danach</translation>
    </message>
    <message numerus="yes">
        <source>Wykopano %Ln blokow</source>
        <translation>
            <numerusform>%Ln Block gemint</numerusform>
            <numerusform>%Ln Blöcke gemint</numerusform>
        </translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Otrzymane</source>
        <translation>Empfangene</translation>
    </message>
    <message>
        <source>Wyslane</source>
        <translation>Gesendete</translation>
    </message>
    <message>
        <source>Wykopane</source>
        <translation>Gemint</translation>
    </message>
    <message>
        <source>Szukaj: nazwa, klucz, kwota</source>
        <translation>Suchen: Name, Schlüssel, Betrag</translation>
    </message>
    <message>
        <source>Zwin kopanie</source>
        <translation>Mining zusammenfassen</translation>
    </message>
    <message>
        <source>Nagrody z kolejnych wykopanych blokow w jednym wierszu.</source>
        <translation>Belohnungen aufeinanderfolgender geminter Blöcke in einer Zeile.</translation>
    </message>
    <message>
        <source>Eksportuj do CSV...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Eksport historii</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1.</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Kopiuj klucz</source>
        <translation>Schlüssel kopieren</translation>
    </message>
    <message>
        <source>Pokaz caly wpis</source>
        <translation>Ganzen Eintrag zeigen</translation>
    </message>
    <message>
        <source>Zapisz adres w ksiazce adresowej...</source>
        <translation>Adresse im Adressbuch speichern...</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Rodzaj: %1</source>
        <translation>Art: %1</translation>
    </message>
    <message>
        <source>Druga strona: %1</source>
        <translation>Gegenseite: %1</translation>
    </message>
    <message>
        <source>(bez nazwy)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Klucz: %1</source>
        <translation>Schlüssel: %1</translation>
    </message>
    <message>
        <source>Kwota: %1</source>
        <translation>Betrag: %1</translation>
    </message>
    <message>
        <source>Blok: %1</source>
        <translation>Block: %1</translation>
    </message>
    <message>
        <source>Saldo po: %1</source>
        <translation>Saldo danach: %1</translation>
    </message>
    <message>
        <source>Wpis historii</source>
        <translation>Verlaufseintrag</translation>
    </message>
    <message>
        <source>Listy okna wczytuja lancuch tego wezla.</source>
        <translation>Die Listen des Fensters laden die Kette dieses Knotens.</translation>
    </message>
    <message numerus="yes">
        <source>Wczytywanie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Kette wird geladen: %1 / %Ln Block</numerusform>
            <numerusform>Kette wird geladen: %1 / %Ln Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>Adresy</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Klucz publiczny</source>
        <translation>Öffentlicher Schlüssel</translation>
    </message>
    <message>
        <source>Klucz publiczny (64 znaki hex)</source>
        <translation>Öffentlicher Schlüssel (64 Hex-Zeichen)</translation>
    </message>
    <message>
        <source>Klucz publiczny:</source>
        <translation>Öffentlicher Schlüssel:</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Usun wybrany</source>
        <translation>Ausgewählten entfernen</translation>
    </message>
    <message>
        <source>Dodano &quot;%1&quot; do ksiazki adresowej.</source>
        <translation>&quot;%1&quot; zum Adressbuch hinzugefügt.</translation>
    </message>
    <message>
        <source>Zmieniono nazwe adresu %1 na &quot;%2&quot;.</source>
        <translation>Die Adresse %1 heißt jetzt &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Niepoprawny klucz publiczny - wpisz 64 znaki szesnastkowe (0-9, a-f).</source>
        <translation>Ungültiger öffentlicher Schlüssel - gib 64 Hexadezimalzeichen ein (0-9, a-f).</translation>
    </message>
    <message>
        <source>Nie wybrano wpisu - zaznacz adres w tabeli.</source>
        <translation>Kein Eintrag ausgewählt - wähle eine Adresse in der Tabelle.</translation>
    </message>
    <message>
        <source>Usunac &quot;%1&quot; (%2) z ksiazki adresowej?</source>
        <translation>&quot;%1&quot; (%2) aus dem Adressbuch entfernen?</translation>
    </message>
    <message>
        <source>Usunieto &quot;%1&quot; z ksiazki adresowej.</source>
        <translation>&quot;%1&quot; aus dem Adressbuch entfernt.</translation>
    </message>
    <message>
        <source>Tego adresu nie ma juz w ksiazce adresowej.</source>
        <translation>Diese Adresse ist nicht mehr im Adressbuch.</translation>
    </message>
    <message>
        <source>Zapisz odbiorce w ksiazce adresowej</source>
        <translation>Empfänger im Adressbuch speichern</translation>
    </message>
    <message>
        <source>Ksiazka adresowa</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>Nazwa dla adresu %1:</source>
        <translation>Name für die Adresse %1:</translation>
    </message>
    <message>
        <source>Nazwa musi miec od 1 do 64 znakow, bez znakow sterujacych.</source>
        <translation>Ein Name muss 1 bis 64 Zeichen haben, ohne Steuerzeichen.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku adresy.txt (pelny dysk albo brak uprawnien?).</source>
        <translation>Die Datei adresy.txt konnte nicht gespeichert werden (Datenträger voll oder keine Berechtigung?).</translation>
    </message>
</context>
</TS>
