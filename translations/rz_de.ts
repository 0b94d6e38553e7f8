<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3, squares over the three sides</source>
        <extracomment>the figure&apos;s accessible name, squares over the three sides; %1 a, %2 b, %3 c</extracomment>
        <translation>Rechtwinkliges Dreieck mit den Katheten %1 und %2 und der Hypotenuse %3, Quadrate über den drei Seiten</translation>
    </message>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3, the square over the hypotenuse divided into the rectangles c·p and c·q</source>
        <extracomment>the figure&apos;s accessible name, leg-theorem view; %1 a, %2 b, %3 c</extracomment>
        <translation>Rechtwinkliges Dreieck mit den Katheten %1 und %2 und der Hypotenuse %3, das Quadrat über der Hypotenuse geteilt in die Rechtecke c·p und c·q</translation>
    </message>
    <message>
        <source>The right angle is at the top, at C. The hypotenuse AB = %3 lies level below it. A red square stands over leg a = %1, a green one over leg b = %2 and a blue one below the hypotenuse. The height h = %4 runs from C down through the square and divides the hypotenuse into q = %6 next to A and p = %5 next to B. The Thales semicircle over AB passes through C.</source>
        <extracomment>the figure&apos;s accessible description, squares view; %1 a, %2 b, %3 c, %4 h, %5 p, %6 q (q lies next to A, p next to B)</extracomment>
        <translation>Der rechte Winkel liegt oben bei C, die Hypotenuse AB = %3 waagrecht darunter. Über der Kathete a = %1 steht ein rotes Quadrat, über der Kathete b = %2 ein grünes, unter der Hypotenuse ein blaues. Die Höhe h = %4 führt von C durch das Quadrat nach unten und teilt die Hypotenuse in q = %6 bei A und p = %5 bei B. Der Thaleskreis über AB geht durch C.</translation>
    </message>
    <message>
        <source>The right angle is at the top, at C. The hypotenuse AB = %3 lies level below it. A red square stands over leg a = %1 and a green one over leg b = %2. The height h = %4 divides the hypotenuse into q = %6 next to A and p = %5 next to B. It divides the square below it into the green rectangle c·q, as large as the square over b, and the red rectangle c·p, as large as the square over a. The Thales semicircle over AB passes through C.</source>
        <extracomment>the figure&apos;s accessible description, leg-theorem view; %1 a, %2 b, %3 c, %4 h, %5 p, %6 q (the rectangle c·q is as large as the square over b, c·p as that over a)</extracomment>
        <translation>Der rechte Winkel liegt oben bei C, die Hypotenuse AB = %3 waagrecht darunter. Über der Kathete a = %1 steht ein rotes Quadrat, über der Kathete b = %2 ein grünes. Die Höhe h = %4 teilt die Hypotenuse in q = %6 bei A und p = %5 bei B und das Quadrat darunter in das grüne Rechteck c·q, so groß wie das Quadrat über b, und das rote Rechteck c·p, so groß wie das Quadrat über a. Der Thaleskreis über AB geht durch C.</translation>
    </message>
    <message>
        <source>No figure</source>
        <extracomment>the drawing area&apos;s accessible name when it shows no figure</extracomment>
        <translation>Keine Abbildung</translation>
    </message>
    <message>
        <source>No figure. The last calculation failed.</source>
        <extracomment>the drawing area&apos;s accessible description when the last calculation failed</extracomment>
        <translation>Keine Abbildung. Die letzte Berechnung ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--export FILE [--leg-a A] [--leg-b B] [--scale S|fit] [--leg-theorem] [--size WxH] [--crop] [--unit-mm MM] [--ratio R]]</source>
        <extracomment>first line of --help; %1: the program&apos;s name; option names stay as they are</extracomment>
        <translation>Aufruf: %1 [--export DATEI [--leg-a A] [--leg-b B] [--scale S|fit] [--leg-theorem] [--size BxH] [--crop] [--unit-mm MM] [--ratio R]]</translation>
    </message>
    <message>
        <source>Without options the program opens its window. With --export it draws the figure into FILE without a display and ends.</source>
        <extracomment>--help: what the program does with and without options</extracomment>
        <translation>Ohne Optionen öffnet das Programm sein Fenster. Mit --export zeichnet es die Figur ohne Bildschirm in DATEI und endet.</translation>
    </message>
    <message>
        <source>--export FILE</source>
        <extracomment>--help: the option&apos;s row; the option stays, its placeholder as in the usage line</extracomment>
        <translation>--export DATEI</translation>
    </message>
    <message>
        <source>--size WxH</source>
        <extracomment>--help: the option&apos;s row; the option stays, its placeholder as in the usage line</extracomment>
        <translation>--size BxH</translation>
    </message>
    <message>
        <source>draw the figure into FILE; the type follows the extension: .png, .svg or .pdf</source>
        <extracomment>--help: --export FILE</extracomment>
        <translation>die Figur in DATEI zeichnen; der Typ folgt der Endung: .png, .svg oder .pdf</translation>
    </message>
    <message>
        <source>leg a (default 3)</source>
        <extracomment>--help: --leg-a A</extracomment>
        <translation>Seite a (Vorgabe 3)</translation>
    </message>
    <message>
        <source>leg b (default 4)</source>
        <extracomment>--help: --leg-b B</extracomment>
        <translation>Seite b (Vorgabe 4)</translation>
    </message>
    <message>
        <source>scale in pixels per unit, a whole number from 5 to 100 (default 40)</source>
        <extracomment>--help: --scale S</extracomment>
        <translation>Maßstab in Pixeln je Einheit, eine ganze Zahl von 5 bis 100 (Vorgabe 40)</translation>
    </message>
    <message>
        <source>the leg-theorem rectangles instead of the square over the hypotenuse</source>
        <extracomment>--help: --leg-theorem</extracomment>
        <translation>die Rechtecke des Kathetensatzes statt des Quadrats über der Hypotenuse</translation>
    </message>
    <message>
        <source>size of the drawing area in pixels (default 791x612)</source>
        <extracomment>--help: --size WxH</extracomment>
        <translation>Größe der Zeichenfläche in Pixeln (Vorgabe 791x612)</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <extracomment>--help: --help</extracomment>
        <translation>diese Hilfe zeigen und enden</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <extracomment>--help: --version</extracomment>
        <translation>die Version zeigen und enden</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal point (3.5), whatever the regional settings.</source>
        <extracomment>--help: the last line, about the decimal point</extracomment>
        <translation>Zahlen werden mit Dezimalpunkt geschrieben (3.5), was auch immer die Ländereinstellungen sagen.</translation>
    </message>
    <message>
        <source>%1: the value is missing</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: der Wert fehlt</translation>
    </message>
    <message>
        <source>%1: unknown option</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: unbekannte Option</translation>
    </message>
    <message>
        <source>%1: takes no value</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: nimmt keinen Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: unexpected argument</source>
        <extracomment>%1: the argument</extracomment>
        <translation>&apos;%1&apos;: unerwartetes Argument</translation>
    </message>
    <message>
        <source>%1: only together with --export FILE</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: nur zusammen mit --export DATEI</translation>
    </message>
    <message>
        <source>--export: &apos;%1&apos; does not end in .png, .svg or .pdf</source>
        <extracomment>%1: the file</extracomment>
        <translation>--export: &apos;%1&apos; endet nicht auf .png, .svg oder .pdf</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number (with a decimal point: 3.5)</source>
        <extracomment>%1: the option, %2: the value</extracomment>
        <translation>%1: &apos;%2&apos; ist keine Zahl (mit Dezimalpunkt: 3.5)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; must be greater than 0</source>
        <extracomment>%1: the option, %2: the value</extracomment>
        <translation>%1: &apos;%2&apos; muss größer als 0 sein</translation>
    </message>
    <message>
        <source>--scale: &apos;%1&apos; is not a whole number from 5 to 100</source>
        <extracomment>%1: the value</extracomment>
        <translation>--scale: &apos;%1&apos; ist keine ganze Zahl von 5 bis 100</translation>
    </message>
    <message>
        <source>--size: &apos;%1&apos; is not WIDTHxHEIGHT with whole numbers from 1 to 8192</source>
        <extracomment>%1: the value</extracomment>
        <translation>--size: &apos;%1&apos; ist nicht BREITExHÖHE mit ganzen Zahlen von 1 bis 8192</translation>
    </message>
