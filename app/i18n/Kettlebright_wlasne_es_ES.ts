<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Wlasne</name>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation>Dirección IP del nodo no válida: escribe una dirección IPv4, p. ej., 192.168.1.20.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation>No se pudo guardar la cadena: te quedas con la tuya.</translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym lancuchem (oddaj wlasne nagrody z zastapionych blokow)</source>
        <translation>Seguir la cadena más larga (renunciar a tus recompensas de los bloques sustituidos)</translation>
    </message>
    <message>
        <source>Przelacz lancuch</source>
        <translation>Cambiar de cadena</translation>
    </message>
    <message>
        <source>Przelacz na dluzszy lancuch</source>
        <translation>Cambiar a la cadena más larga</translation>
    </message>
    <message>
        <source>Przelaczyc na lancuch dluzszy o %1 blokow? Stracisz %2 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>¿Cambiar a la cadena con %1 bloques más? Perderás %2 de tu saldo (recompensas de bloques que esa cadena no tiene).</translation>
    </message>
    <message>
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %1 blokow, ale brakuje w nim %2 Twojego salda.</source>
        <translation>Bifurcación: la red conoce una cadena válida con %1 bloques más, pero le faltan %2 de tu saldo.</translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation>La cadena más larga guardada no es válida: se ha eliminado.</translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation>La cadena guardada ya no es más larga que la tuya: te quedas con la tuya.</translation>
    </message>
</context>
</TS>
