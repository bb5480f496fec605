// The stand-in Excel in a process of its own, started by COM as Excel is:
// every call crosses processes through the IDispatch proxy, the arrays of
// texts included, and ending that process loses the connection for real.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "com_dispatch.h"
#include "com_fixture.h"
#include "connection_parts.h"

namespace sa {
namespace {

class ExcelInAnotherProcess : public test::ComTest {
protected:
    static void SetUpTestSuite() {
        test::ComTest::SetUpTestSuite();
        wchar_t exe[MAX_PATH] = {};
        ASSERT_GT(GetModuleFileNameW(nullptr, exe, MAX_PATH), 0u);
        ASSERT_TRUE(
            SetClasses(std::wstring(test::kServerProgId) + L"\\CLSID", test::kServerClsidText));
        ASSERT_TRUE(SetClasses(std::wstring(kServerClsidKey()) + L"\\LocalServer32",
                               L"\"" + std::wstring(exe) + L"\""));
    }

    // A second client of the stand-in's process, for what the binding never
    // does: choosing the selection, reading the cells, asking its process.
    static com::Dispatch Probe() {
        com::Ref<IDispatch> app;
        EXPECT_TRUE(
            SUCCEEDED(CoCreateInstance(test::kServerClsid, nullptr, CLSCTX_LOCAL_SERVER,
                                       IID_IDispatch, reinterpret_cast<void**>(app.Put()))));
        return com::Dispatch(std::move(app), u"Application");
    }
};

std::u16string Text(const com::Variant& v) {
    return v.Raw().vt == VT_BSTR ? com::Bstr(SysAllocString(v.Raw().bstrVal)).Text() : u"";
}

TEST_F(ExcelInAnotherProcess, ExportCrossesProcessesAndAnEndedExcelIsALostConnection) {
    const auto remote = MakeExcelComHost({test::kServerProgId16});
    auto connection = std::make_unique<ExcelConnection>(*remote);
    test::View view;
    ASSERT_TRUE(connection->Connect(ConnectMode::NewWorkbook, std::nullopt, u"C:\\", view));
    com::Dispatch probe = Probe();
    probe.Call(u"TestSelect", 2, 3);

    const test::Tables tables;
    const auto start = std::chrono::steady_clock::now();
    ExportPage(*connection, tables.Source(1), {});
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("page 2 into the stand-in Excel in another process: %.1f ms\n", took.count());

    test::FakeOffice reference;
    reference.selection = {2, 3};
    test::CellByCellExport(reference, tables.Source(1));
    test::ExcelSheet expected;
    for (const auto& [pos, cell] : reference.cells) {
        expected.cells[pos] = {cell.text, cell.textFormat, cell.rightAligned};
    }
    EXPECT_EQ(Text(probe.Get(u"TestCells")), test::DumpCells(expected));

    // Excel ends while the tool holds its objects.
    const DWORD pid = static_cast<DWORD>(probe.Get(u"TestProcessId").Raw().lVal);
    EXPECT_NE(pid, GetCurrentProcessId());
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(process, nullptr);
    probe.Call(u"TestQuit");
    EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
    CloseHandle(process);

    EXPECT_FALSE(connection->FExcelObj->Alive());
    try {
        ExportPage(*connection, tables.Source(0), {});
        ADD_FAILURE() << "no error";
    } catch (const SpreadsheetError& e) {
        EXPECT_TRUE(e.ConnectionLost()) << e.what();
        EXPECT_EQ(e.UserText().rfind("エクセルとの接続が切れました", 0), 0u) << e.what();
    }

    // Connecting again starts a new Excel, which takes the export.
    ASSERT_TRUE(connection->Connect(ConnectMode::NewWorkbook, std::nullopt, u"C:\\", view));
    probe = Probe();
    probe.Call(u"TestSelect", 1, 1);
    ExportPage(*connection, tables.Source(0), {});
    EXPECT_NE(Text(probe.Get(u"TestCells")).find(u"三角形ソリッド"), std::u16string::npos);
}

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

// Prints how long each page takes in bulk and cell by cell across
// processes; no limit is checked. Page 2 cell by cell takes about a minute
// under Wine, so it runs only when asked:
// excel_com_tests.exe --gtest_also_run_disabled_tests --gtest_filter=*Figures
TEST_F(ExcelInAnotherProcess, DISABLED_ExportFigures) {
    const auto remote = MakeExcelComHost({test::kServerProgId16});
    ExcelConnection connection(*remote);
    test::View view;
    ASSERT_TRUE(connection.Connect(ConnectMode::NewWorkbook, std::nullopt, u"C:\\", view));
    const test::Tables tables;
    PerCellSheet perCell(*connection.FWorkSheet);
    SelectionOnly selection(*connection.FExcelObj);
    for (int page = 0; page < 4; ++page) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        WritePage(*connection.FExcelObj, *connection.FWorkSheet, tables.Source(page));
        const auto bulk = Clock::now();
        WritePage(selection, perCell, tables.Source(page));
        const std::chrono::duration<double, std::milli> bulkMs = bulk - start;
        const std::chrono::duration<double, std::milli> cellMs = Clock::now() - bulk;
        std::printf("page %d: in bulk %.1f ms, cell by cell %.1f ms\n", page + 1, bulkMs.count(),
                    cellMs.count());
    }
}

} // namespace
} // namespace sa
