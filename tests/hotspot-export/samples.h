#pragma once
// Hotspot files written by the editors' own documents, and what an export
// of them must hold. The rectangle and polygon writers live in files of
// their own, since the two editors' record layouts share their names.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct Spot {
    std::uint32_t index = 0;
    std::string shape;
    std::vector<std::int64_t> coords;
    // The link text; with linked false, kept only as text (alt, title or
    // "scriptLink"), since it can run script.
    std::string link;
    bool linked = true;
    bool operator==(const Spot&) const = default;
};

struct Pic {
    std::string title;
    std::vector<Spot> spots;
    bool operator==(const Pic&) const = default;
};

using Pics = std::vector<Pic>;

struct Sample {
    std::string fileName;
    unsigned recordSize = 0;
    // Live records only: a deleted one (3) and a freed one (5) lie among them.
    Pics expected;
};

// A link text that needs escaping everywhere.
inline const std::string kTrickyLink = "Tom & Jerry's <b>\"best\"</b>";

// Into the current folder: the data file, "a.bmp" (120 x 90) beside it;
// "b.bmp" is gone again once the records are written.
Sample WriteRectSample();
Sample WritePolySample();

// Records saved by the polygon editor's document on pictures of these titles,
// in the current folder; what SVG must do with titles that are not plain names.
void WritePolyRecordsTitled(const std::vector<std::string>& titles);
// Records saved by the rectangle editor's document on picture "a.bmp", one
// per link text, each at (i, i, i + 10, i + 10).
void WriteRectRecordsLinked(const std::vector<std::string>& links);

// With the rectangle editor's document, which holds its file, alive.
void WhileTheRectEditorRuns(const std::function<void()>& body);

void WriteTestPicture(const std::filesystem::path& path, int width, int height);
