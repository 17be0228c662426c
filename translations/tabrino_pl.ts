<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Drukuje etykiety na dyskietki 3,5 cala.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>nie udało się otworzyć ekranu; ustaw DISPLAY lub WAYLAND_DISPLAY na pulpit, na którym mają się pojawić okna</translation>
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
Własne opcje Qt:
  -platform NAZWA[:OPCJE]    system okien: xcb (X11), wayland, offscreen, ...
  -display NAZWA             ekran X11, na którym mają się pojawić okna (jak DISPLAY)
  -platformtheme NAZWA       wtyczka motywu pulpitu, której użyć
  -style NAZWA               styl widżetów (na przykład Fusion)
  -stylesheet PLIK           arkusz stylów Qt dla okien
  -reverse                   układa okna od prawej do lewej
  -qwindowgeometry GEOMETRIA położenie i rozmiar pierwszego okna (SZERxWYS+X+Y)
  -qwindowtitle TYTUŁ        tytuł pierwszego okna
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>nie udało się otworzyć ekranu: WAYLAND_DISPLAY ma wartość &quot;%1&quot;, ale platforma Wayland dla Qt nie jest zainstalowana (pakiet qt6-wayland), a DISPLAY nie jest ustawione</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>nie udało się otworzyć ekranu (DISPLAY ma wartość &quot;%1&quot;, WAYLAND_DISPLAY ma wartość &quot;%2&quot;); ustaw je na ekran działającego pulpitu</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>nieoczekiwany argument &quot;%1&quot;: Tabrino nie przyjmuje nazw plików ani innych argumentów (jego opcje wypisuje tabrino --help)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>nie udało się otworzyć ekranu: Qt nie ma systemu okien o nazwie &quot;%1&quot; (QT_QPA_PLATFORM lub -platform); xcb to X11, wayland to Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Konfiguracja drukarki</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>System drukowania nie odpowiedział w ciągu kilku sekund, więc nie można teraz skonfigurować drukarki. Sprawdź, czy CUPS działa, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>Nie ma drukarki domyślnej do skonfigurowania. Wybierz ją poleceniem lpoptions -d NAZWA lub w ustawieniach drukarek pulpitu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>System drukowania nie odpowiedział w ciągu kilku sekund, więc nie można teraz przywrócić ustawień drukarki. Sprawdź, czy CUPS działa.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Drukarka &quot;%1&quot;, wskazana przez zmienną środowiskową %2, nie istnieje, więc nie ma drukarki do skonfigurowania. Usuń zmienną %2 lub ustaw w niej nazwę istniejącej drukarki (wypisuje je lpstat -p).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>Nazwa drukarki domyślnej, &quot;%1&quot;, zawiera znaki, których CUPS nie przyjmuje w nazwie drukarki (znaki sterujące lub &quot;/&quot;), więc nie można skonfigurować tej drukarki. Wybierz inną drukarkę domyślną poleceniem lpoptions -d NAZWA lub w ustawieniach drukarek pulpitu.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>Nie można teraz przywrócić ustawień drukarki.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>Nie można teraz skonfigurować drukarki.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>Nie udało się przygotować etykiety do druku.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Nie skonfigurowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>System drukowania (CUPS) nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>Nie udało się wysłać do drukarki całej etykiety: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>System drukowania (CUPS) nie przyjął nazwy użytkownika i hasła.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>System drukowania (CUPS) nie pozwala ci drukować na tej drukarce (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>System drukowania (CUPS) przyjmuje zadania tylko przez połączenie szyfrowane, a takiego nie udało się nawiązać.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>System drukowania (CUPS) udzielił odpowiedzi, której nie można odczytać.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>System drukowania (CUPS) odrzucił etykietę: %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>Nie podano hasła, więc nic nie zostało wydrukowane.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>System drukowania (CUPS) nie pozwala ci drukować na tej drukarce.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>System drukowania (CUPS) jest zajęty.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>System drukowania (CUPS) nie podał informacji o drukarce: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>System drukowania (CUPS) ma już tyle zadań, ile może przyjąć.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Spróbuj ponownie, gdy część z nich zostanie wydrukowana.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>System drukowania (CUPS) odpowiadał zbyt wolno: po kilku sekundach jego odpowiedź wciąż nie dotarła w całości.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>System drukowania (CUPS) zamknął połączenie bez odpowiedzi.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>System drukowania (CUPS) odrzucił połączenie: nie jest uruchomiony.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>Nie udało się wysłać do systemu drukowania (CUPS) całej etykiety.</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 Cała etykieta zdążyła już do niego trafić, więc mogła zostać wydrukowana.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>Etykieta nie dotarła do drukarki %1.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Żadna z kopii (%1) nie dotarła do drukarki %2.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>Tylko %1 z %2 kopii dotarło do drukarki %3; pozostałe nie zostały wydrukowane.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Drukuj etykietę</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Nie skonfigurowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>Etykieta mogła dotrzeć do drukarki %1, ale nie musiała.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>Nie wiadomo, czy którakolwiek z kopii (%1) dotarła do drukarki %2</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Wiadomo tylko, że %1 z %2 kopii dotarło do drukarki %3</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation>; kopia %1 też mogła zostać wydrukowana, a pozostałe nie zostały wydrukowane.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>Drukowanie jest niedostępne: nie udało się wczytać modułu drukowania (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>nie znaleziono %1 w %2</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 nie udostępnia usług drukowania</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 to moduł drukowania dla innej wersji (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Rozmiar własny, %1 x %2 in (%3 x %4 mm)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>Ustaw &amp;czcionki</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>&amp;Drukuj etykietę</translation>
    </message>
    <message>
        <source>Character &amp;Map</source>
        <translation>&amp;Tablica znaków</translation>
    </message>
    <message>
        <source>Current Font</source>
        <translation>Bieżąca czcionka</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>&amp;O programie Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>&amp;Konfiguruj drukarkę</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tabrino</source>
        <translation>O programie Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>Nie ma tu nic do druku
Kliknij, aby kontynuować...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>Dziękujemy, że używasz Tabrino! Jeśli ci się przydał, poleć go swoim przyjaciołom i kolegom z pracy.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Autorzy:</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>twórcy Tabrino</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>drukarka etykiet na</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>dyskietki 3,5 cala</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>pl</translation>
    </message>
</context>
<context>
    <name>tabrino::CharacterMap</name>
    <message>
        <source>Character Map</source>
        <translation>Tablica znaków</translation>
    </message>
    <message>
        <source>No character map was found. To pick special characters, install one of the packages %1, then choose Character Map again.</source>
        <translation>Nie znaleziono tablicy znaków. Aby wybierać znaki specjalne, zainstaluj jeden z pakietów %1, a potem ponownie wybierz Tablica znaków.</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDescription</name>
    <message>
        <source>TRUE</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>FALSE</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Rozmiar %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Pogrubienie: %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Kursywa: %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Podkreślenie: %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Podkreślenie</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Własny (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Ten program służy do drukowania etykiet na dyskietki 3,5 cala.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Używaj „etykiet do drukarek igłowych”, na przykład etykiet na dyskietki Avery nr 4241 (jednorzędowe etykiety na taśmie ciągłej do drukarek komputerowych, 2 3/4 x 2 3/4 cala). Między etykietami jest odstęp 1/4 cala, więc od etykiety do etykiety są w sumie 3 cale.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>Na każdej etykiecie można wydrukować od 1 do 8 wierszy.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>Każdy wiersz może mieć własną czcionkę i jej cechy (rozmiar, pogrubienie, kursywa, podkreślenie, kolor).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Jeśli podłączona jest drukarka kolorowa, każdy wiersz można wydrukować w innym kolorze.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Myszą lub klawiszem Tab (albo Shift+Tab) wybierz wiersz, w którym chcesz coś wpisać (wiersz zostanie wyróżniony). Wpisywany tekst będzie miał czcionkę i cechy pokazane w polu „Bieżąca czcionka”.</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Polecenie „Ustaw czcionki” pozwala wybrać dla danego wiersza czcionkę i jej cechy (rozmiar, pogrubienie, kursywa, podkreślenie, kolor).</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>Polecenie „Tablica znaków” ułatwia wybranie znaku specjalnego (innego niż litera). Korzysta ono z programu Tablica znaków z grupy Akcesoria systemu Windows. Wybierz znak tak, jak opisuje to pomoc Tablicy znaków. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>Gdy skopiujesz znak do schowka i zamkniesz Tablicę znaków, przyciskiem „Ustaw czcionki” ustaw czcionkę wybraną w Tablicy znaków. Wybierz wiersz, w którym ma się pojawić znak specjalny, a potem polecenie menu „Wklej”.</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>Gdy przechodzisz z wiersza do wiersza, pole „Bieżąca czcionka” pokazuje, co wybrano dla danego wiersza.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Pamiętaj też, że obraz na ekranie jest tylko przybliżeniem wydruku.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>Gdy wszystko zostanie wpisane, wybierz „Drukuj etykietę”.</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>Zostaniesz poproszony o zmianę rozmiaru papieru na rozmiar etykiety. Dobrze sprawdza się długość 3 cali (300 x 0,01 cala) – odległość od górnej krawędzi jednej etykiety do górnej krawędzi następnej – i szerokość 3 cali (300 x 0,01 cala).</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>Postępuj zgodnie z instrukcjami na ekranie!</translation>
    </message>
</context>
<context>
    <name>tabrino::LabelPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>System drukowania (CUPS) nie odpowiedział, więc nie można podać drukarki. Upewnij się, że działa, i drukuj ponownie.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>Nie skonfigurowano żadnej drukarki. Aby ustawić drukarkę domyślną, uruchom
    lpoptions -d NAZWA
z nazwą drukarki (wypisuje je lpstat -p) lub wybierz ją w ustawieniach drukarek pulpitu.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>Drukarka nie podaje żadnego rozmiaru papieru, więc nie można rozmieścić etykiety.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Zakres wydruku</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Wybrane strony</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>Liczba &amp;kopii:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Rozmiar papieru:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pejzaż</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Podgląd strony</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Wy&amp;drukuj</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Drukarka &quot;%1&quot;, wskazana przez zmienną środowiskową %2, nie istnieje. Usuń zmienną %2 lub ustaw w niej nazwę istniejącej drukarki (wypisuje je lpstat -p).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>&amp;Skonfiguruj drukarkę...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Każda etykieta zostanie wydrukowana na stronie formatu %1 obróconej poziomo, a nie na papierze do etykiet o wymiarach 3 x 3 cale.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Każda etykieta zostanie wydrukowana na stronie formatu %1 obróconej poziomo, a nie na papierze do etykiet o wymiarach 3 x 3 cale.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Każda etykieta zostanie wydrukowana na stronie formatu %1, a nie na papierze do etykiet o wymiarach 3 x 3 cale.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Każda etykieta zostanie wydrukowana na stronie formatu %1, a nie na papierze do etykiet o wymiarach 3 x 3 cale.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>Szary pas wzdłuż krawędzi to obszar, na którym drukarka nie może drukować.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Wiersz %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Hasło do drukowania</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>System drukowania (CUPS) na %1 nie przyjął tej nazwy użytkownika i hasła. Spróbuj ponownie, aby drukować na %2.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>System drukowania (CUPS) na %1 pyta, kim jesteś, zanim wydrukuje na %2.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Hasło:</translation>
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
        <translation>Położenie</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>P&amp;ortret</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>P&amp;ejzaż</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>&amp;Rozmiar papieru:</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Rozmiar własny</translation>
    </message>
    <message>
        <source>0.01 &amp;inch</source>
        <translation>0,01 &amp;cala</translation>
    </message>
    <message>
        <source>0.1 &amp;mm</source>
        <translation>0,1 &amp;mm</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Szerokość:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>&amp;Długość:</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Rozmiar własny...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Ta drukarka nie obsługuje rozmiaru etykiety 3 x 3 cale.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Każda etykieta zostanie wydrukowana na wybranym tu papierze: %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>Ta drukarka nie ma rozmiaru własnego. Dla rozmiaru etykiety 3 x 3 cale oferuje własny papier: %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>USTAW DRUKARKĘ NASTĘPUJĄCO:</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Położenie: Portret</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Rozmiar papieru: Rozmiar własny...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Jednostka: 0,01 cala</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Szerokość: 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Długość: 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>PRZYWRÓĆ ZWYKŁE USTAWIENIA DRUKARKI</translation>
    </message>
</context>
</TS>
