#pragma once
// The dissolve order: 64 pixel numbers read from "PIXELLST.TXT", and the
// 8 x 8 mask each step of the dissolve paints through.
#include <array>
#include <cstdint>
#include <string>

class CFileException;

constexpr int kPixelListLength = 64;
constexpr int kMaskBytes = 16;  // 8 rows of 16 bits, the first byte of each holding the pixels
inline constexpr const char* kPixelListFileName = "PIXELLST.TXT";

using PixelList = std::array<std::int32_t, kPixelListLength>;
using DissolveMask = std::array<std::uint8_t, kMaskBytes>;

// Our own order, every pixel once: the list until a file says otherwise.
PixelList BuiltInPixelList();

// Reads the file as the classic text reader would: lines of up to four
// characters with the carriage return before a line feed dropped, each
// piece turned into a number; once the file ends the last number repeats.
// False, with the cause, when the file cannot be opened or read (the list is
// then unchanged); a file that holds nothing at all also leaves the list as
// it was.
bool ReadPixelListFile(const std::string& path, PixelList* list, CFileException* error = nullptr);

// Step n from 1 to 7: bit 1 keeps the screen, bit 0 takes the new picture,
// for the pixels named by the first 8n entries. Entries outside 1 to 64
// name no pixel.
DissolveMask BuildDissolveMask(const PixelList& list, int step);
