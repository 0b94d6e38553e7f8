// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file writer on Linux (and other POSIX systems where the Linux
// calls O_TMPFILE and fallocate are missing: a named temporary file and
// posix_fallocate instead).
#include "output/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#endif

namespace rz {

namespace {

WriteFailure Failure(const char* call, int error)
{
    WriteFailure failure;
    failure.error = error;
    failure.call = call;
    failure.reason = error == kNotARegularFile ? std::string("not a regular file") : std::string(std::strerror(error));
    return failure;
}

// A descriptor that is closed when it goes; Close() reports the close.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes; false with errno set when the close failed (the data may not
    // have reached the disk).
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes all of `bytes` at `offset` onwards.
std::optional<WriteFailure> WriteAt(int fd, std::string_view bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Failure("write", errno);
        }
        if (n == 0)
            return Failure("write", ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

std::optional<WriteFailure> WriteAll(int fd, std::string_view bytes)
{
    return WriteAt(fd, bytes, 0);
}

// Reserves the space for `size` bytes without changing the file's size or
// content. `reserved` is false where the file system cannot reserve (FAT,
// ext2, some network shares): nothing is sure then.
std::optional<WriteFailure> Reserve(int fd, std::size_t size, bool& reserved)
{
    reserved = true;
    if (size == 0)
        return std::nullopt;
#if defined(__linux__)
    int result;
    do
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return std::nullopt;
    if (errno == EOPNOTSUPP || errno == ENOSYS) {
        reserved = false;
        return std::nullopt;
    }
    return Failure("fallocate", errno);
#else
    // posix_fallocate may change the size; only where the new content is at
    // least as long, so that the old content is not grown with zeros before
    // it is overwritten anyway.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) >= size)
        return std::nullopt;
    const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
    if (error == 0)
        return std::nullopt;
    if (error == EOPNOTSUPP || error == EINVAL) {
        reserved = false;
        return std::nullopt;
    }
    return Failure("posix_fallocate", error);
#endif
}

// Where space cannot be reserved: the file grown with zeros from its old end
// to `size` and flushed, so that a full disk or quota fails here, before a
// byte of the old content changes; cut back to its old length then. Nothing
// to do where the new content is not longer than the old (the old blocks are
// overwritten).
std::optional<WriteFailure> GrowWithZeros(int fd, std::size_t size)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Failure("fstat", errno);
    const auto oldSize = static_cast<std::size_t>(st.st_size);
    if (size <= oldSize)
        return std::nullopt;
    static const std::string kZeros(65536, '\0');
    std::optional<WriteFailure> failure;
    for (std::size_t at = oldSize; at < size && !failure; at += kZeros.size())
        failure = WriteAt(fd, std::string_view(kZeros).substr(0, std::min(kZeros.size(), size - at)),
                          static_cast<off_t>(at));
    if (!failure && ::fdatasync(fd) != 0)
        failure = Failure("fsync", errno);
    if (failure) {
        // The old content is untouched; what was added goes again.
        while (::ftruncate(fd, static_cast<off_t>(oldSize)) != 0 && errno == EINTR) {
        }
        ::fdatasync(fd);
    }
    return failure;
}

// The folder and the name in it; "." for a name without a folder.
struct Place {
    std::string folder;
    std::string name;
};

Place PlaceOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

constexpr std::string_view kTemporaryPrefix = ".rechtwinkliges-zuvazaz-saving-";

// Eight hex digits for this machine (its host name), so that a temporary
// file on a share or a stick that another machine left is never taken for
// one whose writer has ended here.
std::string MachineTag()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char* p = host; *p != '\0'; ++p)
        hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(hash));
    return tag;
}

