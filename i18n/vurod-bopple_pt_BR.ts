<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>This game was made by:</source>
        <translation>Jogo criado por:</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versão 1.0</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Aperte qualquer tecla</translation>
    </message>
    <message>
        <source>About Vurod Bopple</source>
        <translation>Sobre o Vurod Bopple</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Go!</source>
        <translation>Já!</translation>
    </message>
    <message>
        <source>Player %1 scores, %2 to %3</source>
        <translation>Ponto do jogador %1, %2 a %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>%n points scored, %1 to %2</source>
        <translation>
            <numerusform>%n ponto marcado, %1 a %2</numerusform>
            <numerusform>%n pontos marcados, %1 a %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EnetTransport</name>
    <message>
        <source>Port %1 is in use or reserved: try another port.</source>
        <translation>A porta %1 está em uso ou reservada: tente outra porta.</translation>
    </message>
    <message>
        <source>%1 could not be looked up in time.</source>
        <translation>A busca por %1 demorou demais.</translation>
    </message>
    <message>
        <source>No game answered at %1.</source>
        <translation>Nenhuma partida respondeu em %1.</translation>
    </message>
    <message>
        <source>Network play needs an IPv4 address, not %1.</source>
        <translation>O jogo em rede precisa de um endereço IPv4, não %1.</translation>
    </message>
    <message>
        <source>%1 has no IPv4 address; network play needs one.</source>
        <translation>%1 não tem endereço IPv4, e o jogo em rede precisa de um.</translation>
    </message>
    <message>
        <source>%1 could not be found. Check the name or address.</source>
        <translation>%1 não foi encontrado. Confira o nome ou o endereço.</translation>
    </message>
    <message>
        <source>The network cannot be used on this computer.</source>
        <translation>Não dá para usar a rede neste computador.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Custom Rules</source>
        <translation>Regras personalizadas</translation>
    </message>
    <message>
        <source>Number of Balls</source>
        <translation>Bolas em jogo</translation>
    </message>
    <message>
        <source>Time Limit (seconds)</source>
        <translation>Duração (segundos)</translation>
    </message>
    <message>
        <source>Regeneration Time(seconds)</source>
        <translation>Reposição (segundos)</translation>
    </message>
    <message>
        <source>Balls regenerated</source>
        <translation>Bolas por vez</translation>
    </message>
    <message>
        <source>Game Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Regenerating Balls</source>
        <translation>Reposição de bolas</translation>
    </message>
    <message>
        <source>Balls Bounce off each other</source>
        <translation>Bolas quicam entre si</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You must fill out everything</source>
        <translation>Preencha todos os campos</translation>
    </message>
    <message>
        <source>Number of balls is too high or too low</source>
        <translation>O número de bolas está alto ou baixo demais</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Player 1 is the top paddle</source>
        <translation>O jogador 1 fica em cima</translation>
    </message>
    <message>
        <source>Player 2 is the bottom paddle</source>
        <translation>O jogador 2 fica embaixo</translation>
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
        <translation>ESQ.:</translation>
    </message>
    <message>
        <source>left key</source>
        <translation>seta ←</translation>
    </message>
    <message>
        <source>RIGHT :</source>
        <translation>DIR.:</translation>
    </message>
    <message>
        <source>right key</source>
        <translation>seta →</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>If the ball hits the paddle on the side, then the ball will start to bounce inside the paddle, giving you a chance to save the ball! </source>
        <translation>Se a bola bater na lateral da raquete, ela vai começar a quicar dentro dela: é a sua chance de salvá-la!</translation>
    </message>
    <message>
        <source>Press Esc to stop playing in the middle of a game</source>
        <translation>Aperte Esc para sair no meio da partida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Other keys</source>
        <translation>Outras teclas</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Pause the game, or go on</source>
        <translation>Pausar a partida ou continuar</translation>
    </message>
    <message>
        <source>Sound off, or on again</source>
        <translation>Desligar o som ou ligá-lo de novo</translation>
    </message>
    <message>
        <source>The field fills the screen, or not</source>
        <translation>Campo em tela cheia ou não</translation>
    </message>
    <message>
        <source>Ctrl+Plus</source>
        <translation>Ctrl+Mais</translation>
    </message>
    <message>
        <source>Larger windows</source>
        <translation>Janelas maiores</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+Menos</translation>
    </message>
    <message>
        <source>Smaller windows</source>
        <translation>Janelas menores</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Windows at their normal size</source>
        <translation>Janelas no tamanho normal</translation>
    </message>
    <message>
        <source>1 to 4</source>
        <translation>1 a 4</translation>
    </message>
    <message>
        <source>Start a mode, on the mode select</source>
        <translation>Começar um modo, na escolha de modo</translation>
    </message>
    <message>
        <source>Options, between games</source>
        <translation>Opções, entre partidas</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>%1 is the game&apos;s back key</source>
        <translation>%1 é a tecla de voltar do jogo</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s pause key</source>
        <translation>%1 é a tecla de pausa do jogo</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s Options key</source>
        <translation>%1 é a tecla de Opções do jogo</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s full screen key</source>
        <translation>%1 é a tecla de tela cheia do jogo</translation>
    </message>
    <message>
        <source>%1 is the game&apos;s mute key</source>
        <translation>%1 é a tecla de silenciar do jogo</translation>
    </message>
    <message>
        <source>%1 belongs to the desktop</source>
        <translation>%1 pertence à área de trabalho</translation>
    </message>
    <message>
        <source>%1 is a lock key: it changes what other keys type</source>
        <translation>%1 é uma tecla de trava: muda o que as outras teclas digitam</translation>
    </message>
    <message>
        <source>%1 is not a key of this keyboard</source>
        <translation>%1 não é uma tecla deste teclado</translation>
    </message>
    <message>
        <source>%1 is already player %2&apos;s left key</source>
        <translation>%1 já é a tecla esquerda do jogador %2</translation>
    </message>
    <message>
        <source>%1 is already player %2&apos;s right key</source>
        <translation>%1 já é a tecla direita do jogador %2</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Shift esquerdo</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Shift direito</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl esquerdo</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl direito</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt esquerdo</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt direito</translation>
    </message>
    <message>
        <source>Left Meta</source>
        <translation>Meta esquerdo</translation>
    </message>
    <message>
        <source>Right Meta</source>
        <translation>Meta direito</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super esquerdo</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super direito</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter (teclado num.)</translation>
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
        <translation>Page Up</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Page Down</translation>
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
        <translation>%1 (teclado num.)</translation>
    </message>