</context>
<context>
    <name>CommandLineOutput</name>
    <message>
        <source>the text cannot be written to the standard output: %1</source>
        <extracomment>after --help or --version; %1: the system&apos;s reason</extracomment>
        <translation>der Text lässt sich nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
</context>
<context>
    <name>ErrorExplanation</name>
    <message>
        <source>%1. &apos;%2&apos; is not a number.</source>
        <extracomment>spoken after the error report&apos;s German message, never shown: %1 the caption of the leg&apos;s field, %2 its text; no colon or quotation marks (voices speak them), apostrophes around the text</extracomment>
        <translation>%1. &apos;%2&apos; ist keine Zahl.</translation>
    </message>
    <message>
        <source>The triangle cannot be calculated from the legs %1 and %2.</source>
        <extracomment>spoken after the error report&apos;s German message (an overflow or an invalid operation), never shown: %1 and %2 the texts of the two legs</extracomment>
        <translation>Aus den Katheten %1 und %2 lässt sich das Dreieck nicht berechnen.</translation>
    </message>
</context>
<context>
    <name>FigureMenu</name>
    <message>
        <source>Copy figure</source>
        <extracomment>menu entry: puts the figure on the clipboard</extracomment>
        <translation>Figur kopieren</translation>
    </message>
    <message>
        <source>Save figure as…</source>
        <extracomment>menu entry: opens the file dialog</extracomment>
        <translation>Figur speichern unter…</translation>
    </message>
    <message>
        <source>Print figure…</source>
        <extracomment>menu entry: opens the print dialog</extracomment>
        <translation>Figur drucken…</translation>
    </message>
    <message>
        <source>Fit scale to the area</source>
        <extracomment>menu entry: sets the scale so the figure fills the drawing area</extracomment>
        <translation>Maßstab an die Fläche anpassen</translation>
    </message>
    <message>
        <source>Save figure as</source>
        <extracomment>caption of the file dialog</extracomment>
        <translation>Figur speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>file type in the file dialog; keep (*.png)</extracomment>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>file type in the file dialog; keep (*.svg)</extracomment>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>file type in the file dialog; keep (*.pdf)</extracomment>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The printer cannot be used</source>
        <extracomment>report: the printer could not be started</extracomment>
        <translation>Der Drucker kann nicht benutzt werden</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>no space left on the disk</source>
        <extracomment>the disk or file system is full</extracomment>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <extracomment>the user&apos;s share of the disk is full</extracomment>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <extracomment>mounted read-only, or a write-protected medium</extracomment>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <extracomment>the user may not write the file or create files in the folder</extracomment>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <extracomment>the system does not allow the operation to this user</extracomment>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <extracomment>a folder of the path does not exist</extracomment>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <extracomment>the name given is that of a folder</extracomment>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>input/output error</source>
        <extracomment>the disk or the network file system failed</extracomment>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>error %1 (%2)</source>
        <extracomment>an error the program has no words of its own for: %1 its number, %2 the system&apos;s text for it</extracomment>
        <translation>Fehler %1 (%2)</translation>
    </message>
    <message>
        <source>the file is in use by a running program</source>
        <translation>die Datei wird von einem laufenden Programm benutzt</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the file or folder is busy</source>
        <translation>die Datei oder der Ordner ist belegt</translation>
    </message>
    <message>
        <source>not a regular file (a pipe, socket or device)</source>
        <extracomment>the name is that of something other than a file</extracomment>
        <translation>keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät)</translation>
    </message>
