<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Друкує етикетки для 3,5-дюймових дискет.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>не вдалося відкрити дисплей; вкажіть у DISPLAY або WAYLAND_DISPLAY стільницю, на якій показувати вікна</translation>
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
Власні параметри Qt:
  -platform НАЗВА[:ОПЦІЇ]    віконна система: xcb (X11), wayland, offscreen, ...
  -display НАЗВА             дисплей X11, на якому показувати вікна (як DISPLAY)
  -platformtheme НАЗВА       додаток теми стільниці
  -style НАЗВА               стиль віджетів (наприклад, Fusion)
  -stylesheet ФАЙЛ           таблиця стилів Qt для вікон
  -reverse                   розташовує вікна справа наліво
  -qwindowgeometry ГЕОМЕТРІЯ розташування і розмір першого вікна (ШИРИНАxВИСОТА+X+Y)
  -qwindowtitle ЗАГОЛОВОК    заголовок першого вікна
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>не вдалося відкрити дисплей: WAYLAND_DISPLAY має значення &quot;%1&quot;, але платформу Wayland для Qt не встановлено (пакунок qt6-wayland), а DISPLAY не задано</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>не вдалося відкрити дисплей (DISPLAY має значення &quot;%1&quot;, WAYLAND_DISPLAY має значення &quot;%2&quot;); вкажіть у них дисплей запущеної стільниці</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>неочікуваний аргумент &quot;%1&quot;: Tabrino не приймає ні назв файлів, ні інших аргументів (список його параметрів виводить tabrino --help)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>не вдалося відкрити дисплей: у Qt немає віконної системи з назвою &quot;%1&quot; (QT_QPA_PLATFORM або -platform); xcb — це X11, wayland — це Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Налаштування принтера</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>Система друку не відповіла за кілька секунд, тому зараз налаштувати принтер неможливо. Перевірте, чи запущено CUPS, і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>Немає типового принтера, який можна налаштувати. Виберіть його командою lpoptions -d НАЗВА або в налаштуваннях принтерів стільниці і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>Система друку не відповіла за кілька секунд, тому зараз повернути налаштування принтера неможливо. Перевірте, чи запущено CUPS.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Принтера &quot;%1&quot;, вказаного у змінній середовища %2, не існує, тому налаштовувати нічого. Вилучіть змінну %2 або вкажіть у ній назву наявного принтера (їх список виводить lpstat -p).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>Назва типового принтера, &quot;%1&quot;, містить символи, яких CUPS не приймає в назві принтера (керівні символи або &quot;/&quot;), тому цей принтер налаштувати неможливо. Виберіть інший типовий принтер командою lpoptions -d НАЗВА або в налаштуваннях принтерів стільниці.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>Зараз повернути налаштування принтера неможливо.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>Зараз налаштувати принтер неможливо.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>Не вдалося підготувати етикетку до друку.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Принтер не налаштовано.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>Система друку (CUPS) не відповіла вчасно.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>Не вдалося надіслати етикетку на принтер повністю: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>Система друку (CUPS) не прийняла ім&apos;я користувача і пароль.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>Система друку (CUPS) не дозволяє вам друкувати на цьому принтері (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>Система друку (CUPS) приймає завдання лише через шифроване з&apos;єднання, а встановити його не вдалося.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>Система друку (CUPS) дала відповідь, яку неможливо прочитати.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>Система друку (CUPS) відхилила етикетку: %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>Пароль не введено, тому нічого не надруковано.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>Система друку (CUPS) не дозволяє вам друкувати на цьому принтері.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>Система друку (CUPS) зайнята.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>Система друку (CUPS) не повідомила відомостей про принтер: %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>У системі друку (CUPS) уже стільки завдань, скільки вона може прийняти.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Спробуйте ще раз за мить.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Спробуйте ще раз, коли частину з них буде надруковано.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>Система друку (CUPS) відповідала надто повільно: за кілька секунд її відповідь так і не надійшла повністю.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>Система друку (CUPS) закрила з&apos;єднання, не відповівши.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>Система друку (CUPS) відхилила з&apos;єднання: її не запущено.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>Не вдалося надіслати етикетку до системи друку (CUPS) повністю.</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 Етикетку вже було передано їй повністю, тож, можливо, її надруковано.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>Етикетка не дійшла до принтера %1.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Жодна з копій (%1) не дійшла до принтера %2.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>До принтера %3 дійшло копій: лише %1 з %2; решту не надруковано.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Друк етикетки</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Принтер не налаштовано.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>Етикетка, можливо, дійшла до принтера %1, а можливо, й ні.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>Про жодну з копій (%1) не відомо, що вона дійшла до принтера %2</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Відомо, що до принтера %3 дійшло копій: лише %1 з %2</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation>; копію %1 теж, можливо, надруковано, а решту не надруковано.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>Друк недоступний: не вдалося завантажити модуль друку (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 не знайдено в %2</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 не надав служб друку</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 — модуль друку для іншої версії (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Користувацький розмір, %1 x %2 in (%3 x %4 мм)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>Вибрати &amp;шрифти</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>Друк &amp;етикетки</translation>
    </message>
    <message>
        <source>Character &amp;Map</source>
        <translation>Таблиця &amp;символів</translation>
    </message>
    <message>
        <source>Current Font</source>
        <translation>Поточний шрифт</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>&amp;Про Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>Налаштувати п&amp;ринтер</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Зміни</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tabrino</source>
        <translation>Про Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>Тут нічого друкувати
Клацніть, щоб продовжити...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>Дякуємо за вибір Tabrino! Якщо програма вам знадобилася, розкажіть про неї друзям і колегам.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Автори:</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>розробники Tabrino</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>друк етикеток для</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>3,5-дюймових дискет</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>uk</translation>
    </message>
</context>
<context>
    <name>tabrino::CharacterMap</name>
    <message>
        <source>Character Map</source>
        <translation>Таблиця символів</translation>
    </message>
    <message>
        <source>No character map was found. To pick special characters, install one of the packages %1, then choose Character Map again.</source>
        <translation>Таблицю символів не знайдено. Щоб вибирати спеціальні символи, встановіть один із пакунків %1 і знову виберіть «Таблиця символів».</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDescription</name>
    <message>
        <source>TRUE</source>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>FALSE</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Розмір %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Жирний: %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Курсив: %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Підкреслений: %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Синьо-зелений</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Сріблястий</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксія</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Ефекти</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>П&amp;ідкреслений</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Колір:</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Користувацький (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Ця програма друкує етикетки для 3,5-дюймових дискет.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Використовуйте «етикетки для матричних принтерів», наприклад етикетки для дискет Avery № 4241 (однорядні етикетки на безперервній стрічці для принтерів персональних комп&apos;ютерів, 2 3/4 x 2 3/4 дюйма). Між етикетками проміжок 1/4 дюйма, тож крок етикеток становить 3 дюйми.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>На кожній етикетці можна надрукувати від 1 до 8 рядків.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>Кожен рядок може мати власний шрифт із власними властивостями (розмір, жирний, курсив, підкреслений, колір).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Якщо під&apos;єднано кольоровий принтер, кожен рядок можна надрукувати своїм кольором.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Мишею або клавішею Tab (чи Shift+Tab) виберіть рядок, у який хочете щось написати (рядок буде підсвічено). Введений текст матиме шрифт і властивості, які показує поле «Поточний шрифт».</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Команда «Вибрати шрифти» дає змогу вибрати для рядка шрифт і його властивості (розмір, жирний, курсив, підкреслений, колір).</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>Команда «Таблиця символів» допомагає вибрати спеціальний символ (не літеру). Для цього використовується програма «Таблиця символів» із групи «Стандартні» Windows. Виберіть символ так, як описано в довідці таблиці символів. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>Скопіювавши символ до буфера обміну і закривши таблицю символів, кнопкою «Вибрати шрифти» встановіть шрифт, вибраний у таблиці символів. Виберіть рядок, у якому має з&apos;явитися спеціальний символ, а потім пункт меню «Вставити».</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>Під час переходу від рядка до рядка поле «Поточний шрифт» показує, що вибрано для цього рядка.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Зважайте також, що зображення на екрані лише приблизно передає вигляд відбитка.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>Коли все введено, виберіть «Друк етикетки».</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>Вас попросять змінити розмір паперу на розмір етикетки. Добре підходять довжина 3 дюйми (300 x 0,01 дюйма) — відстань від верхнього краю однієї етикетки до верхнього краю наступної — і ширина 3 дюйми (300 x 0,01 дюйма).</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>Дотримуйтеся вказівок на екрані!</translation>
    </message>
</context>
<context>
    <name>tabrino::LabelPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Розташування:</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>Система друку (CUPS) не відповіла, тому принтер вказати неможливо. Переконайтеся, що її запущено, і повторіть друк.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>Принтер не налаштовано. Щоб задати типовий принтер, виконайте
    lpoptions -d НАЗВА
з назвою принтера (їх список виводить lpstat -p) або виберіть його в налаштуваннях принтерів стільниці.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>Принтер не повідомляє жодного розміру паперу, тому етикетку неможливо розмістити.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Діапазон друку</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Сторінки</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Копій:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Розмір паперу:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Орієнтація:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ландшафт</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Попередній перегляд сторінки</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>Принтера &quot;%1&quot;, вказаного у змінній середовища %2, не існує. Вилучіть змінну %2 або вкажіть у ній назву наявного принтера (їх список виводить lpstat -p).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>&amp;Налаштувати принтер...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Кожну етикетку буде надруковано на сторінці формату %1 у ландшафтній орієнтації, а не на папері для етикеток 3 x 3 дюйми.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Кожну етикетку буде надруковано на сторінці формату %1 у ландшафтній орієнтації, а не на папері для етикеток 3 x 3 дюйми.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Кожну етикетку буде надруковано на сторінці формату %1, а не на папері для етикеток 3 x 3 дюйми.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Кожну етикетку буде надруковано на сторінці формату %1, а не на папері для етикеток 3 x 3 дюйми.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>Сіра смуга вздовж країв показує, де принтер не може друкувати.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Вид&amp;алити</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Ви&amp;ділити все</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Рядок %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Пароль для друку</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>Система друку (CUPS) на %1 не прийняла це ім&apos;я користувача і пароль. Спробуйте ще раз, щоб надрукувати на %2.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>Система друку (CUPS) на %1 питає, хто ви, перш ніж друкувати на %2.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Ім&apos;я користувача:</translation>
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
        <translation>Орієнтація</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Портрет</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Ландшафт</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>&amp;Розмір паперу:</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Користувацький розмір</translation>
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
        <translation>Одиниця:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>До&amp;вжина:</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Користувацький розмір...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Цей принтер не підтримує розмір етикетки 3 x 3 дюйми.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Кожну етикетку буде надруковано на папері, вибраному тут: %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>Цей принтер не має користувацького розміру. Для розміру етикетки 3 x 3 дюйми він пропонує власний папір: %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>НАЛАШТУЙТЕ ПРИНТЕР ТАК:</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Орієнтація: Портрет</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Розмір паперу: Користувацький розмір...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Одиниця: 0,01 дюйма</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Ширина: 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Довжина: 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>ПОВЕРНІТЬ ЗВИЧАЙНІ НАЛАШТУВАННЯ ПРИНТЕРА</translation>
    </message>
</context>
</TS>
