<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Wlasne</name>
    <message>
        <source>Folder &quot;%1&quot; jest juz uzywany przez inny uruchomiony program Kettlebright.</source>
        <translation>Le dossier « %1 » est déjà utilisé par un autre Kettlebright en cours d'exécution.</translation>
    </message>
    <message>
        <source>Kopiuj slowa</source>
        <translation>Copier les mots</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku &quot;%1&quot; w tym folderze.</source>
        <translation>Impossible d'enregistrer le fichier « %1 » dans ce dossier.</translation>
    </message>
    <message>
        <source>Niepoprawny adres IP wezla - wpisz adres IPv4, np. 192.168.1.20.</source>
        <translation>Adresse IP du nœud invalide : saisissez une adresse IPv4, par ex. 192.168.1.20.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac lancucha - zostaje przy swoim.</source>
        <translation>Impossible d'enregistrer la chaîne – vous conservez la vôtre.</translation>
    </message>
    <message>
        <source>Plik portfela &quot;%1&quot; jest uszkodzony i zostal pozostawiony bez zmian. Przywroc go z kopii albo przenies w inne miejsce, zeby utworzyc lub odtworzyc portfel.</source>
        <translation>Le fichier du portefeuille « %1 » est endommagé et n'a pas été modifié. Restaurez-le depuis une sauvegarde ou déplacez-le ailleurs pour créer ou restaurer un portefeuille.</translation>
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
    <message numerus="yes">
        <source>Przelaczyc na lancuch dluzszy o %Ln blokow? Stracisz %1 swojego salda (nagrody za bloki, ktorych tamten lancuch nie ma).</source>
        <translation>
            <numerusform>Passer à la chaîne plus longue de %Ln bloc ? Vous perdrez %1 de votre solde (récompenses de blocs que cette chaîne ne contient pas).</numerusform>
            <numerusform>Passer à la chaîne plus longue de %Ln blocs ? Vous perdrez %1 de votre solde (récompenses de blocs que cette chaîne ne contient pas).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rozwidlenie: siec zna poprawny lancuch dluzszy o %Ln blokow, ale brakuje w nim %1 Twojego salda.</source>
        <translation>
            <numerusform>Fourche : le réseau connaît une chaîne valide plus longue de %Ln bloc, mais il y manque %1 de votre solde.</numerusform>
            <numerusform>Fourche : le réseau connaît une chaîne valide plus longue de %Ln blocs, mais il y manque %1 de votre solde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skopiowano!</source>
        <translation>Copiés !</translation>
    </message>
    <message>
        <source>Zapisany dluzszy lancuch nie jest poprawny - usunieto go.</source>
        <translation>La chaîne plus longue enregistrée n'est pas valide – elle a été supprimée.</translation>
    </message>
    <message>
        <source>Zapisany lancuch nie jest juz dluzszy od Twojego - zostaje przy swoim.</source>
        <translation>La chaîne enregistrée ne dépasse plus la vôtre – vous conservez la vôtre.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - blok nie zostal dodany.</source>
        <translation>Impossible d’enregistrer le bloc dans le fichier blockchain.dat (disque plein ou pas d’autorisation ?) - le bloc n’a pas été ajouté.</translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane: nie udalo sie zapisac bloku w pliku blockchain.dat (pelny dysk albo brak uprawnien?).</source>
        <translation>Minage en boucle arrêté : impossible d’enregistrer un bloc dans le fichier blockchain.dat (disque plein ou pas d’autorisation ?).</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac transakcji w pliku blockchain.dat (pelny dysk albo brak uprawnien?) - nic nie wyslano.</source>
        <translation>Impossible d’enregistrer la transaction dans le fichier blockchain.dat (disque plein ou pas d’autorisation ?) - rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>Nie mozna odczytac pliku &quot;%1&quot; - brak uprawnien. Zostal pozostawiony bez zmian.</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu - pas d’autorisation. Il a été laissé intact.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; nie jest zwyklym plikiem (np. FIFO, urzadzenie albo folder) - Kettlebright go nie odczyta ani nie nadpisze.</source>
        <translation>« %1 » n’est pas un fichier ordinaire (par ex. un FIFO, un périphérique ou un dossier) - Kettlebright ne le lira ni ne l’écrasera.</translation>
    </message>
    <message>
        <source>Nie udalo sie odczytac pliku &quot;%1&quot; (blad odczytu). Zostal pozostawiony bez zmian.</source>
        <translation>Impossible de lire le fichier &quot;%1&quot; (erreur de lecture). Il a été laissé intact.</translation>
    </message>
    <message>
        <source>Nie mozna utworzyc pliku blokady &quot;%1&quot; w folderze &quot;%2&quot; (folder tylko do odczytu albo brak uprawnien).</source>
        <translation>Impossible de créer le fichier de verrou &quot;%1&quot; dans le dossier &quot;%2&quot; (dossier en lecture seule ou pas d’autorisation).</translation>
    </message>
    <message>
        <source>Od: %1</source>
        <translation>De : %1</translation>
    </message>
    <message>
        <source>Do: %1</source>
        <translation>À : %1</translation>
    </message>
    <message>
        <source>Odbiorca: %1</source>
        <translation>Destinataire : %1</translation>
    </message>
    <message>
        <source>Pelny adres odbiorcy: %1</source>
        <translation>Adresse complète du destinataire : %1</translation>
    </message>
    <message>
        <source>Wezly: -</source>
        <translation>Nœuds : -</translation>
    </message>
    <message>
        <source>Wezly, do ktorych dotarlo ostatnie rozgloszenie lancucha, z wszystkich znanych.</source>
        <translation>Nœuds atteints par la dernière diffusion de la chaîne, sur l'ensemble des nœuds connus.</translation>
    </message>
    <message>
        <source>Rozwidlenie lancucha</source>
        <translation>Fourche de la chaîne</translation>
    </message>
    <message>
        <source>Kliknij, zeby otworzyc zakladke Siec.</source>
        <translation>Cliquez pour ouvrir l'onglet Réseau.</translation>
    </message>
    <message>
        <source>Nasluch: port %1</source>
        <translation>Écoute : port %1</translation>
    </message>
    <message>
        <source>Nasluch: uruchamianie...</source>
        <translation>Écoute : démarrage...</translation>
    </message>
    <message>
        <source>Nasluch: wylaczony</source>
        <translation>Écoute : désactivée</translation>
    </message>
    <message>
        <source>Bez nasluchu inne wezly nie moga przeslac Ci lancucha ani przelewow.</source>
        <translation>Sans écoute, les autres nœuds ne peuvent vous envoyer ni la chaîne ni des virements.</translation>
    </message>
    <message>
        <source>Wysokosc: %1</source>
        <translation>Hauteur : %1</translation>
    </message>
    <message>
        <source>Kopanie: wylaczone</source>
        <translation>Minage : désactivé</translation>
    </message>
    <message>
        <source>Kopanie: pierwszy blok...</source>
        <translation>Minage : premier bloc...</translation>
    </message>
    <message>
        <source>Wezly: %1/%2</source>
        <translation>Nœuds : %1/%2</translation>
    </message>
    <message>
        <source>Kopanie: %1 blokow/min, %2 prob/s</source>
        <translation>Minage : %1 blocs/min, %2 essais/s</translation>
    </message>
    <message>
        <source>Wezly: %1/%2, wstrzymane: %3</source>
        <translation>Nœuds : %1/%2, en pause : %3</translation>
    </message>
    <message>
        <source>Wstrzymane: wezly, ktore ostatnio nie odpowiedzialy. Rozglaszanie w tle pomija je do konca przerwy i nie liczy ich, &quot;Rozglos teraz&quot; probuje ich od razu.</source>
        <translation>En pause : nœuds qui n'ont pas répondu dernièrement. La diffusion en arrière-plan les ignore jusqu'à la fin de leur pause et ne les compte pas ; « Diffuser maintenant » les essaie tout de suite.</translation>
    </message>
    <message numerus="yes">
        <source>Pobieranie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Téléchargement de la chaîne : %1 / %Ln bloc</numerusform>
            <numerusform>Téléchargement de la chaîne : %1 / %Ln blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>Ten portfel nie ma frazy odzyskiwania - nie da sie go odtworzyc ze slow. Jedyna kopia klucza jest plik %1: zrob jego kopie zapasowa.</source>
        <translation>Ce portefeuille n'a pas de phrase de récupération - il ne peut pas être restauré à partir de mots. La seule copie de la clé est le fichier %1 : faites-en une sauvegarde.</translation>
    </message>
    <message>
        <source>Kliknij kod, zeby skopiowac klucz.</source>
        <translation>Cliquez sur le code pour copier la clé.</translation>
    </message>
    <message>
        <source>Portfel bez frazy odzyskiwania</source>
        <translation>Portefeuille sans phrase de récupération</translation>
    </message>
    <message>
        <source>Kreator portfela zostal zamkniety, wiec utworzono portfel z losowym kluczem, BEZ frazy odzyskiwania.

