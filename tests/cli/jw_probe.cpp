// Stands in for the window in the batch-file test (the Windows window does
// not exist yet): it starts as the window does, reading JWC_TEMP.TXT from the
// folder of its own executable, and writes the report's four pages of what it
// read to jw-probe.txt beside itself, then the layer-group and layer names it
// read, so that the test can see which file the program started by the batch
// file read and how its names were decoded.

#include <filesystem>
#include <fstream>
#include <string>

#include "area_run.h"
#include "codepage.h"
#include "files.h"
#include "report_pages.h"
#include "tjgdata.h"

int main() {
    const std::filesystem::path folder = sa::TextToPath(sa::ExecutablePath()).parent_path();
    sa::TJGdata store;
    std::string why;
    std::string text;
    if (store.OpenTempFile(sa::PathToText(folder / "JWC_TEMP.TXT"), &why)) {
        text = sa::ReportAllPages(sa::RunAreas(store, sa::AreaChoices()));
        text += "names:";
        for (const std::u16string& name : store.LGrpName)
            text += " " + sa::EncodeUtf8(name);
        for (const std::u16string& name : store.LayName)
            text += name.empty() ? "" : " " + sa::EncodeUtf8(name);
        text += "\n";
    } else {
        text = "cannot read JWC_TEMP.TXT: " + why + "\n";
    }
    // Written under another name and renamed, so the test never sees half.
    const std::filesystem::path part = folder / "jw-probe.part";
    {
        std::ofstream out(part, std::ios::binary);
        out << text;
        if (!out.flush())
            return 1;
    }
    std::error_code ec;
    std::filesystem::rename(part, folder / "jw-probe.txt", ec);
    return ec ? 1 : 0;
}
