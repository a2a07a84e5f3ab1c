<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>This game was made by:</source>
        <translation>Twórca gry:</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Wersja 1.0</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Naciśnij dowolny klawisz</translation>
    </message>
    <message>
        <source>About Vurod Bopple</source>
        <translation>O grze Vurod Bopple</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Go!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>Player %1 scores, %2 to %3</source>
        <translation>Punkt dla gracza %1, %2 do %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 do %3</translation>
    </message>
    <message numerus="yes">
        <source>%n points scored, %1 to %2</source>
        <translation>
            <numerusform>%n punkt zdobyty, %1 do %2</numerusform>
            <numerusform>%n punkty zdobyte, %1 do %2</numerusform>
            <numerusform>%n punktów zdobytych, %1 do %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EnetTransport</name>
    <message>
        <source>Port %1 is in use or reserved: try another port.</source>
        <translation>Port %1 jest zajęty lub zarezerwowany: wybierz inny port.</translation>
    </message>
    <message>
        <source>%1 could not be looked up in time.</source>
        <translation>Wyszukiwanie %1 trwało zbyt długo.</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Pod adresem %1 nie odpowiedziała żadna gra.</translation>
    </message>
    <message>
        <source>Network play needs an IPv4 address, not %1.</source>
        <translation>Gra sieciowa wymaga adresu IPv4, a nie %1.</translation>
    </message>
    <message>
        <source>%1 has no IPv4 address; network play needs one.</source>
        <translation>%1 nie ma adresu IPv4, a gra sieciowa go wymaga.</translation>
    </message>
    <message>
        <source>%1 could not be found. Check the name or address.</source>
        <translation>Nie znaleziono %1. Sprawdź nazwę lub adres.</translation>
    </message>
    <message>
        <source>The network cannot be used on this computer.</source>
        <translation>Na tym komputerze nie można korzystać z sieci.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Custom Rules</source>
        <translation>Własne zasady</translation>
    </message>
    <message>
        <source>Number of Balls</source>
        <translation>Liczba piłek</translation>
    </message>
    <message>
        <source>Time Limit (seconds)</source>
        <translation>Czas gry (sekundy)</translation>
    </message>
    <message>
        <source>Regeneration Time(seconds)</source>
        <translation>Czas odnowy (sekundy)</translation>
    </message>
    <message>
        <source>Balls regenerated</source>
        <translation>Nowe piłki</translation>
    </message>
    <message>
        <source>Game Speed</source>
        <translation>Tempo gry</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Regenerating Balls</source>
        <translation>Odnawianie piłek</translation>
    </message>
    <message>
        <source>Balls Bounce off each other</source>
        <translation>Piłki odbijają się od siebie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You must fill out everything</source>
        <translation>Wypełnij wszystkie pola</translation>
    </message>
    <message>
        <source>Number of balls is too high or too low</source>
        <translation>Za dużo lub za mało piłek</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Player 1 is the top paddle</source>
        <translation>Gracz 1 gra górną paletką</translation>
    </message>
    <message>
        <source>Player 2 is the bottom paddle</source>
        <translation>Gracz 2 gra dolną paletką</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>LEFT :</source>
        <translation>Lewo:</translation>
    </message>
    <message>
        <source>left key</source>
        <translation>←</translation>
    </message>
    <message>
        <source>RIGHT :</source>
        <translation>Prawo:</translation>
    </message>
    <message>
        <source>right key</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>If the ball hits the paddle on the side, then the ball will start to bounce inside the paddle, giving you a chance to save the ball! </source>
        <translation>Jeśli piłka uderzy w bok paletki, zacznie odbijać się w jej wnętrzu – to twoja szansa, by ją uratować! </translation>
    </message>
    <message>
        <source>Press Esc to stop playing in the middle of a game</source>
        <translation>Esc przerywa trwającą grę</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Powrót</translation>
    </message>
    <message>
        <source>Other keys</source>
        <translation>Inne klawisze</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>Pause the game, or go on</source>
        <translation>Pauza lub dalsza gra</translation>
    </message>
    <message>
        <source>Sound off, or on again</source>
        <translation>Wyłączenie lub włączenie dźwięku</translation>
    </message>
    <message>
        <source>The field fills the screen, or not</source>
        <translation>Pole gry na pełnym ekranie lub nie</translation>
    </message>
    <message>
        <source>Ctrl+Plus</source>
        <translation>Ctrl+Plus</translation>
    </message>
    <message>
        <source>Larger windows</source>
        <translation>Większe okna</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+Minus</translation>
    </message>
    <message>
        <source>Smaller windows</source>
        <translation>Mniejsze okna</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Windows at their normal size</source>
        <translation>Okna w zwykłym rozmiarze</translation>
    </message>
    <message>
        <source>1 to 4</source>
        <translation>1–4</translation>
    </message>
    <message>
        <source>Start a mode, on the mode select</source>
        <translation>Start trybu, przy wyborze trybu</translation>
    </message>
    <message>
        <source>Options, between games</source>
        <translation>Opcje, między grami</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is the game&apos;s back key</source>
        <translation>%1 to w grze klawisz powrotu</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s pause key</source>
        <translation>%1 to w grze klawisz pauzy</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s Options key</source>
        <translation>%1 otwiera w grze opcje</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s full screen key</source>
        <translation>%1 przełącza w grze pełny ekran</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s mute key</source>
        <translation>%1 wycisza w grze dźwięk</translation>
    </message>
    <message>
        <source>%1 belongs to the desktop</source>
        <translation>%1 należy do pulpitu</translation>
    </message>
    <message>
        <source>%1 is a lock key: it changes what other keys type</source>
        <translation>%1 to klawisz blokady: zmienia działanie innych klawiszy</translation>
    </message>
    <message>
        <source>%1 is not a key of this keyboard</source>
        <translation>Na tej klawiaturze nie ma klawisza %1</translation>
    </message>
    <message>
        <source>%1 is already player %2&apos;s left key</source>
        <translation>Klawisz %1 ma już gracz %2 (w lewo)</translation>
    </message>
    <message>
        <source>%1 is already player %2&apos;s right key</source>
        <translation>Klawisz %1 ma już gracz %2 (w prawo)</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Lewy Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Prawy Shift</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Lewy Ctrl</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Prawy Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Lewy Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Prawy Alt</translation>
    </message>
    <message>
        <source>Left Meta</source>
        <translation>Lewy Meta</translation>
    </message>
    <message>
        <source>Right Meta</source>
        <translation>Prawy Meta</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Lewy Super</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Prawy Super</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>AltGr</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter (num.)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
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
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print Screen</translation>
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
        <translation>Num %1</translation>
    </message>
