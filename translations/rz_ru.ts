<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Accessibility</name>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3, squares over the three sides</source>
        <extracomment>the figure&apos;s accessible name, squares over the three sides; %1 a, %2 b, %3 c</extracomment>
        <translation>Прямоугольный треугольник с катетами %1 и %2 и гипотенузой %3, квадраты на трёх сторонах</translation>
    </message>
    <message>
        <source>Right triangle with legs %1 and %2 and hypotenuse %3, the square over the hypotenuse divided into the rectangles c·p and c·q</source>
        <extracomment>the figure&apos;s accessible name, leg-theorem view; %1 a, %2 b, %3 c</extracomment>
        <translation>Прямоугольный треугольник с катетами %1 и %2 и гипотенузой %3, квадрат на гипотенузе разделён на прямоугольники c·п и c·q</translation>
    </message>
    <message>
        <source>The right angle is at the top, at C. The hypotenuse AB = %3 lies level below it. A red square stands over leg a = %1, a green one over leg b = %2 and a blue one below the hypotenuse. The height h = %4 runs from C down through the square and divides the hypotenuse into q = %6 next to A and p = %5 next to B. The Thales semicircle over AB passes through C.</source>
        <extracomment>the figure&apos;s accessible description, squares view; %1 a, %2 b, %3 c, %4 h, %5 p, %6 q (q lies next to A, p next to B)</extracomment>
        <translation>Прямой угол наверху, при вершине C. Гипотенуза AB = %3 лежит под ним горизонтально. На катете а = %1 построен красный квадрат, на катете б = %2 зелёный, под гипотенузой синий. Высота h = %4 идёт от C вниз через квадрат и делит гипотенузу на отрезки q = %6 у A и п = %5 у B. Полуокружность Фалеса над AB проходит через C.</translation>
    </message>
    <message>
        <source>The right angle is at the top, at C. The hypotenuse AB = %3 lies level below it. A red square stands over leg a = %1 and a green one over leg b = %2. The height h = %4 divides the hypotenuse into q = %6 next to A and p = %5 next to B. It divides the square below it into the green rectangle c·q, as large as the square over b, and the red rectangle c·p, as large as the square over a. The Thales semicircle over AB passes through C.</source>
        <extracomment>the figure&apos;s accessible description, leg-theorem view; %1 a, %2 b, %3 c, %4 h, %5 p, %6 q (the rectangle c·q is as large as the square over b, c·p as that over a)</extracomment>
        <translation>Прямой угол наверху, при вершине C. Гипотенуза AB = %3 лежит под ним горизонтально. На катете а = %1 построен красный квадрат, на катете б = %2 зелёный. Высота h = %4 делит гипотенузу на отрезки q = %6 у A и п = %5 у B. Квадрат под гипотенузой она делит на зелёный прямоугольник c·q, равный квадрату на катете б, и красный прямоугольник c·п, равный квадрату на катете а. Полуокружность Фалеса над AB проходит через C.</translation>
    </message>
    <message>
        <source>No figure</source>
        <extracomment>the drawing area&apos;s accessible name when it shows no figure</extracomment>
        <translation>Нет рисунка</translation>
    </message>
    <message>
        <source>No figure. The last calculation failed.</source>
        <extracomment>the drawing area&apos;s accessible description when the last calculation failed</extracomment>
        <translation>Нет рисунка. Последнее вычисление не удалось.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--export FILE [--leg-a A] [--leg-b B] [--scale S|fit] [--leg-theorem] [--size WxH] [--crop] [--unit-mm MM] [--ratio R]]</source>
        <extracomment>first line of --help; %1: the program&apos;s name; option names stay as they are</extracomment>
        <translation>Вызов: %1 [--export ФАЙЛ [--leg-a A] [--leg-b B] [--scale S|fit] [--leg-theorem] [--size ШxВ] [--crop] [--unit-mm MM] [--ratio R]]</translation>
    </message>
    <message>
        <source>Without options the program opens its window. With --export it draws the figure into FILE without a display and ends.</source>
        <extracomment>--help: what the program does with and without options</extracomment>
        <translation>Без параметров программа открывает своё окно. С --export она рисует фигуру в ФАЙЛ без экрана и завершается.</translation>
    </message>
    <message>
        <source>--export FILE</source>
        <extracomment>--help: the option&apos;s row; the option stays, its placeholder as in the usage line</extracomment>
        <translation>--export ФАЙЛ</translation>
    </message>
    <message>
        <source>--size WxH</source>
        <extracomment>--help: the option&apos;s row; the option stays, its placeholder as in the usage line</extracomment>
        <translation>--size ШxВ</translation>
    </message>
    <message>
        <source>draw the figure into FILE; the type follows the extension: .png, .svg or .pdf</source>
        <extracomment>--help: --export FILE</extracomment>
        <translation>нарисовать фигуру в ФАЙЛ; тип по расширению: .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>leg a (default 3)</source>
        <extracomment>--help: --leg-a A</extracomment>
        <translation>катет a (по умолчанию 3)</translation>
    </message>
    <message>
        <source>leg b (default 4)</source>
        <extracomment>--help: --leg-b B</extracomment>
        <translation>катет b (по умолчанию 4)</translation>
    </message>
    <message>
        <source>scale in pixels per unit, a whole number from 5 to 100 (default 40)</source>
        <extracomment>--help: --scale S</extracomment>
        <translation>масштаб в пикселях на единицу, целое число от 5 до 100 (по умолчанию 40)</translation>
    </message>
    <message>
        <source>the leg-theorem rectangles instead of the square over the hypotenuse</source>
        <extracomment>--help: --leg-theorem</extracomment>
        <translation>прямоугольники теоремы о катетах вместо квадрата на гипотенузе</translation>
    </message>
    <message>
        <source>size of the drawing area in pixels (default 791x612)</source>
        <extracomment>--help: --size WxH</extracomment>
        <translation>размер области рисования в пикселях (по умолчанию 791x612)</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <extracomment>--help: --help</extracomment>
        <translation>показать эту справку и завершиться</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <extracomment>--help: --version</extracomment>
        <translation>показать версию и завершиться</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal point (3.5), whatever the regional settings.</source>
        <extracomment>--help: the last line, about the decimal point</extracomment>
        <translation>Числа пишутся с десятичной точкой (3.5), независимо от региональных настроек.</translation>
    </message>
    <message>
        <source>%1: the value is missing</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: значение отсутствует</translation>
    </message>
    <message>
        <source>%1: unknown option</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: неизвестный параметр</translation>
    </message>
    <message>
        <source>%1: takes no value</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: не принимает значения</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: unexpected argument</source>
        <extracomment>%1: the argument</extracomment>
        <translation>&apos;%1&apos;: неожиданный аргумент</translation>
    </message>
    <message>
        <source>%1: only together with --export FILE</source>
        <extracomment>%1: the option</extracomment>
        <translation>%1: только вместе с --export ФАЙЛ</translation>
    </message>
    <message>
        <source>--export: &apos;%1&apos; does not end in .png, .svg or .pdf</source>
        <extracomment>%1: the file</extracomment>
        <translation>--export: &apos;%1&apos; не оканчивается на .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number (with a decimal point: 3.5)</source>
        <extracomment>%1: the option, %2: the value</extracomment>
        <translation>%1: &apos;%2&apos; не число (с десятичной точкой: 3.5)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; must be greater than 0</source>
        <extracomment>%1: the option, %2: the value</extracomment>
        <translation>%1: &apos;%2&apos; должно быть больше 0</translation>
    </message>
    <message>
        <source>--scale: &apos;%1&apos; is not a whole number from 5 to 100</source>
        <extracomment>%1: the value</extracomment>
        <translation>--scale: &apos;%1&apos; не целое число от 5 до 100</translation>
    </message>
    <message>
        <source>--size: &apos;%1&apos; is not WIDTHxHEIGHT with whole numbers from 1 to 8192</source>
        <extracomment>%1: the value</extracomment>
        <translation>--size: &apos;%1&apos; не ШИРИНАxВЫСОТА из целых чисел от 1 до 8192</translation>
    </message>
