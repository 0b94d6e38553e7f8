// SPDX-License-Identifier: GPL-3.0-or-later
// The display font "Kovrex7t" that the program carries for its Russian texts,
// and its private registration for this process.
//
// At every activation of the window the check looks for an installed family
// of that name (ignoring case). When there is none, the font's bytes are
// registered as an application font of this process: other programs do not
// see it and nothing is written to disk. Closing the window releases the
// registration.
#pragma once

#include "errors/errors.h"

#include <QString>

#include <string_view>

namespace rz {

inline constexpr char kDisplayFontFamily[] = "Kovrex7t";
// Looked up ignoring case; stored as "KOVREX7T".
inline constexpr char kDisplayFontResource[] = "kovrex7t";
// The directory of the program's raw-data resources, the font among them.
inline constexpr char kRawDataResources[] = ":/RT_RCDATA";

// The display font's registration, owned by the window whose activation
// and close checks run it.
class DisplayFontRegistration {
public:
    DisplayFontRegistration() = default;
    DisplayFontRegistration(const DisplayFontRegistration&) = delete;
    DisplayFontRegistration& operator=(const DisplayFontRegistration&) = delete;

    // True exactly when Handle() holds a registration that the close check
    // is still to release. False at start.
    bool Added() const { return added_; }
    // The font id of the last registration attempt (QFontDatabase
    // application font id); -1, the null handle, at start and after a
    // failed attempt.
    int Handle() const { return handle_; }

    // Registers the font resource `resourceName` (found among the files of
    // ResourceDirectory() by a name comparison that ignores ASCII case) for
    // this process and stores the id in Handle(). Returns true when the font
    // was registered, false when the font system refused the data (Handle()
    // is then -1). Throws EResNotFound ("Ressource kovrex7t nicht gefunden")
    // when there is no such resource or it cannot be read; Handle() keeps
    // its value then.
    bool Load(std::string_view resourceName);

    // The activation check: Added := false; then, unless a family named
    // "Kovrex7t" (any case) is installed, Added := whether this process has
    // this registration of the font: an earlier one that is still in place
    // is kept, otherwise Load("kovrex7t") runs (and may throw). The
    // process's own registrations do not count as installed, though Qt lists
    // them among its families.
    void Check();

    // The close check: when Added(), releases the registration in Handle()
    // (its result ignored) and sets Added to false, so a second call
    // releases nothing. Handle() keeps its value.
    void Release();

    // The directory Load looks in: kRawDataResources unless set. Tests point
    // it at a directory of their own; an empty path restores the default.
    QString ResourceDirectory() const { return resources_; }
    void SetResourceDirectory(const QString& directory);

private:
    QString resources_ = QString::fromLatin1(kRawDataResources);
    bool added_ = false;
    int handle_ = -1;
};

// True when `family` (ignoring case) is a font family of the system or one
// registered by someone else than DisplayFontRegistration::Load.
bool FontFamilyInstalled(const QString& family);

} // namespace rz
