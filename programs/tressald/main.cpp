/*
 * Starts tressald, registering its resources before PlatformMain takes control.
 */
#include "platform/ui/platform_app.h"
#include "tressald_app.h"

CTressaldApp theApp;

int main(int argc, char** argv) {
    RegisterTressaldResources();
    return PlatformMain(argc, argv);
}
