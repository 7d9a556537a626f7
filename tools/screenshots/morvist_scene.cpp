// The dissolve half way: four of its eight steps, one key each.
#include "drive.h"
#include "programs/morvist/morvist_app.h"
#include "scene.h"

Surface ShootMorvist() {
    RegisterMorvistResources();
    return ShootDialogProgram<CMorvistApp, CMorvistDlg>("morvist", [](CMorvistDlg& d) {
        while (d.m_dissolveStep < kLastStep / 2) {
            int before = d.m_dissolveStep;
            SendKey(&d, VK_SPACE);
            PumpEvents();
            if (d.m_dissolveStep == before) throw std::runtime_error("a key did not dissolve a step");
        }
    });
}
