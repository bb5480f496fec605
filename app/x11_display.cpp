/*
 * Asks Qt for its X11 interface only on the xcb platform, and yields null in all other cases.
 */
#include <QGuiApplication>

#include "x11_display.h"

namespace sa {

Display* QtDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace sa