</context>
<context>
    <name>CommandLineOutput</name>
    <message>
        <source>the text cannot be written to the standard output: %1</source>
        <extracomment>after --help or --version; %1: the system&apos;s reason</extracomment>
        <translation>невозможно записать текст в стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>ErrorExplanation</name>
    <message>
        <source>%1. &apos;%2&apos; is not a number.</source>
        <extracomment>spoken after the error report&apos;s German message, never shown: %1 the caption of the leg&apos;s field, %2 its text; no colon or quotation marks (voices speak them), apostrophes around the text</extracomment>
        <translation>%1. &apos;%2&apos; не число.</translation>
    </message>
    <message>
        <source>The triangle cannot be calculated from the legs %1 and %2.</source>
        <extracomment>spoken after the error report&apos;s German message (an overflow or an invalid operation), never shown: %1 and %2 the texts of the two legs</extracomment>
        <translation>Треугольник нельзя вычислить по катетам %1 и %2.</translation>
    </message>
</context>
<context>
    <name>FigureMenu</name>
    <message>
        <source>Copy figure</source>
        <extracomment>menu entry: puts the figure on the clipboard</extracomment>
        <translation>Копировать фигуру</translation>
    </message>
    <message>
        <source>Save figure as…</source>
        <extracomment>menu entry: opens the file dialog</extracomment>
        <translation>Сохранить фигуру как…</translation>
    </message>
    <message>
        <source>Print figure…</source>
        <extracomment>menu entry: opens the print dialog</extracomment>
        <translation>Печать фигуры…</translation>
    </message>
    <message>
        <source>Fit scale to the area</source>
        <extracomment>menu entry: sets the scale so the figure fills the drawing area</extracomment>
        <translation>Подогнать масштаб к области</translation>
    </message>
    <message>
        <source>Save figure as</source>
        <extracomment>caption of the file dialog</extracomment>
        <translation>Сохранить фигуру как</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>file type in the file dialog; keep (*.png)</extracomment>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>file type in the file dialog; keep (*.svg)</extracomment>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>file type in the file dialog; keep (*.pdf)</extracomment>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The printer cannot be used</source>
        <extracomment>report: the printer could not be started</extracomment>
        <translation>Принтер недоступен</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>no space left on the disk</source>
        <extracomment>the disk or file system is full</extracomment>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <extracomment>the user&apos;s share of the disk is full</extracomment>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <extracomment>mounted read-only, or a write-protected medium</extracomment>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>permission denied</source>
        <extracomment>the user may not write the file or create files in the folder</extracomment>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <extracomment>the system does not allow the operation to this user</extracomment>
        <translation>операция не разрешена</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <extracomment>a folder of the path does not exist</extracomment>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>часть пути не является папкой</translation>
    </message>
    <message>
        <source>this is a folder</source>
        <extracomment>the name given is that of a folder</extracomment>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>имя файла слишком длинное</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <source>input/output error</source>
        <extracomment>the disk or the network file system failed</extracomment>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>error %1 (%2)</source>
        <extracomment>an error the program has no words of its own for: %1 its number, %2 the system&apos;s text for it</extracomment>
        <translation>ошибка %1 (%2)</translation>
    </message>
    <message>
        <source>the file is in use by a running program</source>
        <translation>файл используется работающей программой</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком большой</translation>
    </message>
    <message>
        <source>the file or folder is busy</source>
        <translation>файл или папка заняты</translation>
    </message>
    <message>
        <source>not a regular file (a pipe, socket or device)</source>
        <extracomment>the name is that of something other than a file</extracomment>
        <translation>не обычный файл (канал, сокет или устройство)</translation>
    </message>
