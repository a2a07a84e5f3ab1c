<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>This game was made by:</source>
        <translation>Ein Spiel von:</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Weiter mit beliebiger Taste</translation>
    </message>
    <message>
        <source>About Vurod Bopple</source>
        <translation>Über Vurod Bopple</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Player %1 scores, %2 to %3</source>
        <translation>Punkt für Spieler %1, %2 zu %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 zu %3</translation>
    </message>
    <message numerus="yes">
        <source>%n points scored, %1 to %2</source>
        <translation>
            <numerusform>%n Punkt erzielt, %1 zu %2</numerusform>
            <numerusform>%n Punkte erzielt, %1 zu %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EnetTransport</name>
    <message>
        <source>Port %1 is in use or reserved: try another port.</source>
        <translation>Port %1 ist belegt oder reserviert: Versuche einen anderen Port.</translation>
    </message>
    <message>
        <source>%1 could not be looked up in time.</source>
        <translation>Die Suche nach %1 hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Unter %1 hat kein Spiel geantwortet.</translation>
    </message>
    <message>
        <source>Network play needs an IPv4 address, not %1.</source>
        <translation>Das Netzwerkspiel braucht eine IPv4-Adresse, nicht %1.</translation>
    </message>
    <message>
        <source>%1 has no IPv4 address; network play needs one.</source>
        <translation>%1 hat keine IPv4-Adresse, das Netzwerkspiel braucht aber eine.</translation>
    </message>
    <message>
        <source>%1 could not be found. Check the name or address.</source>
        <translation>%1 wurde nicht gefunden. Prüfe den Namen oder die Adresse.</translation>
    </message>
    <message>
        <source>The network cannot be used on this computer.</source>
        <translation>Das Netzwerk ist auf diesem Computer nicht nutzbar.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Custom Rules</source>
        <translation>Eigene Regeln</translation>
    </message>
    <message>
        <source>Number of Balls</source>
        <translation>Anzahl Bälle</translation>
    </message>
    <message>
        <source>Time Limit (seconds)</source>
        <translation>Zeitlimit (Sek.)</translation>
    </message>
    <message>
        <source>Regeneration Time(seconds)</source>
        <translation>Nachschub alle (Sek.)</translation>
    </message>
    <message>
        <source>Balls regenerated</source>
        <translation>Bälle je Nachschub</translation>
    </message>
    <message>
        <source>Game Speed</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Regenerating Balls</source>
        <translation>Ballnachschub</translation>
    </message>
    <message>
        <source>Balls Bounce off each other</source>
        <translation>Bälle prallen voneinander ab</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You must fill out everything</source>
        <translation>Bitte fülle alle Felder aus</translation>
    </message>
    <message>
        <source>Number of balls is too high or too low</source>
        <translation>Zu viele oder zu wenige Bälle</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Player 1 is the top paddle</source>
        <translation>Spieler 1 spielt oben</translation>
    </message>
    <message>
        <source>Player 2 is the bottom paddle</source>
        <translation>Spieler 2 spielt unten</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>LEFT :</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>left key</source>
        <translation>Pfeil ←</translation>
    </message>
    <message>
        <source>RIGHT :</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>right key</source>
        <translation>Pfeil →</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>If the ball hits the paddle on the side, then the ball will start to bounce inside the paddle, giving you a chance to save the ball! </source>
        <translation>Trifft der Ball den Schläger an der Seite, springt er im Schläger hin und her – so kannst du ihn noch retten! </translation>
    </message>
    <message>
        <source>Press Esc to stop playing in the middle of a game</source>
        <translation>Mit Esc brichst du ein laufendes Spiel ab</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Other keys</source>
        <translation>Weitere Tasten</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Pause the game, or go on</source>
        <translation>Spiel anhalten oder weiter</translation>
    </message>
    <message>
        <source>Sound off, or on again</source>
        <translation>Ton aus oder wieder an</translation>
    </message>
    <message>
        <source>The field fills the screen, or not</source>
        <translation>Spielfeld als Vollbild oder zurück</translation>
    </message>
    <message>
        <source>Ctrl+Plus</source>
        <translation>Strg+Plus</translation>
    </message>
    <message>
        <source>Larger windows</source>
        <translation>Fenster größer</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Strg+Minus</translation>
    </message>
    <message>
        <source>Smaller windows</source>
        <translation>Fenster kleiner</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Strg+0</translation>
    </message>
    <message>
        <source>Windows at their normal size</source>
        <translation>Fenster in normaler Größe</translation>
    </message>
    <message>
        <source>1 to 4</source>
        <translation>1 bis 4</translation>
    </message>
    <message>
        <source>Start a mode, on the mode select</source>
        <translation>Modus starten, in der Modusauswahl</translation>
    </message>
    <message>
        <source>Options, between games</source>
        <translation>Optionen, zwischen den Spielen</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is the game&apos;s back key</source>
        <translation>%1 ist im Spiel die Zurück-Taste</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s pause key</source>
        <translation>%1 ist im Spiel die Pause-Taste</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s Options key</source>
        <translation>%1 öffnet im Spiel die Optionen</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s full screen key</source>
        <translation>%1 schaltet im Spiel auf Vollbild</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s mute key</source>
        <translation>%1 schaltet im Spiel den Ton stumm</translation>
    </message>
    <message>
        <source>%1 belongs to the desktop</source>
        <translation>%1 ist für den Desktop reserviert</translation>
    </message>
    <message>
        <source>%1 is a lock key: it changes what other keys type</source>
        <translation>%1 rastet ein und ändert, was andere Tasten schreiben</translation>
    </message>
    <message>
        <source>%1 is not a key of this keyboard</source>
        <translation>%1 gibt es auf dieser Tastatur nicht</translation>
    </message>
    <message>
        <source>%1 is already player %2&apos;s left key</source>
        <translation>%1 ist schon die linke Taste von Spieler %2</translation>
    </message>
    <message>
        <source>%1 is already player %2&apos;s right key</source>
        <translation>%1 ist schon die rechte Taste von Spieler %2</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Shift links</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Shift rechts</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt links</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt rechts</translation>
    </message>
    <message>
        <source>Left Meta</source>
        <translation>Meta links</translation>
    </message>
    <message>
        <source>Right Meta</source>
        <translation>Meta rechts</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super links</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super rechts</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num-Taste</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <translation>Num %1</translation>
    </message>
