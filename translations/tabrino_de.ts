<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Druckt Etiketten für 3 1/2-Zoll-Disketten.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>es ließ sich keine Anzeige öffnen; setzen Sie DISPLAY oder WAYLAND_DISPLAY auf die Arbeitsumgebung, auf der die Fenster erscheinen sollen</translation>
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
Qt-eigene Optionen:
  -platform NAME[:OPTIONEN] das Fenstersystem: xcb (X11), wayland, offscreen, ...
  -display NAME             das X11-Display für die Fenster (wie DISPLAY)
  -platformtheme NAME       das zu verwendende Design-Plugin des Desktops
  -style NAME               der Widget-Stil (zum Beispiel Fusion)
  -stylesheet DATEI         ein Qt-Stylesheet für die Fenster
  -reverse                  ordnet die Fenster von rechts nach links an
  -qwindowgeometry GEOMETRIE Ort und Größe des ersten Fensters (BREITExHÖHE+X+Y)
  -qwindowtitle TITEL       der Titel des ersten Fensters
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>kein Display konnte geöffnet werden: WAYLAND_DISPLAY ist &quot;%1&quot;, aber die Wayland-Plattform von Qt ist nicht installiert (Paket qt6-wayland), und DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>kein Display konnte geöffnet werden (DISPLAY ist &quot;%1&quot;, WAYLAND_DISPLAY ist &quot;%2&quot;); setzen Sie sie auf das Display eines laufenden Desktops</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>unerwartetes Argument &quot;%1&quot;: Tabrino nimmt keine Dateinamen oder anderen Argumente an (tabrino --help listet seine Optionen auf)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>kein Display konnte geöffnet werden: Qt kennt kein Fenstersystem namens &quot;%1&quot; (QT_QPA_PLATFORM oder -platform); xcb ist X11, wayland ist Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>Das Drucksystem hat nicht innerhalb weniger Sekunden geantwortet, daher lässt sich der Drucker jetzt nicht einrichten. Prüfen Sie, ob CUPS läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>Es gibt keinen Standarddrucker, der eingerichtet werden könnte. Wählen Sie einen mit dem Befehl lpoptions -d NAME oder in den Druckereinstellungen der Arbeitsumgebung aus und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>Das Drucksystem hat nicht innerhalb weniger Sekunden geantwortet, daher kann der Drucker jetzt nicht zurückgesetzt werden. Prüfen Sie, ob CUPS läuft.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Der Drucker &quot;%1&quot;, den die Umgebungsvariable %2 nennt, existiert nicht, daher gibt es keinen Drucker einzurichten. Entfernen Sie %2, oder setzen Sie sie auf den Namen eines vorhandenen Druckers (lpstat -p listet sie auf).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>Der Name des Standarddruckers, &quot;%1&quot;, enthält Zeichen, die CUPS in einem Druckernamen nicht annimmt (Steuerzeichen oder &quot;/&quot;), daher kann dieser Drucker nicht eingerichtet werden. Wählen Sie mit dem Befehl lpoptions -d NAME oder in den Druckereinstellungen des Desktops einen anderen Standarddrucker.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>Der Drucker kann jetzt nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>Der Drucker kann jetzt nicht eingerichtet werden.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>Das Etikett konnte nicht zum Drucken vorbereitet werden.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>Das Drucksystem (CUPS) hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>Das Etikett konnte nicht vollständig an den Drucker gesendet werden: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>Das Drucksystem (CUPS) hat den Benutzernamen und das Passwort nicht angenommen.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>Das Drucksystem (CUPS) erlaubt Ihnen nicht, auf diesem Drucker zu drucken (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>Das Drucksystem (CUPS) nimmt Aufträge nur über eine verschlüsselte Verbindung an, und es ließ sich keine herstellen.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>Das Drucksystem (CUPS) hat eine Antwort gegeben, die sich nicht lesen lässt.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>Das Drucksystem (CUPS) hat das Etikett abgelehnt: %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>Es wurde kein Passwort angegeben, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>Das Drucksystem (CUPS) erlaubt Ihnen nicht, auf diesem Drucker zu drucken.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>Das Drucksystem (CUPS) ist ausgelastet.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>Das Drucksystem (CUPS) gab keine Auskunft über den Drucker: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>Das Drucksystem (CUPS) hat so viele Aufträge, wie es annimmt.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Versuchen Sie es erneut, wenn einige davon gedruckt sind.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>Das Drucksystem (CUPS) hat zu langsam geantwortet: Seine Antwort war nach einigen Sekunden noch nicht vollständig angekommen.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>Das Drucksystem (CUPS) hat die Verbindung ohne Antwort geschlossen.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>Das Drucksystem (CUPS) hat die Verbindung verweigert: Es läuft nicht.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>Das Etikett konnte nicht vollständig an das Drucksystem (CUPS) gesendet werden.</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 Das Etikett war vollständig bei ihm angekommen, daher ist es vielleicht gedruckt worden.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>Das Etikett hat den Drucker %1 nicht erreicht.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Keines der %1 Exemplare hat den Drucker %2 erreicht.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>Nur %1 der %2 Exemplare haben den Drucker %3 erreicht; die übrigen wurden nicht gedruckt.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Etikett drucken</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>Das Etikett hat den Drucker %1 vielleicht erreicht, vielleicht auch nicht.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>Von keinem der %1 Exemplare ist bekannt, dass es den Drucker %2 erreicht hat</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Nur von %1 der %2 Exemplare ist bekannt, dass sie den Drucker %3 erreicht haben</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation>; Exemplar %1 ist vielleicht auch gedruckt worden, die übrigen wurden nicht gedruckt.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>Drucken ist nicht möglich: Das Druckmodul konnte nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 wurde in %2 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 bietet keine Druckdienste an</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 ist ein Druckmodul für eine andere Version (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Benutzerdefinierte Größe, %1 x %2 Zoll (%3 x %4 mm)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>&amp;Schriften wählen</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>Etikett &amp;drucken</translation>
    </message>
    <message>
        <source>Character &amp;Map</source>
        <translation>&amp;Zeichentabelle</translation>
    </message>
    <message>
        <source>Current Font</source>
        <translation>Aktuelle Schrift</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>&amp;Info über Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>Drucker ein&amp;richten</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tabrino</source>
        <translation>Info über Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>Hier gibt&apos;s nix zu drucken
Zum Weitermachen hier klicken...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>Danke, dass Sie Tabrino benutzen! Wenn es Ihnen nützt, geben Sie es bitte an Ihre Freunde und Kollegen weiter.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>den Tabrino-Entwicklern</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>ein Etikettendrucker für</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>3 1/2-Zoll-Disketten</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>tabrino::CharacterMap</name>
    <message>
        <source>Character Map</source>
        <translation>Zeichentabelle</translation>
    </message>
    <message>
        <source>No character map was found. To pick special characters, install one of the packages %1, then choose Character Map again.</source>
        <translation>Es wurde keine Zeichentabelle gefunden. Um Sonderzeichen auszuwählen, installieren Sie eines der Pakete %1 und wählen Sie dann erneut Zeichentabelle.</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDescription</name>
    <message>
        <source>TRUE</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>FALSE</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Größe %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Fett: %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Kursiv: %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Unterstrichen: %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Eigene (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Mit diesem Programm drucken Sie Etiketten für 3 1/2-Zoll-Disketten.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Verwenden Sie „Etiketten für Nadeldrucker“ wie die Avery-Diskettenetiketten Nummer 4241 (einbahnige Endlosetiketten für PC-Drucker, 2 3/4 x 2 3/4 Zoll). Zwischen den Etiketten liegt ein Abstand von 1/4 Zoll, von Etikett zu Etikett sind es also insgesamt 3 Zoll.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>Auf jedes Etikett lassen sich 1 bis 8 Zeilen drucken.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>Jede Zeile kann eine eigene Schrift mit eigenen Merkmalen haben (Größe, fett, kursiv, unterstrichen, Farbe).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Ist ein Farbdrucker angeschlossen, kann jede Zeile in einer eigenen Farbe gedruckt werden.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Wählen Sie mit der Maus oder der Tabulatortaste (oder Umschalt+Tabulator) die Zeile, in die Sie etwas schreiben möchten (die Zeile wird hervorgehoben). Der eingegebene Text erscheint in der Schrift und mit den Merkmalen, die das Feld „Aktuelle Schrift“ zeigt.</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Mit „Schriften wählen“ legen Sie für eine Zeile die Schriftart und ihre Merkmale fest (Größe, fett, kursiv, unterstrichen, Farbe).</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>Mit „Zeichentabelle“ wählen Sie bequem ein Sonderzeichen (ein Zeichen, das kein Buchstabe ist). Dazu dient das Programm Zeichentabelle aus der Windows-Programmgruppe Zubehör. Wählen Sie ein Zeichen so, wie es die Hilfe der Zeichentabelle beschreibt. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>Haben Sie das Zeichen in die Zwischenablage kopiert und die Zeichentabelle geschlossen, stellen Sie mit der Schaltfläche „Schriften wählen“ die Schrift ein, die Sie in der Zeichentabelle gewählt hatten. Wählen Sie die Zeile, in der das Sonderzeichen erscheinen soll, und dann den Menüpunkt „Einfügen“.</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>Beim Wechsel von Zeile zu Zeile zeigt das Feld „Aktuelle Schrift“, was für die jeweilige Zeile gewählt wurde.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Beachten Sie auch, dass das Bild auf dem Bildschirm den Ausdruck nur annähernd wiedergibt.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>Wenn alles eingegeben ist, wählen Sie „Etikett drucken“.</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>Sie werden gebeten, die Papiergröße auf die Größe des Etiketts einzustellen. Eine Länge von 3 Zoll (300 in 0,01 Zoll) – der Abstand vom oberen Rand eines Etiketts zum oberen Rand des nächsten – und eine Breite von 3 Zoll (300 in 0,01 Zoll) haben sich bewährt.</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>Folgen Sie den Anweisungen auf dem Bildschirm!</translation>
    </message>
</context>
<context>
    <name>tabrino::LabelPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>Das Drucksystem (CUPS) hat nicht geantwortet, daher lässt sich kein Drucker nennen. Stellen Sie sicher, dass es läuft, und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>Es ist kein Drucker eingerichtet. Um einen Standarddrucker festzulegen, führen Sie
    lpoptions -d NAME
mit dem Namen eines Druckers aus (lpstat -p listet sie auf) oder wählen Sie einen in den Druckereinstellungen der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>Der Drucker nennt keine Papiergröße, daher lässt sich das Etikett nicht anordnen.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Exemplare:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papiergröße:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Vorschau der Seite</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Der Drucker &quot;%1&quot;, den die Umgebungsvariable %2 nennt, existiert nicht. Entfernen Sie %2, oder setzen Sie sie auf den Namen eines vorhandenen Druckers (lpstat -p listet sie auf).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>Drucker ein&amp;richten...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Jedes Etikett wird im Querformat auf Papier im Format %1 gedruckt, nicht auf dem Etikettenpapier von 3 x 3 Zoll.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Jedes Etikett wird im Querformat auf Papier im Format %1 gedruckt, nicht auf dem Etikettenpapier von 3 x 3 Zoll.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Jedes Etikett wird auf Papier im Format %1 gedruckt, nicht auf dem Etikettenpapier von 3 x 3 Zoll.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Jedes Etikett wird auf Papier im Format %1 gedruckt, nicht auf dem Etikettenpapier von 3 x 3 Zoll.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>Im grauen Streifen an den Rändern kann der Drucker nicht drucken.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Passwort zum Drucken</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>Das Drucksystem (CUPS) auf %1 hat diesen Benutzernamen und dieses Passwort nicht angenommen. Versuchen Sie es noch einmal, um auf %2 zu drucken.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>Das Drucksystem (CUPS) auf %1 möchte wissen, wer Sie sind, bevor es auf %2 druckt.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
</context>
<context>
    <name>tabrino::PrinterSetupDialog</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>Papier&amp;größe:</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Benutzerdefinierte Größe</translation>
    </message>
    <message>
        <source>0.01 &amp;inch</source>
        <translation>0,01 &amp;Zoll</translation>
    </message>
    <message>
        <source>0.1 &amp;mm</source>
        <translation>0,1 &amp;mm</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Benutzerdefinierte Größe...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Dieser Drucker kann das Etikettenformat von 3 x 3 Zoll nicht verarbeiten.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Jedes Etikett wird auf dem hier gewählten Papier gedruckt: %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>Dieser Drucker hat keine benutzerdefinierte Größe. Für das Etikettenformat von 3 x 3 Zoll bietet er ein eigenes Papier an: %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>DRUCKER SO EINRICHTEN:</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Ausrichtung: Hochformat</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Papiergröße: Benutzerdefinierte Größe...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Einheit als 0,01 Zoll</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Breite: 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Länge: 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>DRUCKER WIEDER AUF DIE NORMALE EINSTELLUNG ZURÜCKSETZEN</translation>
    </message>
</context>
</TS>
