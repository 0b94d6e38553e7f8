// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's help and error texts in the seven languages of the
// window (0 German, 1 French, 2 English, 3 Latin, 4 Russian, 5 Dutch,
// 6 Spanish), chosen by the message locale (LC_ALL, LC_MESSAGES, LANG);
// English for any other. UTF-8. "%1" and "%2" are filled in; option names
// stay as they are in every language.
#pragma once

#include <array>

namespace rz::command_line_texts {

// Keeps the help and error texts as constant data: one struct holds one language's set and
// kCommandLine lists one such struct per language, so a language number selects the row and a
// field selects the text. The rows are filled by position, not by field name, so the order of the
// fields is also the order of the strings in each row; a field added, removed or moved needs the
// same change in all seven rows. Nothing here fills the placeholders: whoever reads a text
// supplies the values, in the numbering given beside each field.
struct CommandLineTexts {
    // Only the words for the values are translated: FILE is DATEI in German and FICHIER in French.
    // The other texts that mention the file use the same word, so a new word must be changed there
    // too; the Latin row declines it (FASCICULUM).
    const char* usage;            // %1 the program's name
    // Full sentences with full stops, unlike the option descriptions below. Each row builds the
    // text from two adjacent literals that the compiler joins; the space ending the first one
    // keeps the words apart.
    const char* about;            // what the program does with and without options
    // The three extensions stand in fileType as well; a type added or dropped changes both texts.
    const char* exportFile;       // --export FILE
    // The default is written out as 3, while ExportRequest takes its own from defaults::kLegAText;
    // changing that constant leaves this text as it was.
    const char* legA;             // --leg-a A
    // Tied by hand to defaults::kLegBText in the same way.
    const char* legB;             // --leg-b B
    // The range 5 to 100 and the default 40 are literal text. badScale repeats the range, so new
    // limits mean editing both fields in each row.
    const char* scale;            // --scale S
    const char* legTheorem;       // --leg-theorem
    // Width first, then height: 791x612 is 791 pixels wide. The figures do not follow
    // defaults::kAreaWidth and defaults::kAreaHeight by themselves.
    const char* size;             // --size WxH
    const char* help;             // --help
    const char* version;          // --version
    // Needed because several of these languages normally write a decimal comma. notANumber shows
    // the same sample, 3.5.
    const char* numbers;          // the decimal point
    // The option's name goes in without quotes, as in "--leg-a: the value is missing"; values and
    // file names are quoted in the texts below.
    const char* missingValue;     // %1 option
    const char* unknownOption;    // %1 option
    // For an option that stands alone, as in "--leg-theorem: takes no value".
    const char* unexpectedValue;  // %1 option
    // The quotes show where the argument begins and ends, even when it is empty or contains
    // spaces.
    const char* unexpectedArgument;  // %1 argument
    // The word after --export is the one usage shows, in the Latin row too.
    const char* needsExport;      // %1 option
    // The text already names --export, so %1 is the file: "--export: 'figure.txt' does not end in
    // .png, .svg or .pdf".
    const char* fileType;         // %1 file
    // Taking the option as %1 lets one text serve several options: "--leg-a: 'abc' is not a number
    // (with a decimal point: 3.5)".
    const char* notANumber;       // %1 option, %2 value
    // For a value that is a number but too small. The wording excludes 0 itself: "--leg-b: '0'
    // must be greater than 0".
    const char* notPositive;      // %1 option, %2 value
    // Unlike in notANumber, %1 is the value here, because --scale is part of the text. The wording
    // covers both a fraction such as 40.5 and a whole number out of range such as 101.
    const char* badScale;         // %1 value
    // The limits hold for each side on its own: by this wording 8192x1 fits and 0x600 does not.
    const char* badSize;          // %1 value
    // A file name may itself contain "%2". Filling both places in one QString::arg(a, b) call
    // keeps such a name intact, where two chained calls would replace the "%2" inside it.
    const char* cannotSave;       // %1 file, %2 the system's reason
    // Worded to follow the colon of cannotSave as its %2, hence the small first letter and no full
    // stop: "'a.svg' cannot be saved: this build of the program does not write SVG files".
    const char* noSvg;            // the reason when the build writes no SVG
};

// Index of the English row in kCommandLine, counted from 0. Inserting or moving a row ahead of it
// means changing this number too.
inline constexpr int kEnglish = 2;

// The row order is the language numbering at the top of the file, so rows must not be sorted or
// swapped. The compiler rejects an eighth row or a surplus string, but accepts too few and leaves
// the remaining pointers null. A comma lost between two strings is also accepted: the literals
// merge, the later texts move up one field and noSvg becomes null. The strings are narrow
// literals, so the source must be compiled as UTF-8 for the accented and Cyrillic letters to keep
// their bytes.
inline constexpr std::array<CommandLineTexts, 7> kCommandLine = {{
    {"Aufruf: %1 [--export DATEI [--leg-a A] [--leg-b B] [--scale S] [--leg-theorem] [--size BxH]]",
     "Ohne Optionen öffnet das Programm sein Fenster. Mit --export zeichnet es die Figur ohne Bildschirm "
     "in DATEI und endet.",
     "die Figur in DATEI zeichnen; der Typ folgt der Endung: .png, .svg oder .pdf",
     "Seite a (Vorgabe 3)", "Seite b (Vorgabe 4)",
     "Maßstab in Pixeln je Einheit, eine ganze Zahl von 5 bis 100 (Vorgabe 40)",
     "die Rechtecke des Kathetensatzes statt des Quadrats über der Hypotenuse",
     "Größe der Zeichenfläche in Pixeln (Vorgabe 791x612)",
     "diese Hilfe zeigen und enden", "die Version zeigen und enden",
     "Zahlen werden mit Dezimalpunkt geschrieben (3.5), was auch immer die Ländereinstellungen sagen.",
     "%1: der Wert fehlt", "%1: unbekannte Option", "%1: nimmt keinen Wert",
     "'%1': unerwartetes Argument", "%1: nur zusammen mit --export DATEI",
     "--export: '%1' endet nicht auf .png, .svg oder .pdf",
     "%1: '%2' ist keine Zahl (mit Dezimalpunkt: 3.5)", "%1: '%2' muss größer als 0 sein",
     "--scale: '%1' ist keine ganze Zahl von 5 bis 100",
     "--size: '%1' ist nicht BREITExHÖHE mit ganzen Zahlen von 1 bis 8192",
     "'%1' kann nicht gespeichert werden: %2",
     "diese Ausgabe des Programms schreibt keine SVG-Dateien"},
    {"Usage : %1 [--export FICHIER [--leg-a A] [--leg-b B] [--scale S] [--leg-theorem] [--size LxH]]",
     "Sans options, le programme ouvre sa fenêtre. Avec --export, il dessine la figure dans FICHIER "
     "sans écran et se termine.",
     "dessiner la figure dans FICHIER ; le type suit l’extension : .png, .svg ou .pdf",
     "côté a (par défaut 3)", "côté b (par défaut 4)",
     "échelle en pixels par unité, un nombre entier de 5 à 100 (par défaut 40)",
     "les rectangles du théorème d’Euclide au lieu du carré sur l’hypoténuse",
     "taille de la zone de dessin en pixels (par défaut 791x612)",
     "afficher cette aide et terminer", "afficher la version et terminer",
     "Les nombres s’écrivent avec un point décimal (3.5), quels que soient les paramètres régionaux.",
     "%1 : la valeur manque", "%1 : option inconnue", "%1 : n’accepte pas de valeur",
     "'%1' : argument inattendu", "%1 : seulement avec --export FICHIER",
     "--export : '%1' ne se termine pas par .png, .svg ou .pdf",
     "%1 : '%2' n’est pas un nombre (avec point décimal : 3.5)", "%1 : '%2' doit être supérieur à 0",
     "--scale : '%1' n’est pas un nombre entier de 5 à 100",
     "--size : '%1' n’est pas LARGEURxHAUTEUR en nombres entiers de 1 à 8192",
     "'%1' ne peut pas être enregistré : %2",
     "cette version du programme n’écrit pas de fichiers SVG"},
    {"Usage: %1 [--export FILE [--leg-a A] [--leg-b B] [--scale S] [--leg-theorem] [--size WxH]]",
     "Without options the program opens its window. With --export it draws the figure into FILE "
     "without a display and ends.",
     "draw the figure into FILE; the type follows the extension: .png, .svg or .pdf",
     "leg a (default 3)", "leg b (default 4)",
     "scale in pixels per unit, a whole number from 5 to 100 (default 40)",
     "the leg-theorem rectangles instead of the square over the hypotenuse",
     "size of the drawing area in pixels (default 791x612)",
     "show this help and end", "show the version and end",
     "Numbers are written with a decimal point (3.5), whatever the regional settings.",
     "%1: the value is missing", "%1: unknown option", "%1: takes no value",
     "'%1': unexpected argument", "%1: only together with --export FILE",
     "--export: '%1' does not end in .png, .svg or .pdf",
     "%1: '%2' is not a number (with a decimal point: 3.5)", "%1: '%2' must be greater than 0",
     "--scale: '%1' is not a whole number from 5 to 100",
     "--size: '%1' is not WIDTHxHEIGHT with whole numbers from 1 to 8192",
     "'%1' cannot be saved: %2",
     "this build of the program does not write SVG files"},
    {"Usus: %1 [--export FASCICULUS [--leg-a A] [--leg-b B] [--scale S] [--leg-theorem] [--size LxA]]",
     "Sine optionibus programma fenestram suam aperit. Cum --export figuram in FASCICULUM sine "
     "monitorio pingit et finit.",
     "figuram in FASCICULUM pingere; genus extremam partem nominis sequitur: .png, .svg aut .pdf",
     "latus a (praefinitum 3)", "latus b (praefinitum 4)",
     "modulus in punctis per unitatem, numerus integer a 5 ad 100 (praefinitum 40)",
     "rectangula theorematis catheti pro quadrato super hypotenusam",
     "magnitudo areae pingendae in punctis (praefinitum 791x612)",
     "hoc auxilium ostendere et finire", "versionem ostendere et finire",
     "Numeri cum puncto decimali scribuntur (3.5), quaecumque sunt praecepta regionis.",
     "%1: valor deest", "%1: optio ignota", "%1: valorem non accipit",
     "'%1': argumentum inexspectatum", "%1: solum cum --export FASCICULUS",
     "--export: '%1' non in .png, .svg aut .pdf desinit",
     "%1: '%2' numerus non est (cum puncto decimali: 3.5)", "%1: '%2' maior quam 0 esse debet",
     "--scale: '%1' numerus integer a 5 ad 100 non est",
     "--size: '%1' non est LATITUDOxALTITUDO numeris integris a 1 ad 8192",
     "'%1' servari non potest: %2",
     "haec editio programmatis fasciculos SVG non scribit"},
    {"Вызов: %1 [--export ФАЙЛ [--leg-a A] [--leg-b B] [--scale S] [--leg-theorem] [--size ШxВ]]",
     "Без параметров программа открывает своё окно. С --export она рисует фигуру в ФАЙЛ без экрана "
     "и завершается.",
     "нарисовать фигуру в ФАЙЛ; тип по расширению: .png, .svg или .pdf",
     "катет a (по умолчанию 3)", "катет b (по умолчанию 4)",
     "масштаб в пикселях на единицу, целое число от 5 до 100 (по умолчанию 40)",
     "прямоугольники теоремы о катетах вместо квадрата на гипотенузе",
     "размер области рисования в пикселях (по умолчанию 791x612)",
     "показать эту справку и завершиться", "показать версию и завершиться",
     "Числа пишутся с десятичной точкой (3.5), независимо от региональных настроек.",
     "%1: значение отсутствует", "%1: неизвестный параметр", "%1: не принимает значения",
     "'%1': неожиданный аргумент", "%1: только вместе с --export ФАЙЛ",
     "--export: '%1' не оканчивается на .png, .svg или .pdf",
     "%1: '%2' не число (с десятичной точкой: 3.5)", "%1: '%2' должно быть больше 0",
     "--scale: '%1' не целое число от 5 до 100",
     "--size: '%1' не ШИРИНАxВЫСОТА из целых чисел от 1 до 8192",
     "Невозможно сохранить '%1': %2",
     "эта сборка программы не записывает файлы SVG"},
    {"Gebruik: %1 [--export BESTAND [--leg-a A] [--leg-b B] [--scale S] [--leg-theorem] [--size BxH]]",
     "Zonder opties opent het programma zijn venster. Met --export tekent het de figuur zonder "
     "beeldscherm in BESTAND en stopt.",
     "de figuur in BESTAND tekenen; het type volgt de extensie: .png, .svg of .pdf",
     "zijde a (standaard 3)", "zijde b (standaard 4)",
     "schaal in pixels per eenheid, een geheel getal van 5 tot 100 (standaard 40)",
     "de rechthoeken van de stelling van Euclides in plaats van het vierkant op de hypotenusa",
     "grootte van het tekenvlak in pixels (standaard 791x612)",
     "deze hulp tonen en stoppen", "de versie tonen en stoppen",
     "Getallen worden met een decimale punt geschreven (3.5), wat de landinstellingen ook zijn.",
     "%1: de waarde ontbreekt", "%1: onbekende optie", "%1: neemt geen waarde",
     "'%1': onverwacht argument", "%1: alleen samen met --export BESTAND",
     "--export: '%1' eindigt niet op .png, .svg of .pdf",
     "%1: '%2' is geen getal (met decimale punt: 3.5)", "%1: '%2' moet groter dan 0 zijn",
     "--scale: '%1' is geen geheel getal van 5 tot 100",
     "--size: '%1' is niet BREEDTExHOOGTE met gehele getallen van 1 tot 8192",
     "'%1' kan niet worden opgeslagen: %2",
     "deze uitgave van het programma schrijft geen SVG-bestanden"},
    {"Uso: %1 [--export ARCHIVO [--leg-a A] [--leg-b B] [--scale S] [--leg-theorem] [--size AxA]]",
     "Sin opciones el programa abre su ventana. Con --export dibuja la figura en ARCHIVO sin pantalla "
     "y termina.",
     "dibujar la figura en ARCHIVO; el tipo sigue la extensión: .png, .svg o .pdf",
     "cateto a (por defecto 3)", "cateto b (por defecto 4)",
     "escala en píxeles por unidad, un número entero de 5 a 100 (por defecto 40)",
     "los rectángulos del teorema del cateto en lugar del cuadrado sobre la hipotenusa",
     "tamaño del área de dibujo en píxeles (por defecto 791x612)",
     "mostrar esta ayuda y terminar", "mostrar la versión y terminar",
     "Los números se escriben con punto decimal (3.5), sea cual sea la configuración regional.",
     "%1: falta el valor", "%1: opción desconocida", "%1: no admite valor",
     "'%1': argumento inesperado", "%1: solo junto con --export ARCHIVO",
     "--export: '%1' no termina en .png, .svg o .pdf",
     "%1: '%2' no es un número (con punto decimal: 3.5)", "%1: '%2' debe ser mayor que 0",
     "--scale: '%1' no es un número entero de 5 a 100",
     "--size: '%1' no es ANCHOxALTO con números enteros de 1 a 8192",
     "No se puede guardar '%1': %2",
     "esta versión del programa no escribe archivos SVG"},
}};

} // namespace rz::command_line_texts