</context>
<context>
    <name>SaveFigure</name>
    <message>
        <source>&apos;%1&apos; cannot be saved: %2</source>
        <extracomment>report: a figure file could not be written; %1: the file, %2: the system&apos;s reason</extracomment>
        <translation>Невозможно сохранить &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Increase scale</source>
        <extracomment>accessible name of the scale&apos;s up arrow, spoken, never shown</extracomment>
        <translation>Увеличить масштаб</translation>
    </message>
    <message>
        <source>Decrease scale</source>
        <extracomment>accessible name of the scale&apos;s down arrow, spoken, never shown</extracomment>
        <translation>Уменьшить масштаб</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>accessible description of the scale field: its range, %1 the least and %2 the greatest scale</extracomment>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <extracomment>spoken for a product of two lengths written c·q; %1 and %2 are single letters</extracomment>
        <translation>%1 умножить на %2</translation>
    </message>
    <message>
        <source>Figure copied.</source>
        <extracomment>spoken when the figure has been put on the clipboard (its menu or Ctrl+Shift+C), never shown</extracomment>
        <translation>Фигура скопирована.</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>accessible name of the scale field whose caption ends in a ratio&apos;s colon (&quot;Maßstab 1:&quot;), spoken before its value (40): %1 the caption without the colon; the word of a ratio, &quot;1 to 40&quot;</extracomment>
        <translation>%1 к</translation>
    </message>
