<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Prints labels for 3 1/2 inch diskettes.</source>
        <translation>Imprime des étiquettes pour disquettes 3 pouces 1/2.</translation>
    </message>
    <message>
        <source>no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the desktop to show the windows on</source>
        <translation>impossible d&apos;ouvrir un affichage ; définissez DISPLAY ou WAYLAND_DISPLAY sur le bureau où afficher les fenêtres</translation>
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
Options propres à Qt :
  -platform NOM[:OPTIONS]   le système de fenêtrage : xcb (X11), wayland, offscreen, ...
  -display NOM              l&apos;affichage X11 où montrer les fenêtres (comme DISPLAY)
  -platformtheme NOM        le module de thème du bureau à utiliser
  -style NOM                le style des widgets (par exemple Fusion)
  -stylesheet FICHIER       une feuille de style Qt pour les fenêtres
  -reverse                  dispose les fenêtres de droite à gauche
  -qwindowgeometry GÉOMÉTRIE position et taille de la première fenêtre (LARGEURxHAUTEUR+X+Y)
  -qwindowtitle TITRE       le titre de la première fenêtre
</translation>
    </message>
    <message>
        <source>no display could be opened: WAYLAND_DISPLAY is &quot;%1&quot; but Qt&apos;s Wayland platform is not installed (package qt6-wayland), and DISPLAY is not set</source>
        <translation>impossible d&apos;ouvrir un affichage : WAYLAND_DISPLAY vaut « %1 », mais la plateforme Wayland de Qt n&apos;est pas installée (paquet qt6-wayland), et DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>no display could be opened (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;); set them to the display of a running desktop</source>
        <translation>impossible d&apos;ouvrir un affichage (DISPLAY vaut « %1 », WAYLAND_DISPLAY vaut « %2 ») ; définissez-les sur l&apos;affichage d&apos;un bureau en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: Tabrino takes no file names or other arguments (tabrino --help lists its options)</source>
        <translation>argument inattendu « %1 » : Tabrino n&apos;accepte ni noms de fichiers ni autres arguments (tabrino --help énumère ses options)</translation>
    </message>
    <message>
        <source>no display could be opened: Qt has no windowing system named &quot;%1&quot; (QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland</source>
        <translation>impossible d&apos;ouvrir un affichage : Qt n&apos;a aucun système de fenêtrage nommé « %1 » (QT_QPA_PLATFORM ou -platform) ; xcb correspond à X11, wayland à Wayland</translation>
    </message>
</context>
<context>
    <name>ConfigurePrinter</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be set up now. Check that CUPS is running, then try again.</source>
        <translation>Le système d&apos;impression n&apos;a pas répondu en quelques secondes : l&apos;imprimante ne peut donc pas être configurée maintenant. Vérifiez que CUPS est lancé, puis réessayez.</translation>
    </message>
    <message>
        <source>There is no default printer to set up. Choose one with the command lpoptions -d NAME or in the desktop&apos;s printer settings, then try again.</source>
        <translation>Il n&apos;y a aucune imprimante par défaut à configurer. Choisissez-en une avec la commande lpoptions -d NOM ou dans les paramètres d&apos;impression du bureau, puis réessayez.</translation>
    </message>
    <message>
        <source>The printing system did not answer within a few seconds, so the printer cannot be reset now. Check that CUPS is running.</source>
        <translation>Le système d&apos;impression n&apos;a pas répondu en quelques secondes : l&apos;imprimante ne peut donc pas être réinitialisée maintenant. Vérifiez que CUPS est lancé.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist, so there is no printer to set up. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>L&apos;imprimante « %1 », désignée par la variable d&apos;environnement %2, n&apos;existe pas : il n&apos;y a donc aucune imprimante à configurer. Supprimez %2 ou donnez-lui le nom d&apos;une imprimante existante (lpstat -p les énumère).</translation>
    </message>
    <message>
        <source>The default printer&apos;s name, &quot;%1&quot;, holds characters that CUPS does not accept in a printer name (control characters or &quot;/&quot;), so this printer cannot be set up. Choose another default printer with the command lpoptions -d NAME or in the desktop&apos;s printer settings.</source>
        <translation>Le nom de l&apos;imprimante par défaut, « %1 », contient des caractères que CUPS n&apos;accepte pas dans un nom d&apos;imprimante (caractères de contrôle ou « / ») : cette imprimante ne peut donc pas être configurée. Choisissez une autre imprimante par défaut avec la commande lpoptions -d NOM ou dans les paramètres d&apos;impression du bureau.</translation>
    </message>
    <message>
        <source>The printer cannot be reset now.</source>
        <translation>L&apos;imprimante ne peut pas être réinitialisée maintenant.</translation>
    </message>
    <message>
        <source>The printer cannot be set up now.</source>
        <translation>L&apos;imprimante ne peut pas être configurée maintenant.</translation>
    </message>
</context>
<context>
    <name>LabelJobs</name>
    <message>
        <source>The label could not be made ready for printing.</source>
        <translation>L&apos;étiquette n&apos;a pas pu être préparée pour l&apos;impression.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Aucune imprimante n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer in time.</source>
        <translation>Le système d&apos;impression (CUPS) n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printer whole: %1.</source>
        <translation>L&apos;étiquette n&apos;a pas pu être envoyée en entier à l&apos;imprimante : %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not accept the user name and password.</source>
        <translation>Le système d&apos;impression (CUPS) n&apos;a pas accepté le nom d&apos;utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer (%1).</source>
        <translation>Le système d&apos;impression (CUPS) ne vous autorise pas à imprimer sur cette imprimante (%1).</translation>
    </message>
    <message>
        <source>The printing system (CUPS) takes jobs only over an encrypted connection, and none could be made.</source>
        <translation>Le système d&apos;impression (CUPS) n&apos;accepte les travaux que par une connexion chiffrée, et aucune n&apos;a pu être établie.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) gave an answer that cannot be read.</source>
        <translation>Le système d&apos;impression (CUPS) a donné une réponse illisible.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the label: %1.</source>
        <translation>Le système d&apos;impression (CUPS) a refusé l&apos;étiquette : %1.</translation>
    </message>
    <message>
        <source>No password was given, so nothing was printed.</source>
        <translation>Aucun mot de passe n&apos;a été donné : rien n&apos;a donc été imprimé.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) does not allow you to print on this printer.</source>
        <translation>Le système d&apos;impression (CUPS) ne vous autorise pas à imprimer sur cette imprimante.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is busy.</source>
        <translation>Le système d&apos;impression (CUPS) est occupé.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) would not tell about the printer: %1.</source>
        <translation>Le système d&apos;impression (CUPS) n&apos;a donné aucune information sur l&apos;imprimante : %1.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) holds as many jobs as it takes.</source>
        <translation>Le système d&apos;impression (CUPS) a autant de travaux qu&apos;il peut en accepter.</translation>
    </message>
    <message>
        <source>Try again in a moment.</source>
        <translation>Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Try again once some of them have printed.</source>
        <translation>Réessayez quand certains d&apos;entre eux auront été imprimés.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) answered too slowly: its answer had not come whole after a few seconds.</source>
        <translation>Le système d&apos;impression (CUPS) a répondu trop lentement : sa réponse n&apos;était pas arrivée en entier au bout de quelques secondes.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) closed the connection without answering.</source>
        <translation>Le système d&apos;impression (CUPS) a fermé la connexion sans répondre.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) refused the connection: it is not running.</source>
        <translation>Le système d&apos;impression (CUPS) a refusé la connexion : il n&apos;est pas lancé.</translation>
    </message>
    <message>
        <source>The label could not be sent to the printing system (CUPS) whole.</source>
        <translation>L&apos;étiquette n&apos;a pas pu être envoyée en entier au système d&apos;impression (CUPS).</translation>
    </message>
    <message>
        <source>%1 The whole label had gone to it, so it may have printed.</source>
        <translation>%1 L&apos;étiquette lui était parvenue en entier : elle a donc peut-être été imprimée.</translation>
    </message>
