#pragma once
// Selections written as the host writes them, the drawing program run on
// them, and what it wrote read back by the tool's own reader.

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codepage.h"
#include "draw_run.h"
#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"
#include "tjgdata.h"

namespace sa::test {

// Lines (UTF-8 in the source) written as the host writes them: code page
// 932 with CR LF.
inline void WriteSelection(const std::filesystem::path& p, const std::vector<std::string>& lines) {
    std::vector<Text> decoded;
    for (const std::string& l : lines)
        decoded.push_back(DecodeUtf8(l));
    WriteBytes(p, EncodeTextLines(decoded, false));
}

// The bundled sample selection with a picked point 1 after its header.
inline std::vector<std::string> SampleWithPoint(const std::string& point) {
    std::vector<Text> lines;
    EXPECT_TRUE(
        ReadTextFileLines(PathToText(SOLID_AREA_TEST_DATA_DIR "/sample/JWC_TEMP.TXT"), lines));
    std::vector<std::string> out;
    for (const Text& l : lines) {
        out.push_back(EncodeUtf8(l));
        if (!point.empty() && l.rfind(u"hn ", 0) == 0)
            out.push_back(point);
    }
    return out;
}

// The file the program wrote, read back: raw lines and the store.
struct Written {
    std::vector<Text> lines;
    TJGdata store;
};

inline Written DrawAndReadBack(const std::filesystem::path& file, const DrawRequest& request) {
    std::string why;
    EXPECT_TRUE(DrawSelectionFile(PathToText(file), request, &why)) << why;
    Written w;
    EXPECT_TRUE(ReadTextFileLines(PathToText(file), w.lines));
    EXPECT_TRUE(w.store.OpenTempFile(PathToText(file)));
    return w;
}

inline DrawRequest Table(ResultPage page = ResultPage::KindTotals) {
    DrawRequest r;
    r.mode = DrawMode::Table;
    r.page = page;
    return r;
}

inline DrawRequest Labels() {
    DrawRequest r;
    r.mode = DrawMode::Labels;
    return r;
}

inline DrawRequest Sheet() {
    DrawRequest r;
    r.mode = DrawMode::Sheet;
    return r;
}

} // namespace sa::test
