<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Футбол</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Футбол</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 игрок</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 игрока</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ВЫХОД</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Футбольный мяч</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Управление для одного игрока</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>Управление для двух игроков</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Вверх:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Вниз:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Влево:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Вправо:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Стрелка вверх</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Стрелка вниз</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Стрелка вправо</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Выбор соперника</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Соперник %1 из 5</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Футбол</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Соперник:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Соперник: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Осталось времени: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Красный игрок</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Синий игрок</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Мяч</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Голы красного</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Голы синего</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>Ничья! %1:%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>Поражение! %1 побеждает со счётом %2:%3.</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>Победа! %1 проигрывает со счётом %3:%2.</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>Победил красный игрок! %1:%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>Победил синий игрок! %1:%2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Футбол</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Показать название и версию и выйти.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Футбол на поле с видом сверху, для одного или двух игроков.
Игра не принимает аргументов; допускаются стандартные параметры Qt,
такие как -platform, -display, -style и -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
</context>
</TS>