</context>
<context>
    <name>KeyTest</name>
    <message>
        <source>Your keyboard cannot report this combination; choose other keys or a gamepad.</source>
        <translation>Seu teclado não consegue registrar esta combinação; escolha outras teclas ou um controle.</translation>
    </message>
    <message>
        <source>Key test</source>
        <translation>Teste de teclas</translation>
    </message>
    <message>
        <source>Both players: hold your keys, alone and together. Each key lights while the game hears it.</source>
        <translation>Jogadores: segurem suas teclas, uma de cada vez e juntas. Cada tecla acende enquanto o jogo a detecta.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Esc goes back to Options.</source>
        <translation>Esc volta para as Opções.</translation>
    </message>
    <message>
        <source>left: %1</source>
        <translation>esquerda: %1</translation>
    </message>
    <message>
        <source>right: %1</source>
        <translation>direita: %1</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>CLASSIC BOPPLE</source>
        <translation>BOPPLE CLÁSSICO</translation>
    </message>
    <message>
        <source>VUROD BOPPLE</source>
        <translation>VUROD BOPPLE</translation>
    </message>
    <message>
        <source>PARTY BOPPLE</source>
        <translation>BOPPLE FESTA</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Classic Bopple</source>
        <translation>Bopple clássico</translation>
    </message>
    <message>
        <source>Vurod Bopple</source>
        <translation>Vurod Bopple</translation>
    </message>
    <message>
        <source>Party Bopple</source>
        <translation>Bopple festa</translation>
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
        <translation>Som desligado</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Sem saída de som</translation>
    </message>
