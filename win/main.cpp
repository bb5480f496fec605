// solid-area.exe: totals the solid areas of a Jw_cad selection and shows them
// in one window. Without arguments it reads JWC_TEMP.TXT beside the
// executable; "FILE" reads that file, "--own-copy FILE" reads the batch
// file's copy and removes it.

#include <windows.h>

#include <shellapi.h>

#include <vector>

#include "excel_com_host.h"
#include "win_escape_probe.h"
#include "win_form1.h"

namespace {

std::vector<sa::Text> CommandLineArguments() {
    std::vector<sa::Text> args;
    int count = 0;
    if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            args.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
        LocalFree(argv);
    }
    return args;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    // Esc stops a long area run, which holds the window's thread.
    sa::SetEscapeProbe(sa::WindowEscapeProbe());
    sa::WinForm1 form({}, [] { return sa::MakeExcelComHost(); });
    form.Form1.SetSelectionSource(sa::SelectionSourceFromArguments(CommandLineArguments()));
    if (!form.Create(showCommand))
        return 1;
    return sa::WinForm1::RunMessageLoop(form);
}
