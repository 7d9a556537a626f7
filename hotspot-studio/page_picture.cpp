/*
 * Turns an image reference of a page into a file path and a file path back into a `src`, and sizes
 * the canvas that stands in for a picture. ImageFileOf cleans a reference, then refuses it by its
 * form, and only then resolves it against the page's folder, so the refusal judges the text as a
 * browser would take it. The functions share no state.
 */
#include "page_picture.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <algorithm>

#include "hotspot-export/hotspots.h"

namespace {

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// As a browser's URL parser takes it in: C0 controls and spaces gone from
// both ends, tabs and line breaks from everywhere, and a backslash read as
// the slash it is for file and web URLs.
std::string Cleaned(const std::string& url) {
    std::size_t begin = 0, end = url.size();
    while (begin < end && static_cast<unsigned char>(url[begin]) <= 0x20) ++begin;
    while (end > begin && static_cast<unsigned char>(url[end - 1]) <= 0x20) --end;
    std::string out;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = url[i];
        if (c == '\t' || c == '\n' || c == '\r') continue;
        out += c == '\\' ? '/' : c;
    }
    return out;
}

// The scheme in lower case, when the URL begins with one.
std::optional<std::string> SchemeOf(const std::string& url) {
    if (url.empty() || !IsAsciiAlpha(url[0])) return std::nullopt;
    for (std::size_t i = 1; i < url.size(); ++i) {
        const char c = url[i];
        if (c == ':') {
            std::string scheme = url.substr(0, i);
            for (char& s : scheme) s = char(s >= 'A' && s <= 'Z' ? s + 32 : s);
            return scheme;
        }
        // A character no scheme may hold ends the search: "img/a:b.png" stops at the '/' and
        // counts as relative, though a ':' follows.
        if (!IsAsciiAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') break;
    }
    return std::nullopt;
}

// Why a URL reaches beyond the page's own folder; empty when it is relative.
std::string Beyond(const std::string& url) {
    // A drive letter looks like a scheme: "C:\a.png" arrives as "C:/a.png" and is refused as a
    // "c:" URL.
    if (const std::optional<std::string> scheme = SchemeOf(url)) {
        if (*scheme == "file") return "is a file: URL";
        if (*scheme == "http" || *scheme == "https" || *scheme == "ftp") return "is on another computer";
        return "is a " + *scheme + ": URL";
    }
    // Tested before the single slash, which "//host/a.png" would match as well and be called an
    // absolute path.
    if (url.rfind("//", 0) == 0) return "is on another computer";
    if (!url.empty() && url[0] == '/') return "is an absolute path";
    return {};
}

QUrl UrlOf(const std::string& text) { return QUrl(QString::fromUtf8(text.data(), qsizetype(text.size()))); }

}  // namespace

PageImageFile ImageFileOf(const std::filesystem::path& pageFolder, const std::optional<std::string>& baseHref,
                          const std::optional<std::string>& src) {
    const std::string ref = src ? Cleaned(*src) : std::string{};
    if (ref.empty()) return {{}, "is not named: the <img> has no src"};
    if (std::string why = Beyond(ref); !why.empty()) return {{}, why + ", which the studio does not read"};
    // The slash at the end makes the folder itself the base: without it "a.png" against
    // /site/pages would resolve to /site/a.png.
    QUrl base = QUrl::fromLocalFile(QString::fromStdString(pageFolder.string()) + "/");
    if (baseHref) {
        const std::string baseRef = Cleaned(*baseHref);
        if (std::string why = Beyond(baseRef); !why.empty())
            return {{},
                    "is named relative to the page's <base href>, which " + why +
                        ", so the studio does not read it"};
        // A base of "img/" puts "a.png" in the page's img folder; "img" without the slash leaves
        // it beside the page, by the rules of URLs.
        base = base.resolved(UrlOf(baseRef));
    }
    const QUrl file = base.resolved(UrlOf(ref));
    if (!file.isValid() || !file.isLocalFile()) return {{}, "is not a URL the studio can read"};
    return {std::filesystem::path(file.toLocalFile().toStdString()), {}};
}

// " 120px" gives 120; "50%" and "0" give none, and so does "-5", since '-' is no digit.
std::optional<int> PixelLength(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    std::size_t i = 0;
    while (i < value->size() && std::string_view(" \t\n\f\r").find((*value)[i]) != std::string_view::npos)
        ++i;
    std::int64_t n = 0;
    std::size_t digits = 0;
    // Held at 2^30 after each digit, so that a long row of digits neither overflows the sum nor
    // the int returned.
    for (; i < value->size() && (*value)[i] >= '0' && (*value)[i] <= '9'; ++i, ++digits)
        n = std::min<std::int64_t>(n * 10 + ((*value)[i] - '0'), std::int64_t{1} << 30);
    if (digits == 0 || n == 0 || (i < value->size() && (*value)[i] == '%')) return std::nullopt;
    return int(n);
}

// Each side is settled on its own: a width of 300 without a height gives 300 by the height the
// areas reach.
CSize BlankCanvasSize(std::optional<int> width, std::optional<int> height, const std::vector<Area>& areas) {
    HotspotExtent extent;
    for (const Area& area : areas) extent.Add(area);
    const PictureSize reach = extent.SizeOr(std::nullopt);
    // Clamped in 64 bits before the cast, so a far reach cannot wrap round in the int.
    const auto side = [](std::int64_t n) { return int(std::clamp<std::int64_t>(n, 1, kMostBlankSide)); };
    return {side(width ? *width : reach.width), side(height ? *height : reach.height)};
}

// From /site/pages, the picture /site/img/a b.png gives "../img/a%20b.png": the slashes are left
// out of the escaping.
std::string SrcFor(const std::filesystem::path& pageFolder, const std::filesystem::path& picture) {
    const std::filesystem::path from = std::filesystem::absolute(pageFolder).lexically_normal();
    const std::filesystem::path to = std::filesystem::absolute(picture).lexically_normal();
    // Both absolute on one root: never empty.
    const std::filesystem::path relative = to.lexically_relative(from);
    // A ':' before any '/' would read as a scheme: it is escaped with the rest.
    return QString::fromStdString(relative.generic_string()).toUtf8().toPercentEncoding("/").toStdString();
}
