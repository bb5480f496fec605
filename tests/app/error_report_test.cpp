// The standard error report: an error escaping a handler shows its text in a
// critical message box, ends the handler, and the window stays open.

#include <stdexcept>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "error_report.h"
#include "qt_text.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

using ErrorReportTest = WindowTest;

// The icon starts as NoIcon, so a box that never appeared cannot pass a check for Critical.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Call this before the step that raises the error: the box is modal, so the test cannot reach it
// afterwards. seen is held by reference and must outlive the box; the returned flag tells whether
// one was shown.
std::shared_ptr<bool> CloseNextBox(SeenBox& seen) {
    return OnNextModal([&seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        seen = {box->text(), box->windowTitle(), box->icon()};
        box->accept();
    });
}

TEST_F(ErrorReportTest, ErrorEndsTheHandlerAndShowsItsText) {
    auto form = ShowForm();
    SeenBox seen;
    const auto shown = CloseNextBox(seen);
    bool after = false;
    RunReported(form.get(), [&] {
        throw std::runtime_error("ブックを開けません: /tmp/x.xlsx");
        // Reached only if the throw failed to leave the handler, which is what the check on after
        // detects.
        after = true;
    });
    EXPECT_TRUE(*shown);
    EXPECT_FALSE(after);
    EXPECT_EQ(seen.text, ToQ(u"ブックを開けません: /tmp/x.xlsx"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.title, ToQ(kFormTitle));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ErrorReportTest, ErrorsOfOtherTypesAreReportedToo) {
    auto form = ShowForm();
    SeenBox seen;
    const auto shown = CloseNextBox(seen);
    // An int has no what(), so this test asks only for some text; the exact fallback is compared
    // in AnErrorWithoutATextGetsTheOneFallbackText.
    RunReported(form.get(), [] { throw 42; });
    EXPECT_TRUE(*shown);
    EXPECT_FALSE(seen.text.isEmpty());
    EXPECT_TRUE(form->isVisible());
}

// A window whose Edit1 handler fails inside the view.
class FailingEdit1Form : public QtForm1 {
public:
    using QtForm1::QtForm1;
    // Thrown from a virtual call while the key press is being handled, so the test that types into
    // Edit1 needs no RunReported of its own.
    void SetEdit1MaxLength(std::int32_t) override { throw std::runtime_error("Edit1 failed"); }
};

TEST_F(ErrorReportTest, AnErrorWhileTypingIntoEdit1IsReportedToo) {
    // Built directly because the overriding class is needed here in place of the window ShowForm
    // gives.
    FailingEdit1Form form(ExePath());
    form.show();
    SeenBox seen;
    const auto shown = CloseNextBox(seen);
    form.Edit1->setFocus();
    QTest::keyClick(form.Edit1, Qt::Key_5);
    EXPECT_TRUE(*shown);
    EXPECT_EQ(seen.text, QStringLiteral("Edit1 failed"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_TRUE(form.isVisible());
}

// Calls ErrorText without a window. An empty what() and a thrown int must give the same fallback,
// while a text that is present is kept, decoded from UTF-8.
TEST_F(ErrorReportTest, AnErrorWithoutATextGetsTheOneFallbackText) {
    struct Silent : std::exception {
        const char* what() const noexcept override { return ""; }
    };
    const QString fallback = ToQ(u"エラーが発生しました。");
    EXPECT_EQ(ErrorText(std::make_exception_ptr(Silent())), fallback);
    EXPECT_EQ(ErrorText(std::make_exception_ptr(42)), fallback);
    EXPECT_EQ(ErrorText(std::make_exception_ptr(std::runtime_error("ファイルがありません"))),
              ToQ(u"ファイルがありません"));
}

TEST_F(ErrorReportTest, HandlerWithoutErrorShowsNothing) {
    auto form = ShowForm();
    SeenBox seen;
    const auto shown = OnNextModal([&](QWidget* w) { w->close(); }, 200);
    bool ran = false;
    RunReported(form.get(), [&] { ran = true; });
    // The 300 ms wait outlasts the 200 given to OnNextModal, so a box that opens late would still
    // be noticed before shown is checked.
    QTest::qWait(300);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(*shown);
}

#ifndef SOLID_AREA_HAS_SPREADSHEET
// Built only without SOLID_AREA_HAS_SPREADSHEET. The click must end in the report with the window
// still open, and Button4 must be disabled afterwards.
TEST_F(ErrorReportTest, SpreadsheetButtonsReportThatTheLayerIsMissing) {
    auto form = ShowForm();
    SeenBox seen;
    const auto shown = CloseNextBox(seen);
    form->ButtonExe->click();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(seen.text, ToQ(kNoSpreadsheetText));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->Button4->isEnabled());
}
#endif

} // namespace
} // namespace sa::test
