<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Печатает этикетки для 3,5-дюймовых дискет.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>не удалось открыть дисплей; укажите в DISPLAY или WAYLAND_DISPLAY рабочий стол, на котором показывать окна</translation>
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
Собственные параметры Qt:
  -platform ИМЯ[:ОПЦИИ]      оконная система: xcb (X11), wayland, offscreen, ...
  -display ИМЯ               дисплей X11, на котором показывать окна (как DISPLAY)
  -platformtheme ИМЯ         модуль темы рабочего стола
  -style ИМЯ                 стиль виджетов (например, Fusion)
  -stylesheet ФАЙЛ           таблица стилей Qt для окон
  -reverse                   располагает окна справа налево
  -qwindowgeometry ГЕОМЕТРИЯ положение и размер первого окна (ШИРИНАxВЫСОТА+X+Y)
  -qwindowtitle ЗАГОЛОВОК    заголовок первого окна
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>не удалось открыть дисплей: WAYLAND_DISPLAY равна &quot;%1&quot;, но платформа Wayland для Qt не установлена (пакет qt6-wayland), а DISPLAY не задана</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>не удалось открыть дисплей (DISPLAY равна &quot;%1&quot;, WAYLAND_DISPLAY равна &quot;%2&quot;); укажите в них дисплей работающего рабочего стола</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>неожиданный аргумент &quot;%1&quot;: Tabrino не принимает ни имён файлов, ни других аргументов (список его параметров выводит tabrino --help)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>не удалось открыть дисплей: в Qt нет оконной системы с именем &quot;%1&quot; (QT_QPA_PLATFORM или -platform); xcb — это X11, wayland — это Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Настройка принтера</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>Система печати не ответила за несколько секунд, поэтому сейчас настроить принтер нельзя. Проверьте, что CUPS запущена, и повторите попытку.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>Нет принтера по умолчанию, который можно настроить. Выберите его командой lpoptions -d ИМЯ или в настройках принтеров рабочего стола и повторите попытку.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>Система печати не ответила за несколько секунд, поэтому сейчас вернуть настройки принтера нельзя. Проверьте, что CUPS запущена.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Принтер &quot;%1&quot;, указанный в переменной окружения %2, не существует, поэтому настраивать нечего. Удалите переменную %2 или укажите в ней имя существующего принтера (их список выводит lpstat -p).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>Имя принтера по умолчанию, &quot;%1&quot;, содержит символы, которые CUPS не допускает в имени принтера (управляющие символы или &quot;/&quot;), поэтому этот принтер настроить нельзя. Выберите другой принтер по умолчанию командой lpoptions -d ИМЯ или в настройках принтеров рабочего стола.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>Сейчас вернуть настройки принтера нельзя.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>Сейчас настроить принтер нельзя.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>Не удалось подготовить этикетку к печати.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Принтер не настроен.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>Система печати (CUPS) не ответила вовремя.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>Не удалось отправить этикетку на принтер целиком: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>Система печати (CUPS) не приняла имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>Система печати (CUPS) не разрешает вам печатать на этом принтере (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>Система печати (CUPS) принимает задания только по зашифрованному соединению, а установить его не удалось.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>Система печати (CUPS) дала ответ, который невозможно прочитать.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>Система печати (CUPS) отклонила этикетку: %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>Пароль не введён, поэтому ничего не напечатано.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>Система печати (CUPS) не разрешает вам печатать на этом принтере.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>Система печати (CUPS) занята.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>Система печати (CUPS) не сообщила сведения о принтере: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>В системе печати (CUPS) уже столько заданий, сколько она может принять.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Повторите попытку, когда часть из них будет напечатана.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>Система печати (CUPS) отвечала слишком медленно: за несколько секунд её ответ так и не пришёл целиком.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>Система печати (CUPS) закрыла соединение, не ответив.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>Система печати (CUPS) отклонила соединение: она не запущена.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>Не удалось отправить этикетку в систему печати (CUPS) целиком.</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 Этикетка уже была передана ей целиком, поэтому она, возможно, напечатана.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>Этикетка не дошла до принтера %1.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Ни одна из копий (%1) не дошла до принтера %2.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>До принтера %3 дошло копий: %1 из %2; остальные не напечатаны.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Печать этикетки</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Принтер не настроен.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>Этикетка, возможно, дошла до принтера %1, а возможно, и нет.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>Ни про одну из копий (%1) не известно, что она дошла до принтера %2</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Известно, что до принтера %3 дошло копий: лишь %1 из %2</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation>; копия %1 тоже, возможно, напечатана, а остальные не напечатаны.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>Печать недоступна: не удалось загрузить модуль печати (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 не найден в %2</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 не предоставил служб печати</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 — модуль печати для другой версии (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Особый размер, %1 x %2 дюйм. (%3 x %4 мм)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>Выбрать &amp;шрифты</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>Печать &amp;этикетки</translation>
    </message>
    <message>
        <source>Character &amp;Map</source>
        <translation>Таблица &amp;символов</translation>
    </message>
    <message>
        <source>Current Font</source>
        <translation>Текущий шрифт</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>&amp;О программе Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>Настроить п&amp;ринтер</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>П&amp;равка</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tabrino</source>
        <translation>О программе Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>Здесь нечего печатать
Щёлкните, чтобы продолжить...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>Спасибо за выбор Tabrino! Если программа вам пригодилась, расскажите о ней друзьям и коллегам.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Авторы:</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>разработчики Tabrino</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>печать этикеток для</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>3,5-дюймовых дискет</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>tabrino::CharacterMap</name>
    <message>
        <source>Character Map</source>
        <translation>Таблица символов</translation>
    </message>
    <message>
        <source>No character map was found. To pick special characters, install one of the packages %1, then choose Character Map again.</source>
        <translation>Таблица символов не найдена. Чтобы выбирать специальные символы, установите один из пакетов %1 и снова выберите «Таблица символов».</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDescription</name>
    <message>
        <source>TRUE</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>FALSE</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Размер %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Жирный: %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Курсив: %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Подчёркнутый: %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>П&amp;одчёркнутый</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Особый (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Эта программа печатает этикетки для 3,5-дюймовых дискет.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Используйте «этикетки для матричных принтеров», например этикетки для дискет Avery № 4241 (однорядные этикетки на непрерывной ленте для принтеров персональных компьютеров, 2 3/4 x 2 3/4 дюйма). Между этикетками промежуток 1/4 дюйма, так что шаг этикеток составляет 3 дюйма.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>На каждой этикетке можно напечатать от 1 до 8 строк.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>У каждой строки может быть свой шрифт со своими свойствами (размер, жирный, курсив, подчёркнутый, цвет).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Если подключён цветной принтер, каждую строку можно напечатать своим цветом.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Мышью или клавишей Tab (или Shift+Tab) выберите строку, в которую хотите что-то написать (строка будет выделена). Вводимый текст получит шрифт и свойства, которые показывает поле «Текущий шрифт».</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Команда «Выбрать шрифты» позволяет выбрать для строки шрифт и его свойства (размер, жирный, курсив, подчёркнутый, цвет).</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>Команда «Таблица символов» помогает выбрать специальный символ (не букву). Для этого используется программа «Таблица символов» из группы «Стандартные» Windows. Выберите символ так, как описано в справке таблицы символов. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>Скопировав символ в буфер обмена и закрыв таблицу символов, кнопкой «Выбрать шрифты» установите шрифт, выбранный в таблице символов. Выберите строку, в которой должен появиться специальный символ, а затем пункт меню «Вставить».</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>При переходе от строки к строке поле «Текущий шрифт» показывает, что выбрано для этой строки.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Учтите также, что изображение на экране лишь приблизительно передаёт вид отпечатка.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>Когда всё введено, выберите «Печать этикетки».</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>Вас попросят изменить размер бумаги на размер этикетки. Хорошо подходят длина 3 дюйма (300 x 0,01 дюйма) — расстояние от верхнего края одной этикетки до верхнего края следующей — и ширина 3 дюйма (300 x 0,01 дюйма).</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>Следуйте указаниям на экране!</translation>
    </message>
</context>
<context>
    <name>tabrino::LabelPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>Система печати (CUPS) не ответила, поэтому принтер указать нельзя. Убедитесь, что она запущена, и повторите печать.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>Принтер не настроен. Чтобы задать принтер по умолчанию, выполните
    lpoptions -d ИМЯ
с именем принтера (их список выводит lpstat -p) или выберите его в настройках принтеров рабочего стола.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>Принтер не сообщает ни одного размера бумаги, поэтому этикетку нельзя разместить.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Диапазон печати</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделенный фрагмент</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Количество копий:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Размер бумаги:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ориентация:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Предпросмотр страницы</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Принтер &quot;%1&quot;, указанный в переменной окружения %2, не существует. Удалите переменную %2 или укажите в ней имя существующего принтера (их список выводит lpstat -p).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>&amp;Настроить принтер...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Каждая этикетка будет напечатана на странице формата %1 в альбомной ориентации, а не на бумаге для этикеток 3 x 3 дюйма.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Каждая этикетка будет напечатана на странице формата %1 в альбомной ориентации, а не на бумаге для этикеток 3 x 3 дюйма.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Каждая этикетка будет напечатана на странице формата %1, а не на бумаге для этикеток 3 x 3 дюйма.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Каждая этикетка будет напечатана на странице формата %1, а не на бумаге для этикеток 3 x 3 дюйма.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>Серая полоса по краям показывает, где принтер не может печатать.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Вы&amp;делить всё</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Строка %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Пароль для печати</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>Система печати (CUPS) на %1 не приняла это имя пользователя и пароль. Попробуйте ещё раз, чтобы напечатать на %2.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>Система печати (CUPS) на %1 спрашивает, кто вы, прежде чем печатать на %2.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Пароль:</translation>
    </message>
</context>
<context>
    <name>tabrino::PrinterSetupDialog</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Книжная</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Альбомная</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>&amp;Размер бумаги:</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Особый размер</translation>
    </message>
    <message>
        <source>0.01 &amp;inch</source>
        <translation>0,01 &amp;дюйма</translation>
    </message>
    <message>
        <source>0.1 &amp;mm</source>
        <translation>0,1 &amp;мм</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>Д&amp;лина:</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Особый размер...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Этот принтер не поддерживает размер этикетки 3 x 3 дюйма.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Каждая этикетка будет напечатана на бумаге, выбранной здесь: %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>У этого принтера нет особого размера. Для размера этикетки 3 x 3 дюйма он предлагает свою бумагу: %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>НАСТРОЙТЕ ПРИНТЕР ТАК:</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Ориентация: Книжная</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Размер бумаги: Особый размер...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Единица: 0,01 дюйма</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Ширина: 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Длина: 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>ВЕРНИТЕ ОБЫЧНЫЕ НАСТРОЙКИ ПРИНТЕРА</translation>
    </message>
</context>
</TS>
