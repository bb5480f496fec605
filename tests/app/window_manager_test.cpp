// The window under a real window manager (openbox on a private Xvfb server,
// started by with_xvfb.sh --openbox): closed with OK and started again five
// times, it stays exactly where it was; a stored place off the screen comes
// back onto it.

#include <utility>

#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "qt_text.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

using WindowManagerTest = WindowTest;

// A point as gtest can print it.
std::pair<int, int> XY(const QPoint& p) {
    return {p.x(), p.y()};
}

// Waits until the window manager has framed the window and the frame has
// stopped moving.
bool WaitUntilFramed(QtForm1& form) {
    // A busy machine may keep the window manager from framing at once.
    if (!QTest::qWaitFor([&] { return form.frameGeometry().size() != form.size(); }, 30000))
        return false;
    QRect last = form.frameGeometry();
    for (int settled = 0; settled < 5;) {
        QTest::qWait(50);
        const QRect now = form.frameGeometry();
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
        EXPECT_EQ(XY(form->frameGeometry().topLeft()), XY({200, 150})) << "run " << run;
        EXPECT_GT(form->geometry().top(), form->frameGeometry().top()) << "no title bar";
        form->Button1->click();
        ASSERT_FALSE(form->isVisible());
    }
    const std::string saved = ReadFile(DatPath());
    EXPECT_EQ(saved.substr(0, 13), "\xEF\xBB\xBF"
                                   "200\r\n150\r\n");
}

// The window manager offers no maximise: the window has a fixed size and a
// title bar with the system menu, minimise and close only.
TEST_F(WindowManagerTest, NoMaximiseIsOffered) {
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
    EXPECT_FALSE(actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")))
        << actions.toStdString();
}

TEST_F(WindowManagerTest, StoredPlaceAboveTheScreenComesBackOntoIt) {
    WriteDat({u"40", u"-150"});
    auto form = ShowForm();
    ASSERT_TRUE(WaitUntilFramed(*form));
    EXPECT_EQ(XY(form->frameGeometry().topLeft()), XY({40, 0}));
}

// Off the screen to the right: the whole frame, borders included, comes back
// inside the work area, its right edge on the work area's.
TEST_F(WindowManagerTest, StoredPlaceRightOfTheScreenPutsTheWholeFrameOnIt) {
    WriteDat({u"5000", u"100"});
    auto form = ShowForm();
    ASSERT_TRUE(WaitUntilFramed(*form));
    const QRect area = form->screen()->availableGeometry();
    EXPECT_EQ(form->frameGeometry().right(), area.right());
    EXPECT_EQ(form->frameGeometry().top(), 100);
    EXPECT_GT(form->frameGeometry().width(), form->width()) << "no borders to take into account";
}

} // namespace
} // namespace sa::test
