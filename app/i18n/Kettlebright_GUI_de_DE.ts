<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>Blad</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fraza musi miec dokladnie 12 slow (masz %1).</source>
        <translation>Die Phrase muss aus genau 12 Wörtern bestehen (eingegeben: %1).</translation>
    </message>
    <message>
        <source>Kontynuuj</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Mam fraze odzyskiwania (12 slow)</source>
        <translation>Ich habe eine Wiederherstellungsphrase (12 Wörter)</translation>
    </message>
    <message>
        <source>Nie udalo sie zainicjalizowac libsodium.</source>
        <translation>libsodium konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Nie udalo sie zainicjalizowac sieci (WSAStartup).</source>
        <translation>Das Netzwerk konnte nicht initialisiert werden (WSAStartup).</translation>
    </message>
    <message>
        <source>Nie znaleziono portfela w tym folderze. Co chcesz zrobic?</source>
        <translation>In diesem Ordner wurde keine Wallet gefunden. Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Odtworz portfel</source>
        <translation>Wallet wiederherstellen</translation>
    </message>
    <message>
        <source>Portfel</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>Slowo "%1" nie jest na liscie BIP39 - sprawdz literowki.</source>
        <translation>Das Wort „%1“ steht nicht auf der BIP39-Liste – bitte auf Tippfehler prüfen.</translation>
    </message>
    <message>
        <source>To jest JEDYNY sposob odzyskania portfela, jesli stracisz ten komputer.
Zapisz te 12 slow w bezpiecznym miejscu (np. na kartce). Nikomu ich nie pokazuj.</source>
        <translation>Dies ist der EINZIGE Weg, Ihre Wallet wiederherzustellen, falls Sie diesen Computer verlieren.
Schreiben Sie diese 12 Wörter auf und bewahren Sie sie sicher auf (z. B. auf Papier). Zeigen Sie sie niemandem.</translation>
    </message>
    <message>
        <source>Twoja nazwa:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Utworz nowy portfel</source>
        <translation>Neue Wallet erstellen</translation>
    </message>
    <message>
        <source>Wersja 0.1</source>
        <translation>Version 0.1</translation>
    </message>
    <message>
        <source>Wpisz 12 slow oddzielonych spacja, w tej samej kolejnosci co przy tworzeniu:</source>
        <translation>Geben Sie die 12 Wörter durch Leerzeichen getrennt ein, in derselben Reihenfolge wie bei der Erstellung:</translation>
    </message>
    <message>
        <source>Wpisz fraze odzyskiwania</source>
        <translation>Wiederherstellungsphrase eingeben</translation>
    </message>
    <message>
        <source>Wpisz jak mamy Cie nazywac</source>
        <translation>Wie sollen wir Sie nennen?</translation>
    </message>
    <message>
        <source>Zapisalem te slowa - kontynuuj</source>
        <translation>Ich habe die Wörter notiert – weiter</translation>
    </message>
    <message>
        <source>Zapisz fraze odzyskiwania</source>
        <translation>Wiederherstellungsphrase notieren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>-- wklej recznie ponizej --</source>
        <translation>-- unten manuell einfügen --</translation>
    </message>
    <message>
        <source>1700</source>
        <translation>1700</translation>
    </message>
    <message>
        <source>Adres IP:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message numerus="yes">
        <source>Aktywne kopanie w petli. Wykopano: %Ln blokow w tej sesji.</source>
        <translation>
            <numerusform>Fortlaufendes Mining aktiv. %Ln Block in dieser Sitzung.</numerusform>
            <numerusform>Fortlaufendes Mining aktiv. %Ln Blöcke in dieser Sitzung.</numerusform>
        </translation>
    </message>
    <message>
        <source>BLAD: nie udalo sie nasluchiwac na porcie %1 (port juz zajety?).</source>
        <translation>FEHLER: Empfang auf Port %1 nicht möglich (bereits belegt?).</translation>
    </message>
    <message>
        <source>Blok #%1: %2</source>
        <translation>Block #%1: %2</translation>
    </message>
    <message>
        <source>Blok #%1: %2 -&gt; %3  %4</source>
        <translation>Block #%1: %2 -&gt; %3  %4</translation>
    </message>
    <message>
        <source>Blok #%1: NAGRODA ZA KOPANIE  +%2</source>
        <translation>Block #%1: MINING-BELOHNUNG  +%2</translation>
    </message>
    <message>
        <source>Blok #%1: OTRZYMANO od %2  +%3</source>
        <translation>Block #%1: ERHALTEN von %2  +%3</translation>
    </message>
    <message>
        <source>Blok #%1: WYSLANO DO SIEBIE  %2</source>
        <translation>Block #%1: AN EIGENE ADRESSE GESENDET  %2</translation>
    </message>
    <message>
        <source>Blok #%1: WYSLANO do %2  -%3</source>
        <translation>Block #%1: GESENDET an %2  -%3</translation>
    </message>
    <message>
        <source>Blok #%1: nagroda dla %2  +%3</source>
        <translation>Block #%1: Belohnung für %2  +%3</translation>
    </message>
    <message>
        <source>Blok #%1: od %2  +%3</source>
        <translation>Block #%1: von %2  +%3</translation>
    </message>
    <message>
        <source>Bloki</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Brak znanych wezlow!</source>
        <translation>Keine bekannten Knoten!</translation>
    </message>
    <message>
        <source>Dodaj seed</source>
        <translation>Seed-Knoten hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj wezel</source>
        <translation>Knoten hinzufügen</translation>
    </message>
    <message>
        <source>Kettlebright</source>
        <translation>Kettlebright</translation>
    </message>
    <message>
        <source>Jeszcze nikt Ci nic nie wyslal.</source>
        <translation>Bisher hat Ihnen noch niemand etwas gesendet.</translation>
    </message>
    <message>
        <source>Klucz publiczny odbiorcy:</source>
        <translation>Schlüssel des Empfängers:</translation>
    </message>
    <message>
        <source>Kop blok</source>
        <translation>Block minen</translation>
    </message>
    <message>
        <source>Kop w petli</source>
        <translation>Fortlaufend minen</translation>
    </message>
    <message>
        <source>Kopanie</source>
        <translation>Mining</translation>
    </message>
    <message>
        <source>Kopanie...</source>
        <translation>Mining läuft...</translation>
    </message>
    <message>
        <source>Kopiuj klucz</source>
        <translation>Schlüssel kopieren</translation>
    </message>
    <message>
        <source>Kwota:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Lancuch</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Moj port:</source>
        <translation>Eigener Port:</translation>
    </message>
    <message>
        <source>Na pewno wyslac %1 %2 do %3?

