// A star being entered point by point, its rubber line still on the mouse.
#include "drive.h"
#include "programs/quorlin3/quorlin3_app.h"
#include "scene.h"

Surface ShootQuorlin3() {
    RegisterQuorlin3Resources();
    DocProgram<CQuorlin3App> program("quorlin3");
    auto* view = program.ActiveView<CQuorlin3View>();
    const CPoint points[] = {{200, 40}, {250, 330}, {60, 140}, {340, 140}};
    for (CPoint p : points) {
        SendMouseMove(view, p);
        SendLButtonDown(view, p, MK_LBUTTON);
        SendLButtonUp(view, p);
    }
    SendMouseMove(view, {170, 300});
    return program.Grab();
}