</context>
<context>
    <name>NetworkWindow</name>
    <message>
        <source>Network Play</source>
        <translation>Jogo em rede</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Hospedar partida</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Porta da partida hospedada</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Hospedar</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Entrar em uma partida</translation>
    </message>
    <message>
        <source>Host&apos;s name or address</source>
        <translation>Nome ou endereço do anfitrião</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>En&amp;dereço:</translation>
    </message>
    <message>
        <source>Port to join</source>
        <translation>Porta da partida em que entrar</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535.</source>
        <translation>Digite uma porta de 1 a 65535.</translation>
    </message>
    <message>
        <source>Enter the host&apos;s name or address.</source>
        <translation>Digite o nome ou o endereço do anfitrião.</translation>
    </message>
    <message>
        <source>Games on this network</source>
        <translation>Partidas nesta rede</translation>
    </message>
    <message>
        <source>&amp;Games on this network:</source>
        <translation>Partidas nesta &amp;rede:</translation>
    </message>
    <message>
        <source>host chooses</source>
        <translation>o anfitrião escolhe</translation>
    </message>
    <message>
        <source>No games found on this network</source>
        <translation>Nenhuma partida encontrada nesta rede</translation>
    </message>
    <message>
        <source>%1 (%2): %3, version %4</source>
        <translation>%1 (%2): %3, versão %4</translation>
    </message>
    <message>
        <source>%1 (%2): %3, version %4 (cannot join: another version)</source>
        <translation>%1 (%2): %3, versão %4 (outra versão: não pode entrar)</translation>
    </message>
    <message>
        <source>%1 runs another version of the game (%2), so you cannot join it: both players need the same version.</source>
        <translation>%1 usa outra versão do jogo (%2), então você não pode entrar: os dois jogadores precisam da mesma versão.</translation>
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
        <translation>Tela</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Tamanho da janela</translation>
    </message>
    <message>
        <source>Play in full screen</source>
        <translation>Jogar em tela cheia</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Pause when the window loses focus</source>
        <translation>Pausar quando a janela perder o foco</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Restart the game to see the new language.</source>
        <translation>Reinicie o jogo para ver o novo idioma.</translation>
    </message>
    <message>
        <source>Too large for this screen</source>
        <translation>Grande demais para esta tela</translation>
    </message>
    <message>
        <source>No sound output was found.</source>
        <translation>Nenhuma saída de som encontrada.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Gamepad %1</source>
        <translation>Controle %1</translation>
    </message>
    <message>
        <source>Gamepad (not plugged in)</source>
        <translation>Controle (desconectado)</translation>
    </message>
    <message>
        <source>Computer: Easy</source>
        <translation>Computador: fácil</translation>
    </message>
    <message>
        <source>Computer: Normal</source>
        <translation>Computador: normal</translation>
    </message>
    <message>
        <source>Computer: Hard</source>
        <translation>Computador: difícil</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Player &amp;1 (top):</source>
        <translation>Jogador &amp;1 (em cima):</translation>
    </message>
    <message>
        <source>Player &amp;2 (bottom):</source>
        <translation>Jogador &amp;2 (embaixo):</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Key test...</source>
        <translation>Testar teclas…</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Efeitos</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>press a key</source>
        <translation>aperte uma tecla</translation>
    </message>
    <message>
        <source>Player %1 left: %2</source>
        <translation>Jogador %1, esquerda: %2</translation>
    </message>
    <message>
        <source>Player %1 right: %2</source>
        <translation>Jogador %1, direita: %2</translation>
    </message>
    <message>
        <source>Press the key for player %1&apos;s left; Esc cancels.</source>
        <translation>Aperte a tecla esquerda do jogador %1; Esc cancela.</translation>
    </message>
    <message>
        <source>Press the key for player %1&apos;s right; Esc cancels.</source>
        <translation>Aperte a tecla direita do jogador %1; Esc cancela.</translation>
    </message>
    <message>
        <source>That key cannot be used: the keyboard does not say which key it is.</source>
        <translation>Essa tecla não pode ser usada: o teclado não informa qual tecla é.</translation>
    </message>
    <message>
        <source>Network delay, in ticks</source>
        <translation>Atraso de rede, em passos</translation>
    </message>
</context>
<context>
    <name>PingBopple</name>
    <message>
        <source>These rules cannot be played, so no game was started.</source>
        <translation>Estas regras não podem ser jogadas, então nenhuma partida foi iniciada.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Seg.</translation>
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
        <translation>Pontos do jogador 1: %1</translation>
    </message>
    <message>
        <source>Player 2 score: %1</source>
        <translation>Pontos do jogador 2: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tempo restante: %1</translation>
    </message>
