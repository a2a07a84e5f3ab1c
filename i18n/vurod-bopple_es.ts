<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>This game was made by:</source>
        <translation>Juego creado por:</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Pulsa cualquier tecla</translation>
    </message>
    <message>
        <source>About Vurod Bopple</source>
        <translation>Acerca de Vurod Bopple</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Go!</source>
        <translation>¡Ya!</translation>
    </message>
    <message>
        <source>Player %1 scores, %2 to %3</source>
        <translation>Punto para el jugador %1, %2 a %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>%n points scored, %1 to %2</source>
        <translation>
            <numerusform>%n punto marcado, %1 a %2</numerusform>
            <numerusform>%n puntos marcados, %1 a %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EnetTransport</name>
    <message>
        <source>Port %1 is in use or reserved: try another port.</source>
        <translation>El puerto %1 está ocupado o reservado: prueba con otro.</translation>
    </message>
    <message>
        <source>%1 could not be looked up in time.</source>
        <translation>La búsqueda de %1 ha tardado demasiado.</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Ninguna partida ha respondido en %1.</translation>
    </message>
    <message>
        <source>Network play needs an IPv4 address, not %1.</source>
        <translation>El juego en red necesita una dirección IPv4, no %1.</translation>
    </message>
    <message>
        <source>%1 has no IPv4 address; network play needs one.</source>
        <translation>%1 no tiene dirección IPv4 y el juego en red la necesita.</translation>
    </message>
    <message>
        <source>%1 could not be found. Check the name or address.</source>
        <translation>No se encuentra %1. Comprueba el nombre o la dirección.</translation>
    </message>
    <message>
        <source>The network cannot be used on this computer.</source>
        <translation>No se puede usar la red en este ordenador.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Custom Rules</source>
        <translation>Reglas personalizadas</translation>
    </message>
    <message>
        <source>Number of Balls</source>
        <translation>Nº de pelotas</translation>
    </message>
    <message>
        <source>Time Limit (seconds)</source>
        <translation>Duración (segundos)</translation>
    </message>
    <message>
        <source>Regeneration Time(seconds)</source>
        <translation>Reaparición (segundos)</translation>
    </message>
    <message>
        <source>Balls regenerated</source>
        <translation>Pelotas por vez</translation>
    </message>
    <message>
        <source>Game Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Regenerating Balls</source>
        <translation>Las pelotas reaparecen</translation>
    </message>
    <message>
        <source>Balls Bounce off each other</source>
        <translation>Rebotes entre pelotas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You must fill out everything</source>
        <translation>Tienes que rellenar todos los campos</translation>
    </message>
    <message>
        <source>Number of balls is too high or too low</source>
        <translation>El número de pelotas es demasiado alto o demasiado bajo</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Player 1 is the top paddle</source>
        <translation>Jugador 1: pala de arriba</translation>
    </message>
    <message>
        <source>Player 2 is the bottom paddle</source>
        <translation>Jugador 2: pala de abajo</translation>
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
        <translation>IZQ.:</translation>
    </message>
    <message>
        <source>left key</source>
        <translation>tecla ←</translation>
    </message>
    <message>
        <source>RIGHT :</source>
        <translation>DER.:</translation>
    </message>
    <message>
        <source>right key</source>
        <translation>tecla →</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>If the ball hits the paddle on the side, then the ball will start to bounce inside the paddle, giving you a chance to save the ball! </source>
        <translation>Si la pelota da en el lateral de la pala, empezará a rebotar dentro de ella: ¡una ocasión para salvarla!</translation>
    </message>
    <message>
        <source>Press Esc to stop playing in the middle of a game</source>
        <translation>Pulsa Esc para dejar la partida a medias</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Other keys</source>
        <translation>Otras teclas</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Pause the game, or go on</source>
        <translation>Pausar la partida o seguir</translation>
    </message>
    <message>
        <source>Sound off, or on again</source>
        <translation>Quitar el sonido o volver a ponerlo</translation>
    </message>
    <message>
        <source>The field fills the screen, or not</source>
        <translation>Campo a pantalla completa o no</translation>
    </message>
    <message>
        <source>Ctrl+Plus</source>
        <translation>Ctrl+Más</translation>
    </message>
    <message>
        <source>Larger windows</source>
        <translation>Ventanas más grandes</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+Menos</translation>
    </message>
    <message>
        <source>Smaller windows</source>
        <translation>Ventanas más pequeñas</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Windows at their normal size</source>
        <translation>Ventanas a su tamaño normal</translation>
    </message>
    <message>
        <source>1 to 4</source>
        <translation>1 a 4</translation>
    </message>
    <message>
        <source>Start a mode, on the mode select</source>
        <translation>Empezar un modo, en la elección de modo</translation>
    </message>
    <message>
        <source>Options, between games</source>
        <translation>Opciones, entre partidas</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is the game&apos;s back key</source>
        <translation>%1 es la tecla del juego para volver</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s pause key</source>
        <translation>%1 es la tecla de pausa del juego</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s Options key</source>
        <translation>%1 es la tecla de Opciones del juego</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s full screen key</source>
        <translation>%1 es la tecla de pantalla completa del juego</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s mute key</source>
        <translation>%1 es la tecla del juego para silenciar</translation>
    </message>
    <message>
        <source>%1 belongs to the desktop</source>
        <translation>%1 está reservada al escritorio</translation>
    </message>
    <message>
        <source>%1 is a lock key: it changes what other keys type</source>
        <translation>%1 es una tecla de bloqueo: cambia lo que escriben las demás teclas</translation>
    </message>
    <message>
        <source>%1 is not a key of this keyboard</source>
        <translation>%1 no es una tecla de este teclado</translation>
    </message>
    <message>
        <source>%1 is already player %2&apos;s left key</source>
        <translation>%1 ya es la tecla izquierda del jugador %2</translation>
    </message>
    <message>
        <source>%1 is already player %2&apos;s right key</source>
        <translation>%1 ya es la tecla derecha del jugador %2</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Mayús izquierda</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Mayús derecha</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl izquierda</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl derecha</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt izquierda</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt derecha</translation>
    </message>
    <message>
        <source>Left Meta</source>
        <translation>Meta izquierda</translation>
    </message>
    <message>
        <source>Right Meta</source>
        <translation>Meta derecha</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Súper izquierda</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Súper derecha</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro (teclado num.)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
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
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloq Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Bloq Despl</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <translation>%1 (teclado num.)</translation>
    </message>
