// Writes the round-trip tests' web pages as the page fuzzer's seed corpus,
// one file each, into the folder given: UTF-16 and Shift_JIS among them,
// which CMake's own strings cannot hold.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/imagemap/page_shapes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_html_map_seeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const PageShape& shape : kPageShapes) {
        std::ofstream out(folder / ("page_" + std::to_string(++number) + ".html"), std::ios::binary);
        out.write(shape.page.data(), static_cast<std::streamsize>(shape.page.size()));
    }
    std::ofstream(folder / ".written") << "seeds\n";
    return 0;
}