</context>
<context>
    <name>KeyTest</name>
    <message>
        <source>Your keyboard cannot report this combination; choose other keys or a gamepad.</source>
        <translation>Twoja klawiatura nie rozpoznaje tej kombinacji; wybierz inne klawisze lub pad.</translation>
    </message>
    <message>
        <source>Key test</source>
        <translation>Test klawiszy</translation>
    </message>
    <message>
        <source>Both players: hold your keys, alone and together. Each key lights while the game hears it.</source>
        <translation>Obaj gracze: przytrzymajcie swoje klawisze, osobno i razem. Klawisz świeci, dopóki gra go wykrywa.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Esc goes back to Options.</source>
        <translation>Esc wraca do opcji.</translation>
    </message>
    <message>
        <source>left: %1</source>
        <translation>lewo: %1</translation>
    </message>
    <message>
        <source>right: %1</source>
        <translation>prawo: %1</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>CLASSIC BOPPLE</source>
        <translation>KLASYCZNE BOPPLE</translation>
    </message>
    <message>
        <source>VUROD BOPPLE</source>
        <translation>VUROD BOPPLE</translation>
    </message>
    <message>
        <source>PARTY BOPPLE</source>
        <translation>IMPREZOWE BOPPLE</translation>
    </message>
    <message>
        <source>BOUNCE BOPPLE</source>
        <translation>SKOCZNE BOPPLE</translation>
    </message>
    <message>
        <source>Custom Rules</source>
        <translation>Własne zasady</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Powrót</translation>
    </message>
    <message>
        <source>Classic Bopple</source>
        <translation>Klasyczne Bopple</translation>
    </message>
    <message>
        <source>Vurod Bopple</source>
        <translation>Vurod Bopple</translation>
    </message>
    <message>
        <source>Party Bopple</source>
        <translation>Imprezowe Bopple</translation>
    </message>
    <message>
        <source>Bounce Bopple</source>
        <translation>Skoczne Bopple</translation>
    </message>
</context>
<context>
    <name>MuteKey</name>
    <message>
        <source>Sound off</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Brak wyjścia dźwięku</translation>
    </message>
