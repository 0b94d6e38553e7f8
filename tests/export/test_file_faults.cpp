// SPDX-License-Identifier: GPL-3.0-or-later
// Saving under faults, on the window's path (the menu's SaveFigureTo, in
// this process) and the command line's (the real program): failing calls of
// the writer, a full disk (tmpfs, ext2, FAT), a read-only file system, a
// file system without reservations, a link planted in a shared folder,
// owner, group, ACLs, attributes and hard links of the file replaced, two
// savers of one file, a power loss after the save, a hand-in folder, names
// that are bytes, names of 255 bytes, a process killed while it writes.
//
// Nothing here changes the machine: as root this process enters a mount
// namespace of its own before main() (every mount it and its children make
// stays there and goes with it), test users are bare user and group ids
// that no account has, and the kernel's link setting is only read. Where
// that is not possible a test says it skipped and why.
#include "process_start.h"
#include "export_fixture.h"

#include "cli/command_line.h"
#include "output/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QThread>

#include "errors/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

// QStrings in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// ---------------------------------------------------------------------------
// Failures injected into the writer's system calls: the test program's own
// definitions come before the C library's, and pass every call on unless a
// failure of that call is asked for.
namespace {

struct Injection {
    const char* call = nullptr;  // "write", "fallocate", "fsync", "close", "link", "rename"
    int error = 0;
    bool halfWritten = false;    // "write": the first call writes half, the next one fails
};
Injection g_injection;
int g_lastWritten = -1;
// A file system that cannot reserve space (FAT, ext2): fallocate answers
// EOPNOTSUPP.
bool g_noReservation = false;
// Called once at the next ftruncate, before it runs (a writer held there).
std::function<void()> g_atTruncate;

bool Injected(const char* call)
{
    return g_injection.call != nullptr && std::strcmp(g_injection.call, call) == 0;
}

template <class Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

ssize_t InjectedWrite(ssize_t (*real)(int, const void*, size_t, off_t), int fd, const void* data, size_t size,
                      off_t offset)
{
    if (Injected("write")) {
        if (!g_injection.halfWritten && size > 1) {
            g_injection.halfWritten = true;
            return real(fd, data, size / 2, offset);
        }
        errno = g_injection.error;
        return -1;
    }
    g_lastWritten = fd;
    return real(fd, data, size, offset);
}

} // namespace

extern "C" {

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return InjectedWrite(real, fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return InjectedWrite(real, fd, data, size, offset);
}

int fallocate(int fd, int mode, off_t offset, off_t length)
{
    static const auto real = Real<int (*)(int, int, off_t, off_t)>("fallocate");
    if (Injected("fallocate") || g_noReservation) {
        errno = g_noReservation ? EOPNOTSUPP : g_injection.error;
        return -1;
    }
    return real(fd, mode, offset, length);
}

int fallocate64(int fd, int mode, off_t offset, off_t length)
{
    static const auto real = Real<int (*)(int, int, off_t, off_t)>("fallocate64");
    if (Injected("fallocate") || g_noReservation) {
        errno = g_noReservation ? EOPNOTSUPP : g_injection.error;
        return -1;
    }
    return real(fd, mode, offset, length);
}

int ftruncate(int fd, off_t length) noexcept
{
    static const auto real = Real<int (*)(int, off_t)>("ftruncate");
    if (g_atTruncate)
        std::exchange(g_atTruncate, nullptr)();
    return real(fd, length);
}

int ftruncate64(int fd, off_t length) noexcept
{
    static const auto real = Real<int (*)(int, off_t)>("ftruncate64");
    if (g_atTruncate)
        std::exchange(g_atTruncate, nullptr)();
    return real(fd, length);
}

int fsync(int fd)
{
    static const auto real = Real<int (*)(int)>("fsync");
    if (Injected("fsync") && fd == g_lastWritten) {
        errno = g_injection.error;
        return -1;
    }
    return real(fd);
}

int close(int fd)
{
    static const auto real = Real<int (*)(int)>("close");
    if (Injected("close") && fd == g_lastWritten) {
        real(fd);
        g_lastWritten = -1;
        errno = g_injection.error;
        return -1;
    }
    return real(fd);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (Injected("link")) {
        errno = g_injection.error;
        return -1;
    }
    return real(fromFolder, from, toFolder, to, flags);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    if (Injected("rename")) {
        errno = g_injection.error;
        return -1;
    }
    return real(fromFolder, from, toFolder, to);
}

} // extern "C"

