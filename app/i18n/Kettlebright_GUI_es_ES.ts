<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>Blad</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fraza musi miec dokladnie 12 slow (masz %1).</source>
        <translation>La frase debe tener exactamente 12 palabras (has escrito %1).</translation>
    </message>
    <message>
        <source>Kontynuuj</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Mam fraze odzyskiwania (12 slow)</source>
        <translation>Tengo una frase de recuperación (12 palabras)</translation>
    </message>
    <message>
        <source>Nie udalo sie zainicjalizowac libsodium.</source>
        <translation>No se ha podido inicializar libsodium.</translation>
    </message>
    <message>
        <source>Nie udalo sie zainicjalizowac sieci (WSAStartup).</source>
        <translation>No se ha podido inicializar la red (WSAStartup).</translation>
    </message>
    <message>
        <source>Nie znaleziono portfela w tym folderze. Co chcesz zrobic?</source>
        <translation>No se ha encontrado ningún monedero en esta carpeta. ¿Qué quieres hacer?</translation>
    </message>
    <message>
        <source>Odtworz portfel</source>
        <translation>Restaurar monedero</translation>
    </message>
    <message>
        <source>Portfel</source>
        <translation>Monedero</translation>
    </message>
    <message>
        <source>Slowo "%1" nie jest na liscie BIP39 - sprawdz literowki.</source>
        <translation>La palabra «%1» no está en la lista BIP39: revisa si hay erratas.</translation>
    </message>
    <message>
        <source>To jest JEDYNY sposob odzyskania portfela, jesli stracisz ten komputer.
Zapisz te 12 slow w bezpiecznym miejscu (np. na kartce). Nikomu ich nie pokazuj.</source>
        <translation>Esta es la ÚNICA forma de recuperar tu monedero si pierdes este ordenador.
Apunta estas 12 palabras y guárdalas en un lugar seguro (p. ej., en papel). No se las enseñes a nadie.</translation>
    </message>
    <message>
        <source>Twoja nazwa:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Utworz nowy portfel</source>
        <translation>Crear un monedero nuevo</translation>
    </message>
    <message>
        <source>Wersja 0.1</source>
        <translation>Versión 0.1</translation>
    </message>
    <message>
        <source>Wpisz 12 slow oddzielonych spacja, w tej samej kolejnosci co przy tworzeniu:</source>
        <translation>Escribe las 12 palabras separadas por espacios, en el mismo orden que al crear el monedero:</translation>
    </message>
    <message>
        <source>Wpisz fraze odzyskiwania</source>
        <translation>Introduce la frase de recuperación</translation>
    </message>
    <message>
        <source>Wpisz jak mamy Cie nazywac</source>
        <translation>Escribe cómo quieres que te llamemos</translation>
    </message>
    <message>
        <source>Zapisalem te slowa - kontynuuj</source>
        <translation>Ya he apuntado las palabras: continuar</translation>
    </message>
    <message>
        <source>Zapisz fraze odzyskiwania</source>
        <translation>Guarda la frase de recuperación</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>-- wklej recznie ponizej --</source>
        <translation>-- pegar manualmente abajo --</translation>
    </message>
    <message>
        <source>1700</source>
        <translation>1700</translation>
    </message>
    <message>
        <source>Adres IP:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message numerus="yes">
        <source>Aktywne kopanie w petli. Wykopano: %Ln blokow w tej sesji.</source>
        <translation>
            <numerusform>Minería en bucle activa. %Ln bloque minado en esta sesión.</numerusform>
            <numerusform>Minería en bucle activa. %Ln bloques minados en esta sesión.</numerusform>
        </translation>
    </message>
    <message>
        <source>BLAD: nie udalo sie nasluchiwac na porcie %1 (port juz zajety?).</source>
        <translation>ERROR: no se pudo escuchar en el puerto %1 (¿ya en uso?).</translation>
    </message>
    <message>
        <source>Blok #%1: %2</source>
        <translation>Bloque #%1: %2</translation>
    </message>
    <message>
        <source>Blok #%1: %2 -&gt; %3  %4</source>
        <translation>Bloque #%1: %2 -&gt; %3  %4</translation>
    </message>
    <message>
        <source>Blok #%1: NAGRODA ZA KOPANIE  +%2</source>
        <translation>Bloque #%1: RECOMPENSA DE MINERÍA  +%2</translation>
    </message>
    <message>
        <source>Blok #%1: OTRZYMANO od %2  +%3</source>
        <translation>Bloque #%1: RECIBIDO de %2  +%3</translation>
    </message>
    <message>
        <source>Blok #%1: WYSLANO DO SIEBIE  %2</source>
        <translation>Bloque #%1: ENVIADO A TI MISMO  %2</translation>
    </message>
    <message>
        <source>Blok #%1: WYSLANO do %2  -%3</source>
        <translation>Bloque #%1: ENVIADO a %2  -%3</translation>
    </message>
    <message>
        <source>Blok #%1: nagroda dla %2  +%3</source>
        <translation>Bloque #%1: recompensa para %2  +%3</translation>
    </message>
    <message>
        <source>Blok #%1: od %2  +%3</source>
        <translation>Bloque #%1: de %2  +%3</translation>
    </message>
    <message>
        <source>Bloki</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Brak znanych wezlow!</source>
        <translation>¡No hay nodos conocidos!</translation>
    </message>
    <message>
        <source>Dodaj seed</source>
        <translation>Añadir nodo semilla</translation>
    </message>
    <message>
        <source>Dodaj wezel</source>
        <translation>Añadir nodo</translation>
    </message>
    <message>
        <source>Kettlebright</source>
        <translation>Kettlebright</translation>
    </message>
    <message>
        <source>Jeszcze nikt Ci nic nie wyslal.</source>
        <translation>Todavía nadie te ha enviado nada.</translation>
    </message>
    <message>
        <source>Klucz publiczny odbiorcy:</source>
        <translation>Clave pública del destinatario:</translation>
    </message>
    <message>
        <source>Kop blok</source>
        <translation>Minar bloque</translation>
    </message>
    <message>
        <source>Kop w petli</source>
        <translation>Minar en bucle</translation>
    </message>
    <message>
        <source>Kopanie</source>
        <translation>Minería</translation>
    </message>
    <message>
        <source>Kopanie...</source>
        <translation>Minando...</translation>
    </message>
    <message>
        <source>Kopiuj klucz</source>
        <translation>Copiar clave</translation>
    </message>
    <message>
        <source>Kwota:</source>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>Lancuch</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <source>Moj port:</source>
        <translation>Mi puerto:</translation>
    </message>
    <message>
        <source>Na pewno wyslac %1 %2 do %3?

