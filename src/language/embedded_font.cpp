// SPDX-License-Identifier: GPL-3.0-or-later
#include "embedded_font.h"

#include "platform/controls/component_owner.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace rz {

namespace {

// Every font id this process registered through DisplayFontRegistration::Load
// and has not released yet: the font database is the process's, whichever
// registration made an entry. Qt reuses the ids of removed fonts, so an id
// leaves this list the moment it is released.
std::vector<int>& OwnRegistrations()
{
    static std::vector<int> ids;
    return ids;
}

bool IsOwnRegistration(int id)
{
    const auto& ids = OwnRegistrations();
    return id != -1 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Qt writes a family that several foundries provide as "Family [Foundry]".
QString WithoutFoundry(const QString& family)
{
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

bool ContainsIgnoringCase(const QStringList& list, const QString& name)
{
    return std::any_of(list.begin(), list.end(), [&](const QString& entry) {
        return WithoutFoundry(entry).compare(name, Qt::CaseInsensitive) == 0;
    });
}

// The file of the resource named `name`, ignoring ASCII case as resource
// names do; empty when there is none.
QString FindResource(const QString& folder, std::string_view name)
{
    const QDir directory(folder);
    const QStringList entries = directory.entryList(QDir::Files, QDir::Name);
    for (const QString& entry : entries) {
        const QByteArray own = entry.toUtf8();
        if (SameNameIgnoringCase(std::string_view(own.constData(), static_cast<std::size_t>(own.size())), name))
            return directory.filePath(entry);
    }
    return {};
}

} // namespace

void DisplayFontRegistration::SetResourceDirectory(const QString& directory)
{
    resources_ = directory.isEmpty() ? QString::fromLatin1(kRawDataResources) : directory;
}

bool DisplayFontRegistration::Load(std::string_view resourceName)
{
    const QString path = FindResource(resources_, resourceName);
    if (path.isEmpty())
        throw EResNotFound(resourceName);
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly))
        throw EResNotFound(resourceName);
    // The font system keeps its own copy; the bytes go when this returns.
    const QByteArray data = resource.readAll();
    if (resource.error() != QFileDevice::NoError)
        throw EResNotFound(resourceName);

    handle_ = QFontDatabase::addApplicationFontFromData(data);
    if (handle_ == -1)
        return false;
    OwnRegistrations().push_back(handle_);
    return true;
}

bool FontFamilyInstalled(const QString& family)
{
    QStringList own;
    for (int id : OwnRegistrations())
        own += QFontDatabase::applicationFontFamilies(id);
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(), [&](const QString& entry) {
        const QString name = WithoutFoundry(entry);
        return name.compare(family, Qt::CaseInsensitive) == 0 && !ContainsIgnoringCase(own, name);
    });
}

void DisplayFontRegistration::Check()
{
    added_ = false;
    if (FontFamilyInstalled(QString::fromLatin1(kDisplayFontFamily)))
        return;
    // A registration from an earlier activation is still in place: keep it
    // rather than adding the same font again.
    if (IsOwnRegistration(handle_)) {
        added_ = true;
        return;
    }
    added_ = Load(kDisplayFontResource);
}

void DisplayFontRegistration::Release()
{
    if (!added_)
        return;
    QFontDatabase::removeApplicationFont(handle_);
    auto& ids = OwnRegistrations();
    ids.erase(std::remove(ids.begin(), ids.end(), handle_), ids.end());
    added_ = false;
}

} // namespace rz
