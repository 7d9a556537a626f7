/*
 * Holds small sample pages as raw bytes, each with a label for failure messages and the number of
 * maps a parser should find in it. The loops that use the table parse a page, hand its areas back
 * changed or unchanged, and compare bytes by the offsets found. The table is inline, so files
 * including this header share one object, and it is built before main, calling the codec for its
 * UTF-16 row. A new row needs at least two areas in its first map, because the tests edit area 0
 * and remove area 1.
 */
#pragma once
// Web pages in the shapes they are found in: cases, quotes, endings,
// encodings, maps where none are. The round-trip tests run them, and the
// fuzzer starts from them.
#include <string>
#include <vector>

#include "imagemap/page_codec.h"

// Puts the byte order mark FF FE, low byte first, before the encoded text. The codec is used
// without a check, so the label has to be one it knows.
inline std::string Utf16le(const std::string& utf8) {
    return "\xFF\xFE" + PageCodec::For("UTF-16LE", nullptr)->Encode(utf8);
}

struct PageShape {
    const char* what;
    // A std::string because the UTF-16 page is full of zero bytes, at which a plain C string would
    // end.
    std::string page;
    // Counts maps that are markup, not occurrences of "<map": the row with a comment and a script
    // contains three of those and expects 1.
    std::size_t maps;
};

// Some bytes are chosen to trip a careless reader. In the Shift_JIS row "\x96{" is one character
// whose second byte looks like a brace, and "\x83\x65" ends in the byte of the letter e. The
// Latin-1 row has byte 80, which browsers read as the euro sign. The last row never closes its
// map, so the end must come from the table cell around it.
inline const std::vector<PageShape> kPageShapes = {
    {"upper case tags, unquoted values",
     "<HTML><BODY><IMG SRC=pic.gif USEMAP=#nav><MAP NAME=nav><AREA SHAPE=RECT COORDS=0,0,50,50 "
     "HREF=a.html>"
     "<AREA SHAPE=CIRCLE COORDS=75,25,20 HREF=b.html></MAP></BODY></HTML>",
     1},
    {"XHTML",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html "
     "xmlns=\"http://www.w3.org/1999/xhtml\">"
     "<body>\n<map id=\"m\" name=\"m\">\n  <area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.html\" "
     "alt=\"a\" />\n"
     "  <area shape=\"poly\" coords=\"0,0,10,0,5,8\" href=\"b.html\" alt=\"b\"/>\n</map>\n</body></html>",
     1},
    {"references in attributes",
     "<map name=m><area coords=\"1,2,3,4\" href=\"a.html?x=1&amp;y=2&lt;\" alt=\"caf&eacute; "
     "&quot;x&quot; "
     "&#x263A;\" title='it&#39;s'><area coords=\"5,5,9,9\" href=&#x61;.html></map>",
     1},
    {"unquoted values beginning with a reference",
     "<map name=m><area coords=1,2,3,4 href=&#x61;.html alt=&amp;><area coords=5,5,9,9 href=b></map>", 1},
    {"CRLF and tabs",
     "<html>\r\n<map name=\"m\">\r\n\t<area shape=\"rect\" coords=\"1,1,9,9\" href=\"a\">\r\n"
     "\t<area shape=\"default\" href=\"b\">\r\n</map>\r\n</html>\r\n",
     1},
    {"UTF-8",
     "<meta charset=\"utf-8\"><map name=\"\xE5\x9C\xB0\"><area coords=\"1,2,3,4\" "
     "alt=\"\xE6\x97\xA5\xE6\x9C\xAC\" "
     "href=\"\xC3\xBC.html\"><area coords=\"5,6,7,8\" href=x></map>",
     1},
    {"Latin-1",
     "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\"><map name=\"m\">"
     "<area coords=\"1,2,3,4\" alt=\"caf\xE9\" href=\"\xFC.html\"><area coords=\"5,6,7,8\" "
     "alt=\"\x80\"></map>",
     1},
    {"UTF-16 with its mark",
     Utf16le("<map name=\"m\">\n<area coords=\"1,2,3,4\" alt=\"\xE6\x97\xA5\" href=a>\n"
             "<area coords=\"5,6,7,8\" href=\"\xF0\x9F\x98\x80\">\n</map>"),
     1},
    {"Shift_JIS",
     "<meta charset=\"Shift_JIS\"><map name=\"m\"><area coords=\"1,2,3,4\" alt=\"\x93\xFA\x96{\">"
     "<area coords=\"5,6,7,8\" alt=\"\x83\x65\"></map>",
     1},
    {"maps in a comment and a script",
     "<!-- <map name=\"old\"><area coords=\"0,0,1,1\"></map> --><script>document.write('<map name=\"js\">"
     "<area coords=\"0,0,1,1\"></map>')</script><map name=\"m\"><area coords=\"5,5,6,6\" href=\"a\">"
     "<area coords=\"7,7,8,8\" href=\"b\"></map>",
     1},
    {"two maps",
     "<img src=a.png usemap=#a><img src=b.png usemap=#b>\n<map name=a>\n <area coords=1,1,2,2 href=1>\n"
     " <area coords=3,3,4,4 href=2>\n</map>\n<map name=b>\n <area coords=5,5,6,6 href=3>\n</map>\n",
     2},
    {"an area without coords",
     "<map name=m><area href=\"nowhere.html\" alt=\"no coords\"><area coords=\"1,2,3,4\" href=x></map>", 1},
    {"nohref",
     "<map name=m><area shape=rect coords=\"0,0,10,10\" nohref alt=\"\"><area coords=\"1,1,2,2\" "
     "href=y></map>",
     1},
    {"every attribute in its order",
     "<map name=m><area data-x=\"1\" title=\"T\" coords=\"1,2,3,4\" target=_blank shape=rect href=\"h\" "
     "alt=\"A\" "
     "accesskey=k onclick=\"go('x')\" class=\"c\"><area coords=\"2,2,3,3\" href=z></map>",
     1},
    {"a map in a table, ending with the page",
     "<table><tr><td><img src=t.png usemap=#t><map name=t><area coords=\"1,1,4,4\" href=t1>"
     "<area coords=\"5,5,8,8\" href=t2></td></tr></table>",
     1},
};
