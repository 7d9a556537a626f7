#include "html_map_import.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace {

using Attributes = std::map<std::string, std::string>;

struct Tag {
    std::string name;
    Attributes attributes;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void AppendUtf8(std::string& out, unsigned long c) {
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The references a map's attributes hold in practice: the five named ones
// and numeric ones; anything else stays as written.
std::string DecodeReferences(const std::string& text) {
    static const std::map<std::string, char> named = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string::npos;
        if (end == std::string::npos || end - i > 10) {
            out += text[i];
            continue;
        }
        const std::string name = text.substr(i + 1, end - i - 1);
        if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string digits = name.substr(hex ? 2 : 1);
            if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [hex](unsigned char c) {
                    return hex ? std::isxdigit(c) : std::isdigit(c);
                })) {
                AppendUtf8(out, std::stoul(digits, nullptr, hex ? 16 : 10));
                i = end;
                continue;
            }
        } else if (auto it = named.find(name); it != named.end()) {
            out += it->second;
            i = end;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The tag starting at `at` (just after '<'); `at` ends after its '>'.
std::optional<Tag> ReadTag(const std::string& html, std::size_t& at) {
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    Tag tag;
    std::size_t i = at;
    while (i < html.size() && !isSpace(html[i]) && html[i] != '>' && html[i] != '/') tag.name += html[i++];
    if (i < html.size() && html[i] == '/' && tag.name.empty()) tag.name += html[i++];
    while (i < html.size() && !isSpace(html[i]) && html[i] != '>') tag.name += html[i++];
    tag.name = Lower(tag.name);
    while (i < html.size() && html[i] != '>') {
        if (isSpace(html[i]) || html[i] == '/') {
            ++i;
            continue;
        }
        std::string name;
        while (i < html.size() && !isSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/')
            name += html[i++];
        while (i < html.size() && isSpace(html[i])) ++i;
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && isSpace(html[i])) ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const char quote = html[i++];
                const std::size_t end = html.find(quote, i);
                if (end == std::string::npos) return std::nullopt;
                value = html.substr(i, end - i);
                i = end + 1;
            } else {
                while (i < html.size() && !isSpace(html[i]) && html[i] != '>') value += html[i++];
            }
        }
        // The first of a repeated attribute counts, as in a browser.
        tag.attributes.emplace(Lower(name), DecodeReferences(value));
    }
    if (i >= html.size()) return std::nullopt;
    at = i + 1;
    return tag;
}

std::vector<Tag> ReadTags(const std::string& html) {
    std::vector<Tag> tags;
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string::npos) {
        ++at;
        if (html.compare(at, 3, "!--") == 0) {
            const std::size_t end = html.find("-->", at);
            if (end == std::string::npos) break;
            at = end + 3;
            continue;
        }
        if (auto tag = ReadTag(html, at))
            tags.push_back(std::move(*tag));
        else
            break;
    }
    return tags;
}

std::vector<long> Numbers(const std::string& coords) {
    std::vector<long> numbers;
    std::string token;
    auto flush = [&] {
        if (token.empty()) return;
        // Browsers take the number a value begins with, fractions rounded;
        // held to a range lround can give, so a huge one stays on its side.
        const double v = std::strtod(token.c_str(), nullptr);
        numbers.push_back(std::lround(std::isnan(v) ? 0.0 : std::clamp(v, -1e15, 1e15)));
        token.clear();
    };
    for (char c : coords) {
        if (c == ',' || std::isspace(static_cast<unsigned char>(c)) || c == ';')
            flush();
        else
            token += c;
    }
    flush();
    return numbers;
}

// Far beyond any picture, and near enough to zero that a width, a circle's
// rim or a nudge cannot overflow.
constexpr long kFarthest = 1L << 28;

int Clamp(long v) { return static_cast<int>(std::clamp<long>(v, -kFarthest, kFarthest)); }

std::string Described(const Attributes& a, std::size_t number) {
    auto href = a.find("href");
    return "area " + std::to_string(number) + (href != a.end() ? " (" + href->second + ")" : std::string());
}

