#pragma once
// The programs the launcher offers, in the order the README lists them.
#include <span>
#include <string>
#include <string_view>

struct CatalogueEntry {
    std::string_view name;         // the executable's name
    std::string_view description;  // one line on what it does
};

std::span<const CatalogueEntry> Catalogue();

// Nullptr when the suite has no program of that name.
const CatalogueEntry* FindInCatalogue(std::string_view name);
