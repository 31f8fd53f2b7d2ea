<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Wlasne</name>
    <message>
        <source>Folder &quot;%1&quot; jest juz uzywany przez inny uruchomiony program Kettlebright.</source>
        <translation>Папка «%1» вже використовується іншим запущеним Kettlebright.</translation>
    </message>
    <message>
        <source>Kopiuj slowa</source>
        <translation>Копіювати слова</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku &quot;%1&quot; w tym folderze.</source>
        <translation>Не вдалося записати файл «%1» у цій папці.</translation>
    </message>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation>Неправильна IP-адреса вузла — введіть адресу IPv4, наприклад 192.168.1.20.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation>Не вдалося зберегти ланцюг — залишаємо ваш власний.</translation>
    </message>
    <message>
        <source>Plik portfela &quot;%1&quot; jest uszkodzony i zostal pozostawiony bez zmian. Przywroc go z kopii albo przenies w inne miejsce, zeby utworzyc lub odtworzyc portfel.</source>
        <translation>Файл гаманця «%1» пошкоджено, його залишено без змін. Відновіть його з резервної копії або перемістіть в інше місце, щоб створити чи відновити гаманець.</translation>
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
    <message numerus="yes">
        <source>Przelaczyc na lancuch dluzszy o %Ln blokow? Stracisz %1 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>
            <numerusform>Перейти на ланцюг, довший на %Ln блок? Ви втратите %1 свого балансу (винагороди за блоки, яких немає в тому ланцюгу).</numerusform>
            <numerusform>Перейти на ланцюг, довший на %Ln блоки? Ви втратите %1 свого балансу (винагороди за блоки, яких немає в тому ланцюгу).</numerusform>
            <numerusform>Перейти на ланцюг, довший на %Ln блоків? Ви втратите %1 свого балансу (винагороди за блоки, яких немає в тому ланцюгу).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln blokow, ale brakuje w nim %1 Twojego salda.</source>
        <translation>
            <numerusform>Розгалуження: мережа знає дійсний ланцюг, довший на %Ln блок, але в ньому бракує %1 вашого балансу.</numerusform>
            <numerusform>Розгалуження: мережа знає дійсний ланцюг, довший на %Ln блоки, але в ньому бракує %1 вашого балансу.</numerusform>
            <numerusform>Розгалуження: мережа знає дійсний ланцюг, довший на %Ln блоків, але в ньому бракує %1 вашого балансу.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skopiowano!</source>
        <translation>Скопійовано!</translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation>Збережений довший ланцюг недійсний — його видалено.</translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation>Збережений ланцюг уже не довший за ваш — залишаємо ваш власний.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - blok nie zostal dodany.</source>
        <translation>Не вдалося зберегти блок у файлі blockchain.dat (диск заповнений або немає дозволу?) - блок не додано.</translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane: nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?).</source>
        <translation>Майнінг у циклі зупинено: не вдалося зберегти блок у файлі blockchain.dat (диск заповнений або немає дозволу?).</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac transakcji w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - nic nie wyslano.</source>
        <translation>Не вдалося зберегти транзакцію у файлі blockchain.dat (диск заповнений або немає дозволу?) - нічого не надіслано.</translation>
    </message>
    <message>
        <source>Nie mozna odczytac pliku &quot;%1&quot; - brak uprawnien. Zostal pozostawiony bez zmian.</source>
        <translation>Не вдається прочитати файл &quot;%1&quot; - немає дозволу. Його залишено без змін.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; nie jest zwyklym plikiem (np. FIFO, urzadzenie albo folder) - Kettlebright go nie odczyta ani nie nadpisze.</source>
        <translation>&quot;%1&quot; не є звичайним файлом (напр. FIFO, пристрій або папка) - Kettlebright не читатиме і не перезаписуватиме його.</translation>
    </message>
    <message>
        <source>Nie udalo sie odczytac pliku &quot;%1&quot; (blad odczytu). Zostal pozostawiony bez zmian.</source>
        <translation>Не вдалося прочитати файл &quot;%1&quot; (помилка читання). Його залишено без змін.</translation>
    </message>
    <message>
        <source>Nie mozna utworzyc pliku blokady &quot;%1&quot; w folderze &quot;%2&quot; (folder tylko do odczytu albo brak uprawnien).</source>
        <translation>Не вдається створити файл блокування &quot;%1&quot; у папці &quot;%2&quot; (папка лише для читання або немає дозволу).</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>Від: %1</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>Кому: %1</translation>
    </message>
    <message>
        <source>Odbiorca: %1</source>
        <translation>Одержувач: %1</translation>
    </message>
    <message>
        <source>Pelny adres odbiorcy: %1</source>
        <translation>Повна адреса одержувача: %1</translation>
    </message>
    <message>
        <source>Wezly: -</source>
        <translation>Вузли: -</translation>
    </message>
    <message>
        <source>Wezly, do ktorych dotarlo ostatnie rozgloszenie lancucha, z wszystkich znanych.</source>
        <translation>Вузли, до яких дійшла остання розсилка ланцюга, з усіх відомих вузлів.</translation>
    </message>
    <message>
        <source>Rozwidlenie lancucha</source>
        <translation>Розгалуження ланцюга</translation>
    </message>
    <message>
        <source>Kliknij, zeby otworzyc zakladke Siec.</source>
        <translation>Натисніть, щоб відкрити вкладку Мережа.</translation>
    </message>
    <message>
        <source>Nasluch: port %1</source>
        <translation>Прослуховування: порт %1</translation>
    </message>
    <message>
        <source>Nasluch: uruchamianie...</source>
        <translation>Прослуховування: запуск...</translation>
    </message>
    <message>
        <source>Nasluch: wylaczony</source>
        <translation>Прослуховування: вимкнено</translation>
    </message>
    <message>
        <source>Bez nasluchu inne wezly nie moga przeslac Ci lancucha ani przelewow.</source>
        <translation>Без прослуховування інші вузли не можуть надіслати вам ланцюг чи перекази.</translation>
    </message>
    <message>
        <source>Wysokosc: %1</source>
        <translation>Висота: %1</translation>
    </message>
    <message>
        <source>Kopanie: wylaczone</source>
        <translation>Майнінг: вимкнено</translation>
    </message>
    <message>
        <source>Kopanie: pierwszy blok...</source>
        <translation>Майнінг: перший блок...</translation>
    </message>
    <message>
        <source>Wezly: %1/%2</source>
        <translation>Вузли: %1/%2</translation>
    </message>
    <message>
        <source>Kopanie: %1 blokow/min, %2 prob/s</source>
        <translation>Майнінг: %1 блоків/хв, %2 спроб/с</translation>
    </message>
    <message>
        <source>Wezly: %1/%2, wstrzymane: %3</source>
        <translation>Вузли: %1/%2, призупинені: %3</translation>
    </message>
    <message>
        <source>Wstrzymane: wezly, ktore ostatnio nie odpowiedzialy. Rozglaszanie w tle pomija je do konca przerwy i nie liczy ich, &quot;Rozglos teraz&quot; probuje ich od razu.</source>
        <translation>Призупинені: вузли, які останнім часом не відповідали. Розсилка у фоні пропускає їх до кінця паузи й не враховує; «Розіслати зараз» пробує їх одразу.</translation>
    </message>
    <message numerus="yes">
        <source>Pobieranie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Завантаження ланцюга: %1 / %Ln блок</numerusform>
            <numerusform>Завантаження ланцюга: %1 / %Ln блоки</numerusform>
            <numerusform>Завантаження ланцюга: %1 / %Ln блоків</numerusform>
        </translation>
    </message>
    <message>
        <source>Ten portfel nie ma frazy odzyskiwania - nie da sie go odtworzyc ze slow. Jedyna kopia klucza jest plik %1: zrob jego kopie zapasowa.</source>
        <translation>Цей гаманець не має фрази відновлення - його неможливо відновити зі слів. Єдина копія ключа - файл %1: зробіть його резервну копію.</translation>
    </message>
    <message>
        <source>Kliknij kod, zeby skopiowac klucz.</source>
        <translation>Натисніть на код, щоб скопіювати ключ.</translation>
    </message>
    <message>
        <source>Portfel bez frazy odzyskiwania</source>
        <translation>Гаманець без фрази відновлення</translation>
    </message>
    <message>
        <source>Kreator portfela zostal zamkniety, wiec utworzono portfel z losowym kluczem, BEZ frazy odzyskiwania.

