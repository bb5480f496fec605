// solid-area: totals the solid areas of a Jw_cad selection. Without
// arguments it reads JWC_TEMP.TXT beside the executable; "FILE" reads that
// file, "--own-copy FILE" reads the batch file's copy and removes it.
// QApplication takes Qt's own arguments (-platform and the like) first.

#include <vector>

#include <QApplication>
#include <QStringList>

#include "app_setup.h"
#include "qt_form1.h"
#include "qt_text.h"

int main(int argc, char** argv) {
    // The window is laid out in pixels and is not scaled for the screen.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    sa::PrepareApplication();
    std::vector<sa::Text> args;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        args.push_back(sa::FromQ(all[i]));
    sa::QtForm1 form;
    form.Form1.SetSelectionSource(sa::SelectionSourceFromArguments(args));
    form.show();
    return app.exec();
}
