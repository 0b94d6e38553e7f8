// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the drawing area's menu, its file dialog and its reports, in
// the seven languages of the window, indexed like RadioGroup1's items:
// 0 German, 1 French, 2 English, 3 Latin, 4 Russian, 5 Dutch, 6 Spanish.
// UTF-8; Russian in Cyrillic (the menu uses the system's font, not the
// display font of the window's captions). "%1" and "%2" are filled in.
#pragma once

#include <array>

namespace rz::menu_texts {

struct FigureMenuTexts {
    const char* copy;          // "Copy figure"
    const char* saveAs;        // "Save figure as…"
    const char* print;         // "Print figure…"
    const char* fitScale;      // "Fit scale to the area"
    const char* saveCaption;   // the file dialog's caption
    const char* pngFilter;     // name filters of the file dialog
    const char* svgFilter;
    const char* pdfFilter;
    const char* cannotSave;    // %1 the file, %2 the system's reason
    const char* cannotPrint;   // the printer could not be started
    const char* noSvg;         // the reason for cannotSave when the build writes no SVG
};

inline constexpr int kLanguages = 7;

inline constexpr std::array<FigureMenuTexts, kLanguages> kFigureMenu = {{
    {"Figur kopieren", "Figur speichern unter…", "Figur drucken…", "Maßstab an die Fläche anpassen",
     "Figur speichern unter", "PNG-Bild (*.png)", "SVG-Zeichnung (*.svg)", "PDF-Dokument (*.pdf)",
     "'%1' kann nicht gespeichert werden: %2", "Der Drucker kann nicht benutzt werden",
     "diese Ausgabe des Programms schreibt keine SVG-Dateien"},
    {"Copier la figure", "Enregistrer la figure sous…", "Imprimer la figure…", "Ajuster l’échelle à la zone",
     "Enregistrer la figure sous", "Image PNG (*.png)", "Dessin SVG (*.svg)", "Document PDF (*.pdf)",
     "'%1' ne peut pas être enregistré : %2", "L’imprimante ne peut pas être utilisée",
     "cette version du programme n’écrit pas de fichiers SVG"},
    {"Copy figure", "Save figure as…", "Print figure…", "Fit scale to the area",
     "Save figure as", "PNG image (*.png)", "SVG drawing (*.svg)", "PDF document (*.pdf)",
     "'%1' cannot be saved: %2", "The printer cannot be used",
     "this build of the program does not write SVG files"},
    {"Figuram exscribere", "Figuram servare ut…", "Figuram imprimere…", "Modulum areae accommodare",
     "Figuram servare ut", "Imago PNG (*.png)", "Descriptio SVG (*.svg)", "Documentum PDF (*.pdf)",
     "'%1' servari non potest: %2", "Typographeum adhiberi non potest",
     "haec editio programmatis fasciculos SVG non scribit"},
    {"Копировать фигуру", "Сохранить фигуру как…", "Печать фигуры…", "Подогнать масштаб к области",
     "Сохранить фигуру как", "Изображение PNG (*.png)", "Рисунок SVG (*.svg)", "Документ PDF (*.pdf)",
     "Невозможно сохранить '%1': %2", "Принтер недоступен",
     "эта сборка программы не записывает файлы SVG"},
    {"Figuur kopiëren", "Figuur opslaan als…", "Figuur afdrukken…", "Schaal aan het vlak aanpassen",
     "Figuur opslaan als", "PNG-afbeelding (*.png)", "SVG-tekening (*.svg)", "PDF-document (*.pdf)",
     "'%1' kan niet worden opgeslagen: %2", "De printer kan niet worden gebruikt",
     "deze uitgave van het programma schrijft geen SVG-bestanden"},
    {"Copiar figura", "Guardar figura como…", "Imprimir figura…", "Ajustar la escala al área",
     "Guardar figura como", "Imagen PNG (*.png)", "Dibujo SVG (*.svg)", "Documento PDF (*.pdf)",
     "No se puede guardar '%1': %2", "No se puede usar la impresora",
     "esta versión del programa no escribe archivos SVG"},
}};

// The texts of language `index`; an index outside 0..6 gives German.
inline const FigureMenuTexts& FigureMenu(int index)
{
    return kFigureMenu[index >= 0 && index < kLanguages ? index : 0];
}

} // namespace rz::menu_texts
