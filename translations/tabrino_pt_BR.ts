<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Imprime etiquetas para disquetes de 3 1/2 polegadas.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>não foi possível abrir nenhuma tela; defina DISPLAY ou WAYLAND_DISPLAY para o ambiente de trabalho em que as janelas devem aparecer</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options:
  -platform NAME[:OPTIONS]  the windowing system: xcb (X11), wayland, offscreen, ...
  -display NAME             the X11 display to show the windows on (as DISPLAY)
  -platformtheme NAME       the desktop theme plugin to use
  -style NAME               the widget style (for example Fusion)
  -stylesheet FILE          a Qt style sheet for the windows
  -reverse                  lays the windows out from right to left
  -qwindowgeometry GEOMETRY the first window&apos;s place and size (WIDTHxHEIGHT+X+Y)
  -qwindowtitle TITLE       the first window&apos;s title
</source>
        <translation>
Opções do próprio Qt:
  -platform NOME[:OPÇÕES]   o sistema de janelas: xcb (X11), wayland, offscreen, ...
  -display NOME             a tela X11 em que mostrar as janelas (como DISPLAY)
  -platformtheme NOME       o plugin de tema do ambiente de trabalho a usar
  -style NOME               o estilo dos widgets (por exemplo Fusion)
  -stylesheet ARQUIVO       uma folha de estilo do Qt para as janelas
  -reverse                  dispõe as janelas da direita para a esquerda
  -qwindowgeometry GEOMETRIA posição e tamanho da primeira janela (LARGURAxALTURA+X+Y)
  -qwindowtitle TÍTULO      o título da primeira janela
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>não foi possível abrir nenhuma tela: WAYLAND_DISPLAY é &quot;%1&quot;, mas a plataforma Wayland do Qt não está instalada (pacote qt6-wayland), e DISPLAY não está definida</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>não foi possível abrir nenhuma tela (DISPLAY é &quot;%1&quot;, WAYLAND_DISPLAY é &quot;%2&quot;); defina-as para a tela de um ambiente de trabalho em execução</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>argumento inesperado &quot;%1&quot;: o Tabrino não aceita nomes de arquivo nem outros argumentos (tabrino --help lista as opções dele)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>não foi possível abrir nenhuma tela: o Qt não tem nenhum sistema de janelas chamado &quot;%1&quot; (QT_QPA_PLATFORM ou -platform); xcb é X11, wayland é Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configuração da impressora</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>O sistema de impressão não respondeu em poucos segundos, então a impressora não pode ser configurada agora. Verifique se o CUPS está em execução e tente novamente.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>Não há nenhuma impressora padrão para configurar. Escolha uma com o comando lpoptions -d NOME ou nas configurações de impressoras do ambiente de trabalho e tente novamente.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>O sistema de impressão não respondeu em poucos segundos, então a impressora não pode ser restaurada agora. Verifique se o CUPS está em execução.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>A impressora &quot;%1&quot;, indicada pela variável de ambiente %2, não existe, então não há nenhuma impressora para configurar. Remova %2 ou defina-a com o nome de uma impressora que exista (lpstat -p lista as impressoras).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>O nome da impressora padrão, &quot;%1&quot;, contém caracteres que o CUPS não aceita em um nome de impressora (caracteres de controle ou &quot;/&quot;), então esta impressora não pode ser configurada. Escolha outra impressora padrão com o comando lpoptions -d NOME ou nas configurações de impressoras do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>A impressora não pode ser restaurada agora.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>A impressora não pode ser configurada agora.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>Não foi possível preparar a etiqueta para impressão.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Nenhuma impressora está configurada.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>O sistema de impressão (CUPS) não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>Não foi possível enviar a etiqueta inteira para a impressora: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>O sistema de impressão (CUPS) não aceitou o nome de usuário e a senha.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>O sistema de impressão (CUPS) não permite que você imprima nesta impressora (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>O sistema de impressão (CUPS) só aceita trabalhos por uma conexão criptografada, e não foi possível estabelecer nenhuma.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>O sistema de impressão (CUPS) deu uma resposta que não pode ser lida.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>O sistema de impressão (CUPS) recusou a etiqueta: %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>Nenhuma senha foi informada, então nada foi impresso.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>O sistema de impressão (CUPS) não permite que você imprima nesta impressora.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>O sistema de impressão (CUPS) está ocupado.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>O sistema de impressão (CUPS) não quis informar nada sobre a impressora: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>O sistema de impressão (CUPS) já tem tantos trabalhos quanto aceita.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Tente novamente quando alguns deles tiverem sido impressos.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>O sistema de impressão (CUPS) respondeu devagar demais: a resposta dele ainda não tinha chegado inteira depois de alguns segundos.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>O sistema de impressão (CUPS) fechou a conexão sem responder.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>O sistema de impressão (CUPS) recusou a conexão: ele não está em execução.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>Não foi possível enviar a etiqueta inteira para o sistema de impressão (CUPS).</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 A etiqueta inteira já tinha chegado a ele, então ela pode ter sido impressa.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>A etiqueta não chegou à impressora %1.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Nenhuma das %1 cópias chegou à impressora %2.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>Apenas %1 das %2 cópias chegaram à impressora %3; as outras não foram impressas.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimir etiqueta</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Nenhuma impressora está configurada.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>A etiqueta pode ter chegado à impressora %1, ou não.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>Não se sabe se alguma das %1 cópias chegou à impressora %2</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Sabe-se apenas que %1 das %2 cópias chegaram à impressora %3</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation>; a cópia %1 também pode ter sido impressa, e as outras não foram impressas.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>Não é possível imprimir: o módulo de impressão não pôde ser carregado (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 não foi encontrado em %2</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 não ofereceu nenhum serviço de impressão</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 é um módulo de impressão de outra versão (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Tamanho personalizado, %1 x %2 pol. (%3 x %4 mm)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>Definir &amp;fontes</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>&amp;Imprimir etiqueta</translation>
    </message>
    <message>
        <source>Character &amp;Map</source>
        <translation>&amp;Mapa de caracteres</translation>
    </message>
    <message>
        <source>Current Font</source>
        <translation>Fonte atual</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>S&amp;obre o Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>&amp;Configurar impressora</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tabrino</source>
        <translation>Sobre o Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>Não tem nada pra imprimir
Clique aqui para continuar...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>Obrigado por usar o Tabrino! Se achar útil, indique-o para seus amigos e colegas.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Criado pelos</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>autores do Tabrino</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>imprime etiquetas para</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>disquetes de 3 1/2 polegadas</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>pt_BR</translation>
    </message>
</context>
<context>
    <name>tabrino::CharacterMap</name>
    <message>
        <source>Character Map</source>
        <translation>Mapa de caracteres</translation>
    </message>
    <message>
        <source>No character map was found. To pick special characters, install one of the packages %1, then choose Character Map again.</source>
        <translation>Nenhum mapa de caracteres foi encontrado. Para escolher caracteres especiais, instale um dos pacotes %1 e escolha Mapa de caracteres novamente.</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDescription</name>
    <message>
        <source>TRUE</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>FALSE</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Tamanho %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Negrito: %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Itálico: %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Sublinhado: %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordô</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde-limão</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>S&amp;ublinhado</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Cor:</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Personalizada (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Use este programa para imprimir etiquetas para disquetes de 3 1/2 polegadas.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Use &quot;etiquetas para impressora matricial&quot;, como as etiquetas para disquetes Avery número 4241 (formulário contínuo de uma carreira para impressoras de microcomputador, 2 3/4 x 2 3/4 polegadas). Há um espaço de 1/4 de polegada entre as etiquetas, de modo que de uma etiqueta à seguinte são 3 polegadas no total.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>Cada etiqueta pode receber de 1 a 8 linhas.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>Cada linha pode usar uma fonte e características próprias (tamanho, negrito, itálico, sublinhado, cor).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Se houver uma impressora colorida conectada, cada linha pode ser impressa em uma cor diferente.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Use o mouse ou a tecla Tab (ou Shift+Tab) para escolher a linha em que deseja escrever (a linha fica destacada). O texto digitado aparece na fonte e com as características mostradas na caixa &quot;Fonte atual&quot;.</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Escolha &quot;Definir fontes&quot; para definir o nome da fonte e suas características (tamanho, negrito, itálico, sublinhado, cor) de uma linha.</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>&quot;Mapa de caracteres&quot; facilita a escolha de um caractere especial (que não seja uma letra). Para isso é usado o programa Mapa de caracteres do grupo Acessórios do Windows. Escolha um caractere como explica a Ajuda do Mapa de caracteres. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>Depois de copiar o caractere para a Área de transferência e fechar o Mapa de caracteres, use o botão &quot;Definir fontes&quot; para definir a fonte que você escolheu no Mapa de caracteres. Escolha a linha em que o caractere especial deve aparecer e depois o item de menu &quot;Colar&quot;.</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>Ao passar de uma linha para outra, a caixa &quot;Fonte atual&quot; mostra o que foi escolhido para cada linha.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Observe também que a imagem na tela é apenas uma aproximação de como ficará a impressão.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>Quando tudo estiver digitado, escolha &quot;Imprimir etiqueta&quot;.</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>Será pedido que você ajuste o tamanho do papel ao tamanho da etiqueta. Um comprimento de 3 polegadas (300 em 0,01 polegada) – a distância do topo de uma etiqueta ao topo da seguinte – e uma largura de 3 polegadas (300 em 0,01 polegada) são uma boa escolha.</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>Siga as instruções na tela!</translation>
    </message>
</context>
<context>
    <name>tabrino::LabelPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Localização:</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>O sistema de impressão (CUPS) não respondeu, então nenhuma impressora pode ser indicada. Verifique se ele está em execução e imprima novamente.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>Nenhuma impressora está configurada. Para definir uma impressora padrão, execute
    lpoptions -d NOME
com o nome de uma impressora (lpstat -p lista as impressoras) ou escolha uma nas configurações de impressoras do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>A impressora não indica nenhum tamanho de papel, então a etiqueta não pode ser diagramada.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Intervalo de impressão</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>Cópia&amp;s:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Tamanho do papel:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientação:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Visualização da página</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>A impressora &quot;%1&quot;, indicada pela variável de ambiente %2, não existe. Remova %2 ou defina-a com o nome de uma impressora que exista (lpstat -p lista as impressoras).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>&amp;Configurar impressora...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Cada etiqueta será impressa em uma página de tamanho %1 na orientação paisagem, não no papel de etiquetas de 3 x 3 polegadas.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Cada etiqueta será impressa em uma página de tamanho %1 na orientação paisagem, não no papel de etiquetas de 3 x 3 polegadas.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Cada etiqueta será impressa em uma página de tamanho %1, não no papel de etiquetas de 3 x 3 polegadas.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Cada etiqueta será impressa em uma página de tamanho %1, não no papel de etiquetas de 3 x 3 polegadas.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>A faixa cinza ao longo das bordas é onde a impressora não consegue imprimir.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecion&amp;ar tudo</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Senha para imprimir</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>O sistema de impressão (CUPS) em %1 não aceitou esse nome de usuário e essa senha. Tente novamente para imprimir em %2.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>O sistema de impressão (CUPS) em %1 pergunta quem é você antes de imprimir em %2.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nome de &amp;usuário:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Senha:</translation>
    </message>
</context>
<context>
    <name>tabrino::PrinterSetupDialog</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Retrato</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Paisagem</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>&amp;Tamanho do papel:</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Tamanho personalizado</translation>
    </message>
    <message>
        <source>0.01 &amp;inch</source>
        <translation>0,01 pol&amp;egada</translation>
    </message>
    <message>
        <source>0.1 &amp;mm</source>
        <translation>0,1 &amp;mm</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largura:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>C&amp;omprimento:</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Tamanho personalizado...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Esta impressora não aceita o tamanho de 3 x 3 polegadas da etiqueta.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Cada etiqueta será impressa no papel escolhido aqui: %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>Esta impressora não tem tamanho personalizado. Para o tamanho de 3 x 3 polegadas da etiqueta, ela oferece um papel próprio: %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>CONFIGURE A IMPRESSORA ASSIM:</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Orientação: Retrato</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Tamanho do papel: Tamanho personalizado...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Unidade: 0,01 polegada</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Largura: 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Comprimento: 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>RESTAURE A CONFIGURAÇÃO NORMAL DA IMPRESSORA</translation>
    </message>
</context>
</TS>
