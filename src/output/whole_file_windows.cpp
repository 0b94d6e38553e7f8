// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file writer on Windows: the content into a temporary file beside
// the target (short name), flushed, then ReplaceFileW (which keeps the old
// file's ACL, owner and attributes) or MoveFileExW for a new file. A file
// reached through a reparse point (symbolic link, junction) or with several
// hard links is written in place after its space has been reserved.
#include "output/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <random>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace rz {

namespace {

// Folds many system codes into the few errno values WriteFailure carries, so that a locked file
// and a denied one both come out as EACCES. Codes not listed become EIO; the text made in Failure
// still comes from the original code.
int ErrnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return EIO;
    }
}

// Takes the code as an argument, so callers read GetLastError() before the calls in here can
// overwrite it.
WriteFailure Failure(const char* call, DWORD error)
{
    WriteFailure failure;
    failure.error = ErrnoOf(error);
    failure.call = call;
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer. IGNORE_INSERTS leaves placeholders such as %1 alone, since no arguments are passed
    // for them.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length > 0) {
        // The first call measures and the second converts. The length is passed explicitly, so no
        // terminating zero is counted or written into the string.
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
        failure.reason.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), failure.reason.data(), size, nullptr, nullptr);
        // System messages usually end in a full stop and a line break: "Access is denied.\r\n"
        // becomes "Access is denied".
        while (!failure.reason.empty() && (failure.reason.back() == '\n' || failure.reason.back() == '\r' ||
                                           failure.reason.back() == '.'))
            failure.reason.pop_back();
    }
    // Still null if no message was found; LocalFree accepts that, and the reason then stays empty.
    LocalFree(text);
    return failure;
}

// Sole owner of a file handle, not copyable so that it is closed once. INVALID_HANDLE_VALUE, which
// CreateFileW returns on failure, marks it as empty.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (valid())
            CloseHandle(h_);
    }
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    // Empties the object before closing, so the destructor does not close the same handle again
    // even when this close fails.
    bool Close()
    {
        const HANDLE h = h_;
        h_ = INVALID_HANDLE_VALUE;
        return CloseHandle(h) != 0;
    }

private:
    HANDLE h_;
};

std::optional<WriteFailure> WriteAll(HANDLE file, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // WriteFile takes a 32-bit length, so content goes out in pieces of at most 1 GiB: 2.5 GiB
        // takes at least three calls, of 1, 1 and 0.5 GiB.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr))
            return Failure("WriteFile", GetLastError());
        if (written == 0)
            return Failure("WriteFile", ERROR_DISK_FULL);
        done += written;
    }
    return std::nullopt;
}

// Expects a freshly opened handle with its file pointer at 0. After WriteAll the pointer stands at
// the content's end, and SetEndOfFile cuts there: 4 bytes written over an old 10 leave a file of
// 4.
std::optional<WriteFailure> Finish(Handle& file, std::string_view bytes)
{
    if (auto failure = WriteAll(file.get(), bytes))
        return failure;
    if (!SetEndOfFile(file.get()))
        return Failure("SetEndOfFile", GetLastError());
    if (!FlushFileBuffers(file.get()))
        return Failure("FlushFileBuffers", GetLastError());
    if (!file.Close())
        return Failure("CloseHandle", GetLastError());
    return std::nullopt;
}

// Reserves the space: the file's allocation grows to the content's size.
std::optional<WriteFailure> Reserve(HANDLE file, std::size_t size)
{
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
    if (!SetFileInformationByHandle(file, FileAllocationInfo, &allocation, sizeof allocation)) {
        const DWORD error = GetLastError();
        // Only a full disk counts as failure. Where the space can't be reserved for another
        // reason, writing goes on and reports its own errors.
        if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL)
            return Failure("SetFileInformationByHandle", error);
    }
    return std::nullopt;
}

// `folder` must be empty or end in a separator, as the name is simply appended.
std::wstring TemporaryName(const std::wstring& folder)
{
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::wstring name = folder + L".rz-";
    for (int i = 0; i < 8; ++i)
        name += kLetters[random() % (sizeof kLetters / sizeof kLetters[0] - 1)];
    return name;
}

} // namespace

std::optional<WriteFailure> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::wstring target = path.native();
    const std::filesystem::path parent = path.parent_path();
    std::wstring folder = parent.empty() ? std::wstring() : parent.native();
    // A bare file name leaves the folder empty, so the temporary file lands in the current
    // directory like the target.
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';

    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Failure("CreateFileW", ERROR_DIRECTORY);
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        return Failure("CreateFileW", ERROR_ACCESS_DENIED);

    bool inPlace = false;
    if (exists) {
        // Opened for writing to learn early whether the file may be changed, and without following
        // a link, so that the link itself is examined. The handle closes with this block; held
        // longer, its share mode would block the later open for writing.
        Handle old(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!old.valid())
            return Failure("CreateFileW", GetLastError());
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(old.get(), &info))
            return Failure("GetFileInformationByHandle", GetLastError());
        inPlace = info.nNumberOfLinks > 1 || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    }
    if (inPlace) {
        // Without the reparse flag this open follows the link to the file behind it.
        Handle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid())
            return Failure("CreateFileW", GetLastError());
        if (auto failure = Reserve(file.get(), bytes.size()))
            return failure;
        return Finish(file, bytes);
    }

    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = TemporaryName(folder);
        // CREATE_NEW fails on a name already taken, and the loop then draws another, up to 100
        // times.
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return Failure("CreateFileW", GetLastError());
    }
    Handle file(created);
    if (!file.valid())
        return Failure("CreateFileW", ERROR_FILE_EXISTS);
    const auto drop = [&] { DeleteFileW(temporary.c_str()); };
    if (auto failure = Reserve(file.get(), bytes.size())) {
        // Opened without sharing, the file can't be deleted until this handle is closed.
        file.Close();
        drop();
        return failure;
    }
    if (auto failure = Finish(file, bytes)) {
        drop();
        return failure;
    }
    // Takes off the hidden and temporary attributes before the file gets its final name.
    SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
    // MoveFileExW is not told to replace, so a target that appeared in the meantime makes it fail
    // instead of being overwritten.
    const BOOL replaced = exists ? ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                                 : MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!replaced) {
        // Read before drop(), whose DeleteFileW may change the last error.
        const DWORD error = GetLastError();
        drop();
        return Failure(exists ? "ReplaceFileW" : "MoveFileExW", error);
    }
    return std::nullopt;
}

} // namespace rz
