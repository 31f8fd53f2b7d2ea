<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Wlasne</name>
    <message>
        <source>Folder &quot;%1&quot; jest juz uzywany przez inny uruchomiony program Kettlebright.</source>
        <translation>La carpeta «%1» ya está en uso por otro Kettlebright en ejecución.</translation>
    </message>
    <message>
        <source>Kopiuj slowa</source>
        <translation>Copiar palabras</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku &quot;%1&quot; w tym folderze.</source>
        <translation>No se pudo guardar el archivo «%1» en esta carpeta.</translation>
    </message>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation>Dirección IP del nodo no válida: escribe una dirección IPv4, p. ej., 192.168.1.20.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation>No se pudo guardar la cadena: te quedas con la tuya.</translation>
    </message>
    <message>
        <source>Plik portfela &quot;%1&quot; jest uszkodzony i zostal pozostawiony bez zmian. Przywroc go z kopii albo przenies w inne miejsce, zeby utworzyc lub odtworzyc portfel.</source>
        <translation>El archivo del monedero «%1» está dañado y se ha dejado sin cambios. Restáuralo desde una copia de seguridad o muévelo a otro lugar para crear o restaurar un monedero.</translation>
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
    <message numerus="yes">
        <source>Przelaczyc na lancuch dluzszy o %Ln blokow? Stracisz %1 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>
            <numerusform>¿Cambiar a la cadena con %Ln bloque más? Perderás %1 de tu saldo (recompensas de bloques que esa cadena no tiene).</numerusform>
            <numerusform>¿Cambiar a la cadena con %Ln bloques más? Perderás %1 de tu saldo (recompensas de bloques que esa cadena no tiene).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln blokow, ale brakuje w nim %1 Twojego salda.</source>
        <translation>
            <numerusform>Bifurcación: la red conoce una cadena válida con %Ln bloque más, pero le faltan %1 de tu saldo.</numerusform>
            <numerusform>Bifurcación: la red conoce una cadena válida con %Ln bloques más, pero le faltan %1 de tu saldo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skopiowano!</source>
        <translation>¡Copiadas!</translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation>La cadena más larga guardada no es válida: se ha eliminado.</translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation>La cadena guardada ya no es más larga que la tuya: te quedas con la tuya.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - blok nie zostal dodany.</source>
        <translation>No se pudo guardar el bloque en el archivo blockchain.dat (¿disco lleno o sin permisos?) - el bloque no se añadió.</translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane: nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?).</source>
        <translation>Minería en bucle detenida: no se pudo guardar un bloque en el archivo blockchain.dat (¿disco lleno o sin permisos?).</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac transakcji w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - nic nie wyslano.</source>
        <translation>No se pudo guardar la transacción en el archivo blockchain.dat (¿disco lleno o sin permisos?) - no se envió nada.</translation>
    </message>
    <message>
        <source>Nie mozna odczytac pliku &quot;%1&quot; - brak uprawnien. Zostal pozostawiony bez zmian.</source>
        <translation>No se puede leer el archivo &quot;%1&quot; - sin permisos. Se ha dejado sin cambios.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; nie jest zwyklym plikiem (np. FIFO, urzadzenie albo folder) - Kettlebright go nie odczyta ani nie nadpisze.</source>
        <translation>&quot;%1&quot; no es un archivo normal (p. ej. un FIFO, un dispositivo o una carpeta) - Kettlebright no lo leerá ni lo sobrescribirá.</translation>
    </message>
    <message>
        <source>Nie udalo sie odczytac pliku &quot;%1&quot; (blad odczytu). Zostal pozostawiony bez zmian.</source>
        <translation>No se pudo leer el archivo &quot;%1&quot; (error de lectura). Se ha dejado sin cambios.</translation>
    </message>
    <message>
        <source>Nie mozna utworzyc pliku blokady &quot;%1&quot; w folderze &quot;%2&quot; (folder tylko do odczytu albo brak uprawnien).</source>
        <translation>No se puede crear el archivo de bloqueo &quot;%1&quot; en la carpeta &quot;%2&quot; (carpeta de solo lectura o sin permisos).</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>De: %1</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>Odbiorca: %1</source>
        <translation>Destinatario: %1</translation>
    </message>
    <message>
        <source>Pelny adres odbiorcy: %1</source>
        <translation>Dirección completa del destinatario: %1</translation>
    </message>
    <message>
        <source>Wezly: -</source>
        <translation>Nodos: -</translation>
    </message>
    <message>
        <source>Wezly, do ktorych dotarlo ostatnie rozgloszenie lancucha, z wszystkich znanych.</source>
        <translation>Nodos alcanzados por la última difusión de la cadena, del total de nodos conocidos.</translation>
    </message>
    <message>
        <source>Rozwidlenie lancucha</source>
        <translation>Bifurcación de la cadena</translation>
    </message>
    <message>
        <source>Kliknij, zeby otworzyc zakladke Siec.</source>
        <translation>Haz clic para abrir la pestaña Red.</translation>
    </message>
    <message>
        <source>Nasluch: port %1</source>
        <translation>Escucha: puerto %1</translation>
    </message>
    <message>
        <source>Nasluch: uruchamianie...</source>
        <translation>Escucha: iniciando...</translation>
    </message>
    <message>
        <source>Nasluch: wylaczony</source>
        <translation>Escucha: desactivada</translation>
    </message>
    <message>
        <source>Bez nasluchu inne wezly nie moga przeslac Ci lancucha ani przelewow.</source>
        <translation>Sin escucha, otros nodos no pueden enviarte la cadena ni transferencias.</translation>
    </message>
    <message>
        <source>Wysokosc: %1</source>
        <translation>Altura: %1</translation>
    </message>
    <message>
        <source>Kopanie: wylaczone</source>
        <translation>Minería: desactivada</translation>
    </message>
    <message>
        <source>Kopanie: pierwszy blok...</source>
        <translation>Minería: primer bloque...</translation>
    </message>
    <message>
        <source>Wezly: %1/%2</source>
        <translation>Nodos: %1/%2</translation>
    </message>
    <message>
        <source>Kopanie: %1 blokow/min, %2 prob/s</source>
        <translation>Minería: %1 bloques/min, %2 intentos/s</translation>
    </message>
    <message>
        <source>Wezly: %1/%2, wstrzymane: %3</source>
        <translation>Nodos: %1/%2, en pausa: %3</translation>
    </message>
    <message>
        <source>Wstrzymane: wezly, ktore ostatnio nie odpowiedzialy. Rozglaszanie w tle pomija je do konca przerwy i nie liczy ich, &quot;Rozglos teraz&quot; probuje ich od razu.</source>
        <translation>En pausa: nodos que no respondieron últimamente. La difusión en segundo plano los omite hasta que termina su pausa y no los cuenta; «Difundir ahora» los intenta de inmediato.</translation>
    </message>
    <message numerus="yes">
        <source>Pobieranie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Descargando la cadena: %1 / %Ln bloque</numerusform>
            <numerusform>Descargando la cadena: %1 / %Ln bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>Ten portfel nie ma frazy odzyskiwania - nie da sie go odtworzyc ze slow. Jedyna kopia klucza jest plik %1: zrob jego kopie zapasowa.</source>
        <translation>Este monedero no tiene frase de recuperación: no se puede restaurar a partir de palabras. La única copia de la clave es el archivo %1: haz una copia de seguridad.</translation>
    </message>
    <message>
        <source>Kliknij kod, zeby skopiowac klucz.</source>
        <translation>Haz clic en el código para copiar la clave.</translation>
    </message>
    <message>
        <source>Portfel bez frazy odzyskiwania</source>
        <translation>Monedero sin frase de recuperación</translation>
    </message>
    <message>
        <source>Kreator portfela zostal zamkniety, wiec utworzono portfel z losowym kluczem, BEZ frazy odzyskiwania.

