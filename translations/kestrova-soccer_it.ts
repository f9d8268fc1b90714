<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Calcio</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Calcio</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 giocatore</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 giocatori</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Pallone da calcio</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Comandi per un giocatore</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>Comandi per due giocatori</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Su:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Giù:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Sinistra:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Destra:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Tasto freccia su</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Tasto freccia giù</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Tasto freccia sinistra</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Tasto freccia destra</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Scegli l’avversario</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Avversario %1 di 5</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Calcio</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Avversario:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Avversario: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Tempo rimasto: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Giocatore rosso</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Giocatore blu</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pallone</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Gol del rosso</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Gol del blu</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>Pareggio! %1 a %2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>%1 ti ha battuto per %2 a %3!</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>Hai battuto %1 per %2 a %3!</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>Vince il giocatore rosso! %1 a %2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>Vince il giocatore blu! %1 a %2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Calcio</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Mostra il nome e la versione ed esce.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Calcio su un campo visto dall’alto, per uno o due giocatori.
Il gioco non accetta argomenti; sono accettate le opzioni standard di Qt
come -platform, -display, -style e -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
</context>
</TS>
