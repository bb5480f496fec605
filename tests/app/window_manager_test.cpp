// The window under a real window manager (openbox on a private Xvfb server,
// started by with_xvfb.sh --openbox): closed with OK and started again five
// times, it stays exactly where it was; a stored place off the screen comes
// back onto it.

#include <utility>

#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include "panel.h"
#include "qt_text.h"
#include "string_grid.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

using WindowManagerTest = WindowTest;

// A point as gtest can print it.
std::pair<int, int> XY(const QPoint& p) {
    return {p.x(), p.y()};
}

// The frame as the window manager reports it now. (QWidget::frameGeometry
// keeps the first frame margins Qt saw, which may be a passing state of the
// framing.)
QRect Frame(const QtForm1& form) {
    return form.windowHandle()->frameGeometry();
}

// Waits until the window manager has framed the window and the frame has
// stopped moving.
bool WaitUntilFramed(QtForm1& form) {
    // A busy machine may keep the window manager from framing at once.
    // (While it reparents the window, the frame Qt reads may be a passing
    // 1 x 1 one.)
    const auto framed = [&] {
        return Frame(form) != form.geometry() && Frame(form).contains(form.geometry());
    };
    if (!QTest::qWaitFor(framed, 30000))
        return false;
    QRect last = Frame(form);
    for (int settled = 0; settled < 5;) {
        QTest::qWait(50);
        const QRect now = Frame(form);
        settled = now == last ? settled + 1 : 0;
        last = now;
    }
    return true;
}

TEST_F(WindowManagerTest, FiveOkRestartsKeepThePosition) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    WriteDat({u"200", u"150"});
    for (int run = 1; run <= 5; ++run) {
        auto form = ShowForm();
        ASSERT_TRUE(WaitUntilFramed(*form)) << "run " << run << ": no frame";
        EXPECT_EQ(XY(Frame(*form).topLeft()), XY({200, 150})) << "run " << run;
        EXPECT_GT(form->geometry().top(), Frame(*form).top()) << "no title bar";
        form->Button1->click();
        ASSERT_FALSE(form->isVisible());
    }
    const std::string saved = ReadFile(DatPath());
    EXPECT_EQ(saved.substr(0, 13), "\xEF\xBB\xBF"
                                   "200\r\n150\r\n");
}

// The window manager offers minimise, close and a border that resizes (the
// title bar has no maximise button of the window's own).
TEST_F(WindowManagerTest, TheFrameMinimisesClosesAndResizes) {
    auto form = ShowForm();
    ASSERT_TRUE(WaitUntilFramed(*form));
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(form->winId()),
                                          QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    ASSERT_TRUE(xprop.waitForFinished(5000));
    const QString actions = QString::fromUtf8(xprop.readAllStandardOutput());
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")))
        << actions.toStdString();
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << actions.toStdString();
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE"))) << actions.toStdString();
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

int Xdotool(const QStringList& args) {
    return QProcess::execute(QStringLiteral("xdotool"), args);
}

bool ResizeTo(QtForm1& form, int width, int height) {
    return Xdotool({QStringLiteral("windowsize"), QString::number(form.winId()),
                    QString::number(width), QString::number(height)}) == 0;
}

// The user makes the window larger through the window manager: the page
// control and its grid take all the room, the rest keeps its place (what
// lies below the pages moves down with the bottom edge); smaller than its
// designed size it does not get. "ＯＫ" keeps the size, the next start
// gives it back.
TEST_F(WindowManagerTest, TheWindowGrowsAndThePagesTakeTheRoom) {
    UseSampleSelection();
    auto form = ShowForm();
    ASSERT_TRUE(WaitUntilFramed(*form));
    ASSERT_TRUE(WaitForRun(*form));
    form->PageControl1->setCurrentIndex(1);
    const auto at = [&](QWidget* w) { return w->mapTo(form.get(), QPoint(0, 0)); };

    // The designed size.
    EXPECT_EQ(form->size(), QSize(500, 513));
    EXPECT_EQ(form->PageControl1->geometry(), QRect(1, 1, 498, 203));
    const int gridHeight = form->SG1->height();
    const int gridWidth = form->SG1->width();
    const QPoint button3 = at(form->Button3);
    const QPoint button1 = at(form->Button1);
    const QPoint radio1 = at(form->RadioButton1);

    // Larger: 300 wider, 200 taller.
    ASSERT_TRUE(ResizeTo(*form, 800, 713));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(800, 713); }, 10000))
        << form->width() << "x" << form->height();
    QTest::qWait(100);
    EXPECT_EQ(form->PageControl1->geometry(), QRect(1, 1, 798, 403));
    EXPECT_EQ(form->SG1->height(), gridHeight + 200);
    EXPECT_EQ(form->SG1->width(), gridWidth + 300);
    EXPECT_EQ(at(form->Button3), button3 + QPoint(0, 200));
    EXPECT_EQ(at(form->RadioButton1), radio1 + QPoint(0, 200));
    EXPECT_EQ(at(form->Button1), button1 + QPoint(0, 200));
    EXPECT_EQ(form->Panel3->width(), 798);
    EXPECT_EQ(form->LabelM->width(), 796);
    EXPECT_EQ(form->LabelM->geometry().bottom(), form->Panel3->height() - 2);

    // Never below the designed size.
    ASSERT_TRUE(ResizeTo(*form, 300, 300));
    QTest::qWait(500);
    EXPECT_GE(form->width(), 500);
    EXPECT_GE(form->height(), 513);

    ASSERT_TRUE(ResizeTo(*form, 700, 600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(700, 600); }, 10000));
    form->Button1->click();
    ASSERT_FALSE(form->isVisible());
    const std::string saved = ReadFile(DatPath());
    EXPECT_NE(saved.find("\r\n700\r\n600\r\n"), std::string::npos) << saved;

    auto again = ShowForm();
    ASSERT_TRUE(WaitUntilFramed(*again));
    EXPECT_EQ(again->size(), QSize(700, 600));
    EXPECT_EQ(again->PageControl1->geometry(), QRect(1, 1, 698, 290));
    EXPECT_EQ(again->Panel2->geometry(), QRect(0, 559, 700, 41));
}

TEST_F(WindowManagerTest, StoredPlaceAboveTheScreenComesBackOntoIt) {
    WriteDat({u"40", u"-150"});
    auto form = ShowForm();
    ASSERT_TRUE(WaitUntilFramed(*form));
    EXPECT_EQ(XY(Frame(*form).topLeft()), XY({40, 0}));
}

// Off the screen to the right: the whole frame, borders included, comes back
// inside the work area, its right edge on the work area's.
TEST_F(WindowManagerTest, StoredPlaceRightOfTheScreenPutsTheWholeFrameOnIt) {
    WriteDat({u"5000", u"100"});
    auto form = ShowForm();
    ASSERT_TRUE(WaitUntilFramed(*form));
    const QRect area = form->screen()->availableGeometry();
    EXPECT_EQ(Frame(*form).right(), area.right());
    EXPECT_EQ(Frame(*form).top(), 100);
    EXPECT_GT(Frame(*form).width(), form->width()) << "no borders to take into account";
}

} // namespace
} // namespace sa::test
