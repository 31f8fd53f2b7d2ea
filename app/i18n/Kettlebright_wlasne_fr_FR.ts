<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Wlasne</name>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation>Adresse IP du nœud invalide : saisissez une adresse IPv4, par ex. 192.168.1.20.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation>Impossible d'enregistrer la chaîne – vous conservez la vôtre.</translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym lancuchem (oddaj wlasne nagrody z zastapionych blokow)</source>
        <translation>Suivre la chaîne la plus longue (renoncer à vos récompenses des blocs remplacés)</translation>
    </message>
    <message>
        <source>Przelacz lancuch</source>
        <translation>Changer de chaîne</translation>
    </message>
    <message>
        <source>Przelacz na dluzszy lancuch</source>
        <translation>Passer à la chaîne plus longue</translation>
    </message>
    <message>
        <source>Przelaczyc na lancuch dluzszy o %1 blokow? Stracisz %2 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>Passer à la chaîne plus longue de %1 blocs ? Vous perdrez %2 de votre solde (récompenses de blocs que cette chaîne ne contient pas).</translation>
    </message>
    <message>
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %1 blokow, ale brakuje w nim %2 Twojego salda.</source>
        <translation>Fourche : le réseau connaît une chaîne valide plus longue de %1 blocs, mais il y manque %2 de votre solde.</translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation>La chaîne plus longue enregistrée n'est pas valide – elle a été supprimée.</translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation>La chaîne enregistrée ne dépasse plus la vôtre – vous conservez la vôtre.</translation>
    </message>
</context>
</TS>
