#pragma once
// Texts written into the export's markup, appended straight to a byte
// buffer: the bytes Qt's decoder, QString and its writers made of them, with
// none of them in the way, since the export writes millions of texts.
// Text that is not UTF-8 goes through Qt's decoder first, so that it is
// mended exactly as it was.
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A record's text as Unicode, a U+FEFF that starts it kept.
QString RecordUnicode(std::string_view text);

enum class XmlPlace { attribute, text };

// As XML may hold it (XmlSafeText), escaped for its place as Qt's stream
// writer escapes it; U+FEFF as a reference, which cannot be taken for a mark
// a reader drops.
void AppendXml(std::string& out, std::string_view text, XmlPlace place);
// As a JSON string, quotes included (JsonString).
void AppendJson(std::string& out, std::string_view text);
// As a relative URL: it names a file beside the page; encoded, its ':', '#'
// or '?' cannot make it a scheme, a fragment or a query.
void AppendUrl(std::string& out, std::string_view text);

void AppendNumber(std::string& out, std::int64_t n);
// The numbers, `pairSeparator` between points and ',' within them.
void AppendCoords(std::string& out, std::span<const std::int32_t> numbers, char pairSeparator);
