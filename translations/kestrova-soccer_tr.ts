<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Futbol</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Futbol</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 Oyuncu</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 Oyuncu</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ÇIKIŞ</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Futbol topu</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Tek Oyuncu Kontrolleri</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>İki Oyuncu Kontrolleri</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Yukarı:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Aşağı:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Sol:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Sağ:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>1. Oyuncu</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>2. Oyuncu</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Oyna</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Yukarı ok tuşu</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Aşağı ok tuşu</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Sol ok tuşu</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Sağ ok tuşu</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Rakip Seç</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Rakip %1 / 5</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Futbol</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Yeni Oyun</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Duraklat</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Devam Et</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;k</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Rakip:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Rakip: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Kalan süre: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Kırmızı oyuncu</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Mavi oyuncu</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Kırmızının golleri</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Mavinin golleri</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>Berabere! %1-%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>%1 seni %2-%3 yendi!</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>%1 karşısında %2-%3 kazandın!</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>Kırmızı oyuncu kazandı! %1-%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>Mavi oyuncu kazandı! %1-%2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Futbol</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Bu yardımı göster ve çık.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Adı ve sürümü göster ve çık.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Yukarıdan görülen bir sahada, bir ya da iki oyunculu futbol.
Oyun argüman almaz; Qt&apos;nin -platform, -display, -style ve
-qwindowgeometry gibi standart seçenekleri kabul edilir.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman “%1”.</translation>
    </message>
</context>
</TS>