</context>
<context>
    <name>PrintLabel</name>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>The label did not reach the printer %1.</source>
        <translation>L&apos;étiquette n&apos;est pas parvenue à l&apos;imprimante %1.</translation>
    </message>
    <message>
        <source>None of the %1 copies reached the printer %2.</source>
        <translation>Aucun des %1 exemplaires n&apos;est parvenu à l&apos;imprimante %2.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies reached the printer %3; the others were not printed.</source>
        <translation>Seuls %1 des %2 exemplaires sont parvenus à l&apos;imprimante %3 ; les autres n&apos;ont pas été imprimés.</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Aucune imprimante n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The label may have reached the printer %1, or may not.</source>
        <translation>L&apos;étiquette est peut-être parvenue à l&apos;imprimante %1, ou peut-être pas.</translation>
    </message>
    <message>
        <source>None of the %1 copies is known to have reached the printer %2</source>
        <translation>Aucun des %1 exemplaires n&apos;est parvenu de façon sûre à l&apos;imprimante %2</translation>
    </message>
    <message>
        <source>Only %1 of the %2 copies are known to have reached the printer %3</source>
        <translation>Seuls %1 des %2 exemplaires sont parvenus de façon sûre à l&apos;imprimante %3</translation>
    </message>
    <message>
        <source>; copy %1 may have printed too, and the others were not printed.</source>
        <translation> ; l&apos;exemplaire %1 a peut-être été imprimé aussi, et les autres n&apos;ont pas été imprimés.</translation>
    </message>
