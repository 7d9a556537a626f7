// The animation stopped in the middle of its forward run.
#include "drive.h"
#include "programs/zephanel/zephanel_app.h"
#include "scene.h"

Surface ShootZephanel() {
    RegisterZephanelResources();
    return ShootDialogProgram<CZephanelApp, CZephanelDlg>("zephanel", [](CZephanelDlg& d) {
        if (!ClickControl(&d, kForwardButton)) throw std::runtime_error("Forward is not there to click");
        while (!(d.m_row == 3 && d.m_col == 2))
            if (!FireTimer(&d, kFrameTimer)) throw std::runtime_error("the animation stopped early");
    });
}