void AddArea(const Attributes& a, std::size_t number, ImportedMap& map) {
    auto get = [&a](const char* name) {
        auto it = a.find(name);
        return it == a.end() ? std::string() : it->second;
    };
    std::string shape = Lower(get("shape"));
    if (shape.empty() || shape == "rectangle") shape = "rect";
    if (shape == "polygon") shape = "poly";
    if (shape == "circ") shape = "circle";
    ImportedArea area;
    area.link = a.count("href") ? get("href") : get("alt");
    const std::vector<long> n = Numbers(get("coords"));
    if (shape == "default") {
        map.notes.push_back(Described(a, number) +
                            ": a default area covers the whole picture and has no shape "
                            "of its own; left out.");
        return;
    }
    if (shape == "rect" && n.size() >= 4) {
        area.kind = HotspotKind::rect;
        area.rect = {Clamp(std::min(n[0], n[2])), Clamp(std::min(n[1], n[3])), Clamp(std::max(n[0], n[2])),
                     Clamp(std::max(n[1], n[3]))};
        if (area.rect.Width() == 0 || area.rect.Height() == 0) {
            map.notes.push_back(Described(a, number) + ": the rectangle has no inside; left out.");
            return;
        }
    } else if (shape == "poly" && n.size() >= 6) {
        area.kind = HotspotKind::poly;
        for (std::size_t i = 0; i + 1 < n.size(); i += 2)
            area.points.push_back({Clamp(n[i]), Clamp(n[i + 1])});
        if (area.points.size() > kPolygonMaxPoints) {
            map.notes.push_back(Described(a, number) + ": " + std::to_string(area.points.size()) +
                                " points are more than a record holds (" + std::to_string(kPolygonMaxPoints) +
                                "); left out.");
            return;
        }
    } else if (shape == "circle" && n.size() >= 3 && n[2] > 0) {
        area.kind = HotspotKind::poly;
        area.points = CirclePolygon(Clamp(n[0]), Clamp(n[1]), Clamp(n[2]));
    } else {
        map.notes.push_back(Described(a, number) + ": shape \"" + shape + "\" with coordinates \"" +
                            get("coords") + "\" is not one the editors have; left out.");
        return;
    }
    map.areas.push_back(std::move(area));
}

}  // namespace

std::vector<CPoint> CirclePolygon(int cx, int cy, int r) {
    // About one corner per 4 pixels of the rim, so small circles stay round
    // without a crowd of corners, and at least 8.
    const double rim = 2 * std::numbers::pi * r;
    const int count = std::clamp(static_cast<int>(std::ceil(rim / 4)), 8, kPolygonMaxPoints);
    std::vector<CPoint> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        const CPoint p{cx + static_cast<int>(std::lround(r * std::cos(angle))),
                       cy + static_cast<int>(std::lround(r * std::sin(angle)))};
        if (points.empty() || !(points.back() == p)) points.push_back(p);
    }
    return points;
}

ImportedMap ImportHtmlMap(const std::string& html, const std::string& preferred) {
    const std::vector<Tag> tags = ReadTags(html);
    // Where each map begins and ends in the tag list.
    std::vector<std::pair<std::size_t, std::size_t>> maps;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].name != "map") continue;
        std::size_t end = i + 1;
        while (end < tags.size() && tags[end].name != "/map" && tags[end].name != "map") ++end;
        maps.push_back({i, end});
    }
    ImportedMap map;
    if (maps.empty()) {
        map.notes.push_back("The page has no <map>.");
        return map;
    }
    auto chosen = std::find_if(maps.begin(), maps.end(), [&](const auto& m) {
        auto name = tags[m.first].attributes.find("name");
        return !preferred.empty() && name != tags[m.first].attributes.end() && name->second == preferred;
    });
    if (chosen == maps.end()) chosen = maps.begin();
    std::size_t number = 0;
    for (std::size_t i = chosen->first + 1; i < chosen->second; ++i)
        if (tags[i].name == "area") AddArea(tags[i].attributes, ++number, map);
    return map;
}
