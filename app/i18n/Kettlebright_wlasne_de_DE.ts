<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Wlasne</name>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation>Ungültige IP-Adresse des Knotens – geben Sie eine IPv4-Adresse ein, z. B. 192.168.1.20.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation>Die Blockchain konnte nicht gespeichert werden – Ihre eigene bleibt bestehen.</translation>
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
    <message>
        <source>Przelaczyc na lancuch dluzszy o %1 blokow? Stracisz %2 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>Zur Blockchain wechseln, die %1 Blöcke länger ist? Sie verlieren %2 Ihres Guthabens (Belohnungen für Blöcke, die diese Blockchain nicht enthält).</translation>
    </message>
    <message>
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %1 blokow, ale brakuje w nim %2 Twojego salda.</source>
        <translation>Fork: Das Netzwerk kennt eine gültige Blockchain, die %1 Blöcke länger ist, der aber %2 Ihres Guthabens fehlen.</translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation>Die gespeicherte längere Blockchain ist ungültig – sie wurde gelöscht.</translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation>Die gespeicherte Blockchain ist nicht mehr länger als Ihre – Ihre eigene bleibt bestehen.</translation>
    </message>
</context>
</TS>
