/*
 * Registers the editor's resources before PlatformMain takes control; theApp already exists by
 * then.
 */
#include "platform/ui/platform_app.h"
#include "quorlin2_app.h"

CQuorlin2App theApp;

int main(int argc, char** argv) {
    RegisterQuorlin2Resources();
    return PlatformMain(argc, argv);
}