namespace rz::test {
namespace {

// A mount namespace of this process's own, entered before main() while the
// process has one thread: mounts made here or by the programs it starts are
// seen nowhere else and go when it ends.
struct PrivateMounts {
    PrivateMounts()
    {
        if (::geteuid() != 0) {
            why = "needs root (mounts, users)";
            return;
        }
        if (::unshare(CLONE_NEWNS) != 0) {
            why = std::string("no mount namespace of its own: ") + std::strerror(errno);
            return;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why = std::string("the mounts cannot be made private: ") + std::strerror(errno);
            return;
        }
        entered = true;
    }
    bool entered = false;
    std::string why;
};
const PrivateMounts g_privateMounts;

// Asks for a failure of `call` for as long as it lives.
class Inject {
public:
    Inject(const char* call, int error) { g_injection = {call, error, false}; }
    ~Inject() { g_injection = {}; }
};

// ---------------------------------------------------------------------------
// Files, the real program, users, mounts and the kernel's link rule.

std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

void WriteFile(const std::string& path, const std::string& content)
{
    QFile f(QFile::decodeName(path.c_str()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
    ASSERT_EQ(f.write(content.data(), static_cast<qint64>(content.size())), static_cast<qint64>(content.size()));
}

// The content of `path` (bytes), or "(none)" where there is no such file.
std::string Content(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "(none)";
    std::string content;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return content;
}

struct stat Stat(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path << ": " << std::strerror(errno);
    return st;
}

// The names in the folder, hidden ones too.
QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The names in the folder as bytes, sorted.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A user of the tests: bare ids, no account.
struct Account {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
};

// `program` with `arguments` as `as` (setpriv), or as this process.
Outcome RunAs(const Account* as, const QString& program, const QStringList& arguments)
{
    if (as == nullptr)
        return RunCommand(program, arguments);
    QStringList groups;
    for (const gid_t g : as->groups)
        groups << QString::number(g);
    return RunCommand(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=%1").arg(as->uid), QStringLiteral("--regid=%1").arg(as->gid),
                                  groups.isEmpty() ? QStringLiteral("--clear-groups")
                                                   : QStringLiteral("--groups=") + groups.join(QLatin1Char(',')),
                                  program} +
                          arguments);
}

// The program exporting into `file`, as `as` where one is given.
Outcome Export(const QString& file, const Account* as = nullptr, const QStringList& more = {})
{
    return RunAs(as, QStringLiteral(RZ_PROGRAM), QStringList{QStringLiteral("--export"), file} + more);
}

// The command line's line for a file that cannot be saved.
QString CannotSave(const QString& file, const QString& reason)
{
    return QStringLiteral("rechtwinkliges-zuvazaz: '%1' cannot be saved: %2\n").arg(file, reason);
}

// The window's report (German, the window's language at start), with the
// report's full stop.
QString CannotSaveReport(const QString& file, const QString& reason)
{
    return QString::fromStdString(
        WithFullStop(QStringLiteral("'%1' kann nicht gespeichert werden: %2").arg(file, reason).toStdString()));
}

#define RZ_NEEDS_ROOT()                                                                   \
    do {                                                                                  \
        if (::geteuid() != 0)                                                             \
            GTEST_SKIP() << "needs root (mounts, users)";                                 \
        if (!g_privateMounts.entered)                                                     \
            GTEST_SKIP() << g_privateMounts.why;                                          \
    } while (false)

// A tmpfs of its own, mounted at a new folder and unmounted at the end.
class Tmpfs {
public:
    Tmpfs(const QString& at, const char* options) : at_(Bytes(at))
    {
        ::mkdir(at_.c_str(), 0755);
        mounted_ = g_privateMounts.entered &&
                   ::mount("tmpfs", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) == 0;
        error_ = errno;
    }
    ~Tmpfs()
    {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
        ::rmdir(at_.c_str());
    }
    bool Mounted() const { return mounted_; }
    std::string Why() const { return std::strerror(error_); }
    bool ReadOnly() { return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    std::string at_;
    bool mounted_ = false;
    int error_ = 0;
};

#define RZ_MOUNT_OR_SKIP(fs)                                                       \
    do {                                                                           \
        if (!(fs).Mounted())                                                       \
            GTEST_SKIP() << "a file system cannot be mounted here: " << (fs).Why(); \
    } while (false)

// A file system of `type` in an image file of `megabytes`, made by its mkfs
// and mounted through the kernel's loop device at `at` (in this process's
// mount namespace), unmounted at the end. FAT goes through FUSE (fusefat)
// where the kernel cannot mount it.
class ImageFs {
public:
    ImageFs(const QString& image, const QString& at, const QString& type, int megabytes) : at_(at)
    {
        const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.") + type,
                                                            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (!g_privateMounts.entered) {
            why_ = g_privateMounts.why;
            return;
        }
        if (mkfs.isEmpty()) {
            why_ = "mkfs." + type.toStdString() + " is not installed";
            return;
        }
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) * 1024 * 1024)) {
            why_ = "no room for the image";
            return;
        }
        file.close();
        QStringList options;
        if (type == QLatin1String("ext2"))
            options = {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-m"), QStringLiteral("0")};
        else if (type == QLatin1String("xfs"))
            options = {QStringLiteral("-q"), QStringLiteral("-f")};
        const Outcome made = RunCommand(mkfs, options + QStringList{image});
        if (made.exitCode != 0) {
            why_ = "mkfs." + type.toStdString() + " failed: " + made.err.toStdString();
            return;
        }
        QDir().mkpath(at);
        const Outcome mounted = RunCommand(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, at});
        if (mounted.exitCode == 0) {
            mounted_ = true;
            return;
        }
        why_ = "the kernel cannot mount " + type.toStdString() + ": " + mounted.err.toStdString();
        if (type == QLatin1String("vfat") && !QStandardPaths::findExecutable(QStringLiteral("fusefat")).isEmpty()) {
            const Outcome fuse = RunCommand(QStringLiteral("fusefat"), {QStringLiteral("-o"), QStringLiteral("rw+"), image, at});
            mounted_ = fuse.exitCode == 0;
            fuse_ = mounted_;
            if (!mounted_)
                why_ += "; fusefat: " + fuse.err.toStdString();
        }
    }
    ~ImageFs()
    {
        if (mounted_)
            RunCommand(QStringLiteral("umount"), {at_});
    }
    bool Mounted() const { return mounted_; }
    bool ThroughFuse() const { return fuse_; }
    std::string Why() const { return why_; }
    // Unmounted and mounted again (a log replayed after a shutdown).
    bool Remount(const QString& image)
    {
        if (RunCommand(QStringLiteral("umount"), {at_}).exitCode != 0)
            return false;
        mounted_ = RunCommand(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, at_}).exitCode == 0;
        return mounted_;
    }

private:
    QString at_;
    bool mounted_ = false;
    bool fuse_ = false;
    std::string why_;
};

// Test users of their own: bare ids that no account on this machine has
// (nothing is added to /etc/passwd or /etc/group), and a group both share.
class TestUsers {
public:
    TestUsers()
    {
        // Ids far above those of accounts, different for each test process.
        const unsigned base = 3000000u + static_cast<unsigned>(::getpid() % 100000) * 4;
        victim = {base, base, {}};
        other = {base + 1, base + 1, {base + 2}};
        groupGid = base + 2;
        ok_ = ::getpwuid(base) == nullptr && ::getpwuid(base + 1) == nullptr && ::getgrgid(base + 2) == nullptr;
        // The program must be reachable for them (no folder on its way closed).
        ok_ = ok_ && RunAs(&victim, QStringLiteral(RZ_PROGRAM), {QStringLiteral("--version")}).exitCode == 0;
    }
    bool Made() const { return ok_; }

    Account victim, other;
    gid_t groupGid = 0;

private:
    bool ok_ = false;
};

#define RZ_USERS_OR_SKIP(users)                                                      \
    do {                                                                             \
        if (!(users).Made())                                                         \
            GTEST_SKIP() << "test user ids are taken here, or cannot run the program (setpriv)"; \
    } while (false)

// This process as `uid` (with `gid` and the `groups`) while it lives.
class AsUser {
public:
    AsUser(uid_t uid, gid_t gid, std::vector<gid_t> groups = {})
    {
        EXPECT_EQ(::setgroups(groups.size(), groups.data()), 0);
        EXPECT_EQ(::setegid(gid), 0);
        EXPECT_EQ(::seteuid(uid), 0);
    }
    explicit AsUser(const Account& a) : AsUser(a.uid, a.gid, a.groups) {}
    ~AsUser()
    {
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
        const gid_t root = 0;
        EXPECT_EQ(::setgroups(1, &root), 0);
    }
};

// The kernel's setting for links in shared folders, only read: "0", "1", or
// empty where it cannot be read.
std::string ProtectedSymlinks()
{
    std::string value = Content("/proc/sys/fs/protected_symlinks");
    if (value == "(none)")
        return {};
    while (!value.empty() && (value.back() == '\n' || value.back() == ' '))
        value.pop_back();
    return value;
}

// Whether `bytes` are one whole PNG: the signature, and the IEND chunk as
// the last 12 bytes, QImage able to read it.
bool WholePng(const std::string& bytes)
{
    static const std::string kEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    return bytes.size() > 20 && bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0 &&
           bytes.compare(bytes.size() - 12, 12, kEnd) == 0 &&
           !QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG").isNull();
}

class FileFaultTest : public ExportTest {
protected:
    // The path of `name` (bytes) in the scratch folder.
    std::string P(const std::string& name) const { return Bytes(dir_.path()) + "/" + name; }

    // The window saving into `path` (bytes) at `ratio` (0: the screen's);
    // the report's text, empty when saved.
    QString WindowSave(const std::string& path, qreal ratio = 0)
    {
        reports_.clear();
        const bool saved = menu_->SaveFigureTo(QFile::decodeName(path.c_str()), ratio);
        QApplication::processEvents();
        EXPECT_EQ(saved, reports_.empty());
        return reports_.empty() ? QString() : reports_.front().text;
    }
};