// A process that is gone (not merely one of another user).
bool Ended(long pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// An open-file-description lock on the whole file, waited for: two savers
// of one file written in place take turns (fcntl locks of other programs
// count too). A file system without locks is written without.
std::optional<WriteFailure> LockForWriting(int fd)
{
#if defined(F_OFD_SETLKW)
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    int result;
    do
        result = ::fcntl(fd, F_OFD_SETLKW, &lock);
    while (result != 0 && errno == EINTR);
    if (result == 0 || errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS)
        return std::nullopt;
    return Failure("lock", errno);
#else
    int result;
    do
        result = ::flock(fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result == 0 || errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP)
        return std::nullopt;
    return Failure("lock", errno);
#endif
}

// The old file written in place, under the lock: its space reserved or grown
// into first, then the whole content, the rest cut off, flushed and closed
// (which ends the lock).
std::optional<WriteFailure> WriteInPlace(Fd& file, std::string_view bytes)
{
    if (auto failure = LockForWriting(file.get()))
        return failure;
    bool reserved = false;
    if (auto failure = Reserve(file.get(), bytes.size(), reserved))
        return failure;
    if (!reserved) {
        if (auto failure = GrowWithZeros(file.get(), bytes.size()))
            return failure;
    }
    if (auto failure = WriteAll(file.get(), bytes))
        return failure;
    if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0)
        return Failure("ftruncate", errno);
    if (::fsync(file.get()) != 0)
        return Failure("fsync", errno);
    if (!file.Close())
        return Failure("close", errno);
    return std::nullopt;
}

// A new file in `folder` to be named later: without a name where the system
// can (a process killed now leaves nothing), else under a temporary name
// (`named` set to it).
Fd NewFile(int folder, mode_t mode, std::string& named)
{
    named.clear();
#if defined(O_TMPFILE)
    // Naming it later goes through /proc/self/fd.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT))
            return Fd(fd);
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryFileName(::getpid());
        const int fd = ::openat(folder, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) {
            named = name;
            return Fd(fd);
        }
        if (errno != EEXIST)
            return Fd(-1);
    }
    errno = EEXIST;
    return Fd(-1);
}

