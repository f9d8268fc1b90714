<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Futbol</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Futbol</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 gracz</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 graczy</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>WYJDŹ</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Piłka futbolowa</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Sterowanie dla jednego gracza</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>Sterowanie dla dwóch graczy</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>W górę:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>W dół:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>W lewo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>W prawo:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Strzałka w dół</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Strzałka w prawo</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Wybierz przeciwnika</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Przeciwnik %1 z 5</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Futbol</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Wstrzymaj</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Kontynuuj</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Przeciwnik:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Przeciwnik: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Pozostały czas: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Czerwony gracz</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Niebieski gracz</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Piłka</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Gole czerwonego</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Gole niebieskiego</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>Remis! %1:%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>Przegrana! %1 wygrywa %2:%3.</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>Wygrana! %1 przegrywa %3:%2.</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>Wygrywa czerwony gracz! %1:%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>Wygrywa niebieski gracz! %1:%2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Futbol</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Wyświetla nazwę oraz wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Piłka nożna na boisku widzianym z góry, dla jednego lub dwóch graczy.
Gra nie przyjmuje argumentów; akceptowane są standardowe opcje Qt,
takie jak -platform, -display, -style i -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
</context>
</TS>