Tego portfela nie da sie odtworzyc ze slow. Jedyna kopia klucza jest plik %1 w tym folderze - zrob jego kopie zapasowa i nie usuwaj go.</source>
        <translation>L'assistant du portefeuille a été fermé : un portefeuille avec une clé aléatoire a donc été créé, SANS phrase de récupération.

Ce portefeuille ne peut pas être restauré à partir de mots. La seule copie de la clé est le fichier %1 dans ce dossier - faites-en une sauvegarde et ne le supprimez pas.</translation>
    </message>
    <message numerus="yes">
        <source>Lista byla pelna (%Ln wpisow) - dodano %1 w miejsce %2.</source>
        <translation>
            <numerusform>La liste était pleine (%Ln entrée) : %1 a été ajouté à la place de %2.</numerusform>
            <numerusform>La liste était pleine (%Ln entrées) : %1 a été ajouté à la place de %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1 (pelny dysk albo brak uprawnien?).</source>
        <translation>Impossible d’enregistrer le fichier %1 (disque plein ou droits insuffisants ?).</translation>
    </message>
    <message>
        <source>Kopanie w petli zatrzymane przez blad programu: %1</source>
        <translation>Minage en boucle arrêté par une erreur du programme : %1</translation>
    </message>
    <message>
        <source>Wpisz adres IP wezla.</source>
        <translation>Saisissez l’adresse IP du nœud.</translation>
    </message>
    <message>
        <source>Niepoprawny port - wpisz liczbe od 1 do 65535.</source>
        <translation>Port non valide : saisissez un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>%1 jest juz na liscie.</source>
        <translation>%1 est déjà dans la liste.</translation>
    </message>
    <message>
        <source>Za duza kwota - najwiecej mozna wpisac %1 %2.</source>
        <translation>Montant trop élevé : au plus %1 %2 peuvent être saisis.</translation>
    </message>
    <message>
        <source>Rozgloszono do seedow: %1/%2</source>
        <translation>Diffusé aux nœuds d’amorçage : %1/%2</translation>
    </message>
    <message>
        <source>Blok Genezy - Start sieci %1 (%2)</source>
        <translation>Bloc de genèse - lancement du réseau %1 (%2)</translation>
    </message>
    <message>
        <source>Aktywnosc</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Otrzymano %1 od %2 w bloku #%3.</source>
        <translation>Reçu %1 de %2 dans le bloc #%3.</translation>
    </message>
    <message>
        <source>Przyjeto inny lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation>Autre chaîne adoptée : hauteur %1 -&gt; %2, variation du solde : %3.</translation>
    </message>
    <message>
        <source>Przelaczono na dluzszy lancuch: wysokosc %1 -&gt; %2, zmiana salda: %3.</source>
        <translation>Passage à la chaîne plus longue : hauteur %1 -&gt; %2, variation du solde : %3.</translation>
    </message>
    <message>
        <source>Utracone wlasne nagrody: %1 (zastapione bloki z Twoja nagroda: %2).</source>
        <translation>Récompenses propres perdues : %1 (blocs remplacés contenant votre récompense : %2).</translation>
    </message>
    <message>
        <source>Znaleziono dluzszy lancuch (dodatkowe bloki: %1), w ktorym brakuje %2 Twojego salda.</source>
        <translation>Chaîne plus longue trouvée (blocs supplémentaires : %1), à laquelle il manque %2 de votre solde.</translation>
    </message>
    <message>
        <source>Otrzymano monety</source>
        <translation>Pièces reçues</translation>
    </message>
    <message>
        <source>Podazaj za najdluzszym i przelacz</source>
        <translation>Suivre la plus longue et basculer</translation>
    </message>
    <message>
        <source>Podazanie za najdluzszym lancuchem: wezel sam przechodzi na dluzszy poprawny lancuch; wlasne nagrody z zastapionych blokow moga przepasc, otrzymane platnosci pozostaja chronione.</source>
        <translation>Suivre la chaîne la plus longue : le nœud passe de lui-même à une chaîne valide plus longue ; les récompenses propres des blocs remplacés peuvent être perdues, les paiements reçus restent protégés.</translation>
    </message>
    <message>
        <source>Nie ma juz dluzszego lancucha, na ktory mozna przelaczyc - zostajesz przy swoim.</source>
        <translation>Il n&apos;y a plus de chaîne plus longue vers laquelle basculer - vous gardez la vôtre.</translation>
    </message>
    <message>
        <source>Kiedy ostatnio przyjeto lancuch od innego wezla.</source>
        <translation>Quand une chaîne d&apos;un autre nœud a été acceptée pour la dernière fois.</translation>
    </message>
    <message>
        <source>Lancuch od wezla: %1</source>
        <translation>Chaîne d&apos;un nœud : %1</translation>
    </message>
    <message>
        <source>Otrzymano</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Wyslano</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Wykopano</source>
        <translation>Miné</translation>
    </message>
    <message>
        <source>Do siebie</source>
        <translation>À soi-même</translation>
    </message>
    <message>
        <source>(Twoj adres)</source>
        <translation>(votre adresse)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Druga strona</source>
        <translation>Autre partie</translation>
    </message>
    <message>
        <source>Kwota</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Saldo po</source>
        <translation>Solde après</translation>
    </message>
    <message numerus="yes">
        <source>Wykopano %Ln blokow</source>
        <translation>
            <numerusform>%Ln bloc miné</numerusform>
            <numerusform>%Ln blocs minés</numerusform>
        </translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Otrzymane</source>
        <translation>Reçus</translation>
    </message>
    <message>
        <source>Wyslane</source>
        <translation>Envoyés</translation>
    </message>
    <message>
        <source>Wykopane</source>
        <translation>Minés</translation>
    </message>
    <message>
        <source>Szukaj: nazwa, klucz, kwota</source>
        <translation>Rechercher : nom, clé, montant</translation>
    </message>
    <message>
        <source>Zwin kopanie</source>
        <translation>Regrouper le minage</translation>
    </message>
    <message>
        <source>Nagrody z kolejnych wykopanych blokow w jednym wierszu.</source>
        <translation>Récompenses de blocs minés consécutifs sur une ligne.</translation>
    </message>
    <message>
        <source>Eksportuj do CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Eksport historii</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku %1.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.</translation>
    </message>
    <message>
        <source>Kopiuj klucz</source>
        <translation>Copier la clé</translation>
    </message>
    <message>
        <source>Pokaz caly wpis</source>
        <translation>Afficher l&apos;entrée entière</translation>
    </message>
    <message>
        <source>Zapisz adres w ksiazce adresowej...</source>
        <translation>Enregistrer l&apos;adresse dans le carnet...</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Rodzaj: %1</source>
        <translation>Type : %1</translation>
    </message>
    <message>
        <source>Druga strona: %1</source>
        <translation>Autre partie : %1</translation>
    </message>
    <message>
        <source>(bez nazwy)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Klucz: %1</source>
        <translation>Clé : %1</translation>
    </message>
    <message>
        <source>Kwota: %1</source>
        <translation>Montant : %1</translation>
    </message>
    <message>
        <source>Blok: %1</source>
        <translation>Bloc : %1</translation>
    </message>
    <message>
        <source>Saldo po: %1</source>
        <translation>Solde après : %1</translation>
    </message>
    <message>
        <source>Wpis historii</source>
        <translation>Entrée de l&apos;historique</translation>
    </message>
    <message>
        <source>Listy okna wczytuja lancuch tego wezla.</source>
        <translation>Les listes de la fenêtre chargent la chaîne de ce nœud.</translation>
    </message>
    <message numerus="yes">
        <source>Wczytywanie lancucha: %1 / %Ln blokow</source>
        <translation>
            <numerusform>Chargement de la chaîne : %1 / %Ln bloc</numerusform>
            <numerusform>Chargement de la chaîne : %1 / %Ln blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>Adresy</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Klucz publiczny</source>
        <translation>Clé publique</translation>
    </message>
    <message>
        <source>Klucz publiczny (64 znaki hex)</source>
        <translation>Clé publique (64 caractères hex)</translation>
    </message>
    <message>
        <source>Klucz publiczny:</source>
        <translation>Clé publique :</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Usun wybrany</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Dodano &quot;%1&quot; do ksiazki adresowej.</source>
        <translation>« %1 » ajouté au carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>Zmieniono nazwe adresu %1 na &quot;%2&quot;.</source>
        <translation>L&apos;adresse %1 s&apos;appelle désormais « %2 ».</translation>
    </message>
    <message>
        <source>Niepoprawny klucz publiczny - wpisz 64 znaki szesnastkowe (0-9, a-f).</source>
        <translation>Clé publique invalide - saisissez 64 caractères hexadécimaux (0-9, a-f).</translation>
    </message>
    <message>
        <source>Nie wybrano wpisu - zaznacz adres w tabeli.</source>
        <translation>Aucune entrée sélectionnée - sélectionnez une adresse dans le tableau.</translation>
    </message>
    <message>
        <source>Usunac &quot;%1&quot; (%2) z ksiazki adresowej?</source>
        <translation>Supprimer « %1 » (%2) du carnet d&apos;adresses ?</translation>
    </message>
    <message>
        <source>Usunieto &quot;%1&quot; z ksiazki adresowej.</source>
        <translation>« %1 » supprimé du carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>Tego adresu nie ma juz w ksiazce adresowej.</source>
        <translation>Cette adresse n&apos;est plus dans le carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>Zapisz odbiorce w ksiazce adresowej</source>
        <translation>Enregistrer le destinataire dans le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Ksiazka adresowa</source>
        <translation>Carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Nazwa dla adresu %1:</source>
        <translation>Nom pour l&apos;adresse %1 :</translation>
    </message>
    <message>
        <source>Nazwa musi miec od 1 do 64 znakow, bez znakow sterujacych.</source>
        <translation>Un nom doit compter de 1 à 64 caractères, sans caractères de contrôle.</translation>
    </message>
    <message>
        <source>Nie udalo sie zapisac pliku adresy.txt (pelny dysk albo brak uprawnien?).</source>
        <translation>Impossible d&apos;enregistrer le fichier adresy.txt (disque plein ou pas d&apos;autorisation ?).</translation>
    </message>
</context>
</TS>