// ---------------------------------------------------------------------------
// Every failing call of the writer: the old file as it was, no new file, no
// temporary one, the call's reason.

struct FailingCall {
    const char* call;
    int error;
    const char* german;  // the window's reason
};
const FailingCall kFailingCalls[] = {
    {"write", ENOSPC, "kein Platz mehr auf dem Datenträger"},
    {"write", EIO, "Ein-/Ausgabefehler"},
    {"fallocate", ENOSPC, "kein Platz mehr auf dem Datenträger"},
#if defined(EDQUOT)
    {"fallocate", EDQUOT, "das Speicherkontingent ist aufgebraucht"},
#endif
    {"fsync", EIO, "Ein-/Ausgabefehler"},
    {"close", EIO, "Ein-/Ausgabefehler"},
    {"link", ENOSPC, "kein Platz mehr auf dem Datenträger"},
    {"rename", EIO, "Ein-/Ausgabefehler"},
};

TEST_F(FileFaultTest, AFailingCallLeavesTheOldFileAndNoTemporaryFile)
{
    const std::string old = P("old.png");
    const std::string fresh = P("new.svg");
    for (const FailingCall& c : kFailingCalls) {
        SCOPED_TRACE(std::string(c.call) + ": " + std::strerror(c.error));
        WriteFile(old, "the old contents");
        const QStringList before = Names(dir_.path());
        // The writer alone: the failing call and its error.
        for (const std::string& path : {old, fresh}) {
            SCOPED_TRACE(path);
            std::optional<WriteFailure> failure;
            {
                Inject inject(c.call, c.error);
                failure = WriteWholeFile(path, std::string(300000, 'n'));
            }
            // A new file is named without a rename.
            if (path == fresh && std::strcmp(c.call, "rename") == 0) {
                EXPECT_FALSE(failure);
                ::unlink(fresh.c_str());
                continue;
            }
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->error, c.error);
            EXPECT_EQ(failure->reason, std::strerror(c.error));
            EXPECT_EQ(Content(old), "the old contents");
            EXPECT_EQ(Content(fresh), "(none)");
            EXPECT_EQ(Names(dir_.path()), before);
        }
        // The window: the same, reported in its language.
        {
            Inject inject(c.call, c.error);
            EXPECT_EQ(WindowSave(old), CannotSaveReport(QFile::decodeName(old.c_str()), QString::fromUtf8(c.german)));
        }
        EXPECT_EQ(Content(old), "the old contents");
        EXPECT_EQ(Names(dir_.path()), before);
    }
    // And nothing injected: both are written.
    EXPECT_FALSE(WriteWholeFile(fresh, "new"));
    EXPECT_EQ(Content(fresh), "new");
    EXPECT_EQ(WindowSave(old), QString());
    EXPECT_EQ(Content(old).substr(1, 3), "PNG");
}

TEST_F(FileFaultTest, InPlaceAFailedReservationChangesNothing)
{
    // A file with a second hard link is written in place; the space is
    // reserved first.
    const std::string file = P("linked.png");
    const std::string second = P("second name.png");
    WriteFile(file, "the old contents");
    ASSERT_EQ(::link(file.c_str(), second.c_str()), 0);
    {
        Inject inject("fallocate", ENOSPC);
        const std::optional<WriteFailure> failure = WriteWholeFile(file, std::string(300000, 'n'));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->error, ENOSPC);
    }
    EXPECT_EQ(Content(file), "the old contents");
    {
        Inject inject("fsync", EIO);
        const std::optional<WriteFailure> failure = WriteWholeFile(file, "new");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->call, "fsync");
    }
    EXPECT_EQ(Names(dir_.path()), (QStringList{QStringLiteral("linked.png"), QStringLiteral("second name.png")}));
}

// ---------------------------------------------------------------------------
// What is not a file, and names.

TEST_F(FileFaultTest, APipeADeviceAndAFolderAreRefusedWithTheirReason)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    ASSERT_EQ(::mkfifo(P("pipe.png").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/null", P("device.png").c_str()), 0);
    ASSERT_EQ(::mkdir(P("folder.png").c_str(), 0755), 0);
    struct Case {
        const char* name;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {"pipe.png", "keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät)",
         "not a regular file (a pipe, socket or device)"},
        {"device.png", "keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät)",
         "not a regular file (a pipe, socket or device)"},
        {"folder.png", "das ist ein Ordner", "this is a folder"},
        {"no folder/f.png", "Datei oder Ordner nicht gefunden", "no such file or folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QString::fromUtf8(c.name));
        EXPECT_EQ(WindowSave(Bytes(path)), CannotSaveReport(path, QString::fromUtf8(c.german)));
        const Outcome run = Export(path);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, CannotSave(path, QString::fromUtf8(c.english)));
    }
    EXPECT_EQ(Stat(P("pipe.png")).st_mode & S_IFMT, static_cast<mode_t>(S_IFIFO));
    EXPECT_EQ(Names(dir_.path()),
              (QStringList{QStringLiteral("device.png"), QStringLiteral("folder.png"), QStringLiteral("pipe.png")}));
}

TEST_F(FileFaultTest, ANameOfBytesIsWrittenUnderExactlyThoseBytes)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    // Not UTF-8: the program gets the bytes from the shell, unchanged.
    const std::string replacement = P("a\xEF\xBF\xBD.png");  // "a", U+FFFD, ".png"
    WriteFile(replacement, "unrelated");
    const std::string latin1 = P("a\xFF.png");
    const Outcome run = RunCommand(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --export \"$1/$(printf 'a\\377.png')\""),
                             QStringLiteral(RZ_PROGRAM), dir_.path()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Content(latin1).substr(1, 3), "PNG");
    EXPECT_EQ(Content(replacement), "unrelated");

    // In a message the byte is shown, on one line.
    const Outcome missing =
        RunCommand(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                        QStringLiteral("exec \"$0\" --export \"$(printf 'no\\377\\nfolder/f.png')\""),
                                        QStringLiteral(RZ_PROGRAM)});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, CannotSave(QStringLiteral("no\\xff\\nfolder/f.png"), QStringLiteral("no such file or folder")));

    // The window's names are text: their UTF-8 bytes.
    EXPECT_EQ(WindowSave(P("ä.png")), QString());
    EXPECT_EQ(Content(P("\xC3\xA4.png")).substr(1, 3), "PNG");
    EXPECT_EQ(Entries(Bytes(dir_.path())), (std::vector<std::string>{"a\xEF\xBF\xBD.png", "a\xFF.png", "\xC3\xA4.png"}));
    ::unlink(latin1.c_str());
}

TEST_F(FileFaultTest, A255ByteNameIsReplacedAndA256ByteOneRefused)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    const std::string name255 = std::string(251, 'n') + ".png";
    const std::string name256 = std::string(252, 'n') + ".png";
    const std::string path = P(name255);
    WriteFile(path, "old");
    EXPECT_EQ(WindowSave(path), QString());
    EXPECT_EQ(Content(path).substr(1, 3), "PNG");
    WriteFile(path, "old");
    const Outcome run = Export(QFile::decodeName(path.c_str()));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Content(path).substr(1, 3), "PNG");
    const QString tooLong = QFile::decodeName(P(name256).c_str());
    EXPECT_EQ(Export(tooLong).err, CannotSave(tooLong, QStringLiteral("the file name is too long")));
    EXPECT_EQ(WindowSave(Bytes(tooLong)), CannotSaveReport(tooLong, QStringLiteral("der Dateiname ist zu lang")));
    EXPECT_EQ(Names(dir_.path()), QStringList{QString::fromStdString(name255)});
}

