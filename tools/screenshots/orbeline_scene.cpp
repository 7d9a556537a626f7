// A click has copied the top half of the window onto the bottom half.
#include "drive.h"
#include "programs/orbeline/orbeline_app.h"
#include "scene.h"

Surface ShootOrbeline() {
    RegisterOrbelineResources();
    return ShootDialogProgram<COrbelineApp, COrbelineDlg>("orbeline", [](COrbelineDlg& d) {
        SendLButtonDown(&d, {40, 40}, MK_LBUTTON);
        SendLButtonUp(&d, {40, 40});
    });
}
