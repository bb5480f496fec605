// Time of the page export against a real headless LibreOffice that this
// program starts (private profile and pipe) and stops again: each page
// exported several times at A1 of a new document, batched as the layer does
// it, and page 2 once more cell by cell for comparison.
//
//   bench_export [repeats]

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "libreoffice_host.h"
#include "page_export.h"
#include "result_grid.h"
#include "result_layout.h"
#include "spreadsheet_connection.h"
#include "text_number.h"

namespace {

using Clock = std::chrono::steady_clock;

// Row 0 and column 0 are left alone, since both loops start at 1. The number depends on the
// position: row 2, column 3 gets 2 * 1.25 + 3 = 5.5. The row count is read from the grid, so a
// table must be laid out before it is filled, and it needs at least 8 columns.
void Values(sa::ResultGrid& g) {
    for (int r = 1; r < g.RowCount(); ++r) {
        for (int c = 1; c < 8; ++c) {
            g.SetCell(c, r, sa::FormatFixed(3, r * 1.25 + c));
        }
    }
}

// Only the per-cell members: the batching hooks fall back to one call per
// cell, as an export without batching would make.
class CellByCell : public sa::Worksheet {
public:
    // Keeps a reference only, so the wrapped sheet must outlive this object.
    explicit CellByCell(sa::Worksheet& inner) : inner_(inner) {}
    void SetRangeTextFormat(const std::u16string& a, const std::u16string& b) override {
        inner_.SetRangeTextFormat(a, b);
    }
    void SetCellRightAligned(std::int32_t r, std::int32_t c) override {
        inner_.SetCellRightAligned(r, c);
    }
    void SetCellText(std::int32_t r, std::int32_t c, const std::u16string& t) override {
        inner_.SetCellText(r, c, t);
    }
    void Activate() override { inner_.Activate(); }

private:
    sa::Worksheet& inner_;
};

// Converts to a floating-point count of milliseconds, so fractions survive for the one-decimal
// output.
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, so the mean below never divides by
    // zero.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    // The tables as the area run lays them out, every data cell filled.
    sa::ResultGrid byLayer(8, sa::kLayerTableRows), byGroup(8, sa::kGroupTableRows), byColour;
    sa::PrepareLayerTable(byLayer, sa::UnitText(sa::AreaUnit::SquareMillimetres));
    sa::PrepareGroupTable(byGroup, sa::UnitText(sa::AreaUnit::SquareMillimetres));
    sa::PrepareColourTable(byColour);
    sa::CloseColourTable(byColour, sa::UnitText(sa::AreaUnit::SquareMillimetres));
    for (sa::ResultGrid* g : {&byLayer, &byGroup, &byColour}) {
        Values(*g);
    }
    std::vector<std::u16string> layerNames(256), groupNames(16);
    for (int i = 0; i < 256; ++i) {
        layerNames[static_cast<std::size_t>(i)] = u"レイヤ" + sa::IntToText(i);
    }
    for (int i = 0; i < 16; ++i) {
        groupNames[static_cast<std::size_t>(i)] = u"グループ" + sa::IntToText(i);
    }
    // The source holds plain pointers to the grids and name lists above, which therefore have to
    // stay alive until the last export.
    sa::ExportSource source;
    source.byLayer = &byLayer;
    source.byGroup = &byGroup;
    source.byColour = &byColour;
    source.layerNames = &layerNames;
    source.groupNames = &groupNames;
    const char16_t* kinds[] = {u"三角形", u"四角形", u"全円", u"扇形", u"弓形", u"円外側", u"円環"};
    for (std::size_t k = 0; k < 7; ++k) {
        source.kindTotals[k] = std::u16string(kinds[k]) + u"ソリッド面積：12.500 [mm2]";
    }