// ---------------------------------------------------------------------------
// The file system.

TEST_F(FileFaultTest, AFullDiskFailsAndKeepsTheOldFile)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    RZ_NEEDS_ROOT();
    const QString at = Path(QStringLiteral("small"));
    Tmpfs fs(at, "size=64k");
    RZ_MOUNT_OR_SKIP(fs);
    const std::string folder = Bytes(at);
    WriteFile(folder + "/fill", std::string(56 * 1024, 'f'));  // with the two files below, nothing left
    WriteFile(folder + "/old.svg", "old");
    WriteFile(folder + "/linked.pdf", "linked");
    ASSERT_EQ(::link((folder + "/linked.pdf").c_str(), (folder + "/second.pdf").c_str()), 0);
    const QStringList before = Names(at);
    // Figures larger than what is left: SVG and PDF (replaced, in place,
    // new), and a large PNG.
    for (const char* name : {"old.svg", "linked.pdf", "new.pdf", "new.svg"}) {
        SCOPED_TRACE(name);
        const QString path = at + QLatin1Char('/') + QString::fromLatin1(name);
        const Outcome run = Export(path);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, CannotSave(path, QStringLiteral("no space left on the disk")));
        EXPECT_EQ(WindowSave(Bytes(path)), CannotSaveReport(path, QStringLiteral("kein Platz mehr auf dem Datenträger")));
        EXPECT_EQ(Content(folder + "/old.svg"), "old");
        EXPECT_EQ(Content(folder + "/linked.pdf"), "linked");
        EXPECT_EQ(Names(at), before);
    }
    const Outcome png = Export(at + QStringLiteral("/big.png"), nullptr, {QStringLiteral("--size"), QStringLiteral("4000x4000")});
    EXPECT_EQ(png.err, CannotSave(at + QStringLiteral("/big.png"), QStringLiteral("no space left on the disk")));
    EXPECT_EQ(Names(at), before);
}

TEST_F(FileFaultTest, AReadOnlyFileSystemIsNamedAsSuch)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    RZ_NEEDS_ROOT();
    const QString at = Path(QStringLiteral("ro"));
    Tmpfs fs(at, "size=1m");
    RZ_MOUNT_OR_SKIP(fs);
    WriteFile(Bytes(at) + "/old.png", "old");
    ASSERT_TRUE(fs.ReadOnly());
    for (const char* name : {"old.png", "new.png"}) {
        const QString path = at + QLatin1Char('/') + QString::fromLatin1(name);
        EXPECT_EQ(Export(path).err, CannotSave(path, QStringLiteral("the file system is read-only")));
        EXPECT_EQ(WindowSave(Bytes(path)), CannotSaveReport(path, QStringLiteral("das Dateisystem ist schreibgeschützt")));
    }
    EXPECT_EQ(Content(Bytes(at) + "/old.png"), "old");
    EXPECT_EQ(Names(at), QStringList{QStringLiteral("old.png")});
}

// ---------------------------------------------------------------------------
// Other users: a link planted in a shared folder, owner, group and links.

// The program's own decision, whatever the kernel is set to: in a sticky
// folder that everyone may write, a link is followed only where it is the
// user's own or the folder owner's.
TEST(LinkRule, AFinalLinkInASharedFolderIsFollowedOnlyIfTheUsersOrTheFolderOwners)
{
    struct Case {
        unsigned folderMode, folderOwner, linkOwner, user;
        bool follow;
    };
    const Case cases[] = {
        {01777, 0, 1001, 1000, false},   // /tmp: another user's link
        {01777, 0, 1000, 1000, true},    // the user's own
        {01777, 0, 0, 1000, true},       // the folder owner's
        {01777, 0, 1001, 0, false},      // root, too, keeps off another's link
        {01733, 500, 1001, 1000, false}, // a hand-in folder: write and search for all
        {01733, 500, 500, 1000, true},   // the teacher's link there
        {01775, 0, 1001, 1000, true},    // sticky, the others may not write
        {00777, 0, 1001, 1000, true},    // everyone may write, not sticky
        {00755, 0, 1001, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.folderMode) + " " + std::to_string(c.linkOwner) + " " + std::to_string(c.user));
        EXPECT_EQ(MayFollowLink(c.folderMode | S_IFDIR, c.folderOwner, c.linkOwner, c.user), c.follow);
    }
}

// End to end where the kernel's own rule is off, so that only the program's
// keeps the link from being followed.
TEST_F(FileFaultTest, ALinkPlantedInASharedFolderIsNotFollowed)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    RZ_NEEDS_ROOT();
    if (ProtectedSymlinks() != "0")
        GTEST_SKIP() << "fs.protected_symlinks is '" << ProtectedSymlinks()
                     << "' here: the kernel keeps such links, not the program (the setting is never changed)";
    TestUsers users;
    RZ_USERS_OR_SKIP(users);
    ASSERT_EQ(::chmod(dir_.path().toLocal8Bit().constData(), 0755), 0);
    // The victim's own file, and a folder like /tmp (root's, sticky, for all).
    const std::string home = P("home");
    const std::string notes = home + "/notes.txt";
    ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
    WriteFile(notes, "the victim's notes");
    ASSERT_EQ(::chown(home.c_str(), users.victim.uid, users.victim.gid), 0);
    ASSERT_EQ(::chown(notes.c_str(), users.victim.uid, users.victim.gid), 0);
    const std::string shared = P("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    // The other user's link to it, and one of the victim's own.
    const std::string planted = shared + "/figure.png";
    const std::string own = shared + "/own.png";
    ASSERT_EQ(::symlink(notes.c_str(), planted.c_str()), 0);
    ASSERT_EQ(::lchown(planted.c_str(), users.other.uid, users.other.gid), 0);
    ASSERT_EQ(::symlink(notes.c_str(), own.c_str()), 0);
    ASSERT_EQ(::lchown(own.c_str(), users.victim.uid, users.victim.gid), 0);

    const QString path = QFile::decodeName(planted.c_str());
    const Outcome run = Export(path, &users.victim);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, CannotSave(path, QStringLiteral("permission denied")));
    {
        AsUser victim(users.victim);
        EXPECT_EQ(WindowSave(planted), CannotSaveReport(path, QStringLiteral("keine Berechtigung")));
    }
    // Root, too, is kept from following it.
    EXPECT_EQ(Export(path).err, CannotSave(path, QStringLiteral("permission denied")));
    EXPECT_EQ(WindowSave(planted), CannotSaveReport(path, QStringLiteral("keine Berechtigung")));
    EXPECT_EQ(Content(notes), "the victim's notes");
    EXPECT_EQ(Stat(planted).st_mode & S_IFMT, static_cast<mode_t>(S_IFLNK));

    // The victim's own link is followed: the file it names is written, the
    // link stays a link.
    EXPECT_EQ(Export(QFile::decodeName(own.c_str()), &users.victim).exitCode, 0);
    EXPECT_EQ(Content(notes).substr(1, 3), "PNG");
    WriteFile(notes, "again");
    {
        AsUser victim(users.victim);
        EXPECT_EQ(WindowSave(own), QString());
    }
    EXPECT_EQ(Content(notes).substr(1, 3), "PNG");
    EXPECT_EQ(Stat(own).st_mode & S_IFMT, static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(Stat(notes).st_uid, users.victim.uid);
    EXPECT_EQ((QStringList{QStringLiteral("figure.png"), QStringLiteral("own.png")}),
              Names(QFile::decodeName(shared.c_str())));
}

