<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Fotboll</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Fotboll</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 spelare</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 spelare</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SLUTA</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Fotboll</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Kontroller för en spelare</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>Kontroller för två spelare</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Upp:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Ner:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Vänster:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Höger:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spelare 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spelare 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spela</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Uppåtpil</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Nedåtpil</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Vänsterpil</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Högerpil</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Välj motståndare</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Motståndare %1 av 5</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Fotboll</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Paus</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsätt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Motståndare:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Motståndare: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Tid kvar: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Röd spelare</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Blå spelare</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Boll</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Mål för röd</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Mål för blå</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>Oavgjort! %1–%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>Du förlorade mot %1 med %3–%2!</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>Du vann mot %1 med %2–%3!</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>Röd vinner! %1–%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>Blå vinner! %1–%2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Fotboll</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visa denna hjälp och avsluta.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Visa namn och version och avsluta.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Fotboll på en plan sedd uppifrån, för en eller två spelare.
Spelet tar inga argument; Qt:s standardflaggor som -platform,
-display, -style och -qwindowgeometry accepteras.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
</context>
</TS>
