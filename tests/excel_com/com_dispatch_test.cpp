// The late-binding helper on its own, over the stand-in's objects.

#include "com_dispatch.h"

#include <gtest/gtest.h>

#include <functional>

#include "com_fixture.h"

namespace sa::com {
namespace {

class ComDispatch : public test::ComTest {
protected:
    // A worksheet of a new workbook, reached by name from the application.
    Dispatch Sheet() {
        // Each step passes the member to use and a type name for the object it returns. That name
        // is what error texts put before the member, as in "Worksheet.Range: 0x80020009".
        Dispatch app(Ref<IDispatch>(test::NewFakeExcelApplication(state)), u"Application");
        return app.GetObject(u"Workbooks", u"Workbooks")
            .CallObject(u"Add", u"Workbook")
            .GetObject(u"Worksheets", u"Worksheet", 1);
    }
};

TEST_F(ComDispatch, ArgumentsArriveInTheirOrderAndPutsNameTheirValue) {
    // IDispatch takes its arguments in reverse order, so two different numbers are used: a swap
    // would log 2 before 3 and land on another cell.
    const Dispatch cell = Sheet().GetObject(u"cells", u"Range", 3, 2); // names in any case
    EXPECT_EQ(state->log.back(), "Worksheet.Cells(3:I4,2:I4)");
    EXPECT_EQ(cell.Get(u"Row").Raw().lVal, 3);
    EXPECT_EQ(cell.Get(u"Column").Raw().lVal, 2);
    cell.Put(u"Value", u"0.500");
    EXPECT_EQ(state->Sheet(0, 0).Text(3, 2), u"0.500");
    const Variant back = cell.Get(u"Value");
    ASSERT_EQ(back.Raw().vt, VT_BSTR);
    // Bstr gets a string of its own, because the one inside the Variant still belongs to back.
    EXPECT_EQ(Bstr(SysAllocString(back.Raw().bstrVal)).Text(), u"0.500");
}

TEST_F(ComDispatch, FailuresNameTheMemberTheCodeAndTheReason) {
    const Dispatch sheet = Sheet();
    // Each case fails in a different way: 0x80020006 is an unknown name, 0x80020009 an exception
    // raised by the server, 0x80020003 a member not found for this kind of call, and 0x80004003 a
    // null pointer, here because Name yields text where an object was asked for.
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string detail;
    } cases[] = {
        {"unknown member", [&] { sheet.Get(u"NoSuchMember"); },
         "Worksheet.NoSuchMember: 0x80020006"},
        {"Excel's exception", [&] { sheet.GetObject(u"Range", u"Range", u"B3", u"??"); },
         "Worksheet.Range: 0x80020009"},
        {"property read as an assignment", [&] { sheet.Put(u"Name", u"x"); },
         "Worksheet.Name: 0x80020003"},
        {"no object returned", [&] { sheet.GetObject(u"Name", u"Range"); },
         "Worksheet.Name: 0x80004003"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ComError& e) {
            EXPECT_EQ(e.UserText(), "エクセルの操作に失敗しました。") << c.name;
            // rfind with position 0 matches only at the start, so the detail has to begin with
            // member and code; more text may follow.
            EXPECT_EQ(e.Detail().rfind(c.detail, 0), 0u) << c.name << ": " << e.Detail();
            EXPECT_FALSE(e.ConnectionLost()) << c.name;
        }
    }
}

TEST_F(ComDispatch, ExceptionInfoCarriesExcelsDescription) {
    const Dispatch sheet = Sheet();
    // invokes counts the calls made so far and failAtInvoke is a zero-based index, so this picks
    // the very next call.
    state->failAtInvoke = state->invokes;
    state->failDescription = u"'Range' メソッドは失敗しました";
    try {
        sheet.Call(u"Activate");
        FAIL() << "no error";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Result(), DISP_E_EXCEPTION);
        EXPECT_NE(e.Detail().find("Worksheet.Activate: 0x80020009"), std::string::npos);
        // DISP_E_EXCEPTION only says that the server raised something. The useful part comes from
        // the exception info: its own code, the source and the description, all of which must
        // reach the detail.
        EXPECT_NE(e.Detail().find("0x800A03EC Microsoft Excel: 'Range' メソッドは失敗しました"),
                  std::string::npos)
            << e.Detail();
    }
}

TEST_F(ComDispatch, DisconnectionIsALostConnection) {
    // The sheet has to be fetched first; after Kill the steps that lead to it would fail
    // themselves.
    const Dispatch sheet = Sheet();
    state->Kill();
    try {
        sheet.Call(u"Activate");
        FAIL() << "no error";
    } catch (const ComError& e) {
        EXPECT_TRUE(e.ConnectionLost());
        EXPECT_EQ(e.Result(), RPC_E_DISCONNECTED);
        EXPECT_EQ(e.UserText().rfind("エクセルとの接続が切れました", 0), 0u) << e.what();
    }
}

} // namespace
} // namespace sa::com
