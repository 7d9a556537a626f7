/*
 * Starts quorlin4, registering its resources before PlatformMain takes control.
 */
#include "platform/ui/platform_app.h"
#include "quorlin4_app.h"

CQuorlin4App theApp;

int main(int argc, char** argv) {
    RegisterQuorlin4Resources();
    return PlatformMain(argc, argv);
}