</context>
<context>
    <name>SpokenNumber</name>
    <message>
        <source>%1 point %2</source>
        <extracomment>a decimal number for the ear, spoken, never shown: %1 the whole part, %2 the digits after the decimal separator (one by one or as one number, as the language reads them); the separator as a word, so that no voice reads a separator sign as a thousands mark or drops it</extracomment>
        <translation>%1 запятая %2</translation>
    </message>
    <message>
        <source>%1 times ten to the power of %2</source>
        <extracomment>a number in scientific notation for the ear (1.235E4), spoken, never shown: %1 the spoken mantissa, %2 the exponent</extracomment>
        <translation>%1 умножить на десять в степени %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <extracomment>an angle for the ear, spoken, never shown: %1 the spoken number; the form by the whole number of degrees, a decimal number takes the form of 2; Latin has the one form, gradus being its own plural</extracomment>
        <translation>
            <numerusform>%1 градус</numerusform>
            <numerusform>%1 градуса</numerusform>
            <numerusform>%1 градусов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <extracomment>nothing names a display</extracomment>
        <translation>нет дисплея (DISPLAY не задан)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <extracomment>%1: the X display</extracomment>
        <translation>не удаётся открыть дисплей %1</translation>
    </message>
    <message>
        <source>cannot open the Wayland display %1</source>
        <extracomment>%1: the Wayland display</extracomment>
        <translation>не удаётся открыть дисплей Wayland %1</translation>
    </message>
    <message>
        <source>to run it on a virtual display: %1</source>
        <extracomment>%1: the command</extracomment>
        <translation>запуск на виртуальном дисплее: %1</translation>
    </message>
    <message>
        <source>cannot start</source>
        <extracomment>heading of a failure while the window is built</extracomment>
        <translation>запуск невозможен</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>This browser does not let the page copy the figure. Save it with “Save figure as…” instead.</source>
        <extracomment>the web page: the browser refuses to put the figure on the clipboard; the quoted words are the button &quot;Save figure as…&quot;</extracomment>
        <translation>Этот браузер не позволяет странице скопировать фигуру. Сохраните её с помощью «Сохранить фигуру как…».</translation>
    </message>
</context>
<context>
    <name>WindowZoom</name>
    <message>
        <source>View</source>
        <extracomment>the part of the figure menu that zooms the whole window</extracomment>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>makes the whole window larger, one step (Ctrl+Plus)</extracomment>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>makes the whole window smaller, one step (Ctrl+Minus)</extracomment>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Actual size</source>
        <extracomment>the whole window at its designed size, 100 % (Ctrl+0)</extracomment>
        <translation>Исходный размер</translation>
    </message>
