/*
 * Turns a page's bytes into its maps, pictures and style, or into a refusal with a sentence for
 * the user. ParsePage works in a fixed order: the encoding is sniffed first, because the NUL check
 * and the codec depend on it, and gumbo runs on the decoded UTF-8 only after the cheaper checks
 * pass. ReadPageTree then fills in the same ParsedPage that already holds the encoding.
 * MapForUsemap needs only that finished result.
 */
#include "page_parse.h"

#include <cstring>

#include "gumbo_run.h"
#include "page_codec.h"
#include "page_tree.h"

namespace {

// NUL characters in the first bytes, in the page's own units: a UTF-16
// page holds NUL bytes in nearly every ASCII character.
bool LooksBinary(std::string_view bytes, const PageEncoding& encoding) {
    const std::string_view head = bytes.substr(0, kTextCheckBytes);
    if (encoding.name != "UTF-16LE" && encoding.name != "UTF-16BE")
        return head.find('\0') != std::string_view::npos;
    // Steps by whole units after the byte order mark: "A" is 41 00 or 00 41 and passes, while 00
    // 00 is a NUL in either byte order.
    for (std::size_t i = encoding.byteOrderMark; i + 1 < head.size(); i += 2)
        if (head[i] == '\0' && head[i + 1] == '\0') return true;
    return false;
}

// With the default limits a page of 2 MiB gets 5 + 1 * 2 = 7 seconds. A limit of 0 is taken as
// given; only a negative one asks for this sum.
double SecondsFor(std::size_t bytes, const PageLimits& limits) {
    if (limits.seconds >= 0) return limits.seconds;
    return kParseSeconds + kParseSecondsPerMiB * double(bytes) / double(1 << 20);
}

bool Refuse(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

bool Readable(std::string_view bytes, const PageEncoding& encoding, std::string* why) {
    if (bytes.size() > kMaxPageBytes)
        return Refuse(why, "The page is larger than " + std::to_string(kMaxPageBytes >> 20) +
                               " MB, more than the studio reads.");
    if (LooksBinary(bytes, encoding))
        return Refuse(why, "The file is not a web page: it holds NUL bytes, as a binary file does.");
    return true;
}

// To be called only for a run that did not parse: every outcome but tooSlow is told as a lack of
// memory.
std::string WhyGivenUp(GumboRun::Outcome outcome, double seconds, const PageLimits& limits) {
    if (outcome == GumboRun::Outcome::tooSlow)
        return "The page is too intricate to read: the parser had not finished after " +
               std::to_string(int(seconds + 0.5)) + " seconds.";
    return "The page is too intricate to read: the parser needed more than " +
           std::to_string(limits.parserBytes >> 20) + " MB of memory.";
}

}  // namespace

std::optional<ParsedPage> ParsePage(std::string_view bytes, std::string* why, const PageLimits& limits) {
    ParsedPage page;
    page.encoding = SniffPageEncoding(bytes);
    if (!Readable(bytes, page.encoding, why)) return std::nullopt;
    const std::optional<PageCodec> codec = PageCodec::For(page.encoding.name, why);
    if (!codec) return std::nullopt;
    const PageText text = codec->Decode(bytes, page.encoding.byteOrderMark);
    const double seconds = SecondsFor(bytes.size(), limits);
    // The same seconds go to the run and to WhyGivenUp, so that the message names the limit that
    // was really applied.
    const GumboRun run(text.Utf8(), seconds, limits.parserBytes);
    if (run.Result() != GumboRun::Outcome::parsed) {
        Refuse(why, WhyGivenUp(run.Result(), seconds, limits));
        return std::nullopt;
    }
    ReadPageTree(run.Document(), text, limits, page);
    return page;
}

// The result points into page.maps and lasts only as long as that vector is left alone. What
// stands before the first '#' is ignored, so "x#plan" finds "plan"; letter case must match.
const PageMap* MapForUsemap(const ParsedPage& page, std::string_view usemap) {
    const std::size_t hash = usemap.find('#');
    if (hash == std::string_view::npos) return nullptr;
    const std::string_view name = usemap.substr(hash + 1);
    if (name.empty()) return nullptr;
    for (const PageMap& map : page.maps)
        if ((map.id && *map.id == name) || (map.name && *map.name == name)) return &map;
    return nullptr;
}
