<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Wlasne</name>
    <message>
        <source>Folder &quot;%1&quot; jest juz uzywany przez inny uruchomiony program Kettlebright.</source>
        <translation>The folder &quot;%1&quot; is already in use by another running Kettlebright.</translation>
    </message>
    <message>
        <source>Kopiuj slowa</source>
        <translation>Copy words</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku &quot;%1&quot; w tym folderze.</source>
        <translation>Could not write the file &quot;%1&quot; in this folder.</translation>
    </message>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation>Invalid node IP address - enter an IPv4 address, e.g. 192.168.1.20.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation>Could not save the chain - keeping your own.</translation>
    </message>
    <message>
        <source>Plik portfela &quot;%1&quot; jest uszkodzony i zostal pozostawiony bez zmian. Przywroc go z kopii albo przenies w inne miejsce, zeby utworzyc lub odtworzyc portfel.</source>
        <translation>The wallet file &quot;%1&quot; is damaged and was left untouched. Restore it from a backup or move it elsewhere to create or restore a wallet.</translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym lancuchem (oddaj wlasne nagrody z zastapionych blokow)</source>
        <translation>Follow the longest chain (give up your own rewards from replaced blocks)</translation>
    </message>
    <message>
        <source>Przelacz lancuch</source>
        <translation>Switch chain</translation>
    </message>
    <message>
        <source>Przelacz na dluzszy lancuch</source>
        <translation>Switch to the longer chain</translation>
    </message>
    <message numerus="yes">
        <source>Przelaczyc na lancuch dluzszy o %Ln blokow? Stracisz %1 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>
            <numerusform>Switch to the chain that is %Ln block longer? You will lose %1 of your balance (rewards for blocks that the other chain does not have).</numerusform>
            <numerusform>Switch to the chain that is %Ln blocks longer? You will lose %1 of your balance (rewards for blocks that the other chain does not have).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln blokow, ale brakuje w nim %1 Twojego salda.</source>
        <translation>
            <numerusform>Fork: the network knows a valid chain that is %Ln block longer, but it is missing %1 of your balance.</numerusform>
            <numerusform>Fork: the network knows a valid chain that is %Ln blocks longer, but it is missing %1 of your balance.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skopiowano!</source>
        <translation>Copied!</translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation>The saved longer chain is not valid - it has been deleted.</translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation>The saved chain is no longer the longer one - keeping your own.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - blok nie zostal dodany.</source>
        <translation>Could not save the block in the file blockchain.dat (disk full or no permission?) - the block was not added.</translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane: nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?).</source>
        <translation>Loop mining stopped: could not save a block in the file blockchain.dat (disk full or no permission?).</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac transakcji w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - nic nie wyslano.</source>
        <translation>Could not save the transaction in the file blockchain.dat (disk full or no permission?) - nothing was sent.</translation>
    </message>
    <message>
        <source>Nie mozna odczytac pliku &quot;%1&quot; - brak uprawnien. Zostal pozostawiony bez zmian.</source>
        <translation>The file &quot;%1&quot; cannot be read - no permission. It was left untouched.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; nie jest zwyklym plikiem (np. FIFO, urzadzenie albo folder) - Kettlebright go nie odczyta ani nie nadpisze.</source>
        <translation>&quot;%1&quot; is not a regular file (e.g. a FIFO, a device or a folder) - Kettlebright will neither read nor overwrite it.</translation>
    </message>
    <message>
        <source>Nie udalo sie odczytac pliku &quot;%1&quot; (blad odczytu). Zostal pozostawiony bez zmian.</source>
        <translation>Could not read the file &quot;%1&quot; (read error). It was left untouched.</translation>
    </message>
    <message>
        <source>Nie mozna utworzyc pliku blokady &quot;%1&quot; w folderze &quot;%2&quot; (folder tylko do odczytu albo brak uprawnien).</source>
        <translation>The lock file &quot;%1&quot; cannot be created in the folder &quot;%2&quot; (a read-only folder or no permission).</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>From: %1</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>To: %1</translation>
    </message>
    <message>
        <source>Odbiorca: %1</source>
        <translation>Recipient: %1</translation>
    </message>
    <message>
        <source>Pelny adres odbiorcy: %1</source>
        <translation>Full recipient address: %1</translation>
    </message>
    <message>
        <source>Wezly: -</source>
        <translation>Nodes: -</translation>
    </message>
    <message>
        <source>Wezly, do ktorych dotarlo ostatnie rozgloszenie lancucha, z wszystkich znanych.</source>
        <translation>Nodes reached by the last broadcast of the chain, out of all known nodes.</translation>
    </message>
    <message>
        <source>Rozwidlenie lancucha</source>
        <translation>Chain fork</translation>
    </message>
    <message>
        <source>Kliknij, zeby otworzyc zakladke Siec.</source>
        <translation>Click to open the Network tab.</translation>
    </message>
    <message>
        <source>Nasluch: port %1</source>
        <translation>Listening: port %1</translation>
    </message>
    <message>
        <source>Nasluch: uruchamianie...</source>
        <translation>Listening: starting...</translation>
    </message>
    <message>
        <source>Nasluch: wylaczony</source>
        <translation>Listening: off</translation>
    </message>
    <message>
        <source>Bez nasluchu inne wezly nie moga przeslac Ci lancucha ani przelewow.</source>
        <translation>Without listening, other nodes cannot send you the chain or transfers.</translation>
    </message>
    <message>
        <source>Wysokosc: %1</source>
        <translation>Height: %1</translation>
    </message>
    <message>
        <source>Kopanie: wylaczone</source>
        <translation>Mining: off</translation>
    </message>
    <message>
        <source>Kopanie: pierwszy blok...</source>
        <translation>Mining: first block...</translation>
    </message>
    <message>
        <source>Wezly: %1/%2</source>
        <translation>Nodes: %1/%2</translation>
    </message>
    <message>
        <source>Kopanie: %1 blokow/min, %2 prob/s</source>
        <translation>Mining: %1 blocks/min, %2 tries/s</translation>
    </message>
    <message>
        <source>Wezly: %1/%2, wstrzymane: %3</source>
        <translation>Nodes: %1/%2, paused: %3</translation>
    </message>
    <message>
        <source>Wstrzymane: wezly, ktore ostatnio nie odpowiedzialy. Rozglaszanie w tle pomija je do konca przerwy i nie liczy ich, &quot;Rozglos teraz&quot; probuje ich od razu.</source>
        <translation>Paused: nodes that did not answer lately. Background broadcasts skip them until their pause ends and do not count them; &quot;Broadcast now&quot; tries them at once.</translation>
    </message>
    <message numerus="yes">
        <source>Pobieranie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Downloading the chain: %1 / %Ln block</numerusform>
            <numerusform>Downloading the chain: %1 / %Ln blocks</numerusform>
        </translation>
    </message>
    <message>
        <source>Ten portfel nie ma frazy odzyskiwania - nie da sie go odtworzyc ze slow. Jedyna kopia klucza jest plik %1: zrob jego kopie zapasowa.</source>
        <translation>This wallet has no recovery phrase - it cannot be restored from words. The only copy of the key is the file %1: make a backup of it.</translation>
    </message>
    <message>
        <source>Kliknij kod, zeby skopiowac klucz.</source>
        <translation>Click the code to copy the key.</translation>
    </message>
    <message>
        <source>Portfel bez frazy odzyskiwania</source>
        <translation>Wallet without a recovery phrase</translation>
    </message>
    <message>
        <source>Kreator portfela zostal zamkniety, wiec utworzono portfel z losowym kluczem, BEZ frazy odzyskiwania.