</context>
<context>
    <name>PrintModuleLoader</name>
    <message>
        <source>Printing is not available: the print module could not be loaded (%1).</source>
        <translation>L&apos;impression n&apos;est pas disponible : le module d&apos;impression n&apos;a pas pu être chargé (%1).</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 est introuvable dans %2</translation>
    </message>
    <message>
        <source>%1 gave no print services</source>
        <translation>%1 n&apos;a fourni aucun service d&apos;impression</translation>
    </message>
    <message>
        <source>%1 is a print module for another version (%2)</source>
        <translation>%1 est un module d&apos;impression d&apos;une autre version (%2)</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>User Defined Size, %1 x %2 in (%3 x %4 mm)</source>
        <translation>Taille personnalisée, %1 x %2 pouces (%3 x %4 mm)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Set Fonts</source>
        <translation>&amp;Polices</translation>
    </message>
    <message>
        <source>&amp;Print Label</source>
        <translation>&amp;Imprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Character &amp;Map</source>
        <translation>Table des &amp;caractères</translation>
    </message>
    <message>
        <source>Current Font</source>
        <translation>Police actuelle</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;About Tabrino</source>
        <translation>À pr&amp;opos de Tabrino</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Con&amp;figure Printer</source>
        <translation>Con&amp;figurer l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tabrino</source>
        <translation>À propos de Tabrino</translation>
    </message>
    <message>
        <source>There Ain&apos;t Nothin&apos; To Print
Click Here To Continue...</source>
        <translation>Y a rien à imprimer
Cliquez ici pour continuer...</translation>
    </message>
    <message>
        <source>Thank you for using Tabrino! If you find it useful, please pass it on to your friends and colleagues.</source>
        <translation>Merci d&apos;utiliser Tabrino ! Si vous le trouvez utile, faites-le connaître à vos amis et collègues.</translation>
    </message>
</context>
<context>
    <name>tabrino::About</name>
    <message>
        <source>By</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>the Tabrino developers</source>
        <translation>les auteurs de Tabrino</translation>
    </message>
    <message>
        <source>a label printer for</source>
        <translation>des étiquettes pour</translation>
    </message>
    <message>
        <source>3 1/2 inch diskettes</source>
        <translation>disquettes 3 pouces 1/2</translation>
    </message>
