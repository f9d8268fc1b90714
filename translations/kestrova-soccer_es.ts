<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Fútbol</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Fútbol</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Balón de fútbol</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Controles para un jugador</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>Controles para dos jugadores</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Tecla de flecha arriba</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Tecla de flecha abajo</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Tecla de flecha izquierda</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Tecla de flecha derecha</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Elegir rival</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Rival %1 de 5</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Fútbol</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Rival:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Rival: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Jugador rojo</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Jugador azul</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Balón</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Goles del rojo</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Goles del azul</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>¡Empate! %1-%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>¡%1 te ha ganado por %2-%3!</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>¡Has ganado a %1 por %2-%3!</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>¡Gana el jugador rojo! %1-%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>¡Gana el jugador azul! %1-%2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Fútbol</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Muestra el nombre y la versión y termina.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Fútbol en un campo visto desde arriba, para uno o dos jugadores.
El juego no admite argumentos; se aceptan las opciones estándar de Qt,
como -platform, -display, -style y -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
</TS>
