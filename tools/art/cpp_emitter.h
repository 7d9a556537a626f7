#pragma once
// The C++ sources that carry a program's icons and bitmaps as data.
#include <cstdint>
#include <string>
#include <vector>

struct IconArt {
    int size = 0;                       // width and height
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows top-down
};

struct BitmapArt {
    int id = 0;
    std::vector<std::uint8_t> bmpFile;
};

// Defines void RegisterArt_<program>(), registering the images of icon 128 and the bitmaps.
std::string EmitArtSource(const std::string& program, const std::vector<IconArt>& icons,
                          const std::vector<BitmapArt>& bitmaps);

// The numbers comma-separated, to #include inside an initialiser.
std::string EmitNumberList(const std::vector<int>& numbers);
