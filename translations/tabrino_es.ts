<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Imprime etiquetas para disquetes de 3 1/2 pulgadas.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>no se pudo abrir ninguna pantalla; establezca DISPLAY o WAYLAND_DISPLAY en el escritorio donde mostrar las ventanas</translation>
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
Opciones propias de Qt:
  -platform NOMBRE[:OPC]    el sistema de ventanas: xcb (X11), wayland, offscreen, ...
  -display NOMBRE           la pantalla X11 donde mostrar las ventanas (como DISPLAY)
  -platformtheme NOMBRE     el complemento de tema del escritorio que usar
  -style NOMBRE             el estilo de los widgets (por ejemplo Fusion)
  -stylesheet ARCHIVO       una hoja de estilo de Qt para las ventanas
  -reverse                  dispone las ventanas de derecha a izquierda
  -qwindowgeometry GEOMETRÍA posición y tamaño de la primera ventana (ANCHOxALTO+X+Y)
  -qwindowtitle TÍTULO      el título de la primera ventana
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>no se pudo abrir ninguna pantalla: WAYLAND_DISPLAY es «%1», pero la plataforma Wayland de Qt no está instalada (paquete qt6-wayland) y DISPLAY no está establecida</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>no se pudo abrir ninguna pantalla (DISPLAY es «%1», WAYLAND_DISPLAY es «%2»); establézcalas en la pantalla de un escritorio en funcionamiento</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>argumento inesperado «%1»: Tabrino no admite nombres de archivo ni otros argumentos (tabrino --help enumera sus opciones)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>no se pudo abrir ninguna pantalla: Qt no tiene ningún sistema de ventanas llamado «%1» (QT_QPA_PLATFORM o -platform); xcb es X11, wayland es Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>El sistema de impresión no respondió en unos segundos, así que ahora no se puede configurar la impresora. Compruebe que CUPS está en funcionamiento y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>No hay ninguna impresora predeterminada que configurar. Elija una con la orden lpoptions -d NOMBRE o en la configuración de impresoras del escritorio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>El sistema de impresión no respondió en unos segundos, así que ahora no se puede restablecer la impresora. Compruebe que CUPS está en funcionamiento.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>La impresora «%1», indicada por la variable de entorno %2, no existe, así que no hay ninguna impresora que configurar. Elimine %2 o dele el nombre de una impresora que exista (lpstat -p las enumera).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>El nombre de la impresora predeterminada, «%1», contiene caracteres que CUPS no acepta en un nombre de impresora (caracteres de control o «/»), así que esta impresora no se puede configurar. Elija otra impresora predeterminada con la orden lpoptions -d NOMBRE o en la configuración de impresoras del escritorio.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>Ahora no se puede restablecer la impresora.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>Ahora no se puede configurar la impresora.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>No se pudo preparar la etiqueta para imprimirla.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>No hay ninguna impresora configurada.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>El sistema de impresión (CUPS) no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>No se pudo enviar la etiqueta completa a la impresora: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>El sistema de impresión (CUPS) no aceptó el nombre de usuario y la contraseña.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>El sistema de impresión (CUPS) no le permite imprimir en esta impresora (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>El sistema de impresión (CUPS) solo acepta trabajos por una conexión cifrada, y no se pudo establecer ninguna.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>El sistema de impresión (CUPS) dio una respuesta que no se puede leer.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>El sistema de impresión (CUPS) rechazó la etiqueta: %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>No se indicó ninguna contraseña, así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>El sistema de impresión (CUPS) no le permite imprimir en esta impresora.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>El sistema de impresión (CUPS) está ocupado.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>El sistema de impresión (CUPS) no quiso dar información sobre la impresora: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>El sistema de impresión (CUPS) tiene tantos trabajos como admite.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Vuelva a intentarlo cuando se hayan impreso algunos de ellos.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>El sistema de impresión (CUPS) respondió demasiado despacio: su respuesta no había llegado completa al cabo de unos segundos.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>El sistema de impresión (CUPS) cerró la conexión sin responder.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>El sistema de impresión (CUPS) rechazó la conexión: no está en funcionamiento.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>No se pudo enviar la etiqueta completa al sistema de impresión (CUPS).</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 La etiqueta completa ya le había llegado, así que puede que se haya impreso.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>La etiqueta no llegó a la impresora %1.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Ninguna de las %1 copias llegó a la impresora %2.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>Solo %1 de las %2 copias llegaron a la impresora %3; las demás no se imprimieron.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimir etiqueta</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>No hay ninguna impresora configurada.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>Puede que la etiqueta haya llegado a la impresora %1, o puede que no.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>De ninguna de las %1 copias se sabe que haya llegado a la impresora %2</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Solo de %1 de las %2 copias se sabe que hayan llegado a la impresora %3</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation>; puede que la copia %1 también se haya impreso, y las demás no se imprimieron.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>No se puede imprimir: no se pudo cargar el módulo de impresión (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>no se encontró %1 en %2</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 no ofreció ningún servicio de impresión</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 es un módulo de impresión de otra versión (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Tamaño personalizado, %1 x %2 pulg. (%3 x %4 mm)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>&amp;Tipos de letra</translation>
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
        <translation>Tipo de letra actual</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>&amp;Acerca de Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>&amp;Configurar impresora</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Tabrino</source>
        <translation>Acerca de Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>No hay ná que imprimir
Haga clic aquí para seguir...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>¡Gracias por usar Tabrino! Si le resulta útil, recomiéndelo a sus amigos y colegas.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>los autores de Tabrino</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>etiquetas para</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>disquetes de 3 1/2 pulgadas</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>es</translation>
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
        <translation>No se encontró ningún mapa de caracteres. Para elegir caracteres especiales, instale uno de los paquetes %1 y vuelva a elegir Mapa de caracteres.</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDescription</name>
    <message>
        <source>TRUE</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>FALSE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Tamaño %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Negrita: %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Cursiva: %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Subrayado: %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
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
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>S&amp;ubrayado</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Personalizado (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Con este programa puede imprimir etiquetas para disquetes de 3 1/2 pulgadas.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Use «etiquetas para impresora matricial», como las etiquetas para disquetes Avery número 4241 (formulario continuo de una columna para impresoras de ordenador personal, 2 3/4 x 2 3/4 pulgadas). Entre una etiqueta y otra hay una separación de 1/4 de pulgada, de modo que de una etiqueta a la siguiente hay 3 pulgadas en total.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>En cada etiqueta se pueden imprimir de 1 a 8 líneas.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>Cada línea puede tener su propio tipo de letra y sus propias características (tamaño, negrita, cursiva, subrayado, color).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Si hay una impresora en color conectada, cada línea se puede imprimir en su propio color.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Con el ratón o la tecla Tab (o Mayús+Tab), elija la línea en la que quiere escribir (la línea se resalta). El texto que escriba aparecerá con el tipo de letra y las características que muestra el recuadro «Tipo de letra actual».</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Elija «Tipos de letra» para fijar el nombre del tipo de letra y sus características (tamaño, negrita, cursiva, subrayado, color) de una línea.</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>«Mapa de caracteres» permite elegir cómodamente un carácter especial (uno que no sea una letra). Para ello usa el programa Mapa de caracteres del grupo Accesorios de Windows. Elija un carácter como indica la ayuda del Mapa de caracteres. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>Cuando haya copiado el carácter en el Portapapeles y cerrado el Mapa de caracteres, use el botón «Tipos de letra» para poner el tipo de letra que eligió en el Mapa de caracteres. Elija la línea en la que debe aparecer el carácter especial y después la opción de menú «Pegar».</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>Al pasar de una línea a otra, el recuadro «Tipo de letra actual» muestra lo que se eligió para cada línea.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Tenga en cuenta también que la imagen de la pantalla solo se aproxima a lo que saldrá impreso.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>Cuando haya escrito todo, elija «Imprimir etiqueta».</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>Se le pedirá que ajuste el tamaño del papel al de la etiqueta. Un largo de 3 pulgadas (300 en 0,01 pulgadas) –la distancia del borde superior de una etiqueta al de la siguiente– y un ancho de 3 pulgadas (300 en 0,01 pulgadas) dan buen resultado.</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>¡Siga las instrucciones de la pantalla!</translation>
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
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>El sistema de impresión (CUPS) no respondió, así que no se puede indicar ninguna impresora. Compruebe que está en funcionamiento y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>No hay ninguna impresora configurada. Para establecer una impresora predeterminada, ejecute
    lpoptions -d NOMBRE
con el nombre de una impresora (lpstat -p las enumera), o elija una en la configuración de impresoras del escritorio.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>La impresora no indica ningún tamaño de papel, así que no se puede disponer la etiqueta.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Intervalo de impresión</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Copias:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Tamaño del papel:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Apaisado</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Vista previa de la página</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>La impresora «%1», indicada por la variable de entorno %2, no existe. Elimine %2 o dele el nombre de una impresora que exista (lpstat -p las enumera).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>Con&amp;figurar impresora...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Cada etiqueta se imprimirá en una página de tamaño %1 en orientación apaisada, no en el papel de etiquetas de 3 x 3 pulgadas.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Cada etiqueta se imprimirá en una página de tamaño %1 en orientación apaisada, no en el papel de etiquetas de 3 x 3 pulgadas.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Cada etiqueta se imprimirá en una página de tamaño %1, no en el papel de etiquetas de 3 x 3 pulgadas.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Cada etiqueta se imprimirá en una página de tamaño %1, no en el papel de etiquetas de 3 x 3 pulgadas.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>La franja gris a lo largo de los bordes es donde la impresora no puede imprimir.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccion&amp;ar todo</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Contraseña para imprimir</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>El sistema de impresión (CUPS) de %1 no aceptó ese nombre de usuario y esa contraseña. Vuelva a intentarlo para imprimir en %2.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>El sistema de impresión (CUPS) de %1 pregunta quién es usted antes de imprimir en %2.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
</context>
<context>
    <name>tabrino::PrinterSetupDialog</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Apaisado</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>&amp;Tamaño del papel:</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>0.01 &amp;inch</source>
        <translation>0,01 &amp;pulgadas</translation>
    </message>
    <message>
        <source>0.1 &amp;mm</source>
        <translation>0,1 &amp;mm</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>A&amp;ncho:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>&amp;Largo:</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Tamaño personalizado...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Esta impresora no admite el tamaño de 3 x 3 pulgadas de la etiqueta.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Cada etiqueta se imprimirá en el papel elegido aquí: %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>Esta impresora no tiene tamaño personalizado. Para el tamaño de 3 x 3 pulgadas de la etiqueta ofrece su propio papel: %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>CONFIGURE LA IMPRESORA ASÍ:</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Orientación: Vertical</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Tamaño del papel: Tamaño personalizado...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Unidad: 0,01 pulgadas</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Ancho: 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Largo: 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>DEVUELVA LA IMPRESORA A SU CONFIGURACIÓN NORMAL</translation>
    </message>
</context>
</TS>
