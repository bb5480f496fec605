#pragma once
// Selections written as the host writes them, the drawing program run on
// them, and what it wrote read back by the tool's own reader.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codepage.h"
#include "draw_run.h"
#include "files.h"
#include "tjgdata.h"

namespace sa::test {

class DrawFolder {
public:
    DrawFolder() {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = base / ("sa_draw_" + std::to_string(random()));
            std::error_code ec;
            if (std::filesystem::create_directory(path_, ec))
                return;
        }
        ADD_FAILURE() << "no temporary folder in " << base;
    }
    ~DrawFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    DrawFolder(const DrawFolder&) = delete;
    DrawFolder& operator=(const DrawFolder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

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

inline DrawRequest Table(std::int32_t page) {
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

} // namespace sa::test
