<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3, squares over the three sides</source>
        <extracomment>the figure&apos;s accessible name, squares over the three sides; %1 a, %2 b, %3 c</extracomment>
        <translation>Triángulo rectángulo con catetos %1 y %2 e hipotenusa %3, cuadrados sobre los tres lados</translation>
    </message>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3, the square over the hypotenuse divided into the rectangles c·p and c·q</source>
        <extracomment>the figure&apos;s accessible name, leg-theorem view; %1 a, %2 b, %3 c</extracomment>
        <translation>Triángulo rectángulo con catetos %1 y %2 e hipotenusa %3, el cuadrado sobre la hipotenusa dividido en los rectángulos c·p y c·q</translation>
    </message>
    <message>
        <source>The right angle is at the top, at C. The hypotenuse AB = %3 lies level below it. A red square stands over leg a = %1, a green one over leg b = %2 and a blue one below the hypotenuse. The height h = %4 runs from C down through the square and divides the hypotenuse into q = %6 next to A and p = %5 next to B. The Thales semicircle over AB passes through C.</source>
        <extracomment>the figure&apos;s accessible description, squares view; %1 a, %2 b, %3 c, %4 h, %5 p, %6 q (q lies next to A, p next to B)</extracomment>
        <translation>El ángulo recto está arriba, en C. La hipotenusa AB = %3 está horizontal debajo. Sobre el cateto a = %1 hay un cuadrado rojo, sobre el cateto b = %2 uno verde y bajo la hipotenusa uno azul. La altura h = %4 baja desde C a través del cuadrado y divide la hipotenusa en q = %6 junto a A y p = %5 junto a B. La semicircunferencia de Tales sobre AB pasa por C.</translation>
    </message>
    <message>
        <source>The right angle is at the top, at C. The hypotenuse AB = %3 lies level below it. A red square stands over leg a = %1 and a green one over leg b = %2. The height h = %4 divides the hypotenuse into q = %6 next to A and p = %5 next to B. It divides the square below it into the green rectangle c·q, as large as the square over b, and the red rectangle c·p, as large as the square over a. The Thales semicircle over AB passes through C.</source>
        <extracomment>the figure&apos;s accessible description, leg-theorem view; %1 a, %2 b, %3 c, %4 h, %5 p, %6 q (the rectangle c·q is as large as the square over b, c·p as that over a)</extracomment>
        <translation>El ángulo recto está arriba, en C. La hipotenusa AB = %3 está horizontal debajo. Sobre el cateto a = %1 hay un cuadrado rojo y sobre el cateto b = %2 uno verde. La altura h = %4 divide la hipotenusa en q = %6 junto a A y p = %5 junto a B. También divide el cuadrado de debajo en el rectángulo verde c·q, igual al cuadrado sobre b, y el rectángulo rojo c·p, igual al cuadrado sobre a. La semicircunferencia de Tales sobre AB pasa por C.</translation>
    </message>
    <message>
        <source>No figure</source>
        <extracomment>the drawing area&apos;s accessible name when it shows no figure</extracomment>
        <translation>Sin figura</translation>
    </message>
    <message>
        <source>No figure. The last calculation failed.</source>
        <extracomment>the drawing area&apos;s accessible description when the last calculation failed</extracomment>
        <translation>Sin figura. El último cálculo ha fallado.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--export FILE [--leg-a A] [--leg-b B] [--scale S|fit] [--leg-theorem] [--size WxH] [--crop] [--unit-mm MM] [--ratio R]]</source>
        <extracomment>first line of --help; %1: the program&apos;s name; option names stay as they are</extracomment>
        <translation>Uso: %1 [--export ARCHIVO [--leg-a A] [--leg-b B] [--scale S|fit] [--leg-theorem] [--size AxA] [--crop] [--unit-mm MM] [--ratio R]]</translation>
    </message>
    <message>
        <source>Without options the program opens its window. With --export it draws the figure into FILE without a display and ends.</source>
        <extracomment>--help: what the program does with and without options</extracomment>
        <translation>Sin opciones el programa abre su ventana. Con --export dibuja la figura en ARCHIVO sin pantalla y termina.</translation>
    </message>
    <message>
        <source>--export FILE</source>
        <extracomment>--help: the option&apos;s row; the option stays, its placeholder as in the usage line</extracomment>
        <translation>--export ARCHIVO</translation>
    </message>
    <message>
        <source>--size WxH</source>
        <extracomment>--help: the option&apos;s row; the option stays, its placeholder as in the usage line</extracomment>
        <translation>--size AxA</translation>
    </message>
    <message>
        <source>draw the figure into FILE; the type follows the extension: .png, .svg or .pdf</source>
        <extracomment>--help: --export FILE</extracomment>
        <translation>dibujar la figura en ARCHIVO; el tipo sigue la extensión: .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>leg a (default 3)</source>
        <extracomment>--help: --leg-a A</extracomment>
        <translation>cateto a (por defecto 3)</translation>
    </message>
    <message>
        <source>leg b (default 4)</source>
        <extracomment>--help: --leg-b B</extracomment>
        <translation>cateto b (por defecto 4)</translation>
    </message>
    <message>
        <source>scale in pixels per unit, a whole number from 5 to 100 (default 40)</source>
        <extracomment>--help: --scale S</extracomment>
        <translation>escala en píxeles por unidad, un número entero de 5 a 100 (por defecto 40)</translation>
    </message>
    <message>
        <source>the leg-theorem rectangles instead of the square over the hypotenuse</source>
        <extracomment>--help: --leg-theorem</extracomment>
        <translation>los rectángulos del teorema del cateto en lugar del cuadrado sobre la hipotenusa</translation>
    </message>
    <message>
        <source>size of the drawing area in pixels (default 791x612)</source>
        <extracomment>--help: --size WxH</extracomment>
        <translation>tamaño del área de dibujo en píxeles (por defecto 791x612)</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <extracomment>--help: --help</extracomment>
        <translation>mostrar esta ayuda y terminar</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <extracomment>--help: --version</extracomment>
        <translation>mostrar la versión y terminar</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal point (3.5), whatever the regional settings.</source>
        <extracomment>--help: the last line, about the decimal point</extracomment>
        <translation>Los números se escriben con punto decimal (3.5), sea cual sea la configuración regional.</translation>
    </message>
    <message>
        <source>%1: the value is missing</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: falta el valor</translation>
    </message>
    <message>
        <source>%1: unknown option</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: opción desconocida</translation>
    </message>
    <message>
        <source>%1: takes no value</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: no admite valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: unexpected argument</source>
        <extracomment>%1: the argument</extracomment>
        <translation>&apos;%1&apos;: argumento inesperado</translation>
    </message>
    <message>
        <source>%1: only together with --export FILE</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: solo junto con --export ARCHIVO</translation>
    </message>
    <message>
        <source>--export: &apos;%1&apos; does not end in .png, .svg or .pdf</source>
        <extracomment>%1: the file</extracomment>
        <translation>--export: &apos;%1&apos; no termina en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number (with a decimal point: 3.5)</source>
        <extracomment>%1: the option, %2: the value</extracomment>
        <translation>%1: &apos;%2&apos; no es un número (con punto decimal: 3.5)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; must be greater than 0</source>
        <extracomment>%1: the option, %2: the value</extracomment>
        <translation>%1: &apos;%2&apos; debe ser mayor que 0</translation>
    </message>
    <message>
        <source>--scale: &apos;%1&apos; is not a whole number from 5 to 100</source>
        <extracomment>%1: the value</extracomment>
        <translation>--scale: &apos;%1&apos; no es un número entero de 5 a 100</translation>
    </message>
    <message>
        <source>--size: &apos;%1&apos; is not WIDTHxHEIGHT with whole numbers from 1 to 8192</source>
        <extracomment>%1: the value</extracomment>
        <translation>--size: &apos;%1&apos; no es ANCHOxALTO con números enteros de 1 a 8192</translation>
    </message>