</context>
<context>
    <name>NetworkWindow</name>
    <message>
        <source>Network Play</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Utwórz grę</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Port tworzonej gry</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Utwórz</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Dołącz do gry</translation>
    </message>
    <message>
        <source>Host&apos;s name or address</source>
        <translation>Nazwa lub adres hosta</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>Ad&amp;res:</translation>
    </message>
    <message>
        <source>Port to join</source>
        <translation>Port gry, do której dołączasz</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Dołącz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535.</source>
        <translation>Podaj port od 1 do 65535.</translation>
    </message>
    <message>
        <source>Enter the host&apos;s name or address.</source>
        <translation>Podaj nazwę lub adres hosta.</translation>
    </message>
    <message>
        <source>Games on this network</source>
        <translation>Gry w tej sieci</translation>
    </message>
    <message>
        <source>&amp;Games on this network:</source>
        <translation>&amp;Gry w tej sieci:</translation>
    </message>
    <message>
        <source>host chooses</source>
        <translation>wybiera host</translation>
    </message>
    <message>
        <source>No games found on this network</source>
        <translation>Nie znaleziono gier w tej sieci</translation>
    </message>
    <message>
        <source>%1 (%2): %3, version %4</source>
        <translation>%1 (%2): %3, wersja %4</translation>
    </message>
    <message>
        <source>%1 (%2): %3, version %4 (cannot join: another version)</source>
        <translation>%1 (%2): %3, wersja %4 (inna wersja: nie można dołączyć)</translation>
    </message>
    <message>
        <source>%1 runs another version of the game (%2), so you cannot join it: both players need the same version.</source>
        <translation>%1 ma inną wersję gry (%2), więc nie możesz dołączyć: obaj gracze potrzebują tej samej wersji.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>System</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Rozmiar okna</translation>
    </message>
    <message>
        <source>Play in full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Wysoki kontrast</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Pauzuj, gdy okno nie jest aktywne</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>Restart the game to see the new language.</source>
        <translation>Uruchom grę ponownie, aby zobaczyć nowy język.</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>Za duże dla tego ekranu</translation>
    </message>
    <message>
        <source>No sound output was found.</source>
        <translation>Nie znaleziono wyjścia dźwięku.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Gamepad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Gamepad (not plugged in)</source>
        <translation>Pad (niepodłączony)</translation>
    </message>
    <message>
        <source>Computer: Easy</source>
        <translation>Komputer: łatwy</translation>
    </message>
    <message>
        <source>Computer: Normal</source>
        <translation>Komputer: średni</translation>
    </message>
    <message>
        <source>Computer: Hard</source>
        <translation>Komputer: trudny</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ustaw domyślne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Player &amp;1 (top):</source>
        <translation>Gracz &amp;1 (góra):</translation>
    </message>
    <message>
        <source>Player &amp;2 (bottom):</source>
        <translation>Gracz &amp;2 (dół):</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Key test...</source>
        <translation>Test klawiszy…</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Efekty</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>naciśnij klawisz</translation>
    </message>
    <message>
        <source>Player %1 left: %2</source>
        <translation>Gracz %1, w lewo: %2</translation>
    </message>
    <message>
        <source>Player %1 right: %2</source>
        <translation>Gracz %1, w prawo: %2</translation>
    </message>
    <message>
        <source>Press the key for player %1&apos;s left; Esc cancels.</source>
        <translation>Naciśnij klawisz gracza %1 (w lewo); Esc anuluje.</translation>
    </message>
    <message>
        <source>Press the key for player %1&apos;s right; Esc cancels.</source>
        <translation>Naciśnij klawisz gracza %1 (w prawo); Esc anuluje.</translation>
    </message>
    <message>
        <source>That key cannot be used: the keyboard does not say which key it is.</source>
        <translation>Tego klawisza nie można użyć: klawiatura nie podaje, który to klawisz.</translation>
    </message>
    <message>
        <source>Network delay, in ticks</source>
        <translation>Opóźnienie sieci, w taktach</translation>
    </message>
