// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>
#include <mutex>
#include <optional>

namespace rz {

namespace {

QString CodeOf(Language language)
{
    return QString::fromLatin1(LanguageCode(language).data(),
                               static_cast<qsizetype>(LanguageCode(language).size()));
}

// The program's own translations, one translator per language, each loaded
// from the program's resources (":/i18n/rz_<code>.qm") at its language's
// first use, once, and constant from then on: the compiled-in files, read,
// not state that anything changes.
struct OwnTranslators {
    std::array<QTranslator, kLanguageCount> byLanguage;
    std::array<std::once_flag, kLanguageCount> loaded;
};

const QTranslator& OwnTranslator(Language language)
{
    static OwnTranslators translators;
    const std::size_t i = static_cast<std::size_t>(IndexOf(LanguageAt(IndexOf(language))));
    std::call_once(translators.loaded[i], [&] {
        // A missing file leaves the translator empty: the English source shows.
        (void)translators.byLanguage[i].load(QStringLiteral(":/i18n/rz_") + CodeOf(language) +
                                             QStringLiteral(".qm"));
    });
    return translators.byLanguage[i];
}

} // namespace

QString Translate(Language language, const char* context, const char* source)
{
    const QString text = OwnTranslator(language).translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString Translate(Language language, const char* context, const char* source, int n)
{
    const QString text = OwnTranslator(language).translate(context, source, nullptr, n);
    // A language whose plural rule Qt does not know (Latin) has one form,
    // found without a count.
    return text.isEmpty() ? Translate(language, context, source) : text;
}

std::string TranslateUtf8(Language language, const char* context, const char* source)
{
    return Translate(language, context, source).toStdString();
}

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations()
{
    if (installed_)
        QCoreApplication::removeTranslator(installed_.get());
}

bool QtTranslations::Use(Language language)
{
    // Latin, which Qt has not, speaks English: no translator at all.
    const Language wanted = language == Language::Latin ? Language::English : language;
    if (current_ == wanted)
        return found_;  // the same again (the stop of the animation): no change
    if (installed_) {
        QCoreApplication::removeTranslator(installed_.get());
        installed_.reset();
    }
    current_ = wanted;
    found_ = true;
    if (wanted == Language::English)
        return found_;
    auto translator = std::make_unique<QTranslator>();
    found_ = translator->load(QStringLiteral("qtbase_") + CodeOf(wanted),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found_) {
        QCoreApplication::installTranslator(translator.get());
        installed_ = std::move(translator);
    }
    return found_;
}

} // namespace rz
