// solid-area.exe: totals the solid areas of the Jw_cad selection handed over
// as JWC_TEMP.TXT beside the executable and shows them in one window. The
// program reads no arguments.

#include <windows.h>

#include "excel_com_host.h"
#include "win_form1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    sa::WinForm1 form({}, [] { return sa::MakeExcelComHost(); });
    if (!form.Create(showCommand))
        return 1;
    return sa::WinForm1::RunMessageLoop(form);
}
