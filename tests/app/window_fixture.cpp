/*
 * Gives window tests a temporary folder that plays the program's own, plus ways to wait on the
 * window and answer its dialogs. A test writes its settings or selection there first, then
 * ShowForm builds a form on that folder, so start-up can find the files. OnNextModal has to be
 * called before the step that opens a dialog, because its timer answers from inside the dialog's
 * own event loop. Those timers share one static parent, through which the fixture's destructor
 * removes leftovers.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "files.h"
#include "qt_text.h"
#include "string_grid.h"

namespace sa::test {

namespace {

// The parent of every waiting modal handler's timer.
QObject& ModalWatchers() {
    static QObject watchers;
    return watchers;
}

} // namespace

WindowTest::~WindowTest() {
    const QObjectList timers = ModalWatchers().children(); // a copy: deleting edits the list
    // A stopped timer still waiting for its deleteLater may be among these; deleting it here also
    // drops that pending event.
    qDeleteAll(timers);
}

// A failed ASSERT leaves only this helper, so the calling test carries on with the failure
// recorded.
void WindowTest::WriteFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

std::string WindowTest::ReadFile(const QString& path) const {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

void WindowTest::WriteDat(const std::vector<std::u16string>& lines) {
    ASSERT_TRUE(WriteTextFileLines(FromQ(DatPath()), lines, true));
}

void WindowTest::UseSampleSelection() {
    const QString sample = QStringLiteral(SOLID_AREA_TEST_DATA_DIR "/sample/JWC_TEMP.TXT");
    // QFile::copy refuses to overwrite, so an earlier selection has to go first.
    QFile::remove(TempFilePath());
    ASSERT_TRUE(QFile::copy(sample, TempFilePath())) << sample.toStdString();
}

std::unique_ptr<QtForm1> WindowTest::ShowForm() {
    // ASSERT needs a void function; this one returns the form.
    EXPECT_TRUE(folder_.isValid());
    auto form = std::make_unique<QtForm1>(ExePath());
    form->show();
    return form;
}

// True also when the run ended with a complaint about the selection, so a test that cares reads
// LabelM itself.
bool WindowTest::WaitForRun(QtForm1& form, int timeoutMs) {
    return QTest::qWaitFor(
        [&] {
            const QString text = form.LabelM->text();
            return text == ToQ(kRunDone) || text.startsWith(ToQ(u"選択図形"));
        },
        timeoutMs);
}

std::shared_ptr<bool> OnNextModal(std::function<void(QWidget*)> handle, int timeoutMs,
                                  const char* className) {
    auto seen = std::make_shared<bool>(false);
    auto* timer = new QTimer(&ModalWatchers());
    auto waited = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, handle, seen, waited, timeoutMs, className] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && (!className || modal->inherits(className))) {
            // Stopped before the handler runs, since a nested event loop in it would otherwise
            // tick this timer again.
            timer->stop();
            timer->deleteLater();
            *seen = true;
            QPointer<QWidget> guard(modal);
            handle(modal);
            // A handler that failed before closing its window must not leave
            // the test hanging in that window's event loop.
            QTimer::singleShot(2000, [guard] {
                if (guard && guard->isVisible())
                    guard->close();
            });
            return;
        }
        *waited += 10;
        // Counts ticks, not clock time: 5000 ms is 500 ticks, and a busy event loop stretches it.
        if (*waited >= timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    return seen;
}

std::vector<QString> GridTexts(const TStringGrid& grid) {
    std::vector<QString> texts;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            texts.push_back(grid.Cells(c, r));
    return texts;
}

} // namespace sa::test