Transakcji w blockchainie NIE da sie cofnac.</source>
        <translation>%1 %2 wirklich an %3 senden?

Transaktionen in der Blockchain können NICHT rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Nasluch aktywny na porcie %1.</source>
        <translation>Empfang aktiv auf Port %1.</translation>
    </message>
    <message>
        <source>Nasluchiwanie</source>
        <translation>Eingehende Verbindungen</translation>
    </message>
    <message>
        <source>Nasluchuj</source>
        <translation>Empfang starten</translation>
    </message>
    <message>
        <source>Nieaktywne.</source>
        <translation>Inaktiv.</translation>
    </message>
    <message>
        <source>Nieaktywny.</source>
        <translation>Inaktiv.</translation>
    </message>
    <message>
        <source>Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku).</source>
        <translation>Ungültiger Betrag (z. B. 12.5, höchstens 8 Nachkommastellen).</translation>
    </message>
    <message>
        <source>Niepoprawny format klucza publicznego odbiorcy.</source>
        <translation>Ungültiges Format des öffentlichen Schlüssels des Empfängers.</translation>
    </message>
    <message>
        <source>Niepoprawny port.</source>
        <translation>Ungültiger Port.</translation>
    </message>
    <message>
        <source>Nowa transakcja</source>
        <translation>Neue Transaktion</translation>
    </message>
    <message>
        <source>Odebrane</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Odswiez</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Odswiezono!</source>
        <translation>Aktualisiert!</translation>
    </message>
    <message>
        <source>Otrzymane od innych</source>
        <translation>Von anderen erhalten</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Portfel</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>Potwierdz wyslanie</source>
        <translation>Senden bestätigen</translation>
    </message>
    <message>
        <source>Przeglad</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Rozglaszanie...</source>
        <translation>Wird verbreitet...</translation>
    </message>
    <message>
        <source>Rozglos teraz</source>
        <translation>Jetzt verbreiten</translation>
    </message>
    <message>
        <source>Rozgloszono: %1/%2</source>
        <translation>Verbreitet: %1/%2</translation>
    </message>
    <message>
        <source>Saldo: %1 %2</source>
        <translation>Guthaben: %1 %2</translation>
    </message>
    <message>
        <source>Saldo: -</source>
        <translation>Guthaben: -</translation>
    </message>
    <message>
        <source>Seedy (stale punkty startowe)</source>
        <translation>Seed-Knoten (feste Startpunkte)</translation>
    </message>
    <message>
        <source>Siec</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Skopiowano!</source>
        <translation>Kopiert!</translation>
    </message>
    <message>
        <source>To klucz publiczny - mozna go bezpiecznie udostepniac.</source>
        <translation>Das ist Ihr öffentlicher Schlüssel – Sie können ihn bedenkenlos weitergeben.</translation>
    </message>
    <message numerus="yes">
        <source>Transakcja wyslana i zapisana. Rozgloszono do %1/%Ln wezlow.</source>
        <translation>
            <numerusform>Transaktion gesendet und gespeichert. An %1/%Ln Knoten verbreitet.</numerusform>
            <numerusform>Transaktion gesendet und gespeichert. An %1/%Ln Knoten verbreitet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %Ln znanych wezlow (offline?). Sprobuj "Rozglos teraz" w zakladce Siec.</source>
        <translation>
            <numerusform>Transaktion lokal gespeichert, aber der %Ln bekannte Knoten war NICHT erreichbar (offline?). Versuchen Sie „Jetzt verbreiten“ auf der Registerkarte „Netzwerk“.</numerusform>
            <numerusform>Transaktion lokal gespeichert, aber KEINER der %Ln bekannten Knoten war erreichbar (offline?). Versuchen Sie „Jetzt verbreiten“ auf der Registerkarte „Netzwerk“.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transakcja zapisana lokalnie. Brak znanych wezlow - dodaj wezel w zakladce Siec, zeby odbiorca ja zobaczyl.</source>
        <translation>Transaktion lokal gespeichert. Keine bekannten Knoten – fügen Sie auf der Registerkarte „Netzwerk“ einen Knoten hinzu, damit der Empfänger sie sieht.</translation>
    </message>
    <message>
        <source>Transakcja zapisana lokalnie. Rozglaszanie do sieci...</source>
        <translation>Transaktion lokal gespeichert. Wird im Netzwerk verbreitet...</translation>
    </message>
    <message>
        <source>Twoj klucz publiczny:
