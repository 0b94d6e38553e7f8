// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own texts as compiled into it: Translate gives, for every
// message of every translation file, that file's translation in its
// language, and the English source where nothing is translated.
#include "language/translations.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace rz {
namespace {

struct Message {
    QString context, source, translation;
    QStringList forms;  // the plural forms of a message with them
};

// The messages of translations/rz_<code>.ts, read as the file has them.
std::vector<Message> ReadTs(Language language)
{
    const QString path = QStringLiteral(RZ_TRANSLATIONS_DIR "/rz_") +
                         QString::fromLatin1(LanguageCode(language).data(),
                                             static_cast<qsizetype>(LanguageCode(language).size())) +
                         QStringLiteral(".ts");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            message = {context, {}, {}};
        else if (xml.name() == u"source")
            message.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            // Its text, or the plural forms it holds.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == u"translation")
                    break;
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    message.forms.append(xml.readElementText());
                else if (xml.isCharacters())
                    text += xml.text();
            }
            message.translation = message.forms.isEmpty() ? text : QString();
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

TEST(Translations, TranslateGivesEveryLanguagesTextOfEveryMessage)
{
    const std::size_t count = ReadTs(Language::English).size();
    EXPECT_GT(count, 40u);
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageCode(language));
        const std::vector<Message> messages = ReadTs(language);
        EXPECT_EQ(messages.size(), count);
        for (const Message& m : messages) {
            const QByteArray context = m.context.toUtf8();
            const QByteArray source = m.source.toUtf8();
            if (!m.forms.isEmpty()) {
                // Every plural form is the one for some count, and no other
                // text is given for any.
                QSet<QString> given;
                for (int n = 0; n <= 30; ++n)
                    given.insert(Translate(language, context.constData(), source.constData(), n));
                EXPECT_EQ(given, QSet<QString>(m.forms.begin(), m.forms.end())) << m.source.toStdString();
                continue;
            }
            EXPECT_EQ(Translate(language, context.constData(), source.constData()), m.translation)
                << m.context.toStdString() << ": " << m.source.toStdString();
            EXPECT_EQ(TranslateUtf8(language, context.constData(), source.constData()),
                      m.translation.toStdString());
        }
    }
}

TEST(Translations, AnUnknownTextIsItsEnglishSource)
{
    // Both ways to miss: a known context with an unknown source, whose %1 comes back unfilled, and
    // a known source under an unknown context.
    for (const Language language : kLanguages) {
        EXPECT_EQ(Translate(language, "FigureMenu", "No such text %1"), QStringLiteral("No such text %1"));
        EXPECT_EQ(Translate(language, "NoSuchContext", "Copy figure"), QStringLiteral("Copy figure"));
    }
    // The same source in another context is another message.
    EXPECT_EQ(Translate(Language::German, "FigureMenu", "Copy figure"), QStringLiteral("Figur kopieren"));
}

TEST(Translations, AnIndexOutsideTheListIsTheFallbackLanguage)
{
    EXPECT_EQ(kFallbackLanguage, Language::English);
    for (int index : {-1, 7, 1000}) {
        EXPECT_EQ(LanguageAt(index), kFallbackLanguage);
        EXPECT_EQ(Translate(LanguageAt(index), "Accessibility", "down"), QStringLiteral("down"));
    }
    // The round trip also rules out duplicates: two positions with one language could not both get
    // their own index back.
    for (int index = 0; index < kLanguageCount; ++index)
        EXPECT_EQ(IndexOf(LanguageAt(index)), index);
}

} // namespace
} // namespace rz