</context>
<context>
    <name>tabrino::Artwork</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation, as in its file name (tabrino_de.ts: &quot;de&quot;). It names the folder of the pictures drawn with this language&apos;s words (artwork/de/).</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>tabrino::CharacterMap</name>
    <message>
        <source>Character Map</source>
        <translation>Table des caractères</translation>
    </message>
    <message>
        <source>No character map was found. To pick special characters, install one of the packages %1, then choose Character Map again.</source>
        <translation>Aucune table des caractères n&apos;a été trouvée. Pour choisir des caractères spéciaux, installez l&apos;un des paquets %1, puis choisissez de nouveau Table des caractères.</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDescription</name>
    <message>
        <source>TRUE</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>FALSE</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Taille %1</translation>
    </message>
    <message>
        <source>Bold is %1</source>
        <translation>Gras : %1</translation>
    </message>
    <message>
        <source>Italic is %1</source>
        <translation>Italique : %1</translation>
    </message>
    <message>
        <source>Underline is %1</source>
        <translation>Souligné : %1</translation>
    </message>
</context>
<context>
    <name>tabrino::FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>So&amp;uligné</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>Custom (%1, %2, %3)</source>
        <translation>Personnalisée (%1, %2, %3)</translation>
    </message>
</context>
<context>
    <name>tabrino::InstructionsText</name>
    <message>
        <source>Use this program to print labels for 3 1/2 inch diskettes.</source>
        <translation>Ce programme imprime des étiquettes pour disquettes 3 pouces 1/2.</translation>
    </message>
    <message>
        <source>Use &quot;Dot Matrix Printer Labels&quot; such as Avery Diskette Labels number 4241  (one up continuous form for personal computer printers 2 3/4 X 2 3/4). There is a 1/4 inch separation between labels making the total separation between labels 3 inches.</source>
        <translation>Utilisez des « étiquettes pour imprimante matricielle », par exemple les étiquettes pour disquettes Avery numéro 4241 (étiquettes en continu sur une piste pour imprimantes de micro-ordinateur, 2 3/4 x 2 3/4 pouces). Les étiquettes sont séparées de 1/4 de pouce, soit 3 pouces en tout d&apos;une étiquette à la suivante.</translation>
    </message>
    <message>
        <source>From 1 to 8 lines of information can be printed on each label.</source>
        <translation>Chaque étiquette peut recevoir de 1 à 8 lignes.</translation>
    </message>
    <message>
        <source>Each line can use a different font and font characteristic (size, bold, italic, underline, color).</source>
        <translation>Chaque ligne peut avoir sa propre police et ses propres attributs (taille, gras, italique, souligné, couleur).</translation>
    </message>
    <message>
        <source>Each line can be printed in a different color if a color printer is on-line.</source>
        <translation>Si une imprimante couleur est branchée, chaque ligne peut être imprimée dans sa propre couleur.</translation>
    </message>
    <message>
        <source>Use the mouse or tab key (or shift tab) to select a line where  you want information (the line will be hi-lighted). Notice the information that is typed will be in the font and font charac- teristics that is shown in the Current Font box.</source>
        <translation>Choisissez avec la souris ou la touche Tab (ou Maj+Tab) la ligne où vous voulez écrire (la ligne est mise en évidence). Le texte saisi prend la police et les attributs qu&apos;indique le cadre « Police actuelle ».</translation>
    </message>
    <message>
        <source>Select the &quot;Set Fonts&quot; option to select the font name and font characteristics (size, bold, italic, underline, color) for a particular line.</source>
        <translation>Choisissez « Polices » pour définir la police et ses attributs (taille, gras, italique, souligné, couleur) pour une ligne donnée.</translation>
    </message>
    <message>
        <source>The &quot;Character Map&quot; option makes it easy to select a special character (non alphabetic). This uses the Character Map program that is part of the Windows Accessories Group. Select  a character as per the Help instructions in the Character Map. </source>
        <translation>« Table des caractères » permet de choisir facilement un caractère spécial (autre qu&apos;une lettre). Elle fait appel au programme Table des caractères du groupe Accessoires de Windows. Choisissez un caractère comme l&apos;explique l&apos;aide de la Table des caractères. </translation>
    </message>
    <message>
        <source>When you copy the character to the Clip Board and close the Character Map, use the &quot;Set Font&quot; button to set the font to the font you selected in the Character Map. Select a line on which you want the Special Character to appear, then select the &quot;Paste&quot; menu item.</source>
        <translation>Une fois le caractère copié dans le Presse-papiers et la Table des caractères fermée, réglez avec le bouton « Polices » la police que vous aviez choisie dans la Table des caractères. Choisissez la ligne où le caractère spécial doit apparaître, puis la commande « Coller » du menu.</translation>
    </message>
    <message>
        <source>Note that when you move from line to line, the &quot;Current Font&quot; box will show what was selected for that line.</source>
        <translation>En passant d&apos;une ligne à l&apos;autre, le cadre « Police actuelle » montre ce qui a été choisi pour chaque ligne.</translation>
    </message>
    <message>
        <source>Note also that the screen image is an approximation of what the printed output will look like.</source>
        <translation>Notez aussi que l&apos;image à l&apos;écran ne donne qu&apos;une idée approximative du résultat imprimé.</translation>
    </message>
    <message>
        <source>When all of the information is entered, select the &quot;Print Label&quot; option.</source>
        <translation>Quand tout est saisi, choisissez « Imprimer l&apos;étiquette ».</translation>
    </message>
    <message>
        <source>You will be asked to change the Paper Size to the size of the label. A length of 3 inches (300 - 0.01 inches) - the number of inches from the top of one label to the top of the next label and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.</source>
        <translation>Il vous sera demandé de régler la taille du papier sur celle de l&apos;étiquette. Une longueur de 3 pouces (300 en 0,01 pouce) – la distance du haut d&apos;une étiquette au haut de la suivante – et une largeur de 3 pouces (300 en 0,01 pouce) conviennent bien.</translation>
    </message>
    <message>
        <source>Follow the on screen instructions!</source>
        <translation>Suivez les instructions à l&apos;écran !</translation>
    </message>
