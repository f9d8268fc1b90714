<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <translation>1 гравець</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 гравці</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ВИХІД</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Футбольний м’яч</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Керування для одного гравця</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>Керування для двох гравців</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Вгору:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Вниз:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Ліворуч:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Праворуч:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Гравець 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Гравець 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Грати</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Стрілка вгору</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Стрілка вниз</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Стрілка ліворуч</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Стрілка праворуч</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Вибір суперника</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Суперник %1 з 5</translation>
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
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Продовжити</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Суперник:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Суперник: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Залишилося часу: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Червоний гравець</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Синій гравець</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>М’яч</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Голи червоного</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Голи синього</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>Нічия! %1:%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>Поразка! %1 перемагає з рахунком %2:%3.</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>Перемога! %1 програє з рахунком %3:%2.</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>Переміг червоний гравець! %1:%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>Переміг синій гравець! %1:%2</translation>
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
        <translation>Показати цю довідку і завершити роботу.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Показати назву та версію і завершити роботу.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Футбол на полі з виглядом згори, для одного або двох гравців.
Гра не приймає аргументів; підтримуються стандартні параметри Qt,
зокрема -platform, -display, -style і -qwindowgeometry.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
</context>
</TS>