</source>
        <translation>Ihr öffentlicher Schlüssel:
</translation>
    </message>
    <message>
        <source>Twoj klucz publiczny: -</source>
        <translation>Ihr öffentlicher Schlüssel: -</translation>
    </message>
    <message>
        <source>Uruchamianie nasluchu na porcie %1...</source>
        <translation>Empfang auf Port %1 wird gestartet...</translation>
    </message>
    <message>
        <source>Usun wybrany seed</source>
        <translation>Ausgewählten Seed-Knoten entfernen</translation>
    </message>
    <message>
        <source>Usun wybrany wezel</source>
        <translation>Ausgewählten Knoten entfernen</translation>
    </message>
    <message>
        <source>Wykryto nowy wezel w sieci: %1:%2</source>
        <translation>Neuer Knoten im Netzwerk erkannt: %1:%2</translation>
    </message>
    <message>
        <source>Wylaczone podczas 'Kop w petli' - dwa watki nie moga naraz zapisywac
lancucha, zeby nic nie zgubic. Zatrzymaj kopanie w petli, zeby odblokowac.</source>
        <translation>Deaktiviert während „Fortlaufend minen“ – zwei Threads dürfen die Blockchain
nicht gleichzeitig schreiben, sonst geht etwas verloren. Stoppen Sie das fortlaufende Mining, um dies freizugeben.</translation>
    </message>
    <message>
        <source>Wyslij</source>
        <translation>Senden</translation>
    </message>
    <message numerus="yes">
        <source>Wysokosc lancucha: %Ln blokow (lokalnie)</source>
        <translation>
            <numerusform>Blockchain-Höhe: %Ln Block (lokal)</numerusform>
            <numerusform>Blockchain-Höhe: %Ln Blöcke (lokal)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wysokosc lancucha: -</source>
        <translation>Blöcke in der Blockchain: -</translation>
    </message>
    <message>
        <source>Wysylanie wylaczone dopoki trwa 'Kop w petli' (zakladka Przeglad) - zatrzymaj je najpierw.</source>
        <translation>Senden ist deaktiviert, solange „Fortlaufend minen“ läuft (Registerkarte „Übersicht“) – stoppen Sie es zuerst.</translation>
    </message>
    <message>
        <source>Za malo srodkow - masz %1 %2.</source>
        <translation>Nicht genügend Guthaben – verfügbar: %1 %2.</translation>
    </message>
    <message>
        <source>Zatrzymaj kopanie</source>
        <translation>Mining stoppen</translation>
    </message>
    <message>
        <source>Zatrzymaj nasluch</source>
        <translation>Empfang beenden</translation>
    </message>
    <message>
        <source>Zatrzymywanie...</source>
        <translation>Wird gestoppt...</translation>
    </message>
    <message>
        <source>Znane wezly</source>
        <translation>Bekannte Knoten</translation>
    </message>
    <message>
        <source>Znany odbiorca:</source>
        <translation>Bekannter Empfänger:</translation>
    </message>
    <message>
        <source>np. 12.5</source>
        <translation>z. B. 12.5</translation>
    </message>
</context>
</TS>
