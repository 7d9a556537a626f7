/*
 * Keeps icons, bitmaps and strings in maps by id, filled by the Register functions and read by the
 * lookups. Pixel and bitmap data are held by pointer, not copied, so they must outlive their use
 * here.
 */
#include "resources.h"

#include <map>
#include <memory>

namespace {
struct Registry {
    std::map<int, IconResource> icons;
    std::map<int, BitmapResource> bitmaps;
    std::map<int, std::string> strings;
};
// Built on first use, so registering works even from another file's static initialiser.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

// The result points into the vector: adding another size to this icon may leave it dangling.
const IconImage* IconResource::Image(int width, int height) const {
    for (const auto& image : images)
        if (image.width == width && image.height == height) return &image;
    return images.empty() ? nullptr : &images.front();
}

void RegisterIconImage(int id, int width, int height, const std::uint32_t* pixels) {
    auto& icon = registry().icons[id];
    icon.id = id;
    for (auto& image : icon.images)
        if (image.width == width && image.height == height) {
            // A size registered twice keeps one entry, with the later pixels.
            image.pixels = pixels;
            return;
        }
    icon.images.push_back({width, height, pixels});
}

void RegisterBitmapResource(int id, const unsigned char* bmpFile, std::size_t size) {
    registry().bitmaps[id] = {id, bmpFile, size};
}

void RegisterString(int id, std::string text) { registry().strings[id] = std::move(text); }

// Map entries do not move, so the pointer stays good while other ids are added.
const IconResource* FindIconResource(int id) {
    auto it = registry().icons.find(id);
    return it == registry().icons.end() ? nullptr : &it->second;
}

const BitmapResource* FindBitmapResource(int id) {
    auto it = registry().bitmaps.find(id);
    return it == registry().bitmaps.end() ? nullptr : &it->second;
}

std::string LoadResourceString(int id) {
    auto it = registry().strings.find(id);
    return it == registry().strings.end() ? std::string() : it->second;
}

bool HasResourceString(int id) { return registry().strings.count(id) != 0; }

namespace {
std::unique_ptr<VersionInfo>& versionSlot() {
    static std::unique_ptr<VersionInfo> v;
    return v;
}
}  // namespace

void RegisterVersionInfo(VersionInfo info) { versionSlot() = std::make_unique<VersionInfo>(std::move(info)); }
