/*
 * Starts quorlin3, registering its resources before PlatformMain takes control.
 */
#include "platform/ui/platform_app.h"
#include "quorlin3_app.h"

CQuorlin3App theApp;

int main(int argc, char** argv) {
    RegisterQuorlin3Resources();
    return PlatformMain(argc, argv);
}