Tego portfela nie da sie odtworzyc ze slow. Jedyna kopia klucza jest plik %1 w tym folderze - zrob jego kopie zapasowa i nie usuwaj go.</source>
        <translation>El asistente del monedero se cerró, así que se creó un monedero con una clave aleatoria, SIN frase de recuperación.

Este monedero no se puede restaurar a partir de palabras. La única copia de la clave es el archivo %1 de esta carpeta: haz una copia de seguridad y no lo borres.</translation>
    </message>
    <message numerus="yes">
        <source>Lista byla pelna (%Ln wpisow) - dodano %1 w miejsce %2.</source>
        <translation>
            <numerusform>La lista estaba llena (%Ln entrada): se ha añadido %1 en lugar de %2.</numerusform>
            <numerusform>La lista estaba llena (%Ln entradas): se ha añadido %1 en lugar de %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1 (pelny dysk albo brak uprawnien?).</source>
        <translation>No se pudo guardar el archivo %1 (¿disco lleno o sin permisos?).</translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane przez blad programu: %1</source>
        <translation>Minería en bucle detenida por un error del programa: %1</translation>
    </message>
    <message>
        <source>Wpisz adres IP wezla.</source>
        <translation>Introduce la dirección IP del nodo.</translation>
    </message>
    <message>
        <source>Niepoprawny port - wpisz liczbe od 1 do 65535.</source>
        <translation>Puerto no válido: introduce un número del 1 al 65535.</translation>
    </message>
    <message>
        <source>%1 jest juz na liscie.</source>
        <translation>%1 ya está en la lista.</translation>
    </message>
    <message>
        <source>Za duza kwota - najwiecej mozna wpisac %1 %2.</source>
        <translation>La cantidad es demasiado grande: como máximo se pueden introducir %1 %2.</translation>
    </message>
    <message>
        <source>Rozgloszono do seedow: %1/%2</source>
        <translation>Difundido a los nodos semilla: %1/%2</translation>
    </message>
    <message>
        <source>Blok Genezy - Start sieci %1 (%2)</source>
        <translation>Bloque génesis - inicio de la red %1 (%2)</translation>
    </message>
    <message>
        <source>Aktywnosc</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Otrzymano %1 od %2 w bloku #%3.</source>
        <translation>Recibido %1 de %2 en el bloque #%3.</translation>
    </message>
    <message>
        <source>Przyjeto inny lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation>Se adoptó otra cadena: altura %1 -&gt; %2, cambio de saldo: %3.</translation>
    </message>
    <message>
        <source>Przelaczono na dluzszy lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation>Cambiado a la cadena más larga: altura %1 -&gt; %2, cambio de saldo: %3.</translation>
    </message>
    <message>
        <source>Utracone wlasne nagrody: %1 (zastapione bloki z Twoja nagroda: %2).</source>
        <translation>Recompensas propias perdidas: %1 (bloques reemplazados con tu recompensa: %2).</translation>
    </message>
    <message>
        <source>Znaleziono dluzszy lancuch (dodatkowe bloki: %1), w ktorym brakuje %2 Twojego salda.</source>
        <translation>Se encontró una cadena más larga (bloques adicionales: %1) a la que le faltan %2 de tu saldo.</translation>
    </message>
    <message>
        <source>Otrzymano monety</source>
        <translation>Monedas recibidas</translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym i przelacz</source>
        <translation>Seguir la más larga y cambiar</translation>
    </message>
    <message>
        <source>Podazanie za najdluzszym lancuchem: wezel sam przechodzi na dluzszy poprawny lancuch; wlasne nagrody z zastapionych blokow moga przepasc, otrzymane platnosci pozostaja chronione.</source>
        <translation>Seguir la cadena más larga: el nodo pasa por sí mismo a una cadena válida más larga; las recompensas propias de los bloques reemplazados pueden perderse, los pagos recibidos siguen protegidos.</translation>
    </message>
    <message>
        <source>Nie ma juz dluzszego lancucha, na ktory mozna przelaczyc - zostajesz przy swoim.</source>
        <translation>Ya no hay una cadena más larga a la que cambiar: te quedas con la tuya.</translation>
    </message>
    <message>
        <source>Kiedy ostatnio przyjeto lancuch od innego wezla.</source>
        <translation>Cuándo se aceptó por última vez una cadena de otro nodo.</translation>
    </message>
    <message>
        <source>Lancuch od wezla: %1</source>
        <translation>Cadena de un nodo: %1</translation>
    </message>
    <message>
        <source>Otrzymano</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Wyslano</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Wykopano</source>
        <translation>Minado</translation>
    </message>
    <message>
        <source>Do siebie</source>
        <translation>A uno mismo</translation>
    </message>
    <message>
        <source>(Twoj adres)</source>
        <translation>(tu dirección)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Druga strona</source>
        <translation>Otra parte</translation>
    </message>
    <message>
        <source>Kwota</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Saldo po</source>
        <translation>Saldo después</translation>
    </message>
    <message numerus="yes">
        <source>Wykopano %Ln blokow</source>
        <translation>
            <numerusform>%Ln bloque minado</numerusform>
            <numerusform>%Ln bloques minados</numerusform>
        </translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Otrzymane</source>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Wyslane</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Wykopane</source>
        <translation>Minados</translation>
    </message>
    <message>
        <source>Szukaj: nazwa, klucz, kwota</source>
        <translation>Buscar: nombre, clave, importe</translation>
    </message>
    <message>
        <source>Zwin kopanie</source>
        <translation>Agrupar minería</translation>
    </message>
    <message>
        <source>Nagrody z kolejnych wykopanych blokow w jednym wierszu.</source>
        <translation>Recompensas de bloques minados consecutivos en una fila.</translation>
    </message>
    <message>
        <source>Eksportuj do CSV...</source>
        <translation>Exportar a CSV...</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Eksport historii</source>
        <translation>Exportar el historial</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1.</source>
        <translation>No se pudo guardar el archivo %1.</translation>
    </message>
    <message>
        <source>Kopiuj klucz</source>
        <translation>Copiar clave</translation>
    </message>
    <message>
        <source>Pokaz caly wpis</source>
        <translation>Mostrar la entrada completa</translation>
    </message>
    <message>
        <source>Zapisz adres w ksiazce adresowej...</source>
        <translation>Guardar la dirección en la libreta...</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Rodzaj: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Druga strona: %1</source>
        <translation>Otra parte: %1</translation>
    </message>
    <message>
        <source>(bez nazwy)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Klucz: %1</source>
        <translation>Clave: %1</translation>
    </message>
    <message>
        <source>Kwota: %1</source>
        <translation>Importe: %1</translation>
    </message>
    <message>
        <source>Blok: %1</source>
        <translation>Bloque: %1</translation>
    </message>
    <message>
        <source>Saldo po: %1</source>
        <translation>Saldo después: %1</translation>
    </message>
    <message>
        <source>Wpis historii</source>
        <translation>Entrada del historial</translation>
    </message>
    <message>
        <source>Listy okna wczytuja lancuch tego wezla.</source>
        <translation>Las listas de la ventana cargan la cadena de este nodo.</translation>
    </message>
    <message numerus="yes">
        <source>Wczytywanie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Cargando la cadena: %1 / %Ln bloque</numerusform>
            <numerusform>Cargando la cadena: %1 / %Ln bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>Adresy</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Klucz publiczny</source>
        <translation>Clave pública</translation>
    </message>
    <message>
        <source>Klucz publiczny (64 znaki hex)</source>
        <translation>Clave pública (64 caracteres hex)</translation>
    </message>
    <message>
        <source>Klucz publiczny:</source>
        <translation>Clave pública:</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Usun wybrany</source>
        <translation>Eliminar seleccionado</translation>
    </message>
    <message>
        <source>Dodano &quot;%1&quot; do ksiazki adresowej.</source>
        <translation>Se añadió &quot;%1&quot; a la libreta de direcciones.</translation>
    </message>
    <message>
        <source>Zmieniono nazwe adresu %1 na &quot;%2&quot;.</source>
        <translation>La dirección %1 ahora se llama &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Niepoprawny klucz publiczny - wpisz 64 znaki szesnastkowe (0-9, a-f).</source>
        <translation>Clave pública no válida: introduce 64 caracteres hexadecimales (0-9, a-f).</translation>
    </message>
    <message>
        <source>Nie wybrano wpisu - zaznacz adres w tabeli.</source>
        <translation>No hay ninguna entrada seleccionada: selecciona una dirección en la tabla.</translation>
    </message>
    <message>
        <source>Usunac &quot;%1&quot; (%2) z ksiazki adresowej?</source>
        <translation>¿Eliminar &quot;%1&quot; (%2) de la libreta de direcciones?</translation>
    </message>
    <message>
        <source>Usunieto &quot;%1&quot; z ksiazki adresowej.</source>
        <translation>Se eliminó &quot;%1&quot; de la libreta de direcciones.</translation>
    </message>
    <message>
        <source>Tego adresu nie ma juz w ksiazce adresowej.</source>
        <translation>Esta dirección ya no está en la libreta de direcciones.</translation>
    </message>
    <message>
        <source>Zapisz odbiorce w ksiazce adresowej</source>
        <translation>Guardar el destinatario en la libreta de direcciones</translation>
    </message>
    <message>
        <source>Ksiazka adresowa</source>
        <translation>Libreta de direcciones</translation>
    </message>
    <message>
        <source>Nazwa dla adresu %1:</source>
        <translation>Nombre para la dirección %1:</translation>
    </message>
    <message>
        <source>Nazwa musi miec od 1 do 64 znakow, bez znakow sterujacych.</source>
        <translation>Un nombre debe tener de 1 a 64 caracteres, sin caracteres de control.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku adresy.txt (pelny dysk albo brak uprawnien?).</source>
        <translation>No se pudo guardar el archivo adresy.txt (¿disco lleno o sin permisos?).</translation>
    </message>
</context>
</TS>
