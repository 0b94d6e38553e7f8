<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="la">
<context>
    <name>Accessibility</name>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3, squares over the three sides</source>
        <extracomment>the figure&apos;s accessible name, squares over the three sides; %1 a, %2 b, %3 c</extracomment>
        <translation>Triangulum rectum cathetis %1 et %2, hypotenusa %3, quadratis super tria latera</translation>
    </message>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3, the square over the hypotenuse divided into the rectangles c·p and c·q</source>
        <extracomment>the figure&apos;s accessible name, leg-theorem view; %1 a, %2 b, %3 c</extracomment>
        <translation>Triangulum rectum cathetis %1 et %2, hypotenusa %3, quadrato hypotenusae in rectangula c·p et c·q diviso</translation>
    </message>
    <message>
        <source>The right angle is at the top, at C. The hypotenuse AB = %3 lies level below it. A red square stands over leg a = %1, a green one over leg b = %2 and a blue one below the hypotenuse. The height h = %4 runs from C down through the square and divides the hypotenuse into q = %6 next to A and p = %5 next to B. The Thales semicircle over AB passes through C.</source>
        <extracomment>the figure&apos;s accessible description, squares view; %1 a, %2 b, %3 c, %4 h, %5 p, %6 q (q lies next to A, p next to B)</extracomment>
        <translation>Angulus rectus superne est in C, hypotenusa AB = %3 infra aequa iacet. Super cathetum a = %1 stat quadratum rubrum, super cathetum b = %2 viride, sub hypotenusa caeruleum. Altitudo h = %4 a C per quadratum descendit et hypotenusam dividit in q = %6 ad A et p = %5 ad B. Semicirculus Thaletis super AB per C transit.</translation>
    </message>
    <message>
        <source>The right angle is at the top, at C. The hypotenuse AB = %3 lies level below it. A red square stands over leg a = %1 and a green one over leg b = %2. The height h = %4 divides the hypotenuse into q = %6 next to A and p = %5 next to B. It divides the square below it into the green rectangle c·q, as large as the square over b, and the red rectangle c·p, as large as the square over a. The Thales semicircle over AB passes through C.</source>
        <extracomment>the figure&apos;s accessible description, leg-theorem view; %1 a, %2 b, %3 c, %4 h, %5 p, %6 q (the rectangle c·q is as large as the square over b, c·p as that over a)</extracomment>
        <translation>Angulus rectus superne est in C, hypotenusa AB = %3 infra aequa iacet. Super cathetum a = %1 stat quadratum rubrum, super cathetum b = %2 viride. Altitudo h = %4 hypotenusam dividit in q = %6 ad A et p = %5 ad B, et quadratum infra in rectangulum viride c·q, quadrato super b aequale, et rectangulum rubrum c·p, quadrato super a aequale. Semicirculus Thaletis super AB per C transit.</translation>
    </message>
    <message>
        <source>No figure</source>
        <extracomment>the drawing area&apos;s accessible name when it shows no figure</extracomment>
        <translation>Nulla figura</translation>
    </message>
    <message>
        <source>No figure. The last calculation failed.</source>
        <extracomment>the drawing area&apos;s accessible description when the last calculation failed</extracomment>
        <translation>Nulla figura. Computatio ultima defecit.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--export FILE [--leg-a A] [--leg-b B] [--scale S|fit] [--leg-theorem] [--size WxH] [--crop] [--unit-mm MM] [--ratio R]]</source>
        <extracomment>first line of --help; %1: the program&apos;s name; option names stay as they are</extracomment>
        <translation>Usus: %1 [--export FASCICULUS [--leg-a A] [--leg-b B] [--scale S|fit] [--leg-theorem] [--size LxA] [--crop] [--unit-mm MM] [--ratio R]]</translation>
    </message>
    <message>
        <source>Without options the program opens its window. With --export it draws the figure into FILE without a display and ends.</source>
        <extracomment>--help: what the program does with and without options</extracomment>
        <translation>Sine optionibus programma fenestram suam aperit. Cum --export figuram in FASCICULUM sine monitorio pingit et finit.</translation>
    </message>
    <message>
        <source>--export FILE</source>
        <extracomment>--help: the option&apos;s row; the option stays, its placeholder as in the usage line</extracomment>
        <translation>--export FASCICULUS</translation>
    </message>
    <message>
        <source>--size WxH</source>
        <extracomment>--help: the option&apos;s row; the option stays, its placeholder as in the usage line</extracomment>
        <translation>--size LxA</translation>
    </message>
    <message>
        <source>draw the figure into FILE; the type follows the extension: .png, .svg or .pdf</source>
        <extracomment>--help: --export FILE</extracomment>
        <translation>figuram in FASCICULUM pingere; genus extremam partem nominis sequitur: .png, .svg aut .pdf</translation>
    </message>
    <message>
        <source>leg a (default 3)</source>
        <extracomment>--help: --leg-a A</extracomment>
        <translation>latus a (praefinitum 3)</translation>
    </message>
    <message>
        <source>leg b (default 4)</source>
        <extracomment>--help: --leg-b B</extracomment>
        <translation>latus b (praefinitum 4)</translation>
    </message>
    <message>
        <source>scale in pixels per unit, a whole number from 5 to 100 (default 40)</source>
        <extracomment>--help: --scale S</extracomment>
        <translation>modulus in punctis per unitatem, numerus integer a 5 ad 100 (praefinitum 40)</translation>
    </message>
    <message>
        <source>the leg-theorem rectangles instead of the square over the hypotenuse</source>
        <extracomment>--help: --leg-theorem</extracomment>
        <translation>rectangula theorematis catheti pro quadrato super hypotenusam</translation>
    </message>
    <message>
        <source>size of the drawing area in pixels (default 791x612)</source>
        <extracomment>--help: --size WxH</extracomment>
        <translation>magnitudo areae pingendae in punctis (praefinitum 791x612)</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <extracomment>--help: --help</extracomment>
        <translation>hoc auxilium ostendere et finire</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <extracomment>--help: --version</extracomment>
        <translation>versionem ostendere et finire</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal point (3.5), whatever the regional settings.</source>
        <extracomment>--help: the last line, about the decimal point</extracomment>
        <translation>Numeri cum puncto decimali scribuntur (3.5), quaecumque sunt praecepta regionis.</translation>
    </message>
    <message>
        <source>%1: the value is missing</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: valor deest</translation>
    </message>
    <message>
        <source>%1: unknown option</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: optio ignota</translation>
    </message>
    <message>
        <source>%1: takes no value</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: valorem non accipit</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: unexpected argument</source>
        <extracomment>%1: the argument</extracomment>
        <translation>&apos;%1&apos;: argumentum inexspectatum</translation>
    </message>
    <message>
        <source>%1: only together with --export FILE</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: solum cum --export FASCICULUS</translation>
    </message>
    <message>
        <source>--export: &apos;%1&apos; does not end in .png, .svg or .pdf</source>
        <extracomment>%1: the file</extracomment>
        <translation>--export: &apos;%1&apos; non in .png, .svg aut .pdf desinit</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number (with a decimal point: 3.5)</source>
        <extracomment>%1: the option, %2: the value</extracomment>
        <translation>%1: &apos;%2&apos; numerus non est (cum puncto decimali: 3.5)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; must be greater than 0</source>
        <extracomment>%1: the option, %2: the value</extracomment>
        <translation>%1: &apos;%2&apos; maior quam 0 esse debet</translation>
    </message>
    <message>
        <source>--scale: &apos;%1&apos; is not a whole number from 5 to 100</source>
        <extracomment>%1: the value</extracomment>
        <translation>--scale: &apos;%1&apos; numerus integer a 5 ad 100 non est</translation>
    </message>
    <message>
        <source>--size: &apos;%1&apos; is not WIDTHxHEIGHT with whole numbers from 1 to 8192</source>
        <extracomment>%1: the value</extracomment>
        <translation>--size: &apos;%1&apos; non est LATITUDOxALTITUDO numeris integris a 1 ad 8192</translation>
    </message>
