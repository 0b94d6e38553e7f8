// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests under Wine: prints what the controls of a shown top-level
// window say, so that a test reads a dialog's buttons and fields as the
// system holds them rather than off the screen.
//
//   window_texts.exe <title>
//
// One line per child window of every visible top-level window whose title
// starts with <title>: its class, a tab, its text (UTF-8; line ends shown as
// "\n", at most 200 characters). Exit code 1 when there is no such window.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

// Another process's window answers WM_GETTEXT; GetWindowText would give
// only the captions the system keeps.
std::wstring TextOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 2000, &copied))
        return {};
    text.resize(copied);
    return text;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM)
{
    wchar_t kind[256] = {};
    GetClassNameW(child, kind, 256);
    std::wstring text = TextOf(child).substr(0, 200);
    for (std::size_t at = 0; (at = text.find_first_of(L"\r\n", at)) != std::wstring::npos;)
        text.replace(at, 1, text[at] == L'\n' ? L"\\n" : L"");
    std::printf("%s\t%s\n", Utf8(kind).c_str(), Utf8(text).c_str());
    return TRUE;
}

const wchar_t* wanted = nullptr;
int found = 0;

BOOL CALLBACK VisitTopLevel(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || TextOf(window).rfind(wanted, 0) != 0)
        return TRUE;
    ++found;
    EnumChildWindows(window, PrintChild, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_texts.exe <title>\n");
        return 2;
    }
    wanted = argv[1];
    EnumWindows(VisitTopLevel, 0);
    std::fflush(stdout);
    return found > 0 ? 0 : 1;
}
