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
        RegisterAsLocalServer();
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
    auto connection = std::make_unique<SpreadsheetConnection>(*remote);
    test::View view;
    ASSERT_TRUE(connection->Connect(ConnectMode::NewWorkbook, std::nullopt, u"C:\\", view));
    com::Dispatch probe = Probe();
    probe.Call(u"TestSelect", 2, 3);

    const test::Tables tables;
    const auto start = std::chrono::steady_clock::now();
    ExportPage(*connection, tables.Source(ResultPage::ByLayer), {});
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("page 2 into the stand-in Excel in another process: %.1f ms\n", took.count());

    test::FakeOffice reference;
    reference.selection = {2, 3};
    test::CellByCellExport(reference, tables.Source(ResultPage::ByLayer));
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

    EXPECT_FALSE(connection->application->Alive());
    try {
        ExportPage(*connection, tables.Source(ResultPage::KindTotals), {});
        ADD_FAILURE() << "no error";
    } catch (const SpreadsheetError& e) {
        EXPECT_TRUE(e.ConnectionLost()) << e.what();
        // The binding names Excel (the window adds only how to go on), and
        // the codes stay in the detail.
        EXPECT_EQ(e.UserText(), remote->ConnectionLostText());
        EXPECT_EQ(e.UserText(),
                  "エクセルとの接続が切れました。エクセルが閉じられたか、終了したようです。");
        EXPECT_NE(e.Detail().find("0x"), std::string::npos) << e.Detail();
    }

    // Connecting again starts a new Excel, which takes the export.
    ASSERT_TRUE(connection->Connect(ConnectMode::NewWorkbook, std::nullopt, u"C:\\", view));
    probe = Probe();
    probe.Call(u"TestSelect", 1, 1);
    ExportPage(*connection, tables.Source(ResultPage::KindTotals), {});
    EXPECT_NE(Text(probe.Get(u"TestCells")).find(u"三角形ソリッド"), std::u16string::npos);
}

} // namespace
} // namespace sa
