// SPDX-License-Identifier: GPL-3.0-or-later
// The window's components, found by their layout names.
//
// Every component is a QObject whose objectName is its layout name ("Edit1",
// "Panel2", ...). The owner keeps them in creation order and finds them by a
// comparison that ignores the case of ASCII letters, so the language switch
// can build "panel" + "2" and still reach Panel2.
#pragma once

#include <QObject>

#include <string>
#include <string_view>
#include <vector>

namespace rz {

class TComponentOwner {
public:
    // Adds `component` under its objectName. The owner does not take
    // ownership: the Qt parent does.
    void InsertComponent(QObject* component);

    // The component whose name equals `name` ignoring ASCII case, or nullptr.
    //     FindComponent("PANEL2") == FindComponent("panel2")
    QObject* FindComponent(std::string_view name) const;

    // The same lookup with a kind check: nullptr when there is no such
    // component or it is not a T.
    template <class T>
    T* FindComponentAs(std::string_view name) const
    {
        return dynamic_cast<T*>(FindComponent(name));
    }

    // The same lookup for code that relies on the component being there with
    // its kind. Throws rz::Exception: "Komponente 'x' nicht gefunden" when
    // missing, "Ungültige Typumwandlung" when it is of another kind.
    template <class T>
    T& ComponentAs(std::string_view name) const
    {
        QObject* found = FindComponent(name);
        if (found == nullptr)
            ThrowMissing(name);
        T* typed = dynamic_cast<T*>(found);
        if (typed == nullptr)
            ThrowWrongKind();
        return *typed;
    }

    // In the order they were inserted.
    const std::vector<QObject*>& Components() const { return components_; }

private:
    [[noreturn]] static void ThrowMissing(std::string_view name);
    [[noreturn]] static void ThrowWrongKind();

    std::vector<QObject*> components_;
};

// True when a and b are equal ignoring the case of ASCII letters.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) noexcept;

} // namespace rz
