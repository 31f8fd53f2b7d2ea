<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Wlasne</name>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation>Неправильна IP-адреса вузла — введіть адресу IPv4, наприклад 192.168.1.20.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation>Не вдалося зберегти ланцюг — залишаємо ваш власний.</translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym lancuchem (oddaj wlasne nagrody z zastapionych blokow)</source>
        <translation>Слідувати за найдовшим ланцюгом (відмовитися від власних винагород із замінених блоків)</translation>
    </message>
    <message>
        <source>Przelacz lancuch</source>
        <translation>Перемкнути ланцюг</translation>
    </message>
    <message>
        <source>Przelacz na dluzszy lancuch</source>
        <translation>Перейти на довший ланцюг</translation>
    </message>
    <message>
        <source>Przelaczyc na lancuch dluzszy o %1 blokow? Stracisz %2 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>Перейти на ланцюг, довший на %1 блоків? Ви втратите %2 свого балансу (винагороди за блоки, яких немає в тому ланцюгу).</translation>
    </message>
    <message>
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %1 blokow, ale brakuje w nim %2 Twojego salda.</source>
        <translation>Розгалуження: мережа знає дійсний ланцюг, довший на %1 блоків, але в ньому бракує %2 вашого балансу.</translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation>Збережений довший ланцюг недійсний — його видалено.</translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation>Збережений ланцюг уже не довший за ваш — залишаємо ваш власний.</translation>
    </message>
</context>
</TS>
