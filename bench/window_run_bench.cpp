// The window's run against solid-area-report on the same file and choices.
// Each round shows a window over the file (its show reads the selection),
// runs the areas as "再計算" does and closes it, then runs the report as a
// process; the medians of both wall times and their ratio are printed. Needs
// an X server (tests/app/with_xvfb.sh provides a private one).
//
//   bench_window_run FILE DIVISIONS ROUNDS REPORT_PROGRAM

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "app_setup.h"
#include "files.h"
#include "qt_form1.h"
#include "qt_text.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: bench_window_run FILE DIVISIONS ROUNDS REPORT_PROGRAM\n");
        return 2;
    }
    sa::PrepareApplication();
    const QString file = args[1];
    const QString divisions = args[2];
    const int rounds = std::max(1, args[3].toInt());
    const QString report = args[4];

    QTemporaryDir folder;
    const QString exe = folder.filePath(QStringLiteral("solid-area"));
    QFile::copy(file, folder.filePath(QStringLiteral("JWC_TEMP.TXT")));
    // The report's defaults, with the division count given.
    sa::WriteTextFileLines(sa::FromQ(exe + QStringLiteral(".dat")),
                           {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3",
                            sa::FromQ(divisions)},
                           true);

    std::vector<double> window, show, run, process;
    for (int r = 0; r < rounds; ++r) {
        {
            const auto t0 = Clock::now();
            sa::QtForm1 form(exe);
            form.show(); // reads the selection
            form.StopTimer();
            const auto t1 = Clock::now();
            form.Button3->click(); // the run, as "再計算"
            const auto t2 = Clock::now();
            if (form.LabelM->text() != sa::ToQ(u"面積集計を実行しました")) {
                std::fprintf(stderr, "the run did not finish\n");
                return 1;
            }
            form.Button2->click();
            show.push_back(Ms(t1 - t0));
            run.push_back(Ms(t2 - t1));
            window.push_back(Ms(t2 - t0));
        }
        app.processEvents();
        {
            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            const auto t0 = Clock::now();
            p.start(report, {QStringLiteral("--divisions"), divisions, file});
            p.waitForFinished(-1);
            const auto t1 = Clock::now();
            if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
                std::fprintf(stderr, "the report failed\n");
                return 1;
            }
            process.push_back(Ms(t1 - t0));
        }
    }
    std::printf("window: show (reading the file) %.1f ms + run %.1f ms = %.1f ms (medians of "
                "%d)\n",
                Median(show), Median(run), Median(window), rounds);
    std::printf("solid-area-report: %.1f ms\n", Median(process));
    std::printf("ratio window / report: %.3f\n", Median(window) / Median(process));
    return 0;
}
