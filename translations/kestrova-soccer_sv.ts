<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <extracomment>Window title of the keys screen before a one-player match (it shows the arrow keys; not game controllers): the window is 211 px wide, about 169 px beside the close box in GNOME&apos;s title font (Cantarell Bold 11 pt).</extracomment>
        <translation>Styrning för 1 spelare</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <extracomment>Window title of the keys screen before a two-player match (it shows the keys of both players; not game controllers): the window is 306 px wide, about 264 px beside the close box in GNOME&apos;s title font (Cantarell Bold 11 pt).</extracomment>
        <translation>Styrning för 2 spelare</translation>
    </message>
    <message>
        <source>Up:</source>
        <extracomment>Keys screens: the label before the key that moves a player up (12 pt), about 88 px before the next column; a longer word moves the columns right and widens the window.</extracomment>
        <translation>Upp:</translation>
    </message>
    <message>
        <source>Down:</source>
        <extracomment>Keys screens: the label before the key that moves a player down (12 pt), about 88 px.</extracomment>
        <translation>Ner:</translation>
    </message>
    <message>
        <source>Left:</source>
        <extracomment>Keys screens: the label before the key that moves a player left (12 pt), about 88 px.</extracomment>
        <translation>Vänster:</translation>
    </message>
    <message>
        <source>Right:</source>
        <extracomment>Keys screens: the label before the key that moves a player right (12 pt), about 88 px.</extracomment>
        <translation>Höger:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>Two-player keys screen: the heading over red&apos;s keys (12 pt), about 130 px.</extracomment>
        <translation>Spelare 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>Two-player keys screen: the heading over blue&apos;s keys (12 pt), about 130 px.</extracomment>
        <translation>Spelare 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Keys screens: the button that starts the match, about 81 px; a longer text widens the button around its centre.</extracomment>
        <translation>Spela</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <extracomment>Read by screen readers only: the picture of the up arrow key on the keys screens.</extracomment>
        <translation>Uppåtpil</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <extracomment>Read by screen readers only: the picture of the down arrow key on the keys screens.</extracomment>
        <translation>Nedåtpil</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <extracomment>Read by screen readers only: the picture of the left arrow key on the keys screens.</extracomment>
        <translation>Vänsterpil</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <extracomment>Read by screen readers only: the picture of the right arrow key on the keys screens.</extracomment>
        <translation>Högerpil</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Command line, --help: what -h, --help does, on one line after the option names (about 60 columns).</extracomment>
        <translation>Visa denna hjälp och avsluta.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <extracomment>Command line, --help: what -v, --version does, on one line after the option names (about 60 columns).</extracomment>
        <translation>Visa namn och version och avsluta.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <extracomment>Command line, --help: the text above the options, in a terminal. Keep the three lines, each at most 80 columns; the option names stay as they are.</extracomment>
        <translation>Fotboll på en plan sedd uppifrån, för en eller två spelare.