</context>
<context>
    <name>KeyTest</name>
    <message>
        <source>Your keyboard cannot report this combination; choose other keys or a gamepad.</source>
        <translation>Deine Tastatur erkennt diese Kombination nicht. Nimm andere Tasten oder ein Gamepad.</translation>
    </message>
    <message>
        <source>Key test</source>
        <translation>Tastentest</translation>
    </message>
    <message>
        <source>Both players: hold your keys, alone and together. Each key lights while the game hears it.</source>
        <translation>Beide Spieler: Haltet eure Tasten, einzeln und zusammen. Jede Taste leuchtet, solange das Spiel sie erkennt.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Esc goes back to Options.</source>
        <translation>Mit Esc geht es zurück zu den Optionen.</translation>
    </message>
    <message>
        <source>left: %1</source>
        <translation>links: %1</translation>
    </message>
    <message>
        <source>right: %1</source>
        <translation>rechts: %1</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>CLASSIC BOPPLE</source>
        <translation>KLASSIK BOPPLE</translation>
    </message>
    <message>
        <source>VUROD BOPPLE</source>
        <translation>VUROD BOPPLE</translation>
    </message>
    <message>
        <source>PARTY BOPPLE</source>
        <translation>PARTY BOPPLE</translation>
    </message>
    <message>
        <source>BOUNCE BOPPLE</source>
        <translation>FLUMMI BOPPLE</translation>
    </message>
    <message>
        <source>Custom Rules</source>
        <translation>Eigene Regeln</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Classic Bopple</source>
        <translation>Klassik Bopple</translation>
    </message>
    <message>
        <source>Vurod Bopple</source>
        <translation>Vurod Bopple</translation>
    </message>
    <message>
        <source>Party Bopple</source>
        <translation>Party Bopple</translation>
    </message>
    <message>
        <source>Bounce Bopple</source>
        <translation>Flummi Bopple</translation>
    </message>
</context>
<context>
    <name>MuteKey</name>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Keine Tonausgabe</translation>
    </message>