</context>
<context>
    <name>WorksheetCommandLine</name>
    <message>
        <source>cut the picture to the figure with a small margin</source>
        <extracomment>help: --crop</extracomment>
        <translation>обрезать изображение по фигуре с небольшим полем</translation>
    </message>
    <message>
        <source>true size: one unit of length is MM millimetres on paper (PDF, SVG; for PNG its resolution)</source>
        <extracomment>help: --unit-mm MM</extracomment>
        <translation>истинный размер: единица длины равна MM миллиметрам на бумаге (PDF, SVG; для PNG его разрешение)</translation>
    </message>
    <message>
        <source>the largest scale at which the whole figure fits the area, as in the window</source>
        <extracomment>help: --scale fit</extracomment>
        <translation>наибольший масштаб, при котором вся фигура помещается в область, как в окне</translation>
    </message>
    <message>
        <source>device pixels per pixel of the PNG, from 1 to 8 (default 1)</source>
        <extracomment>help: --ratio R</extracomment>
        <translation>точек на пиксель в PNG, от 1 до 8 (по умолчанию 1)</translation>
    </message>
    <message>
        <source>--unit-mm: &apos;%1&apos; is not a length from 0.01 to 1000 millimetres (with a decimal point: 2.5)</source>
        <extracomment>%1: the value given</extracomment>
        <translation>--unit-mm: &apos;%1&apos; — не длина от 0.01 до 1000 миллиметров (с десятичной точкой: 2.5)</translation>
    </message>
    <message>
        <source>--ratio: &apos;%1&apos; is not a number from 1 to 8</source>
        <extracomment>%1: the value given</extracomment>
        <translation>--ratio: &apos;%1&apos; — не число от 1 до 8</translation>
    </message>
    <message>
        <source>--unit-mm: at %1 mm per unit the page is %2 × %3 mm, larger than the largest PDF page (%4 mm)</source>
        <extracomment>%1: the value given; %2, %3: the page&apos;s width and height; %4: the largest side</extracomment>
        <translation>--unit-mm: при %1 мм на единицу страница имеет размер %2 × %3 мм, больше наибольшей страницы PDF (%4 мм)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is too large for a number (%3)</source>
        <extracomment>%1: the option; %2: its value; %3: the reason</extracomment>
        <translation>%1: &apos;%2&apos; — слишком большое число (%3)</translation>
    </message>
    <message>
        <source>--leg-a %1 and --leg-b %2: the triangle cannot be calculated (%3)</source>
        <extracomment>%1, %2: the legs given; %3: the reason</extracomment>
        <translation>--leg-a %1 и --leg-b %2: треугольник невозможно вычислить (%3)</translation>
    </message>
    <message>
        <source>--leg-a %1, --leg-b %2 and --scale %3: the figure is too large to draw (%4)</source>
        <extracomment>%1, %2: the legs given; %3: the scale; %4: the reason</extracomment>
        <translation>--leg-a %1, --leg-b %2 и --scale %3: фигура слишком велика для рисования (%4)</translation>
    </message>
    <message>
        <source>floating-point overflow</source>
        <extracomment>a reason</extracomment>
        <translation>переполнение с плавающей точкой</translation>
    </message>
    <message>
        <source>invalid floating-point operation</source>
        <extracomment>a reason</extracomment>
        <translation>недопустимая операция с плавающей точкой</translation>
    </message>
    <message>
        <source>division by zero</source>
        <extracomment>a reason</extracomment>
        <translation>деление на ноль</translation>
    </message>
    <message>
        <source>a coordinate lies beyond the 64-bit range</source>
        <extracomment>a reason</extracomment>
        <translation>координата выходит за пределы 64-битного диапазона</translation>
    </message>
</context>
<context>
    <name>WorksheetMenu</name>
    <message>
        <source>Crop</source>
        <extracomment>menu choice: saved and copied pictures cut to the figure</extracomment>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Print size: 1 unit = 1 cm</source>
        <extracomment>menu choice: print (and save) at true size</extracomment>
        <translation>Размер печати: 1 единица = 1 см</translation>
    </message>
    <message>
        <source>PNG image, double resolution (*.png)</source>
        <extracomment>name filter of the file dialog</extracomment>
        <translation>Изображение PNG, двойное разрешение (*.png)</translation>
    </message>
    <message>
        <source>PNG image, fourfold resolution (*.png)</source>
        <extracomment>name filter of the file dialog</extracomment>
        <translation>Изображение PNG, четырёхкратное разрешение (*.png)</translation>
    </message>
    <message>
        <source>At 1 unit = 1 cm the figure needs %1 × %2 mm; the page has room for %3 × %4 mm</source>
        <extracomment>%1, %2: the figure&apos;s width and height; %3, %4: the printable area&apos;s</extracomment>
        <translation>При 1 единица = 1 см фигура занимает %1 × %2 мм; на странице есть место для %3 × %4 мм</translation>
    </message>
</context>
</TS>
