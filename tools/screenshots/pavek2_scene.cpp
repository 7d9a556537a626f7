// The hypertext as it starts: wrapped words, the links in red.
#include "drive.h"
#include "programs/pavek2/pavek2_app.h"
#include "scene.h"

Surface ShootPavek2() {
    RegisterPavek2Resources();
    DocProgram<CPavek2App> program("pavek2");
    return program.Grab();
}
