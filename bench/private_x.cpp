/*
 * Starts an Xvfb server, paints its root window one colour and keeps a copy of that untouched
 * screen, against which later grabs are compared. The constructor depends on its order:
 * connection, root paint, Damage and shared memory, then the reference grab. ResetDamage arms the
 * next Damage report. Grabs share one memory segment, so each overwrites the pixels of the one
 * before.
 */
#include "bench/private_x.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace {

constexpr int kFirstDisplay = 181, kLastDisplay = 199;
// Neither black, nor white, nor a grey a style paints.
constexpr unsigned long kRootColour = 0x35506E;

std::string DisplayName(int n) {
    // Two steps: g++ 12 at -O3 warns falsely (-Wrestrict) on "literal" + string&&.
    std::string name = ":";
    name += std::to_string(n);
    return name;
}

// Either the socket or the lock file marks a number as used. Nothing is reserved here, so another
// server may still take the number first; Connect then finds ours dead and Start moves on.
bool Taken(int n) {
    namespace fs = std::filesystem;
    return fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock");
}

pid_t SpawnServer(int n) {
    const std::string display = DisplayName(n);
    const pid_t pid = ::fork();
    // The child leaves through _exit when exec fails, so the parent's exit handlers and buffered
    // output are not run twice.
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the benchmark
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// The server's display once it takes clients; null when it died first.
Display* Connect(pid_t server, const std::string& name) {
    // Up to 500 tries with 10 ms pauses, about five seconds of waiting. The server's death is
    // checked before each try, so a failed start ends the wait early.
    for (int i = 0; i < 500; ++i) {
        if (::waitpid(server, nullptr, WNOHANG) == server) return nullptr;
        if (Display* dpy = XOpenDisplay(name.c_str())) return dpy;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

}  // namespace

PrivateX::PrivateX() {
    Start();
    m_root = DefaultRootWindow(m_dpy);
    m_width = DisplayWidth(m_dpy, DefaultScreen(m_dpy));
    m_height = DisplayHeight(m_dpy, DefaultScreen(m_dpy));
    XSetWindowBackground(m_dpy, m_root, kRootColour);
    XClearWindow(m_dpy, m_root);
    ::fcntl(ConnectionNumber(m_dpy), F_SETFD, FD_CLOEXEC);  // no program started inherits it
    // Asks for events about the root's child windows, such as a client's top-level window being
    // created or mapped.
    XSelectInput(m_dpy, m_root, SubstructureNotifyMask);
    int damageError = 0;
    if (!XDamageQueryExtension(m_dpy, &m_damageEvent, &damageError) || !XShmQueryExtension(m_dpy))
        throw std::runtime_error("the X server has no Damage or MIT-SHM");
    // NonEmpty sends an event only when the damage region goes from empty to not empty, so further
    // drawing stays silent until ResetDamage.
    m_damage = XDamageCreate(m_dpy, m_root, XDamageReportNonEmpty);
    // Room for the full screen at four bytes a pixel, 1280 x 1024 x 4 = 5,242,880 bytes, so a grab
    // clipped to the screen fits.
    m_shm.shmid = ::shmget(IPC_PRIVATE, static_cast<std::size_t>(m_width) * m_height * 4, IPC_CREAT | 0600);
    m_shm.shmaddr = static_cast<char*>(::shmat(m_shm.shmid, nullptr, 0));
    m_shm.readOnly = False;
    XShmAttach(m_dpy, &m_shm);
    // Waits until the server has handled the attach, because the segment is marked for removal
    // next.
    XSync(m_dpy, False);
    ::shmctl(m_shm.shmid, IPC_RMID, nullptr);  // gone with the last detach
    ScreenRect whole{0, 0, m_width, m_height};
    XImage* image = Grab(whole);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image->data);
    // Copied out of the segment, since the next grab overwrites it.
    m_clean.assign(pixels, pixels + static_cast<std::size_t>(m_width) * m_height);
    ResetDamage();
}

void PrivateX::Start() {
    for (int n = kFirstDisplay; n <= kLastDisplay; ++n) {
        if (Taken(n)) continue;
        m_server = SpawnServer(n);
        m_name = DisplayName(n);
        m_dpy = Connect(m_server, m_name);
        if (m_dpy) return;
        ::kill(m_server, SIGTERM);
        ::waitpid(m_server, nullptr, 0);
    }
    throw std::runtime_error("no free display from :181 to :199 took Xvfb");
}

// The server is stopped last: Xlib's default handler for a lost connection ends the process, so
// the detach and close must come while it still runs.
PrivateX::~PrivateX() {
    for (auto& [size, image] : m_images) {
        image->data = nullptr;  // the segment's, not the image's
        XDestroyImage(image);
    }
    XShmDetach(m_dpy, &m_shm);
    XCloseDisplay(m_dpy);
    ::shmdt(m_shm.shmaddr);
    ::kill(m_server, SIGTERM);
    ::waitpid(m_server, nullptr, 0);
}

void PrivateX::ResetDamage() {
    XDamageSubtract(m_dpy, m_damage, None, None);
    XFlush(m_dpy);
}

// Clips the caller's area in place, so the caller must index with the changed values: {-10, 5, 50,
// 20} becomes {0, 5, 40, 20}. Gives null when nothing lies on the screen or the grab fails.
XImage* PrivateX::Grab(ScreenRect& area) {
    const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    const int x1 = std::min(area.x + area.width, m_width), y1 = std::min(area.y + area.height, m_height);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    area = {x0, y0, x1 - x0, y1 - y0};
    // Image headers are cached by size and reused at other positions. A failed creation leaves
    // null in the map, so the next call tries again.
    XImage*& image = m_images[{area.width, area.height}];
    if (!image)
        image = XShmCreateImage(m_dpy, DefaultVisual(m_dpy, DefaultScreen(m_dpy)), DefaultDepth(m_dpy, DefaultScreen(m_dpy)),
                                ZPixmap, m_shm.shmaddr, &m_shm, area.width, area.height);
    if (!image || !XShmGetImage(m_dpy, m_root, image, area.x, area.y, AllPlanes)) return nullptr;
    return image;
}

bool PrivateX::ShowsNewPixels(const ScreenRect& where) {
    ScreenRect area = where;
    const XImage* image = Grab(area);
    if (!image) return false;
    bool changed = false;
    std::uint32_t first = 0;
    for (int y = 0; y < area.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        // The copy's rows are m_width pixels long, whatever the area's width: screen row 12,
        // column 5 is at 12 x 1280 + 5 = 15365.
        const std::uint32_t* clean = m_clean.data() + static_cast<std::size_t>(area.y + y) * m_width + area.x;
        for (int x = 0; x < area.width; ++x) {
            const std::uint32_t p = row[x] & 0xFFFFFF;
            if (p == (clean[x] & 0xFFFFFF)) continue;
            // One flat new colour is not enough, so a window with only its background filled gives
            // false; a second new colour ends the scan.
            if (changed && p != first) return true;
            changed = true;
            first = p;
        }
    }
    return false;
}

bool PrivateX::IsClean(const ScreenRect& where) {
    ScreenRect area = where;
    const XImage* image = Grab(area);
    // An area that cannot be grabbed counts as clean here but as showing nothing new above. The
    // two are not opposites: one flat new colour makes both false.
    if (!image) return true;
    for (int y = 0; y < area.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        const std::uint32_t* clean = m_clean.data() + static_cast<std::size_t>(area.y + y) * m_width + area.x;
        for (int x = 0; x < area.width; ++x)
            if ((row[x] & 0xFFFFFF) != (clean[x] & 0xFFFFFF)) return false;
    }
    return true;
}
