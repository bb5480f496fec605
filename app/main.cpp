// solid-area: totals the solid areas of the Jw_cad selection handed over as
// JWC_TEMP.TXT beside the executable. The program reads no arguments of its
// own; QApplication takes Qt's (-platform and the like).

#include <QApplication>

#include "app_setup.h"
#include "qt_form1.h"

int main(int argc, char** argv) {
    // The window is laid out in pixels and is not scaled for the screen.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    sa::PrepareApplication();
    sa::QtForm1 form;
    form.show();
    return app.exec();
}
