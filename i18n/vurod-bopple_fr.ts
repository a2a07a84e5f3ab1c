<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>This game was made by:</source>
        <translation>Ce jeu a été créé par&#xa0;:</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Appuyez sur une touche</translation>
    </message>
    <message>
        <source>About Vurod Bopple</source>
        <translation>À propos de Vurod Bopple</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Go!</source>
        <translation>Partez&#xa0;!</translation>
    </message>
    <message>
        <source>Player %1 scores, %2 to %3</source>
        <translation>Point pour le joueur %1, %2 à %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 à %3</translation>
    </message>
    <message numerus="yes">
        <source>%n points scored, %1 to %2</source>
        <translation>
            <numerusform>%n point marqué, %1 à %2</numerusform>
            <numerusform>%n points marqués, %1 à %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EnetTransport</name>
    <message>
        <source>Port %1 is in use or reserved: try another port.</source>
        <translation>Le port %1 est occupé ou réservé&#xa0;: essayez-en un autre.</translation>
    </message>
    <message>
        <source>%1 could not be looked up in time.</source>
        <translation>La recherche de %1 a pris trop de temps.</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Aucune partie n’a répondu à %1.</translation>
    </message>
    <message>
        <source>Network play needs an IPv4 address, not %1.</source>
        <translation>Le jeu en réseau nécessite une adresse IPv4, pas %1.</translation>
    </message>
    <message>
        <source>%1 has no IPv4 address; network play needs one.</source>
        <translation>%1 n’a pas d’adresse IPv4&#xa0;; le jeu en réseau en exige une.</translation>
    </message>
    <message>
        <source>%1 could not be found. Check the name or address.</source>
        <translation>%1 est introuvable. Vérifiez le nom ou l’adresse.</translation>
    </message>
    <message>
        <source>The network cannot be used on this computer.</source>
        <translation>Le réseau n’est pas utilisable sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Custom Rules</source>
        <translation>Règles personnalisées</translation>
    </message>
    <message>
        <source>Number of Balls</source>
        <translation>Balles en jeu</translation>
    </message>
    <message>
        <source>Time Limit (seconds)</source>
        <translation>Durée (secondes)</translation>
    </message>
    <message>
        <source>Regeneration Time(seconds)</source>
        <translation>Remise en jeu (secondes)</translation>
    </message>
    <message>
        <source>Balls regenerated</source>
        <translation>Balles remises</translation>
    </message>
    <message>
        <source>Game Speed</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Regenerating Balls</source>
        <translation>Remise en jeu des balles</translation>
    </message>
    <message>
        <source>Balls Bounce off each other</source>
        <translation>Rebonds entre balles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You must fill out everything</source>
        <translation>Remplissez tous les champs</translation>
    </message>
    <message>
        <source>Number of balls is too high or too low</source>
        <translation>Nombre de balles trop élevé ou trop bas</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Player 1 is the top paddle</source>
        <translation>Joueur 1&#xa0;: raquette du haut</translation>
    </message>
    <message>
        <source>Player 2 is the bottom paddle</source>
        <translation>Joueur 2&#xa0;: raquette du bas</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>J1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>J2</translation>
    </message>
    <message>
        <source>LEFT :</source>
        <translation>←&#xa0;:</translation>
    </message>
    <message>
        <source>left key</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>RIGHT :</source>
        <translation>→&#xa0;:</translation>
    </message>
    <message>
        <source>right key</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>If the ball hits the paddle on the side, then the ball will start to bounce inside the paddle, giving you a chance to save the ball! </source>
        <translation>Si la balle touche le côté de la raquette, elle se met à rebondir à l’intérieur&#xa0;: une chance de la sauver&#xa0;!</translation>
    </message>
    <message>
        <source>Press Esc to stop playing in the middle of a game</source>
        <translation>Échap pour quitter une partie en cours</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Other keys</source>
        <translation>Autres touches</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Pause the game, or go on</source>
        <translation>Mettre en pause, ou reprendre</translation>
    </message>
    <message>
        <source>Sound off, or on again</source>
        <translation>Couper le son, ou le remettre</translation>
    </message>
    <message>
        <source>The field fills the screen, or not</source>
        <translation>Terrain en plein écran, ou non</translation>
    </message>
    <message>
        <source>Ctrl+Plus</source>
        <translation>Ctrl+Plus</translation>
    </message>
    <message>
        <source>Larger windows</source>
        <translation>Fenêtres plus grandes</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+Moins</translation>
    </message>
    <message>
        <source>Smaller windows</source>
        <translation>Fenêtres plus petites</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Windows at their normal size</source>
        <translation>Fenêtres à leur taille normale</translation>
    </message>
    <message>
        <source>1 to 4</source>
        <translation>1 à 4</translation>
    </message>
    <message>
        <source>Start a mode, on the mode select</source>
        <translation>Lancer un mode, au choix du mode</translation>
    </message>
    <message>
        <source>Options, between games</source>
        <translation>Options, entre deux parties</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is the game&apos;s back key</source>
        <translation>%1 est la touche de retour du jeu</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s pause key</source>
        <translation>%1 est la touche de pause du jeu</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s Options key</source>
        <translation>%1 est la touche des Options du jeu</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s full screen key</source>
        <translation>%1 est la touche du plein écran</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s mute key</source>
        <translation>%1 est la touche pour couper le son</translation>
    </message>
    <message>
        <source>%1 belongs to the desktop</source>
        <translation>Le bureau utilise déjà %1</translation>
    </message>
    <message>
        <source>%1 is a lock key: it changes what other keys type</source>
        <translation>%1 est une touche de verrouillage&#xa0;: elle change ce que tapent les autres touches</translation>
    </message>
    <message>
        <source>%1 is not a key of this keyboard</source>
        <translation>%1 n’est pas une touche de ce clavier</translation>
    </message>
    <message>
        <source>%1 is already player %2&apos;s left key</source>
        <translation>%1 est déjà la touche gauche du joueur %2</translation>
    </message>
    <message>
        <source>%1 is already player %2&apos;s right key</source>
        <translation>%1 est déjà la touche droite du joueur %2</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl droit</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt gauche</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt droit</translation>
    </message>
    <message>
        <source>Left Meta</source>
        <translation>Méta gauche</translation>
    </message>
    <message>
        <source>Right Meta</source>
        <translation>Méta droit</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super gauche</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super droit</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée (pavé num.)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Pg préc.</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Pg suiv.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. maj</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr. num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <translation>%1 (pavé num.)</translation>
    </message>