</context>
<context>
    <name>KeyTest</name>
    <message>
        <source>Your keyboard cannot report this combination; choose other keys or a gamepad.</source>
        <translation>Tu teclado no puede registrar esta combinación; elige otras teclas o un mando.</translation>
    </message>
    <message>
        <source>Key test</source>
        <translation>Prueba de teclas</translation>
    </message>
    <message>
        <source>Both players: hold your keys, alone and together. Each key lights while the game hears it.</source>
        <translation>Jugadores: mantened pulsadas vuestras teclas, por separado y a la vez. Cada tecla se ilumina mientras el juego la detecta.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Esc goes back to Options.</source>
        <translation>Esc vuelve a Opciones.</translation>
    </message>
    <message>
        <source>left: %1</source>
        <translation>izquierda: %1</translation>
    </message>
    <message>
        <source>right: %1</source>
        <translation>derecha: %1</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>CLASSIC BOPPLE</source>
        <translation>BOPPLE CLÁSICO</translation>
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
        <translation>BOPPLE REBOTE</translation>
    </message>
    <message>
        <source>Custom Rules</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Classic Bopple</source>
        <translation>Bopple clásico</translation>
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
        <translation>Bopple rebote</translation>
    </message>
</context>
<context>
    <name>MuteKey</name>
    <message>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Sin salida de sonido</translation>
    </message>