Tego portfela nie da sie odtworzyc ze slow. Jedyna kopia klucza jest plik %1 w tym folderze - zrob jego kopie zapasowa i nie usuwaj go.</source>
        <translation>The wallet wizard was closed, so a wallet with a random key was created, WITHOUT a recovery phrase.

This wallet cannot be restored from words. The only copy of the key is the file %1 in this folder - make a backup of it and do not delete it.</translation>
    </message>
    <message numerus="yes">
        <source>Lista byla pelna (%Ln wpisow) - dodano %1 w miejsce %2.</source>
        <translation>
            <numerusform>The list was full (%Ln entry) - %1 was added in place of %2.</numerusform>
            <numerusform>The list was full (%Ln entries) - %1 was added in place of %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1 (pelny dysk albo brak uprawnien?).</source>
        <translation>Could not save the file %1 (disk full or no permission?).</translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane przez blad programu: %1</source>
        <translation>Loop mining stopped by a program error: %1</translation>
    </message>
    <message>
        <source>Wpisz adres IP wezla.</source>
        <translation>Enter the node's IP address.</translation>
    </message>
    <message>
        <source>Niepoprawny port - wpisz liczbe od 1 do 65535.</source>
        <translation>Invalid port - enter a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>%1 jest juz na liscie.</source>
        <translation>%1 is already on the list.</translation>
    </message>
    <message>
        <source>Za duza kwota - najwiecej mozna wpisac %1 %2.</source>
        <translation>The amount is too large - at most %1 %2 can be entered.</translation>
    </message>
    <message>
        <source>Rozgloszono do seedow: %1/%2</source>
        <translation>Broadcast to seeds: %1/%2</translation>
    </message>
    <message>
        <source>Blok Genezy - Start sieci %1 (%2)</source>
        <translation>Genesis block - launch of the %1 (%2) network</translation>
    </message>
    <message>
        <source>Aktywnosc</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Otrzymano %1 od %2 w bloku #%3.</source>
        <translation>Received %1 from %2 in block #%3.</translation>
    </message>
    <message>
        <source>Przyjeto inny lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation>Adopted another chain: height %1 -&gt; %2, balance change: %3.</translation>
    </message>
    <message>
        <source>Przelaczono na dluzszy lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation>Switched to the longer chain: height %1 -&gt; %2, balance change: %3.</translation>
    </message>
    <message>
        <source>Utracone wlasne nagrody: %1 (zastapione bloki z Twoja nagroda: %2).</source>
        <translation>Own rewards lost: %1 (replaced blocks with your reward: %2).</translation>
    </message>
    <message>
        <source>Znaleziono dluzszy lancuch (dodatkowe bloki: %1), w ktorym brakuje %2 Twojego salda.</source>
        <translation>Found a longer chain (extra blocks: %1) that lacks %2 of your balance.</translation>
    </message>
    <message>
        <source>Otrzymano monety</source>
        <translation>Coins received</translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym i przelacz</source>
        <translation>Follow the longest and switch</translation>
    </message>
    <message>
        <source>Podazanie za najdluzszym lancuchem: wezel sam przechodzi na dluzszy poprawny lancuch; wlasne nagrody z zastapionych blokow moga przepasc, otrzymane platnosci pozostaja chronione.</source>
        <translation>Following the longest chain: the node moves to a longer valid chain by itself; own rewards of replaced blocks may be lost, received payments stay protected.</translation>
    </message>
    <message>
        <source>Nie ma juz dluzszego lancucha, na ktory mozna przelaczyc - zostajesz przy swoim.</source>
        <translation>There is no longer a longer chain to switch to - you keep your own.</translation>
    </message>
    <message>
        <source>Kiedy ostatnio przyjeto lancuch od innego wezla.</source>
        <translation>When a chain from another node was last taken in.</translation>
    </message>
    <message>
        <source>Lancuch od wezla: %1</source>
        <translation>Chain from a node: %1</translation>
    </message>
    <message>
        <source>Otrzymano</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Wyslano</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Wykopano</source>
        <translation>Mined</translation>
    </message>
    <message>
        <source>Do siebie</source>
        <translation>To self</translation>
    </message>
    <message>
        <source>(Twoj adres)</source>
        <translation>(your address)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Druga strona</source>
        <translation>Other side</translation>
    </message>
    <message>
        <source>Kwota</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Saldo po</source>
        <translation>Balance after</translation>
    </message>
    <message numerus="yes">
        <source>Wykopano %Ln blokow</source>
        <translation>
            <numerusform>Mined %Ln block</numerusform>
            <numerusform>Mined %Ln blocks</numerusform>
        </translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Otrzymane</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Wyslane</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Wykopane</source>
        <translation>Mined</translation>
    </message>
    <message>
        <source>Szukaj: nazwa, klucz, kwota</source>
        <translation>Search: name, key, amount</translation>
    </message>
    <message>
        <source>Zwin kopanie</source>
        <translation>Fold mining</translation>
    </message>
    <message>
        <source>Nagrody z kolejnych wykopanych blokow w jednym wierszu.</source>
        <translation>Rewards of consecutive mined blocks in one row.</translation>
    </message>
    <message>
        <source>Eksportuj do CSV...</source>
        <translation>Export to CSV...</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Eksport historii</source>
        <translation>Export the history</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1.</source>
        <translation>Could not save the file %1.</translation>
    </message>
    <message>
        <source>Kopiuj klucz</source>
        <translation>Copy key</translation>
    </message>
    <message>
        <source>Pokaz caly wpis</source>
        <translation>Show the whole entry</translation>
    </message>
    <message>
        <source>Zapisz adres w ksiazce adresowej...</source>
        <translation>Save the address in the address book...</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Rodzaj: %1</source>
        <translation>Kind: %1</translation>
    </message>
    <message>
        <source>Druga strona: %1</source>
        <translation>Other side: %1</translation>
    </message>
    <message>
        <source>(bez nazwy)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Klucz: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>Kwota: %1</source>
        <translation>Amount: %1</translation>
    </message>
    <message>
        <source>Blok: %1</source>
        <translation>Block: %1</translation>
    </message>
    <message>
        <source>Saldo po: %1</source>
        <translation>Balance after: %1</translation>
    </message>
    <message>
        <source>Wpis historii</source>
        <translation>History entry</translation>
    </message>
    <message>
        <source>Listy okna wczytuja lancuch tego wezla.</source>
        <translation>The window&apos;s lists are loading this node&apos;s chain.</translation>
    </message>
    <message numerus="yes">
        <source>Wczytywanie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Loading the chain: %1 / %Ln block</numerusform>
            <numerusform>Loading the chain: %1 / %Ln blocks</numerusform>
        </translation>
    </message>
    <message>
        <source>Adresy</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Klucz publiczny</source>
        <translation>Public key</translation>
    </message>
    <message>
        <source>Klucz publiczny (64 znaki hex)</source>
        <translation>Public key (64 hex characters)</translation>
    </message>
    <message>
        <source>Klucz publiczny:</source>
        <translation>Public key:</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Usun wybrany</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Dodano &quot;%1&quot; do ksiazki adresowej.</source>
        <translation>Added &quot;%1&quot; to the address book.</translation>
    </message>
    <message>
        <source>Zmieniono nazwe adresu %1 na &quot;%2&quot;.</source>
        <translation>Renamed the address %1 to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Niepoprawny klucz publiczny - wpisz 64 znaki szesnastkowe (0-9, a-f).</source>
        <translation>Invalid public key - enter 64 hexadecimal characters (0-9, a-f).</translation>
    </message>
    <message>
        <source>Nie wybrano wpisu - zaznacz adres w tabeli.</source>
        <translation>No entry selected - select an address in the table.</translation>
    </message>
    <message>
        <source>Usunac &quot;%1&quot; (%2) z ksiazki adresowej?</source>
        <translation>Remove &quot;%1&quot; (%2) from the address book?</translation>
    </message>
    <message>
        <source>Usunieto &quot;%1&quot; z ksiazki adresowej.</source>
        <translation>Removed &quot;%1&quot; from the address book.</translation>
    </message>
    <message>
        <source>Tego adresu nie ma juz w ksiazce adresowej.</source>
        <translation>This address is no longer in the address book.</translation>
    </message>
    <message>
        <source>Zapisz odbiorce w ksiazce adresowej</source>
        <translation>Save the recipient in the address book</translation>
    </message>
    <message>
        <source>Ksiazka adresowa</source>
        <translation>Address book</translation>
    </message>
    <message>
        <source>Nazwa dla adresu %1:</source>
        <translation>Name for the address %1:</translation>
    </message>
    <message>
        <source>Nazwa musi miec od 1 do 64 znakow, bez znakow sterujacych.</source>
        <translation>A name must have 1 to 64 characters, without control characters.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku adresy.txt (pelny dysk albo brak uprawnien?).</source>
        <translation>Could not save the file adresy.txt (disk full or no permission?).</translation>
    </message>
</context>
</TS>