</context>
<context>
    <name>KeyTest</name>
    <message>
        <source>Your keyboard cannot report this combination; choose other keys or a gamepad.</source>
        <translation>Votre clavier ne peut pas signaler cette combinaison&#xa0;: choisissez d’autres touches ou une manette.</translation>
    </message>
    <message>
        <source>Key test</source>
        <translation>Test des touches</translation>
    </message>
    <message>
        <source>Both players: hold your keys, alone and together. Each key lights while the game hears it.</source>
        <translation>Les deux joueurs&#xa0;: maintenez vos touches, une à une puis ensemble. Chaque touche s’allume tant que le jeu la capte.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Esc goes back to Options.</source>
        <translation>Échap pour revenir aux Options.</translation>
    </message>
    <message>
        <source>left: %1</source>
        <translation>gauche&#xa0;: %1</translation>
    </message>
    <message>
        <source>right: %1</source>
        <translation>droite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>CLASSIC BOPPLE</source>
        <translation>BOPPLE CLASSIQUE</translation>
    </message>
    <message>
        <source>VUROD BOPPLE</source>
        <translation>VUROD BOPPLE</translation>
    </message>
    <message>
        <source>PARTY BOPPLE</source>
        <translation>BOPPLE FIESTA</translation>
    </message>
    <message>
        <source>BOUNCE BOPPLE</source>
        <translation>BOPPLE REBOND</translation>
    </message>
    <message>
        <source>Custom Rules</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Classic Bopple</source>
        <translation>Bopple classique</translation>
    </message>
    <message>
        <source>Vurod Bopple</source>
        <translation>Vurod Bopple</translation>
    </message>
    <message>
        <source>Party Bopple</source>
        <translation>Bopple fiesta</translation>
    </message>
    <message>
        <source>Bounce Bopple</source>
        <translation>Bopple rebond</translation>
    </message>
</context>
<context>
    <name>MuteKey</name>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Aucune sortie audio</translation>
    </message>
