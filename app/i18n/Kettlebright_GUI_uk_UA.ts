<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>QObject</name>
    <message>
        <source>Blad</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Fraza musi miec dokladnie 12 slow (masz %1).</source>
        <translation>Фраза має складатися рівно з 12 слів (введено: %1).</translation>
    </message>
    <message>
        <source>Kontynuuj</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Mam fraze odzyskiwania (12 slow)</source>
        <translation>У мене є фраза відновлення (12 слів)</translation>
    </message>
    <message>
        <source>Nie udalo sie zainicjalizowac libsodium.</source>
        <translation>Не вдалося ініціалізувати libsodium.</translation>
    </message>
    <message>
        <source>Nie udalo sie zainicjalizowac sieci (WSAStartup).</source>
        <translation>Не вдалося ініціалізувати мережу (WSAStartup).</translation>
    </message>
    <message>
        <source>Nie znaleziono portfela w tym folderze. Co chcesz zrobic?</source>
        <translation>У цій папці не знайдено гаманця. Що ви бажаєте зробити?</translation>
    </message>
    <message>
        <source>Odtworz portfel</source>
        <translation>Відновити гаманець</translation>
    </message>
    <message>
        <source>Portfel</source>
        <translation>Гаманець</translation>
    </message>
    <message>
        <source>Slowo "%1" nie jest na liscie BIP39 - sprawdz literowki.</source>
        <translation>Слова «%1» немає в списку BIP39 — перевірте, чи немає помилок.</translation>
    </message>
    <message>
        <source>To jest JEDYNY sposob odzyskania portfela, jesli stracisz ten komputer.
Zapisz te 12 slow w bezpiecznym miejscu (np. na kartce). Nikomu ich nie pokazuj.</source>
        <translation>Це ЄДИНИЙ спосіб відновити гаманець, якщо ви втратите цей комп’ютер.
Запишіть ці 12 слів і зберігайте їх у надійному місці (наприклад, на папері). Нікому їх не показуйте.</translation>
    </message>
    <message>
        <source>Twoja nazwa:</source>
        <translation>Ваше ім’я:</translation>
    </message>
    <message>
        <source>Utworz nowy portfel</source>
        <translation>Створити новий гаманець</translation>
    </message>
    <message>
        <source>Wersja 0.1</source>
        <translation>Версія 0.1</translation>
    </message>
    <message>
        <source>Wpisz 12 slow oddzielonych spacja, w tej samej kolejnosci co przy tworzeniu:</source>
        <translation>Введіть 12 слів через пробіл у тому самому порядку, що й під час створення:</translation>
    </message>
    <message>
        <source>Wpisz fraze odzyskiwania</source>
        <translation>Введіть фразу відновлення</translation>
    </message>
    <message>
        <source>Wpisz jak mamy Cie nazywac</source>
        <translation>Як нам до вас звертатися?</translation>
    </message>
    <message>
        <source>Zapisalem te slowa - kontynuuj</source>
        <translation>Слова записано — продовжити</translation>
    </message>
    <message>
        <source>Zapisz fraze odzyskiwania</source>
        <translation>Збережіть фразу відновлення</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>-- wklej recznie ponizej --</source>
        <translation>-- вставте вручну нижче --</translation>
    </message>
    <message>
        <source>1700</source>
        <translation>1700</translation>
    </message>
    <message>
        <source>Adres IP:</source>
        <translation>IP-адреса:</translation>
    </message>
    <message numerus="yes">
        <source>Aktywne kopanie w petli. Wykopano: %Ln blokow w tej sesji.</source>
        <translation>
            <numerusform>Безперервний майнінг активний. За цей сеанс здобуто %Ln блок.</numerusform>
            <numerusform>Безперервний майнінг активний. За цей сеанс здобуто %Ln блоки.</numerusform>
            <numerusform>Безперервний майнінг активний. За цей сеанс здобуто %Ln блоків.</numerusform>
        </translation>
    </message>
    <message>
        <source>BLAD: nie udalo sie nasluchiwac na porcie %1 (port juz zajety?).</source>
        <translation>ПОМИЛКА: не вдалося відкрити порт %1 (уже зайнятий?).</translation>
    </message>
    <message>
        <source>Blok #%1: %2</source>
        <translation>Блок №%1: %2</translation>
    </message>
    <message>
        <source>Blok #%1: %2 -&gt; %3  %4</source>
        <translation>Блок №%1: %2 -&gt; %3  %4</translation>
    </message>
    <message>
        <source>Blok #%1: NAGRODA ZA KOPANIE  +%2</source>
        <translation>Блок №%1: ВИНАГОРОДА ЗА МАЙНІНГ  +%2</translation>
    </message>
    <message>
        <source>Blok #%1: OTRZYMANO od %2  +%3</source>
        <translation>Блок №%1: ОТРИМАНО від %2  +%3</translation>
    </message>
    <message>
        <source>Blok #%1: WYSLANO DO SIEBIE  %2</source>
        <translation>Блок №%1: НАДІСЛАНО СОБІ  %2</translation>
    </message>
    <message>
        <source>Blok #%1: WYSLANO do %2  -%3</source>
        <translation>Блок №%1: НАДІСЛАНО на %2  -%3</translation>
    </message>
    <message>
        <source>Blok #%1: nagroda dla %2  +%3</source>
        <translation>Блок №%1: винагорода для %2  +%3</translation>
    </message>
    <message>
        <source>Blok #%1: od %2  +%3</source>
        <translation>Блок №%1: від %2  +%3</translation>
    </message>
    <message>
        <source>Bloki</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Brak znanych wezlow!</source>
        <translation>Немає відомих вузлів!</translation>
    </message>
    <message>
        <source>Dodaj seed</source>
        <translation>Додати опорний вузол</translation>
    </message>
    <message>
        <source>Dodaj wezel</source>
        <translation>Додати вузол</translation>
    </message>
    <message>
        <source>Kettlebright</source>
        <translation>Kettlebright</translation>
    </message>
    <message>
        <source>Jeszcze nikt Ci nic nie wyslal.</source>
        <translation>Вам ще ніхто нічого не надсилав.</translation>
    </message>
    <message>
        <source>Klucz publiczny odbiorcy:</source>
        <translation>Публічний ключ отримувача:</translation>
    </message>
    <message>
        <source>Kop blok</source>
        <translation>Добути блок</translation>
    </message>
    <message>
        <source>Kop w petli</source>
        <translation>Добувати безперервно</translation>
    </message>
    <message>
        <source>Kopanie</source>
        <translation>Майнінг</translation>
    </message>
    <message>
        <source>Kopanie...</source>
        <translation>Майнінг...</translation>
    </message>
    <message>
        <source>Kopiuj klucz</source>
        <translation>Копіювати ключ</translation>
    </message>
    <message>
        <source>Kwota:</source>
        <translation>Сума:</translation>
    </message>
    <message>
        <source>Lancuch</source>
        <translation>Ланцюг</translation>
    </message>
    <message>
        <source>Moj port:</source>
        <translation>Мій порт:</translation>
    </message>
    <message>
        <source>Na pewno wyslac %1 %2 do %3?