</context>
<context>
    <name>CommandLineOutput</name>
    <message>
        <source>the text cannot be written to the standard output: %1</source>
        <extracomment>after --help or --version; %1: the system&apos;s reason</extracomment>
        <translation>no se puede escribir el texto en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>ErrorExplanation</name>
    <message>
        <source>%1. &apos;%2&apos; is not a number.</source>
        <extracomment>spoken after the error report&apos;s German message, never shown: %1 the caption of the leg&apos;s field, %2 its text; no colon or quotation marks (voices speak them), apostrophes around the text</extracomment>
        <translation>%1. &apos;%2&apos; no es un número.</translation>
    </message>
    <message>
        <source>The triangle cannot be calculated from the legs %1 and %2.</source>
        <extracomment>spoken after the error report&apos;s German message (an overflow or an invalid operation), never shown: %1 and %2 the texts of the two legs</extracomment>
        <translation>El triángulo no se puede calcular con los catetos %1 y %2.</translation>
    </message>
</context>
<context>
    <name>FigureMenu</name>
    <message>
        <source>Copy figure</source>
        <extracomment>menu entry: puts the figure on the clipboard</extracomment>
        <translation>Copiar figura</translation>
    </message>
    <message>
        <source>Save figure as…</source>
        <extracomment>menu entry: opens the file dialog</extracomment>
        <translation>Guardar figura como…</translation>
    </message>
    <message>
        <source>Print figure…</source>
        <extracomment>menu entry: opens the print dialog</extracomment>
        <translation>Imprimir figura…</translation>
    </message>
    <message>
        <source>Fit scale to the area</source>
        <extracomment>menu entry: sets the scale so the figure fills the drawing area</extracomment>
        <translation>Ajustar la escala al área</translation>
    </message>
    <message>
        <source>Save figure as</source>
        <extracomment>caption of the file dialog</extracomment>
        <translation>Guardar figura como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>file type in the file dialog; keep (*.png)</extracomment>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>file type in the file dialog; keep (*.svg)</extracomment>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>file type in the file dialog; keep (*.pdf)</extracomment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The printer cannot be used</source>
        <extracomment>report: the printer could not be started</extracomment>
        <translation>No se puede usar la impresora</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>no space left on the disk</source>
        <extracomment>the disk or file system is full</extracomment>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <extracomment>the user&apos;s share of the disk is full</extracomment>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <extracomment>mounted read-only, or a write-protected medium</extracomment>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <extracomment>the user may not write the file or create files in the folder</extracomment>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <extracomment>the system does not allow the operation to this user</extracomment>
        <translation>operación no permitida</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <extracomment>a folder of the path does not exist</extracomment>
        <translation>no existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <extracomment>the name given is that of a folder</extracomment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>el nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>input/output error</source>
        <extracomment>the disk or the network file system failed</extracomment>
        <translation>error de entrada/salida</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>error %1 (%2)</source>
        <extracomment>an error the program has no words of its own for: %1 its number, %2 the system&apos;s text for it</extracomment>
        <translation>error n.º %1 (%2)</translation>
    </message>
    <message>
        <source>the file is in use by a running program</source>
        <translation>el archivo está en uso por un programa en ejecución</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>the file or folder is busy</source>
        <translation>el archivo o la carpeta está ocupado</translation>
    </message>
    <message>
        <source>not a regular file (a pipe, socket or device)</source>
        <extracomment>the name is that of something other than a file</extracomment>
        <translation>no es un archivo normal (una tubería, un socket o un dispositivo)</translation>
    </message>
