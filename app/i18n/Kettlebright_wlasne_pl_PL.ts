<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Wlasne</name>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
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
    <message>
        <source>Przelaczyc na lancuch dluzszy o %1 blokow? Stracisz %2 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %1 blokow, ale brakuje w nim %2 Twojego salda.</source>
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
</context>
</TS>
