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
        <source>Lista jest pelna (%Ln wpisow) - nie dodano %1.</source>
        <translation>
            <numerusform>The list is full (%Ln entry) - %1 was not added.</numerusform>
            <numerusform>The list is full (%Ln entries) - %1 was not added.</numerusform>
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
</context>
</TS>