</context>
<context>
    <name>SaveFigure</name>
    <message>
        <source>&apos;%1&apos; cannot be saved: %2</source>
        <extracomment>report: a figure file could not be written; %1: the file, %2: the system&apos;s reason</extracomment>
        <translation>No se puede guardar &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Increase scale</source>
        <extracomment>accessible name of the scale&apos;s up arrow, spoken, never shown</extracomment>
        <translation>Aumentar la escala</translation>
    </message>
    <message>
        <source>Decrease scale</source>
        <extracomment>accessible name of the scale&apos;s down arrow, spoken, never shown</extracomment>
        <translation>Reducir la escala</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>accessible description of the scale field: its range, %1 the least and %2 the greatest scale</extracomment>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>spoken for a product of two lengths written c·q; %1 and %2 are single letters</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Figure copied.</source>
        <extracomment>spoken when the figure has been put on the clipboard (its menu or Ctrl+Shift+C), never shown</extracomment>
        <translation>Figura copiada.</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>accessible name of the scale field whose caption ends in a ratio&apos;s colon (&quot;Maßstab 1:&quot;), spoken before its value (40): %1 the caption without the colon; the word of a ratio, &quot;1 to 40&quot;</extracomment>
        <translation>%1 a</translation>
    </message>
</context>
<context>
    <name>SpokenNumber</name>
    <message>
        <source>%1 point %2</source>
        <extracomment>a decimal number for the ear, spoken, never shown: %1 the whole part, %2 the digits after the decimal separator (one by one or as one number, as the language reads them); the separator as a word, so that no voice reads a separator sign as a thousands mark or drops it</extracomment>
        <translation>%1 coma %2</translation>
    </message>
    <message>
        <source>%1 times ten to the power of %2</source>
        <extracomment>a number in scientific notation for the ear (1.235E4), spoken, never shown: %1 the spoken mantissa, %2 the exponent</extracomment>
        <translation>%1 por diez elevado a %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <extracomment>an angle for the ear, spoken, never shown: %1 the spoken number; the form by the whole number of degrees, a decimal number takes the form of 2; Latin has the one form, gradus being its own plural</extracomment>
        <translation>
            <numerusform>%1 grado</numerusform>
            <numerusform>%1 grados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <extracomment>nothing names a display</extracomment>
        <translation>no hay pantalla (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>%1: the X display</extracomment>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>cannot open the Wayland display %1</source>
        <extracomment>%1: the Wayland display</extracomment>
        <translation>no se puede abrir la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>to run it on a virtual display: %1</source>
        <extracomment>%1: the command</extracomment>
        <translation>para ejecutarlo en una pantalla virtual: %1</translation>
    </message>
    <message>
        <source>cannot start</source>
        <extracomment>heading of a failure while the window is built</extracomment>
        <translation>no se puede iniciar</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>This browser does not let the page copy the figure. Save it with “Save figure as…” instead.</source>
        <extracomment>the web page: the browser refuses to put the figure on the clipboard; the quoted words are the button &quot;Save figure as…&quot;</extracomment>
        <translation>Este navegador no permite a la página copiar la figura. Guárdela en su lugar con «Guardar figura como…».</translation>
    </message>
</context>
<context>
    <name>WindowZoom</name>
    <message>
        <source>View</source>
        <extracomment>the part of the figure menu that zooms the whole window</extracomment>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>makes the whole window larger, one step (Ctrl+Plus)</extracomment>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>makes the whole window smaller, one step (Ctrl+Minus)</extracomment>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual size</source>
        <extracomment>the whole window at its designed size, 100 % (Ctrl+0)</extracomment>
        <translation>Tamaño real</translation>
    </message>
</context>
<context>
    <name>WorksheetCommandLine</name>
    <message>
        <source>cut the picture to the figure with a small margin</source>
        <extracomment>help: --crop</extracomment>
        <translation>recortar la imagen a la figura con un pequeño margen</translation>
    </message>
    <message>
        <source>true size: one unit of length is MM millimetres on paper (PDF, SVG; for PNG its resolution)</source>
        <extracomment>help: --unit-mm MM</extracomment>
        <translation>tamaño real: una unidad de longitud mide MM milímetros en papel (PDF, SVG; en PNG su resolución)</translation>
    </message>
    <message>
        <source>the largest scale at which the whole figure fits the area, as in the window</source>
        <extracomment>help: --scale fit</extracomment>
        <translation>la mayor escala con la que toda la figura cabe en el área, como en la ventana</translation>
    </message>
    <message>
        <source>device pixels per pixel of the PNG, from 1 to 8 (default 1)</source>
        <extracomment>help: --ratio R</extracomment>
        <translation>puntos por píxel del PNG, de 1 a 8 (por defecto 1)</translation>
    </message>
    <message>
        <source>--unit-mm: &apos;%1&apos; is not a length from 0.01 to 1000 millimetres (with a decimal point: 2.5)</source>
        <extracomment>%1: the value given</extracomment>
        <translation>--unit-mm: &apos;%1&apos; no es una longitud de 0.01 a 1000 milímetros (con punto decimal: 2.5)</translation>
    </message>
    <message>
        <source>--ratio: &apos;%1&apos; is not a number from 1 to 8</source>
        <extracomment>%1: the value given</extracomment>
        <translation>--ratio: &apos;%1&apos; no es un número de 1 a 8</translation>
    </message>
    <message>
        <source>--unit-mm: at %1 mm per unit the page is %2 × %3 mm, larger than the largest PDF page (%4 mm)</source>
        <extracomment>%1: the value given; %2, %3: the page&apos;s width and height; %4: the largest side</extracomment>
        <translation>--unit-mm: con %1 mm por unidad la página mide %2 × %3 mm, más que la mayor página PDF (%4 mm)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is too large for a number (%3)</source>
        <extracomment>%1: the option; %2: its value; %3: the reason</extracomment>
        <translation>%1: &apos;%2&apos; es demasiado grande para un número (%3)</translation>
    </message>
    <message>
        <source>--leg-a %1 and --leg-b %2: the triangle cannot be calculated (%3)</source>
        <extracomment>%1, %2: the legs given; %3: the reason</extracomment>
        <translation>--leg-a %1 y --leg-b %2: el triángulo no se puede calcular (%3)</translation>
    </message>
    <message>
        <source>--leg-a %1, --leg-b %2 and --scale %3: the figure is too large to draw (%4)</source>
        <extracomment>%1, %2: the legs given; %3: the scale; %4: the reason</extracomment>
        <translation>--leg-a %1, --leg-b %2 y --scale %3: la figura es demasiado grande para dibujarla (%4)</translation>
    </message>
    <message>
        <source>floating-point overflow</source>
        <extracomment>a reason</extracomment>
        <translation>desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>invalid floating-point operation</source>
        <extracomment>a reason</extracomment>
        <translation>operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>division by zero</source>
        <extracomment>a reason</extracomment>
        <translation>división por cero</translation>
    </message>
    <message>
        <source>a coordinate lies beyond the 64-bit range</source>
        <extracomment>a reason</extracomment>
        <translation>una coordenada queda fuera del rango de 64 bits</translation>
    </message>
</context>
<context>
    <name>WorksheetMenu</name>
    <message>
        <source>Crop</source>
        <extracomment>menu choice: saved and copied pictures cut to the figure</extracomment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Print size: 1 unit = 1 cm</source>
        <extracomment>menu choice: print (and save) at true size</extracomment>
        <translation>Tamaño de impresión: 1 unidad = 1 cm</translation>
    </message>
    <message>
        <source>PNG image, double resolution (*.png)</source>
        <extracomment>name filter of the file dialog</extracomment>
        <translation>Imagen PNG, resolución doble (*.png)</translation>
    </message>
    <message>
        <source>PNG image, fourfold resolution (*.png)</source>
        <extracomment>name filter of the file dialog</extracomment>
        <translation>Imagen PNG, resolución cuádruple (*.png)</translation>
    </message>
    <message>
        <source>At 1 unit = 1 cm the figure needs %1 × %2 mm; the page has room for %3 × %4 mm</source>
        <extracomment>%1, %2: the figure&apos;s width and height; %3, %4: the printable area&apos;s</extracomment>
        <translation>Con 1 unidad = 1 cm la figura necesita %1 × %2 mm; la página tiene sitio para %3 × %4 mm</translation>
    </message>
</context>
</TS>
