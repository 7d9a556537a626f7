// Which link texts a browser would run as script, read as it reads a URL.
#include "hotspot-export/script_link.h"

#include <gtest/gtest.h>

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
};

TEST(ScriptSchemeTest, TellsTheSchemesThatRunScriptAsABrowserParsesThem) {
    for (const SchemeCase& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.link)));
        const std::optional<std::string> scheme = ScriptScheme(c.link);
        EXPECT_EQ(scheme, c.scheme ? std::optional<std::string>(c.scheme) : std::nullopt);
    }
}
}  // namespace
