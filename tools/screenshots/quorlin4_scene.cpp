// A polygon hotspot closed around the large island of the map.
#include <filesystem>
#include <iterator>

#include "drive.h"
#include "programs/quorlin4/quorlin4_app.h"
#include "scene.h"

Surface ShootQuorlin4() {
    RegisterQuorlin4Resources();
    DocProgram<CQuorlin4App> program("quorlin4");
    // The working folder is a copy of the demo folder here, as this scene is marked as writing
    // files.
    program.Open((std::filesystem::current_path() / "map.bmp").string());
    // Comes before the clicks, and throws if the menu item is disabled.
    program.Choose(ID_MODE_DEFINE);
    auto* view = program.ActiveView<CQuorlin4View>();
    const CPoint outline[] = {{252, 126}, {286, 110}, {330, 122}, {372, 150}, {396, 188},
                              {398, 232}, {372, 272}, {330, 296}, {282, 300}, {240, 284},
                              {210, 240}, {208, 180}, {226, 146}};
    // One full left click per corner, in order round the island.
    for (CPoint p : outline) {
        SendMouseMove(view, p);
        SendLButtonDown(view, p, MK_LBUTTON);
        SendLButtonUp(view, p);
    }
    // The closing right click reuses the last corner, so the pointer does not move away from the
    // outline.
    CPoint last = outline[std::size(outline) - 1];
    SendRButtonDown(view, last, MK_RBUTTON);
    SendRButtonUp(view, last);
    return program.Grab();
}
