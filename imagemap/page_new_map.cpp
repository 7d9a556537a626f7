// A picture given a map of its own: in its page, or in a new page.
#include "area_patch.h"
#include "page_rewrite.h"

// Makes two splices against the unchanged page: one gives the <img> its usemap, the other puts the
// map right after the tag. Both count in the bytes parsed was read from, so page must be those
// same bytes. The name comes without '#', which is added here.
std::optional<std::string> AddMapToImage(std::string_view page, const ParsedPage& parsed, std::size_t image,
                                         const std::string& name, const std::vector<Area>& areas,
                                         std::string* why) {
    if (image >= parsed.images.size() || name.empty()) {
        if (why) *why = "There is no such picture in the page, or the map has no name.";
        return std::nullopt;
    }
    // An id counts as well as a name, so a map with id "plan" also bars the name "plan". A usemap
    // goes to the first match in the page, so with two of them the picture could get the other
    // map.
    if (MapForUsemap(parsed, "#" + name)) {
        if (why) *why = "The page has a map named \"" + name + "\" already.";
        return std::nullopt;
    }
    const std::optional<PageCodec> codec = PageCodec::For(parsed.encoding.name, why);
    if (!codec) return std::nullopt;
    const PageImage& img = parsed.images[image];
    const PageStyle& style = parsed.style;
    std::vector<Splice> splices;
    // A usemap already there has its value replaced in place, as a browser heeds only the first of
    // two attributes of one name.
    const std::optional<Splice> usemap =
        img.usemapSpan ? ValueReplaced(page, *img.usemapSpan, "#" + name, *codec, style) : std::nullopt;
    if (usemap)
        splices.push_back(*usemap);
    else  // quoted always: a "/>" may follow
        splices.push_back({img.attributesEnd, img.attributesEnd,
                           codec->Encode(" " + StyledName("usemap", style) + "=" +
                                         QuotedValue("#" + name, style.quote ? style.quote : '"'))});
    // Built in UTF-8 and encoded whole at the splice below, since img.end may lie in a page of
    // another encoding.
    std::string map = style.lineEnd + img.indent + MapStartTag(name, style);
    for (const Area& a : areas) map += style.lineEnd + img.indent + style.indentStep + AreaTag(a, style);
    map += style.lineEnd + img.indent + MapEndTag(style);
    splices.push_back({img.end, img.end, codec->Encode(map)});
    return Spliced(page, std::move(splices), why);
}

std::string NewPage(const NewPicture& picture, const std::string& mapName, const std::vector<Area>& areas) {
    const PageStyle style;
    // Without an alt text the src serves as title. It is escaped with quote 0, which leaves
    // quotation marks alone, as they mean nothing between tags.
    const std::string& title = picture.alt.empty() ? picture.src : picture.alt;
    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       EscapedValue(title, 0) + "</title>\n</head>\n<body>\n";
    page += "<img" + AttributeText("src", picture.src, style) +
            AttributeText("width", std::to_string(picture.width), style) +
            AttributeText("height", std::to_string(picture.height), style) +
            AttributeText("alt", picture.alt, style) + AttributeText("usemap", "#" + mapName, style) + ">\n";
    page += MapStartTag(mapName, style) + "\n";
    for (const Area& a : areas) page += style.indentStep + AreaTag(a, style) + "\n";
    return page + MapEndTag(style) + "\n</body>\n</html>\n";
}