Spelet tar inga argument; Qt:s standardflaggor som -platform,
-display, -style och -qwindowgeometry accepteras.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>Command line: the error for an argument the game does not take, on one line of the terminal after the program&apos;s name. %1 is the argument as it was typed.</extracomment>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <extracomment>The match window&apos;s title: the window is 792 px wide, about 720 px beside the minimise and close boxes.</extracomment>
        <translation>Kestrova Fotboll</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The match window&apos;s only menu. &apos;&amp;&apos; goes before the accelerator letter (Japanese and Chinese: the text, then the letter in brackets, &quot;(&amp;F)&quot;).</extracomment>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu: starts the match again (F1). Its &apos;&amp;&apos; letter differs from those of Pause, Continue and Exit.</extracomment>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>File menu: pauses the match (F2); Continue takes its place while the match is paused. Its &apos;&amp;&apos; letter differs from those of New Game and Exit.</extracomment>
        <translation>&amp;Paus</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>File menu, in Pause&apos;s place while the match is paused: the match goes on (F2). Its &apos;&amp;&apos; letter differs from those of New Game and Exit.</extracomment>
        <translation>&amp;Fortsätt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: leaves the match for the start-up screen, as the start-up screen&apos;s EXIT button leaves the game; use the same word. Its &apos;&amp;&apos; letter differs from those of New Game, Pause and Continue.</extracomment>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <extracomment>One-player match: the label at the bottom left of the pitch (12 pt Comic), until the opponent&apos;s name follows it (see &quot;Opponent : %1&quot;); about 360 px up to the centre line.</extracomment>
        <translation>Motståndare:</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <extracomment>One-player match: the label at the bottom left of the pitch (12 pt Comic), about 360 px up to the centre line. %1 is the opponent&apos;s name (Torbek, Mirrus, Kaspen, Fennic or Olbran), never translated and never given an ending.</extracomment>
        <translation>Motståndare: %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <extracomment>The match clock at the bottom right of the pitch (12 pt Comic, its right edge fixed): about 360 px back to the centre line. %1 is the seconds left, 90 down to 0.</extracomment>
        <translation>Tid kvar: %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <extracomment>Read by screen readers only: the red piece on the pitch (the computer&apos;s in a one-player match).</extracomment>
        <translation>Röd spelare</translation>
    </message>
    <message>
        <source>Blue player</source>
        <extracomment>Read by screen readers only: the blue piece on the pitch (the player&apos;s in a one-player match).</extracomment>
        <translation>Blå spelare</translation>
    </message>
    <message>
        <source>Ball</source>
        <extracomment>Read by screen readers only: the ball on the pitch.</extracomment>
        <translation>Boll</translation>
    </message>
    <message>
        <source>Red goals</source>
        <extracomment>Read by screen readers only, after the number: red&apos;s goals, at the top left of the pitch.</extracomment>
        <translation>Mål för röd</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <extracomment>Read by screen readers only, after the number: blue&apos;s goals, at the top right of the pitch.</extracomment>
        <translation>Mål för blå</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <extracomment>The result of a drawn match, one line of a message box: %1 and %2 are the two sides&apos; goals (the same number), red&apos;s first.</extracomment>
        <translation>Oavgjort! %1–%2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <extracomment>The result of a one-player match the computer won, one line of a message box: %1 is the opponent&apos;s name (never translated, never given an ending), %2 the opponent&apos;s goals, %3 the player&apos;s.</extracomment>
        <translation>Du förlorade mot %1 med %3–%2!</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <extracomment>The result of a one-player match the player won, one line of a message box: %1 is the opponent&apos;s name (never translated, never given an ending), %2 the player&apos;s goals, %3 the opponent&apos;s.</extracomment>
        <translation>Du vann mot %1 med %2–%3!</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <extracomment>The result of a two-player match red won, one line of a message box: %1 is red&apos;s goals, %2 blue&apos;s.</extracomment>
        <translation>Röd vinner! %1–%2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <extracomment>The result of a two-player match blue won, one line of a message box: %1 is blue&apos;s goals, %2 red&apos;s.</extracomment>
        <translation>Blå vinner! %1–%2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <extracomment>The title of the message box that tells a match&apos;s result.</extracomment>
        <translation>Kestrova Fotboll</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <extracomment>Window title of the row of computer opponents: the window is 460 px wide, about 418 px beside the close box in GNOME&apos;s title font (Cantarell Bold 11 pt).</extracomment>
        <translation>Välj motståndare</translation>
    </message>
    <message>
        <source>Opponent %1 of %2</source>
        <extracomment>Read by screen readers only, after an opponent&apos;s name on the opponent row: %1 is the portrait&apos;s place in the row, 1 (the easiest opponent) to %2 (the hardest), the number of opponents.</extracomment>
        <translation>Motståndare %1 av %2</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <extracomment>The start-up screen&apos;s window title, in the title bar of a window 211 px wide: about 169 px beside the close box in GNOME&apos;s title font (Cantarell Bold 11 pt).</extracomment>
        <translation>Kestrova Fotboll</translation>
    </message>
    <message>
        <source>Soccer</source>
        <extracomment>The start-up screen&apos;s big yellow word under &quot;Kestrova&quot; (24 pt Comic bold): about 106 px; a longer word grows around the centre, up to the window&apos;s 211 px.</extracomment>
        <translation>Fotboll</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <extracomment>Start-up screen button that opens the row of computer opponents: about 97 px; a longer text widens the button around its centre, up to the window&apos;s 211 px.</extracomment>
        <translation>1 spelare</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <extracomment>Start-up screen button that shows the keys for two players at one keyboard: about 97 px; a longer text widens the button around its centre, up to the window&apos;s 211 px.</extracomment>
        <translation>2 spelare</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>The start-up screen&apos;s red button that ends the game: one word in white capitals drawn to fill a 51 x 24 px field, so a short word reads best. The word of the File menu&apos;s Exit.</extracomment>
        <translation>AVSLUTA</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <extracomment>Read by screen readers only: the ball picture on the start-up screen, read right after the word above. Name the ball itself, not the sport, so that one word is not read twice.</extracomment>
        <translation>Boll</translation>
    </message>
</context>
</TS>
