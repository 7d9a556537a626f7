#pragma once
// How a start-up benchmark sees a program's first frame. When the
// environment variable below names an open file descriptor, the platform
// writes one byte to it once the first window has been painted and the
// paints that painting set off have been shown too (the program is waiting
// for input). Without the variable nothing is watched.
inline constexpr const char* kFirstPaintFdVariable = "SUITE_PLATFORM_FIRST_PAINT_FD";

// Call once, after Qt has started.
void InstallFirstPaintSignal();
