// The page export into the stand-in Excel in a process of its own, as COM
// starts Excel: every call crosses processes through the IDispatch proxy. It
// prints each page's time in bulk (the binding's way) and cell by cell (one
// call a cell, the way it replaced). The program is also the stand-in's local
// server when COM starts it with "-Embedding".

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "com_fixture.h"
#include "connection_parts.h"

namespace sa {
namespace {

class ExcelInAnotherProcess : public test::ComTest {
protected:
    static void SetUpTestSuite() {
        test::ComTest::SetUpTestSuite();
        RegisterAsLocalServer();
    }
};

// The per-cell members alone, as the cell-by-cell order calls them.
class PerCellSheet final : public Worksheet {
public:
    explicit PerCellSheet(Worksheet& sheet) : sheet_(sheet) {}
    void SetRangeTextFormat(const std::u16string& first, const std::u16string& last) override {
        sheet_.SetRangeTextFormat(first, last);
    }
    void SetCellRightAligned(std::int32_t row, std::int32_t column) override {
        sheet_.SetCellRightAligned(row, column);
    }
    void SetCellText(std::int32_t row, std::int32_t column, const std::u16string& text) override {
        sheet_.SetCellText(row, column, text);
    }
    void Activate() override { sheet_.Activate(); }

private:
    Worksheet& sheet_;
};

// Reads the selection through app and writes into the sheet it is given.
class SelectionOnly final : public Application {
public:
    explicit SelectionOnly(Application& app) : app_(app) {}
    std::unique_ptr<Workbook> AddWorkbook() override { return nullptr; }
    std::unique_ptr<Workbook> OpenWorkbook(const std::u16string&) override { return nullptr; }
    void SetVisible(bool) override {}
    std::u16string Caption() override { return {}; }
    std::unique_ptr<Workbook> ActiveWorkbook() override { return nullptr; }
    CellPos SelectionFirstCell() override { return app_.SelectionFirstCell(); }

private:
    Application& app_;
};

// Prints how long each page takes in bulk and cell by cell; no limit is
// checked. Page 2 cell by cell takes about a minute under Wine.
TEST_F(ExcelInAnotherProcess, ExportFigures) {
    const auto remote = MakeExcelComHost({test::kServerProgId16});
    SpreadsheetConnection connection(*remote);
    test::View view;
    ASSERT_TRUE(connection.Connect(ConnectMode::NewWorkbook, std::nullopt, u"C:\\", view));
    const test::Tables tables;
    PerCellSheet perCell(*connection.worksheet);
    SelectionOnly selection(*connection.application);
    for (const ResultPage page : std::span(kResultPages).first(4)) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        WritePage(*connection.application, *connection.worksheet, tables.Source(page));
        const auto bulk = Clock::now();
        WritePage(selection, perCell, tables.Source(page));
        const std::chrono::duration<double, std::milli> bulkMs = bulk - start;
        const std::chrono::duration<double, std::milli> cellMs = Clock::now() - bulk;
        std::printf("page %d: in bulk %.1f ms, cell by cell %.1f ms\n", PageNumber(page),
                    bulkMs.count(), cellMs.count());
    }
}

} // namespace
} // namespace sa

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-Embedding") == 0 || std::strcmp(argv[i], "/Embedding") == 0)
            return sa::test::RunFakeExcelServer(sa::test::kServerClsid);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
