// Which link texts a browser would run as script, read as it reads a URL,
// and what the writers make of each.
#include "hotspot-export/script_link.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <algorithm>

#include "hotspot-export/writers.h"
#include "parsers.h"
#include "tests/support/script_href.h"

namespace {
struct SchemeCase {
    const char* link;
    const char* scheme;  // nullptr: safe
};

const SchemeCase kCases[] = {
    {"javascript:alert(1)", "javascript"},
    {"JavaScript:alert(1)", "javascript"},
    {"JAVASCRIPT:alert(1)", "javascript"},
    {"vbscript:msgbox(1)", "vbscript"},
    {"VBScript:msgbox(1)", "vbscript"},
    {"data:text/html,<script>alert(1)</script>", "data"},
    {"DaTa:text/html,x", "data"},
    // Leading blanks and C0 controls are dropped.
    {"   javascript:x", "javascript"},
    {"\x01\x1f\x7fjavascript:x", nullptr},
    {"\x01\x1f javascript:x", "javascript"},
    {" \t\r\ndata:x", "data"},
    // Tabs and line breaks are ignored anywhere before the colon.
    {"java\tscript:x", "javascript"},
    {"java\nscript:x", "javascript"},
    {"j\ra\tv\na\tscript:x", "javascript"},
    {"vb\tscript:x", "vbscript"},
    {"da\nta:x", "data"},
    {"javascript\t:x", "javascript"},
    // Other controls or blanks inside make a relative link.
    {"java script:x", nullptr},
    {"java\x01script:x", nullptr},
    // Not these schemes.
    {"http://example/", nullptr},
    {"https://example/javascript:x", nullptr},
    {"javascript", nullptr},
    {"javascript-guide.html", nullptr},
    {"./javascript:x", nullptr},
    {"datax:x", nullptr},
    {"xdata:x", nullptr},
    {"1data:x", nullptr},
    {"%6Aavascript:x", nullptr},
    {"&#106;avascript:x", nullptr},
    {"", nullptr},
    {":", nullptr},
    // A byte-order mark is no blank: it begins a relative link, raw,
    // doubled or after blanks; a reference stays text in a record.
    {"\xEF\xBB\xBFjavascript:alert(1)", nullptr},
    {"\xEF\xBB\xBFJAVASCRIPT:alert(1)", nullptr},
    {"\xEF\xBB\xBF\xEF\xBB\xBFvbscript:x", nullptr},
    {" \t\xEF\xBB\xBFjavascript:x", nullptr},
    {"\xEF\xBB\xBF javascript:x", nullptr},
    {"&#xFEFF;javascript:x", nullptr},
};

TEST(ScriptSchemeTest, TellsTheSchemesThatRunScriptAsABrowserParsesThem) {
    for (const SchemeCase& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.link)));
        const std::optional<std::string> scheme = ScriptScheme(c.link);
        EXPECT_EQ(scheme, c.scheme ? std::optional<std::string>(c.scheme) : std::nullopt);
    }
}

struct Form {
    const char* name;
    std::unique_ptr<HotspotWriter> (*make)(QIODevice&);
    Pics (*read)(const QByteArray&);
};
const Form kForms[] = {
    {"html", MakeHtmlWriter, ParseHtml},
    {"svg",
     [](QIODevice& out) {
         return MakeSvgWriter(out, {20, 20});
     },
     [](const QByteArray& text) {
         Pics pics;
         for (const SvgPic& pic : ParseSvg(text)) pics.push_back(pic.pic);
         return pics;
     }},
    {"json", MakeJsonWriter, ParseJson},
    {"responsive", MakeResponsiveWriter,
     [](const QByteArray& text) {
         Pics pics;
         for (const SvgPic& pic : ParseResponsive(text)) pics.push_back(pic.pic);
         return pics;
     }},
};

// Every character XML can hold comes back from it as it went in; but Qt's
// reader gives a carriage return back as a line feed, which a URL drops alike.
bool XmlHolds(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n';
    });
}

// What is judged must be what is written: a link the check lets through is
// written whole, so that a browser reads what the check read.
TEST(ScriptSchemeTest, EveryWriterWritesTheLinkTheCheckJudged) {
    for (const Form& form : kForms) {
        for (const SchemeCase& c : kCases) {
            // Appended: g++ 12 at -O3 warns of an overlap in " " + string.
            std::string trace = form.name;
            trace += ' ';
            trace += testing::PrintToString(std::string(c.link));
            SCOPED_TRACE(trace);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            const std::unique_ptr<HotspotWriter> writer = form.make(buffer);
            writer->BeginPicture("a.bmp", {20, 20});
            // As a record holds it: the link its alt as well.
            writer->Area({AreaShape::rect, {1, 1, 9, 9}, {{"href", c.link}, {"alt", c.link}}, {}});
            writer->EndPicture();
            writer->Finish();
            const Pics pics = form.read(buffer.data());
            ASSERT_EQ(pics.size(), 1u);
            ASSERT_EQ(pics[0].spots.size(), 1u);
            const Spot& written = pics[0].spots[0];
            EXPECT_EQ(written.linked, c.scheme == nullptr);
            EXPECT_FALSE(written.linked && BrowserRunsScript(written.link)) << written.link;
            if (form.read == ParseJson || XmlHolds(c.link)) {
                EXPECT_EQ(written.link, c.link);
            }
        }
    }
}
}  // namespace