</context>
<context>
    <name>NetworkWindow</name>
    <message>
        <source>Network Play</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Spiel erstellen</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Port für das eigene Spiel</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Einem Spiel beitreten</translation>
    </message>
    <message>
        <source>Host&apos;s name or address</source>
        <translation>Name oder Adresse des Hosts</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse:</translation>
    </message>
    <message>
        <source>Port to join</source>
        <translation>Port des anderen Spiels</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535.</source>
        <translation>Gib einen Port von 1 bis 65535 ein.</translation>
    </message>
    <message>
        <source>Enter the host&apos;s name or address.</source>
        <translation>Gib den Namen oder die Adresse des Hosts ein.</translation>
    </message>
    <message>
        <source>Games on this network</source>
        <translation>Spiele in diesem Netzwerk</translation>
    </message>
    <message>
        <source>&amp;Games on this network:</source>
        <translation>&amp;Spiele in diesem Netzwerk:</translation>
    </message>
    <message>
        <source>host chooses</source>
        <translation>Host wählt</translation>
    </message>
    <message>
        <source>No games found on this network</source>
        <translation>Keine Spiele in diesem Netzwerk gefunden</translation>
    </message>
    <message>
        <source>%1 (%2): %3, version %4</source>
        <translation>%1 (%2): %3, Version %4</translation>
    </message>
    <message>
        <source>%1 (%2): %3, version %4 (cannot join: another version)</source>
        <translation>%1 (%2): %3, Version %4 (andere Version: kein Beitritt)</translation>
    </message>
    <message>
        <source>%1 runs another version of the game (%2), so you cannot join it: both players need the same version.</source>
        <translation>%1 nutzt eine andere Version des Spiels (%2), daher kannst du nicht beitreten: Beide Spieler brauchen dieselbe Version.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>System</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Play in full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Pause, wenn das Fenster nicht aktiv ist</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Restart the game to see the new language.</source>
        <translation>Starte das Spiel neu, um die neue Sprache zu sehen.</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>Zu groß für diesen Bildschirm</translation>
    </message>
    <message>
        <source>No sound output was found.</source>
        <translation>Keine Tonausgabe gefunden.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Gamepad %1</source>
        <translation>Gamepad %1</translation>
    </message>
    <message>
        <source>Gamepad (not plugged in)</source>
        <translation>Gamepad (nicht angeschlossen)</translation>
    </message>
    <message>
        <source>Computer: Easy</source>
        <translation>Computer: Leicht</translation>
    </message>
    <message>
        <source>Computer: Normal</source>
        <translation>Computer: Mittel</translation>
    </message>
    <message>
        <source>Computer: Hard</source>
        <translation>Computer: Schwer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Player &amp;1 (top):</source>
        <translation>Spieler &amp;1 (oben):</translation>
    </message>
    <message>
        <source>Player &amp;2 (bottom):</source>
        <translation>Spieler &amp;2 (unten):</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Key test...</source>
        <translation>Tastentest …</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>Sound&amp;effekte</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>Player %1 left: %2</source>
        <translation>Spieler %1 links: %2</translation>
    </message>
    <message>
        <source>Player %1 right: %2</source>
        <translation>Spieler %1 rechts: %2</translation>
    </message>
    <message>
        <source>Press the key for player %1&apos;s left; Esc cancels.</source>
        <translation>Taste für Spieler %1 links drücken; Esc bricht ab.</translation>
    </message>
    <message>
        <source>Press the key for player %1&apos;s right; Esc cancels.</source>
        <translation>Taste für Spieler %1 rechts drücken; Esc bricht ab.</translation>
    </message>
    <message>
        <source>That key cannot be used: the keyboard does not say which key it is.</source>
        <translation>Diese Taste ist nicht nutzbar: Die Tastatur meldet nicht, welche Taste es ist.</translation>
    </message>
    <message>
        <source>Network delay, in ticks</source>
        <translation>Netzwerkverzögerung, in Takten</translation>
    </message>
