<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Wlasne</name>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation>Invalid node IP address - enter an IPv4 address, e.g. 192.168.1.20.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation>Could not save the chain - keeping your own.</translation>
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
    <message>
        <source>Przelaczyc na lancuch dluzszy o %1 blokow? Stracisz %2 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>Switch to the chain that is %1 blocks longer? You will lose %2 of your balance (rewards for blocks that the other chain does not have).</translation>
    </message>
    <message>
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %1 blokow, ale brakuje w nim %2 Twojego salda.</source>
        <translation>Fork: the network knows a valid chain that is %1 blocks longer, but it is missing %2 of your balance.</translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation>The saved longer chain is not valid - it has been deleted.</translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation>The saved chain is no longer the longer one - keeping your own.</translation>
    </message>
</context>
</TS>
