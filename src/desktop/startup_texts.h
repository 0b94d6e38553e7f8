// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the program writes when it cannot start, in the seven languages
// of the window (0 German, 1 French, 2 English, 3 Latin, 4 Russian, 5 Dutch,
// 6 Spanish), chosen like the command line's texts by the message locale;
// UTF-8. "%1" is filled in; commands and variable names stay as they are.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rz::startup_texts {

struct StartupTexts {
    const char* noDisplay;        // nothing names a display
    const char* cannotOpen;       // %1 the X display
    const char* cannotOpenWayland;  // %1 the Wayland display
    const char* virtualDisplay;   // %1 the command
    const char* cannotStart;      // heading of a failure while the window is built
};

inline constexpr std::array<StartupTexts, 7> kStartup = {{
    {"keine Anzeige (DISPLAY ist nicht gesetzt)", "die Anzeige %1 lässt sich nicht öffnen",
     "die Wayland-Anzeige %1 lässt sich nicht öffnen", "auf einer virtuellen Anzeige starten mit: %1",
     "Start nicht möglich"},
    {"pas d’écran (DISPLAY n’est pas défini)", "impossible d’ouvrir l’écran %1",
     "impossible d’ouvrir l’écran Wayland %1", "pour le lancer sur un écran virtuel : %1",
     "démarrage impossible"},
    {"no display (DISPLAY is not set)", "cannot open the display %1", "cannot open the Wayland display %1",
     "to run it on a virtual display: %1", "cannot start"},
    {"nullum visorium (DISPLAY non definitum)", "visorium %1 aperiri non potest",
     "visorium Wayland %1 aperiri non potest", "ut in visorio ficto curratur: %1", "incipi non potest"},
    {"нет дисплея (DISPLAY не задан)", "не удаётся открыть дисплей %1", "не удаётся открыть дисплей Wayland %1",
     "запуск на виртуальном дисплее: %1", "запуск невозможен"},
    {"geen beeldscherm (DISPLAY is niet ingesteld)", "kan het beeldscherm %1 niet openen",
     "kan het Wayland-beeldscherm %1 niet openen", "starten op een virtueel beeldscherm: %1",
     "starten niet mogelijk"},
    {"no hay pantalla (DISPLAY no está definida)", "no se puede abrir la pantalla %1",
     "no se puede abrir la pantalla Wayland %1", "para ejecutarlo en una pantalla virtual: %1",
     "no se puede iniciar"},
}};

// `text` with its "%1" replaced by `value`.
inline std::string Fill(std::string_view text, std::string_view value)
{
    std::string line(text);
    const std::size_t at = line.find("%1");
    if (at != std::string::npos)
        line.replace(at, 2, value);
    return line;
}

} // namespace rz::startup_texts