</context>
<context>
    <name>PingBopple</name>
    <message>
        <source>These rules cannot be played, so no game was started.</source>
        <translation>Diese Regeln lassen sich nicht spielen, darum wurde kein Spiel gestartet.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>P2 score</source>
        <translation>S2 Pkt.</translation>
    </message>
    <message>
        <source>P1 score</source>
        <translation>S1 Pkt.</translation>
    </message>
    <message>
        <source>Player 1 score: %1</source>
        <translation>Spieler 1 Punkte: %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>Spieler 2 Punkte: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>The replay could not be opened: %1</source>
        <translation>Die Wiederholung konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>This file is not a Vurod Bopple replay.</source>
        <translation>Diese Datei ist keine Wiederholung von Vurod Bopple.</translation>
    </message>
    <message>
        <source>This replay was made by another version of Vurod Bopple.</source>
        <translation>Diese Wiederholung stammt aus einer anderen Version von Vurod Bopple.</translation>
    </message>
    <message>
        <source>This replay is incomplete: the file ends too soon.</source>
        <translation>Diese Wiederholung ist unvollständig: Die Datei endet zu früh.</translation>
    </message>
    <message>
        <source>This file is too large to be a replay.</source>
        <translation>Diese Datei ist zu groß für eine Wiederholung.</translation>
    </message>
    <message>
        <source>This replay does not play out as it was recorded: it was changed, or made by other rules.</source>
        <translation>Diese Wiederholung läuft nicht so ab, wie sie aufgenommen wurde: Sie wurde verändert oder mit anderen Regeln erstellt.</translation>
    </message>
    <message>
        <source>This replay is damaged.</source>
        <translation>Diese Wiederholung ist beschädigt.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1</source>
        <translation>Die Wiederholung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 was not saved: the game lasted longer than a replay file can hold (24 hours, pauses included).</source>
        <translation>%1 wurde nicht gespeichert: Das Spiel dauerte länger, als eine Wiederholungsdatei fassen kann (24 Stunden, Pausen eingeschlossen).</translation>
    </message>
    <message>
        <source>%1 was not saved: the game has more inputs than a replay file can hold.</source>
        <translation>%1 wurde nicht gespeichert: Das Spiel hat mehr Eingaben, als eine Wiederholungsdatei fassen kann.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game does not play out as it was recorded.</source>
        <translation>%1 wurde nicht gespeichert: Das Spiel läuft nicht so ab, wie es aufgezeichnet wurde.</translation>
    </message>
    <message>
        <source>Vurod Bopple replays (*%1)</source>
        <translation>Vurod-Bopple-Wiederholungen (*%1)</translation>
    </message>
</context>
<context>
    <name>ReplayText</name>
    <message>
        <source>keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>computer (easy)</source>
        <translation>Computer (leicht)</translation>
    </message>
    <message>
        <source>computer (hard)</source>
        <translation>Computer (schwer)</translation>
    </message>
    <message>
        <source>computer (normal)</source>
        <translation>Computer (normal)</translation>
    </message>
    <message>
        <source>Player 1: %1    Player 2: %2</source>
        <translation>Spieler 1: %1    Spieler 2: %2</translation>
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
        <translation>Wiederholung öffnen</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Wiederholung speichern</translation>
    </message>
    <message>
        <source>Vurod Bopple Replay</source>
        <translation>Vurod Bopple – Wiederholung</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>The last games played, and a replay opened from a file</source>
        <translation>Die letzten Spiele und eine aus einer Datei geöffnete Wiederholung</translation>
    </message>
    <message>
        <source>&amp;Save Replay...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Export Video...</source>
        <translation>&amp;Video exportieren...</translation>
    </message>
    <message>
        <source>From a file: %1</source>
        <translation>Aus einer Datei: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Waiting for the other player on port %1...</source>
        <translation>Warte an Port %1 auf den anderen Spieler&#xa0;…</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbinde mit %1&#xa0;…</translation>
    </message>
    <message>
        <source>Connection lost: the other player is gone.</source>
        <translation>Verbindung verloren: Der andere Spieler ist weg.</translation>
    </message>
    <message>
        <source>The other player&apos;s game sent something this one does not understand, so the connection was closed.</source>
        <translation>Das Spiel des anderen Spielers hat etwas gesendet, das dieses Spiel nicht versteht. Die Verbindung wurde getrennt.</translation>
    </message>
    <message>
        <source>The other player&apos;s game speaks network version %1; this one speaks version %2. Both players need the same version.</source>
        <translation>Das Spiel des anderen Spielers nutzt die Netzwerkversion %1, dieses die Version %2. Beide Spieler brauchen dieselbe Version.</translation>
    </message>
    <message>
        <source>The other player&apos;s game sent something this one did not expect, so the connection was closed.</source>
        <translation>Das Spiel des anderen Spielers hat etwas Unerwartetes gesendet. Die Verbindung wurde getrennt.</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>Der andere Spieler hat das Spiel verlassen.</translation>
    </message>
    <message>
        <source>The two games went out of step, so the game has ended.</source>
        <translation>Die beiden Spiele laufen nicht mehr synchron, darum wurde das Spiel beendet.</translation>
    </message>
    <message>
        <source>The other player&apos;s game could not understand this one, so the connection was closed.</source>
        <translation>Das Spiel des anderen Spielers hat dieses Spiel nicht verstanden. Die Verbindung wurde getrennt.</translation>
    </message>
    <message>
        <source>The host already has another player.</source>
        <translation>Der Host hat schon einen Mitspieler.</translation>
    </message>
    <message>
        <source>Connected to %1, round trip %2 ms.</source>
        <translation>Verbunden mit %1, Ping %2&#xa0;ms.</translation>
    </message>
    <message>
        <source>Connected to %1, round trip %2 ms. You play the bottom paddle; the host is choosing the game.</source>
        <translation>Verbunden mit %1, Ping %2 ms. Du spielst unten; der Host wählt das Spiel.</translation>
    </message>
    <message>
        <source>Player 2 joined from %1, round trip %2 ms. Choose the game.</source>
        <translation>Spieler 2 ist von %1 beigetreten, Ping %2 ms. Wähle das Spiel.</translation>
    </message>
    <message>
        <source>Both players ended the game with Esc.</source>
        <translation>Beide Spieler haben das Spiel mit Esc beendet.</translation>
    </message>
    <message>
        <source>Player %1 ended the game with Esc.</source>
        <translation>Spieler %1 hat das Spiel mit Esc beendet.</translation>
    </message>
    <message>
        <source>You left the network game: the other player&apos;s game stopped answering.</source>
        <translation>Du hast das Netzwerkspiel verlassen: Das Spiel des anderen Spielers antwortete nicht mehr.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. Asking the router to let players in from the internet...</source>
        <translation>Warte an Port %1 auf einen Spieler. Der Router wird gebeten, Spieler aus dem Internet hereinzulassen …</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. Over the internet they join at %2 port %3.</source>
        <translation>Warte an Port %1 auf einen Spieler. Über das Internet tritt er unter %2, Port %3 bei.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. No router answered, so players outside this network cannot join; players on this network can.</source>
        <translation>Warte an Port %1 auf einen Spieler. Kein Router hat geantwortet, daher können Spieler außerhalb dieses Netzwerks nicht beitreten; Spieler in diesem Netzwerk schon.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. The router would not open the port, so players outside this network cannot join; players on this network can.</source>
        <translation>Warte an Port %1 auf einen Spieler. Der Router hat den Port nicht geöffnet, daher können Spieler außerhalb dieses Netzwerks nicht beitreten; Spieler in diesem Netzwerk schon.</translation>
    </message>
