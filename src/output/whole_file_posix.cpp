// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file writer on Linux (and other POSIX systems where the Linux
// calls O_TMPFILE and fallocate are missing: a named temporary file and
// posix_fallocate instead).
#include "output/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#if defined(__linux__)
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

// Writes all of `bytes` at the descriptor's offset 0 onwards.
std::optional<WriteFailure> WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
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

// Reserves the space for `size` bytes without changing the file's size or
// content; nothing (and no failure) where the file system cannot reserve.
std::optional<WriteFailure> Reserve(int fd, std::size_t size)
{
    if (size == 0)
        return std::nullopt;
#if defined(__linux__)
    int result;
    do
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
    while (result != 0 && errno == EINTR);
    if (result == 0 || errno == EOPNOTSUPP || errno == ENOSYS)
        return std::nullopt;
    return Failure("fallocate", errno);
#else
    // posix_fallocate may change the size; only where the new content is at
    // least as long, so that the old content is not grown with zeros before
    // it is overwritten anyway.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) >= size)
        return std::nullopt;
    const int error = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
    if (error == 0 || error == EOPNOTSUPP || error == EINVAL)
        return std::nullopt;
    return Failure("posix_fallocate", error);
#endif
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

// A short name of its own beside the file: names of up to 255 bytes can be
// replaced, and an existing name is never taken.
std::string TemporaryName()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::string name = ".rz-";
    for (int i = 0; i < 8; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

bool HasExtendedAttributes(int fd)
{
#if defined(__linux__)
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    return size > 0;
#else
    (void)fd;
    return false;
#endif
}

// The old file written in place: its space reserved first, then the whole
// content, the rest cut off, flushed and closed.
std::optional<WriteFailure> WriteInPlace(Fd& file, std::string_view bytes)
{
    if (auto failure = Reserve(file.get(), bytes.size()))
        return failure;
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
        const std::string name = TemporaryName();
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

// The result of writing a new file beside the old one.
enum class Beside { Done, Failed, NotPossible };

// Writes the content into a new file in `folder` and renames it to `name`.
// `old` is the file replaced (nothing for a new file): the new one takes its
// owner, group and mode, or NotPossible is returned before anything is named.
Beside WriteBeside(int folder, const std::string& name, const struct stat* old, std::string_view bytes,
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
    if (old != nullptr) {
        struct stat now {};
        if (::fstat(file.get(), &now) != 0) {
            failure = Failure("fstat", errno);
            drop();
            return Beside::Failed;
        }
        if ((now.st_uid != old->st_uid || now.st_gid != old->st_gid) &&
            ::fchown(file.get(), old->st_uid, old->st_gid) != 0) {
            drop();
            return Beside::NotPossible;
        }
        if (::fchmod(file.get(), old->st_mode & 07777) != 0) {
            drop();
            return Beside::NotPossible;
        }
    }
    const auto fail = [&](const char* call, int error) {
        failure = Failure(call, error);
        drop();
        return Beside::Failed;
    };
    if (auto reserve = Reserve(file.get(), bytes.size())) {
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
            if (!file.Close()) {
                const int error = errno;
                ::unlinkat(folder, name.c_str(), 0);
                return fail("close", error);
            }
            return Beside::Done;
        }
        if (old == nullptr && errno != EEXIST)
            return fail("link", errno);
        for (int attempt = 0; temporary.empty(); ++attempt) {
            const std::string candidate = TemporaryName();
            if (NameFile(file.get(), folder, candidate))
                temporary = candidate;
            else if (errno != EEXIST || attempt == 100)
                return fail("link", errno);
        }
    }
    if (!file.Close())
        return fail("close", errno);
    if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
        return fail("rename", errno);
    ::fsync(folder);  // the rename on the disk too; a folder that cannot be synced is no failure
    return Beside::Done;
}

} // namespace

std::optional<WriteFailure> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    const Place place = PlaceOf(path.native());
    if (place.name.empty() || place.name == "." || place.name == "..")
        return Failure("open", EISDIR);
    const Fd folder(::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return Failure("open", errno);

    struct stat entry {};
    if (::fstatat(folder.get(), place.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return Failure("stat", errno);
        std::optional<WriteFailure> failure;
        WriteBeside(folder.get(), place.name, nullptr, bytes, failure);
        return failure;
    }

    // An existing name. A symbolic link is opened as named, so that the
    // kernel decides whether this process may follow it.
    const bool link = S_ISLNK(entry.st_mode);
    if (link && ::fstatat(folder.get(), place.name.c_str(), &entry, 0) != 0)
        return Failure("stat", errno);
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

    if (!link && old.st_nlink == 1 && !HasExtendedAttributes(file.get())) {
        std::optional<WriteFailure> failure;
        if (WriteBeside(folder.get(), place.name, &old, bytes, failure) != Beside::NotPossible)
            return failure;
    }
    return WriteInPlace(file, bytes);
}

} // namespace rz
