// A rectangle being dragged around the small island: the outline inverts
// the picture.
#include <filesystem>

#include "drive.h"
#include "programs/quorlin2/quorlin2_app.h"
#include "scene.h"

Surface ShootQuorlin2() {
    RegisterQuorlin2Resources();
    DocProgram<CQuorlin2App> program("quorlin2");
    program.Open((std::filesystem::current_path() / "map.bmp").string());
    auto* view = program.ActiveView<CQuorlin2View>();
    SendLButtonDown(view, {178, 38}, MK_LBUTTON);
    SendMouseMove(view, {220, 70}, MK_LBUTTON);
    SendMouseMove(view, {252, 102}, MK_LBUTTON);
    return program.Grab();
}