TEST_F(FileFaultTest, OwnerGroupModeAndHardLinksStay)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    RZ_NEEDS_ROOT();
    TestUsers users;
    RZ_USERS_OR_SKIP(users);
    ASSERT_EQ(::chmod(dir_.path().toLocal8Bit().constData(), 0755), 0);
    // A group folder: the victim's worksheet, writable for the group the
    // other user is in.
    const std::string folder = P("group");
    ASSERT_EQ(::mkdir(folder.c_str(), 0775), 0);
    ASSERT_EQ(::chown(folder.c_str(), users.victim.uid, users.groupGid), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);

    struct Case {
        const char* name;
        bool asOther;  // saved by the other user; else by root
        bool linked;   // with a second hard link
        mode_t mode;
    };
    const Case cases[] = {
        {"by root.png", false, false, 0640},
        {"by a colleague.png", true, false, 0664},
        {"linked.png", false, true, 0644},
    };
    for (const Case& c : cases) {
        for (const bool window : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (window ? " (window)" : " (command line)"));
            const std::string file = folder + "/" + c.name;
            const std::string second = folder + "/second name";
            ::unlink(second.c_str());
            WriteFile(file, "the old contents");
            ASSERT_EQ(::chown(file.c_str(), users.victim.uid, users.groupGid), 0);
            ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
            if (c.linked) {
                ASSERT_EQ(::link(file.c_str(), second.c_str()), 0);
            }
            const ino_t inode = Stat(file).st_ino;
            if (window) {
                std::optional<AsUser> as;
                if (c.asOther)
                    as.emplace(users.other);
                EXPECT_EQ(WindowSave(file), QString());
            } else {
                const Outcome run = Export(QFile::decodeName(file.c_str()), c.asOther ? &users.other : nullptr);
                EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            }
            const struct stat now = Stat(file);
            EXPECT_EQ(Content(file).substr(1, 3), "PNG");
            EXPECT_EQ(now.st_uid, users.victim.uid);
            EXPECT_EQ(now.st_gid, users.groupGid);
            EXPECT_EQ(now.st_mode & 07777, c.mode);
            if (c.linked) {
                EXPECT_EQ(now.st_ino, inode);
                EXPECT_EQ(now.st_nlink, 2u);
                EXPECT_EQ(Content(second), Content(file));
            }
            if (c.asOther) {  // written in place: the other user cannot give a file away
                EXPECT_EQ(now.st_ino, inode);
            }
        }
    }
    EXPECT_EQ(Names(QFile::decodeName(folder.c_str())),
              (QStringList{QStringLiteral("by a colleague.png"), QStringLiteral("by root.png"),
                           QStringLiteral("linked.png"), QStringLiteral("second name")}));
}

// ---------------------------------------------------------------------------
// File systems that cannot reserve space or keep owners (ext2, FAT), two
// savers at once, a power loss, ACLs and attributes.

// A file system that reserves nothing while it lives.
class NoReservation {
public:
    NoReservation() { g_noReservation = true; }
    ~NoReservation() { g_noReservation = false; }
};

TEST_F(FileFaultTest, WhereNoSpaceCanBeReservedTheFileIsGrownBeforeItIsWritten)
{
    // A file with a second hard link is written in place.
    const std::string file = P("linked.png");
    const std::string second = P("second name.png");
    const std::string old(1000, 'o');
    WriteFile(file, old);
    ASSERT_EQ(::link(file.c_str(), second.c_str()), 0);
    const QStringList before = Names(dir_.path());
    NoReservation ext2;
    // The disk full halfway through: the old content stays, under both names.
    {
        Inject inject("write", ENOSPC);
        const std::optional<WriteFailure> failure = WriteWholeFile(file, std::string(300000, 'n'));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->error, ENOSPC);
    }
    EXPECT_EQ(Content(file), old);
    EXPECT_EQ(Content(second), old);
    {
        Inject inject("write", ENOSPC);
        EXPECT_EQ(WindowSave(file), CannotSaveReport(QFile::decodeName(file.c_str()),
                                                     QStringLiteral("kein Platz mehr auf dem Datenträger")));
    }
    EXPECT_EQ(Content(file), old);
    EXPECT_EQ(Content(second), old);
    EXPECT_EQ(Names(dir_.path()), before);
    // With room, longer and shorter contents are written whole.
    for (const std::string& content : {std::string(300000, 'n'), std::string("short")}) {
        EXPECT_FALSE(WriteWholeFile(file, content));
        EXPECT_EQ(Content(file), content);
        EXPECT_EQ(Content(second), content);
    }
    EXPECT_EQ(WindowSave(file), QString());
    EXPECT_TRUE(WholePng(Content(second)));
    EXPECT_EQ(Stat(file).st_nlink, 2u);
}

// Fills the file system of `folder` to the last byte with a file "fill".
void Fill(const std::string& folder)
{
    const int fd = ::open((folder + "/fill").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last bytes of a cluster, then the disk is full.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::fsync(fd);
    ::close(fd);
}

TEST_F(FileFaultTest, AFullExt2OrFatDiskKeepsTheOldFileUnderEveryName)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    RZ_NEEDS_ROOT();
    std::string skipped;
    int mounted = 0;
    for (const char* type : {"ext2", "vfat"}) {
        SCOPED_TRACE(type);
        const QString name = QString::fromLatin1(type);
        const QString at = Path(name);
        ImageFs fs(Path(name + QStringLiteral(".img")), at, name, 8);
        if (!fs.Mounted()) {
            skipped += std::string(type) + ": " + fs.Why() + "; ";
            continue;
        }
        ++mounted;
        const bool links = name == QLatin1String("ext2");  // FAT has none
        const std::string folder = Bytes(at);
        const QString w = at + QStringLiteral("/w.png");
        const std::string file = Bytes(w), second = folder + "/w2.png";
        const Outcome first = Export(w, nullptr, {QStringLiteral("--ratio"), QStringLiteral("3")});
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
        if (links) {
            ASSERT_EQ(::link(file.c_str(), second.c_str()), 0);
        }
        Fill(folder);
        const std::string old = Content(file);
        ASSERT_TRUE(WholePng(old));
        const QStringList before = Names(at);
        const Outcome full = Export(w, nullptr, {QStringLiteral("--ratio"), QStringLiteral("8")});
        EXPECT_EQ(full.exitCode, 1);
        // fusefat answers a write to a full disk with EPERM.
        const bool fuse = fs.ThroughFuse();
        EXPECT_EQ(full.err, CannotSave(w, fuse ? QStringLiteral("operation not permitted")
                                               : QStringLiteral("no space left on the disk")));
        EXPECT_EQ(WindowSave(file, 8), CannotSaveReport(w, fuse ? QStringLiteral("Vorgang nicht erlaubt")
                                                                : QStringLiteral("kein Platz mehr auf dem Datenträger")));
        EXPECT_EQ(Content(file), old);
        if (links) {
            EXPECT_EQ(Content(second), old);
        }
        EXPECT_EQ(Names(at), before);
        // With room again: both saves whole, nothing beside them.
        ASSERT_EQ(::unlink((folder + "/fill").c_str()), 0);
        const Outcome roomy = Export(w, nullptr, {QStringLiteral("--ratio"), QStringLiteral("8")});
        EXPECT_EQ(roomy.exitCode, 0) << roomy.err.toStdString();
        EXPECT_TRUE(WholePng(Content(file)));
        EXPECT_EQ(WindowSave(file, 2), QString());
        EXPECT_TRUE(WholePng(Content(file)));
        if (links) {
            EXPECT_EQ(Content(second), Content(file));
        }
        EXPECT_EQ(Names(at), links ? (QStringList{QStringLiteral("lost+found"), QStringLiteral("w.png"), QStringLiteral("w2.png")})
                                   : QStringList{QStringLiteral("w.png")});
    }
    if (mounted == 0)
        GTEST_SKIP() << skipped;
    if (!skipped.empty())
        std::cout << "skipped: " << skipped << "\n";
}

