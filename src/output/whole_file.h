// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a file whole or not at all. No Qt: the file name is the system's own
// (bytes on Linux, UTF-16 on Windows), passed on exactly as given.
//
// How the new content takes the file's place (whole_file_posix.cpp):
//  - A new file, or an existing regular file whose owner, group, mode and
//    links the new one can take over (not reached through a symbolic link,
//    one hard link, no extended attributes such as an ACL, and an owner and
//    group this process may give the new file): the content is written into
//    a file without a name in the same folder, flushed to the disk, given a
//    short temporary name beside the file and renamed over it. Until the
//    rename the old file is as it was; a process killed before it leaves no
//    file behind.
//  - Otherwise (a symbolic link, several hard links, a file of another owner,
//    a folder this process may not create files in): the old file itself is
//    written, after its space has been reserved, so that owner, group, links
//    and ACLs stay as they are. A full disk or quota fails before a byte of it
//    changes.
// A symbolic link is followed only where the kernel lets this process follow
// it (fs.protected_symlinks in sticky world-writable folders): the path is
// opened as named, links are never resolved by hand. An existing file this
// process may not write is not replaced; a folder, pipe, socket or device is
// refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rz {

// Why a file could not be written.
struct WriteFailure {
    int error = 0;        // the errno value of the call that failed (EISDIR, ENOSPC, ...)
    std::string call;     // that call's name ("write", "fsync", "rename", ...)
    std::string reason;   // the system's text for `error`, in the C library's message language
};

// The error for an existing file that is neither a regular file nor a folder
// (a pipe, socket or device): not one of the system's own.
inline constexpr int kNotARegularFile = -1;

// Writes `bytes` as the file `path`. On failure no temporary file is left,
// no new file is made, and the failing call is returned; the file at `path` is
// as it was, except where it is written in place and the disk fails after its
// space was reserved (an I/O error, not a full disk).
std::optional<WriteFailure> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace rz