</context>
<context>
    <name>SaveFigure</name>
    <message>
        <source>&apos;%1&apos; cannot be saved: %2</source>
        <extracomment>report: a figure file could not be written; %1: the file, %2: the system&apos;s reason</extracomment>
        <translation>&apos;%1&apos; kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Increase scale</source>
        <extracomment>accessible name of the scale&apos;s up arrow, spoken, never shown</extracomment>
        <translation>Maßstab erhöhen</translation>
    </message>
    <message>
        <source>Decrease scale</source>
        <extracomment>accessible name of the scale&apos;s down arrow, spoken, never shown</extracomment>
        <translation>Maßstab verringern</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>accessible description of the scale field: its range, %1 the least and %2 the greatest scale</extracomment>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>spoken for a product of two lengths written c·q; %1 and %2 are single letters</extracomment>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>Figure copied.</source>
        <extracomment>spoken when the figure has been put on the clipboard (its menu or Ctrl+Shift+C), never shown</extracomment>
        <translation>Figur kopiert.</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>accessible name of the scale field whose caption ends in a ratio&apos;s colon (&quot;Maßstab 1:&quot;), spoken before its value (40): %1 the caption without the colon; the word of a ratio, &quot;1 to 40&quot;</extracomment>
        <translation>%1 zu</translation>
    </message>