</context>
<context>
    <name>NetworkWindow</name>
    <message>
        <source>Network Play</source>
        <translation>Jeu en réseau</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Héberger une partie</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Port de la partie hébergée</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Rejoindre une partie</translation>
    </message>
    <message>
        <source>Host&apos;s name or address</source>
        <translation>Nom ou adresse de l’hôte</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse&#xa0;:</translation>
    </message>
    <message>
        <source>Port to join</source>
        <translation>Port de la partie à rejoindre</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535.</source>
        <translation>Saisissez un port de 1 à 65535.</translation>
    </message>
    <message>
        <source>Enter the host&apos;s name or address.</source>
        <translation>Saisissez le nom ou l’adresse de l’hôte.</translation>
    </message>
    <message>
        <source>Games on this network</source>
        <translation>Parties sur ce réseau</translation>
    </message>
    <message>
        <source>&amp;Games on this network:</source>
        <translation>Parti&amp;es sur ce réseau :</translation>
    </message>
    <message>
        <source>host chooses</source>
        <translation>l’hôte choisit</translation>
    </message>
    <message>
        <source>No games found on this network</source>
        <translation>Aucune partie trouvée sur ce réseau</translation>
    </message>
    <message>
        <source>%1 (%2): %3, version %4</source>
        <translation>%1 (%2) : %3, version %4</translation>
    </message>
    <message>
        <source>%1 (%2): %3, version %4 (cannot join: another version)</source>
        <translation>%1 (%2) : %3, version %4 (impossible : autre version)</translation>
    </message>
    <message>
        <source>%1 runs another version of the game (%2), so you cannot join it: both players need the same version.</source>
        <translation>%1 utilise une autre version du jeu (%2), vous ne pouvez donc pas rejoindre cette partie : les deux joueurs doivent avoir la même version.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>Play in full screen</source>
        <translation>Jouer en plein écran</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Mettre en pause quand la fenêtre n’est plus active</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Restart the game to see the new language.</source>
        <translation>Redémarrez le jeu pour voir la nouvelle langue.</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>Trop grand pour cet écran</translation>
    </message>
    <message>
        <source>No sound output was found.</source>
        <translation>Aucune sortie audio trouvée.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Gamepad %1</source>
        <translation>Manette %1</translation>
    </message>
    <message>
        <source>Gamepad (not plugged in)</source>
        <translation>Manette (débranchée)</translation>
    </message>
    <message>
        <source>Computer: Easy</source>
        <translation>Ordinateur&#xa0;: facile</translation>
    </message>
    <message>
        <source>Computer: Normal</source>
        <translation>Ordinateur&#xa0;: normal</translation>
    </message>
    <message>
        <source>Computer: Hard</source>
        <translation>Ordinateur&#xa0;: difficile</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Player &amp;1 (top):</source>
        <translation>Joueur &amp;1 (haut)&#xa0;:</translation>
    </message>
    <message>
        <source>Player &amp;2 (bottom):</source>
        <translation>Joueur &amp;2 (bas)&#xa0;:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Key test...</source>
        <translation>Test clavier…</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Effets sonores</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>appuyez sur une touche</translation>
    </message>
    <message>
        <source>Player %1 left: %2</source>
        <translation>Joueur %1, gauche&#xa0;: %2</translation>
    </message>
    <message>
        <source>Player %1 right: %2</source>
        <translation>Joueur %1, droite&#xa0;: %2</translation>
    </message>
    <message>
        <source>Press the key for player %1&apos;s left; Esc cancels.</source>
        <translation>Appuyez sur la touche gauche du joueur %1&#xa0;; Échap pour annuler.</translation>
    </message>
    <message>
        <source>Press the key for player %1&apos;s right; Esc cancels.</source>
        <translation>Appuyez sur la touche droite du joueur %1&#xa0;; Échap pour annuler.</translation>
    </message>
    <message>
        <source>That key cannot be used: the keyboard does not say which key it is.</source>
        <translation>Touche inutilisable&#xa0;: le clavier ne dit pas de quelle touche il s’agit.</translation>
    </message>
    <message>
        <source>Network delay, in ticks</source>
        <translation>Délai réseau, en tops</translation>
    </message>
