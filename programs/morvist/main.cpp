/*
 * Registers the resources first, then passes the arguments to PlatformMain.
 */
#include "morvist_app.h"
#include "platform/ui/platform_app.h"

CMorvistApp theApp;

int main(int argc, char** argv) {
    RegisterMorvistResources();
    return PlatformMain(argc, argv);
}
