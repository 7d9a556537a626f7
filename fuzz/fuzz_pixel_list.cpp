// Any bytes as "PIXELLST.TXT": read the list, then every step's mask.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "programs/morvist/pixel_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the path is built once; the process id in it keeps fuzzers running side by side
    // from writing over each other's list.
    static const std::string path = "/tmp/fuzz_pixel_list_" + std::to_string(::getpid()) + ".txt";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    PixelList list = BuiltInPixelList();
    ReadPixelListFile(path, &list);
    unsigned sum = 0;
    for (int step = 1; step <= 7; ++step)
        for (std::uint8_t b : BuildDissolveMask(list, step)) sum += b;
    // Using the sum in the result keeps the mask reads from being optimized away.
    return sum == 0xFFFFFFFFu;
}