</context>
<context>
    <name>PingBopple</name>
    <message>
        <source>These rules cannot be played, so no game was started.</source>
        <translation>Ces règles ne peuvent pas être jouées, aucune partie n’a donc été lancée.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tps</translation>
    </message>
    <message>
        <source>P2 score</source>
        <translation>Pts J2</translation>
    </message>
    <message>
        <source>P1 score</source>
        <translation>Pts J1</translation>
    </message>
    <message>
        <source>Player 1 score: %1</source>
        <translation>Score du joueur 1 : %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>Score du joueur 2 : %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant : %1</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>The replay could not be opened: %1</source>
        <translation>Impossible d’ouvrir le replay&#xa0;: %1</translation>
    </message>
    <message>
        <source>This file is not a Vurod Bopple replay.</source>
        <translation>Ce fichier n’est pas un replay de Vurod Bopple.</translation>
    </message>
    <message>
        <source>This replay was made by another version of Vurod Bopple.</source>
        <translation>Ce replay a été créé par une autre version de Vurod Bopple.</translation>
    </message>
    <message>
        <source>This replay is incomplete: the file ends too soon.</source>
        <translation>Ce replay est incomplet&#xa0;: le fichier s’arrête trop tôt.</translation>
    </message>
    <message>
        <source>This file is too large to be a replay.</source>
        <translation>Ce fichier est trop volumineux pour être un replay.</translation>
    </message>
    <message>
        <source>This replay does not play out as it was recorded: it was changed, or made by other rules.</source>
        <translation>Ce replay ne se déroule pas comme il a été enregistré&#xa0;: il a été modifié, ou créé avec d’autres règles.</translation>
    </message>
    <message>
        <source>This replay is damaged.</source>
        <translation>Ce replay est endommagé.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1</source>
        <translation>Impossible d’enregistrer le replay&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 was not saved: the game lasted longer than a replay file can hold (24 hours, pauses included).</source>
        <translation>%1 n’a pas été enregistré&#xa0;: la partie a duré plus longtemps qu’un fichier de replay ne peut en contenir (24 heures, pauses comprises).</translation>
    </message>
    <message>
        <source>%1 was not saved: the game has more inputs than a replay file can hold.</source>
        <translation>%1 n’a pas été enregistré&#xa0;: la partie compte plus d’actions qu’un fichier de replay ne peut en contenir.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game does not play out as it was recorded.</source>
        <translation>%1 n’a pas été enregistré&#xa0;: la partie ne se déroule pas comme elle a été enregistrée.</translation>
    </message>
    <message>
        <source>Vurod Bopple replays (*%1)</source>
        <translation>Replays de Vurod Bopple (*%1)</translation>
    </message>
</context>
<context>
    <name>ReplayText</name>
    <message>
        <source>keys</source>
        <translation>clavier</translation>
    </message>
    <message>
        <source>gamepad</source>
        <translation>manette</translation>
    </message>
    <message>
        <source>network</source>
        <translation>réseau</translation>
    </message>
    <message>
        <source>computer (easy)</source>
        <translation>ordinateur (facile)</translation>
    </message>
    <message>
        <source>computer (hard)</source>
        <translation>ordinateur (difficile)</translation>
    </message>
    <message>
        <source>computer (normal)</source>
        <translation>ordinateur (normal)</translation>
    </message>
    <message>
        <source>Player 1: %1    Player 2: %2</source>
        <translation>Joueur 1 : %1    Joueur 2 : %2</translation>
    </message>
    <message>
        <source>%1, %2 : %3, %4</source>
        <translation>%1, %2 : %3, %4</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Open Replay</source>
        <translation>Ouvrir un replay</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Enregistrer le replay</translation>
    </message>
    <message>
        <source>Vurod Bopple Replay</source>
        <translation>Vurod Bopple – Replay</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>The last games played, and a replay opened from a file</source>
        <translation>Les dernières parties, et un replay ouvert depuis un fichier</translation>
    </message>
    <message>
        <source>&amp;Save Replay...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Export Video...</source>
        <translation>E&amp;xporter la vidéo...</translation>
    </message>
    <message>
        <source>From a file: %1</source>
        <translation>Depuis un fichier : %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Waiting for the other player on port %1...</source>
        <translation>En attente de l’autre joueur sur le port %1…</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Connection lost: the other player is gone.</source>
        <translation>Connexion perdue&#xa0;: l’autre joueur est parti.</translation>
    </message>
    <message>
        <source>The other player&apos;s game sent something this one does not understand, so the connection was closed.</source>
        <translation>Le jeu de l’autre joueur a envoyé des données incompréhensibles&#xa0;; la connexion a été fermée.</translation>
    </message>
    <message>
        <source>The other player&apos;s game speaks network version %1; this one speaks version %2. Both players need the same version.</source>
        <translation>Le jeu de l’autre joueur utilise la version réseau %1, celui-ci la version %2. Les deux joueurs doivent avoir la même version.</translation>
    </message>
    <message>
        <source>The other player&apos;s game sent something this one did not expect, so the connection was closed.</source>
        <translation>Le jeu de l’autre joueur a envoyé des données inattendues&#xa0;; la connexion a été fermée.</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>L’autre joueur a quitté la partie.</translation>
    </message>
    <message>
        <source>The two games went out of step, so the game has ended.</source>
        <translation>Les deux jeux se sont désynchronisés&#xa0;; la partie est terminée.</translation>
    </message>
    <message>
        <source>The other player&apos;s game could not understand this one, so the connection was closed.</source>
        <translation>Le jeu de l’autre joueur n’a pas compris celui-ci&#xa0;; la connexion a été fermée.</translation>
    </message>
    <message>
        <source>The host already has another player.</source>
        <translation>L’hôte a déjà un autre joueur.</translation>
    </message>
    <message>
        <source>Connected to %1, round trip %2 ms.</source>
        <translation>Connecté à %1, ping %2&#xa0;ms.</translation>
    </message>
    <message>
        <source>Connected to %1, round trip %2 ms. You play the bottom paddle; the host is choosing the game.</source>
        <translation>Connecté à %1, ping %2 ms. Vous jouez la raquette du bas&#xa0;; l’hôte choisit la partie.</translation>
    </message>
    <message>
        <source>Player 2 joined from %1, round trip %2 ms. Choose the game.</source>
        <translation>Le joueur 2 a rejoint depuis %1, ping %2 ms. Choisissez la partie.</translation>
    </message>
    <message>
        <source>Both players ended the game with Esc.</source>
        <translation>Les deux joueurs ont arrêté la partie avec Échap.</translation>
    </message>
    <message>
        <source>Player %1 ended the game with Esc.</source>
        <translation>Le joueur %1 a arrêté la partie avec Échap.</translation>
    </message>
    <message>
        <source>You left the network game: the other player&apos;s game stopped answering.</source>
        <translation>Vous avez quitté la partie en réseau&#xa0;: le jeu de l’autre joueur ne répondait plus.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. Asking the router to let players in from the internet...</source>
        <translation>En attente d’un joueur sur le port %1. Demande au routeur de laisser entrer les joueurs d’Internet…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. Over the internet they join at %2 port %3.</source>
        <translation>En attente d’un joueur sur le port %1. Par Internet, il rejoint à l’adresse %2, port %3.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. No router answered, so players outside this network cannot join; players on this network can.</source>
        <translation>En attente d’un joueur sur le port %1. Aucun routeur n’a répondu : les joueurs hors de ce réseau ne peuvent pas rejoindre ; ceux de ce réseau le peuvent.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. The router would not open the port, so players outside this network cannot join; players on this network can.</source>
        <translation>En attente d’un joueur sur le port %1. Le routeur n’a pas ouvert le port : les joueurs hors de ce réseau ne peuvent pas rejoindre ; ceux de ce réseau le peuvent.</translation>
    </message>
