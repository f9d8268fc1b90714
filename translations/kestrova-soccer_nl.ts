<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Voetbal</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Voetbal</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 speler</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 spelers</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Voetbal</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Besturing voor één speler</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>Besturing voor twee spelers</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Omhoog:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Omlaag:</translation>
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
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spelen</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Pijltoets omhoog</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Pijltoets omlaag</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Pijltoets links</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Pijltoets rechts</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Kies een tegenstander</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Tegenstander %1 van 5</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Voetbal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzeren</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Doorgaan</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Tegenstander:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Tegenstander: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Resterende tijd: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Rode speler</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Blauwe speler</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Doelpunten van rood</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Doelpunten van blauw</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>Gelijkspel! %1-%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>Je hebt met %3-%2 verloren van %1!</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>Je hebt met %2-%3 gewonnen van %1!</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>Rood wint! %1-%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>Blauw wint! %1-%2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Voetbal</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Naam en versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Voetbal op een veld van bovenaf gezien, voor één of twee spelers.
Het spel accepteert geen argumenten; de standaardopties van Qt, zoals
-platform, -display, -style en -qwindowgeometry, zijn toegestaan.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
</context>
</TS>