    // The process id in the folder and pipe names keeps two runs at the same time apart.
    const auto folder =
        std::filesystem::temp_directory_path() / ("solid_area_bench_" + std::to_string(getpid()));
    sa::OfficeSettings settings;
    // The directory macro must expand to a string literal, because it is joined to the file name
    // at compile time.
    settings.executable = SOLID_AREA_OFFICE_PROGRAM_DIR "/soffice.bin";
    settings.pipeName = "solid_area_bench_" + std::to_string(getpid());
    settings.userInstallationUrl = "file://" + (folder / "profile").string();
    settings.headless = true;
    auto host = sa::MakeLibreOfficeHost(settings);
    int status = 0;
    {
        // The inner block destroys the connection before the office processes are killed, while
        // the host it refers to still exists.
        sa::SpreadsheetConnection connection(*host);
        try {
            // Stands in for the user interface: the file chooser returns no choice, the notices do
            // nothing and the window frame is fixed.
            struct NoWindow : sa::ConnectionView {
                std::optional<std::u16string> ChooseWorkbookFile(const std::u16string&,
                                                                 const std::u16string&,
                                                                 const std::u16string&) override {
                    return std::nullopt;
                }
                void ShowChosenWorkbook(const std::u16string&) override {}
                void ShowInformation(const std::u16string&, const std::u16string&) override {}
                sa::DesktopRect ToolWindowFrame() override { return {0, 0, 500, 513}; }
                void SetConnected(bool) override {}
            } view;
            const auto t0 = Clock::now();
            connection.Connect(sa::ConnectMode::NewWorkbook, std::nullopt, u"/", view);
            std::printf("start office + new workbook: %.0f ms\n", Ms(Clock::now() - t0));

            // The cell counts are fixed label text, not measured; a change of table layout has to
            // be repeated here.
            const char* names[] = {"page 1 (labels, 14 cells)", "page 2 (per layer, 2610 cells)",
                                   "page 3 (per group, 162 cells)",
                                   "page 4 (per colour, 2144 cells)"};
            for (std::size_t page = 0; page < 4; ++page) {
                source.activePage = sa::kResultPages[page];
                // The start value is far above any expected time, so the first run replaces it.
                double best = 1e9, total = 0;
                for (int i = 0; i < repeats; ++i) {
                    const auto t = Clock::now();
                    // Every repeat uses the connection opened above, so the office start is not
                    // part of the page times.
                    sa::ExportPage(connection, source, {});
                    const double ms = Ms(Clock::now() - t);
                    best = std::min(best, ms);
                    total += ms;
                }
                std::printf("%-28s batched: mean %7.1f ms, best %7.1f ms (%d runs)\n", names[page],
                            total / repeats, best, repeats);
            }
            // The loop above leaves the fourth page active, so the page is chosen again.
            source.activePage = sa::ResultPage::ByLayer;
            CellByCell slow(*connection.worksheet);
            const auto t = Clock::now();
            // Calls the page writer directly because it accepts a sheet, which lets the wrapper
            // take the place of the connection's own. This runs once, whatever the repeat count.
            sa::WritePage(*connection.application, slow, source);
            std::printf("%-28s cell by cell: %7.1f ms\n", "page 2 (per layer, 2610 cells)",
                        Ms(Clock::now() - t));
        } catch (const std::exception& e) {
            // A failure is only recorded here, so that the clean-up below still runs before the
            // program returns 1.
            std::fprintf(stderr, "bench_export: %s\n", e.what());
            status = 1;
        }
        connection.Release();
    }
    for (int pid : host->StartedProcesses()) {
        // Waiting after the kill reaps the child and makes sure it has ended before its profile
        // folder is deleted.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    // With an error code these removals report failure without throwing, and the result does not
    // change the exit status.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    // The killed office leaves its pipe's socket behind.
    std::filesystem::remove(std::filesystem::temp_directory_path() /
                                ("OSL_PIPE_" + std::to_string(getuid()) + "_" + settings.pipeName),
                            ec);
    return status;
}
