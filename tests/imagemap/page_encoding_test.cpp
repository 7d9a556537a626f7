// A page's encoding found as a browser finds it, its text traced back to
// its bytes, and new text put into it.
#include "imagemap/page_encoding.h"

#include <gtest/gtest.h>

#include "imagemap/page_codec.h"

namespace {

using namespace std::string_literals;

// The rows follow an order of precedence: a mark beats a meta, a meta beats the look of the bytes,
// and windows-1252 is left when the bytes are not valid UTF-8. A label nobody knows counts as no
// meta at all, so the klingon row is decided by its lone E9 byte.
TEST(PageEncodingTest, TheEncodingComesFromTheMarkTheMetaTheBytesOrTheFallback) {
    const struct {
        const char* what;
        std::string page;
        // The number in the middle is the length of the mark, which is where the text starts: 3
        // for UTF-8, 2 for UTF-16 and 0 without a mark.
        PageEncoding encoding;
    } rows[] = {
        {"UTF-8 mark over a meta",
         "\xEF\xBB\xBF<meta charset=koi8-r>",
         {"UTF-8", 3, EncodingSource::byteOrderMark}},
        {"UTF-16BE mark", "\xFE\xFF\0<"s, {"UTF-16BE", 2, EncodingSource::byteOrderMark}},
        {"UTF-16LE mark", "\xFF\xFE<\0"s, {"UTF-16LE", 2, EncodingSource::byteOrderMark}},
        {"latin1 is windows-1252", "<meta charset=latin1>caf\xE9", {"windows-1252", 0, EncodingSource::meta}},
        {"any case, quoted", "<META CHARSET='KOI8-R'>", {"KOI8-R", 0, EncodingSource::meta}},
        {"blanks around the label", "<meta charset=\"  UTF8 \">", {"UTF-8", 0, EncodingSource::meta}},
        {"http-equiv",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">",
         {"Shift_JIS", 0, EncodingSource::meta}},
        {"http-equiv after content",
         "<meta content='text/html;charset = \"iso-8859-2\"' http-equiv=content-type>",
         {"ISO-8859-2", 0, EncodingSource::meta}},
        {"content without http-equiv",
         "<meta content=\"text/html; charset=koi8-r\">",
         {"UTF-8", 0, EncodingSource::validUtf8}},
        {"a tab after meta", "<meta\tcharset=koi8-r>", {"KOI8-R", 0, EncodingSource::meta}},
        {"a slash after meta", "<meta/charset=koi8-r>", {"KOI8-R", 0, EncodingSource::meta}},
        {"a meta in a comment",
         "<!-- <meta charset=koi8-r> --><meta charset=iso-8859-2>",
         {"ISO-8859-2", 0, EncodingSource::meta}},
        {"an empty comment", "<!--><meta charset=koi8-r>", {"KOI8-R", 0, EncodingSource::meta}},
        {"a meta in another tag's attribute",
         "<p title='<meta charset=koi8-r>'><meta charset=iso-8859-5>",
         {"ISO-8859-5", 0, EncodingSource::meta}},
        {"the first of a repeated attribute",
         "<meta charset=koi8-r charset=iso-8859-2>",
         {"KOI8-R", 0, EncodingSource::meta}},
        {"UTF-16 named by a meta is UTF-8", "<meta charset=utf-16>", {"UTF-8", 0, EncodingSource::meta}},
        {"x-user-defined is windows-1252",
         "<meta charset=x-user-defined>",
         {"windows-1252", 0, EncodingSource::meta}},
        {"past the first 1024 bytes",
         std::string(1100, ' ') + "<meta charset=koi8-r>",
         {"UTF-8", 0, EncodingSource::validUtf8}},
        {"an unknown label", "<meta charset=klingon>caf\xE9", {"windows-1252", 0, EncodingSource::fallback}},
        {"valid UTF-8", "caf\xC3\xA9 \xF0\x9F\x98\x80", {"UTF-8", 0, EncodingSource::validUtf8}},
        {"a Latin-1 byte", "caf\xE9", {"windows-1252", 0, EncodingSource::fallback}},
        {"a UTF-8 surrogate", "\xED\xA0\x80", {"windows-1252", 0, EncodingSource::fallback}},
        {"an overlong slash", "\xC0\xAF", {"windows-1252", 0, EncodingSource::fallback}},
        {"cut short", "caf\xC3", {"windows-1252", 0, EncodingSource::fallback}},
    };
    for (const auto& row : rows) EXPECT_EQ(SniffPageEncoding(row.page), row.encoding) << row.what;
}

TEST(PageEncodingTest, LabelsAreTheBrowsersLabels) {
    // Blanks around a label and its case do not matter, but the rest must match as a whole:
    // "utf-8;" is no label. The name found need not be one that can be written: "iso-2022-kr"
    // gives "replacement", which PageCodec::For refuses.
    const struct {
        const char* label;
        std::optional<std::string> name;
    } rows[] = {{"latin1", "windows-1252"},
                {"US-ASCII", "windows-1252"},
                {" UTF8 ", "UTF-8"},
                {"x-sjis", "Shift_JIS"},
                {"GB2312", "GBK"},
                {"iso-8859-9", "windows-1254"},
                {"ks_c_5601-1987", "EUC-KR"},
                {"unicode", "UTF-16LE"},
                {"iso-2022-kr", "replacement"},
                {"klingon", std::nullopt},
                {"", std::nullopt},
                {"utf-8;", std::nullopt}};
    for (const auto& row : rows) EXPECT_EQ(EncodingForLabel(row.label), row.name) << row.label;
}

// A missing codec fails the test here but still yields one, so callers need no check of their own.
// value_or builds its argument on every call, also when the codec was found, so UTF-8 must be
// available at all times: the optional is dereferenced unchecked.
PageCodec Codec(const std::string& name) {
    std::string why;
    const std::optional<PageCodec> codec = PageCodec::For(name, &why);
    EXPECT_TRUE(codec) << name << ": " << why;
    return codec.value_or(*PageCodec::For("UTF-8", nullptr));
}

TEST(PageEncodingTest, EveryOffsetOfTheTextLeadsBackToItsCharacterInThePage) {
    // Some literals are split in two because a hex escape takes in every hex digit after it:
    // "\x81" followed directly by "0" would be read as one escape.
    const struct {
        const char* encoding;
        std::string page;
        // Decode skips this many bytes, yet page offsets still count from the first byte of the
        // page, so with a three-byte mark text offset 0 leads to page offset 3.
        std::size_t mark;
        std::string utf8;
        // The offsets given are those where a character starts, and the end of the text. In the
        // windows-1252 row E9 grows to two bytes, so the bracket at text offset 3 leads back to
        // page offset 2. An offset past the end, such as 9 in a text of 3 bytes, leads to the end
        // of the page.
        std::vector<std::pair<std::size_t, std::size_t>> offsets;  // UTF-8 to page
    } rows[] = {
        {"UTF-8", "\xEF\xBB\xBF<a>", 3, "<a>", {{0, 3}, {2, 5}, {3, 6}, {9, 6}}},
        {"windows-1252",
         "a\xE9<b\x80",
         0,
         "a\xC3\xA9<b\xE2\x82\xAC",
         {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 4}, {8, 5}}},
        {"KOI8-R", "\xC1=", 0, "\xD0\xB0=", {{0, 0}, {2, 1}, {3, 2}}},
        {"UTF-16LE",
         "\xFF\xFE"
         "a\0\xE9\0<\0\x3D\xD8\x00\xDE"s,
         2,
         "a\xC3\xA9<\xF0\x9F\x98\x80",
         {{0, 2}, {1, 4}, {3, 6}, {4, 8}, {8, 12}}},
        {"UTF-16BE", "\xFE\xFF\0a\0<\xD8"s, 2, "a<\xEF\xBF\xBD", {{0, 2}, {1, 4}, {2, 6}, {5, 7}}},
        // 本's second byte is '{': it belongs to the character, not the markup.
        {"Shift_JIS",
         "<\x93\xFA\x96{>",
         0,
         "<\xE6\x97\xA5\xE6\x9C\xAC>",
         {{0, 0}, {1, 1}, {4, 1}, {7, 5}, {8, 6}}},
        // gb18030's four-byte forms hold digits.
        {"gb18030",
         "<\x81"
         "0\x81"
         "0 x>",
         0,
         "<\xC2\x80 x>",
         {{0, 0}, {1, 1}, {3, 5}, {4, 6}, {6, 8}}},
        {"EUC-KR", "\xC7\xD1\"", 0, "\xED\x95\x9C\"", {{0, 0}, {3, 2}, {4, 3}}},
        {"Big5", "a\xA4\xE9=", 0, "a\xE6\x97\xA5=", {{0, 0}, {1, 1}, {4, 3}, {5, 4}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.encoding);
        const PageCodec codec = Codec(row.encoding);
        const PageText text = codec.Decode(row.page, row.mark);
        EXPECT_EQ(text.Utf8(), row.utf8);
        for (auto [utf8, page] : row.offsets)
            EXPECT_EQ(text.PageOffset(utf8), page) << "UTF-8 offset " << utf8;
    }
}

TEST(PageEncodingTest, WhatAnEncodingCannotHoldBecomesANumericReference) {
    // References are decimal: E6 97 A5 is U+65E5, which is 26085. A byte that is not valid UTF-8
    // is taken as U+FFFD and so becomes 65533. UTF-8 and UTF-16 hold every character and need no
    // references. Markup is not escaped, as the "<" in the Shift_JIS row shows, and no byte order
    // mark is added.
    const struct {
        const char* encoding;
        std::string utf8;
        std::string bytes;
    } rows[] = {
        {"UTF-8", "\xC3\xA9\xE6\x97\xA5", "\xC3\xA9\xE6\x97\xA5"},
        {"windows-1252", "\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5", "\xE9\x80&#26085;"},
        {"windows-1252", "\xFF", "&#65533;"},
        {"ISO-8859-2", "\xC5\x82\xC3\xA8", "\xB3&#232;"},
        {"KOI8-R", "\xD0\xB0\xC3\xA9", "\xC1&#233;"},
        {"UTF-16LE", "a\xE6\x97\xA5\xF0\x9F\x98\x80", "a\0\xE5\x65\x3D\xD8\x00\xDE"s},
        {"UTF-16BE", "a", "\0a"s},
        {"Shift_JIS", "\xE6\x97\xA5\xC3\xA9<", "\x93\xFA&#233;<"},
        {"EUC-KR", "\xED\x95\x9C", "\xC7\xD1"},
    };
    for (const auto& row : rows) EXPECT_EQ(Codec(row.encoding).Encode(row.utf8), row.bytes) << row.encoding;
}

TEST(PageEncodingTest, EveryCharacterOfASingleByteEncodingGoesBackToItsByte) {
    for (const char* name : {"windows-1252", "KOI8-R", "ISO-8859-7", "windows-1251", "macintosh"}) {
        const PageCodec codec = Codec(name);
        // An int counts here because an unsigned char could never reach 256 and the loop would not
        // end. The byte 0 is left out.
        for (int b = 1; b < 256; ++b) {
            const std::string byte(1, char(b));
            // The string keeps its own copy of the text, since the PageText that Decode returns is
            // gone at the end of this statement.
            const std::string utf8(codec.Decode(byte, 0).Utf8());
            if (utf8 == "\xEF\xBF\xBD") continue;  // a byte the encoding leaves undefined
            // This holds only while no two bytes of an encoding decode to the same character;
            // otherwise one of them would come back as the other.
            EXPECT_EQ(codec.Encode(utf8), byte) << name << " byte " << b;
        }
    }
}

TEST(PageEncodingTest, EncodingsThatCannotBeWrittenBackAreRefusedWithTheirName) {
    // Sniffing turns a meta that names x-user-defined into windows-1252, so such a page still gets
    // a codec that can write; only asking for the name itself is refused.
    for (const char* name : {"ISO-2022-JP", "replacement", "x-user-defined", "klingon"}) {
        // A fresh string for each name keeps the sentence of the last one from passing for this
        // one.
        std::string why;
        EXPECT_FALSE(PageCodec::For(name, &why)) << name;
        EXPECT_NE(why.find(name), std::string::npos) << why;
    }
}

}  // namespace
