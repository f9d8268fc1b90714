<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova 足球</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>足球</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>单人游戏</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>双人游戏</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>足球</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>单人游戏操作</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>双人游戏操作</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>下：</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左：</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右：</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>上方向键</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>下方向键</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>左方向键</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>右方向键</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>选择对手</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>第 %1 位对手（共 5 位）</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova 足球</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>继续(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>对手：</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>对手：%1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>剩余时间：%1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>红方玩家</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>蓝方玩家</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>球</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>红方进球数</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>蓝方进球数</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>平局！%1:%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>你以 %3:%2 输给了 %1！</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>你以 %2:%3 战胜了 %1！</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>红方获胜！%1:%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>蓝方获胜！%1:%2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova 足球</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>显示名称和版本并退出。</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>从上方俯视球场的足球游戏，供一至两名玩家游玩。
本游戏不接受任何参数；可以使用 Qt 的标准选项，
如 -platform、-display、-style 和 -qwindowgeometry。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
</context>
</TS>
