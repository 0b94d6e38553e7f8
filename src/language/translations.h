// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own interface texts beyond the text table (menus, the command
// line, start-up lines, accessible names), in the seven languages. They live
// in Qt's translation files, one per language (translations/rz_<code>.ts),
// compiled into the program at build time; the source text in the code is
// English and is also the key.
//
//     Translate(Language::German, "FigureMenu", "Copy figure")  // "Figur kopieren"
//
// Qt's own texts (file and print dialogs, the edit fields' menu, shortcut
// names) come from Qt's translations, installed for the window's language by
// the window's QtTranslations.
#pragma once

#include "language/language.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

class QTranslator;

namespace rz {

// The text `source` of `context` in `language`; the source itself where the
// language's file has no translation for it. Needs no Qt application: the
// start-up checks ask before Qt runs.
QString Translate(Language language, const char* context, const char* source);

// The form of `source` for the count `n` where its translation has plural
// forms ("%1 degrees": German "%1 Grad", Russian "%1 градус", "%1 градуса",
// "%1 градусов" by the language's rule).
QString Translate(Language language, const char* context, const char* source, int n);

// The same as UTF-8, for the Qt-free callers' lines.
std::string TranslateUtf8(Language language, const char* context, const char* source);

// The translation of Qt's own texts that one window installed into the Qt
// application; it is removed again when the object goes (or the window).
class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Makes Qt's own texts speak `language` (German, French, English,
    // Russian, Dutch, Spanish from Qt's translations, qtbase_<code>.qm in
    // Qt's translations folder; Latin, which Qt does not have, in English),
    // replacing what an earlier call installed; the language already in use
    // changes nothing. A change sends QEvent::LanguageChange to every window.
    // Needs the Qt application. False where Qt's translation for the
    // language is not found (Qt's texts then stay English).
    bool Use(Language language);

private:
    std::optional<Language> current_;  // what is installed now
    bool found_ = true;
    std::unique_ptr<QTranslator> installed_;
};

} // namespace rz
