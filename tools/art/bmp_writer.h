#pragma once
// Uncompressed bottom-up .BMP files of 4, 8 and 24 bits per pixel.
#include <cstdint>
#include <vector>

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb8&) const = default;
};

// Pixels are palette indices, rows top-down as the picture is seen.
struct IndexedImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8;  // 4 or 8
    std::vector<Rgb8> palette;
    std::vector<std::uint8_t> pixels;
};

// Rows top-down.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb8> pixels;
};

std::vector<std::uint8_t> EncodeBmp(const IndexedImage& image);
std::vector<std::uint8_t> EncodeBmp(const RgbImage& image);
