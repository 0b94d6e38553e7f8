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

// True exactly when FontHandle holds a registration of this process that the
// close check is still to release. False at start.
extern bool FontAdded;
// The font id of the last registration attempt (QFontDatabase application
// font id); -1, the null handle, at start and after a failed attempt.
extern int FontHandle;

// Registers the font resource `resourceName` (found among the files of
// FontResourceDirectory() by a name comparison that ignores ASCII case) for
// this process and stores the id in FontHandle.
// Returns true when the font was registered, false when the font system
// refused the data (FontHandle is then -1).
// Throws EResNotFound ("Ressource kovrex7t nicht gefunden") when there is no
// such resource or it cannot be read; FontHandle keeps its value then.
bool LoadEmbeddedFont(std::string_view resourceName);

// The window's activation check: FontAdded := false; then, unless a family
// named "Kovrex7t" (any case) is installed, FontAdded := whether this process
// has its registration of the font: an earlier registration that is still in
// place is kept, otherwise LoadEmbeddedFont("kovrex7t") runs (and may throw).
// The process's own registrations do not count as installed, though Qt lists
// them among its families.
void CheckDisplayFont();

// The window's close check: when FontAdded is true, releases the registration
// in FontHandle (its result ignored) and sets FontAdded to false, so a second
// call releases nothing. FontHandle keeps its value.
void ReleaseDisplayFont();

// True when `family` (ignoring case) is a font family of the system or one
// registered by someone else than LoadEmbeddedFont.
bool FontFamilyInstalled(const QString& family);

// The directory LoadEmbeddedFont looks in: kRawDataResources unless set.
// Tests point it at a directory of their own; an empty path restores the
// default.
QString FontResourceDirectory();
void SetFontResourceDirectory(const QString& directory);

} // namespace rz
