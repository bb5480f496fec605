#include "x11_windows.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace sa {

namespace {

int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// One display connection with X errors ignored for its lifetime; the previous
// error handler (the toolkit's) comes back afterwards.
class XSession {
public:
    XSession() : display_(XOpenDisplay(nullptr)) {
        if (display_ != nullptr) {
            previous_ = XSetErrorHandler(IgnoreXError);
        }
    }
    ~XSession() {
        if (display_ != nullptr) {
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
    if (XGetWindowProperty(d, w, property, 0, 4096, False, type, &actualType, &format, &items,
                           &after, &data) == Success &&
        data != nullptr) {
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
            const long* v = reinterpret_cast<const long*>(data);
            if (v[2] > 0 && v[3] > 0) {
                area = {v[0], v[1], v[2], v[3]};
            }
        }
        XFree(data);
    }
    return area;
}

// The widths of the window manager's frame around a client, as it says them
// in _NET_FRAME_EXTENTS (left, right, top, bottom); none without one.
struct Extents {
    long left = 0;
    long right = 0;
    long top = 0;
    long bottom = 0;
};

Extents FrameExtents(Display* d, Window w) {
    Extents e;
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &actualType, &format, &items, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32 && items >= 4) {
            const long* v = reinterpret_cast<const long*>(data);
            e = {v[0], v[1], v[2], v[3]};
        }
        XFree(data);
    }
    return e;
}

// The window manager says the window is maximised one way or both.
bool IsMaximised(Display* d, Window w) {
    XSync(d, False);
    const Atom vert = XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    const Atom horz = XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool maximised = false;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                           &actualType, &format, &items, &after, &data) == Success &&
        data != nullptr) {
        const Atom* states = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < items; ++i) {
            maximised = maximised || states[i] == vert || states[i] == horz;
        }
        XFree(data);
    }
    return maximised;
}

// Asks the window manager to (un)maximise the window both ways.
void SetMaximised(Display* d, Window w, bool maximised) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = maximised ? 1 : 0; // _NET_WM_STATE_ADD / _REMOVE
    event.xclient.data.l[1] =
        static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] =
        static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = 1; // from an application
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
}

// A client window's place on the root and its size.
struct Client {
    long x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Client&) const = default;
};

Client ClientGeometry(Display* d, Window w) {
    XWindowAttributes attributes{};
    Client c;
    if (XGetWindowAttributes(d, w, &attributes) == 0) {
        return c;
    }
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &rx, &ry, &child);
    c.x = rx;
    c.y = ry;
    c.width = attributes.width;
    c.height = attributes.height;
    return c;
}

bool Viewable(Display* d, Window w) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(d, w, &attributes) != 0 && attributes.map_state == IsViewable;
}

// A window manager that follows the desktop conventions names its check
// window on the root.
bool WindowManagerRuns(Display* d) {
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool runs = false;
    if (XGetWindowProperty(d, DefaultRootWindow(d),
                           XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                           XA_WINDOW, &actualType, &format, &items, &after, &data) == Success &&
        data != nullptr) {
        runs = format == 32 && items == 1;
        XFree(data);
    }
    return runs;
}

// The window manager has put its frame around the window and said so.
bool Framed(Display* d, Window w) {
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool framed = false;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &actualType, &format, &items, &after, &data) == Success &&
        data != nullptr) {
        framed = format == 32 && items >= 4;
        XFree(data);
    }
    return framed;
}

void Raise(Display* d, Window w) {
    XMapRaised(d, w);
    // A window manager raises and focuses on request rather than on
    // XRaiseWindow of a client it has framed.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager-like tool: honour it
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

void PlaceWindowBesideTool(std::uint64_t window, const DesktopRect& toolFrame) {
    XSession x;
    if (!x) {
        return;
    }
    Display* d = x.display();
    const Window w = static_cast<Window>(window);
    // A maximised window ignores a new size, and its frame has no borders:
    // restore it first and give the window manager a moment to do so.
    if (IsMaximised(d, w)) {
        SetMaximised(d, w, false);
        for (int i = 0; i < 50 && IsMaximised(d, w); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    const Area area = WorkArea(d);
    const DesktopRect frame = SpreadsheetFrameBesideTool(
        {static_cast<std::int32_t>(area.x), static_cast<std::int32_t>(area.y),
         static_cast<std::int32_t>(area.width), static_cast<std::int32_t>(area.height)},
        toolFrame);
    // The window manager puts its frame around the client: the client goes
    // inside the frame's place by the frame's extents.
    const auto wanted = [&](const Extents& e) {
        return Client{frame.left + e.left, frame.top + e.top,
                      std::max(1L, frame.width - e.left - e.right),
                      std::max(1L, frame.height - e.top - e.bottom)};
    };
    const auto place = [&](const Client& c) {
        XMoveResizeWindow(d, w, static_cast<int>(c.x), static_cast<int>(c.y),
                          static_cast<unsigned>(c.width), static_cast<unsigned>(c.height));
        XSync(d, False);
    };
    Client asked = wanted(FrameExtents(d, w));
    place(asked);
    // A window just restored from maximised or just framed may get its
    // borders a moment later, and an office window just shown may still set
    // its own size once: either would leave the frame off its place, so the
    // window is placed again until it has stayed there for a while.
    constexpr int kSteadyChecks = 4;
    constexpr int kMostPlacings = 5;
    int steady = 0;
    int placings = 1;
    for (int i = 0; i < 30 && steady < kSteadyChecks; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const Client want = wanted(FrameExtents(d, w));
        const Client now = ClientGeometry(d, w);
        if (now == want) {
            ++steady;
            continue;
        }
        steady = 0;
        // A size the window refuses (its least size) is not asked again and
        // again; a new ask follows only a change of the extents or a move.
        if ((want != asked || now != asked) && placings < kMostPlacings) {
            asked = want;
            place(asked);
            ++placings;
        }
    }
    Raise(d, w);
}

std::optional<std::uint64_t> WaitForWindowTitled(const std::string& title,
                                                 std::chrono::milliseconds timeout) {
    XSession x;
    if (!x || title.empty()) {
        return std::nullopt;
    }
    Display* d = x.display();
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto w = FindTopLevel(d, [&](Display* display, Window candidate) {
            return Title(display, candidate) == title;
        });
        if (w && Viewable(d, *w) && (!WindowManagerRuns(d) || Framed(d, *w))) {
            return *w;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void RaiseWindowByTitle(const std::string& title) {
    XSession x;
    if (!x || title.empty()) {
        return;
    }
    const auto w = FindTopLevel(
        x.display(), [&](Display* d, Window candidate) { return Title(d, candidate) == title; });
    if (w) {
        XRaiseWindow(x.display(), *w);
        XFlush(x.display());
    }
}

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
    XTranslateCoordinates(x.display(), static_cast<Window>(window), DefaultRootWindow(x.display()),
                          0, 0, &rx, &ry, &child);
    return WindowGeometry{rx, ry, attributes.width, attributes.height};
}

} // namespace sa
