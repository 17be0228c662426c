<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Stampa etichette per dischetti da 3 1/2 pollici.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>impossibile aprire uno schermo; impostare DISPLAY o WAYLAND_DISPLAY sul desktop in cui mostrare le finestre</translation>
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
Opzioni proprie di Qt:
  -platform NOME[:OPZIONI]  il sistema a finestre: xcb (X11), wayland, offscreen, ...
  -display NOME             lo schermo X11 in cui mostrare le finestre (come DISPLAY)
  -platformtheme NOME       il plugin del tema del desktop da usare
  -style NOME               lo stile dei widget (per esempio Fusion)
  -stylesheet FILE          un foglio di stile Qt per le finestre
  -reverse                  dispone le finestre da destra a sinistra
  -qwindowgeometry GEOMETRIA posizione e dimensioni della prima finestra (LARGHEZZAxALTEZZA+X+Y)
  -qwindowtitle TITOLO      il titolo della prima finestra
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>impossibile aprire uno schermo: WAYLAND_DISPLAY è &quot;%1&quot;, ma la piattaforma Wayland di Qt non è installata (pacchetto qt6-wayland) e DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>impossibile aprire uno schermo (DISPLAY è &quot;%1&quot;, WAYLAND_DISPLAY è &quot;%2&quot;); impostarle sullo schermo di un desktop in esecuzione</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>argomento inatteso &quot;%1&quot;: Tabrino non accetta nomi di file né altri argomenti (tabrino --help ne elenca le opzioni)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>impossibile aprire uno schermo: Qt non ha nessun sistema a finestre chiamato &quot;%1&quot; (QT_QPA_PLATFORM o -platform); xcb è X11, wayland è Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configurazione stampante</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>Il sistema di stampa non ha risposto entro pochi secondi, quindi ora non è possibile configurare la stampante. Verificare che CUPS sia in esecuzione, quindi riprovare.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>Non c&apos;è nessuna stampante predefinita da configurare. Sceglierne una con il comando lpoptions -d NOME o nelle impostazioni delle stampanti del desktop, quindi riprovare.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>Il sistema di stampa non ha risposto entro pochi secondi, quindi ora non è possibile ripristinare la stampante. Verificare che CUPS sia in esecuzione.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>La stampante &quot;%1&quot;, indicata dalla variabile d&apos;ambiente %2, non esiste, quindi non c&apos;è nessuna stampante da configurare. Rimuovere %2 o impostarla sul nome di una stampante esistente (lpstat -p le elenca).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>Il nome della stampante predefinita, &quot;%1&quot;, contiene caratteri che CUPS non accetta nel nome di una stampante (caratteri di controllo o &quot;/&quot;), quindi questa stampante non può essere configurata. Scegliere un&apos;altra stampante predefinita con il comando lpoptions -d NOME o nelle impostazioni delle stampanti del desktop.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>Ora non è possibile ripristinare la stampante.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>Ora non è possibile configurare la stampante.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>Non è stato possibile preparare l&apos;etichetta per la stampa.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Non è configurata nessuna stampante.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>Il sistema di stampa (CUPS) non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>Non è stato possibile inviare l&apos;etichetta intera alla stampante: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>Il sistema di stampa (CUPS) non ha accettato il nome utente e la password.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>Il sistema di stampa (CUPS) non consente di stampare su questa stampante (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>Il sistema di stampa (CUPS) accetta lavori solo tramite una connessione cifrata, e non è stato possibile stabilirne una.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>Il sistema di stampa (CUPS) ha dato una risposta illeggibile.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>Il sistema di stampa (CUPS) ha rifiutato l&apos;etichetta: %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>Non è stata fornita nessuna password, quindi non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>Il sistema di stampa (CUPS) non consente di stampare su questa stampante.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>Il sistema di stampa (CUPS) è occupato.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>Il sistema di stampa (CUPS) non ha voluto dare informazioni sulla stampante: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>Il sistema di stampa (CUPS) ha tutti i lavori che può accettare.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Riprovare tra un momento.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Riprovare quando alcuni di essi saranno stati stampati.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>Il sistema di stampa (CUPS) ha risposto troppo lentamente: dopo alcuni secondi la sua risposta non era ancora arrivata per intero.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>Il sistema di stampa (CUPS) ha chiuso la connessione senza rispondere.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>Il sistema di stampa (CUPS) ha rifiutato la connessione: non è in esecuzione.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>Non è stato possibile inviare l&apos;etichetta intera al sistema di stampa (CUPS).</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 L&apos;etichetta intera gli era già arrivata, quindi potrebbe essere stata stampata.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>L&apos;etichetta non è arrivata alla stampante %1.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Nessuna delle %1 copie è arrivata alla stampante %2.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>Solo %1 delle %2 copie sono arrivate alla stampante %3; le altre non sono state stampate.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Stampa etichetta</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Non è configurata nessuna stampante.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>L&apos;etichetta potrebbe essere arrivata alla stampante %1, oppure no.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>Di nessuna delle %1 copie si sa che sia arrivata alla stampante %2</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Solo di %1 delle %2 copie si sa che sono arrivate alla stampante %3</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation>; anche la copia %1 potrebbe essere stata stampata, e le altre non sono state stampate.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>La stampa non è disponibile: non è stato possibile caricare il modulo di stampa (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 non è stato trovato in %2</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 non ha fornito alcun servizio di stampa</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 è un modulo di stampa per un&apos;altra versione (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Formato personalizzato, %1 x %2 pollici (%3 x %4 mm)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>Imposta &amp;caratteri</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>&amp;Stampa etichetta</translation>
    </message>
    <message>
        <source>Character &amp;Map</source>
        <translation>Ma&amp;ppa caratteri</translation>
    </message>
    <message>
        <source>Current Font</source>
        <translation>Carattere attuale</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>&amp;Informazioni su Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>Con&amp;figura stampante</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tabrino</source>
        <translation>Informazioni su Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>Niente di niente da stampare
Fare clic qui per continuare...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>Grazie di usare Tabrino! Se lo trovate utile, fatelo conoscere ad amici e colleghi.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Creato dagli</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>sviluppatori di Tabrino</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>stampa etichette per</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>dischetti da 3 1/2 pollici</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>tabrino::CharacterMap</name>
    <message>
        <source>Character Map</source>
        <translation>Mappa caratteri</translation>
    </message>
    <message>
        <source>No character map was found. To pick special characters, install one of the packages %1, then choose Character Map again.</source>
        <translation>Non è stata trovata nessuna mappa dei caratteri. Per scegliere caratteri speciali, installare uno dei pacchetti %1, quindi scegliere di nuovo Mappa caratteri.</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDescription</name>
    <message>
        <source>TRUE</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>FALSE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Dimensione %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Grassetto: %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Corsivo: %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Sottolineato: %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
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
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Sottolineat&amp;o</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>Co&amp;lore:</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Personalizzato (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Con questo programma si stampano etichette per dischetti da 3 1/2 pollici.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Usare &quot;etichette per stampanti ad aghi&quot; come le etichette per dischetti Avery numero 4241 (modulo continuo a una pista per stampanti di personal computer, 2 3/4 x 2 3/4 pollici). Tra un&apos;etichetta e l&apos;altra c&apos;è uno spazio di 1/4 di pollice, per cui da un&apos;etichetta alla successiva ci sono in tutto 3 pollici.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>Su ogni etichetta si possono stampare da 1 a 8 righe.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>Ogni riga può avere un carattere e attributi propri (dimensione, grassetto, corsivo, sottolineato, colore).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Se è collegata una stampante a colori, ogni riga può essere stampata in un colore diverso.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Con il mouse o il tasto Tab (o Maiusc+Tab) scegliere la riga in cui scrivere (la riga viene evidenziata). Il testo digitato appare con il carattere e gli attributi mostrati nel riquadro &quot;Carattere attuale&quot;.</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Scegliere &quot;Imposta caratteri&quot; per impostare il carattere e i suoi attributi (dimensione, grassetto, corsivo, sottolineato, colore) di una riga.</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>&quot;Mappa caratteri&quot; permette di scegliere facilmente un carattere speciale (che non sia una lettera). Si serve del programma Mappa caratteri del gruppo Accessori di Windows. Scegliere un carattere come spiegato nella guida di Mappa caratteri. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>Dopo aver copiato il carattere negli Appunti e chiuso Mappa caratteri, impostare con il pulsante &quot;Imposta caratteri&quot; il carattere scelto in Mappa caratteri. Scegliere la riga in cui deve apparire il carattere speciale, quindi la voce di menu &quot;Incolla&quot;.</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>Passando da una riga all&apos;altra, il riquadro &quot;Carattere attuale&quot; mostra ciò che è stato scelto per quella riga.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Tenere presente anche che l&apos;immagine sullo schermo riproduce la stampa solo in modo approssimativo.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>Quando tutto è stato inserito, scegliere &quot;Stampa etichetta&quot;.</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>Verrà chiesto di impostare il formato della carta sulle dimensioni dell&apos;etichetta. Una lunghezza di 3 pollici (300 in 0,01 pollici) – la distanza dal bordo superiore di un&apos;etichetta a quello della successiva – e una larghezza di 3 pollici (300 in 0,01 pollici) sono una buona scelta.</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>Seguire le istruzioni sullo schermo!</translation>
    </message>
</context>
<context>
    <name>tabrino::LabelPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>Il sistema di stampa (CUPS) non ha risposto, quindi non è possibile indicare nessuna stampante. Verificare che sia in esecuzione, quindi stampare di nuovo.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>Non è configurata nessuna stampante. Per impostare una stampante predefinita, eseguire
    lpoptions -d NOME
con il nome di una stampante (lpstat -p le elenca), oppure sceglierne una nelle impostazioni delle stampanti del desktop.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>La stampante non indica nessun formato della carta, quindi non è possibile impaginare l&apos;etichetta.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Intervallo di stampa</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Copie:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Formato carta:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientamento:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Anteprima della pagina</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>La stampante &quot;%1&quot;, indicata dalla variabile d&apos;ambiente %2, non esiste. Rimuovere %2 o impostarla sul nome di una stampante esistente (lpstat -p le elenca).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>Con&amp;figura stampante...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Ogni etichetta verrà stampata su una pagina in formato %1 con orientamento orizzontale, non sulla carta per etichette da 3 x 3 pollici.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Ogni etichetta verrà stampata su una pagina in formato %1 con orientamento orizzontale, non sulla carta per etichette da 3 x 3 pollici.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Ogni etichetta verrà stampata su una pagina in formato %1, non sulla carta per etichette da 3 x 3 pollici.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Ogni etichetta verrà stampata su una pagina in formato %1, non sulla carta per etichette da 3 x 3 pollici.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>La fascia grigia lungo i bordi indica dove la stampante non può stampare.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Riga %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Password per la stampa</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>Il sistema di stampa (CUPS) su %1 non ha accettato questo nome utente e questa password. Riprovare per stampare su %2.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>Il sistema di stampa (CUPS) su %1 chiede chi siete prima di stampare su %2.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;word:</translation>
    </message>
</context>
<context>
    <name>tabrino::PrinterSetupDialog</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Verticale</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Orizzontale</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>&amp;Formato carta:</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Formato personalizzato</translation>
    </message>
    <message>
        <source>0.01 &amp;inch</source>
        <translation>0,01 &amp;pollici</translation>
    </message>
    <message>
        <source>0.1 &amp;mm</source>
        <translation>0,1 &amp;mm</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Larghezza:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>L&amp;unghezza:</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Formato personalizzato...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Questa stampante non accetta il formato da 3 x 3 pollici dell&apos;etichetta.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Ogni etichetta verrà stampata sulla carta scelta qui: %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>Questa stampante non ha un formato personalizzato. Per il formato da 3 x 3 pollici dell&apos;etichetta offre una carta propria: %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>IMPOSTARE LA STAMPANTE COSÌ:</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Orientamento: Verticale</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Formato carta: Formato personalizzato...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Unità: 0,01 pollici</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Larghezza: 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Lunghezza: 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>RIPORTARE LA STAMPANTE ALLA CONFIGURAZIONE NORMALE</translation>
    </message>
</context>
</TS>
