// GoogleTest with one QApplication for the whole binary. The platform comes
// from QT_QPA_PLATFORM (offscreen when unset, so listing the tests needs no
// display).

#include <QApplication>

#include <gtest/gtest.h>

#include "app_setup.h"
#include "escape_key.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    sa::PrepareApplication();
    const int result = RUN_ALL_TESTS();
    sa::SetEscapeProbe({}); // the probe must not outlive the display
    return result;
}