</context>
<context>
    <name>PingBopple</name>
    <message>
        <source>These rules cannot be played, so no game was started.</source>
        <translation>Według tych zasad nie da się grać, więc gra nie została rozpoczęta.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>P2 score</source>
        <translation>G2 wynik</translation>
    </message>
    <message>
        <source>P1 score</source>
        <translation>G1 wynik</translation>
    </message>
    <message>
        <source>Player 1 score: %1</source>
        <translation>Wynik gracza 1: %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>Wynik gracza 2: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Pozostały czas: %1</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>The replay could not be opened: %1</source>
        <translation>Nie udało się otworzyć powtórki: %1</translation>
    </message>
    <message>
        <source>This file is not a Vurod Bopple replay.</source>
        <translation>Ten plik nie jest powtórką z Vurod Bopple.</translation>
    </message>
    <message>
        <source>This replay was made by another version of Vurod Bopple.</source>
        <translation>Ta powtórka pochodzi z innej wersji Vurod Bopple.</translation>
    </message>
    <message>
        <source>This replay is incomplete: the file ends too soon.</source>
        <translation>Ta powtórka jest niepełna: plik kończy się za wcześnie.</translation>
    </message>
    <message>
        <source>This file is too large to be a replay.</source>
        <translation>Ten plik jest za duży, by był powtórką.</translation>
    </message>
    <message>
        <source>This replay does not play out as it was recorded: it was changed, or made by other rules.</source>
        <translation>Ta powtórka nie przebiega tak, jak ją nagrano: została zmieniona albo powstała według innych zasad.</translation>
    </message>
    <message>
        <source>This replay is damaged.</source>
        <translation>Ta powtórka jest uszkodzona.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1</source>
        <translation>Nie udało się zapisać powtórki: %1</translation>
    </message>
    <message>
        <source>%1 was not saved: the game lasted longer than a replay file can hold (24 hours, pauses included).</source>
        <translation>Nie zapisano %1: gra trwała dłużej, niż może pomieścić plik powtórki (24 godziny, wliczając pauzy).</translation>
    </message>
    <message>
        <source>%1 was not saved: the game has more inputs than a replay file can hold.</source>
        <translation>Nie zapisano %1: gra ma więcej ruchów, niż może pomieścić plik powtórki.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game does not play out as it was recorded.</source>
        <translation>Nie zapisano %1: gra nie przebiega tak, jak ją nagrano.</translation>
    </message>
    <message>
        <source>Vurod Bopple replays (*%1)</source>
        <translation>Powtórki Vurod Bopple (*%1)</translation>
    </message>
</context>
<context>
    <name>ReplayText</name>
    <message>
        <source>keys</source>
        <translation>klawiatura</translation>
    </message>
    <message>
        <source>gamepad</source>
        <translation>gamepad</translation>
    </message>
    <message>
        <source>network</source>
        <translation>sieć</translation>
    </message>
    <message>
        <source>computer (easy)</source>
        <translation>komputer (łatwy)</translation>
    </message>
    <message>
        <source>computer (hard)</source>
        <translation>komputer (trudny)</translation>
    </message>
    <message>
        <source>computer (normal)</source>
        <translation>komputer (normalny)</translation>
    </message>
    <message>
        <source>Player 1: %1    Player 2: %2</source>
        <translation>Gracz 1: %1    Gracz 2: %2</translation>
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
        <translation>Otwórz powtórkę</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Zapisz powtórkę</translation>
    </message>
    <message>
        <source>Vurod Bopple Replay</source>
        <translation>Vurod Bopple – Powtórka</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Boisko</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>The last games played, and a replay opened from a file</source>
        <translation>Ostatnie gry i powtórka otwarta z pliku</translation>
    </message>
    <message>
        <source>&amp;Save Replay...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>&amp;Export Video...</source>
        <translation>&amp;Eksportuj wideo...</translation>
    </message>
    <message>
        <source>From a file: %1</source>
        <translation>Z pliku: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Zapisano jako %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Waiting for the other player on port %1...</source>
        <translation>Oczekiwanie na drugiego gracza na porcie %1…</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Łączenie z %1…</translation>
    </message>
    <message>
        <source>Connection lost: the other player is gone.</source>
        <translation>Utracono połączenie: drugi gracz zniknął.</translation>
    </message>
    <message>
        <source>The other player&apos;s game sent something this one does not understand, so the connection was closed.</source>
        <translation>Gra drugiego gracza wysłała coś, czego ta gra nie rozumie, więc połączenie zostało zamknięte.</translation>
    </message>
    <message>
        <source>The other player&apos;s game speaks network version %1; this one speaks version %2. Both players need the same version.</source>
        <translation>Gra drugiego gracza używa wersji sieciowej %1, a ta – wersji %2. Obaj gracze potrzebują tej samej wersji.</translation>
    </message>
    <message>
        <source>The other player&apos;s game sent something this one did not expect, so the connection was closed.</source>
        <translation>Gra drugiego gracza wysłała coś nieoczekiwanego, więc połączenie zostało zamknięte.</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>Drugi gracz opuścił grę.</translation>
    </message>
    <message>
        <source>The two games went out of step, so the game has ended.</source>
        <translation>Obie gry straciły synchronizację, więc rozgrywka została przerwana.</translation>
    </message>
    <message>
        <source>The other player&apos;s game could not understand this one, so the connection was closed.</source>
        <translation>Gra drugiego gracza nie zrozumiała tej gry, więc połączenie zostało zamknięte.</translation>
    </message>
    <message>
        <source>The host already has another player.</source>
        <translation>Host ma już drugiego gracza.</translation>
    </message>
    <message>
        <source>Connected to %1, round trip %2 ms.</source>
        <translation>Połączono z %1, ping %2 ms.</translation>
    </message>
    <message>
        <source>Connected to %1, round trip %2 ms. You play the bottom paddle; the host is choosing the game.</source>
        <translation>Połączono z %1, ping %2 ms. Grasz dolną paletką; host wybiera grę.</translation>
    </message>
    <message>
        <source>Player 2 joined from %1, round trip %2 ms. Choose the game.</source>
        <translation>Gracz 2 dołączył z %1, ping %2 ms. Wybierz grę.</translation>
    </message>
    <message>
        <source>Both players ended the game with Esc.</source>
        <translation>Obaj gracze zakończyli grę klawiszem Esc.</translation>
    </message>
    <message>
        <source>Player %1 ended the game with Esc.</source>
        <translation>Gracz %1 zakończył grę klawiszem Esc.</translation>
    </message>
    <message>
        <source>You left the network game: the other player&apos;s game stopped answering.</source>
        <translation>Opuszczono grę sieciową: gra drugiego gracza przestała odpowiadać.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. Asking the router to let players in from the internet...</source>
        <translation>Oczekiwanie na gracza na porcie %1. Prośba do routera o wpuszczanie graczy z internetu…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. Over the internet they join at %2 port %3.</source>
        <translation>Oczekiwanie na gracza na porcie %1. Przez internet dołącza pod adresem %2, port %3.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. No router answered, so players outside this network cannot join; players on this network can.</source>
        <translation>Oczekiwanie na gracza na porcie %1. Żaden router nie odpowiedział, więc gracze spoza tej sieci nie mogą dołączyć; gracze z tej sieci mogą.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. The router would not open the port, so players outside this network cannot join; players on this network can.</source>
        <translation>Oczekiwanie na gracza na porcie %1. Router nie otworzył portu, więc gracze spoza tej sieci nie mogą dołączyć; gracze z tej sieci mogą.</translation>
    </message>