</context>
<context>
    <name>NetworkWindow</name>
    <message>
        <source>Network Play</source>
        <translation>Juego en red</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Crear partida</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Puerto de la partida creada</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>C&amp;rear</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Unirse a una partida</translation>
    </message>
    <message>
        <source>Host&apos;s name or address</source>
        <translation>Nombre o dirección del anfitrión</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Port to join</source>
        <translation>Puerto de la partida a la que unirse</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>Pu&amp;erto:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535.</source>
        <translation>Escribe un puerto del 1 al 65535.</translation>
    </message>
    <message>
        <source>Enter the host&apos;s name or address.</source>
        <translation>Escribe el nombre o la dirección del anfitrión.</translation>
    </message>
    <message>
        <source>Games on this network</source>
        <translation>Partidas en esta red</translation>
    </message>
    <message>
        <source>&amp;Games on this network:</source>
        <translation>Partidas en es&amp;ta red:</translation>
    </message>
    <message>
        <source>host chooses</source>
        <translation>elige el anfitrión</translation>
    </message>
    <message>
        <source>No games found on this network</source>
        <translation>No se encontraron partidas en esta red</translation>
    </message>
    <message>
        <source>%1 (%2): %3, version %4</source>
        <translation>%1 (%2): %3, versión %4</translation>
    </message>
    <message>
        <source>%1 (%2): %3, version %4 (cannot join: another version)</source>
        <translation>%1 (%2): %3, versión %4 (otra versión: no puedes unirte)</translation>
    </message>
    <message>
        <source>%1 runs another version of the game (%2), so you cannot join it: both players need the same version.</source>
        <translation>%1 usa otra versión del juego (%2), así que no puedes unirte: los dos jugadores necesitan la misma versión.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Tamaño de la ventana</translation>
    </message>
    <message>
        <source>Play in full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Pausar cuando la ventana pierda el foco</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Restart the game to see the new language.</source>
        <translation>Reinicia el juego para ver el nuevo idioma.</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>Demasiado grande para esta pantalla</translation>
    </message>
    <message>
        <source>No sound output was found.</source>
        <translation>No hay salida de sonido.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Gamepad %1</source>
        <translation>Mando %1</translation>
    </message>
    <message>
        <source>Gamepad (not plugged in)</source>
        <translation>Mando (desconectado)</translation>
    </message>
    <message>
        <source>Computer: Easy</source>
        <translation>Ordenador: fácil</translation>
    </message>
    <message>
        <source>Computer: Normal</source>
        <translation>Ordenador: normal</translation>
    </message>
    <message>
        <source>Computer: Hard</source>
        <translation>Ordenador: difícil</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Player &amp;1 (top):</source>
        <translation>Jugador &amp;1 (arriba):</translation>
    </message>
    <message>
        <source>Player &amp;2 (bottom):</source>
        <translation>Jugador &amp;2 (abajo):</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Key test...</source>
        <translation>Probar teclas…</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Efectos</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>pulsa una tecla</translation>
    </message>
    <message>
        <source>Player %1 left: %2</source>
        <translation>Jugador %1, izquierda: %2</translation>
    </message>
    <message>
        <source>Player %1 right: %2</source>
        <translation>Jugador %1, derecha: %2</translation>
    </message>
    <message>
        <source>Press the key for player %1&apos;s left; Esc cancels.</source>
        <translation>Pulsa la tecla izquierda del jugador %1; Esc cancela.</translation>
    </message>
    <message>
        <source>Press the key for player %1&apos;s right; Esc cancels.</source>
        <translation>Pulsa la tecla derecha del jugador %1; Esc cancela.</translation>
    </message>
    <message>
        <source>That key cannot be used: the keyboard does not say which key it is.</source>
        <translation>No se puede usar esa tecla: el teclado no dice cuál es.</translation>
    </message>
    <message>
        <source>Network delay, in ticks</source>
        <translation>Retardo de red, en pasos</translation>
    </message>