</context>
<context>
    <name>ReplayFiles</name>
    <message>
        <source>The replay could not be opened: %1</source>
        <translation>Não foi possível abrir o replay: %1</translation>
    </message>
    <message>
        <source>This file is not a Vurod Bopple replay.</source>
        <translation>Este arquivo não é um replay do Vurod Bopple.</translation>
    </message>
    <message>
        <source>This replay was made by another version of Vurod Bopple.</source>
        <translation>Este replay foi feito por outra versão do Vurod Bopple.</translation>
    </message>
    <message>
        <source>This replay is incomplete: the file ends too soon.</source>
        <translation>Este replay está incompleto: o arquivo termina cedo demais.</translation>
    </message>
    <message>
        <source>This file is too large to be a replay.</source>
        <translation>Este arquivo é grande demais para ser um replay.</translation>
    </message>
    <message>
        <source>This replay does not play out as it was recorded: it was changed, or made by other rules.</source>
        <translation>Este replay não se desenrola como foi gravado: foi alterado ou feito com outras regras.</translation>
    </message>
    <message>
        <source>This replay is damaged.</source>
        <translation>Este replay está danificado.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1</source>
        <translation>Não foi possível salvar o replay: %1</translation>
    </message>
    <message>
        <source>%1 was not saved: the game lasted longer than a replay file can hold (24 hours, pauses included).</source>
        <translation>%1 não foi salvo: a partida durou mais do que um arquivo de replay comporta (24 horas, pausas incluídas).</translation>
    </message>
    <message>
        <source>%1 was not saved: the game has more inputs than a replay file can hold.</source>
        <translation>%1 não foi salvo: a partida tem mais comandos do que um arquivo de replay comporta.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game does not play out as it was recorded.</source>
        <translation>%1 não foi salvo: a partida não se desenrola como foi gravada.</translation>
    </message>
    <message>
        <source>Vurod Bopple replays (*%1)</source>
        <translation>Replays do Vurod Bopple (*%1)</translation>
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
        <translation>controle</translation>
    </message>
    <message>
        <source>network</source>
        <translation>rede</translation>
    </message>
    <message>
        <source>computer (easy)</source>
        <translation>computador (fácil)</translation>
    </message>
    <message>
        <source>computer (hard)</source>
        <translation>computador (difícil)</translation>
    </message>
    <message>
        <source>computer (normal)</source>
        <translation>computador (normal)</translation>
    </message>
    <message>
        <source>Player 1: %1    Player 2: %2</source>
        <translation>Jogador 1: %1    Jogador 2: %2</translation>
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
        <translation>Abrir replay</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Salvar replay</translation>
    </message>
    <message>
        <source>Vurod Bopple Replay</source>
        <translation>Vurod Bopple – Replay</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>The last games played, and a replay opened from a file</source>
        <translation>As últimas partidas e um replay aberto de um arquivo</translation>
    </message>
    <message>
        <source>&amp;Save Replay...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>&amp;Export Video...</source>
        <translation>E&amp;xportar vídeo...</translation>
    </message>
    <message>
        <source>From a file: %1</source>
        <translation>De um arquivo: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvo como %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Waiting for the other player on port %1...</source>
        <translation>Aguardando o outro jogador na porta %1…</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>Connection lost: the other player is gone.</source>
        <translation>Conexão perdida: o outro jogador saiu.</translation>
    </message>
    <message>
        <source>The other player&apos;s game sent something this one does not understand, so the connection was closed.</source>
        <translation>O jogo do outro jogador enviou algo que este não entende, então a conexão foi encerrada.</translation>
    </message>
    <message>
        <source>The other player&apos;s game speaks network version %1; this one speaks version %2. Both players need the same version.</source>
        <translation>O jogo do outro jogador usa a versão de rede %1; este usa a versão %2. Os dois jogadores precisam da mesma versão.</translation>
    </message>
    <message>
        <source>The other player&apos;s game sent something this one did not expect, so the connection was closed.</source>
        <translation>O jogo do outro jogador enviou algo inesperado, então a conexão foi encerrada.</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>O outro jogador saiu da partida.</translation>
    </message>
    <message>
        <source>The two games went out of step, so the game has ended.</source>
        <translation>Os dois jogos perderam a sincronia, então a partida terminou.</translation>
    </message>
    <message>
        <source>The other player&apos;s game could not understand this one, so the connection was closed.</source>
        <translation>O jogo do outro jogador não entendeu este, então a conexão foi encerrada.</translation>
    </message>
    <message>
        <source>The host already has another player.</source>
        <translation>O anfitrião já tem outro jogador.</translation>
    </message>
    <message>
        <source>Connected to %1, round trip %2 ms.</source>
        <translation>Conectado a %1, ping %2 ms.</translation>
    </message>
    <message>
        <source>Connected to %1, round trip %2 ms. You play the bottom paddle; the host is choosing the game.</source>
        <translation>Conectado a %1, ping %2 ms. Você joga embaixo; o anfitrião está escolhendo a partida.</translation>
    </message>
    <message>
        <source>Player 2 joined from %1, round trip %2 ms. Choose the game.</source>
        <translation>O jogador 2 entrou de %1, ping %2 ms. Escolha a partida.</translation>
    </message>
    <message>
        <source>Both players ended the game with Esc.</source>
        <translation>Os dois jogadores encerraram a partida com Esc.</translation>
    </message>
    <message>
        <source>Player %1 ended the game with Esc.</source>
        <translation>O jogador %1 encerrou a partida com Esc.</translation>
    </message>
    <message>
        <source>You left the network game: the other player&apos;s game stopped answering.</source>
        <translation>Você saiu da partida em rede: o jogo do outro jogador parou de responder.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. Asking the router to let players in from the internet...</source>
        <translation>Aguardando um jogador na porta %1. Pedindo ao roteador que deixe entrar jogadores da internet…</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. Over the internet they join at %2 port %3.</source>
        <translation>Aguardando um jogador na porta %1. Pela internet, ele entra em %2, porta %3.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. No router answered, so players outside this network cannot join; players on this network can.</source>
        <translation>Aguardando um jogador na porta %1. Nenhum roteador respondeu, então jogadores fora desta rede não podem entrar; os desta rede podem.</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1. The router would not open the port, so players outside this network cannot join; players on this network can.</source>
        <translation>Aguardando um jogador na porta %1. O roteador não abriu a porta, então jogadores fora desta rede não podem entrar; os desta rede podem.</translation>
    </message>
