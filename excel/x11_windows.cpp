/*
 * Finds, places, raises and measures top-level windows through Xlib. Each public function opens
 * its own XSession, so windows travel between calls as plain numbers and may have closed in the
 * meantime; the session swallows the X errors this causes. FindTopLevel does the searching with a
 * matcher passed in, either IsCalcWindow or a title comparison. With no display, the functions
 * return an empty result or do nothing.
 */
#include "x11_windows.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace sa {

namespace {

// Xlib's default handler ends the process on an error; returning from this one lets the program go
// on.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// One display connection with X errors ignored for its lifetime; the previous
// error handler (the toolkit's) comes back afterwards.
class XSession {
public:
    XSession() : display_(XOpenDisplay(nullptr)) {
        if (display_ != nullptr) {
            // The handler belongs to the whole process, not to this display, so sessions must end
            // in the reverse order of their start.
            previous_ = XSetErrorHandler(IgnoreXError);
        }
    }
    ~XSession() {
        if (display_ != nullptr) {
            // Requests are queued and their errors arrive later. Waiting for them here lets the
            // ignoring handler take them; otherwise they would reach the previous handler while
            // the display is being closed.
            XSync(display_, False);
            XSetErrorHandler(previous_);
            XCloseDisplay(display_);
        }
    }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    Display* display() const { return display_; }
    explicit operator bool() const { return display_ != nullptr; }

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

// Lists children bottom-most first, as XQueryTree delivers them. A window that has vanished gives
// an empty list.
std::vector<Window> Children(Display* d, Window w) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> out;
    if (XQueryTree(d, w, &root, &parent, &children, &count) != 0 && children != nullptr) {
        out.assign(children, children + count);
        XFree(children);
    }
    return out;
}

std::string PropertyText(Display* d, Window w, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string out;
    // The length counts 32-bit units, so at most 4096 * 4 = 16384 bytes are read and a longer text
    // is cut.
    if (XGetWindowProperty(d, w, property, 0, 4096, False, type, &actualType, &format, &items,
                           &after, &data) == Success &&
        data != nullptr) {
        // Only byte-sized items are text; other formats leave the result empty.
        if (format == 8) {
            out.assign(reinterpret_cast<const char*>(data), items);
        }
        XFree(data);
    }
    return out;
}

std::string Title(Display* d, Window w) {
    std::string title = PropertyText(d, w, XInternAtom(d, "_NET_WM_NAME", False),
                                     XInternAtom(d, "UTF8_STRING", False));
    // The older WM_NAME is accepted in any type, so the fallback's bytes need not be UTF-8.
    if (title.empty()) {
        title = PropertyText(d, w, XA_WM_NAME, AnyPropertyType);
    }
    return title;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Calc's document windows carry its class and the document's title; the
// office also keeps untitled, unmapped helper windows of the same class.
bool IsCalcWindow(Display* d, Window w) {
    XClassHint hint{};
    if (XGetClassHint(d, w, &hint) == 0) {
        return false;
    }
    const std::string name = hint.res_name != nullptr ? Lower(hint.res_name) : "";
    const std::string cls = hint.res_class != nullptr ? Lower(hint.res_class) : "";
    if (hint.res_name != nullptr) {
        XFree(hint.res_name);
    }
    if (hint.res_class != nullptr) {
        XFree(hint.res_class);
    }
    const std::string title = Title(d, w);
    if (title.empty()) {
        return false;
    }
    if (name == "libreoffice-calc" || cls == "libreoffice-calc") {
        return true;
    }
    const bool office = name.find("soffice") != std::string::npos ||
                        cls.find("soffice") != std::string::npos ||
                        name.find("libreoffice") != std::string::npos ||
                        cls.find("libreoffice") != std::string::npos;
    // The general office class is shared by the other document types, so the title decides: "a.ods
    // - LibreOffice Calc" matches, "b.odt - LibreOffice Writer" does not. Unlike the class, the
    // title is compared with its case.
    return office && title.find("LibreOffice Calc") != std::string::npos;
}

// Top-level client windows, top-most first: the root's children, or their
// children when a window manager has framed them.
template <class Match> std::optional<Window> FindTopLevel(Display* d, Match match) {
    std::vector<Window> top = Children(d, DefaultRootWindow(d));
    std::reverse(top.begin(), top.end());
    for (Window w : top) {
        if (match(d, w)) {
            return w;
        }
        // Looks just one level down; a client nested deeper inside its frame is not found.
        for (Window child : Children(d, w)) {
            if (match(d, child)) {
                return child;
            }
        }
    }
    return std::nullopt;
}

struct Area {
    long x = 0, y = 0, width = 0, height = 0;
};

// Starts from the full screen and narrows it to the window manager's work area if a usable one is
// published. Four values are requested from offset 0, so the first desktop's area is the one used.
Area WorkArea(Display* d) {
    const int screen = DefaultScreen(d);
    Area area{0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen)};
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_WORKAREA", False), 0, 4,
                           False, XA_CARDINAL, &actualType, &format, &items, &after,
                           &data) == Success &&
        data != nullptr) {
        if (format == 32 && items >= 4) {
            // Xlib hands out format 32 items as longs, even where a long has 64 bits.
            const long* v = reinterpret_cast<const long*>(data);
            if (v[2] > 0 && v[3] > 0) {
                area = {v[0], v[1], v[2], v[3]};
            }
        }
        XFree(data);
    }
    return area;
}

