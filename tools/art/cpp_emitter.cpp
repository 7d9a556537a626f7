/*
 * Builds C++ source text that holds icon pixels and whole bitmap files as constant arrays, plus
 * one function that registers them. The arrays are written first because the function refers to
 * them by name, and both passes derive those names from the same size or id. The number list is
 * separate and yields only a fragment of an initialiser.
 */
#include "tools/art/cpp_emitter.h"

#include <cstdio>

namespace {

constexpr int kIconId = 128;
constexpr int kBytesPerLine = 16;
constexpr int kWordsPerLine = 8;

// The array is named after the size alone, so the icons of one call need different sizes. Pixels
// must not outnumber size * size, or the generated array has too many initialisers.
void AppendIcon(std::string& out, const IconArt& icon) {
    const std::string size = std::to_string(icon.size);
    out += "static const std::uint32_t kIcon" + size + "[" + size + " * " + size + "] = {\n";
    char word[16];
    for (std::size_t i = 0; i < icon.pixels.size(); ++i) {
        std::snprintf(word, sizeof word, "0x%08X,", static_cast<unsigned>(icon.pixels[i]));
        out += (i % kWordsPerLine == 0) ? "    " : " ";
        out += word;
        if (i % kWordsPerLine == kWordsPerLine - 1 || i + 1 == icon.pixels.size()) out += '\n';
    }
    out += "};\n\n";
}

void AppendBitmap(std::string& out, const BitmapArt& bitmap) {
    out += "static const unsigned char kBitmap" + std::to_string(bitmap.id) + "[" +
           std::to_string(bitmap.bmpFile.size()) + "] = {\n";
    static const char kDigits[] = "0123456789ABCDEF";
    const std::size_t n = bitmap.bmpFile.size();
    // Each byte takes six characters: 0x, two digits and a comma, plus either the space before it
    // or, for the first on a line, the newline that ends that line.
    out.reserve(out.size() + n * 6);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned v = bitmap.bmpFile[i];
        out += (i % kBytesPerLine == 0) ? "0x" : " 0x";
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
        out += ',';
        if (i % kBytesPerLine == kBytesPerLine - 1 || i + 1 == n) out += '\n';
    }
    out += "};\n\n";
}

}  // namespace

std::string EmitArtSource(const std::string& program, const std::vector<IconArt>& icons,
                          const std::vector<BitmapArt>& bitmaps) {
    std::string out =
        "// Drawn by tools/art at build time; edits here are lost.\n"
        "#include \"platform/core/resources.h\"\n\n"
        "#include <cstdint>\n\n";
    for (const IconArt& icon : icons) AppendIcon(out, icon);
    for (const BitmapArt& bitmap : bitmaps) AppendBitmap(out, bitmap);
    const std::string name = "RegisterArt_" + program;
    out += "void " + name + "();\n\nvoid " + name + "() {\n";
    for (const IconArt& icon : icons) {
        const std::string size = std::to_string(icon.size);
        out += "    RegisterIconImage(" + std::to_string(kIconId) + ", " + size + ", " + size + ", kIcon" +
               size + ");\n";
    }
    for (const BitmapArt& bitmap : bitmaps) {
        const std::string id = std::to_string(bitmap.id);
        out += "    RegisterBitmapResource(" + id + ", kBitmap" + id + ", sizeof kBitmap" + id + ");\n";
    }
    out += "}\n";
    return out;
}

std::string EmitNumberList(const std::vector<int>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        out += std::to_string(numbers[i]);
        // The last number gets no comma, every eighth is followed by a line break, and an empty
        // list gives a lone newline.
        if (i + 1 < numbers.size()) out += (i % 8 == 7) ? ",\n" : ", ";
    }
    out += '\n';
    return out;
}
