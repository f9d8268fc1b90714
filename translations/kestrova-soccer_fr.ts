<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>StartUp</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Foot</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Foot</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Soccer ball</source>
        <translation>Ballon de foot</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>One Player Controls</source>
        <translation>Commandes à un joueur</translation>
    </message>
    <message>
        <source>Two Player Controls</source>
        <translation>Commandes à deux joueurs</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Touche flèche haut</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Touche flèche bas</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Touche flèche gauche</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Touche flèche droite</translation>
    </message>
</context>
<context>
    <name>SelectPlayer</name>
    <message>
        <source>Select Opponent</source>
        <translation>Choisir un adversaire</translation>
    </message>
    <message>
        <source>Opponent %1 of 5</source>
        <translation>Adversaire %1 sur 5</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Foot</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Opponent :</source>
        <translation>Adversaire :</translation>
    </message>
    <message>
        <source>Opponent : %1</source>
        <translation>Adversaire : %1</translation>
    </message>
    <message>
        <source>Time Remaining : %1</source>
        <translation>Temps restant : %1</translation>
    </message>
    <message>
        <source>Red player</source>
        <translation>Joueur rouge</translation>
    </message>
    <message>
        <source>Blue player</source>
        <translation>Joueur bleu</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ballon</translation>
    </message>
    <message>
        <source>Red goals</source>
        <translation>Buts du joueur rouge</translation>
    </message>
    <message>
        <source>Blue goals</source>
        <translation>Buts du joueur bleu</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Its a Tie ! %1 - %2</source>
        <translation>Match nul ! %1 à %2</translation>
    </message>
    <message>
        <source>You Lost to %1 %2 - %3 !</source>
        <translation>Tu as perdu %2 à %3 contre %1 !</translation>
    </message>
    <message>
        <source>You Defeated %1 %2 - %3 !</source>
        <translation>Tu as battu %1 %2 à %3 !</translation>
    </message>
    <message>
        <source>Red Player Wins ! %1 - %2</source>
        <translation>Le joueur rouge gagne ! %1 à %2</translation>
    </message>
    <message>
        <source>Blue Player Wins ! %1 - %2</source>
        <translation>Le joueur bleu gagne ! %1 à %2</translation>
    </message>
    <message>
        <source>Kestrova Soccer</source>
        <translation>Kestrova Foot</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the name and version and exit.</source>
        <translation>Afficher le nom et la version et quitter.</translation>
    </message>
    <message>
        <source>Soccer on a pitch seen from above, for one or two players.
The game takes no arguments; Qt&apos;s standard options such as -platform,
-display, -style and -qwindowgeometry are accepted.</source>
        <translation>Du football sur un terrain vu de dessus, pour un ou deux joueurs.
Le jeu ne prend aucun argument ; les options standard de Qt, comme
-platform, -display, -style et -qwindowgeometry, sont acceptées.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
</context>
</TS>
