// Esc held down on a real X server stops the area run before it counts, and
// the run still ends as usual. Run through with_xvfb.sh (a private Xvfb); the
// key is pressed with xdotool, through the server's XTEST extension.

#include <cstdlib>
#include <fstream>
#include <string>

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "escape_key.h"
#include "qt_text.h"
#include "tjgdata.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

constexpr int kSolids = 30000;

// Records the status-line text each time the label is painted, which is what
// the user sees while the run holds the event loop.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint)
            texts << label_->text();
        return false;
    }
    QStringList texts;

private:
    QLabel* label_;
};

int Xdotool(const char* args) {
    return std::system((std::string("xdotool ") + args).c_str());
}

class EscapeKeyTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run me through with_xvfb.sh";
        std::ofstream out(TempFilePath().toStdString(), std::ios::binary);
        out << "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\nly0\r\nlc1\r\n";
        for (int i = 0; i < kSolids; ++i)
            out << "sl 0 0 10 0 0 " << 10 + i % 7 << "\r\n";
    }
    void TearDown() override { Xdotool("keyup Escape"); }
};

TEST_F(EscapeKeyTest, HeldEscStopsTheRunBeforeItCounts) {
    auto form = ShowForm();
    form->Timer1->stop(); // the test starts the runs itself
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->Form1.FinishLoading();
    ASSERT_EQ(form->Form1.JG->EntN, kSolids);
    ASSERT_FALSE(EscapePressed());

    ASSERT_EQ(Xdotool("keydown Escape"), 0);
    ASSERT_TRUE(QTest::qWaitFor([] { return EscapePressed(); }, 3000));
    PaintedTexts seen(form->LabelM);
    form->Form1.CalcAreas();
    ASSERT_EQ(Xdotool("keyup Escape"), 0);

    const QString stopped = ToQ(u"ESCで中断しました：0／") + ToQ(GroupedCount(kSolids)) +
                            ToQ(u" 個を集計（再計算で全体を集計）");
    EXPECT_EQ(form->LabelM->text(), stopped);
    EXPECT_EQ(form->LabelS[0]->text(), ToQ(u"三角形ソリッド面積：0.000 [mm2]"));
    EXPECT_EQ(form->SG1->Cells(1, 1), QStringLiteral("0.000"));
    const QString first = ToQ(u"面積集計実行中(ESC:中断)：1／") + QString::number(kSolids);
    const QString second = ToQ(u"面積集計実行中(ESC:中断)：101／") + QString::number(kSolids);
    EXPECT_TRUE(seen.texts.contains(first)) << seen.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(seen.texts.contains(second));
    EXPECT_EQ(seen.texts.last(), stopped);

    // Released, the same run counts every solid.
    ASSERT_TRUE(QTest::qWaitFor([] { return !EscapePressed(); }, 3000));
    form->Form1.CalcAreas();
    EXPECT_EQ(form->LabelM->text(), ToQ(kRunDone));
    EXPECT_NE(form->LabelS[0]->text(), ToQ(u"三角形ソリッド面積：0.000 [mm2]"));
}

} // namespace
} // namespace sa::test
