/*
 * Registers the viewer's resources before PlatformMain takes control; theApp already exists by
 * then.
 */
#include "pavek2_app.h"
#include "platform/ui/platform_app.h"

CPavek2App theApp;

int main(int argc, char** argv) {
    RegisterPavek2Resources();
    return PlatformMain(argc, argv);
}