</context>
<context>
    <name>CommandLineOutput</name>
    <message>
        <source>the text cannot be written to the standard output: %1</source>
        <extracomment>after --help or --version; %1: the system&apos;s reason</extracomment>
        <translation>textus in exitum ordinarium scribi non potest: %1</translation>
    </message>
</context>
<context>
    <name>ErrorExplanation</name>
    <message>
        <source>%1. &apos;%2&apos; is not a number.</source>
        <extracomment>spoken after the error report&apos;s German message, never shown: %1 the caption of the leg&apos;s field, %2 its text; no colon or quotation marks (voices speak them), apostrophes around the text</extracomment>
        <translation>%1. &apos;%2&apos; numerus non est.</translation>
    </message>
    <message>
        <source>The triangle cannot be calculated from the legs %1 and %2.</source>
        <extracomment>spoken after the error report&apos;s German message (an overflow or an invalid operation), never shown: %1 and %2 the texts of the two legs</extracomment>
        <translation>Triangulum ex cathetis %1 et %2 computari non potest.</translation>
    </message>
</context>
<context>
    <name>FigureMenu</name>
    <message>
        <source>Copy figure</source>
        <extracomment>menu entry: puts the figure on the clipboard</extracomment>
        <translation>Figuram exscribere</translation>
    </message>
    <message>
        <source>Save figure as…</source>
        <extracomment>menu entry: opens the file dialog</extracomment>
        <translation>Figuram servare ut…</translation>
    </message>
    <message>
        <source>Print figure…</source>
        <extracomment>menu entry: opens the print dialog</extracomment>
        <translation>Figuram imprimere…</translation>
    </message>
    <message>
        <source>Fit scale to the area</source>
        <extracomment>menu entry: sets the scale so the figure fills the drawing area</extracomment>
        <translation>Modulum areae accommodare</translation>
    </message>
    <message>
        <source>Save figure as</source>
        <extracomment>caption of the file dialog</extracomment>
        <translation>Figuram servare ut</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>file type in the file dialog; keep (*.png)</extracomment>
        <translation>Imago PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>file type in the file dialog; keep (*.svg)</extracomment>
        <translation>Descriptio SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>file type in the file dialog; keep (*.pdf)</extracomment>
        <translation>Documentum PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The printer cannot be used</source>
        <extracomment>report: the printer could not be started</extracomment>
        <translation>Typographeum adhiberi non potest</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>no space left on the disk</source>
        <extracomment>the disk or file system is full</extracomment>
        <translation>in disco spatium non iam est</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <extracomment>the user&apos;s share of the disk is full</extracomment>
        <translation>pars disci concessa consumpta est</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <extracomment>mounted read-only, or a write-protected medium</extracomment>
        <translation>systema fasciculorum tantum legi potest</translation>
    </message>
    <message>
        <source>permission denied</source>
        <extracomment>the user may not write the file or create files in the folder</extracomment>
        <translation>licentia negata</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <extracomment>the system does not allow the operation to this user</extracomment>
        <translation>actio non permissa</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <extracomment>a folder of the path does not exist</extracomment>
        <translation>fasciculus aut directorium non exstat</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>pars viae directorium non est</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <extracomment>the name given is that of a folder</extracomment>
        <translation>hoc directorium est</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>nomen fasciculi nimis longum est</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>nimis multi gradus nexuum symbolicorum</translation>
    </message>
    <message>
        <source>input/output error</source>
        <extracomment>the disk or the network file system failed</extracomment>
        <translation>error introitus et exitus</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria non sufficit</translation>
    </message>
    <message>
        <source>error %1 (%2)</source>
        <extracomment>an error the program has no words of its own for: %1 its number, %2 the system&apos;s text for it</extracomment>
        <translation>erratum %1 (%2)</translation>
    </message>
    <message>
        <source>the file is in use by a running program</source>
        <translation>fasciculus a programmate currente adhibetur</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>fasciculus nimis magnus est</translation>
    </message>
    <message>
        <source>the file or folder is busy</source>
        <translation>fasciculus aut directorium occupatum est</translation>
    </message>
    <message>
        <source>not a regular file (a pipe, socket or device)</source>
        <extracomment>the name is that of something other than a file</extracomment>
        <translation>non fasciculus ordinarius (tubus, nidus aut instrumentum)</translation>
    </message>
