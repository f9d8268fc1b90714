<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova サッカー</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>サッカー</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1人プレイ</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2人プレイ</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>サッカーボール</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>1人プレイの操作方法</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>2人プレイの操作方法</translation>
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
        <translation>プレイヤー1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>プレイヤー2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>ゲーム開始</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>上矢印キー</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>下矢印キー</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>左矢印キー</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>右矢印キー</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>対戦相手を選ぶ</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>5人中%1人目の対戦相手</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova サッカー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>再開(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>対戦相手：</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>対戦相手：%1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>残り時間：%1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>赤のプレイヤー</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>青のプレイヤー</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>ボール</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>赤の得点</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>青の得点</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>引き分け！　%1対%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>%1に%3対%2で負けました！</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>%1に%2対%3で勝ちました！</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>赤の勝ち！　%1対%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>青の勝ち！　%1対%2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova サッカー</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>名前とバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>上から見たピッチで遊ぶ、1人または2人用のサッカーゲームです。
このゲームは引数を取りません。-platform、-display、-style、
-qwindowgeometry などの Qt の標準オプションは使用できます。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」があります。</translation>
    </message>
</context>
</TS>