// Whether the process `pid` waits for a lock: in fcntl(F_OFD_SETLKW), as
// the kernel tells its current system call.
bool WaitingForLock(qint64 pid)
{
    const QStringList call =
        QString::fromStdString(Content("/proc/" + std::to_string(pid) + "/syscall")).split(QLatin1Char(' '));
    return call.size() > 2 && call[0] == QString::number(SYS_fcntl) &&
           call[2] == QStringLiteral("0x%1").arg(F_OFD_SETLKW, 0, 16);
}

TEST_F(FileFaultTest, TwoSaversOfOneFileTakeTurns)
{
    // The second saver is the program itself, or the window's save in a
    // process of its own.
    RZ_SKIP_UNLESS_PROCESSES_START();
    if (Content("/proc/self/syscall") == "(none)")
        GTEST_SKIP() << "the kernel does not tell a process's system call (/proc/PID/syscall)";
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "command line");
        // Written in place: a second hard link.
        const std::string file = P("linked.png"), second = P("second.png");
        ::unlink(file.c_str());
        ::unlink(second.c_str());
        WriteFile(file, "the old contents");
        ASSERT_EQ(::link(file.c_str(), second.c_str()), 0);
        // The first saver (this process) is held at its truncate until the
        // second has started and waits for the lock, or has ended.
        QProcess other;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        other.setProcessEnvironment(env);
        bool waited = false;
        g_atTruncate = [&] {
            const QString path = QFile::decodeName(file.c_str());
            if (window)
                other.start(QStringLiteral(RZ_SAVE_FIGURE_HELPER), {path});
            else
                other.start(QStringLiteral(RZ_PROGRAM), {QStringLiteral("--export"), path});
            if (!other.waitForStarted())
                return;
            QElapsedTimer waiting;
            waiting.start();
            while (!waited && !other.waitForFinished(5) && waiting.elapsed() < 60000)
                waited = WaitingForLock(other.processId());
        };
        EXPECT_FALSE(WriteWholeFile(file, std::string(200000, 'f')));
        g_atTruncate = nullptr;
        EXPECT_TRUE(waited) << "the second saver did not wait for the first";
        ASSERT_TRUE(other.waitForFinished(60000));
        EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
        // The second's file, whole, under both names.
        EXPECT_TRUE(WholePng(Content(file)));
        EXPECT_EQ(Content(second), Content(file));
    }
}

TEST_F(FileFaultTest, ASavedFileSurvivesAPowerLoss)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    RZ_NEEDS_ROOT();
    if (QStandardPaths::findExecutable(QStringLiteral("xfs_io"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}).isEmpty())
        GTEST_SKIP() << "xfs_io is not installed";
    const QString image = Path(QStringLiteral("xfs.img"));
    const QString at = Path(QStringLiteral("xfs"));
    ImageFs fs(image, at, QStringLiteral("xfs"), 320);
    RZ_MOUNT_OR_SKIP(fs);
    const std::string folder = Bytes(at);
    // An old file, on the disk before.
    ASSERT_EQ(Export(at + QStringLiteral("/old.png"), nullptr, {QStringLiteral("--leg-a"), QStringLiteral("5")}).exitCode, 0);
    ASSERT_EQ(RunCommand(QStringLiteral("sync"), {QStringLiteral("-f"), at}).exitCode, 0);
    // Saved, and told so: a new file and the old one replaced, by the
    // command line and the window.
    ASSERT_EQ(Export(at + QStringLiteral("/new.png")).exitCode, 0);
    ASSERT_EQ(Export(at + QStringLiteral("/old.png")).exitCode, 0);
    ASSERT_EQ(WindowSave(folder + "/window.png"), QString());
    const std::string fresh = Content(folder + "/new.png"), replaced = Content(folder + "/old.png"),
                      window = Content(folder + "/window.png");
    // The power goes: the file system stops at once, nothing more written.
    const Outcome shutdown = RunCommand(QStringLiteral("xfs_io"), {QStringLiteral("-x"), QStringLiteral("-c"), QStringLiteral("shutdown"), at});
    if (shutdown.exitCode != 0)
        GTEST_SKIP() << "the kernel refuses the shutdown: " << shutdown.err.toStdString();
    ASSERT_TRUE(fs.Remount(image));
    EXPECT_EQ(Content(folder + "/new.png"), fresh);
    EXPECT_EQ(Content(folder + "/old.png"), replaced);
    EXPECT_EQ(Content(folder + "/window.png"), window);
    EXPECT_TRUE(WholePng(fresh));
}

