/*
 * Registers the dialog's resources before PlatformMain takes control; theApp already exists by
 * then.
 */
#include "orbeline_app.h"
#include "platform/ui/platform_app.h"

COrbelineApp theApp;

int main(int argc, char** argv) {
    RegisterOrbelineResources();
    return PlatformMain(argc, argv);
}
