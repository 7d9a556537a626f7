// The writers held to the ones on Qt's stream writer they replaced, byte for
// byte, in every format: pictures and areas that reach each rule of both
// (escaping, texts that are not UTF-8 or that XML forbids, U+FEFF, script
// links, every shape and attribute), and areas of random texts.
#include <gtest/gtest.h>

#include <QBuffer>
#include <random>

#include "hotspot-export/writers.h"
#include "reference_writers.h"

namespace {

using Make = std::unique_ptr<HotspotWriter> (*)(QIODevice&);

struct Form {
    const char* name;
    Make ours;
    Make reference;
};

constexpr PictureSize kTotal{640, 480};
const Form kForms[] = {
    {"html", MakeHtmlWriter, reference::MakeHtmlWriter},
    {"json", MakeJsonWriter, reference::MakeJsonWriter},
    {"svg", [](QIODevice& out) { return MakeSvgWriter(out, kTotal); },
     [](QIODevice& out) { return reference::MakeSvgWriter(out, kTotal); }},
    {"responsive", MakeResponsiveWriter, reference::MakeResponsiveWriter},
};

struct Picture {
    std::string title;
    PictureSize size;
    std::vector<Area> areas;
};

QByteArray Write(Make make, const std::vector<Picture>& pictures) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<HotspotWriter> writer = make(buffer);
    for (const Picture& picture : pictures) {
        writer->BeginPicture(picture.title, picture.size);
        for (const Area& area : picture.areas) writer->Area(area);
        writer->EndPicture();
    }
    writer->Finish();
    EXPECT_FALSE(writer->Failed());
    return buffer.data();
}

// Where the two first differ, with some of each around it.
std::string FirstDifference(const QByteArray& ours, const QByteArray& expected) {
    qsizetype at = 0;
    while (at < ours.size() && at < expected.size() && ours[at] == expected[at]) ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 40);
    return "at byte " + std::to_string(at) + "\nours:     " + ours.mid(from, 100).toStdString() +
           "\nexpected: " + expected.mid(from, 100).toStdString();
}

void ExpectSameInEveryForm(const std::vector<Picture>& pictures) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        const QByteArray ours = Write(form.ours, pictures), expected = Write(form.reference, pictures);
        EXPECT_EQ(ours, expected) << FirstDifference(ours, expected);
    }
}

// Texts that reach every escape and every mend.
const std::string kTexts[] = {
    "",
    "plain.html",
    "Tom & Jerry's <b>\"best\"</b> > all",
    "tab\there\nline\rreturn",
    "controls \x01\x08\x0b\x0c\x1f and \x7f",
    "\xEF\xBB\xBFjavascript:alert(1)",
    "mid\xEF\xBB\xBF"
    "dle\xEF\xBB\xBF",
    "\xEF\xBB\xBF",
    "nonchars \xEF\xBF\xBE \xEF\xBF\xBF \xEF\xB7\x90 \xF0\x9F\xBF\xBE",
    "line\xE2\x80\xA8para\xE2\x80\xA9",
    "</script><\\/ x</ / <",
    "back\\slash \"q\"",
    "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF",
    "%20 ?q=1#frag :~-._ a/b",
    // Not UTF-8: a lone continuation, overlong, a surrogate, past U+10FFFF,
    // bytes no character starts with, characters cut short inside and at the end.
    "\x80 lone",
    "\xC0\x80 overlong",
    "\xED\xA0\x80 surrogate",
    "\xF4\x90\x80\x80 too high",
    "\xFE\xFF bytes",
    "cut \xE2\x82x inside",
    "cut at the end \xE2\x82",
    "cut four \xF0\x9F\x98",
    "a mark cut \xEF\xBB",
    "\xC3\xC3\xA9 twice",
    "\x01\xEF\xBB\xBF\x80<\xEF\xBF\xBE",
};

AreaAttribute Flag(const char* name) { return {name, {}, false}; }

