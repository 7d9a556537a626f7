#pragma once
// A program's resources held as data: icons, bitmaps and strings by id.
// Each program registers its own at start-up (and its tests do the same).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct IconImage {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr;  // 0xAARRGGBB, rows top-down; alpha 0 is see-through
};

struct IconResource {
    int id = 0;
    std::vector<IconImage> images;
    // The image of this size, else the first one (null when there is none).
    const IconImage* Image(int width, int height) const;
};

struct BitmapResource {
    int id = 0;
    const unsigned char* bmpFile = nullptr;  // a whole .BMP file
    std::size_t size = 0;
};

void RegisterIconImage(int id, int width, int height, const std::uint32_t* pixels);
void RegisterBitmapResource(int id, const unsigned char* bmpFile, std::size_t size);
void RegisterString(int id, std::string text);

const IconResource* FindIconResource(int id);
const BitmapResource* FindBitmapResource(int id);
// Empty when the table has no such string.
std::string LoadResourceString(int id);
bool HasResourceString(int id);

// The version block every program carries.
struct VersionInfo {
    unsigned fileVersion[4] = {1, 0, 0, 1};
    unsigned productVersion[4] = {1, 0, 0, 1};
    std::string language = "040904B0";
    std::string fileDescription;
    std::string internalName;
    std::string originalFilename;
    std::string productName;
};
void RegisterVersionInfo(VersionInfo info);