Transakcji w blockchainie NIE da sie cofnac.</source>
        <translation>Дійсно надіслати %1 %2 на %3?

Транзакцію в блокчейні НЕМОЖЛИВО скасувати.</translation>
    </message>
    <message>
        <source>Nasluch aktywny na porcie %1.</source>
        <translation>Прослуховування активне на порту %1.</translation>
    </message>
    <message>
        <source>Nasluchiwanie</source>
        <translation>Прослуховування</translation>
    </message>
    <message>
        <source>Nasluchuj</source>
        <translation>Почати прослуховування</translation>
    </message>
    <message>
        <source>Nieaktywne.</source>
        <translation>Вимкнено.</translation>
    </message>
    <message>
        <source>Nieaktywny.</source>
        <translation>Вимкнено.</translation>
    </message>
    <message>
        <source>Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku).</source>
        <translation>Неправильна сума (наприклад, 12.5, не більше 8 знаків після крапки).</translation>
    </message>
    <message>
        <source>Niepoprawny format klucza publicznego odbiorcy.</source>
        <translation>Неправильний формат публічного ключа отримувача.</translation>
    </message>
    <message>
        <source>Niepoprawny port.</source>
        <translation>Неправильний порт.</translation>
    </message>
    <message>
        <source>Nowa transakcja</source>
        <translation>Нова транзакція</translation>
    </message>
    <message>
        <source>Odebrane</source>
        <translation>Отримані</translation>
    </message>
    <message>
        <source>Odswiez</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Odswiezono!</source>
        <translation>Оновлено!</translation>
    </message>
    <message>
        <source>Otrzymane od innych</source>
        <translation>Отримані від інших</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Portfel</source>
        <translation>Гаманець</translation>
    </message>
    <message>
        <source>Potwierdz wyslanie</source>
        <translation>Підтвердження надсилання</translation>
    </message>
    <message>
        <source>Przeglad</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Rozglaszanie...</source>
        <translation>Розсилання...</translation>
    </message>
    <message>
        <source>Rozglos teraz</source>
        <translation>Розіслати зараз</translation>
    </message>
    <message>
        <source>Rozgloszono: %1/%2</source>
        <translation>Розіслано: %1/%2</translation>
    </message>
    <message>
        <source>Saldo: %1 %2</source>
        <translation>Баланс: %1 %2</translation>
    </message>
    <message>
        <source>Saldo: -</source>
        <translation>Баланс: -</translation>
    </message>
    <message>
        <source>Seedy (stale punkty startowe)</source>
        <translation>Опорні вузли (постійні точки входу)</translation>
    </message>
    <message>
        <source>Siec</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Skopiowano!</source>
        <translation>Скопійовано!</translation>
    </message>
    <message>
        <source>To klucz publiczny - mozna go bezpiecznie udostepniac.</source>
        <translation>Це публічний ключ — ним можна безпечно ділитися.</translation>
    </message>
    <message numerus="yes">
        <source>Transakcja wyslana i zapisana. Rozgloszono do %1/%Ln wezlow.</source>
        <translation>
            <numerusform>Транзакцію надіслано й збережено. Розіслано: %1 з %Ln вузла.</numerusform>
            <numerusform>Транзакцію надіслано й збережено. Розіслано: %1 з %Ln вузлів.</numerusform>
            <numerusform>Транзакцію надіслано й збережено. Розіслано: %1 з %Ln вузлів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %Ln znanych wezlow (offline?). Sprobuj "Rozglos teraz" w zakladce Siec.</source>
        <translation>
            <numerusform>Транзакцію збережено локально, але НЕ вдалося розіслати жодному з %Ln відомого вузла (офлайн?). Спробуйте «Розіслати зараз» на вкладці «Мережа».</numerusform>
            <numerusform>Транзакцію збережено локально, але НЕ вдалося розіслати жодному з %Ln відомих вузлів (офлайн?). Спробуйте «Розіслати зараз» на вкладці «Мережа».</numerusform>
            <numerusform>Транзакцію збережено локально, але НЕ вдалося розіслати жодному з %Ln відомих вузлів (офлайн?). Спробуйте «Розіслати зараз» на вкладці «Мережа».</numerusform>
        </translation>
    </message>
    <message>
        <source>Transakcja zapisana lokalnie. Brak znanych wezlow - dodaj wezel w zakladce Siec, zeby odbiorca ja zobaczyl.</source>
        <translation>Транзакцію збережено локально. Немає відомих вузлів — додайте вузол на вкладці «Мережа», щоб отримувач її побачив.</translation>
    </message>
    <message>
        <source>Transakcja zapisana lokalnie. Rozglaszanie do sieci...</source>
        <translation>Транзакцію збережено локально. Розсилання в мережу...</translation>
    </message>
    <message>
        <source>Twoj klucz publiczny:
</source>
        <translation>Ваш публічний ключ:
</translation>
    </message>
    <message>
        <source>Twoj klucz publiczny: -</source>
        <translation>Ваш публічний ключ: -</translation>
    </message>
    <message>
        <source>Uruchamianie nasluchu na porcie %1...</source>
        <translation>Запуск прослуховування на порту %1...</translation>
    </message>
    <message>
        <source>Usun wybrany seed</source>
        <translation>Видалити вибраний опорний вузол</translation>
    </message>
    <message>
        <source>Usun wybrany wezel</source>
        <translation>Видалити вибраний вузол</translation>
    </message>
    <message>
        <source>Wykryto nowy wezel w sieci: %1:%2</source>
        <translation>Виявлено новий вузол у мережі: %1:%2</translation>
    </message>
    <message>
        <source>Wylaczone podczas 'Kop w petli' - dwa watki nie moga naraz zapisywac
lancucha, zeby nic nie zgubic. Zatrzymaj kopanie w petli, zeby odblokowac.</source>
        <translation>Вимкнено під час «Добувати безперервно» — два потоки не можуть одночасно записувати
ланцюг, щоб нічого не втратити. Зупиніть безперервний майнінг, щоб розблокувати.</translation>
    </message>
    <message>
        <source>Wyslij</source>
        <translation>Надіслати</translation>
    </message>
    <message numerus="yes">
        <source>Wysokosc lancucha: %Ln blokow (lokalnie)</source>
        <translation>
            <numerusform>Висота ланцюга: %Ln блок (локально)</numerusform>
            <numerusform>Висота ланцюга: %Ln блоки (локально)</numerusform>
            <numerusform>Висота ланцюга: %Ln блоків (локально)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wysokosc lancucha: -</source>
        <translation>Блоків у ланцюгу: -</translation>
    </message>
    <message>
        <source>Wysylanie wylaczone dopoki trwa 'Kop w petli' (zakladka Przeglad) - zatrzymaj je najpierw.</source>
        <translation>Надсилання вимкнено, поки триває «Добувати безперервно» (вкладка «Огляд») — спершу зупиніть його.</translation>
    </message>
    <message>
        <source>Za malo srodkow - masz %1 %2.</source>
        <translation>Недостатньо коштів — у вас %1 %2.</translation>
    </message>
    <message>
        <source>Zatrzymaj kopanie</source>
        <translation>Зупинити майнінг</translation>
    </message>
    <message>
        <source>Zatrzymaj nasluch</source>
        <translation>Зупинити прослуховування</translation>
    </message>
    <message>
        <source>Zatrzymywanie...</source>
        <translation>Зупинення...</translation>
    </message>
    <message>
        <source>Znane wezly</source>
        <translation>Відомі вузли</translation>
    </message>
    <message>
        <source>Znany odbiorca:</source>
        <translation>Відомий отримувач:</translation>
    </message>
    <message>
        <source>np. 12.5</source>
        <translation>напр. 12.5</translation>
    </message>
</context>
</TS>
