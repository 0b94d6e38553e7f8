// SPDX-License-Identifier: GPL-3.0-or-later
#include "component_owner.h"

#include "errors/errors.h"

namespace rz {

namespace {

// Keeps a list of components and finds them by name with a linear search. Only A to Z are folded,
// so the UTF-8 bytes of other letters must match exactly: "Ü" and "ü" differ.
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
    if (component != nullptr)
        components_.push_back(component);
}

QObject* TComponentOwner::FindComponent(std::string_view name) const
{
    for (QObject* component : components_) {
        // The name is read anew on each search, so a renamed component is found under its new
        // name. Among equal names the one inserted first wins.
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
