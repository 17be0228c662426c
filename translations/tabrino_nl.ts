<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Drukt etiketten af voor 3 1/2 inch-diskettes.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>er kon geen beeldscherm worden geopend; stel DISPLAY of WAYLAND_DISPLAY in op het bureaublad waarop de vensters moeten verschijnen</translation>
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
Opties van Qt zelf:
  -platform NAAM[:OPTIES]   het venstersysteem: xcb (X11), wayland, offscreen, ...
  -display NAAM             het X11-beeldscherm voor de vensters (zoals DISPLAY)
  -platformtheme NAAM       de te gebruiken thema-plug-in van het bureaublad
  -style NAAM               de widgetstijl (bijvoorbeeld Fusion)
  -stylesheet BESTAND       een Qt-stijlblad voor de vensters
  -reverse                  deelt de vensters van rechts naar links in
  -qwindowgeometry GEOMETRIE plaats en grootte van het eerste venster (BREEDTExHOOGTE+X+Y)
  -qwindowtitle TITEL       de titel van het eerste venster
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>er kon geen beeldscherm worden geopend: WAYLAND_DISPLAY is &quot;%1&quot;, maar het Wayland-platform van Qt is niet geïnstalleerd (pakket qt6-wayland), en DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>er kon geen beeldscherm worden geopend (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); stel ze in op het beeldscherm van een actief bureaublad</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>onverwacht argument &quot;%1&quot;: Tabrino neemt geen bestandsnamen of andere argumenten aan (tabrino --help toont de opties)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>er kon geen beeldscherm worden geopend: Qt heeft geen venstersysteem met de naam &quot;%1&quot; (QT_QPA_PLATFORM of -platform); xcb is X11, wayland is Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Printer instellen</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>Het afdruksysteem heeft niet binnen enkele seconden geantwoord, dus de printer kan nu niet worden ingesteld. Controleer of CUPS actief is en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>Er is geen standaardprinter om in te stellen. Kies er een met de opdracht lpoptions -d NAAM of in de printerinstellingen van het bureaublad en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>Het afdruksysteem heeft niet binnen enkele seconden geantwoord, dus de printer kan nu niet worden teruggezet. Controleer of CUPS actief is.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>De printer &quot;%1&quot;, genoemd in de omgevingsvariabele %2, bestaat niet, dus er is geen printer om in te stellen. Verwijder %2 of stel hem in op de naam van een bestaande printer (lpstat -p toont ze).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>De naam van de standaardprinter, &quot;%1&quot;, bevat tekens die CUPS niet in een printernaam accepteert (stuurtekens of &quot;/&quot;), dus deze printer kan niet worden ingesteld. Kies een andere standaardprinter met de opdracht lpoptions -d NAAM of in de printerinstellingen van het bureaublad.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>De printer kan nu niet worden teruggezet.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>De printer kan nu niet worden ingesteld.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>Het etiket kon niet worden klaargemaakt om af te drukken.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Er is geen printer ingesteld.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>Het afdruksysteem (CUPS) heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>Het etiket kon niet in zijn geheel naar de printer worden gestuurd: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>Het afdruksysteem (CUPS) heeft de gebruikersnaam en het wachtwoord niet geaccepteerd.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>Het afdruksysteem (CUPS) staat u niet toe op deze printer af te drukken (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>Het afdruksysteem (CUPS) neemt alleen opdrachten aan via een versleutelde verbinding, en die kon niet tot stand worden gebracht.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>Het afdruksysteem (CUPS) gaf een antwoord dat niet te lezen is.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>Het afdruksysteem (CUPS) heeft het etiket geweigerd: %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>Er is geen wachtwoord opgegeven, dus er is niets afgedrukt.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>Het afdruksysteem (CUPS) staat u niet toe op deze printer af te drukken.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>Het afdruksysteem (CUPS) is bezet.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>Het afdruksysteem (CUPS) wilde niets over de printer zeggen: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>Het afdruksysteem (CUPS) heeft zoveel opdrachten als het aanneemt.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Probeer het opnieuw zodra een aantal ervan is afgedrukt.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>Het afdruksysteem (CUPS) antwoordde te traag: na enkele seconden was het antwoord nog niet volledig binnen.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>Het afdruksysteem (CUPS) heeft de verbinding verbroken zonder te antwoorden.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>Het afdruksysteem (CUPS) heeft de verbinding geweigerd: het is niet actief.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>Het etiket kon niet in zijn geheel naar het afdruksysteem (CUPS) worden gestuurd.</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 Het etiket was er al in zijn geheel aangekomen, dus het is misschien afgedrukt.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>Het etiket heeft de printer %1 niet bereikt.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Geen van de %1 exemplaren heeft de printer %2 bereikt.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>Slechts %1 van de %2 exemplaren hebben de printer %3 bereikt; de andere zijn niet afgedrukt.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Etiket afdrukken</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Er is geen printer ingesteld.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>Het etiket heeft de printer %1 misschien bereikt, misschien ook niet.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>Van geen van de %1 exemplaren is bekend dat het de printer %2 heeft bereikt</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Slechts van %1 van de %2 exemplaren is bekend dat ze de printer %3 hebben bereikt</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation>; exemplaar %1 is misschien ook afgedrukt, en de andere zijn niet afgedrukt.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>Afdrukken is niet mogelijk: de afdrukmodule kon niet worden geladen (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 is niet gevonden in %2</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 bood geen afdrukdiensten aan</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 is een afdrukmodule voor een andere versie (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Aangepast formaat, %1 x %2 inch (%3 x %4 mm)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>&amp;Lettertypen</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>&amp;Etiket afdrukken</translation>
    </message>
    <message>
        <source>Character &amp;Map</source>
        <translation>&amp;Tekentabel</translation>
    </message>
    <message>
        <source>Current Font</source>
        <translation>Huidig lettertype</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>&amp;Info over Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>&amp;Printer instellen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Kni&amp;ppen</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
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
        <translation>Info over Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>Hier valt niks af te drukken
Klik hier om verder te gaan...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>Bedankt dat u Tabrino gebruikt! Vindt u het nuttig, geef het dan door aan uw vrienden en collega&apos;s.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>de makers van Tabrino</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>drukt etiketten af voor</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>3 1/2 inch-diskettes</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>nl</translation>
    </message>
</context>
<context>
    <name>tabrino::CharacterMap</name>
    <message>
        <source>Character Map</source>
        <translation>Tekentabel</translation>
    </message>
    <message>
        <source>No character map was found. To pick special characters, install one of the packages %1, then choose Character Map again.</source>
        <translation>Er is geen tekentabel gevonden. Installeer een van de pakketten %1 om speciale tekens te kiezen en kies dan opnieuw Tekentabel.</translation>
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
        <translation>NEE</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Grootte %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Vet: %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Cursief: %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Onderstreept: %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanjebruin</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olijfgroen</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Groenblauw</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limoengroen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Onderstre&amp;pen</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Kleur:</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Aangepast (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Met dit programma drukt u etiketten af voor 3 1/2 inch-diskettes.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Gebruik ‘etiketten voor matrixprinters’ zoals de Avery-diskette-etiketten nummer 4241 (kettingformulier met één baan voor pc-printers, 2 3/4 x 2 3/4 inch). Tussen de etiketten zit 1/4 inch ruimte, zodat het van etiket tot etiket in totaal 3 inch is.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>Op elk etiket kunnen 1 tot 8 regels worden afgedrukt.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>Elke regel kan een eigen lettertype met eigen kenmerken hebben (grootte, vet, cursief, onderstreept, kleur).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Is er een kleurenprinter aangesloten, dan kan elke regel in een eigen kleur worden afgedrukt.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Kies met de muis of de Tab-toets (of Shift+Tab) de regel waarin u iets wilt schrijven (de regel wordt gemarkeerd). De getypte tekst verschijnt in het lettertype en met de kenmerken die het vak ‘Huidig lettertype’ toont.</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Met ‘Lettertypen’ kiest u voor een regel het lettertype en de kenmerken ervan (grootte, vet, cursief, onderstreept, kleur).</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>Met ‘Tekentabel’ kiest u gemakkelijk een speciaal teken (een teken dat geen letter is). Daarvoor dient het programma Tekentabel uit de Windows-programmagroep Bureau-accessoires. Kies een teken zoals de Help van Tekentabel beschrijft. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>Hebt u het teken naar het Klembord gekopieerd en Tekentabel gesloten, stel dan met de knop ‘Lettertypen’ het lettertype in dat u in Tekentabel had gekozen. Kies de regel waarin het speciale teken moet verschijnen en daarna het menu-item ‘Plakken’.</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>Wanneer u van regel naar regel gaat, toont het vak ‘Huidig lettertype’ wat voor die regel is gekozen.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Houd er ook rekening mee dat het beeld op het scherm de afdruk slechts bij benadering weergeeft.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>Is alles ingevoerd, kies dan ‘Etiket afdrukken’.</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>U wordt gevraagd het papierformaat in te stellen op het formaat van het etiket. Een lengte van 3 inch (300 in 0,01 inch) – de afstand van de bovenkant van het ene etiket tot de bovenkant van het volgende – en een breedte van 3 inch (300 in 0,01 inch) blijken een goede keuze.</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>Volg de aanwijzingen op het scherm!</translation>
    </message>
</context>
<context>
    <name>tabrino::LabelPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>Het afdruksysteem (CUPS) heeft niet geantwoord, dus er kan geen printer worden genoemd. Controleer of het actief is en druk dan opnieuw af.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>Er is geen printer ingesteld. Voer om een standaardprinter in te stellen
    lpoptions -d NAAM
uit met de naam van een printer (lpstat -p toont ze), of kies er een in de printerinstellingen van het bureaublad.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>De printer noemt geen papierformaat, dus het etiket kan niet worden opgemaakt.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Afdrukbereik</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Kopieën:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformaat:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Oriëntatie:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschap</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Voorbeeld van de pagina</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>A&amp;fdrukken</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>De printer &quot;%1&quot;, genoemd in de omgevingsvariabele %2, bestaat niet. Verwijder %2 of stel hem in op de naam van een bestaande printer (lpstat -p toont ze).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>&amp;Printer instellen...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Elk etiket wordt afgedrukt op een pagina van het formaat %1 in de oriëntatie Landschap, niet op het etiketpapier van 3 x 3 inch.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Elk etiket wordt afgedrukt op een pagina van het formaat %1 in de oriëntatie Landschap, niet op het etiketpapier van 3 x 3 inch.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Elk etiket wordt afgedrukt op een pagina van het formaat %1, niet op het etiketpapier van 3 x 3 inch.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Elk etiket wordt afgedrukt op een pagina van het formaat %1, niet op het etiketpapier van 3 x 3 inch.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>De grijze rand langs de kanten geeft aan waar de printer niet kan afdrukken.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kni&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Regel %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Wachtwoord voor afdrukken</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>Het afdruksysteem (CUPS) op %1 heeft deze gebruikersnaam en dit wachtwoord niet geaccepteerd. Probeer het opnieuw om op %2 af te drukken.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>Het afdruksysteem (CUPS) op %1 wil weten wie u bent voordat het op %2 afdrukt.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
</context>
<context>
    <name>tabrino::PrinterSetupDialog</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Portret</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Landschap</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>Papier&amp;formaat:</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Aangepast formaat</translation>
    </message>
    <message>
        <source>0.01 &amp;inch</source>
        <translation>0,01 &amp;inch</translation>
    </message>
    <message>
        <source>0.1 &amp;mm</source>
        <translation>0,1 &amp;mm</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breedte:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>L&amp;engte:</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Aangepast formaat...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Deze printer ondersteunt het etiketformaat van 3 x 3 inch niet.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Elk etiket wordt afgedrukt op het hier gekozen papier: %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>Deze printer heeft geen aangepast formaat. Voor het etiketformaat van 3 x 3 inch biedt hij een eigen papier: %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>STEL DE PRINTER ALS VOLGT IN:</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Oriëntatie: Portret</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Papierformaat: Aangepast formaat...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Eenheid: 0,01 inch</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Breedte: 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Lengte: 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>ZET DE PRINTER TERUG OP DE NORMALE INSTELLINGEN</translation>
    </message>
</context>
</TS>
