#pragma once
// How many pixels the drawing loops have visited on this thread, inside the
// clip or not: what drawing costs, counted so that tests can bound the cost
// of a figure without timing it. Loops add their counts once per run, so
// the counter costs nothing a release build would notice.
#include <cstdint>

namespace gdi {

inline thread_local std::uint64_t t_pixelSteps = 0;

inline std::uint64_t PixelSteps() { return t_pixelSteps; }
inline void CountPixelSteps(std::uint64_t steps) { t_pixelSteps += steps; }

}  // namespace gdi
