// Writes the BMP test table as the fuzzer's seed corpus: one file per
// picture, usable and unusable, into the folder given.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/support/bmp_samples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_dib_seeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    auto write = [&](const bmp_test::BmpSample& s) {
        std::ofstream out(folder / (s.name + ".bmp"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(s.file.data()), static_cast<std::streamsize>(s.file.size()));
    };
    for (const auto& s : bmp_test::UsableSamples()) write(s);
    for (const auto& s : bmp_test::UnusableSamples()) write(s);
    std::ofstream(folder / ".written") << "seeds\n";
    return 0;
}