Transakcji w blockchainie NIE da sie cofnac.</source>
        <translation>¿Seguro que quieres enviar %1 %2 a %3?

Las transacciones de la cadena de bloques NO se pueden deshacer.</translation>
    </message>
    <message>
        <source>Nasluch aktywny na porcie %1.</source>
        <translation>Escucha activa en el puerto %1.</translation>
    </message>
    <message>
        <source>Nasluchiwanie</source>
        <translation>Escucha de conexiones</translation>
    </message>
    <message>
        <source>Nasluchuj</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Nieaktywne.</source>
        <translation>Inactiva.</translation>
    </message>
    <message>
        <source>Nieaktywny.</source>
        <translation>Inactiva.</translation>
    </message>
    <message>
        <source>Niepoprawna kwota (np. 12.5, max 8 miejsc po przecinku).</source>
        <translation>Importe no válido (p. ej., 12.5; máximo 8 decimales).</translation>
    </message>
    <message>
        <source>Niepoprawny format klucza publicznego odbiorcy.</source>
        <translation>El formato de la clave pública del destinatario no es válido.</translation>
    </message>
    <message>
        <source>Niepoprawny port.</source>
        <translation>Puerto no válido.</translation>
    </message>
    <message>
        <source>Nowa transakcja</source>
        <translation>Nueva transacción</translation>
    </message>
    <message>
        <source>Odebrane</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Odswiez</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Odswiezono!</source>
        <translation>¡Actualizado!</translation>
    </message>
    <message>
        <source>Otrzymane od innych</source>
        <translation>Recibidas de otros</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Portfel</source>
        <translation>Monedero</translation>
    </message>
    <message>
        <source>Potwierdz wyslanie</source>
        <translation>Confirmar envío</translation>
    </message>
    <message>
        <source>Przeglad</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Rozglaszanie...</source>
        <translation>Difundiendo...</translation>
    </message>
    <message>
        <source>Rozglos teraz</source>
        <translation>Difundir ahora</translation>
    </message>
    <message>
        <source>Rozgloszono: %1/%2</source>
        <translation>Difundido: %1/%2</translation>
    </message>
    <message>
        <source>Saldo: %1 %2</source>
        <translation>Saldo: %1 %2</translation>
    </message>
    <message>
        <source>Saldo: -</source>
        <translation>Saldo: -</translation>
    </message>
    <message>
        <source>Seedy (stale punkty startowe)</source>
        <translation>Nodos semilla (puntos de arranque fijos)</translation>
    </message>
    <message>
        <source>Siec</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Skopiowano!</source>
        <translation>¡Copiada!</translation>
    </message>
    <message>
        <source>To klucz publiczny - mozna go bezpiecznie udostepniac.</source>
        <translation>Es tu clave pública: puedes compartirla sin riesgo.</translation>
    </message>
    <message numerus="yes">
        <source>Transakcja wyslana i zapisana. Rozgloszono do %1/%Ln wezlow.</source>
        <translation>
            <numerusform>Transacción enviada y guardada. Difundida a %1/%Ln nodo.</numerusform>
            <numerusform>Transacción enviada y guardada. Difundida a %1/%Ln nodos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %Ln znanych wezlow (offline?). Sprobuj "Rozglos teraz" w zakladce Siec.</source>
        <translation>
            <numerusform>Transacción guardada localmente, pero NO se ha podido difundir al %Ln nodo conocido (¿sin conexión?). Prueba «Difundir ahora» en la pestaña Red.</numerusform>
            <numerusform>Transacción guardada localmente, pero NO se ha podido difundir a ninguno de los %Ln nodos conocidos (¿sin conexión?). Prueba «Difundir ahora» en la pestaña Red.</numerusform>
        </translation>
    </message>
    <message>
        <source>Transakcja zapisana lokalnie. Brak znanych wezlow - dodaj wezel w zakladce Siec, zeby odbiorca ja zobaczyl.</source>
        <translation>Transacción guardada localmente. No hay nodos conocidos: añade un nodo en la pestaña Red para que el destinatario la vea.</translation>
    </message>
    <message>
        <source>Transakcja zapisana lokalnie. Rozglaszanie do sieci...</source>
        <translation>Transacción guardada localmente. Difundiendo a la red...</translation>
    </message>
    <message>
        <source>Twoj klucz publiczny:
</source>
        <translation>Tu clave pública:
</translation>
    </message>
    <message>
        <source>Twoj klucz publiczny: -</source>
        <translation>Tu clave pública: -</translation>
    </message>
    <message>
        <source>Uruchamianie nasluchu na porcie %1...</source>
        <translation>Iniciando la escucha en el puerto %1...</translation>
    </message>
    <message>
        <source>Usun wybrany seed</source>
        <translation>Eliminar el nodo semilla seleccionado</translation>
    </message>
    <message>
        <source>Usun wybrany wezel</source>
        <translation>Eliminar el nodo seleccionado</translation>
    </message>
    <message>
        <source>Wykryto nowy wezel w sieci: %1:%2</source>
        <translation>Nuevo nodo detectado en la red: %1:%2</translation>
    </message>
    <message>
        <source>Wylaczone podczas 'Kop w petli' - dwa watki nie moga naraz zapisywac
lancucha, zeby nic nie zgubic. Zatrzymaj kopanie w petli, zeby odblokowac.</source>
        <translation>Desactivado mientras «Minar en bucle» está en marcha: dos hilos no pueden escribir
a la vez en la cadena sin riesgo de perder datos. Detén la minería en bucle para desbloquearlo.</translation>
    </message>
    <message>
        <source>Wyslij</source>
        <translation>Enviar</translation>
    </message>
    <message numerus="yes">
        <source>Wysokosc lancucha: %Ln blokow (lokalnie)</source>
        <translation>
            <numerusform>Altura de la cadena: %Ln bloque (local)</numerusform>
            <numerusform>Altura de la cadena: %Ln bloques (local)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wysokosc lancucha: -</source>
        <translation>Bloques en la cadena: -</translation>
    </message>
    <message>
        <source>Wysylanie wylaczone dopoki trwa 'Kop w petli' (zakladka Przeglad) - zatrzymaj je najpierw.</source>
        <translation>El envío está desactivado mientras «Minar en bucle» esté en marcha (pestaña Resumen): detenlo primero.</translation>
    </message>
    <message>
        <source>Za malo srodkow - masz %1 %2.</source>
        <translation>Fondos insuficientes: tienes %1 %2.</translation>
    </message>
    <message>
        <source>Zatrzymaj kopanie</source>
        <translation>Detener minería</translation>
    </message>
    <message>
        <source>Zatrzymaj nasluch</source>
        <translation>Detener escucha</translation>
    </message>
    <message>
        <source>Zatrzymywanie...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>Znane wezly</source>
        <translation>Nodos conocidos</translation>
    </message>
    <message>
        <source>Znany odbiorca:</source>
        <translation>Destinatario conocido:</translation>
    </message>
    <message>
        <source>np. 12.5</source>
        <translation>p. ej. 12.5</translation>
    </message>
</context>
</TS>
