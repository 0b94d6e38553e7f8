// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a file whole or not at all. No Qt: the file name is the system's own
// (bytes on Linux, UTF-16 on Windows), passed on exactly as given.
//
// How the new content takes the file's place (whole_file_posix.cpp):
//  - A new file, or an existing regular file whose owner, group, mode,
//    extended attributes (ACLs) and inode flags the new one can take over
//    (not reached through a symbolic link, one hard link): the content is
//    written into a file without a name in the same folder, flushed to the
//    disk, given a temporary name beside the file and renamed over it; the
//    folder is flushed after the new name. Until the rename the old file is
//    as it was; a process killed before it leaves no file behind, or only a
//    temporary file that the next save into that folder removes. A file
//    system that keeps no owner, mode or links (FAT) always goes this way.
//  - Otherwise (a symbolic link, several hard links, a file of another owner,
//    a folder this process may not create files in): the old file itself is
//    written under a lock that other savers of it wait for, after its space
//    has been made sure of (reserved, or the file grown with zeros past its
//    old end and cut back on failure), so that owner, group, links and ACLs
//    stay as they are. A full disk or quota fails before a byte of it changes.
// A final symbolic link in a sticky folder that everyone may write (/tmp) is
// followed only where its owner is this process's user or the folder's
// owner, whatever the kernel's own setting (MayFollowLink). An existing file
// this process may not write is not replaced; a folder, pipe, socket or
// device is refused.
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
// space was made sure of (an I/O error, not a full disk), or where the folder
// cannot be flushed after the new name (an I/O error: the new file has its
// name, but it may not survive a power loss). Done means on the disk.
std::optional<WriteFailure> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

#if !defined(_WIN32)
// Whether a symbolic link may be followed: the kernel's rule for sticky
// folders that everyone may write, applied whatever the kernel is set to.
// `folderMode` and `folderOwner` are the folder's that holds the link,
// `linkOwner` the link's own, `user` this process's (effective) user.
bool MayFollowLink(unsigned folderMode, unsigned folderOwner, unsigned linkOwner, unsigned user);

// The temporary file's name: hidden, the program's name and "saving", the
// writer's process id, a tag of the machine and a random part. A file of
// such a name whose writer has ended is removed by the next save into its
// folder (RemoveStaleTemporaryFiles).
std::string TemporaryFileName(long pid);

// The process id in a TemporaryFileName of this machine; nothing for any
// other name (also for one that another machine wrote).
std::optional<long> TemporaryFileWriter(std::string_view name);

// Removes the temporary files of this program in the folder `folder` (a
// descriptor, O_PATH will do) whose writers on this machine have ended and
// that belong to this process's user. Nothing is said where the folder
// cannot be read.
void RemoveStaleTemporaryFiles(int folder);
#endif

} // namespace rz