void Raise(Display* d, Window w) {
    // Maps as well as raises, so a hidden window also appears.
    XMapRaised(d, w);
    // A window manager raises and focuses on request rather than on
    // XRaiseWindow of a client it has framed.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager-like tool: honour it
    // The message names the client window but goes to the root with these masks, which is how it
    // reaches the window manager.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(d);
}

} // namespace

bool X11DisplayAvailable() {
    return static_cast<bool>(XSession());
}

std::optional<std::uint64_t> FindCalcWindow() {
    XSession x;
    if (!x) {
        return std::nullopt;
    }
    const auto w = FindTopLevel(x.display(), IsCalcWindow);
    return w ? std::optional<std::uint64_t>(*w) : std::nullopt;
}

void PlaceWindowInWorkArea(std::uint64_t window, std::int32_t toolOuterWidth) {
    XSession x;
    if (!x) {
        return;
    }
    Display* d = x.display();
    const Area area = WorkArea(d);
    // X refuses a size of zero, and a negative one would turn huge in the unsigned cast below.
    // With x = 0, a width of 800 and a tool 1000 wide, the -200 becomes 1.
    const long width = std::max(1L, area.x + area.width - toolOuterWidth);
    const long height = std::max(1L, area.height);
    const Window w = static_cast<Window>(window);
    XMoveResizeWindow(d, w, static_cast<int>(area.x), static_cast<int>(area.y),
                      static_cast<unsigned>(width), static_cast<unsigned>(height));
    Raise(d, w);
}

void RaiseWindowByTitle(const std::string& title) {
    XSession x;
    // An empty title would match the first untitled window.
    if (!x || title.empty()) {
        return;
    }
    const auto w = FindTopLevel(
        x.display(), [&](Display* d, Window candidate) { return Title(d, candidate) == title; });
    if (w) {
        // Restacks only; unlike Raise, it neither maps the window nor asks for activation.
        XRaiseWindow(x.display(), *w);
        XFlush(x.display());
    }
}

// An empty result can mean no display, no title or a window that has gone.
std::string WindowTitle(std::uint64_t window) {
    XSession x;
    return x ? Title(x.display(), static_cast<Window>(window)) : std::string();
}

std::optional<WindowGeometry> WindowGeometryOf(std::uint64_t window) {
    XSession x;
    if (!x) {
        return std::nullopt;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(x.display(), static_cast<Window>(window), &attributes) == 0) {
        return std::nullopt;
    }
    int rx = 0, ry = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, often a frame. Translating the
    // window's own origin gives root coordinates: a client at (4, 24) in a borderless frame at
    // (100, 50) yields (104, 74).
    XTranslateCoordinates(x.display(), static_cast<Window>(window), DefaultRootWindow(x.display()),
                          0, 0, &rx, &ry, &child);
    return WindowGeometry{rx, ry, attributes.width, attributes.height};
}

} // namespace sa
