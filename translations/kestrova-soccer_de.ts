<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Fußball</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Fußball</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Fußball</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Steuerung für einen Spieler</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>Steuerung für zwei Spieler</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Hoch:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Runter:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Pfeiltaste nach oben</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Pfeiltaste nach unten</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Pfeiltaste nach links</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Pfeiltaste nach rechts</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Gegner wählen</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Gegner %1 von 5</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Fußball</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Gegner:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Gegner: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Roter Spieler</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Blauer Spieler</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Tore von Rot</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Tore von Blau</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>Unentschieden! %1:%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>Du hast %3:%2 gegen %1 verloren!</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>Du hast %2:%3 gegen %1 gewonnen!</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>Rot gewinnt! %1:%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>Blau gewinnt! %1:%2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Fußball</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Name und Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Fußball von oben gesehen, für einen oder zwei Spieler.
Das Spiel nimmt keine Argumente an; die Standardoptionen von Qt wie
-platform, -display, -style und -qwindowgeometry werden akzeptiert.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
</TS>
