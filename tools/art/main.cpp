// suite_art <build-dir>: draws the suite's icons, bitmaps and demo files.
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/art/bmp_writer.h"
#include "tools/art/cpp_emitter.h"
#include "tools/art/dissolve_order.h"
#include "tools/art/icons.h"
#include "tools/art/output.h"
#include "tools/art/pictures.h"
#include "tools/art/sample_hotspots.h"
#include "tools/art/png_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCopierBitmap = 135;
constexpr int kDissolveStartBitmap = 131;
// Each name here gets a generated source, a demo folder and theme icons. The studio and the
// launcher get no generated source, so they are added by hand where they are needed.
const char* const kPrograms[] = {"quorlin2", "quorlin4", "quorlin3", "pavek2",
                                 "morvist",  "zephanel", "orbeline", "tressald"};

constexpr int kThemeSizes[] = {16, 32, 48, 256};

using Bytes = std::vector<std::uint8_t>;
using Drawing = std::shared_future<Bytes>;

// The pictures are independent, so they are drawn side by side.
template <typename Draw>
Drawing Start(Draw draw) {
    // The async policy forces a separate thread, where the default could put the work off until
    // get(). A shared future can be read more than once, which the three editor folders need. An
    // exception from the drawing is kept and thrown again at get().
    return std::async(std::launch::async, [draw] { return EncodeBmp(draw()); }).share();
}

// Constructing this starts all eight drawings at once, and get() waits for the one it is called
// on. Destroying it waits for those still running.
struct Pictures {
    Drawing banner = Start(DrawMountainBanner);
    Drawing night = Start(DrawNightCheckerboard);
    Drawing sunset = Start(DrawSunsetLake);
    Drawing flower = Start(DrawHibiscus);
    Drawing frames = Start(DrawBouncingBallSheet);
    Drawing shapes = Start(DrawShapes);
    Drawing map = Start(DrawIslandMap);
    Drawing tiny = Start(DrawTinyHouse);
};

std::vector<BitmapArt> BitmapsOf(const std::string& program, const Pictures& pictures) {
    if (program == "orbeline") return {{kCopierBitmap, pictures.banner.get()}};
    if (program == "morvist") return {{kDissolveStartBitmap, pictures.night.get()}};
    return {};
}

// Only the banner and the night picture are waited for here, so icons can be drawn while the other
// pictures are still under way.
void WriteSources(const fs::path& generated, const Pictures& pictures) {
    for (const std::string program : kPrograms)
        WriteIfChanged(generated / (program + "_art.cpp"),
                       EmitArtSource(program, DrawProgramIcon(program), BitmapsOf(program, pictures)));
    WriteIfChanged(generated / "dissolve_order.inc", EmitNumberList(DissolveOrder()));
}

// The same order as in dissolve_order.inc, one number a line, each ended by CR LF. WriteIfChanged
// opens files as binary, so the line ends survive.
std::string OrderFile() {
    std::string text;
    for (const int pixel : DissolveOrder()) text += std::to_string(pixel) + "\r\n";
    return text;
}

void WriteDemos(const fs::path& demo, const Pictures& pictures) {
    // Programs without samples still get a folder, to which nothing is written here: quorlin3,
    // pavek2 and tressald.
    for (const std::string program : kPrograms) fs::create_directories(demo / program);
    WriteIfChanged(demo / "orbeline" / "orbeline.bmp", pictures.sunset.get());
    WriteIfChanged(demo / "morvist" / "hibisc2.bmp", pictures.flower.get());
    WriteIfChanged(demo / "morvist" / "PIXELLST.TXT", OrderFile());
    WriteIfChanged(demo / "zephanel" / "ZEPHANEL.BMP", pictures.frames.get());
    // The studio opens the editors' pictures.
    fs::create_directories(demo / "hotspot-studio");
    // Installed, the three share one folder, filled from each one's samples.
    const SampleHotspots hotspots = MakeSampleHotspots();
    // All three get the same bytes, so it makes no difference which copy lands last in the shared
    // folder.
    for (const char* editor : {"quorlin2", "quorlin4", "hotspot-studio"}) {
        WriteIfChanged(demo / editor / "shapes.bmp", pictures.shapes.get());
        WriteIfChanged(demo / editor / "map.bmp", pictures.map.get());
        WriteIfChanged(demo / editor / "tiny16.bmp", pictures.tiny.get());
        WriteIfChanged(demo / editor / "IMAGLINK.DAT", hotspots.rectangles);
        WriteIfChanged(demo / editor / "POLYHOTS.DAT", hotspots.polygons);
        WriteIfChanged(demo / editor / "map.html", hotspots.page);
    }
}

// The desktop's icon theme: icons/hicolor/<N>x<N>/apps/<name>.png.
void WriteThemeIcons(const fs::path& hicolor) {
    std::vector<std::string> names(std::begin(kPrograms), std::end(kPrograms));
    names.push_back("hotspot-studio");
    names.push_back("suite-launcher");
    // Folders first, so the drawings never race to make them.
    for (const int size : kThemeSizes)
        fs::create_directories(hicolor / (std::to_string(size) + "x" + std::to_string(size)) / "apps");
    // One task a name, ten in all, each writing its four sizes. hicolor can be captured by
    // reference because the futures wait for their threads before this function is left, even on
    // an exception.
    std::vector<std::future<void>> drawing;
    for (const std::string& name : names)
        drawing.push_back(std::async(std::launch::async, [&hicolor, name] {
            for (const int size : kThemeSizes) {
                const IconArt icon = DrawIcon(name, size);
                const std::string folder = std::to_string(size) + "x" + std::to_string(size);
                WriteIfChanged(hicolor / folder / "apps" / (name + ".png"),
                               EncodePng(size, size, icon.pixels));
            }
        }));
    for (auto& done : drawing) done.get();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: suite_art <build-dir>\n";
        return 2;
    }
    // Failures in the drawing threads end up here too, through get(). Files already written stay,
    // and the next run skips those that are unchanged.
    try {
        const fs::path build = argv[1];
        const Pictures pictures;
        WriteSources(build / "generated", pictures);
        WriteDemos(build / "demo", pictures);
        WriteThemeIcons(build / "icons" / "hicolor");
    } catch (const std::exception& e) {
        std::cerr << "suite_art: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