</context>
<context>
    <name>StartingScreen</name>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Réseau</translation>
    </message>
    <message>
        <source>Open &amp;Replay...</source>
        <translation>&amp;Replay...</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>FFmpeg could not be started: %1</source>
        <translation>Impossible de lancer FFmpeg&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read: %1</source>
        <translation>Impossible de lire les sons du jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound could not be written: %1</source>
        <translation>Impossible d’écrire le son&#xa0;: %1</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>Impossible d’enregistrer la vidéo dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>FFmpeg stopped with an error.</source>
        <translation>FFmpeg s’est arrêté sur une erreur.</translation>
    </message>
    <message>
        <source>FFmpeg stopped with an error: %1</source>
        <translation>FFmpeg s’est arrêté sur une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The video could not be saved as %1.</source>
        <translation>Impossible d’enregistrer la vidéo sous %1.</translation>
    </message>
    <message>
        <source>The video was saved as %1.</source>
        <translation>La vidéo a été enregistrée sous %1.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L’export a été annulé.</translation>
    </message>
    <message>
        <source>Exporting a video needs FFmpeg, which is not installed.</source>
        <translation>L’export vidéo nécessite FFmpeg, qui n’est pas installé.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exporter la vidéo</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>Vidéo WebM (*.webm)</translation>
    </message>
    <message>
        <source>Exporting the video...</source>
        <translation>Export de la vidéo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the other player...</source>
        <translation>En attente de l’autre joueur…</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>WinForm</name>
    <message>
        <source>Player 2 Wins!</source>
        <translation>Le J2 gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation>Le J1 gagne&#xa0;!</translation>
    </message>
    <message>
        <source>   Tie Game!</source>
        <translation>     Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>Play Again!</source>
        <translation>Rejouer&#xa0;!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Player 1 %1 : %2 Player 2</source>
        <translation>Joueur 1 %1 : %2 Joueur 2</translation>
    </message>
    <message>
        <source>&amp;Watch Replay</source>
        <translation>&amp;Voir le replay</translation>
    </message>
</context>
</TS>