// Gives the nameless `file` the name `name` in `folder`; false with errno.
bool NameFile(int file, int folder, const std::string& name)
{
#if defined(__linux__)
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", file);
    return ::linkat(AT_FDCWD, self, folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
#else
    (void)file;
    (void)folder;
    (void)name;
    errno = ENOTSUP;
    return false;
#endif
}

// The extended attributes of `from` (ACLs, labels, user attributes) on `to`,
// each set only where it differs; false where one cannot be had or set.
bool CopyExtendedAttributes(int from, int to)
{
#if defined(__linux__)
    ssize_t size = ::flistxattr(from, nullptr, 0);
    if (size < 0)
        return errno == EOPNOTSUPP || errno == ENOTSUP;
    if (size == 0)
        return true;
    std::vector<char> names(static_cast<std::size_t>(size) + 1);
    size = ::flistxattr(from, names.data(), names.size());
    if (size < 0)
        return false;
    for (std::size_t at = 0; at < static_cast<std::size_t>(size);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const auto value = [&](int fd, std::vector<char>& out) {
            const ssize_t length = ::fgetxattr(fd, name, nullptr, 0);
            if (length < 0)
                return false;
            out.resize(static_cast<std::size_t>(length));
            const ssize_t got = ::fgetxattr(fd, name, out.data(), out.size());
            if (got < 0)
                return false;
            out.resize(static_cast<std::size_t>(got));
            return true;
        };
        std::vector<char> old, now;
        if (!value(from, old))
            return false;
        if (value(to, now) && now == old)
            continue;
        if (::fsetxattr(to, name, old.data(), old.size(), 0) != 0)
            return false;
    }
    return true;
#else
    (void)from;
    (void)to;
    return true;
#endif
}

// The inode flags a user may set (chattr: no dump, no atime, compression,
// ...) of `from` on `to`; false where they differ and cannot be set.
bool CopyInodeFlags(int from, int to)
{
#if defined(__linux__) && defined(FS_IOC_GETFLAGS)
    int old = 0, now = 0;
    if (::ioctl(from, FS_IOC_GETFLAGS, &old) != 0)
        return true;  // a file system without them
    old &= FS_FL_USER_MODIFIABLE;
    if (::ioctl(to, FS_IOC_GETFLAGS, &now) != 0)
        return old == 0;
    if ((now & FS_FL_USER_MODIFIABLE) == old)
        return true;
    int wanted = (now & ~FS_FL_USER_MODIFIABLE) | old;
    if (::ioctl(to, FS_IOC_SETFLAGS, &wanted) != 0 || ::ioctl(to, FS_IOC_GETFLAGS, &now) != 0)
        return false;
    return (now & FS_FL_USER_MODIFIABLE) == old;
#else
    (void)from;
    (void)to;
    return true;
#endif
}

// Gives the new file `file` what the old one (`oldFd`, `old`) has: owner and
// group, extended attributes (ACLs), inode flags, mode, each changed only
// where it differs. False where one of them cannot be given.
bool TakeOver(int file, int oldFd, const struct stat& old)
{
    struct stat now {};
    if (::fstat(file, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(file, old.st_uid, old.st_gid) != 0)
        return false;
    if (!CopyExtendedAttributes(oldFd, file) || !CopyInodeFlags(oldFd, file))
        return false;
    if (::fstat(file, &now) != 0)
        return false;
    if ((now.st_mode & 07777) != (old.st_mode & 07777)) {
        if (::fchmod(file, old.st_mode & 07777) != 0 || ::fstat(file, &now) != 0)
            return false;
    }
    // What the system made of it: a setgid bit the kernel dropped, an owner
    // that a file system without owners does not keep.
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid && (now.st_mode & 07777) == (old.st_mode & 07777);
}

// Flushes the folder's entries after a name changed in it: through the
// folder itself where it may be read, else (a hand-in folder, write and
// search only) the whole file system through `file`. EIO is a failure; a
// folder or file system that cannot be flushed so is none.
std::optional<WriteFailure> SyncFolder(int folder, int file)
{
    const Fd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int result = -1;
    if (readable.valid())
        result = ::fsync(readable.get());
#if defined(__linux__)
    else
        result = ::syncfs(file);
#else
    (void)file;
#endif
    if (result != 0 && errno == EIO)
        return Failure("fsync", EIO);
    return std::nullopt;
}

// The result of writing a new file beside the old one.
enum class Beside { Done, Failed, NotPossible };

// Writes the content into a new file in `folder` and renames it to `name`.
// `old` is the file replaced (nothing for a new file), open as `oldFd`: the
// new one takes its owner, group, mode, extended attributes and flags, or
// NotPossible is returned before anything is named.
Beside WriteBeside(int folder, const std::string& name, const struct stat* old, int oldFd, std::string_view bytes,
                   std::optional<WriteFailure>& failure)
{
    std::string temporary;
    Fd file = NewFile(folder, old != nullptr ? (old->st_mode & 0600) : 0666, temporary);
    if (!file.valid()) {
        if (old != nullptr && (errno == EACCES || errno == EPERM))
            return Beside::NotPossible;  // a folder this process may not create files in
        failure = Failure("open", errno);
        return Beside::Failed;
    }
    const auto drop = [&] {
        if (!temporary.empty())
            ::unlinkat(folder, temporary.c_str(), 0);
    };
    if (old != nullptr && !TakeOver(file.get(), oldFd, *old)) {
        drop();
        return Beside::NotPossible;
    }
    const auto fail = [&](const char* call, int error) {
        failure = Failure(call, error);
        drop();
        return Beside::Failed;
    };
    bool reserved = false;
    if (auto reserve = Reserve(file.get(), bytes.size(), reserved)) {
        failure = reserve;
        drop();
        return Beside::Failed;
    }
    if (auto write = WriteAll(file.get(), bytes)) {
        failure = write;
        drop();
        return Beside::Failed;
    }
    if (::fsync(file.get()) != 0)
        return fail("fsync", errno);
    if (temporary.empty()) {
        // A new file takes its name directly; a file that appeared meanwhile,
        // or one replaced, through a temporary name and the rename.
        if (old == nullptr && NameFile(file.get(), folder, name)) {
            // Kept open for the folder's flush where the folder cannot be read.
            const Fd still(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
            if (!file.Close()) {
                const int error = errno;
                ::unlinkat(folder, name.c_str(), 0);
                return fail("close", error);
            }
            failure = SyncFolder(folder, still.get());
            return failure ? Beside::Failed : Beside::Done;
        }
        if (old == nullptr && errno != EEXIST)
            return fail("link", errno);
        for (int attempt = 0; temporary.empty(); ++attempt) {
            const std::string candidate = TemporaryFileName(::getpid());
            if (NameFile(file.get(), folder, candidate))
                temporary = candidate;
            else if (errno != EEXIST || attempt == 100)
                return fail("link", errno);
        }
    }
    const Fd still(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
    if (!file.Close())
        return fail("close", errno);
    if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
        return fail("rename", errno);
    failure = SyncFolder(folder, still.get());
    return failure ? Beside::Failed : Beside::Done;
}

} // namespace

bool MayFollowLink(unsigned folderMode, unsigned folderOwner, unsigned linkOwner, unsigned user)
{
    const bool shared = (folderMode & S_ISVTX) != 0 && (folderMode & S_IWOTH) != 0;
    return !shared || linkOwner == user || linkOwner == folderOwner;
}

std::string TemporaryFileName(long pid)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::string name(kTemporaryPrefix);
    name += std::to_string(pid) + "-" + MachineTag() + "-";
    for (int i = 0; i < 8; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return name + ".tmp";
}

std::optional<long> TemporaryFileWriter(std::string_view name)
{
    if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
        return std::nullopt;
    name.remove_prefix(kTemporaryPrefix.size());
    // <pid>-<tag>-<8 letters>.tmp
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 10)
        return std::nullopt;
    long pid = 0;
    for (const char c : name.substr(0, dash)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    const std::string_view rest = name.substr(dash + 1);
    if (rest.size() != 8 + 1 + 8 + 4 || rest.substr(0, 8) != MachineTag() || rest[8] != '-' ||
        rest.substr(17) != ".tmp")
        return std::nullopt;
    return pid;
}

void RemoveStaleTemporaryFiles(int folder)
{
    const int readable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0)
        return;
    DIR* entries = ::fdopendir(readable);
    if (entries == nullptr) {
        ::close(readable);
        return;
    }
    const long self = ::getpid();
    while (const dirent* e = ::readdir(entries)) {
        const std::optional<long> writer = TemporaryFileWriter(e->d_name);
        if (!writer || *writer == self || !Ended(*writer))
            continue;
        struct stat st {};
        if (::fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlinkat(folder, e->d_name, 0);
    }
    ::closedir(entries);
}

std::optional<WriteFailure> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    const Place place = PlaceOf(path.native());
    if (place.name.empty() || place.name == "." || place.name == "..")
        return Failure("open", EISDIR);
    // Searched, not read: a hand-in folder (write and search only) will do.
#if defined(O_PATH)
    const Fd folder(::open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
#else
    const Fd folder(::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
#endif
    if (!folder.valid())
        return Failure("open", errno);
    RemoveStaleTemporaryFiles(folder.get());

    struct stat entry {};
    if (::fstatat(folder.get(), place.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return Failure("stat", errno);
        std::optional<WriteFailure> failure;
        WriteBeside(folder.get(), place.name, nullptr, -1, bytes, failure);
        return failure;
    }

    // An existing name. A symbolic link is followed only as the kernel's
    // rule for shared folders allows, whatever the kernel is set to.
    const bool link = S_ISLNK(entry.st_mode);
    if (link) {
        struct stat folderStat {};
        if (::fstat(folder.get(), &folderStat) != 0)
            return Failure("stat", errno);
        if (!MayFollowLink(folderStat.st_mode, folderStat.st_uid, entry.st_uid, ::geteuid()))
            return Failure("open", EACCES);
        if (::fstatat(folder.get(), place.name.c_str(), &entry, 0) != 0)
            return Failure("stat", errno);
    }
    if (S_ISDIR(entry.st_mode))
        return Failure("open", EISDIR);
    if (!S_ISREG(entry.st_mode))
        return Failure("open", kNotARegularFile);
    Fd file(::openat(folder.get(), place.name.c_str(),
                     O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (link ? 0 : O_NOFOLLOW)));
    if (!file.valid())
        return Failure("open", errno);
    struct stat old {};
    if (::fstat(file.get(), &old) != 0)
        return Failure("fstat", errno);
    if (!S_ISREG(old.st_mode))
        return Failure("open", kNotARegularFile);
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return Failure("fcntl", errno);

    if (!link && old.st_nlink == 1) {
        std::optional<WriteFailure> failure;
        if (WriteBeside(folder.get(), place.name, &old, file.get(), bytes, failure) != Beside::NotPossible)
            return failure;
    }
    return WriteInPlace(file, bytes);
}

} // namespace rz
