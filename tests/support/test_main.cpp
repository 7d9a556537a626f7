// Every test program runs with the platform started, as the programs do.
#include <gtest/gtest.h>

#include "platform/ui/platform_app.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    PlatformStartForTests(argc, argv);
    int result = RUN_ALL_TESTS();
    PlatformStopForTests();
    return result;
}
