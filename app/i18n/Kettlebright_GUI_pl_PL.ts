<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Wysokosc lancucha: %Ln blokow (lokalnie)</source>
        <translation>
            <numerusform>Wysokosc lancucha: %Ln blok (lokalnie)</numerusform>
            <numerusform>Wysokosc lancucha: %Ln bloki (lokalnie)</numerusform>
            <numerusform>Wysokosc lancucha: %Ln blokow (lokalnie)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Aktywne kopanie w petli. Wykopano: %Ln blokow w tej sesji.</source>
        <translation>
            <numerusform>Aktywne kopanie w petli. Wykopano: %Ln blok w tej sesji.</numerusform>
            <numerusform>Aktywne kopanie w petli. Wykopano: %Ln bloki w tej sesji.</numerusform>
            <numerusform>Aktywne kopanie w petli. Wykopano: %Ln blokow w tej sesji.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %Ln znanych wezlow (offline?). Sprobuj "Rozglos teraz" w zakladce Siec.</source>
        <translation>
            <numerusform>Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %Ln znanego wezla (offline?). Sprobuj "Rozglos teraz" w zakladce Siec.</numerusform>
            <numerusform>Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %Ln znanych wezlow (offline?). Sprobuj "Rozglos teraz" w zakladce Siec.</numerusform>
            <numerusform>Transakcja zapisana lokalnie, ale rozgloszenie NIE powiodlo sie do zadnego z %Ln znanych wezlow (offline?). Sprobuj "Rozglos teraz" w zakladce Siec.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transakcja wyslana i zapisana. Rozgloszono do %1/%Ln wezlow.</source>
        <translation>
            <numerusform>Transakcja wyslana i zapisana. Rozgloszono do %1/%Ln wezla.</numerusform>
            <numerusform>Transakcja wyslana i zapisana. Rozgloszono do %1/%Ln wezlow.</numerusform>
            <numerusform>Transakcja wyslana i zapisana. Rozgloszono do %1/%Ln wezlow.</numerusform>
        </translation>
    </message>
</context>
</TS>
