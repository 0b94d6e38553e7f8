<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <source>--unit-mm: '%1' is not a length from 0.01 to 1000 millimetres (with a decimal point: 2.5)</source>
        <extracomment>%1: the value given</extracomment>
        <translation>--unit-mm: '%1' — не длина от 0.01 до 1000 миллиметров (с десятичной точкой: 2.5)</translation>
    </message>
    <message>
        <source>--ratio: '%1' is not a number from 1 to 8</source>
        <extracomment>%1: the value given</extracomment>
        <translation>--ratio: '%1' — не число от 1 до 8</translation>
    </message>
    <message>
        <source>--unit-mm: at %1 mm per unit the page is %2 × %3 mm, larger than the largest PDF page (%4 mm)</source>
        <extracomment>%1: the value given; %2, %3: the page's width and height; %4: the largest side</extracomment>
        <translation>--unit-mm: при %1 мм на единицу страница имеет размер %2 × %3 мм, больше наибольшей страницы PDF (%4 мм)</translation>
    </message>
    <message>
        <source>%1: '%2' is too large for a number (%3)</source>
        <extracomment>%1: the option; %2: its value; %3: the reason</extracomment>
        <translation>%1: '%2' — слишком большое число (%3)</translation>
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
        <extracomment>%1, %2: the figure's width and height; %3, %4: the printable area's</extracomment>
        <translation>При 1 единица = 1 см фигура занимает %1 × %2 мм; на странице есть место для %3 × %4 мм</translation>
    </message>
</context>
</TS>
