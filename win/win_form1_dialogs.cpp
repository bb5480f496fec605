// TForm1View: message boxes and the system's file dialogs.

#include <windows.h>

#include <commdlg.h>

#include <algorithm>
#include <optional>

#include "win_form1.h"
#include "win_text.h"

namespace sa {

void WinForm1::ShowInformation(const Text& text, const Text& title) {
    MessageBoxW(Handle, ToW(text).c_str(), ToW(title).c_str(), MB_OK | MB_ICONINFORMATION);
}

namespace {

// The system's file dialog: open (the file must exist) or save (asks before
// replacing a file; defaultExtension added to a name without one). filter is
// "description|patterns"; the chosen file's full path, or nothing when
// cancelled.
std::optional<Text> FileDialog(HWND owner, bool save, const Text& filterText, const Text& folder,
                               const Text& fileName, const wchar_t* defaultExtension) {
    // "description|patterns" becomes the NUL-separated pairs of the dialog.
    std::wstring filter = ToW(filterText);
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    filter.push_back(L'\0');
    const std::wstring initialDir = ToW(folder);
    std::wstring file = ToW(fileName);
    file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    ofn.lpstrDefExt = defaultExtension;
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_ENABLESIZING |
                (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    if (!(save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn)))
        return std::nullopt;
    file.resize(wcslen(file.c_str()));
    return FromW(file);
}

} // namespace

std::optional<Text> WinForm1::ChooseWorkbookFile(const Text& folder, const Text& fileName,
                                                 const Text& filter) {
    return FileDialog(Handle, false, filter, folder, fileName, nullptr);
}

std::optional<Text> WinForm1::ChooseBookFile(const Text& folder, const Text& fileName) {
    return FileDialog(Handle, true, kBookFilter, folder, fileName, L"xlsx");
}

void WinForm1::ShowError(const Text& text) {
    // The standard error report: the program's name over the error's text.
    MessageBoxW(Handle && IsWindow(Handle) ? Handle : nullptr, ToW(text).c_str(),
                reinterpret_cast<const wchar_t*>(kFormTitle), MB_OK | MB_ICONERROR);
}

} // namespace sa