</context>
<context>
    <name>tabrino::LabelPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>The printing system (CUPS) did not answer, so no printer can be named. Make sure it is running, then print again.</source>
        <translation>Le système d&apos;impression (CUPS) n&apos;a pas répondu : aucune imprimante ne peut donc être indiquée. Vérifiez qu&apos;il est lancé, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <source>No printer is set up. To set a default printer, run
    lpoptions -d NAME
with the name of a printer (lpstat -p lists them), or choose one in the desktop&apos;s printer settings.</source>
        <translation>Aucune imprimante n&apos;est configurée. Pour définir une imprimante par défaut, exécutez
    lpoptions -d NOM
avec le nom d&apos;une imprimante (lpstat -p les énumère), ou choisissez-en une dans les paramètres d&apos;impression du bureau.</translation>
    </message>
    <message>
        <source>The printer names no paper size, so the label cannot be laid out.</source>
        <translation>L&apos;imprimante n&apos;indique aucune taille de papier : l&apos;étiquette ne peut donc pas être mise en page.</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Étendue d&apos;impression</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Copies :</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Taille du papier :</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Preview of the page</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot;, named by the environment variable %2, does not exist. Unset %2, or set it to the name of a printer that exists (lpstat -p lists them).</source>
        <translation>L&apos;imprimante « %1 », désignée par la variable d&apos;environnement %2, n&apos;existe pas. Supprimez %2 ou donnez-lui le nom d&apos;une imprimante existante (lpstat -p les énumère).</translation>
    </message>
    <message>
        <source>&amp;Set Up Printer...</source>
        <translation>Con&amp;figurer l&apos;imprimante...</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Chaque étiquette sera imprimée sur une page au format %1 en orientation paysage, et non sur le papier à étiquettes de 3 x 3 pouces.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page turned to landscape, not on the 3 x 3 inch label paper.</source>
        <translation>Chaque étiquette sera imprimée sur une page au format %1 en orientation paysage, et non sur le papier à étiquettes de 3 x 3 pouces.</translation>
    </message>
    <message>
        <source>This prints each label on an %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Chaque étiquette sera imprimée sur une page au format %1, et non sur le papier à étiquettes de 3 x 3 pouces.</translation>
    </message>
    <message>
        <source>This prints each label on a %1 page, not on the 3 x 3 inch label paper.</source>
        <translation>Chaque étiquette sera imprimée sur une page au format %1, et non sur le papier à étiquettes de 3 x 3 pouces.</translation>
    </message>
    <message>
        <source>The grey band along the edges is where the printer cannot print.</source>
        <translation>La bande grise le long des bords indique où l&apos;imprimante ne peut pas imprimer.</translation>
    </message>
