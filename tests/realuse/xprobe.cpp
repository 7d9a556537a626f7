// What the real-use tests need of the X server that xdotool does not give:
// a window that covers and uncovers, and the pixels a window shows.
//
//   xprobe cover X Y W H [MS] [RRGGBB]   map a window over root X,Y for MS ms, then take it away
//   xprobe pixel WID X Y                 the pixel at window X,Y as RRGGBB
//   xprobe colours WID X Y W H           "RRGGBB COUNT" per colour of the area, most frequent first
//   xprobe grab WID FILE [X Y W H]       the window, or an area of it, as a binary PPM
//   xprobe geometry WID                  root X, Y and the size: "X Y W H"
//   xprobe close WID                     ask to close the window as a window manager's close box does
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "xprobe: %s\n", message.c_str());
    std::exit(2);
}

long Number(const char* text) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 0);
    if (!*text || *end) Fail(std::string("not a number: ") + text);
    return value;
}

Display* Open() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) Fail("cannot open the display");
    return d;
}

int Shift(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
}

// The window's pixels as 0xRRGGBB, whatever the visual's channel order.
std::vector<unsigned> Pixels(Display* d, Window w, Area& area) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) Fail("no such window");
    if (area.w == 0 && area.h == 0) area = {0, 0, a.width, a.height};
    if (area.x < 0 || area.y < 0 || area.w <= 0 || area.h <= 0 || area.x + area.w > a.width ||
        area.y + area.h > a.height)
        Fail("area outside the window (" + std::to_string(a.width) + "x" + std::to_string(a.height) + ")");
    XImage* image = XGetImage(d, w, area.x, area.y, area.w, area.h, AllPlanes, ZPixmap);
    if (!image) Fail("XGetImage failed (is the window viewable?)");
    const unsigned long rm = a.visual->red_mask, gm = a.visual->green_mask, bm = a.visual->blue_mask;
    std::vector<unsigned> out;
    out.reserve(static_cast<std::size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            unsigned r = (p & rm) >> Shift(rm), g = (p & gm) >> Shift(gm), b = (p & bm) >> Shift(bm);
            out.push_back(r << 16 | g << 8 | b);
        }
    XDestroyImage(image);
    return out;
}

Area AreaFrom(char** argv) {
    return {int(Number(argv[0])), int(Number(argv[1])), int(Number(argv[2])), int(Number(argv[3]))};
}

int Cover(int argc, char** argv) {
    Area area = AreaFrom(argv);
    long ms = argc > 4 ? Number(argv[4]) : 300;
    unsigned long colour = argc > 5 ? std::strtoul(argv[5], nullptr, 16) : 0xFF00FF;
    Display* d = Open();
    XSetWindowAttributes attrs{};
    attrs.override_redirect = True;
    attrs.background_pixel = colour;
    const int screen = DefaultScreen(d);
    if (DefaultDepth(d, screen) < 24) Fail("needs a 24-bit screen");
    Window w = XCreateWindow(d, RootWindow(d, screen), area.x, area.y, area.w, area.h, 0, CopyFromParent,
                             InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attrs);
    XSelectInput(d, w, StructureNotifyMask);
    XMapRaised(d, w);
    // Mapped for certain before the wait starts, so the cover is really shown.
    for (XEvent e;;) {
        XNextEvent(d, &e);
        if (e.type == MapNotify && e.xmap.window == w) break;
    }
    XSync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    XUnmapWindow(d, w);
    XDestroyWindow(d, w);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}

int Pixel(char** argv) {
    Display* d = Open();
    Area area{int(Number(argv[1])), int(Number(argv[2])), 1, 1};
    std::printf("%06X\n", Pixels(d, Window(Number(argv[0])), area)[0]);
    XCloseDisplay(d);
    return 0;
}

int Colours(char** argv) {
    Display* d = Open();
    Area area = AreaFrom(argv + 1);
    std::map<unsigned, long> counts;
    for (unsigned p : Pixels(d, Window(Number(argv[0])), area)) ++counts[p];
    std::vector<std::pair<unsigned, long>> sorted(counts.begin(), counts.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.second > b.second; });
    for (auto& [colour, count] : sorted) std::printf("%06X %ld\n", colour, count);
    XCloseDisplay(d);
    return 0;
}

int Grab(int argc, char** argv) {
    Display* d = Open();
    Area area;
    if (argc >= 6) area = AreaFrom(argv + 2);
    std::vector<unsigned> pixels = Pixels(d, Window(Number(argv[0])), area);
    XCloseDisplay(d);
    FILE* f = std::fopen(argv[1], "wb");
    if (!f) Fail(std::string("cannot write ") + argv[1]);
    std::fprintf(f, "P6\n%d %d\n255\n", area.w, area.h);
    for (unsigned p : pixels) {
        unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, f);
    }
    return std::fclose(f) == 0 ? 0 : 2;
}

int Geometry(char** argv) {
    Display* d = Open();
    Window w = Window(Number(argv[0]));
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) Fail("no such window");
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(d, w, a.root, 0, 0, &x, &y, &child);
    std::printf("%d %d %d %d\n", x, y, a.width, a.height);
    XCloseDisplay(d);
    return 0;
}

// With a window manager running, it is asked (_NET_CLOSE_WINDOW) and sends
// the request itself; without one, the request goes as it would send it.
int Close(char** argv) {
    Display* d = Open();
    const Window w = Window(Number(argv[0]));
    const Window root = DefaultRootWindow(d);
    Atom type;
    int format;
    unsigned long count = 0, left;
    unsigned char* data = nullptr;
    const bool wm = XGetWindowProperty(d, root, XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                                       XA_WINDOW, &type, &format, &count, &left, &data) == Success &&
                    count == 1;
    if (data) XFree(data);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.format = 32;
    if (wm) {
        e.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
        e.xclient.data.l[0] = CurrentTime;
        e.xclient.data.l[1] = 2;  // from a pager or a test, not an application
        XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    } else {
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
    }
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}

int OnXError(Display*, XErrorEvent* e) {
    char text[256];
    XGetErrorText(e->display, e->error_code, text, sizeof text);
    Fail(std::string("X error: ") + text);
}

}  // namespace

int main(int argc, char** argv) {
    XSetErrorHandler(OnXError);
    const std::string command = argc > 1 ? argv[1] : "";
    const int n = argc - 2;
    char** args = argv + 2;
    if (command == "cover" && n >= 4) return Cover(n, args);
    if (command == "pixel" && n == 3) return Pixel(args);
    if (command == "colours" && n == 5) return Colours(args);
    if (command == "grab" && (n == 2 || n == 6)) return Grab(n, args);
    if (command == "geometry" && n == 1) return Geometry(args);
    if (command == "close" && n == 1) return Close(args);
    std::fprintf(stderr,
                 "usage: xprobe cover X Y W H [MS] [RRGGBB] | pixel WID X Y | colours WID X Y W H |\n"
                 "       grab WID FILE [X Y W H] | geometry WID | close WID\n");
    return 2;
}
