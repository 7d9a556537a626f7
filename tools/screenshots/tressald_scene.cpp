// Six bars grown by different numbers of clicks.
#include "drive.h"
#include "programs/tressald/tressald_app.h"
#include "scene.h"

Surface ShootTressald() {
    RegisterTressaldResources();
    return ShootDialogProgram<CTressaldApp, CTressaldDlg>("tressald", [](CTressaldDlg& d) {
        const int clicks[kBarCount] = {1, 3, 2, 4, 0, 2};
        for (int i = 0; i < kBarCount; ++i)
            for (int c = 0; c < clicks[i]; ++c)
                if (!ClickControl(&d, kFirstBarId + i))
                    throw std::runtime_error("a bar is not there to click");
    });
}