TEST_F(FileFaultTest, AFileWithAnAclAttributesOrFlagsIsReplacedWholeAndKeepsThem)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    if (QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("chattr")).isEmpty())
        GTEST_SKIP() << "setfacl (acl) or chattr (e2fsprogs) is not installed";
    const std::string file = P("class 7b.png");
    const QString path = QFile::decodeName(file.c_str());
    WriteFile(file, "the old contents");
    const std::string note = "kept";
    if (::setxattr(file.c_str(), "user.note", note.data(), note.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
    if (RunCommand(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:4000123:rw"), path}).exitCode != 0)
        GTEST_SKIP() << "this file system keeps no ACLs";
    const bool flags = RunCommand(QStringLiteral("chattr"), {QStringLiteral("+d"), path}).exitCode == 0;
    const auto acl = [&] { return RunCommand(QStringLiteral("getfacl"), {QStringLiteral("--omit-header"), path}).out; };
    const auto attributes = [&] { return RunCommand(QStringLiteral("lsattr"), {QStringLiteral("-d"), path}).out.section(QLatin1Char(' '), 0, 0); };
    const QString aclBefore = acl(), flagsBefore = attributes();
    ASSERT_TRUE(aclBefore.contains(QStringLiteral("user:4000123:rw-"))) << aclBefore.toStdString();
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "command line");
        const ino_t inode = Stat(file).st_ino;
        if (window) {
            EXPECT_EQ(WindowSave(file), QString());
        } else {
            EXPECT_EQ(Export(path).exitCode, 0);
        }
        EXPECT_TRUE(WholePng(Content(file)));
        // A new file took the old one's place: never half written.
        EXPECT_NE(Stat(file).st_ino, inode);
        EXPECT_EQ(acl(), aclBefore);
        char value[16] = {};
        EXPECT_EQ(::getxattr(file.c_str(), "user.note", value, sizeof value), static_cast<ssize_t>(note.size()));
        EXPECT_EQ(std::string(value), note);
        if (flags) {
            EXPECT_EQ(attributes(), flagsBefore);
            EXPECT_TRUE(flagsBefore.contains(QLatin1Char('d'))) << flagsBefore.toStdString();
        }
    }
    EXPECT_EQ(Names(dir_.path()), QStringList{QStringLiteral("class 7b.png")});
}

// ---------------------------------------------------------------------------
// Names, hand-in folders, left-overs and messages.

TEST_F(FileFaultTest, AByteOrderMarkInANameReachesTheFileSystem)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    WriteFile(P("Klasse7b.png"), "unrelated");
    for (const std::string name : {"Klasse7\xEF\xBB\xBF" "b.png", "\xEF\xBB\xBF" "Klasse7b.png"}) {
        SCOPED_TRACE(name);
        const Outcome run = Export(QFile::decodeName(P(name).c_str()));
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(WholePng(Content(P(name))));
    }
    EXPECT_EQ(WindowSave(P("\xEF\xBB\xBF" "w.png")), QString());
    EXPECT_EQ(Content(P("Klasse7b.png")), "unrelated");
    EXPECT_EQ(Entries(Bytes(dir_.path())), (std::vector<std::string>{"Klasse7b.png", "Klasse7\xEF\xBB\xBF" "b.png",
                                                                      "\xEF\xBB\xBF" "Klasse7b.png", "\xEF\xBB\xBF" "w.png"}));
}

TEST_F(FileFaultTest, AHandInFolderCanBeSavedInto)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    // As root: the teacher's folder (root's), mode 1733, and a pupil; else
    // this user's own folder that it may write and search, not read.
    std::optional<TestUsers> users;
    const Account* pupil = nullptr;
    const std::string folder = P("hand-in");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    if (::geteuid() == 0) {
        users.emplace();
        RZ_USERS_OR_SKIP(*users);
        pupil = &users->victim;
        ASSERT_EQ(::chmod(dir_.path().toLocal8Bit().constData(), 0755), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 01733), 0);
    } else {
        ASSERT_EQ(::chmod(folder.c_str(), 0333), 0);
    }
    const QString mine = QFile::decodeName((folder + "/pupil.png").c_str());
    for (int time = 0; time < 2; ++time) {  // new, then replaced
        const Outcome run = Export(mine, pupil);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        std::optional<AsUser> as;
        if (pupil != nullptr)
            as.emplace(*pupil);
        EXPECT_EQ(WindowSave(folder + "/window.png"), QString());
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"pupil.png", "window.png"}));
    for (const char* name : {"/pupil.png", "/window.png"}) {
        EXPECT_TRUE(WholePng(Content(folder + name))) << name;
        EXPECT_EQ(Stat(folder + name).st_uid, pupil != nullptr ? pupil->uid : ::geteuid());
    }
}

TEST_F(FileFaultTest, TemporaryFilesOfEndedSaversAreRemovedAtTheNextSave)
{
    // A process that has ended: a child, waited for.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string stale = TemporaryFileName(ended);
    const std::string running = TemporaryFileName(::getppid());  // its writer still runs
    std::string foreign = TemporaryFileName(ended);               // another machine's
    foreign.replace(foreign.find('-', std::string(".rechtwinkliges-zuvazaz-saving-").size()) + 1, 8, "zzzzzzzz");
    // What the name says.
    EXPECT_EQ(stale.rfind(".rechtwinkliges-zuvazaz-saving-" + std::to_string(ended) + "-", 0), 0u) << stale;
    EXPECT_EQ(TemporaryFileWriter(stale), std::optional<long>(ended));
    EXPECT_EQ(TemporaryFileWriter(foreign), std::nullopt);
    EXPECT_EQ(TemporaryFileWriter(".rz-abcdefgh"), std::nullopt);
    EXPECT_EQ(TemporaryFileWriter("notes.txt"), std::nullopt);
    const std::vector<std::string> kept = {".rz-abcdefgh", foreign, running, "notes.txt"};
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "command line");
        for (const std::string& name : kept)
            WriteFile(P(name), "someone's");
        WriteFile(P(stale), "left by a save that was killed");
        if (window) {
            EXPECT_EQ(WindowSave(P("figure.png")), QString());
        } else {
            if (!ProcessStartProblem().isEmpty())
                continue;
            EXPECT_EQ(Export(Path(QStringLiteral("figure.png"))).exitCode, 0);
        }
        std::vector<std::string> expected = kept;
        expected.push_back("figure.png");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Entries(Bytes(dir_.path())), expected);
        for (const std::string& name : kept)
            EXPECT_EQ(Content(P(name)), "someone's");
    }
}