</context>
<context>
    <name>StartingScreen</name>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Netzwerk</translation>
    </message>
    <message>
        <source>Open &amp;Replay...</source>
        <translation>&amp;Wiederholung...</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>FFmpeg could not be started: %1</source>
        <translation>FFmpeg konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read: %1</source>
        <translation>Die Klänge des Spiels konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The sound could not be written: %1</source>
        <translation>Der Ton konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>Das Video konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>FFmpeg stopped with an error.</source>
        <translation>FFmpeg wurde mit einem Fehler beendet.</translation>
    </message>
    <message>
        <source>FFmpeg stopped with an error: %1</source>
        <translation>FFmpeg wurde mit einem Fehler beendet: %1</translation>
    </message>
    <message>
        <source>The video could not be saved as %1.</source>
        <translation>Das Video konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The video was saved as %1.</source>
        <translation>Das Video wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Exporting a video needs FFmpeg, which is not installed.</source>
        <translation>Für den Videoexport wird FFmpeg benötigt, das nicht installiert ist.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Video exportieren</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>WebM-Video (*.webm)</translation>
    </message>
    <message>
        <source>Exporting the video...</source>
        <translation>Video wird exportiert&#xa0;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the other player...</source>
        <translation>Warte auf den anderen Spieler&#xa0;…</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
</context>
<context>
    <name>WinForm</name>
    <message>
        <source>Player 2 Wins!</source>
        <translation>Spieler 2 siegt</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation>Spieler 1 siegt</translation>
    </message>
    <message>
        <source>   Tie Game!</source>
        <translation>      Remis!</translation>
    </message>
    <message>
        <source>Play Again!</source>
        <translation>Nochmal spielen!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zum Menü</translation>
    </message>
    <message>
        <source>Player 1 %1 : %2 Player 2</source>
        <translation>Spieler 1 %1 : %2 Spieler 2</translation>
    </message>
    <message>
        <source>&amp;Watch Replay</source>
        <translation>&amp;Wiederholung</translation>
    </message>
</context>
</TS>