</context>
<context>
    <name>SaveFigure</name>
    <message>
        <source>&apos;%1&apos; cannot be saved: %2</source>
        <extracomment>report: a figure file could not be written; %1: the file, %2: the system&apos;s reason</extracomment>
        <translation>&apos;%1&apos; servari non potest: %2</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Increase scale</source>
        <extracomment>accessible name of the scale&apos;s up arrow, spoken, never shown</extracomment>
        <translation>Modulum augere</translation>
    </message>
    <message>
        <source>Decrease scale</source>
        <extracomment>accessible name of the scale&apos;s down arrow, spoken, never shown</extracomment>
        <translation>Modulum minuere</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>accessible description of the scale field: its range, %1 the least and %2 the greatest scale</extracomment>
        <translation>ab %1 ad %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>spoken for a product of two lengths written c·q; %1 and %2 are single letters</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Figure copied.</source>
        <extracomment>spoken when the figure has been put on the clipboard (its menu or Ctrl+Shift+C), never shown</extracomment>
        <translation>Figura exscripta.</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>accessible name of the scale field whose caption ends in a ratio&apos;s colon (&quot;Maßstab 1:&quot;), spoken before its value (40): %1 the caption without the colon; the word of a ratio, &quot;1 to 40&quot;</extracomment>
        <translation>%1 ad</translation>
    </message>
