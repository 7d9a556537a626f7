#include "launcher/catalogue.h"

#include <algorithm>
#include <array>

namespace {

// Made from launcher/programs.txt, the table ./run and the desktop entries read too.
constexpr CatalogueEntry kEntries[] = {
#include "generated/launcher_catalogue.inc"
};

}  // namespace

std::span<const CatalogueEntry> Catalogue() { return kEntries; }

const CatalogueEntry* FindInCatalogue(std::string_view name) {
    const auto found = std::find_if(std::begin(kEntries), std::end(kEntries),
                                    [name](const CatalogueEntry& entry) { return entry.name == name; });
    return found == std::end(kEntries) ? nullptr : &*found;
}