</context>
<context>
    <name>StartingScreen</name>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Rede</translation>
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
        <translation>Não foi possível iniciar o FFmpeg: %1</translation>
    </message>
    <message>
        <source>The game&apos;s sounds could not be read: %1</source>
        <translation>Não foi possível ler os sons do jogo: %1</translation>
    </message>
    <message>
        <source>The sound could not be written: %1</source>
        <translation>Não foi possível gravar o som: %1</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>Não foi possível salvar o vídeo em %1: %2</translation>
    </message>
    <message>
        <source>FFmpeg stopped with an error.</source>
        <translation>O FFmpeg parou com um erro.</translation>
    </message>
    <message>
        <source>FFmpeg stopped with an error: %1</source>
        <translation>O FFmpeg parou com um erro: %1</translation>
    </message>
    <message>
        <source>The video could not be saved as %1.</source>
        <translation>Não foi possível salvar o vídeo como %1.</translation>
    </message>
    <message>
        <source>The video was saved as %1.</source>
        <translation>O vídeo foi salvo como %1.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>A exportação foi cancelada.</translation>
    </message>
    <message>
        <source>Exporting a video needs FFmpeg, which is not installed.</source>
        <translation>Para exportar um vídeo é preciso o FFmpeg, que não está instalado.</translation>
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
        <translation>Exportando o vídeo…</translation>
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
        <translation>Aguardando o outro jogador…</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>WinForm</name>
    <message>
        <source>Player 2 Wins!</source>
        <translation>Vitória do J2!</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <translation>Vitória do J1!</translation>
    </message>
    <message>
        <source>   Tie Game!</source>
        <translation>     Empate!</translation>
    </message>
    <message>
        <source>Play Again!</source>
        <translation>Jogar de novo!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Player 1 %1 : %2 Player 2</source>
        <translation>Jogador 1 %1 : %2 Jogador 2</translation>
    </message>
    <message>
        <source>&amp;Watch Replay</source>
        <translation>&amp;Ver replay</translation>
    </message>
</context>
</TS>