</context>
<context>
    <name>SpokenNumber</name>
    <message>
        <source>%1 point %2</source>
        <extracomment>a decimal number for the ear, spoken, never shown: %1 the whole part, %2 the digits after the decimal separator (one by one or as one number, as the language reads them); the separator as a word, so that no voice reads a separator sign as a thousands mark or drops it</extracomment>
        <translation>%1 virgula %2</translation>
    </message>
    <message>
        <source>%1 times ten to the power of %2</source>
        <extracomment>a number in scientific notation for the ear (1.235E4), spoken, never shown: %1 the spoken mantissa, %2 the exponent</extracomment>
        <translation>%1 per decem ad potentiam %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <extracomment>an angle for the ear, spoken, never shown: %1 the spoken number; the form by the whole number of degrees, a decimal number takes the form of 2; Latin has the one form, gradus being its own plural</extracomment>
        <translation>
            <numerusform>%1 gradus</numerusform>
            <numerusform>%1 gradus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <extracomment>nothing names a display</extracomment>
        <translation>nullum visorium (DISPLAY non definitum)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>%1: the X display</extracomment>
        <translation>visorium %1 aperiri non potest</translation>
    </message>
    <message>
        <source>cannot open the Wayland display %1</source>
        <extracomment>%1: the Wayland display</extracomment>
        <translation>visorium Wayland %1 aperiri non potest</translation>
    </message>
    <message>
        <source>to run it on a virtual display: %1</source>
        <extracomment>%1: the command</extracomment>
        <translation>ut in visorio ficto curratur: %1</translation>
    </message>
    <message>
        <source>cannot start</source>
        <extracomment>heading of a failure while the window is built</extracomment>
        <translation>incipi non potest</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>This browser does not let the page copy the figure. Save it with “Save figure as…” instead.</source>
        <extracomment>the web page: the browser refuses to put the figure on the clipboard; the quoted words are the button &quot;Save figure as…&quot;</extracomment>
        <translation>Hic navigator paginae figuram exscribere non sinit. Eam potius serva per „Figuram servare ut…“.</translation>
    </message>
</context>
<context>
    <name>WindowZoom</name>
    <message>
        <source>View</source>
        <extracomment>the part of the figure menu that zooms the whole window</extracomment>
        <translation>Aspectus</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>makes the whole window larger, one step (Ctrl+Plus)</extracomment>
        <translation>Amplificare</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>makes the whole window smaller, one step (Ctrl+Minus)</extracomment>
        <translation>Minuere</translation>
    </message>
    <message>
        <source>Actual size</source>
        <extracomment>the whole window at its designed size, 100 % (Ctrl+0)</extracomment>
        <translation>Magnitudo vera</translation>
    </message>
