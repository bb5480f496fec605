// solid-area-grab: saves a PNG of the X display's root window, or of one
// rectangle of it. A helper of scripts/screenshot and the window tests.
//
//   solid-area-grab OUT.png [X Y WIDTH HEIGHT]

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() != 6) {
        std::fprintf(stderr, "usage: solid-area-grab OUT.png [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    int rect[4] = {0, 0, -1, -1};
    for (int i = 0; args.size() == 6 && i < 4; ++i) {
        bool ok = false;
        rect[i] = args[2 + i].toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "solid-area-grab: not a number: %s\n", qPrintable(args[2 + i]));
            return 2;
        }
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    const QPixmap shot = screen->grabWindow(0, rect[0], rect[1], rect[2], rect[3]);
    if (shot.isNull() || !shot.save(args[1], "PNG")) {
        std::fprintf(stderr, "solid-area-grab: could not save %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
