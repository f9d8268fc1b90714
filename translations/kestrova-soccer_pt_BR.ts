<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Futebol</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Futebol</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 jogador</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Bola de futebol</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Controles para um jogador</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>Controles para dois jogadores</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Cima:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Baixo:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Esquerda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Direita:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Seta para cima</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Seta para baixo</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Seta para a esquerda</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Seta para a direita</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Escolha o adversário</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Adversário %1 de 5</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Futebol</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Adversário:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Adversário: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Jogador vermelho</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Jogador azul</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Gols do vermelho</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Gols do azul</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>Empate! %1 x %2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>Você perdeu para %1 por %2 a %3!</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>Você venceu %1 por %2 a %3!</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>Vitória do jogador vermelho! %1 x %2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>Vitória do jogador azul! %1 x %2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Futebol</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Mostra o nome e a versão e sai.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Futebol em um campo visto de cima, para um ou dois jogadores.
O jogo não aceita argumentos; as opções padrão do Qt, como -platform,
-display, -style e -qwindowgeometry, são aceitas.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
</context>
</TS>
