// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/save_dialog.h"

#include <QDir>
#include <QWidget>

#include <windows.h>
#include <shobjidl.h>

#include <string>
#include <vector>

namespace rz {

namespace {

// Releases a COM interface when it goes out of scope.
template <typename T>
class Held {
public:
    Held() = default;
    ~Held()
    {
        if (p_ != nullptr)
            p_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    T** out() { return &p_; }
    void** outVoid() { return reinterpret_cast<void**>(&p_); }

private:
    T* p_ = nullptr;
};

std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

// "PNG image (*.png)": the pattern in the last parentheses, "*.png".
QString PatternOf(const QString& filter)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return QStringLiteral("*.*");
    return filter.mid(open + 1, close - open - 1).trimmed();
}

} // namespace

std::optional<SaveChoice> AskFileToSave(QWidget& parent, const SaveRequest& request)
{
    Held<IFileSaveDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                                dialog.outVoid())))
        return std::nullopt;

    // The type list: each filter's text as Qt would show it, its pattern.
    std::vector<std::wstring> names, patterns;
    for (const QString& filter : request.filters) {
        names.push_back(Wide(filter));
        patterns.push_back(Wide(PatternOf(filter)));
    }
    std::vector<COMDLG_FILTERSPEC> types;
    for (std::size_t i = 0; i < names.size(); ++i)
        types.push_back({names[i].c_str(), patterns[i].c_str()});
    if (!types.empty()) {
        dialog->SetFileTypes(static_cast<UINT>(types.size()), types.data());
        dialog->SetFileTypeIndex(1);
    }
    // With a default extension set, the dialog itself swaps a name's
    // extension for the chosen type's and gives a name typed without one the
    // type's.
    if (!request.suffixes.isEmpty())
        dialog->SetDefaultExtension(Wide(request.suffixes.first()).c_str());
    dialog->SetTitle(Wide(request.caption).c_str());
    dialog->SetFileName(Wide(request.name).c_str());
    Held<IShellItem> folder;
    if (!request.folder.isEmpty() &&
        SUCCEEDED(SHCreateItemFromParsingName(Wide(QDir::toNativeSeparators(request.folder)).c_str(), nullptr,
                                              IID_IShellItem, folder.outVoid())))
        dialog->SetFolder(folder.get());
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_OVERWRITEPROMPT | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST | FOS_NOCHANGEDIR);

    const HWND owner = reinterpret_cast<HWND>(parent.window()->winId());
    if (FAILED(dialog->Show(owner)))
        return std::nullopt; // cancelled (or the dialog could not be shown)
    Held<IShellItem> result;
    if (FAILED(dialog->GetResult(result.out())))
        return std::nullopt;
    PWSTR path = nullptr;
    if (FAILED(result->GetDisplayName(SIGDN_FILESYSPATH, &path)) || path == nullptr)
        return std::nullopt;
    SaveChoice choice;
    choice.path = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    UINT index = 1;
    if (SUCCEEDED(dialog->GetFileTypeIndex(&index)) && index >= 1 && index <= types.size())
        choice.filter = static_cast<int>(index - 1);
    return choice;
}

} // namespace rz