</context>
<context>
    <name>StartingScreen</name>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Sieć</translation>
    </message>
    <message>
        <source>Open &amp;Replay...</source>
        <translation>&amp;Powtórka...</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>FFmpeg could not be started: %1</source>
        <translation>Nie udało się uruchomić FFmpeg: %1</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read: %1</source>
        <translation>Nie udało się odczytać dźwięków gry: %1</translation>
    </message>
    <message>
        <source>The sound could not be written: %1</source>
        <translation>Nie udało się zapisać dźwięku: %1</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>Nie udało się zapisać filmu w %1: %2</translation>
    </message>
    <message>
        <source>FFmpeg stopped with an error.</source>
        <translation>FFmpeg zatrzymał się z błędem.</translation>
    </message>
    <message>
        <source>FFmpeg stopped with an error: %1</source>
        <translation>FFmpeg zatrzymał się z błędem: %1</translation>
    </message>
    <message>
        <source>The video could not be saved as %1.</source>
        <translation>Nie udało się zapisać filmu jako %1.</translation>
    </message>
    <message>
        <source>The video was saved as %1.</source>
        <translation>Film zapisano jako %1.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Eksport został anulowany.</translation>
    </message>
    <message>
        <source>Exporting a video needs FFmpeg, which is not installed.</source>
        <translation>Eksport filmu wymaga programu FFmpeg, który nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Eksportuj film</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>Film WebM (*.webm)</translation>
    </message>
    <message>
        <source>Exporting the video...</source>
        <translation>Eksportowanie filmu…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the other player...</source>
        <translation>Oczekiwanie na drugiego gracza…</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>WinForm</name>
    <message>
        <source>Player 2 Wins!</source>
        <translation>Gracz 2 górą!</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation>Gracz 1 górą!</translation>
    </message>
    <message>
        <source>   Tie Game!</source>
        <translation>      Remis!</translation>
    </message>
    <message>
        <source>Play Again!</source>
        <translation>Jeszcze raz!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Do menu</translation>
    </message>
    <message>
        <source>Player 1 %1 : %2 Player 2</source>
        <translation>Gracz 1 %1 : %2 Gracz 2</translation>
    </message>
    <message>
        <source>&amp;Watch Replay</source>
        <translation>&amp;Obejrzyj powtórkę</translation>
    </message>
</context>
</TS>