</context>
<context>
    <name>PingBopple</name>
    <message>
        <source>These rules cannot be played, so no game was started.</source>
        <translation>Estas reglas no se pueden jugar, así que no se ha empezado ninguna partida.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>P2 score</source>
        <translation>Pts. J2</translation>
    </message>
    <message>
        <source>P1 score</source>
        <translation>Pts. J1</translation>
    </message>
    <message>
        <source>Player 1 score: %1</source>
        <translation>Puntos del jugador 1: %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>Puntos del jugador 2: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>The replay could not be opened: %1</source>
        <translation>No se pudo abrir la repetición: %1</translation>
    </message>
    <message>
        <source>This file is not a Vurod Bopple replay.</source>
        <translation>Este archivo no es una repetición de Vurod Bopple.</translation>
    </message>
    <message>
        <source>This replay was made by another version of Vurod Bopple.</source>
        <translation>Esta repetición se hizo con otra versión de Vurod Bopple.</translation>
    </message>
    <message>
        <source>This replay is incomplete: the file ends too soon.</source>
        <translation>Esta repetición está incompleta: el archivo termina antes de tiempo.</translation>
    </message>
    <message>
        <source>This file is too large to be a replay.</source>
        <translation>Este archivo es demasiado grande para ser una repetición.</translation>
    </message>
    <message>
        <source>This replay does not play out as it was recorded: it was changed, or made by other rules.</source>
        <translation>Esta repetición no se reproduce como se grabó: se modificó o se hizo con otras reglas.</translation>
    </message>
    <message>
        <source>This replay is damaged.</source>
        <translation>Esta repetición está dañada.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1</source>
        <translation>No se pudo guardar la repetición: %1</translation>
    </message>
    <message>
        <source>%1 was not saved: the game lasted longer than a replay file can hold (24 hours, pauses included).</source>
        <translation>%1 no se guardó: la partida duró más de lo que cabe en un archivo de repetición (24 horas, pausas incluidas).</translation>
    </message>
    <message>
        <source>%1 was not saved: the game has more inputs than a replay file can hold.</source>
        <translation>%1 no se guardó: la partida tiene más entradas de las que caben en un archivo de repetición.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game does not play out as it was recorded.</source>
        <translation>%1 no se guardó: la partida no se reproduce como se grabó.</translation>
    </message>
    <message>
        <source>Vurod Bopple replays (*%1)</source>
        <translation>Repeticiones de Vurod Bopple (*%1)</translation>
    </message>
</context>
<context>
    <name>ReplayText</name>
    <message>
        <source>keys</source>
        <translation>teclado</translation>
    </message>
    <message>
        <source>gamepad</source>
        <translation>mando</translation>
    </message>
    <message>
        <source>network</source>
        <translation>red</translation>
    </message>
    <message>
        <source>computer (easy)</source>
        <translation>ordenador (fácil)</translation>
    </message>
    <message>
        <source>computer (hard)</source>
        <translation>ordenador (difícil)</translation>
    </message>
    <message>
        <source>computer (normal)</source>
        <translation>ordenador (normal)</translation>
    </message>
    <message>
        <source>Player 1: %1    Player 2: %2</source>
        <translation>Jugador 1: %1    Jugador 2: %2</translation>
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
        <translation>Abrir repetición</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Guardar repetición</translation>
    </message>
    <message>
        <source>Vurod Bopple Replay</source>
        <translation>Vurod Bopple – Repetición</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>The last games played, and a replay opened from a file</source>
        <translation>Las últimas partidas y una repetición abierta desde un archivo</translation>
    </message>
    <message>
        <source>&amp;Save Replay...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Export Video...</source>
        <translation>E&amp;xportar vídeo...</translation>
    </message>
    <message>
        <source>From a file: %1</source>
        <translation>Desde un archivo: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Waiting for the other player on port %1...</source>
        <translation>Esperando al otro jugador en el puerto %1…</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Connection lost: the other player is gone.</source>
        <translation>Conexión perdida: el otro jugador se ha ido.</translation>
    </message>
    <message>
        <source>The other player&apos;s game sent something this one does not understand, so the connection was closed.</source>
        <translation>El juego del otro jugador ha enviado algo que este no entiende, así que se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>The other player&apos;s game speaks network version %1; this one speaks version %2. Both players need the same version.</source>
        <translation>El juego del otro jugador usa la versión de red %1 y este la %2. Los dos jugadores necesitan la misma versión.</translation>
    </message>
    <message>
        <source>The other player&apos;s game sent something this one did not expect, so the connection was closed.</source>
        <translation>El juego del otro jugador ha enviado algo inesperado, así que se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>El otro jugador ha salido de la partida.</translation>
    </message>
    <message>
        <source>The two games went out of step, so the game has ended.</source>
        <translation>Los dos juegos se han desincronizado, así que la partida ha terminado.</translation>
    </message>
    <message>
        <source>The other player&apos;s game could not understand this one, so the connection was closed.</source>
        <translation>El juego del otro jugador no ha entendido a este, así que se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>The host already has another player.</source>
        <translation>El anfitrión ya tiene otro jugador.</translation>
    </message>
    <message>
        <source>Connected to %1, round trip %2 ms.</source>
        <translation>Conectado a %1, ping %2 ms.</translation>
    </message>
    <message>
        <source>Connected to %1, round trip %2 ms. You play the bottom paddle; the host is choosing the game.</source>
        <translation>Conectado a %1, ping %2 ms. Juegas con la pala de abajo; el anfitrión elige la partida.</translation>
    </message>
    <message>
        <source>Player 2 joined from %1, round trip %2 ms. Choose the game.</source>
        <translation>El jugador 2 se unió desde %1, ping %2 ms. Elige la partida.</translation>
    </message>
    <message>
        <source>Both players ended the game with Esc.</source>
        <translation>Los dos jugadores terminaron la partida con Esc.</translation>
    </message>
    <message>
        <source>Player %1 ended the game with Esc.</source>
        <translation>El jugador %1 terminó la partida con Esc.</translation>
    </message>
    <message>
        <source>You left the network game: the other player&apos;s game stopped answering.</source>
        <translation>Has salido de la partida en red: el juego del otro jugador dejó de responder.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. Asking the router to let players in from the internet...</source>
        <translation>Esperando a un jugador en el puerto %1. Pidiendo al router que deje entrar a jugadores desde internet…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. Over the internet they join at %2 port %3.</source>
        <translation>Esperando a un jugador en el puerto %1. Por internet se une en %2, puerto %3.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. No router answered, so players outside this network cannot join; players on this network can.</source>
        <translation>Esperando a un jugador en el puerto %1. Ningún router respondió, así que los jugadores fuera de esta red no pueden unirse; los de esta red sí.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. The router would not open the port, so players outside this network cannot join; players on this network can.</source>
        <translation>Esperando a un jugador en el puerto %1. El router no abrió el puerto, así que los jugadores fuera de esta red no pueden unirse; los de esta red sí.</translation>
    </message>
