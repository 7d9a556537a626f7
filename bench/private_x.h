#pragma once
// A private X server for the start-up benchmark: Xvfb on a free display
// from :181 up, no window manager, the root painted one known colour, and
// what a client draws seen from outside it: a Damage object on the root
// window reports drawing, grabs of the screen (MIT-SHM) show what it drew.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class PrivateX {
   public:
    PrivateX();
    ~PrivateX();
    PrivateX(const PrivateX&) = delete;
    PrivateX& operator=(const PrivateX&) = delete;

    const std::string& Name() const { return m_name; }
    Display* Dpy() const { return m_dpy; }
    Window Root() const { return m_root; }
    int DamageEvent() const { return m_damageEvent; }
    // Forgets the drawing reported so far: the next report is of new drawing.
    void ResetDamage();
    // The area shows pixels of a client's own: pixels other than the clean
    // screen's, in more than one colour.
    bool ShowsNewPixels(const ScreenRect& area);
    // The area is as it was before any client drew.
    bool IsClean(const ScreenRect& area);

   private:
    void Start();
    // The pixels of the area, clipped to the screen, in the shared segment.
    XImage* Grab(ScreenRect& area);

    pid_t m_server = -1;
    std::string m_name;
    Display* m_dpy = nullptr;
    Window m_root = 0;
    int m_width = 0, m_height = 0;
    int m_damageEvent = 0;
    Damage m_damage = 0;
    XShmSegmentInfo m_shm{};
    std::map<std::pair<int, int>, XImage*> m_images;
    std::vector<std::uint32_t> m_clean;
};
