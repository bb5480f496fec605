#include "app_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "escape_probe_x11.h"
#include "qt_form1.h"
#include "qt_text.h"

namespace sa {

bool LoadQtJapanese() {
    // Qt's own dialogs and buttons (the file dialog, message box buttons)
    // speak Japanese like every other text of the window, whatever the
    // user's locale.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void PrepareApplication() {
    QApplication::setApplicationDisplayName(ToQ(kFormTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/solid-area/icon.png")));
    LoadQtJapanese();
    InstallEscapeProbe();
}

} // namespace sa