</context>
<context>
    <name>StartingScreen</name>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>Open &amp;Replay...</source>
        <translation>&amp;Repetición...</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>FFmpeg could not be started: %1</source>
        <translation>No se pudo iniciar FFmpeg: %1</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read: %1</source>
        <translation>No se pudieron leer los sonidos del juego: %1</translation>
    </message>
    <message>
        <source>The sound could not be written: %1</source>
        <translation>No se pudo escribir el sonido: %1</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>No se pudo guardar el vídeo en %1: %2</translation>
    </message>
    <message>
        <source>FFmpeg stopped with an error.</source>
        <translation>FFmpeg se detuvo con un error.</translation>
    </message>
    <message>
        <source>FFmpeg stopped with an error: %1</source>
        <translation>FFmpeg se detuvo con un error: %1</translation>
    </message>
    <message>
        <source>The video could not be saved as %1.</source>
        <translation>No se pudo guardar el vídeo como %1.</translation>
    </message>
    <message>
        <source>The video was saved as %1.</source>
        <translation>El vídeo se guardó como %1.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se canceló la exportación.</translation>
    </message>
    <message>
        <source>Exporting a video needs FFmpeg, which is not installed.</source>
        <translation>Para exportar un vídeo hace falta FFmpeg, que no está instalado.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>Vídeo WebM (*.webm)</translation>
    </message>
    <message>
        <source>Exporting the video...</source>
        <translation>Exportando el vídeo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the other player...</source>
        <translation>Esperando al otro jugador…</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>WinForm</name>
    <message>
        <source>Player 2 Wins!</source>
        <translation>¡Gana el J2!</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation>¡Gana el J1!</translation>
    </message>
    <message>
        <source>   Tie Game!</source>
        <translation>     ¡Empate!</translation>
    </message>
    <message>
        <source>Play Again!</source>
        <translation>¡Otra vez!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Player 1 %1 : %2 Player 2</source>
        <translation>Jugador 1 %1 : %2 Jugador 2</translation>
    </message>
    <message>
        <source>&amp;Watch Replay</source>
        <translation>&amp;Ver repetición</translation>
    </message>
</context>
</TS>