TEST(WriteFailureText, AnErrorWithoutWordsOfItsOwnIsNumberedWithTheSystemsText)
{
    const QString system = QStringLiteral("Invalid cross-device link");
    const QString n = QString::number(EXDEV);
    struct Case {
        Language language;
        QString text;
    };
    const Case cases[] = {
        {Language::German, QStringLiteral("Fehler %1 (%2)")}, {Language::French, QStringLiteral("erreur %1 (%2)")},
        {Language::English, QStringLiteral("error %1 (%2)")}, {Language::Latin, QStringLiteral("erratum %1 (%2)")},
        {Language::Russian, QStringLiteral("ошибка %1 (%2)")}, {Language::Dutch, QStringLiteral("fout %1 (%2)")},
        {Language::Spanish, QString::fromUtf8("error n.º %1 (%2)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteFailureText(EXDEV, system.toStdString(), c.language), c.text.arg(n, system));
    // Known ones keep their own words.
    EXPECT_EQ(WriteFailureText(ENOSPC, "No space left on device", Language::English),
              QStringLiteral("no space left on the disk"));
}

TEST_F(FileFaultTest, AnUnknownErrorIsNumberedInTheWindowsReport)
{
    const std::string old = P("old.png");
    WriteFile(old, "the old contents");
    Inject inject("write", EXDEV);
    EXPECT_EQ(WindowSave(old), CannotSaveReport(QFile::decodeName(old.c_str()),
                                                QStringLiteral("Fehler %1 (%2)").arg(EXDEV).arg(QString::fromLocal8Bit(std::strerror(EXDEV)))));
    EXPECT_EQ(Content(old), "the old contents");
}

TEST_F(FileFaultTest, ControlAndDirectionMarksInANameAreShownEscaped)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    // A name that would show as "...exe.png" the other way round, with a
    // bell and an escape.
    const QString name = Path(QString::fromUtf8("no folder/a\u202Egnp.exe\u2066\u200F\x07\x1B.png"));
    const QString shown = Path(QStringLiteral("no folder/a\\u202egnp.exe\\u2066\\u200f\\u0007\\u001b.png"));
    EXPECT_EQ(ShownName(name), shown);
    const Outcome run = Export(name);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, CannotSave(shown, QStringLiteral("no such file or folder")));
    EXPECT_EQ(WindowSave(Bytes(name)), CannotSaveReport(shown, QStringLiteral("Datei oder Ordner nicht gefunden")));
    // Any other line of the command line, too.
    EXPECT_EQ(OneLine(QString::fromUtf8("x\u061Cy\u202Az")), QStringLiteral("x\\u061cy\\u202az"));
}

// ---------------------------------------------------------------------------
// The process killed while it writes; the help into a full output.

TEST_F(FileFaultTest, AProcessKilledWhileItWritesLeavesNoFile)
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        GTEST_SKIP() << "strace is not installed";
    // strace kills the program with SIGKILL at the call named: the first
    // write of the file, or the flush after the last; the command line at a
    // size that makes the file large, and the window's save.
    for (const bool window : {false, true}) {
        for (const char* call : {"pwrite64", "fsync"}) {
            for (const char* name : {"old.png", "new.png"}) {
            SCOPED_TRACE(std::string(window ? "window " : "command line ") + call + " " + name);
            const std::string old = P("old.png");
            WriteFile(old, "the old contents");
            const QString log = Path(QStringLiteral("strace.log"));
            const QString path = Path(QString::fromLatin1(name));
            const Outcome run = RunCommand(QStringLiteral("strace"),
                                    QStringList{QStringLiteral("-f"), QStringLiteral("-o"), log, QStringLiteral("-e"),
                                     QStringLiteral("trace=openat,%1").arg(QString::fromLatin1(call)),
                                     QStringLiteral("-e"),
                                     QStringLiteral("inject=%1:signal=KILL:when=1").arg(QString::fromLatin1(call))} +
                                        (window ? QStringList{QStringLiteral(RZ_SAVE_FIGURE_HELPER), path}
                                                : QStringList{QStringLiteral(RZ_PROGRAM), QStringLiteral("--export"), path,
                                                              QStringLiteral("--size"), QStringLiteral("4000x3000")}));
            const QString trace = QString::fromStdString(Content(Bytes(log)));
            ::unlink(Bytes(log).c_str());
            if (!trace.contains(QStringLiteral("+++")))
                GTEST_SKIP() << "strace cannot trace here: " << run.err.toStdString();
            // Killed at that call, after the file was opened in its folder.
            EXPECT_TRUE(trace.contains(QStringLiteral("+++ killed by SIGKILL +++"))) << trace.toStdString();
            EXPECT_TRUE(trace.contains(dir_.path())) << trace.toStdString();
            EXPECT_EQ(Content(old), "the old contents");
            EXPECT_EQ(Names(dir_.path()), QStringList{QStringLiteral("old.png")});
            }
        }
    }
}

TEST(CommandLineOutput, HelpOrVersionIntoAFullOutputIsAFailure)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const Outcome full = RunCommand(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" $1 >/dev/full"),
                                                            QStringLiteral(RZ_PROGRAM), QString::fromLatin1(option)});
        EXPECT_EQ(full.exitCode, 1);
        EXPECT_EQ(full.err, QStringLiteral("rechtwinkliges-zuvazaz: the text cannot be written to the standard output: "
                                           "no space left on the disk\n"));
        const Outcome fine = RunCommand(QStringLiteral(RZ_PROGRAM), {QString::fromLatin1(option)});
        EXPECT_EQ(fine.exitCode, 0);
        EXPECT_FALSE(fine.out.isEmpty());
    }
}

TEST(CommandLineOutput, TheReasonSpeaksTheMessageLanguage)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
    struct Case {
        const char* lang;
        const char* line;
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", "rechtwinkliges-zuvazaz: Невозможно сохранить 'no/such/folder/f.png': нет такого файла или папки\n"},
        {"es_ES.UTF-8", "rechtwinkliges-zuvazaz: No se puede guardar 'no/such/folder/f.png': no existe el archivo o la carpeta\n"},
        {"C.UTF-8", "rechtwinkliges-zuvazaz: 'no/such/folder/f.png' cannot be saved: no such file or folder\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const Outcome run = RunCommand(QStringLiteral(RZ_PROGRAM), {QStringLiteral("--export"), QStringLiteral("no/such/folder/f.png")},
                                       QString::fromLatin1(c.lang));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QString::fromUtf8(c.line));
    }
}

// Memory runs out while the figure is drawn (the picture of 16384 x 16384
// device pixels, 1 GB, is had; the drawing area's of the same size is not,
// under an address-space limit of 1.9 GB): the file is named, in the
// user's language.
TEST(CommandLineOutput, OutOfMemoryNamesTheFileInTheUsersLanguage)
{
    // The command line's path runs the program itself.
    RZ_SKIP_UNLESS_PROCESSES_START();
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit under an address-space limit";
#else
    if (QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty())
        GTEST_SKIP() << "prlimit (util-linux) is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("large.png"));
    struct Case {
        const char* lang;
        const char* line;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", "rechtwinkliges-zuvazaz: '%1' ne peut pas être enregistré : mémoire insuffisante\n"},
        {"C.UTF-8", "rechtwinkliges-zuvazaz: '%1' cannot be saved: not enough memory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const Outcome run = RunCommand(QStringLiteral("prlimit"),
                                       {QStringLiteral("--as=%1").arg(1900ll * 1024 * 1024), QStringLiteral(RZ_PROGRAM),
                                        QStringLiteral("--export"), file, QStringLiteral("--size"),
                                        QStringLiteral("8192x8192"), QStringLiteral("--ratio"), QStringLiteral("2")},
                                       QString::fromLatin1(c.lang));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QString::fromUtf8(c.line).arg(file));
    }
    EXPECT_FALSE(QFile::exists(file));
#endif
}

// Arguments as bytes and messages on one line, as the command line keeps them.
TEST(CommandLineOutput, ArgumentBytesComeBackExactlyAndMessagesStayOneLine)
{
    const char* const arguments[] = {"plain.png", "\xEF\xBB\xBF", "Klasse7\xEF\xBB\xBF" "b.png", "\xC3\xA4.png", "a\xFF.png", "\xED\xA0\x80.png", "\xF0\x9F\x98\x80",
                                     "\xC0\xAF", "\xE2\x82", "tab\there"};
    for (const char* bytes : arguments) {
        SCOPED_TRACE(bytes);
        const QString text = ArgumentText(bytes);
        EXPECT_EQ(ArgumentPath(text).native(), std::string(bytes));
        EXPECT_FALSE(OneLine(text).contains(QLatin1Char('\n')));
    }
    EXPECT_EQ(ArgumentText("\xC3\xA4"), QStringLiteral("ä"));
    EXPECT_EQ(OneLine(ArgumentText("a\xFF\nb\x1B\xE2\x80\xA8")), QStringLiteral("a\\xff\\nb\\u001b\\u2028"));
}

} // namespace
} // namespace rz::test
