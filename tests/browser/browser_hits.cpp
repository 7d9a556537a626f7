// browser_hits: whether a browser hits a page's map as our own model does.
// See kUsage.
#include <QCoreApplication>
#include <fstream>
#include <iostream>
#include <sstream>

#include "area_list.h"
#include "page_probe.h"

namespace {
constexpr char kUsage[] = R"(Usage: browser_hits PAGE (--map NAME | --image N) AREAS [--step S] [--print]

Loads a copy of PAGE, with a probe script added, in headless Chromium and
asks document.elementFromPoint at the centre of every pixel (every S-th with
--step) of one picture which area of its map lies there; compares that with
AreaAt (imagemap/area.h) for the areas listed in the file AREAS, one a line:
"rect L,T,R,B", "circle X,Y,R", "poly X,Y,X,Y,...", "default", "nohref"
after one that has no link. Also checks that the areas with a link, and
they alone, take the focus.

--map NAME   a classic map: the <img usemap="#NAME">, in its CSS pixels.
--image N    the N-th <img> of the page (0 first) under an <svg> overlay
             whose shapes name their area by data-area (hotspot-export
             --format responsive), in the overlay's viewBox units.
--print      prints both hit maps, a character a pixel ('.' none).

Exit status: 0 the browser agrees; 1 it does not (the first differing
pixels listed); 2 a usage error, or the page or browser failed.
)";

struct Options {
    std::string page, areas;
    ProbeTarget target;
    bool print = false;
};

// Options may stand anywhere among the two plain words, which are told apart by their order: PAGE,
// then AREAS. An unknown option counts as a plain word, so beside both names it makes a third and
// the call is refused.
bool Parse(int argc, char** argv, Options& o) {
    std::vector<std::string> plain;
    bool targeted = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = arg == "--map" || arg == "--image" || arg == "--step";
        // Checked before the branches, so that each ++i below has a word to step to.
        if (valued && i + 1 >= argc) return false;
        if (arg == "--map") {
            o.target.map = argv[++i];
            // The probe reads an empty map name as "use the image index", so an empty --map does
            // not count as naming a picture.
            targeted = !o.target.map.empty();
        } else if (arg == "--image") {
            o.target.image = std::atoi(argv[++i]);
            targeted = true;
        } else if (arg == "--step") {
            // The grid loops advance by the step and Columns() divides by it, so 0, a negative
            // number or a word that atoi reads as 0 becomes 1.
            o.target.step = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--print") {
            o.print = true;
        } else {
            plain.push_back(arg);
        }
    }
    if (plain.size() != 2 || !targeted) return false;
    o.page = plain[0];
    o.areas = plain[1];
    return true;
}

// The areas' focus as expected: those with a link to follow take it.
std::string FocusDifferences(const std::vector<Area>& areas, const std::vector<bool>& focusable) {
    // The loop below uses one index for both lists, so unequal lengths must return here.
    if (focusable.size() != areas.size())
        return "the browser found " + std::to_string(focusable.size()) + " areas, the list holds " +
               std::to_string(areas.size()) + "\n";
    std::string text;
    // Equal values are the mismatch, since one says "takes focus" and the other "has no link". An
    // area listed without nohref that the browser will not focus has false on both sides and is
    // reported as "takes no focus".
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (focusable[i] == areas[i].IsNoHref())
            text += "area " + std::to_string(i) + (focusable[i] ? " takes the focus\n" : " takes no focus\n");
    return text;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Served before Parse, which would take --help for a plain word and fail.
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    Options o;
    if (!Parse(argc, argv, o)) {
        std::cerr << kUsage;
        return 2;
    }
    std::ifstream in(o.areas);
    std::stringstream text;
    if (in.is_open()) text << in.rdbuf();
    const AreaList list = ReadAreaList(text.str());
    // A file that did not open leaves the text empty, and that reads as a valid list of no areas;
    // only the is_open test tells the two apart.
    if (!in.is_open() || !list.error.empty()) {
        std::cerr << "browser_hits: " << o.areas << ": " << (in.is_open() ? list.error : "cannot read")
                  << "\n";
        return 2;
    }
    const ProbeResult browser = ProbeInBrowser(o.page, o.target);
    if (!browser.error.empty()) {
        std::cerr << "browser_hits: " << browser.error << "\n";
        return 2;
    }
    // The list holds no picture size, so our grid takes the one the browser reported.
    const HitMap ours = OurHits(list.areas, browser.hits.width, browser.hits.height, o.target.step);
    if (o.print) std::cout << "browser:\n" << DrawHits(browser.hits) << "AreaAt:\n" << DrawHits(ours);
    // Both reports are joined, so the result is empty only when hits and focus agree.
    const std::string differences =
        HitDifferences(browser.hits, ours) + FocusDifferences(list.areas, browser.focusable);
    std::cout << (differences.empty()
                      ? std::to_string(browser.hits.hits.size()) + " points, as AreaAt hits them\n"
                      : differences);
    return differences.empty() ? 0 : 1;
}
