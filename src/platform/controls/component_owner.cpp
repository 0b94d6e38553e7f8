// SPDX-License-Identifier: GPL-3.0-or-later
#include "component_owner.h"

#include "errors/errors.h"

namespace rz {

namespace {

// Keeps a list of components and looks them up by object name, folding only the case of A to Z. A
// lookup picks one of two comparisons: an ASCII name is checked against the UTF-16 units directly,
// any other against the object's name as UTF-8. Names are read at each lookup, so a later rename
// counts.
char LowerAscii(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

void TComponentOwner::InsertComponent(QObject* component)
{
    // Lookups dereference every entry unchecked, so null must not get in.
    if (component != nullptr)
        components_.push_back(component);
}

namespace {

bool IsAscii(std::string_view text) noexcept
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// The object's name against an ASCII name, each UTF-16 unit as it stands:
// no conversion of the object's name (a unit above ASCII never equals one
// of `name`'s).
bool SameAsciiNameIgnoringCase(const QString& own, std::string_view name) noexcept
{
    if (static_cast<std::size_t>(own.size()) != name.size())
        return false;
    const char16_t* units = reinterpret_cast<const char16_t*>(own.utf16());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = units[i];
        // The range test has to come before the cast: U+0150 cut to eight bits is 0x50, 'P', and
        // would match "p".
        if (unit >= 0x80 || LowerAscii(static_cast<char>(unit)) != LowerAscii(name[i]))
            return false;
    }
    return true;
}

} // namespace

QObject* TComponentOwner::FindComponent(std::string_view name) const
{
    if (IsAscii(name)) {
        // With duplicate names the one inserted first wins; an empty name finds the first unnamed
        // component.
        for (QObject* component : components_) {
            if (SameAsciiNameIgnoringCase(component->objectName(), name))
                return component;
        }
        return nullptr;
    }
    for (QObject* component : components_) {
        // The view below borrows these bytes, so the array must outlive the comparison.
        const QByteArray own = component->objectName().toUtf8();
        if (SameNameIgnoringCase(std::string_view(own.constData(), own.size()), name))
            return component;
    }
    return nullptr;
}

void TComponentOwner::ThrowMissing(std::string_view name)
{
    throw Exception("Komponente '" + std::string(name) + "' nicht gefunden");
}

void TComponentOwner::ThrowWrongKind()
{
    throw Exception("Ungültige Typumwandlung");
}

} // namespace rz
