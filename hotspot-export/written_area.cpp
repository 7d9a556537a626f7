#include "written_area.h"

#include <algorithm>

#include "script_link.h"

namespace {
// Compared without case, the length first: most names are rejected there.
bool IsNamed(const std::string& name, std::string_view lower) {
    if (name.size() != lower.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != lower[i]) return false;
    }
    return true;
}

// The first of each name, as Area::Find finds it, in one pass: the export
// reads a million areas at a time.
struct Named {
    const std::string* href = nullptr;
    bool noHref = false;
    const std::string* alt = nullptr;
    const std::string* title = nullptr;
    const std::string* target = nullptr;
};

Named NamedOf(const Area& area) {
    Named named;
    const auto first = [](const std::string*& slot, const AreaAttribute& a) {
        if (!slot) slot = &a.value;
    };
    for (const AreaAttribute& a : area.attributes) {
        if (IsNamed(a.name, "href"))
            first(named.href, a);
        else if (IsNamed(a.name, "nohref"))
            named.noHref = true;
        else if (IsNamed(a.name, "alt"))
            first(named.alt, a);
        else if (IsNamed(a.name, "title"))
            first(named.title, a);
        else if (IsNamed(a.name, "target"))
            first(named.target, a);
    }
    return named;
}

// As Area::IsNoHref: nohref, or no href at all.
const std::string* FollowedLink(const Named& named) { return named.noHref ? nullptr : named.href; }

std::string Lower(const std::string& name) {
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

bool IsPlainName(const std::string& name) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; };
    auto rest = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; };
    return !name.empty() && letter(name[0]) && std::all_of(name.begin() + 1, name.end(), rest);
}

bool IsKept(const std::string& name) {
    static const char* const kWrittenApart[] = {"shape", "coords", "href",  "nohref",
                                                "alt",   "title",  "target"};
    for (const char* apart : kWrittenApart)
        if (name == apart) return false;
    // Event handlers run script; a style can cover the page or fetch.
    if (name.starts_with("on") || name == "style" || name.starts_with("xml")) return false;
    return IsPlainName(name);
}
}  // namespace

AreaTexts TextsOf(const Area& area) {
    const Named named = NamedOf(area);
    AreaTexts texts;
    if (const std::string* link = FollowedLink(named))
        (ScriptScheme(*link) ? texts.scriptLink : texts.link) = link;
    texts.alt = named.alt;
    texts.title = named.title;
    texts.target = named.target;
    return texts;
}

std::optional<std::string> ScriptSchemeOf(const Area& area) {
    const std::string* link = FollowedLink(NamedOf(area));
    return link ? ScriptScheme(*link) : std::nullopt;
}

WrittenCoords::WrittenCoords(const Area& area) {
    const std::vector<std::int32_t>& c = area.coords;
    switch (area.shape) {
        case AreaShape::rect:
            if (c.size() < 4) {
                m_numbers = c;
                break;
            }
            m_ordered = {std::min(c[0], c[2]), std::min(c[1], c[3]), std::max(c[0], c[2]),
                         std::max(c[1], c[3])};
            m_numbers = m_ordered;
            break;
        case AreaShape::circle:
            m_numbers = std::span(c).first(std::min<std::size_t>(c.size(), 3));
            break;
        case AreaShape::poly:
            // A browser drops an odd last number, as AreaAt does.
            m_numbers = std::span(c).first(c.size() / 2 * 2);
            break;
        case AreaShape::defaultArea:
            break;
    }
}

std::vector<KeptAttribute> KeptAttributes(const Area& area) {
    std::vector<KeptAttribute> kept;
    for (const AreaAttribute& a : area.attributes) {
        // Most areas hold only what is written apart: told without a copy.
        if (IsNamed(a.name, "href") || IsNamed(a.name, "alt") || IsNamed(a.name, "nohref")) continue;
        std::string name = Lower(a.name);
        if (!IsKept(name)) continue;
        // A browser reads the first of a name; XML allows only one.
        if (std::any_of(kept.begin(), kept.end(), [&](const KeptAttribute& k) { return k.name == name; }))
            continue;
        kept.push_back({std::move(name), &a.value});
    }
    return kept;
}