</context>
<context>
    <name>tabrino::LineClipboard</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
</context>
<context>
    <name>tabrino::MainWindow</name>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
</context>
<context>
    <name>tabrino::PasswordDialog</name>
    <message>
        <source>Password for Printing</source>
        <translation>Mot de passe pour l&apos;impression</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 did not accept that user name and password. Try again to print on %2.</source>
        <translation>Le système d&apos;impression (CUPS) sur %1 n&apos;a pas accepté ce nom d&apos;utilisateur et ce mot de passe. Réessayez pour imprimer sur %2.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) at %1 asks who you are before it prints on %2.</source>
        <translation>Le système d&apos;impression (CUPS) sur %1 demande qui vous êtes avant d&apos;imprimer sur %2.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
</context>
<context>
    <name>tabrino::PrinterSetupDialog</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>P&amp;aysage</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>&amp;Taille du papier :</translation>
    </message>
    <message>
        <source>User Defined Size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>0.01 &amp;inch</source>
        <translation>0,01 p&amp;ouce</translation>
    </message>
    <message>
        <source>0.1 &amp;mm</source>
        <translation>0,1 &amp;mm</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>Lon&amp;gueur :</translation>
    </message>
    <message>
        <source>User Defined Size...</source>
        <translation>Taille personnalisée...</translation>
    </message>
    <message>
        <source>This printer cannot take the label&apos;s 3 x 3 inch size.</source>
        <translation>Cette imprimante n&apos;accepte pas le format de 3 x 3 pouces de l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Each label will print on the paper chosen here: %1.</source>
        <translation>Chaque étiquette sera imprimée sur le papier choisi ici : %1.</translation>
    </message>
    <message>
        <source>This printer has no User Defined Size. For the label&apos;s 3 x 3 inch size it offers its own paper: %1.</source>
        <translation>Cette imprimante n&apos;a pas de taille personnalisée. Pour le format de 3 x 3 pouces de l&apos;étiquette, elle propose son propre papier : %1.</translation>
    </message>
</context>
<context>
    <name>tabrino::Prompts</name>
    <message>
        <source>SET UP THE PRINTER AS FOLLOWS:</source>
        <translation>CONFIGUREZ L&apos;IMPRIMANTE AINSI :</translation>
    </message>
    <message>
        <source>Orientation: Portrait</source>
        <translation>Orientation : Portrait</translation>
    </message>
    <message>
        <source>   Paper Size: User Defined Size...</source>
        <translation>   Taille du papier : Taille personnalisée...</translation>
    </message>
    <message>
        <source>Unit as 0.01 inch</source>
        <translation>Unité : 0,01 pouce</translation>
    </message>
    <message>
        <source>Width: 300</source>
        <translation>Largeur : 300</translation>
    </message>
    <message>
        <source>Length: 300</source>
        <translation>Longueur : 300</translation>
    </message>
    <message>
        <source>RESET THE PRINTER TO THE NORMAL CONFIGURATION</source>
        <translation>REMETTEZ L&apos;IMPRIMANTE DANS SA CONFIGURATION NORMALE</translation>
    </message>
</context>
</TS>