</context>
<context>
    <name>SpokenNumber</name>
    <message>
        <source>%1 point %2</source>
        <extracomment>a decimal number for the ear, spoken, never shown: %1 the whole part, %2 the digits after the decimal separator (one by one or as one number, as the language reads them); the separator as a word, so that no voice reads a separator sign as a thousands mark or drops it</extracomment>
        <translation>%1 Komma %2</translation>
    </message>
    <message>
        <source>%1 times ten to the power of %2</source>
        <extracomment>a number in scientific notation for the ear (1.235E4), spoken, never shown: %1 the spoken mantissa, %2 the exponent</extracomment>
        <translation>%1 mal zehn hoch %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <extracomment>an angle for the ear, spoken, never shown: %1 the spoken number; the form by the whole number of degrees, a decimal number takes the form of 2; Latin has the one form, gradus being its own plural</extracomment>
        <translation>
            <numerusform>%1 Grad</numerusform>
            <numerusform>%1 Grad</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <extracomment>nothing names a display</extracomment>
        <translation>keine Anzeige (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>%1: the X display</extracomment>
        <translation>die Anzeige %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot open the Wayland display %1</source>
        <extracomment>%1: the Wayland display</extracomment>
        <translation>die Wayland-Anzeige %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>to run it on a virtual display: %1</source>
        <extracomment>%1: the command</extracomment>
        <translation>auf einer virtuellen Anzeige starten mit: %1</translation>
    </message>
    <message>
        <source>cannot start</source>
        <extracomment>heading of a failure while the window is built</extracomment>
        <translation>Start nicht möglich</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>This browser does not let the page copy the figure. Save it with “Save figure as…” instead.</source>
        <extracomment>the web page: the browser refuses to put the figure on the clipboard; the quoted words are the button &quot;Save figure as…&quot;</extracomment>
        <translation>Dieser Browser lässt die Seite die Figur nicht kopieren. Speichern Sie sie stattdessen mit „Figur speichern unter…“.</translation>
    </message>
</context>
<context>
    <name>WindowZoom</name>
    <message>
        <source>View</source>
        <extracomment>the part of the figure menu that zooms the whole window</extracomment>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>makes the whole window larger, one step (Ctrl+Plus)</extracomment>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>makes the whole window smaller, one step (Ctrl+Minus)</extracomment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <extracomment>the whole window at its designed size, 100 % (Ctrl+0)</extracomment>
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>WorksheetCommandLine</name>
    <message>
        <source>cut the picture to the figure with a small margin</source>
        <extracomment>help: --crop</extracomment>
        <translation>das Bild auf die Figur mit schmalem Rand zuschneiden</translation>
    </message>
    <message>
        <source>true size: one unit of length is MM millimetres on paper (PDF, SVG; for PNG its resolution)</source>
        <extracomment>help: --unit-mm MM</extracomment>
        <translation>wahre Größe: eine Längeneinheit ist MM Millimeter auf dem Papier (PDF, SVG; bei PNG die Auflösung)</translation>
    </message>
    <message>
        <source>the largest scale at which the whole figure fits the area, as in the window</source>
        <extracomment>help: --scale fit</extracomment>
        <translation>der größte Maßstab, bei dem die ganze Figur in die Fläche passt, wie im Fenster</translation>
    </message>
    <message>
        <source>device pixels per pixel of the PNG, from 1 to 8 (default 1)</source>
        <extracomment>help: --ratio R</extracomment>
        <translation>Bildpunkte je Pixel des PNG, von 1 bis 8 (Vorgabe 1)</translation>
    </message>
    <message>
        <source>--unit-mm: &apos;%1&apos; is not a length from 0.01 to 1000 millimetres (with a decimal point: 2.5)</source>
        <extracomment>%1: the value given</extracomment>
        <translation>--unit-mm: &apos;%1&apos; ist keine Länge von 0.01 bis 1000 Millimetern (mit Dezimalpunkt: 2.5)</translation>
    </message>
    <message>
        <source>--ratio: &apos;%1&apos; is not a number from 1 to 8</source>
        <extracomment>%1: the value given</extracomment>
        <translation>--ratio: &apos;%1&apos; ist keine Zahl von 1 bis 8</translation>
    </message>
    <message>
        <source>--unit-mm: at %1 mm per unit the page is %2 × %3 mm, larger than the largest PDF page (%4 mm)</source>
        <extracomment>%1: the value given; %2, %3: the page&apos;s width and height; %4: the largest side</extracomment>
        <translation>--unit-mm: bei %1 mm je Einheit wird die Seite %2 × %3 mm groß, größer als die größte PDF-Seite (%4 mm)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is too large for a number (%3)</source>
        <extracomment>%1: the option; %2: its value; %3: the reason</extracomment>
        <translation>%1: &apos;%2&apos; ist zu groß für eine Zahl (%3)</translation>
    </message>
    <message>
        <source>--leg-a %1 and --leg-b %2: the triangle cannot be calculated (%3)</source>
        <extracomment>%1, %2: the legs given; %3: the reason</extracomment>
        <translation>--leg-a %1 und --leg-b %2: das Dreieck lässt sich nicht berechnen (%3)</translation>
    </message>
    <message>
        <source>--leg-a %1, --leg-b %2 and --scale %3: the figure is too large to draw (%4)</source>
        <extracomment>%1, %2: the legs given; %3: the scale; %4: the reason</extracomment>
        <translation>--leg-a %1, --leg-b %2 und --scale %3: die Figur ist zu groß zum Zeichnen (%4)</translation>
    </message>
    <message>
        <source>floating-point overflow</source>
        <extracomment>a reason</extracomment>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>invalid floating-point operation</source>
        <extracomment>a reason</extracomment>
        <translation>ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>division by zero</source>
        <extracomment>a reason</extracomment>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>a coordinate lies beyond the 64-bit range</source>
        <extracomment>a reason</extracomment>
        <translation>eine Koordinate liegt jenseits des 64-Bit-Bereichs</translation>
    </message>
</context>
<context>
    <name>WorksheetMenu</name>
    <message>
        <source>Crop</source>
        <extracomment>menu choice: saved and copied pictures cut to the figure</extracomment>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Print size: 1 unit = 1 cm</source>
        <extracomment>menu choice: print (and save) at true size</extracomment>
        <translation>Druckgröße: 1 Einheit = 1 cm</translation>
    </message>
    <message>
        <source>PNG image, double resolution (*.png)</source>
        <extracomment>name filter of the file dialog</extracomment>
        <translation>PNG-Bild, doppelte Auflösung (*.png)</translation>
    </message>
    <message>
        <source>PNG image, fourfold resolution (*.png)</source>
        <extracomment>name filter of the file dialog</extracomment>
        <translation>PNG-Bild, vierfache Auflösung (*.png)</translation>
    </message>
    <message>
        <source>At 1 unit = 1 cm the figure needs %1 × %2 mm; the page has room for %3 × %4 mm</source>
        <extracomment>%1, %2: the figure&apos;s width and height; %3, %4: the printable area&apos;s</extracomment>
        <translation>Bei 1 Einheit = 1 cm braucht die Figur %1 × %2 mm; auf der Seite ist Platz für %3 × %4 mm</translation>
    </message>
</context>
</TS>
