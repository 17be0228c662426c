<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Skriver ut etiketter för 3,5-tumsdisketter.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>ingen skärm kunde öppnas; ställ in DISPLAY eller WAYLAND_DISPLAY på skrivbordet som fönstren ska visas på</translation>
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
Qt:s egna flaggor:
  -platform NAMN[:FLAGGOR]  fönstersystemet: xcb (X11), wayland, offscreen, ...
  -display NAMN             X11-skärmen som fönstren ska visas på (som DISPLAY)
  -platformtheme NAMN       skrivbordets temainsticksmodul som ska användas
  -style NAMN               komponentstilen (till exempel Fusion)
  -stylesheet FIL           en Qt-stilmall för fönstren
  -reverse                  lägger ut fönstren från höger till vänster
  -qwindowgeometry GEOMETRI första fönstrets plats och storlek (BREDDxHÖJD+X+Y)
  -qwindowtitle TITEL       första fönstrets titel
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>ingen skärm kunde öppnas: WAYLAND_DISPLAY är &quot;%1&quot; men Qt:s Wayland-plattform är inte installerad (paketet qt6-wayland), och DISPLAY är inte inställd</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>ingen skärm kunde öppnas (DISPLAY är &quot;%1&quot;, WAYLAND_DISPLAY är &quot;%2&quot;); ställ in dem på skärmen för ett skrivbord som körs</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>oväntat argument &quot;%1&quot;: Tabrino tar inte emot filnamn eller andra argument (tabrino --help listar dess flaggor)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>ingen skärm kunde öppnas: Qt har inget fönstersystem som heter &quot;%1&quot; (QT_QPA_PLATFORM eller -platform); xcb är X11, wayland är Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Skrivarinställningar</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>Utskriftssystemet svarade inte inom några sekunder, så skrivaren kan inte ställas in nu. Kontrollera att CUPS körs och försök sedan igen.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>Det finns ingen standardskrivare att ställa in. Välj en med kommandot lpoptions -d NAMN eller i skrivbordets skrivarinställningar och försök sedan igen.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>Utskriftssystemet svarade inte inom några sekunder, så skrivaren kan inte återställas nu. Kontrollera att CUPS körs.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Skrivaren &quot;%1&quot;, som miljövariabeln %2 anger, finns inte, så det finns ingen skrivare att ställa in. Ta bort %2 eller sätt den till namnet på en skrivare som finns (lpstat -p listar dem).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>Standardskrivarens namn, &quot;%1&quot;, innehåller tecken som CUPS inte godtar i ett skrivarnamn (styrtecken eller &quot;/&quot;), så den här skrivaren kan inte ställas in. Välj en annan standardskrivare med kommandot lpoptions -d NAMN eller i skrivbordets skrivarinställningar.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>Skrivaren kan inte återställas nu.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>Skrivaren kan inte ställas in nu.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>Etiketten kunde inte förberedas för utskrift.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Ingen skrivare är inställd.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>Utskriftssystemet (CUPS) svarade inte i tid.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>Hela etiketten kunde inte skickas till skrivaren: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>Utskriftssystemet (CUPS) godtog inte användarnamnet och lösenordet.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>Utskriftssystemet (CUPS) låter dig inte skriva ut på den här skrivaren (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>Utskriftssystemet (CUPS) tar bara emot jobb över en krypterad anslutning, och ingen sådan kunde upprättas.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>Utskriftssystemet (CUPS) gav ett svar som inte kan läsas.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>Utskriftssystemet (CUPS) avvisade etiketten: %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>Inget lösenord angavs, så ingenting skrevs ut.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>Utskriftssystemet (CUPS) låter dig inte skriva ut på den här skrivaren.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>Utskriftssystemet (CUPS) är upptaget.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>Utskriftssystemet (CUPS) ville inte ge uppgifter om skrivaren: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>Utskriftssystemet (CUPS) har redan så många jobb som det tar emot.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Försök igen om en stund.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Försök igen när några av dem har skrivits ut.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>Utskriftssystemet (CUPS) svarade för långsamt: hela svaret hade inte kommit fram efter några sekunder.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>Utskriftssystemet (CUPS) stängde anslutningen utan att svara.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>Utskriftssystemet (CUPS) nekade anslutningen: det körs inte.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>Hela etiketten kunde inte skickas till utskriftssystemet (CUPS).</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 Hela etiketten hade redan skickats dit, så den kan ha skrivits ut.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>Etiketten nådde inte skrivaren %1.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Ingen av de %1 kopiorna nådde skrivaren %2.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>Bara %1 av de %2 kopiorna nådde skrivaren %3; de andra skrevs inte ut.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Skriv ut etikett</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Ingen skrivare är inställd.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>Etiketten kan ha nått skrivaren %1, eller inte.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>Det är inte känt att någon av de %1 kopiorna har nått skrivaren %2</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Bara %1 av de %2 kopiorna är kända för att ha nått skrivaren %3</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation>; kopia %1 kan också ha skrivits ut, och de andra skrevs inte ut.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>Utskrift är inte tillgänglig: utskriftsmodulen kunde inte läsas in (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 hittades inte i %2</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 gav inga utskriftstjänster</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 är en utskriftsmodul för en annan version (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Anpassad storlek, %1 x %2 tum (%3 x %4 mm)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>&amp;Välj typsnitt</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>Skriv &amp;ut etikett</translation>
    </message>
    <message>
        <source>Character &amp;Map</source>
        <translation>&amp;Teckentabell</translation>
    </message>
    <message>
        <source>Current Font</source>
        <translation>Aktuellt typsnitt</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>&amp;Om Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>&amp;Konfigurera skrivare</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tabrino</source>
        <translation>Om Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>Här finns inget att skriva ut
Klicka här för att fortsätta...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>Tack för att du använder Tabrino! Om du har nytta av det, tipsa gärna dina vänner och kollegor.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>Tabrinos utvecklare</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>etikettutskrift för</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>3,5-tumsdisketter</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>sv</translation>
    </message>
</context>
<context>
    <name>tabrino::CharacterMap</name>
    <message>
        <source>Character Map</source>
        <translation>Teckentabell</translation>
    </message>
    <message>
        <source>No character map was found. To pick special characters, install one of the packages %1, then choose Character Map again.</source>
        <translation>Ingen teckentabell hittades. Installera ett av paketen %1 för att välja specialtecken och välj sedan Teckentabell igen.</translation>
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
        <translation>NEJ</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Storlek %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Fet: %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Kursiv: %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Understruken: %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rödbrun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivgrön</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marinblå</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrön</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrön</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Cerise</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Typsnitt</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekter</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understruken</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>Fär&amp;g:</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Anpassad (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Med det här programmet skriver du ut etiketter för 3,5-tumsdisketter.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Använd ”etiketter för matrisskrivare”, till exempel Averys disketteketter nummer 4241 (enkelrads löpande etiketter för datorskrivare, 2 3/4 x 2 3/4 tum). Mellan etiketterna är det 1/4 tum, så från etikett till etikett är det sammanlagt 3 tum.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>På varje etikett kan 1 till 8 rader skrivas ut.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>Varje rad kan ha ett eget typsnitt med egna egenskaper (storlek, fet, kursiv, understruken, färg).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Om en färgskrivare är ansluten kan varje rad skrivas ut i en egen färg.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Välj med musen eller tabbtangenten (eller Skift+Tabb) den rad där du vill skriva (raden markeras). Texten du skriver får det typsnitt och de egenskaper som rutan ”Aktuellt typsnitt” visar.</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Med ”Välj typsnitt” väljer du typsnitt och dess egenskaper (storlek, fet, kursiv, understruken, färg) för en viss rad.</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>Med ”Teckentabell” väljer du enkelt ett specialtecken (ett tecken som inte är en bokstav). Då används programmet Teckentabell i programgruppen Tillbehör i Windows. Välj ett tecken så som hjälpen till Teckentabell beskriver. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>När du har kopierat tecknet till urklipp och stängt Teckentabell ställer du med knappen ”Välj typsnitt” in det typsnitt som du valde i Teckentabell. Välj den rad där specialtecknet ska stå och sedan menyalternativet ”Klistra in”.</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>När du går från rad till rad visar rutan ”Aktuellt typsnitt” vad som valts för den raden.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Tänk också på att bilden på skärmen bara ungefär visar hur utskriften kommer att se ut.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>När allt är inskrivet väljer du ”Skriv ut etikett”.</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>Du blir ombedd att ändra pappersstorleken till etikettens storlek. En längd på 3 tum (300 x 0,01 tum) – avståndet från överkanten på en etikett till överkanten på nästa – och en bredd på 3 tum (300 x 0,01 tum) brukar fungera bra.</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>Följ instruktionerna på skärmen!</translation>
    </message>
</context>
<context>
    <name>tabrino::LabelPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Skrivare</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>Utskriftssystemet (CUPS) svarade inte, så ingen skrivare kan anges. Se till att det körs och skriv sedan ut igen.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>Ingen skrivare är inställd. Kör
    lpoptions -d NAMN
med namnet på en skrivare (lpstat -p listar dem) för att ställa in en standardskrivare, eller välj en i skrivbordets skrivarinställningar.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>Skrivaren anger ingen pappersstorlek, så etiketten kan inte läggas ut.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Utskriftsintervall</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sidor</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Kopior:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Pappersstorlek:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientering:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggande</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Förhandsgranskning av sidan</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Skrivaren &quot;%1&quot;, som miljövariabeln %2 anger, finns inte. Ta bort %2 eller sätt den till namnet på en skrivare som finns (lpstat -p listar dem).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>Ställ &amp;in skrivare...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Varje etikett skrivs ut på en liggande sida i formatet %1, inte på etikettpapperet på 3 x 3 tum.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Varje etikett skrivs ut på en liggande sida i formatet %1, inte på etikettpapperet på 3 x 3 tum.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Varje etikett skrivs ut på en sida i formatet %1, inte på etikettpapperet på 3 x 3 tum.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Varje etikett skrivs ut på en sida i formatet %1, inte på etikettpapperet på 3 x 3 tum.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>Det grå bandet längs kanterna visar var skrivaren inte kan skriva ut.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markera &amp;allt</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Rad %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Lösenord för utskrift</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>Utskriftssystemet (CUPS) på %1 godtog inte det användarnamnet och lösenordet. Försök igen för att skriva ut på %2.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>Utskriftssystemet (CUPS) på %1 frågar vem du är innan det skriver ut på %2.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Användarnamn:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Lösenord:</translation>
    </message>
</context>
<context>
    <name>tabrino::PrinterSetupDialog</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 på %2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Stående</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Liggande</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>&amp;Pappersstorlek:</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Anpassad storlek</translation>
    </message>
    <message>
        <source>0.01 &amp;inch</source>
        <translation>0,01 &amp;tum</translation>
    </message>
    <message>
        <source>0.1 &amp;mm</source>
        <translation>0,1 &amp;mm</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Enhet:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Bredd:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>L&amp;ängd:</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Anpassad storlek...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Den här skrivaren stöder inte etikettens storlek på 3 x 3 tum.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Varje etikett skrivs ut på det papper som valts här: %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>Den här skrivaren har ingen anpassad storlek. För etikettens storlek på 3 x 3 tum erbjuder den ett eget papper: %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>STÄLL IN SKRIVAREN SÅ HÄR:</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Orientering: Stående</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Pappersstorlek: Anpassad storlek...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Enhet: 0,01 tum</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Bredd: 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Längd: 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>ÅTERSTÄLL SKRIVARENS VANLIGA INSTÄLLNINGAR</translation>
    </message>
</context>
</TS>