// Every shape, with what the text may be put to: link, alt, title, target
// and kept attributes, script links among them.
std::vector<Area> AreasOf(const std::string& text, std::uint32_t n) {
    const RecordOrigin record{HotspotKind::rect, n, {}};
    return {
        {AreaShape::rect, {50, 40, 10, 12}, {{"href", text}, {"alt", text}}, record},
        {AreaShape::rect, {1, 2, 3, 4}, {Flag("nohref"), {"alt", text}}, record},
        {AreaShape::circle, {30, 20, -4}, {{"HREF", text}, {"TITLE", text}, {"target", text}}, {}},
        {AreaShape::poly, {1, 1, 9, 1, 5, 7, 4}, {{"alt", text}, {"class", text}, {"data-x", text}}, {}},
        {AreaShape::defaultArea, {}, {{"href", "javascript:" + text}, {"alt", text}, {"title", "t"}}, {}},
        {AreaShape::rect, {5, 5}, {{"href", " VBScript:" + text}, {"alt", ""}, {"title", text}}, record},
        {AreaShape::poly, {0, 0, 4, 0, 4, 4}, {{"href", "data:" + text}, {"id", text}, Flag("download")}, {}},
        {AreaShape::circle, {7, 8}, {{"alt", text}, {"title", text}, {"onclick", text}, {"style", text}}, {}},
    };
}

TEST(WriterIdentityTest, EveryTextInEveryPlaceIsWrittenAsTheStreamWriterWroteIt) {
    std::vector<Picture> pictures;
    std::uint32_t n = 0;
    for (const std::string& text : kTexts)
        pictures.push_back({text, {120 + std::int64_t(n), 90}, AreasOf(text, n++)});
    ExpectSameInEveryForm(pictures);
}

TEST(WriterIdentityTest, PicturesWithoutAreasAndOutputWithoutPictures) {
    ExpectSameInEveryForm({});
    ExpectSameInEveryForm({{"empty.bmp", {1, 1}, {}}});
    ExpectSameInEveryForm(
        {{"a.bmp", {4, 4}, AreasOf("x", 0)}, {"", {0, 0}, {}}, {"c.bmp", {9, 9}, AreasOf("y", 1)}});
    // Two kinds of default area, drawn before the rest.
    std::vector<Area> defaults = AreasOf("d", 2);
    defaults.push_back({AreaShape::defaultArea, {}, {{"alt", "second default"}}, {}});
    ExpectSameInEveryForm({{"defaults.bmp", {30, 30}, defaults}});
}

// Random texts: bytes of every kind, and pieces that make the rules meet.
std::string RandomText(std::mt19937& random) {
    static const std::string kPieces[] = {"<",
                                          ">",
                                          "&",
                                          "\"",
                                          "'",
                                          "/",
                                          "\\",
                                          "\t",
                                          "\n",
                                          "\r",
                                          "\x01",
                                          "\x7f",
                                          "\xEF\xBB\xBF",
                                          "\xEF\xBF\xBE",
                                          "\xC3\xA9",
                                          "\xE2\x80\xA8",
                                          "\xF0\x9F\x98\x80",
                                          "javascript:",
                                          "a",
                                          " "};
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 24)(random);
    for (int i = 0; i < length; ++i) {
        if (random() % 3 == 0)
            text += static_cast<char>(random() % 256);
        else
            text += kPieces[random() % std::size(kPieces)];
    }
    return text;
}

TEST(WriterIdentityTest, RandomTextsAreWrittenAsTheStreamWriterWroteThem) {
    std::mt19937 random(20240611);
    std::vector<Picture> pictures;
    for (int p = 0; p < 60; ++p) {
        Picture picture{
            RandomText(random), {std::int64_t(random() % 2000), std::int64_t(random() % 2000)}, {}};
        for (int a = 0; a < 40; ++a) {
            std::vector<Area> areas = AreasOf(RandomText(random), random() % 100000);
            picture.areas.push_back(areas[random() % areas.size()]);
        }
        pictures.push_back(picture);
    }
    ExpectSameInEveryForm(pictures);
}

}  // namespace
