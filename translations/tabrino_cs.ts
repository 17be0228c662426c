<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Tiskne štítky na 3,5palcové diskety.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>nepodařilo se otevřít žádný displej; nastavte DISPLAY nebo WAYLAND_DISPLAY na pracovní plochu, na které se mají okna zobrazit</translation>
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
Vlastní volby Qt:
  -platform NÁZEV[:VOLBY]    okenní systém: xcb (X11), wayland, offscreen, ...
  -display NÁZEV             displej X11, na kterém se mají okna zobrazit (jako DISPLAY)
  -platformtheme NÁZEV       zásuvný modul motivu pracovního prostředí
  -style NÁZEV               styl widgetů (například Fusion)
  -stylesheet SOUBOR         šablona stylů Qt pro okna
  -reverse                   rozvrhne okna zprava doleva
  -qwindowgeometry GEOMETRIE umístění a velikost prvního okna (ŠÍŘKAxVÝŠKA+X+Y)
  -qwindowtitle TITULEK      titulek prvního okna
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>nepodařilo se otevřít žádný displej: WAYLAND_DISPLAY je &quot;%1&quot;, ale platforma Wayland pro Qt není nainstalována (balíček qt6-wayland) a DISPLAY není nastaveno</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>nepodařilo se otevřít žádný displej (DISPLAY je &quot;%1&quot;, WAYLAND_DISPLAY je &quot;%2&quot;); nastavte je na displej běžící pracovní plochy</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>neočekávaný argument &quot;%1&quot;: Tabrino nepřijímá názvy souborů ani jiné argumenty (jeho volby vypíše tabrino --help)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>nepodařilo se otevřít žádný displej: Qt nemá žádný okenní systém s názvem &quot;%1&quot; (QT_QPA_PLATFORM nebo -platform); xcb je X11, wayland je Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Nastavení tiskárny</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>Tiskový systém neodpověděl během několika sekund, takže tiskárnu teď nelze nastavit. Zkontrolujte, zda CUPS běží, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>Není žádná výchozí tiskárna, kterou by šlo nastavit. Vyberte ji příkazem lpoptions -d NÁZEV nebo v nastavení tiskáren pracovního prostředí a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>Tiskový systém neodpověděl během několika sekund, takže nastavení tiskárny teď nelze vrátit. Zkontrolujte, zda CUPS běží.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Tiskárna &quot;%1&quot;, kterou určuje proměnná prostředí %2, neexistuje, takže není žádná tiskárna k nastavení. Zrušte proměnnou %2, nebo do ní zadejte název existující tiskárny (vypíše je lpstat -p).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>Název výchozí tiskárny, &quot;%1&quot;, obsahuje znaky, které CUPS v názvu tiskárny nepřijímá (řídicí znaky nebo &quot;/&quot;), takže tuto tiskárnu nelze nastavit. Vyberte jinou výchozí tiskárnu příkazem lpoptions -d NÁZEV nebo v nastavení tiskáren pracovního prostředí.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>Nastavení tiskárny teď nelze vrátit.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>Tiskárnu teď nelze nastavit.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>Štítek se nepodařilo připravit k tisku.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Není nastavena žádná tiskárna.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>Tiskový systém (CUPS) neodpověděl včas.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>Štítek se nepodařilo odeslat na tiskárnu celý: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>Tiskový systém (CUPS) nepřijal uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>Tiskový systém (CUPS) vám nedovoluje tisknout na této tiskárně (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>Tiskový systém (CUPS) přijímá úlohy jen přes šifrované spojení a to se nepodařilo navázat.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>Tiskový systém (CUPS) dal odpověď, kterou nelze přečíst.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>Tiskový systém (CUPS) štítek odmítl: %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>Nebylo zadáno heslo, takže se nic nevytisklo.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>Tiskový systém (CUPS) vám nedovoluje tisknout na této tiskárně.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>Tiskový systém (CUPS) je zaneprázdněn.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>Tiskový systém (CUPS) nechtěl sdělit údaje o tiskárně: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>Tiskový systém (CUPS) už má tolik úloh, kolik přijme.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Zkuste to za chvíli znovu.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Zkuste to znovu, až se některé z nich vytisknou.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>Tiskový systém (CUPS) odpovídal příliš pomalu: jeho odpověď nepřišla celá ani po několika sekundách.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>Tiskový systém (CUPS) ukončil spojení bez odpovědi.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>Tiskový systém (CUPS) odmítl spojení: neběží.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>Štítek se nepodařilo odeslat do tiskového systému (CUPS) celý.</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 Celý štítek mu už byl předán, takže se možná vytiskl.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(žádná)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>Štítek se nedostal na tiskárnu %1.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Žádný z %1 exemplářů se nedostal na tiskárnu %2.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>Na tiskárnu %3 se dostalo jen %1 z %2 exemplářů; ostatní se nevytiskly.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Tisk štítku</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Není nastavena žádná tiskárna.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>Štítek se na tiskárnu %1 možná dostal, možná ne.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>U žádného z %1 exemplářů není známo, že se dostal na tiskárnu %2</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Jen u %1 z %2 exemplářů je známo, že se dostaly na tiskárnu %3</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation>; exemplář %1 se možná také vytiskl a ostatní se nevytiskly.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>Tisk není k dispozici: tiskový modul se nepodařilo načíst (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 nebyl nalezen v %2</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 neposkytl žádné tiskové služby</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 je tiskový modul pro jinou verzi (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Vlastní velikost, %1 x %2 in (%3 x %4 mm)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>Nastavit &amp;písma</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>&amp;Tisk štítku</translation>
    </message>
    <message>
        <source>Character &amp;Map</source>
        <translation>Mapa &amp;znaků</translation>
    </message>
    <message>
        <source>Current Font</source>
        <translation>Aktuální písmo</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Volby</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>&amp;O aplikaci Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>Nastavit ti&amp;skárnu</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tabrino</source>
        <translation>O aplikaci Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>Není tu nic k tisku
Pokračujte kliknutím...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>Děkujeme, že používáte Tabrino! Pokud se vám hodí, doporučte ho svým přátelům a kolegům.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Vytvořili</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>vývojáři Tabrino</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>tisk štítků na</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>3,5palcové diskety</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>cs</translation>
    </message>
</context>
<context>
    <name>tabrino::CharacterMap</name>
    <message>
        <source>Character Map</source>
        <translation>Mapa znaků</translation>
    </message>
    <message>
        <source>No character map was found. To pick special characters, install one of the packages %1, then choose Character Map again.</source>
        <translation>Nebyla nalezena žádná mapa znaků. Chcete-li vybírat speciální znaky, nainstalujte jeden z balíčků %1 a pak znovu zvolte Mapa znaků.</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDescription</name>
    <message>
        <source>TRUE</source>
        <translation>ANO</translation>
    </message>
    <message>
        <source>FALSE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Velikost %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Tučné: %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Kurzíva: %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Podtržení: %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kaštanová</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivová</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Námořnická modrá</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurová</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Modrozelená</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Stříbrná</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetková</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsiová</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dtržení</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Barva:</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Vlastní (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Tento program slouží k tisku štítků na 3,5palcové diskety.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Použijte „štítky pro jehličkové tiskárny“, například štítky na diskety Avery číslo 4241 (jednořadé štítky na nekonečném pásu pro tiskárny osobních počítačů, 2 3/4 x 2 3/4 palce). Mezi štítky je mezera 1/4 palce, takže od štítku ke štítku jsou celkem 3 palce.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>Na každý štítek lze vytisknout 1 až 8 řádků.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>Každý řádek může mít vlastní písmo a jeho vlastnosti (velikost, tučné, kurzíva, podtržení, barva).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Je-li připojena barevná tiskárna, lze každý řádek vytisknout jinou barvou.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Myší nebo klávesou Tab (či Shift+Tab) vyberte řádek, do kterého chcete psát (řádek se zvýrazní). Zapsaný text bude mít písmo a vlastnosti, které ukazuje pole „Aktuální písmo“.</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Volbou „Nastavit písma“ vyberete pro daný řádek písmo a jeho vlastnosti (velikost, tučné, kurzíva, podtržení, barva).</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>Volba „Mapa znaků“ usnadňuje výběr speciálního znaku (jiného než písmeno). Používá k tomu program Mapa znaků ze skupiny Příslušenství systému Windows. Znak vyberte podle nápovědy Mapy znaků. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>Až znak zkopírujete do schránky a Mapu znaků zavřete, nastavte tlačítkem „Nastavit písma“ písmo, které jste vybrali v Mapě znaků. Vyberte řádek, kde se má speciální znak objevit, a pak položku nabídky „Vložit“.</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>Při přechodu z řádku na řádek ukazuje pole „Aktuální písmo“, co bylo pro daný řádek vybráno.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Mějte také na paměti, že obraz na obrazovce výtisk jen přibližně napodobuje.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>Až bude vše zadáno, zvolte „Tisk štítku“.</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>Budete vyzváni, abyste velikost papíru změnili na velikost štítku. Osvědčila se délka 3 palce (300 x 0,01 palce) – vzdálenost od horního okraje jednoho štítku k hornímu okraji dalšího – a šířka 3 palce (300 x 0,01 palce).</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>Postupujte podle pokynů na obrazovce!</translation>
    </message>
</context>
<context>
    <name>tabrino::LabelPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Umístění:</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>Tiskový systém (CUPS) neodpověděl, takže nelze určit žádnou tiskárnu. Ověřte, že běží, a tiskněte znovu.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>Není nastavena žádná tiskárna. Výchozí tiskárnu nastavíte příkazem
    lpoptions -d NÁZEV
s názvem tiskárny (vypíše je lpstat -p), nebo ji vyberte v nastavení tiskáren pracovního prostředí.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>Tiskárna neuvádí žádnou velikost papíru, takže štítek nelze rozvrhnout.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Tisk oblasti</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strany</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Počet exemplářů:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Velikost papíru:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Zaměření:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Formát na šířku</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Formát na výšku</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Náhled strany</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Tiskárna &quot;%1&quot;, kterou určuje proměnná prostředí %2, neexistuje. Zrušte proměnnou %2, nebo do ní zadejte název existující tiskárny (vypíše je lpstat -p).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>&amp;Nastavit tiskárnu...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Každý štítek se vytiskne na stranu formátu %1 otočenou na šířku, ne na štítkový papír 3 x 3 palce.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Každý štítek se vytiskne na stranu formátu %1 otočenou na šířku, ne na štítkový papír 3 x 3 palce.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Každý štítek se vytiskne na stranu formátu %1, ne na štítkový papír 3 x 3 palce.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Každý štítek se vytiskne na stranu formátu %1, ne na štítkový papír 3 x 3 palce.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>Šedý pruh podél okrajů ukazuje, kam tiskárna nemůže tisknout.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vy&amp;brat vše</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Řádek %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Heslo pro tisk</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>Tiskový systém (CUPS) na %1 nepřijal toto uživatelské jméno a heslo. Zkuste znovu tisknout na %2.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>Tiskový systém (CUPS) na %1 se ptá, kdo jste, než bude tisknout na %2.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Heslo:</translation>
    </message>
</context>
<context>
    <name>tabrino::PrinterSetupDialog</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Zaměření</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>Formát na &amp;výšku</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Formát na &amp;šířku</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>Velikost &amp;papíru:</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Vlastní velikost</translation>
    </message>
    <message>
        <source>0.01 &amp;inch</source>
        <translation>0,01 pa&amp;lce</translation>
    </message>
    <message>
        <source>0.1 &amp;mm</source>
        <translation>0,1 &amp;mm</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednotka:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>Šíř&amp;ka:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>&amp;Délka:</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Vlastní velikost...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Tato tiskárna nepodporuje velikost štítku 3 x 3 palce.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Každý štítek se vytiskne na papír, který je zvolen zde: %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>Tato tiskárna nemá vlastní velikost. Pro velikost štítku 3 x 3 palce nabízí svůj papír: %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>NASTAVTE TISKÁRNU TAKTO:</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Zaměření: Formát na výšku</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Velikost papíru: Vlastní velikost...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Jednotka: 0,01 palce</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Šířka: 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Délka: 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>VRAŤTE TISKÁRNU DO BĚŽNÉHO NASTAVENÍ</translation>
    </message>
</context>
</TS>
