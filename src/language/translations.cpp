// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>
#include <optional>

namespace rz {

namespace {

// One translator per language, loaded at its first use from the program's
// resources (":/i18n/rz_<code>.qm").
const QTranslator& OwnTranslator(Language language)
{
    static std::array<std::unique_ptr<QTranslator>, kLanguageCount> translators;
    auto& slot = translators[static_cast<std::size_t>(IndexOf(LanguageAt(IndexOf(language))))];
    if (!slot) {
        slot = std::make_unique<QTranslator>();
        const QString code = QString::fromLatin1(LanguageCode(language).data(),
                                                 static_cast<qsizetype>(LanguageCode(language).size()));
        // A missing file leaves the translator empty: the English source shows.
        (void)slot->load(QStringLiteral(":/i18n/rz_") + code + QStringLiteral(".qm"));
    }
    return *slot;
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

bool UseQtTranslations(Language language)
{
    // Latin, which Qt has not, speaks English: no translator at all.
    const Language wanted = language == Language::Latin ? Language::English : language;
    static std::optional<Language> current;   // what is installed now
    static bool found = true;
    static QTranslator* installed = nullptr;
    if (current == wanted)
        return found;  // the same again (the stop of the animation): no change
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    current = wanted;
    found = true;
    if (wanted == Language::English)
        return found;
    auto translator = std::make_unique<QTranslator>();
    const QString code = QString::fromLatin1(LanguageCode(wanted).data(),
                                             static_cast<qsizetype>(LanguageCode(wanted).size()));
    found = translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found) {
        QCoreApplication::installTranslator(translator.get());
        installed = translator.release();
    }
    return found;
}

} // namespace rz