Tego portfela nie da sie odtworzyc ze slow. Jedyna kopia klucza jest plik %1 w tym folderze - zrob jego kopie zapasowa i nie usuwaj go.</source>
        <translation>Майстер гаманця було закрито, тому створено гаманець з випадковим ключем, БЕЗ фрази відновлення.

Цей гаманець неможливо відновити зі слів. Єдина копія ключа - файл %1 у цій теці: зробіть його резервну копію і не видаляйте його.</translation>
    </message>
    <message numerus="yes">
        <source>Lista byla pelna (%Ln wpisow) - dodano %1 w miejsce %2.</source>
        <translation>
            <numerusform>Список був заповнений (%Ln запис) — %1 додано замість %2.</numerusform>
            <numerusform>Список був заповнений (%Ln записи) — %1 додано замість %2.</numerusform>
            <numerusform>Список був заповнений (%Ln записів) — %1 додано замість %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1 (pelny dysk albo brak uprawnien?).</source>
        <translation>Не вдалося записати файл %1 (диск заповнений або немає прав?).</translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane przez blad programu: %1</source>
        <translation>Майнінг у циклі зупинено через помилку програми: %1</translation>
    </message>
    <message>
        <source>Wpisz adres IP wezla.</source>
        <translation>Введіть IP-адресу вузла.</translation>
    </message>
    <message>
        <source>Niepoprawny port - wpisz liczbe od 1 do 65535.</source>
        <translation>Неправильний порт — введіть число від 1 до 65535.</translation>
    </message>
    <message>
        <source>%1 jest juz na liscie.</source>
        <translation>%1 уже є у списку.</translation>
    </message>
    <message>
        <source>Za duza kwota - najwiecej mozna wpisac %1 %2.</source>
        <translation>Сума завелика — можна ввести щонайбільше %1 %2.</translation>
    </message>
    <message>
        <source>Rozgloszono do seedow: %1/%2</source>
        <translation>Розіслано опорним вузлам: %1/%2</translation>
    </message>
    <message>
        <source>Blok Genezy - Start sieci %1 (%2)</source>
        <translation>Генезис-блок - запуск мережі %1 (%2)</translation>
    </message>
    <message>
        <source>Aktywnosc</source>
        <translation>Активність</translation>
    </message>
    <message>
        <source>Otrzymano %1 od %2 w bloku #%3.</source>
        <translation>Отримано %1 від %2 у блоці #%3.</translation>
    </message>
    <message>
        <source>Przyjeto inny lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation>Прийнято інший ланцюг: висота %1 -&gt; %2, зміна балансу: %3.</translation>
    </message>
    <message>
        <source>Przelaczono na dluzszy lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation>Перемкнено на довший ланцюг: висота %1 -&gt; %2, зміна балансу: %3.</translation>
    </message>
    <message>
        <source>Utracone wlasne nagrody: %1 (zastapione bloki z Twoja nagroda: %2).</source>
        <translation>Втрачені власні винагороди: %1 (замінені блоки з вашою винагородою: %2).</translation>
    </message>
    <message>
        <source>Znaleziono dluzszy lancuch (dodatkowe bloki: %1), w ktorym brakuje %2 Twojego salda.</source>
        <translation>Знайдено довший ланцюг (додаткові блоки: %1), у якому бракує %2 вашого балансу.</translation>
    </message>
    <message>
        <source>Otrzymano monety</source>
        <translation>Отримано монети</translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym i przelacz</source>
        <translation>Стежити за найдовшим і перемкнути</translation>
    </message>
    <message>
        <source>Podazanie za najdluzszym lancuchem: wezel sam przechodzi na dluzszy poprawny lancuch; wlasne nagrody z zastapionych blokow moga przepasc, otrzymane platnosci pozostaja chronione.</source>
        <translation>Стежити за найдовшим ланцюгом: вузол сам переходить на довший дійсний ланцюг; власні винагороди із замінених блоків можуть пропасти, отримані платежі залишаються захищеними.</translation>
    </message>
    <message>
        <source>Nie ma juz dluzszego lancucha, na ktory mozna przelaczyc - zostajesz przy swoim.</source>
        <translation>Довшого ланцюга для перемикання більше немає - ви залишаєтеся на своєму.</translation>
    </message>
    <message>
        <source>Kiedy ostatnio przyjeto lancuch od innego wezla.</source>
        <translation>Коли востаннє прийнято ланцюг від іншого вузла.</translation>
    </message>
    <message>
        <source>Lancuch od wezla: %1</source>
        <translation>Ланцюг від вузла: %1</translation>
    </message>
    <message>
        <source>Otrzymano</source>
        <translation>Отримано</translation>
    </message>
    <message>
        <source>Wyslano</source>
        <translation>Надіслано</translation>
    </message>
    <message>
        <source>Wykopano</source>
        <translation>Здобуто</translation>
    </message>
    <message>
        <source>Do siebie</source>
        <translation>Собі</translation>
    </message>
    <message>
        <source>(Twoj adres)</source>
        <translation>(ваша адреса)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Druga strona</source>
        <translation>Інша сторона</translation>
    </message>
    <message>
        <source>Kwota</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Saldo po</source>
        <translation>Баланс після</translation>
    </message>
    <message numerus="yes">
        <source>Wykopano %Ln blokow</source>
        <translation>
            <numerusform>Здобуто %Ln блок</numerusform>
            <numerusform>Здобуто %Ln блоки</numerusform>
            <numerusform>Здобуто %Ln блоків</numerusform>
        </translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Усе</translation>
    </message>
    <message>
        <source>Otrzymane</source>
        <translation>Отримані</translation>
    </message>
    <message>
        <source>Wyslane</source>
        <translation>Надіслані</translation>
    </message>
    <message>
        <source>Wykopane</source>
        <translation>Здобуті</translation>
    </message>
    <message>
        <source>Szukaj: nazwa, klucz, kwota</source>
        <translation>Пошук: назва, ключ, сума</translation>
    </message>
    <message>
        <source>Zwin kopanie</source>
        <translation>Згорнути майнінг</translation>
    </message>
    <message>
        <source>Nagrody z kolejnych wykopanych blokow w jednym wierszu.</source>
        <translation>Винагороди за послідовно здобуті блоки в одному рядку.</translation>
    </message>
    <message>
        <source>Eksportuj do CSV...</source>
        <translation>Експорт у CSV...</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Eksport historii</source>
        <translation>Експорт історії</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1.</source>
        <translation>Не вдалося зберегти файл %1.</translation>
    </message>
    <message>
        <source>Kopiuj klucz</source>
        <translation>Копіювати ключ</translation>
    </message>
    <message>
        <source>Pokaz caly wpis</source>
        <translation>Показати весь запис</translation>
    </message>
    <message>
        <source>Zapisz adres w ksiazce adresowej...</source>
        <translation>Зберегти адресу в адресній книзі...</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Rodzaj: %1</source>
        <translation>Вид: %1</translation>
    </message>
    <message>
        <source>Druga strona: %1</source>
        <translation>Інша сторона: %1</translation>
    </message>
    <message>
        <source>(bez nazwy)</source>
        <translation>(без назви)</translation>
    </message>
    <message>
        <source>Klucz: %1</source>
        <translation>Ключ: %1</translation>
    </message>
    <message>
        <source>Kwota: %1</source>
        <translation>Сума: %1</translation>
    </message>
    <message>
        <source>Blok: %1</source>
        <translation>Блок: %1</translation>
    </message>
    <message>
        <source>Saldo po: %1</source>
        <translation>Баланс після: %1</translation>
    </message>
    <message>
        <source>Wpis historii</source>
        <translation>Запис історії</translation>
    </message>
    <message>
        <source>Listy okna wczytuja lancuch tego wezla.</source>
        <translation>Списки вікна завантажують ланцюг цього вузла.</translation>
    </message>
    <message numerus="yes">
        <source>Wczytywanie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Завантаження ланцюга: %1 / %Ln блок</numerusform>
            <numerusform>Завантаження ланцюга: %1 / %Ln блоки</numerusform>
            <numerusform>Завантаження ланцюга: %1 / %Ln блоків</numerusform>
        </translation>
    </message>
    <message>
        <source>Adresy</source>
        <translation>Адреси</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Klucz publiczny</source>
        <translation>Відкритий ключ</translation>
    </message>
    <message>
        <source>Klucz publiczny (64 znaki hex)</source>
        <translation>Відкритий ключ (64 шістнадцяткові символи)</translation>
    </message>
    <message>
        <source>Klucz publiczny:</source>
        <translation>Відкритий ключ:</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Usun wybrany</source>
        <translation>Видалити вибраний</translation>
    </message>
    <message>
        <source>Dodano &quot;%1&quot; do ksiazki adresowej.</source>
        <translation>Додано «%1» до адресної книги.</translation>
    </message>
    <message>
        <source>Zmieniono nazwe adresu %1 na &quot;%2&quot;.</source>
        <translation>Адресу %1 перейменовано на «%2».</translation>
    </message>
    <message>
        <source>Niepoprawny klucz publiczny - wpisz 64 znaki szesnastkowe (0-9, a-f).</source>
        <translation>Неправильний відкритий ключ - введіть 64 шістнадцяткові символи (0-9, a-f).</translation>
    </message>
    <message>
        <source>Nie wybrano wpisu - zaznacz adres w tabeli.</source>
        <translation>Запис не вибрано - виберіть адресу в таблиці.</translation>
    </message>
    <message>
        <source>Usunac &quot;%1&quot; (%2) z ksiazki adresowej?</source>
        <translation>Видалити «%1» (%2) з адресної книги?</translation>
    </message>
    <message>
        <source>Usunieto &quot;%1&quot; z ksiazki adresowej.</source>
        <translation>«%1» видалено з адресної книги.</translation>
    </message>
    <message>
        <source>Tego adresu nie ma juz w ksiazce adresowej.</source>
        <translation>Цієї адреси вже немає в адресній книзі.</translation>
    </message>
    <message>
        <source>Zapisz odbiorce w ksiazce adresowej</source>
        <translation>Зберегти одержувача в адресній книзі</translation>
    </message>
    <message>
        <source>Ksiazka adresowa</source>
        <translation>Адресна книга</translation>
    </message>
    <message>
        <source>Nazwa dla adresu %1:</source>
        <translation>Назва для адреси %1:</translation>
    </message>
    <message>
        <source>Nazwa musi miec od 1 do 64 znakow, bez znakow sterujacych.</source>
        <translation>Назва має містити від 1 до 64 символів, без керівних символів.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku adresy.txt (pelny dysk albo brak uprawnien?).</source>
        <translation>Не вдалося зберегти файл adresy.txt (диск заповнено або немає дозволу?).</translation>
    </message>
</context>
</TS>