</context>
<context>
    <name>WorksheetCommandLine</name>
    <message>
        <source>cut the picture to the figure with a small margin</source>
        <extracomment>help: --crop</extracomment>
        <translation>imaginem ad figuram cum margine parva resecare</translation>
    </message>
    <message>
        <source>true size: one unit of length is MM millimetres on paper (PDF, SVG; for PNG its resolution)</source>
        <extracomment>help: --unit-mm MM</extracomment>
        <translation>magnitudo vera: una unitas longitudinis MM millimetra in charta est (PDF, SVG; PNG: eius subtilitas)</translation>
    </message>
    <message>
        <source>the largest scale at which the whole figure fits the area, as in the window</source>
        <extracomment>help: --scale fit</extracomment>
        <translation>modulus maximus quo tota figura in aream convenit, ut in fenestra</translation>
    </message>
    <message>
        <source>device pixels per pixel of the PNG, from 1 to 8 (default 1)</source>
        <extracomment>help: --ratio R</extracomment>
        <translation>puncta per pixellum imaginis PNG, ab 1 ad 8 (praefinitum 1)</translation>
    </message>
    <message>
        <source>--unit-mm: &apos;%1&apos; is not a length from 0.01 to 1000 millimetres (with a decimal point: 2.5)</source>
        <extracomment>%1: the value given</extracomment>
        <translation>--unit-mm: &apos;%1&apos; non est longitudo ab 0.01 ad 1000 millimetra (cum puncto decimali: 2.5)</translation>
    </message>
    <message>
        <source>--ratio: &apos;%1&apos; is not a number from 1 to 8</source>
        <extracomment>%1: the value given</extracomment>
        <translation>--ratio: &apos;%1&apos; non est numerus ab 1 ad 8</translation>
    </message>
    <message>
        <source>--unit-mm: at %1 mm per unit the page is %2 × %3 mm, larger than the largest PDF page (%4 mm)</source>
        <extracomment>%1: the value given; %2, %3: the page&apos;s width and height; %4: the largest side</extracomment>
        <translation>--unit-mm: ad %1 mm per unitatem pagina %2 × %3 mm est, maior quam maxima pagina PDF (%4 mm)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is too large for a number (%3)</source>
        <extracomment>%1: the option; %2: its value; %3: the reason</extracomment>
        <translation>%1: &apos;%2&apos; maior est quam ut numerus sit (%3)</translation>
    </message>
    <message>
        <source>--leg-a %1 and --leg-b %2: the triangle cannot be calculated (%3)</source>
        <extracomment>%1, %2: the legs given; %3: the reason</extracomment>
        <translation>--leg-a %1 et --leg-b %2: triangulum computari non potest (%3)</translation>
    </message>
    <message>
        <source>--leg-a %1, --leg-b %2 and --scale %3: the figure is too large to draw (%4)</source>
        <extracomment>%1, %2: the legs given; %3: the scale; %4: the reason</extracomment>
        <translation>--leg-a %1, --leg-b %2 et --scale %3: figura maior est quam ut delineari possit (%4)</translation>
    </message>
    <message>
        <source>floating-point overflow</source>
        <extracomment>a reason</extracomment>
        <translation>redundantia numeri fluitantis</translation>
    </message>
    <message>
        <source>invalid floating-point operation</source>
        <extracomment>a reason</extracomment>
        <translation>operatio numeri fluitantis irrita</translation>
    </message>
    <message>
        <source>division by zero</source>
        <extracomment>a reason</extracomment>
        <translation>divisio per nihil</translation>
    </message>
    <message>
        <source>a coordinate lies beyond the 64-bit range</source>
        <extracomment>a reason</extracomment>
        <translation>coordinata extra spatium 64 bitorum iacet</translation>
    </message>
</context>
<context>
    <name>WorksheetMenu</name>
    <message>
        <source>Crop</source>
        <extracomment>menu choice: saved and copied pictures cut to the figure</extracomment>
        <translation>Resecare</translation>
    </message>
    <message>
        <source>Print size: 1 unit = 1 cm</source>
        <extracomment>menu choice: print (and save) at true size</extracomment>
        <translation>Magnitudo impressionis: 1 unitas = 1 cm</translation>
    </message>
    <message>
        <source>PNG image, double resolution (*.png)</source>
        <extracomment>name filter of the file dialog</extracomment>
        <translation>Imago PNG, duplex subtilitas (*.png)</translation>
    </message>
    <message>
        <source>PNG image, fourfold resolution (*.png)</source>
        <extracomment>name filter of the file dialog</extracomment>
        <translation>Imago PNG, quadruplex subtilitas (*.png)</translation>
    </message>
    <message>
        <source>At 1 unit = 1 cm the figure needs %1 × %2 mm; the page has room for %3 × %4 mm</source>
        <extracomment>%1, %2: the figure&apos;s width and height; %3, %4: the printable area&apos;s</extracomment>
        <translation>Ad 1 unitatem = 1 cm figura %1 × %2 mm postulat; pagina %3 × %4 mm capit</translation>
    </message>
</context>
</TS>
