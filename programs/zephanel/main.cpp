/*
 * Starts zephanel, registering its resources before PlatformMain takes control.
 */
#include "platform/ui/platform_app.h"
#include "zephanel_app.h"

CZephanelApp theApp;

int main(int argc, char** argv) {
    RegisterZephanelResources();
    return PlatformMain(argc, argv);
}
