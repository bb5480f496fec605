#include "app_setup.h"

#include <QApplication>
#include <QIcon>

#include "escape_probe_x11.h"
#include "qt_form1.h"
#include "qt_text.h"

namespace sa {

void PrepareApplication() {
    QApplication::setApplicationDisplayName(ToQ(kFormTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/solid-area/icon.png")));
    InstallEscapeProbe();
}

} // namespace sa
